/*
 * Paints list items as button-coloured labels with a white outline, and disables the header so
 * that its columns cannot be clicked or dragged. DrawItem is called by the framework for an
 * owner-drawn list and handles one item per call, using the text of column 0 only.
 */
#include "src/controls/LabelListCtrl.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/HeaderCtrl.h"

IMPLEMENT_DYNAMIC(CLabelListCtrl, CFenuiListCtrl)

namespace
{
constexpr int kTextOffset = 4;
}  // namespace

void CLabelListCtrl::PreSubclassWindow()
{
    // The framework's own subclass handling is left out on purpose: only the header goes.
    if (CHeaderCtrl* pHeader = GetHeaderCtrl())
        pHeader->EnableWindow(FALSE);
}

void CLabelListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // An itemID of 0xFFFFFFFF becomes -1 in the cast and is turned away here.
    if (!pDC || nItem < 0 || nItem >= GetItemCount())
        return;
    // RestoreDC at the end brings back the pen that the white stock pen replaces.
    const int nSaved = pDC->SaveDC();
    const CRect rcItem(lpDrawItemStruct->rcItem);
    pDC->SelectStockObject(WHITE_PEN);
    pDC->MoveTo(rcItem.left, rcItem.top);
    pDC->LineTo(rcItem.right, rcItem.top);
    pDC->LineTo(rcItem.right, rcItem.bottom);
    pDC->LineTo(rcItem.left, rcItem.bottom);
    pDC->LineTo(rcItem.left, rcItem.top);

    const CString strText = GetItemText(nItem, 0);
    CRect rcBounds;
    GetItemRect(nItem, rcBounds, LVIR_BOUNDS);
    CRect rcText(rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom);
    pDC->DrawText(strText, rcText, DT_CALCRECT | DT_NOPREFIX);
    CRect rcFill(rcBounds);
    // One unit smaller on each side, so that the fill leaves the white outline visible.
    rcFill.DeflateRect(1, 1);
    pDC->FillSolidRect(rcFill, GetSysColor(COLOR_BTNFACE));
    const COLORREF crOldBack = pDC->SetBkColor(GetSysColor(COLOR_BTNFACE));
    const COLORREF crOldText = pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    // Moved after measuring, so the size is kept: a text measured from 0 to 40 is drawn from 4 to
    // 44.
    rcText.OffsetRect(kTextOffset, kTextOffset);
    pDC->DrawText(strText, rcText, DT_NOPREFIX);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->RestoreDC(nSaved);
}
