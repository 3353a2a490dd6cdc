#pragma once
// The loop behind TrackPopupMenu: the open levels (the menu and the submenus opened
// from it), the keyboard and mouse rules, the owner's notifications and the result.
#include <vector>

#include "platform/ctl/Menu.h"

class PopupMenuWindow;
struct MenuItem;

class MenuTracker
{
public:
    // The menu being tracked now, if any (one at a time).
    static MenuTracker* Active();

    MenuTracker(HMENU menu, UINT flags, HWND owner);
    ~MenuTracker();
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    // Runs until a choice or a cancel; the chosen command (0 for none).
    UINT Run(CPoint point, const RECT* exclude);
    void Cancel();

    // The open levels, the menu first.
    const std::vector<PopupMenuWindow*>& Levels() const { return m_levels; }
    bool OwnsWindow(HWND hwnd) const;

    // Input from the level windows (points on the screen).
    void OnMouse(UINT msg, CPoint screen);
    void OnKeyDown(UINT vk);
    void OnChar(wchar_t ch);
    void OnTimer(PopupMenuWindow* level, UINT_PTR id);
    void OnWindowGone(PopupMenuWindow* level);

private:
    PopupMenuWindow* Deepest() const { return m_levels.empty() ? nullptr : m_levels.back(); }
    int LevelOf(const PopupMenuWindow* window) const;
    // The deepest level under the point, and its item there (-1: none).
    int LevelAt(CPoint screen, int* item) const;
    const MenuItem* ItemOf(int level, int index) const;
    bool Selectable(int level, int index) const;

    bool OpenLevel(HMENU menu, int parentItem, CPoint anchor, const CRect& parentRow, bool fromKeyboard);
    void CloseLevelsAbove(int level);
    void SetHot(int level, int index, bool byMouse);
    void MoveHot(int step);
    bool OpenSubmenuOfHot(int level, bool fromKeyboard);
    void Choose(int level, int index);
    void Finish(UINT command);
    void WakeLoop();

    // Placement on the screen.
    CPoint PlaceRoot(CPoint point, CSize size, const RECT* exclude) const;
    CPoint PlaceSubmenu(const CRect& parentWindow, const CRect& parentRowScreen, CSize size) const;

    bool Notify() const { return !(m_flags & TPM_NONOTIFY); }
    void SendMenuSelect(int level, int index, bool byMouse);

    static LRESULT KeyboardHook(int code, WPARAM wParam, LPARAM lParam);

    HMENU m_menu;
    UINT m_flags;
    HWND m_owner;
    std::vector<PopupMenuWindow*> m_levels;
    bool m_done = false;
    UINT m_command = 0;
    bool m_pressedInMenu = false;  // a button went down over the menu since it opened
    int m_hoverLevel = -1;         // where the submenu timer will act
    HHOOK m_hook = nullptr;
};
