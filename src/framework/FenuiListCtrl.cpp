/*
 * Packs row and column of a cell into one int, so that tip code working with single item numbers
 * can serve a table. OnHitTipRect packs the number; the text, extent and rectangle methods unpack
 * it. Pointer moves take their own path: DoFenuiMessage declines them, the message map brings them
 * to OnMouseMove, and that feeds the tips before the platform's handling.
 */
#include "src/framework/FenuiListCtrl.h"

IMPLEMENT_DYNAMIC(CFenuiListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CFenuiListCtrl, CListCtrl)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace
{
// The list view's text padding inside a cell: column 0 and the others.
constexpr int kLabelPadding = 2;
constexpr int kCellPadding = 6;

// The row is the low half and the column the high half: row 3, column 2 is 0x00020003, or 131075.
int RowOf(int nItem) { return static_cast<int>(LOWORD(static_cast<DWORD>(nItem))); }
int ColumnOf(int nItem) { return static_cast<int>(HIWORD(static_cast<DWORD>(nItem))); }
}  // namespace

CFenuiListCtrl::CFenuiListCtrl() : CFenuiTips(this) {}

BOOL CFenuiListCtrl::GetSubItemRect(int nRow, int nColumn, CRect& rect)
{
    // A column other than 0 needs a positive width, which rejects columns that do not exist as
    // well as those shrunk to nothing.
    if (!m_hWnd || nRow < 0 || nRow >= GetItemCount() || nColumn < 0 || (nColumn > 0 && GetColumnWidth(nColumn) <= 0))
        return FALSE;
    CRect rc;
    if (!CListCtrl::GetSubItemRect(nRow, nColumn, LVIR_BOUNDS, rc))
        return FALSE;
    // Cuts the row's rectangle down to the first column: scrolled 30 pixels to the right with a
    // column 100 wide, left is -30 and right becomes 70.
    if (nColumn == 0)
        rc.right = rc.left + GetColumnWidth(0);
    rect = rc;
    return TRUE;
}

CString CFenuiListCtrl::OnGetTipText(int nItem)
{
    // Must come before unpacking: -1 would otherwise be read as row 65535, column 65535.
    if (nItem < 0)
        return CString();
    return GetItemText(RowOf(nItem), ColumnOf(nItem));
}

int CFenuiListCtrl::GetContentExtent(int nItem)
{
    const CString strText = OnGetTipText(nItem);
    if (strText.IsEmpty())
        return 0;
    const int nPadding = ColumnOf(nItem) == 0 ? kLabelPadding : kCellPadding;
    // The padding counts on both sides: a text of 80 pixels needs 84 in column 0 and 92 in the
    // others.
    return 2 * nPadding + MeasureText(strText).cx;
}

CRect CFenuiListCtrl::OnGetTipRect(int nItem)
{
    CRect rc;
    if (nItem < 0 || !GetSubItemRect(RowOf(nItem), ColumnOf(nItem), rc))
        return CRect();
    return rc;
}

int CFenuiListCtrl::OnHitTipRect(CPoint point)
{
    LVHITTESTINFO info;
    info.pt = point;
    if (SubItemHitTest(&info) < 0 || info.iItem < 0 || info.iSubItem < 0)
        return -1;
    return static_cast<int>(MAKELONG(static_cast<WORD>(info.iItem), static_cast<WORD>(info.iSubItem)));
}

BOOL CFenuiListCtrl::DoFenuiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Pointer moves come through OnMouseMove, which derived controls call first.
    if (message == WM_MOUSEMOVE)
        return FALSE;
    return CFenuiTips::DoFenuiMessage(message, wParam, lParam, pResult);
}

void CFenuiListCtrl::OnMouseMove(UINT, CPoint point)
{
    TrackTipAt(point);
    Default();
}

void CFenuiListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    HideTip();
}

LRESULT CFenuiListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DoFenuiMessage(message, wParam, lParam, &result))
        return result;
    return CListCtrl::WindowProc(message, wParam, lParam);
}
