/*
 * Readies the grid for a context menu, greys the commands that do not apply and runs the menu.
 * Prepare comes first because it can move the point, change the selection or open a cell, and
 * EnableItems then reads that new state. It can also call the menu off, as it does for the
 * filler's header button. The chosen command goes to the page, whose message map carries it out.
 */
#include "src/tableview/TableContextMenu.h"

#include "platform/ctl/Menu.h"
#include "platform/mfc/Menu.h"
#include "src/model/FormStyle.h"
#include "src/tableview/TablePage.h"

#include <vector>

namespace
{

UINT EnabledIf(bool bEnabled) { return MF_BYCOMMAND | (bEnabled ? MF_ENABLED : MF_GRAYED); }

}  // namespace

void CTableContextMenu::Show(CWnd* pWnd, CPoint point)
{
    if (!Prepare(pWnd, point))
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    EnableItems(*pPopup);
    // The page is the owner window, so the menu's WM_COMMAND messages arrive there.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, point.x, point.y, &m_page);
    menu.DestroyMenu();
}

bool CTableContextMenu::Prepare(CWnd* pWnd, CPoint& point)
{
    CTableListCtrl& grid = m_page.m_grid;
    if (point.x == -1 || point.y == -1)
    {
        point = KeyboardPoint();
        return true;
    }
    if (pWnd != nullptr && pWnd->GetSafeHwnd() == grid.GetSafeHwnd())
    {
        CPoint client = point;
        grid.ScreenToClient(&client);
        int nColumn = 0;
        const int nRow = grid.CellHitTest(client, nColumn);
        if (nRow != -1)
        {
            // The order matters: the column selection goes first, the buttons are brought in line
            // with it, and then the clicked cell opens, so that the menu acts on that cell alone.
            grid.ClearColumnSelection();
            // The buttons (and so the menu's Delete Style) follow the selection just cleared.
            m_page.UpdateCommands();
            grid.BeginCellEdit(nRow, nColumn, TRUE);
        }
        return true;
    }
    if (pWnd != nullptr && pWnd->GetSafeHwnd() == m_page.m_header.GetSafeHwnd())
        return PrepareHeader(point);
    return true;
}

CPoint CTableContextMenu::KeyboardPoint()
{
    CTableListCtrl& grid = m_page.m_grid;
    CRect rect;
    // An open cell whose rectangle cannot be had falls through to the grid's top left corner.
    if (grid.m_nEditRow != -1 && grid.m_nEditColumn != -1 &&
        grid.GetSubItemRect(grid.m_nEditRow, grid.m_nEditColumn, rect))
    {
        CPoint corner = rect.TopLeft();
        grid.ClientToScreen(&corner);
        return corner;
    }
    grid.GetClientRect(&rect);
    CPoint corner = rect.TopLeft();
    grid.ClientToScreen(&corner);
    return corner;
}

// A right click on a header button: the filler's shows no menu, an unselected style's
// button selects that style alone first.
bool CTableContextMenu::PrepareHeader(CPoint point)
{
    CTableListHeader& header = m_page.m_header;
    CPoint client = point;
    header.ScreenToClient(&client);
    for (int nItem = 0; nItem < header.GetItemCount(); ++nItem)
    {
        CRect rect;
        if (!header.GetItemRect(nItem, &rect) || !rect.PtInRect(client))
            continue;
        // Header items count from the first scrolled-in column: with m_nFirstColumn at 3, item 2
        // stands for column 5. An index at or past the record count is the filler.
        const int nColumn = m_page.m_grid.m_nFirstColumn + nItem;
        if (nColumn >= m_page.GetRecordCount())
            return false;
        const CFormStyle* pStyle = m_page.GetRecord(nColumn);
        // A button that is already selected is left alone, so a right click inside a selection of
        // several columns keeps all of them.
        if (pStyle != nullptr && !pStyle->m_bSelected)
            m_page.SelectColumn(nColumn, FALSE);
        return true;
    }
    return true;
}

void CTableContextMenu::EnableItems(CMenu& menu)
{
    CTableListCtrl& grid = m_page.m_grid;
    std::vector<short> aSelected;
    grid.GetSelectedColumns(aSelected);
    const bool bCellOpen = grid.m_nEditRow != -1 && grid.m_nEditColumn != -1;
    const bool bCanCopy = bCellOpen || !aSelected.empty();
    const CFormStyle* pSingle = aSelected.size() == 1 ? m_page.GetRecord(aSelected.front()) : nullptr;
    // The page's buttons already carry the rules for adding and deleting, set in UpdateCommands;
    // the menu copies their state instead of repeating the rules.
    const CWnd* pAdd = m_page.GetDlgItem(CTablePage::IDC_ADD_STYLE);
    const CWnd* pDelete = m_page.GetDlgItem(CTablePage::IDC_DELETE_STYLE);

    menu.EnableMenuItem(ID_ADD_STYLE, EnabledIf(pAdd != nullptr && pAdd->IsWindowEnabled()));
    menu.EnableMenuItem(ID_DELETE_STYLE, EnabledIf(pDelete != nullptr && pDelete->IsWindowEnabled()));
    menu.EnableMenuItem(ID_COPY, EnabledIf(bCanCopy));
    // Pasting needs a place to go, an open cell or a selection, as well as suitable clipboard
    // data.
    menu.EnableMenuItem(ID_PASTE, EnabledIf(bCanCopy && m_page.m_transfer.ClipboardOffersStyles()));
    menu.EnableMenuItem(ID_APPLY_TO_ALL, EnabledIf(bCellOpen));
    menu.EnableMenuItem(ID_HIDE_COLUMNS, EnabledIf(m_page.m_columns.CanHideSelectedColumns()));
    menu.EnableMenuItem(ID_SHOW_COLUMNS, EnabledIf(pSingle != nullptr && !pSingle->m_aHiddenNames.empty()));
}
