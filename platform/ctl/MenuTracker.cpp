/*
 * Runs a popup menu from the first owner notification to the chosen command. TrackPopupMenuEx
 * makes one tracker, and Run shows the root window and loops until Cancel or Finish sets m_done.
 * The open windows form a stack in m_levels, root first, where each level was opened from an item
 * of the one before it. Mouse, timer and key input moves the hot item, pushes or pops levels, or
 * ends the loop. The globals g_active and g_hook let the static hook reach the tracker, so only
 * one menu can be tracked at a time.
 */
#include "platform/ctl/MenuTracker.h"

#include <algorithm>
#include <cwctype>

#include "platform/ctl/MenuData.h"
#include "platform/ctl/PopupMenuWindow.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr UINT_PTR kSubmenuTimer = 1;
constexpr UINT kSubmenuDelayMs = 400;  // hovering this long over an item opens its submenu
constexpr int kSubmenuOverlap = 2;

MenuTracker* g_active = nullptr;
HHOOK g_hook = nullptr;

CRect ScreenRectOf(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return CRect(r);
}

CSize ScreenSize() { return CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

// Moves `origin` so that a box of `size` lies on the screen.
CPoint ClampToScreen(CPoint origin, CSize size)
{
    // The upper limit is applied before the lower one, so a box larger than the screen starts at 0
    // and its top left corner stays visible. On a screen 1024 wide, a box of 1100 gives min(x,
    // -76), then max(0, ...) = 0.
    const CSize screen = ScreenSize();
    origin.x = std::max(0, std::min(origin.x, screen.cx - size.cx));
    origin.y = std::max(0, std::min(origin.y, screen.cy - size.cy));
    return origin;
}

}  // namespace

MenuTracker* MenuTracker::Active() { return g_active; }

MenuTracker::MenuTracker(HMENU menu, UINT flags, HWND owner) : m_menu(menu), m_flags(flags), m_owner(owner) {}

MenuTracker::~MenuTracker()
{
    CloseLevelsAbove(-1);
    if (g_hook)
    {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
    if (g_active == this)
        g_active = nullptr;
}

// Returns the chosen command, or 0 for a cancel or when no window could be created. The owner is
// told first, so that it can fill or update the menu before the window is created and measured.
UINT MenuTracker::Run(CPoint point, const RECT* exclude)
{
    g_active = this;
    if (Notify())
    {
        SendMessage(m_owner, WM_ENTERMENULOOP, TRUE, 0);
        SendMessage(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_menu), 0);
        SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_menu), MAKELPARAM(0, FALSE));
    }
    // The handle is tested again because the owner's handlers have just run and may have destroyed
    // the menu.
    PopupMenuWindow* root = IsMenu(m_menu) ? PopupMenuWindow::Create(this, m_menu, m_owner) : nullptr;
    if (root)
    {
        m_levels.push_back(root);
        root->Show(PlaceRoot(point, root->Size(), exclude));
        // With the capture on the root window, presses outside the menu arrive here too and can
        // dismiss it. LevelAt then works out from the screen point which level is meant.
        SetCapture(root->Handle());
        // Keys go to the deepest open level whichever window has the focus.
        g_hook = SetWindowsHookEx(WH_GETMESSAGE, &MenuTracker::KeyboardHook, nullptr, GetCurrentThreadId());
        RunModalLoop(root->Handle(), nullptr, [this] { return m_done || m_levels.empty(); });
    }
    if (g_hook)
    {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
    // Released only while the root still holds it, so a capture that another window has taken in
    // the meantime is left alone.
    if (!m_levels.empty() && GetCapture() == m_levels.front()->Handle())
        ReleaseCapture();
    // Flags of 0xFFFF with a null menu are the standard sign that the menu has closed, so the
    // owner can clear its help text.
    if (Notify())
        SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    CloseLevelsAbove(-1);
    if (Notify() && IsWindow(m_owner))
        SendMessage(m_owner, WM_EXITMENULOOP, TRUE, 0);
    g_active = nullptr;
    return m_done ? m_command : 0;
}

// The first ending counts: closing the windows afterwards must not undo a choice.
void MenuTracker::Cancel()
{
    if (m_done)
        return;
    m_command = 0;
    m_done = true;
    WakeLoop();
}

void MenuTracker::Finish(UINT command)
{
    if (m_done)
        return;
    m_command = command;
    m_done = true;
    WakeLoop();
}

// An ending from outside the loop's own messages (EndMenu, a cancel) must not leave the
// loop waiting for input before it looks again.
void MenuTracker::WakeLoop()
{
    if (!m_levels.empty())
        PostMessage(m_levels.front()->Handle(), WM_NULL, 0, 0);
}

