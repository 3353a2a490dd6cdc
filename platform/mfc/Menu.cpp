/*
 * Pairs menu handles with CMenu objects and passes menu operations on to the Win32 functions. Two
 * shared maps drive it: one holds objects that were attached and own their menus, the other holds
 * objects made on demand for menus owned elsewhere. FromHandle looks in the first, then the
 * second, and only then makes a new object. Creating and loading go through Attach and destroying
 * goes through Detach, which keeps the owner map in step with m_hMenu as long as nobody writes
 * that field directly.
 */
#include "platform/mfc/Menu.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mfc/Wnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace
{

struct MenuMaps
{
    std::unordered_map<HMENU, CMenu*> permanent;
    std::unordered_map<HMENU, std::unique_ptr<CMenu>> temporary;

    // Clearing the handles first keeps ~CMenu from destroying menus these objects only borrow, and
    // from calling Maps() again while the maps are being torn down.
    ~MenuMaps()
    {
        for (auto& entry : temporary)
            entry.second->m_hMenu = nullptr;
    }
};
MenuMaps& Maps()
{
    static MenuMaps maps;
    return maps;
}

CMenu* PermanentMenu(HMENU menu)
{
    auto& map = Maps().permanent;
    auto it = map.find(menu);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    // The owner wins over a temporary object left from before the menu was attached.
    if (CMenu* menu = PermanentMenu(hMenu))
        return menu;
    auto& temps = Maps().temporary;
    auto it = temps.find(hMenu);
    if (it != temps.end())
        return it->second.get();
    // Purging whenever a new entry is needed keeps dead menus from piling up; a returned pointer
    // stays valid until a purge finds its menu gone.
    DeleteTempMap();
    auto menu = std::make_unique<CMenu>();
    menu->m_hMenu = hMenu;
    return temps.emplace(hMenu, std::move(menu)).first->second.get();
}

void CMenu::DeleteTempMap()
{
    auto& temps = Maps().temporary;
    for (auto it = temps.begin(); it != temps.end();)
    {
        if (::IsMenu(it->first))
        {
            ++it;
        }
        else
        {
            it->second->m_hMenu = nullptr;  // a temporary object never owns its menu
            it = temps.erase(it);
        }
    }
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // Refuses a null handle, an object that already holds a menu and a menu that already has an
    // owner, so a menu has at most one.
    if (!hMenu || m_hMenu || PermanentMenu(hMenu))
        return FALSE;
    Maps().permanent[hMenu] = this;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU menu = m_hMenu;
    // A temporary object may share its handle with an owner, whose entry must stay.
    if (menu && PermanentMenu(menu) == this)
        Maps().permanent.erase(menu);
    m_hMenu = nullptr;
    return menu;
}

// Testing m_hMenu first matters: Attach would refuse a second menu, and the one just created would
// be left without an owner. A failed creation gives null, which Attach turns into FALSE.
BOOL CMenu::CreateMenu() { return !m_hMenu && Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT nIDResource) { return !m_hMenu && Attach(::LoadMenu(AfxGetResourceHandle(), nIDResource)); }
BOOL CMenu::LoadMenuIndirect(const MenuTemplate* pMenuTemplate)
{
    return !m_hMenu && Attach(::LoadMenuIndirect(pMenuTemplate));
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // Detach runs first, so the object and the owner map have let go of the handle before it
    // becomes invalid.
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // A null buffer asks only for the length; the second call needs one more character for the
    // terminator. For "Open" that is a length of 4, a buffer of 5 and 4 copied.
    const int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0)
    {
        rString.Empty();
        return 0;
    }
    std::vector<TCHAR> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = ::GetMenuString(m_hMenu, nIDItem, buffer.data(), length + 1, nFlags);
    rString = CString(buffer.data(), copied);
    return copied;
}
BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos ? 1 : 0); }
UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos)
{
    return ::GetMenuDefaultItem(m_hMenu, fByPos ? 1 : 0, gmdiFlags);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}
BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, const TPMPARAMS* lptpm)
{
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd ? pWnd->GetSafeHwnd() : nullptr, lptpm);
}
