#pragma once
// The Table View's context menu (menu 129, first submenu): placed at the pointer, or from
// the keyboard at the open cell or the grid's corner; a right click on a cell opens that
// cell first and one on a style's header button selects that style first. Every command
// is greyed while it could do nothing.
#include "platform/base/Point.h"

class CMenu;
class CTablePage;
class CWnd;

class CTableContextMenu
{
public:
    static constexpr UINT IDR_CONTEXT_MENU = 129;
    static constexpr UINT ID_COPY = 32771;
    static constexpr UINT ID_PASTE = 32772;
    static constexpr UINT ID_APPLY_TO_ALL = 32774;
    static constexpr UINT ID_ADD_STYLE = 32775;
    static constexpr UINT ID_DELETE_STYLE = 32776;
    static constexpr UINT ID_HIDE_COLUMNS = 32777;
    static constexpr UINT ID_SHOW_COLUMNS = 32778;

    explicit CTableContextMenu(CTablePage& page) : m_page(page) {}

    // The context-menu message for window pWnd at the screen point (-1, -1 from the keys).
    void Show(CWnd* pWnd, CPoint point);

private:
    // Where the menu goes, after preparing the grid for it; false when no menu is shown.
    bool Prepare(CWnd* pWnd, CPoint& point);
    CPoint KeyboardPoint();
    bool PrepareHeader(CPoint point);
    void EnableItems(CMenu& menu);

    CTablePage& m_page;
};