bool MenuTracker::OwnsWindow(HWND hwnd) const
{
    return std::any_of(m_levels.begin(), m_levels.end(), [hwnd](PopupMenuWindow* w) { return w->Handle() == hwnd; });
}

// --- Levels -------------------------------------------------------------------------

int MenuTracker::LevelOf(const PopupMenuWindow* window) const
{
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        if (m_levels[i] == window)
            return static_cast<int>(i);
    return -1;
}

// Searches from the deepest level up, because a submenu overlaps its parent's edge and the one on
// top must win. A point on a level but on no item still returns that level, with whatever
// ItemAtScreen reports for the item.
int MenuTracker::LevelAt(CPoint screen, int* item) const
{
    for (int level = static_cast<int>(m_levels.size()) - 1; level >= 0; --level)
    {
        const PopupMenuWindow* w = m_levels[static_cast<std::size_t>(level)];
        if (!w->ContainsScreen(screen))
            continue;
        *item = w->ItemAtScreen(screen);
        return level;
    }
    *item = -1;
    return -1;
}

const MenuItem* MenuTracker::ItemOf(int level, int index) const
{
    if (level < 0 || level >= static_cast<int>(m_levels.size()) || index < 0)
        return nullptr;
    MenuData* data = m_levels[static_cast<std::size_t>(level)]->Data();
    if (!data || index >= data->Count())
        return nullptr;
    return &data->Items()[static_cast<std::size_t>(index)];
}

bool MenuTracker::Selectable(int level, int index) const
{
    const MenuItem* item = ItemOf(level, index);
    return item && !item->IsSeparator() && item->IsEnabled();
}

// The owner hears of the submenu before its contents are looked at, so it can fill an empty one in
// time. Its handler may also end the menu or destroy the submenu, which is why the state is
// checked only after the message.
bool MenuTracker::OpenLevel(HMENU menu, int parentItem, CPoint anchor, const CRect& parentRow, bool fromKeyboard)
{
    if (Notify())
        SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                    MAKELPARAM(static_cast<WORD>(parentItem), FALSE));
    if (m_done || !IsMenu(menu) || GetMenuItemCount(menu) <= 0)
        return false;
    PopupMenuWindow* window = PopupMenuWindow::Create(this, menu, m_owner);
    if (!window)
        return false;
    const CRect parentWindow = ScreenRectOf(m_levels.back()->Handle());
    (void)anchor;
    m_levels.push_back(window);
    window->Show(PlaceSubmenu(parentWindow, parentRow, window->Size()));
    // A submenu opened by key starts with its first selectable item hot. One opened by mouse
    // starts with none.
    if (fromKeyboard)
        MoveHot(1);
    return true;
}

// Pops levels from the deepest down until `level` is the last one left; -1 closes them all. With
// three levels open, CloseLevelsAbove(0) closes level 2, then level 1.
void MenuTracker::CloseLevelsAbove(int level)
{
    while (static_cast<int>(m_levels.size()) > level + 1)
    {
        PopupMenuWindow* window = m_levels.back();
        // The window leaves the stack before it is destroyed, so an OnWindowGone call for it finds
        // no level and does not cancel the menu.
        m_levels.pop_back();
        if (m_hoverLevel >= static_cast<int>(m_levels.size()))
            m_hoverLevel = -1;
        if (Notify() && IsWindow(m_owner))
            SendMessage(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(window->Menu()), 0);
        window->Destroy();
    }
}

void MenuTracker::OnWindowGone(PopupMenuWindow* level)
{
    const int index = LevelOf(level);
    if (index < 0)
        return;
    // Destroyed from outside: what it opened goes too, and the menu ends.
    m_levels.erase(m_levels.begin() + index);
    // After the erase, the levels that stood above the lost one begin at index. If level 1 of 0,
    // 1, 2 is lost, the old level 2 is now at 1 and CloseLevelsAbove(0) removes it.
    CloseLevelsAbove(index - 1);
    Cancel();
}

// Does nothing when the item is already hot, so the owner gets one WM_MENUSELECT per change. Index
// -1 clears the highlight without a message. The level must be open, as it is used unchecked.
void MenuTracker::SetHot(int level, int index, bool byMouse)
{
    PopupMenuWindow* window = m_levels[static_cast<std::size_t>(level)];
    if (window->Hot() == index)
        return;
    window->SetHot(index);
    if (index >= 0 && Notify())
        SendMenuSelect(level, index, byMouse);
}

