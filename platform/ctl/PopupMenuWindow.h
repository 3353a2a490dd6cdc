#pragma once
// One open level of a popup menu: a top-level window that never takes activation, lays
// out its menu's items, paints them and hands input to the menu's tracker.
#include <vector>

#include "platform/ctl/Menu.h"

class CDC;
class MenuTracker;
class MenuData;

class PopupMenuWindow
{
public:
    // A hidden window for `menu`; Show places it at a screen point.
    static PopupMenuWindow* Create(MenuTracker* tracker, HMENU menu, HWND owner);
    static PopupMenuWindow* FromHandle(HWND hwnd);
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND Handle() const { return m_hwnd; }
    HMENU Menu() const { return m_menu; }
    MenuData* Data() const;
    CSize Size() const { return m_size; }
    void Show(CPoint topLeft);
    void Destroy();

    // Items by index in the menu.
    int ItemCount() const { return static_cast<int>(m_rows.size()); }
    CRect ItemRect(int index) const;        // client coordinates; empty for a bad index
    int ItemAtScreen(CPoint screen) const;  // -1 for none or a separator
    bool ContainsScreen(CPoint screen) const;
    int Hot() const { return m_hot; }
    void SetHot(int index);

private:
    PopupMenuWindow(MenuTracker* tracker, HMENU menu) : m_tracker(tracker), m_menu(menu) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void Layout();
    void Paint(CDC& dc) const;
    void PaintItem(CDC& dc, int index) const;

    static constexpr int kBorder = 1;
    static constexpr int kPadding = 2;       // between the border and the first row
    static constexpr int kCheckGutter = 26;  // the check mark's column at the left
    static constexpr int kArrowGutter = 22;  // the submenu arrow's column at the right
    static constexpr int kShortcutGap = 24;
    static constexpr int kSeparatorHeight = 7;

    MenuTracker* m_tracker;
    HMENU m_menu;
    HWND m_hwnd = nullptr;
    std::vector<CRect> m_rows;
    CSize m_size;
    int m_shortcutX = 0;  // where shortcut texts start
    int m_hot = -1;
};
