/*
 * Turns mouse input on the header above the style grid into column selection, style dragging and
 * column resizing. A press enters at most one of three states (selecting, drag pending, resizing),
 * later moves act on that state and the release ends it. Header items count from the grid's first
 * visible column, so an item index is turned into a style column before the page or grid is asked
 * about it; a column equal to the page's record count is the filler. With the button up, moves
 * only choose a cursor, which a later WM_SETCURSOR shows.
 */
#include "src/controls/TableListHeader.h"

#include "platform/win/ModuleState.h"
#include "src/controls/TableListCtrl.h"
#include "src/model/FormStyle.h"
#include "src/tableview/TablePage.h"

IMPLEMENT_DYNAMIC(CTableListHeader, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CTableListHeader, CHeaderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_NOTIFY_REFLECT(HDN_BEGINTRACK, &CTableListHeader::OnBeginTrack)
END_MESSAGE_MAP()

CTableListHeader::CTableListHeader()
{
    // Cursors from LoadCursor are shared, so they need no destroying here.
    m_hArrowCursor = ::LoadCursor(nullptr, IDC_ARROW);
    m_hSelectCursor = ::LoadCursor(AfxGetResourceHandle(), IDC_SELECT_CURSOR);
    m_hResizeCursor = ::LoadCursor(AfxGetResourceHandle(), IDC_RESIZE_CURSOR);
}

// ---- zones ------------------------------------------------------------------------------

int CTableListHeader::ItemBodyAt(CPoint point)
{
    // Each item is narrowed by kDividerZone on both sides. With a zone of 4, an item from 100 to
    // 180 has its body at 104 to 175, and -1 covers the divider strips as well as points beyond
    // the items.
    for (int i = 0; i < GetItemCount(); ++i)
    {
        CRect rc;
        GetItemRect(i, rc);
        rc.DeflateRect(kDividerZone, 0);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

// Uses the full item width, so a sweep has no dead strips at the dividers.
int CTableListHeader::ItemAt(CPoint point)
{
    for (int i = 0; i < GetItemCount(); ++i)
    {
        CRect rc;
        GetItemRect(i, rc);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

// With m_nFirstColumn at 4, item 2 is column 6. The result can be the filler, so callers compare
// it with GetRecordCount before using a style.
int CTableListHeader::ColumnOfItem(int nItem) const { return m_pPage->m_grid.m_nFirstColumn + nItem; }

bool CTableListHeader::IsOutsideResizing(CPoint point)
{
    const int nCount = GetItemCount();
    if (nCount == 0)
        return false;
    CRect rcFirst;
    GetItemRect(0, rcFirst);
    if (point.x < rcFirst.left + kDividerZone)
        return true;
    const CTableListCtrl& grid = m_pPage->m_grid;
    // Once the filler is in view, everything past the start of its body is outside. The divider it
    // shares with the last style still resizes that style.
    if (grid.m_nLastColumn != m_pPage->GetRecordCount())
        return false;
    CRect rcLast;
    GetItemRect(nCount - 1, rcLast);
    return point.x >= rcLast.left + kDividerZone;
}

// ---- pressing -------------------------------------------------------------------------

void CTableListHeader::OnLButtonDown(UINT, CPoint point)
{
    m_hPendingCursor = nullptr;
    const int nItem = ItemBodyAt(point);
    if (nItem < 0)
    {
        StartResizing(point);
        return;
    }
    const int nColumn = ColumnOfItem(nItem);
    CFormStyle* pStyle = m_pPage->GetRecord(nColumn);
    if (nColumn >= m_pPage->GetRecordCount() || !pStyle)
        return;
    m_nPressedColumn = nColumn;
    if (pStyle->m_bSelected)
    {
        // The selection stays as it is, so that several selected styles can be dragged.
        m_bDragPending = true;
        return;
    }
    // The capture keeps moves and the release coming here when the pointer leaves the header.
    SetCapture();
    m_pPage->SelectColumn(nColumn, FALSE);
    m_bSelecting = true;
}

void CTableListHeader::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    HDHITTESTINFO info;
    info.pt = point;
    HitTest(&info);
    // A double-click on a divider goes to the header itself, whose begin-track resets the
    // column (OnBeginTrack); anywhere else it is a second press.
    if (info.flags & HHT_ONDIVIDER)
        Default();
    else
        OnLButtonDown(nFlags, point);
}

void CTableListHeader::StartResizing(CPoint point)
{
    m_bResizing = true;
    m_ptLast = point;
    SetCapture();
    int nItem = -1;
    // The first match wins, so a press just right of a divider resizes the column on its left.
    // With a zone of 4 and items 0 to 80 and 80 to 160, x = 82 fits both and picks item 0.
    for (int i = 0; i < GetItemCount() && nItem < 0; ++i)
    {
        CRect rc;
        GetItemRect(i, rc);
        rc.right += kDividerZone;
        if (rc.PtInRect(point))
            nItem = i;
    }
    // Undoes the capture and the state taken above, so the moves that follow resize nothing.
    if (IsOutsideResizing(point))
    {
        ReleaseCapture();
        m_bResizing = false;
        return;
    }
    m_nResizeItem = nItem;
}

// ---- moving ---------------------------------------------------------------------------

void CTableListHeader::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!(nFlags & MK_LBUTTON))
    {
        ChooseHoverCursor(point);
        return;
    }
    if (m_bDragPending)
    {
        m_pPage->StartStyleDrag(m_nPressedColumn);
        // A drag's own loop took the button's release: the press is over.
        if (::GetKeyState(VK_LBUTTON) >= 0)
        {
            m_bDragPending = false;
            m_nPressedColumn = -1;
        }
    }
    else if (m_bSelecting)
        SweepTo(point);
    else if (m_bResizing && m_nResizeItem != -1)
        ResizeTo(point);
}

void CTableListHeader::SweepTo(CPoint point)
{
    const int nItem = ItemAt(point);
    if (nItem < 0)
        return;
    const int nColumn = ColumnOfItem(nItem);
    CFormStyle* pStyle = nColumn < m_pPage->GetRecordCount() ? m_pPage->GetRecord(nColumn) : nullptr;
    // Sweeping back over selected columns changes nothing; a sweep only adds.
    if (!pStyle || pStyle->m_bSelected)
        return;
    CTableListCtrl& grid = m_pPage->m_grid;
    const int nAnchor = m_pPage->m_nSelectionAnchor;
    if (nAnchor != -1)
    {
        bool bComplete = true;
        // A fast pointer can skip columns, so the whole span from the anchor is selected. From
        // anchor 3 to column 6 this marks 3, 4, 5 and 6; the anchor then moves to 6.
        for (int i = std::min(nAnchor, nColumn); i <= std::max(nAnchor, nColumn); ++i)
        {
            CFormStyle* pSwept = m_pPage->GetRecord(i);
            if (!pSwept)
            {
                bComplete = false;
                break;
            }
            pSwept->m_bSelected = true;
        }
        if (bComplete)
            grid.Invalidate();
    }
    grid.SetSelectedColumn(nColumn);
    m_pPage->m_nSelectionAnchor = nColumn;
    grid.HideCellEditor(grid.m_nEditRow);
    grid.m_nEditRow = -1;
    grid.m_nEditColumn = -1;
    m_pPage->UpdateCommands();
}

void CTableListHeader::ResizeTo(CPoint point)
{
    CTableListCtrl& grid = m_pPage->m_grid;
    const int dx = point.x - m_ptLast.x;
    HDITEM item;
    item.mask = HDI_WIDTH;
    if (!GetItem(m_nResizeItem, &item))
        return;
    const int nNewWidth = item.cxy + dx;
    SCROLLINFO info;
    info.cbSize = sizeof(info);
    grid.GetScrollInfo(SB_HORZ, &info, SIF_PAGE);
    // A refused width leaves m_ptLast alone, so the next dx still counts from the last accepted
    // position and the divider stays under the pointer when it comes back.
    if (nNewWidth <= kDividerZone || nNewWidth >= static_cast<int>(info.nPage) - kDividerZone)
        return;
    item.cxy = nNewWidth;
    SetItem(m_nResizeItem, &item);

    const int nColumn = grid.m_nFirstColumn + m_nResizeItem;
    const int nWidth = grid.GetColumnWidth(nColumn);
    const int nFiller = m_pPage->GetRecordCount();
    grid.UpdateVisibleRange(TRUE);
    // The slack test matters when shrinking: with dx = -8, a slack of 5 is less than 8 and the
    // filler must make up the loss, while a slack of 12 covers it.
    if (grid.m_nLastColumn == nFiller || grid.m_nRightSlack < -dx)
    {
        // At the right end the filler takes up the change, so the columns stay put.
        const int nFillerWidth = grid.GetColumnWidth(nFiller);
        // The widening call comes first, so the total width never dips between the two. With dx =
        // -5, a filler of 40 and a column of 80, the sum goes 120, 125, 120. When growing, a
        // filler narrower than dx stops at 0 and the total grows.
        if (dx <= 0)
        {
            grid.SetColumnWidth16(nFiller, nFillerWidth - dx);
            grid.SetColumnWidth16(nColumn, nWidth + dx);
        }
        else
        {
            grid.SetColumnWidth16(nColumn, nWidth + dx);
            grid.SetColumnWidth16(nFiller, std::max(0, nFillerWidth - dx));
        }
    }
    else
    {
        grid.SetColumnWidth16(nFiller, 0);
        grid.SetColumnWidth16(nColumn, nWidth + dx);
    }
    m_ptLast = point;
}

// Only records the choice; OnSetCursor applies it. Over the outer zones the pending cursor is left
// as it was.
void CTableListHeader::ChooseHoverCursor(CPoint point)
{
    const int nItem = ItemBodyAt(point);
    if (nItem >= 0)
    {
        const int nColumn = ColumnOfItem(nItem);
        const int nCount = m_pPage->GetRecordCount();
        const CFormStyle* pStyle = nColumn < nCount ? m_pPage->GetRecord(nColumn) : nullptr;
        if (nColumn >= nCount || (pStyle && pStyle->m_bSelected))
            m_hPendingCursor = m_hArrowCursor;
        else if (pStyle)
            m_hPendingCursor = m_hSelectCursor;
        return;
    }
    if (!IsOutsideResizing(point))
        m_hPendingCursor = m_hResizeCursor;
}

BOOL CTableListHeader::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT)
{
    if (pWnd != this || nHitTest != HTCLIENT || !m_hPendingCursor)
        return FALSE;
    ::SetCursor(m_hPendingCursor);
    // Each choice is used once, so the next one has to come from another mouse move.
    m_hPendingCursor = nullptr;
    return TRUE;
}

// ---- releasing --------------------------------------------------------------------------

void CTableListHeader::OnLButtonUp(UINT, CPoint)
{
    if (m_bSelecting)
    {
        ReleaseCapture();
        const CFormStyle* pStyle = m_nPressedColumn >= 0 && m_nPressedColumn < m_pPage->GetRecordCount()
                                       ? m_pPage->GetRecord(m_nPressedColumn)
                                       : nullptr;
        // Makes sure the pressed column ends up selected even if its flag was lost during the
        // sweep.
        if (pStyle && !pStyle->m_bSelected)
            m_pPage->SelectColumn(m_nPressedColumn, FALSE);
    }
    else if (m_bResizing)
    {
        EndResizing();
    }
    // A press on a selected style released without a move ends here with the selection untouched.
    m_bSelecting = m_bDragPending = m_bResizing = false;
    m_nPressedColumn = -1;
    m_nResizeItem = -1;
    m_hPendingCursor = nullptr;
}

// Must run before m_nResizeItem is reset, since the editor test below needs it.
void CTableListHeader::EndResizing()
{
    CTableListCtrl& grid = m_pPage->m_grid;
    if (grid.m_nEditRow != -1 && grid.m_nEditColumn != -1)
    {
        // Only a column at or left of the edited one moves or resizes the open cell. With column 5
        // being edited, resizing 3 places the editor again and resizing 6 does not.
        if (grid.m_nFirstColumn + m_nResizeItem <= grid.m_nEditColumn)
            grid.BeginCellEdit(grid.m_nEditRow, grid.m_nEditColumn, FALSE);
        grid.Invalidate();
    }
    ReleaseCapture();
    grid.UpdateVisibleRange(TRUE);
    // Scrolls back by the hidden part of the first column, so the view starts on a whole column
    // again.
    if (grid.m_nFirstHidden > 0)
        grid.ScrollColumns(-grid.m_nFirstHidden);
}

// The header's own divider tracking starts only from a double-click on a divider: the
// column goes back to the default width, and the header's tracking is not let run beside
// the resizing above.
void CTableListHeader::OnBeginTrack(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = TRUE;
    const auto* pHeader = reinterpret_cast<const NMHEADER*>(pNMHDR);
    CTableListCtrl& grid = m_pPage->m_grid;
    const int nColumn = grid.m_nFirstColumn + pHeader->iItem;
    // The filler keeps its width, yet the header's tracking is still refused because the result is
    // already set.
    if (pHeader->iItem < 0 || nColumn >= m_pPage->GetRecordCount())
        return;
    grid.SetColumnWidth16(nColumn, m_pPage->m_nDefaultColumnWidth);
    // The filler is fitted to the new width before the editor is placed, so the editor is
    // positioned against the final layout.
    grid.FitFillerColumn();
    if (grid.m_nEditRow != -1 && grid.m_nEditColumn != -1)
        grid.BeginCellEdit(grid.m_nEditRow, grid.m_nEditColumn, FALSE);
    grid.Invalidate();
    grid.UpdateWindow();
}