void MenuTracker::SendMenuSelect(int level, int index, bool byMouse)
{
    const MenuItem* item = ItemOf(level, index);
    if (!item)
        return;
    UINT flags = MF_HILITE | (item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
    if (item->IsPopup())
        flags |= MF_POPUP;
    if (byMouse)
        flags |= MF_MOUSESELECT;
    // A submenu is named by its position and a command by its id; MF_POPUP in the flags tells the
    // owner which one it got.
    const WORD which = item->IsPopup() ? static_cast<WORD>(index) : static_cast<WORD>(item->id);
    SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(which, static_cast<WORD>(flags)),
                reinterpret_cast<LPARAM>(m_levels[static_cast<std::size_t>(level)]->Menu()));
}

void MenuTracker::MoveHot(int step)
{
    if (m_levels.empty())
        return;
    const int level = static_cast<int>(m_levels.size()) - 1;
    const int count = m_levels.back()->ItemCount();
    if (count == 0)
        return;
    int start = m_levels.back()->Hot();
    // With nothing hot, the start lies just outside the list, so that the first step lands on the
    // first item going down or the last going up.
    if (start < 0)
        start = step > 0 ? -1 : count;
    for (int k = 1; k <= count; ++k)
    {
        // Wraps at both ends. The second addition of count is needed because % keeps the sign:
        // from item 0 of 4 going up, -1 % 4 is -1, and (-1 + 4) % 4 is 3. Up to count steps are
        // tried, so a menu with nothing selectable ends the search.
        const int i = ((start + step * k) % count + count) % count;
        if (Selectable(level, i))
        {
            SetHot(level, i, false);
            return;
        }
    }
}

bool MenuTracker::OpenSubmenuOfHot(int level, bool fromKeyboard)
{
    PopupMenuWindow* window = m_levels[static_cast<std::size_t>(level)];
    const int hot = window->Hot();
    const MenuItem* item = ItemOf(level, hot);
    if (!item || !item->IsPopup() || !item->IsEnabled())
        return false;
    const HMENU submenu = item->submenu;
    // The wanted submenu is already open, so it stays and only the levels opened from it close.
    // Reopening it would send the owner another WM_INITMENUPOPUP.
    if (static_cast<int>(m_levels.size()) > level + 1 &&
        m_levels[static_cast<std::size_t>(level) + 1]->Menu() == submenu)
    {
        CloseLevelsAbove(level + 1);
        if (fromKeyboard && m_levels.back()->Hot() < 0)
            MoveHot(1);
        return true;
    }
    // OpenLevel places the new window beside the last level and pushes it on top, so this level
    // must be the last one before the call.
    CloseLevelsAbove(level);
    CRect row = window->ItemRect(hot);
    const CRect parent = ScreenRectOf(window->Handle());
    // ItemRect is relative to the menu window, while placement works in screen coordinates.
    row.OffsetRect(parent.left, parent.top);
    return OpenLevel(submenu, hot, row.TopLeft(), row, fromKeyboard);
}

void MenuTracker::Choose(int level, int index)
{
    const MenuItem* item = ItemOf(level, index);
    if (!item || item->IsSeparator() || !item->IsEnabled())
        return;  // greyed items cannot be chosen
    if (item->IsPopup())
    {
        // A submenu is opened, not chosen, so the loop goes on.
        OpenSubmenuOfHot(level, false);
        return;
    }
    Finish(item->id);
}

// --- Placement ----------------------------------------------------------------------

CPoint MenuTracker::PlaceRoot(CPoint point, CSize size, const RECT* exclude) const
{
    const CSize screen = ScreenSize();
    CPoint origin = point;
    if (m_flags & TPM_CENTERALIGN)
        origin.x -= size.cx / 2;
    else if (m_flags & TPM_RIGHTALIGN)
        origin.x -= size.cx;
    if (m_flags & TPM_VCENTERALIGN)
        origin.y -= size.cy / 2;
    else if (m_flags & TPM_BOTTOMALIGN)
        origin.y -= size.cy;
    // Flip to the other side of the point rather than cover it when there is no room.
    if (origin.x + size.cx > screen.cx && point.x - size.cx >= 0)
        origin.x = point.x - size.cx;
    if (origin.y + size.cy > screen.cy && point.y - size.cy >= 0)
        origin.y = point.y - size.cy;
    if (exclude)
    {
        const CRect avoid(*exclude);
        CRect placed(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy);
        // Only the vertical position changes, below the area first and above it second. For an
        // area from 100 to 120 and a box 150 high on a screen of 768, 120 + 150 fits and y becomes
        // 120.
        if (!(placed & avoid).IsRectEmpty())
        {
            if (avoid.bottom + size.cy <= screen.cy)
                origin.y = avoid.bottom;
            else if (avoid.top - size.cy >= 0)
                origin.y = avoid.top - size.cy;
        }
    }
    return ClampToScreen(origin, size);
}

