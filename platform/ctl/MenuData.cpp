/*
 * Keeps the menus behind the handles and finds items in them. A handle is the object's own
 * address, and a shared set of live objects decides whether it is valid, so Create must register a
 * menu and Destroy must remove it. Searches and destruction follow submenu handles through the
 * same check.
 */
#include "platform/ctl/MenuData.h"

#include <cwctype>
#include <set>

namespace
{
std::set<MenuData*>& LiveMenus()
{
    static std::set<MenuData*> menus;
    return menus;
}
}  // namespace

std::wstring MenuItem::Label() const
{
    const auto tab = text.find(L'\t');
    return tab == std::wstring::npos ? text : text.substr(0, tab);
}

std::wstring MenuItem::Shortcut() const
{
    const auto tab = text.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
}

// For "Save && &Close" the pair is skipped and the result is 'C'. A lone '&' at the end marks
// nothing.
wchar_t MenuItem::Mnemonic() const
{
    const std::wstring label = Label();
    for (std::size_t i = 0; i + 1 < label.size(); ++i)
    {
        if (label[i] != L'&')
            continue;
        if (label[i + 1] == L'&')
        {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return static_cast<wchar_t>(std::towupper(label[i + 1]));
    }
    return 0;
}

HMENU MenuData::Create(bool popup)
{
    auto* menu = new MenuData(popup);
    LiveMenus().insert(menu);
    return menu->Handle();
}

MenuData* MenuData::FromHandle(HMENU menu)
{
    auto* data = reinterpret_cast<MenuData*>(menu);
    return menu && LiveMenus().count(data) ? data : nullptr;
}

bool MenuData::Destroy(HMENU menu)
{
    MenuData* data = FromHandle(menu);
    if (!data)
        return false;
    // Leaving the live set first means a handle met again during the recursion is refused, not
    // deleted twice.
    LiveMenus().erase(data);
    for (const MenuItem& item : data->m_items)
        if (item.submenu)
            Destroy(item.submenu);
    delete data;
    return true;
}

MenuItem* MenuData::Find(UINT item, UINT flags, MenuData** owner, int* index)
{
    if (flags & MF_BYPOSITION)
    {
        if (item >= m_items.size())
            return nullptr;
        if (owner)
            *owner = this;
        if (index)
            *index = static_cast<int>(item);
        return &m_items[item];
    }
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        MenuItem& candidate = m_items[i];
        if (!candidate.IsPopup() && !candidate.IsSeparator() && candidate.id == item)
        {
            if (owner)
                *owner = this;
            if (index)
                *index = static_cast<int>(i);
            return &candidate;
        }
        // Submenus are searched where they stand, so the first match in display order wins. Plain
        // commands have a null handle and are passed over.
        if (MenuData* sub = FromHandle(candidate.submenu))
            if (MenuItem* found = sub->Find(item, flags, owner, index))
                return found;
    }
    return nullptr;
}