CPoint MenuTracker::PlaceSubmenu(const CRect& parentWindow, const CRect& parentRowScreen, CSize size) const
{
    const CSize screen = ScreenSize();
    CPoint origin(parentWindow.right - kSubmenuOverlap, parentRowScreen.top - 3);
    // No room on the right, so the submenu goes to the parent's left with the same overlap. A
    // parent at 900 and a width of 150 give 900 - 150 + 2 = 752.
    if (origin.x + size.cx > screen.cx)
        origin.x = parentWindow.left - size.cx + kSubmenuOverlap;
    return ClampToScreen(origin, size);
}

// --- Input --------------------------------------------------------------------------

void MenuTracker::OnMouse(UINT msg, CPoint screen)
{
    if (m_done || m_levels.empty())
        return;
    int item = -1;
    const int level = LevelAt(screen, &item);
    const int deepest = static_cast<int>(m_levels.size()) - 1;
    const bool down =
        msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK;
    const bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP;

    if (level < 0)
    {
        if (down)
            Cancel();  // a press outside every level dismisses the menu
        else if (msg == WM_MOUSEMOVE)
        {
            const MenuItem* hot = ItemOf(deepest, m_levels.back()->Hot());
            // Off the menu, a hot command loses its highlight, but an item with a submenu keeps
            // it.
            if (hot && !hot->IsPopup())
                SetHot(deepest, -1, true);
        }
        return;
    }
    PopupMenuWindow* window = m_levels[static_cast<std::size_t>(level)];
    if (msg == WM_MOUSEMOVE)
    {
        if (item < 0)
        {
            // On a level but between items, only the deepest level drops its highlight. A parent
            // keeps its hot item, which marks where the open submenu came from.
            if (level == deepest)
                SetHot(level, -1, true);
            return;
        }
        if (window->Hot() == item && level < deepest)
        {
            CloseLevelsAbove(level + 1);  // back on the item whose submenu is open
            return;
        }
        if (window->Hot() == item && level == deepest)
            return;
        SetHot(level, item, true);
        m_hoverLevel = level;
        // Setting a timer with the same window and id replaces the pending one, so each move to
        // another item restarts the 400 ms wait.
        SetTimer(window->Handle(), kSubmenuTimer, kSubmenuDelayMs, nullptr);
        return;
    }
    if (down)
    {
        m_pressedInMenu = true;
        if (item < 0)
            return;
        // A press opens a submenu at once, without the hover delay, or closes the levels beyond a
        // plain item. Commands are chosen on release, so the pointer can still slide to another
        // item.
        SetHot(level, item, true);
        const MenuItem* it = ItemOf(level, item);
        if (it && it->IsPopup())
            OpenSubmenuOfHot(level, false);
        else
            CloseLevelsAbove(level);
        return;
    }
    if (up)
    {
        if (msg == WM_RBUTTONUP && !(m_flags & TPM_RIGHTBUTTON))
            return;
        // The release of the click that opened the menu chooses nothing unless the pointer
        // came onto an item first.
        if (item < 0 || window->Hot() != item)
            return;
        Choose(level, item);
    }
}

void MenuTracker::OnTimer(PopupMenuWindow* window, UINT_PTR id)
{
    if (id != kSubmenuTimer)
        return;
    // A window timer repeats until killed, and one hover must act once.
    KillTimer(window->Handle(), kSubmenuTimer);
    const int level = LevelOf(window);
    // m_hoverLevel names the level hovered last. A timer from another level, left running when the
    // pointer moved on, is ignored.
    if (m_done || level < 0 || level != m_hoverLevel)
        return;
    m_hoverLevel = -1;
    const MenuItem* hot = ItemOf(level, window->Hot());
    if (hot && hot->IsPopup())
        OpenSubmenuOfHot(level, false);
    else
        CloseLevelsAbove(level);
}

void MenuTracker::OnKeyDown(UINT vk)
{
    if (m_done || m_levels.empty())
        return;
    const int level = static_cast<int>(m_levels.size()) - 1;
    switch (vk)
    {
    case VK_DOWN:
        MoveHot(1);
        break;
    case VK_UP:
        MoveHot(-1);
        break;
    case VK_HOME:
        // Clearing the highlight directly on the window sends no message; MoveHot then starts from
        // the end of the list and reports the item it settles on.
        m_levels.back()->SetHot(-1);
        MoveHot(1);
        break;
    case VK_END:
        m_levels.back()->SetHot(-1);
        MoveHot(-1);
        break;
    case VK_RIGHT:
        OpenSubmenuOfHot(level, true);
        break;
    case VK_LEFT:
        // Left closes one level but does nothing on the root, whereas Escape on the root ends the
        // whole menu.
        if (level > 0)
            CloseLevelsAbove(level - 1);
        break;
    case VK_RETURN: {
        const int hot = m_levels.back()->Hot();
        const MenuItem* item = ItemOf(level, hot);
        if (item && item->IsPopup())
            OpenSubmenuOfHot(level, true);
        else if (item)
            Choose(level, hot);
        break;
    }
    case VK_ESCAPE:
        if (level > 0)
            CloseLevelsAbove(level - 1);
        else
            Cancel();
        break;
    case VK_MENU:
    case VK_F10:
        Cancel();
        break;
    default:
        break;
    }
}

void MenuTracker::OnChar(wchar_t ch)
{
    if (m_done || m_levels.empty() || ch < 0x20)
        return;  // control characters come from keys handled above
    const int level = static_cast<int>(m_levels.size()) - 1;
    MenuData* data = m_levels.back()->Data();
    if (!data)
        return;
    const wchar_t wanted = static_cast<wchar_t>(std::towupper(ch));
    std::vector<int> matches;
    for (int i = 0; i < data->Count(); ++i)
    {
        const MenuItem& item = data->Items()[static_cast<std::size_t>(i)];
        // Items without a mnemonic return 0 and cannot match, because characters below 0x20 were
        // refused above.
        if (!item.IsSeparator() && item.IsEnabled() && item.Mnemonic() == wanted)
            matches.push_back(i);
    }
    if (matches.size() == 1)
    {
        SetHot(level, matches.front(), false);
        const MenuItem* item = ItemOf(level, matches.front());
        if (item && item->IsPopup())
            OpenSubmenuOfHot(level, true);
        else
            Choose(level, matches.front());
        return;
    }
    if (matches.size() > 1)
    {
        // Several items share the letter: each press moves to the next of them.
        const int hot = m_levels.back()->Hot();
        // The matches are in ascending order, so this finds the first one after the hot item. For
        // matches 1 and 4, hot 1 goes to 4, hot 4 wraps to 1, and no hot item (-1) goes to 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), hot);
        SetHot(level, next == matches.end() ? matches.front() : *next, false);
        return;
    }
    if (!Notify())
        return;
    const LRESULT answer = SendMessage(m_owner, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(ch), MF_POPUP),
                                       reinterpret_cast<LPARAM>(data->Handle()));
    // The owner answers with an action in the high word and an item position in the low word.
    // MNC_IGNORE, which is 0, falls through and changes nothing.
    const WORD action = HIWORD(static_cast<std::uintptr_t>(answer));
    const int index = LOWORD(static_cast<std::uintptr_t>(answer));
    if (action == MNC_CLOSE)
        Cancel();
    else if (action == MNC_EXECUTE)
        Choose(level, index);
    else if (action == MNC_SELECT && index < data->Count())
        SetHot(level, index, false);
}

LRESULT MenuTracker::KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_active && !g_active->m_levels.empty())
    {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        // A WH_GETMESSAGE hook may change the message before the loop receives it, so rewriting
        // hwnd is enough to redirect the key.
        if (msg && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
            msg->hwnd = g_active->Deepest()->Handle();
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

// --- The public calls ---------------------------------------------------------------

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params)
{
    if (!IsMenu(menu) || !IsWindow(owner) || GetMenuItemCount(menu) <= 0 || MenuTracker::Active())
        return FALSE;
    UINT command = 0;
    {
        // The inner block destroys the tracker before any command is returned or posted, so the
        // owner can open another menu from its handler.
        MenuTracker tracker(menu, flags, owner);
        command = tracker.Run(CPoint(x, y), params ? &params->rcExclude : nullptr);
    }
    // The answer here is the command itself, so 0 means that nothing was chosen.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    // Posted, so that the owner handles the command after the menu has gone.
    if (command && !(flags & TPM_NONOTIFY) && IsWindow(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored)
{
    (void)reserved;
    (void)ignored;
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu()
{
    if (!MenuTracker::Active())
        return FALSE;
    MenuTracker::Active()->Cancel();
    return TRUE;
}
