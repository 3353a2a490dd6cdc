/*
 * Lists styles, frees them with their items and paints them as swatches. InsertStyleItem stores
 * the style pointer as item data, and OnDeleteItem deletes it when the control reports the item
 * going. In swatch mode OnCustomDraw selects the shared palette before the items, has
 * DrawSwatchItem paint them and restores the old palette afterwards; m_hOldPalette carries the
 * handle between these stages. MakeUniqueItemName proposes names by comparing them with the item
 * texts.
 */
#include "src/controls/FormListCtrl.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "src/host/ReservedNames.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"
#include "src/model/FormStyle.h"
#include "src/model/StyleNames.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormListCtrl, CFenuiListCtrl)

BEGIN_MESSAGE_MAP(CFormListCtrl, CFenuiListCtrl)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, &CFormListCtrl::OnDeleteItem)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CFormListCtrl::OnCustomDraw)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace
{
// Space between the swatch and the item text.
constexpr int kTextGap = 4;

CFormStyle* StyleOf(DWORD_PTR data) { return reinterpret_cast<CFormStyle*>(data); }

// Gives an empty text when the message string cannot be loaded.
CString FormatWithNumber(UINT nFormatID, int nNumber)
{
    CString strFormat;
    CString strText;
    if (strFormat.LoadString(nFormatID))
        strText.FormatMessage(strFormat, nNumber);
    return strText;
}
}  // namespace

CFormListCtrl::~CFormListCtrl()
{
    // Destroying the window deletes its items, and the styles with them; CWnd's
    // destructor would do it when this class's handlers are already gone.
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

int CFormListCtrl::InsertStyleItem(CFormStyle* pStyle, int nPosition, int nColorNumber)
{
    if (!pStyle || pStyle->m_strName.IsEmpty())
        return -1;
    const int nCount = GetItemCount();
    if (nPosition < 0 || nPosition > nCount)
        nPosition = nCount;

    CString strText;
    LVITEM item;
    item.iItem = nPosition;
    item.mask = LVIF_TEXT;
    // A negative colour number lists the style under its own name, except that the standard style
    // shows the text from GetReservedName.
    if (nColorNumber < 0)
    {
        const bool bStandard = IsReservedName(pStyle->m_strName, CReservedNames::kStandardPair);
        strText = bStandard ? CString(GetReservedName(true)) : pStyle->m_strName;
    }
    else
    {
        strText = FormatWithNumber(IDS_COLOR_NUMBER_NAME, nColorNumber);
        item.mask |= LVIF_IMAGE;
        item.iImage = nColorNumber;
    }
    // The item only borrows the buffer of strText, which must stay unchanged until InsertItem
    // returns.
    item.pszText = const_cast<LPWSTR>(strText.GetString());

    const int nItem = InsertItem(&item);
    if (nItem < 0)
        return nItem;
    // Ownership passes here, after the insertion has succeeded; on the early returns above the
    // list holds no pointer to the style.
    SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pStyle));
    return nItem;
}

bool CFormListCtrl::HasItemText(const CString& strText)
{
    LVFINDINFO find;
    find.flags = LVFI_STRING;
    find.psz = strText.GetString();
    return FindItem(&find, -1) >= 0;
}

void CFormListCtrl::MakeUniqueItemName(int nPosition, CString& strName)
{
    const CString strTrimmed = TrimStyleName(strName);
    if (!strTrimmed.IsEmpty() && !HasItemText(strTrimmed))
    {
        strName = strTrimmed;
        return;
    }
    // With items "Style 1", "Style 2" and "Style 4" and a negative position, number 4 is tried
    // first and is taken; the loop then tries 1 and 2 and stops at the free "Style 3".
    if (nPosition < 0)
        nPosition = GetItemCount() + 1;
    CString strCandidate = FormatWithNumber(IDS_NUMBERED_STYLE_NAME, nPosition);
    // Each item holds at most one of the numbered names, so one of the first count + 1
    // is free; the bound also ends the search when the pattern gives no distinct names.
    const int nLastNumber = GetItemCount() + 1;
    for (int nNumber = 1; nNumber <= nLastNumber && HasItemText(strCandidate); ++nNumber)
        strCandidate = FormatWithNumber(IDS_NUMBERED_STYLE_NAME, nNumber);
    strName = strCandidate;
}

int CFormListCtrl::GetFocusedSelectedItem()
{
    // A focused item that is not selected is passed over; with nothing selected, nFirst is already
    // the -1 to return.
    const int nFirst = GetNextItem(-1, LVNI_SELECTED);
    for (int nItem = nFirst; nItem >= 0; nItem = GetNextItem(nItem, LVNI_SELECTED))
    {
        if (GetItemState(nItem, LVIS_FOCUSED) & LVIS_FOCUSED)
            return nItem;
    }
    return nFirst;
}

void CFormListCtrl::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pListView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    const int nItem = pListView->iItem;
    // The notification comes while the item still exists, so its data can still be read.
    if (nItem < 0 || nItem >= GetItemCount())
        return;
    CFormStyle* pStyle = StyleOf(GetItemData(nItem));
    if (!pStyle)
        return;
    // Null first, so that nothing reaches the style through the item while it goes.
    SetItemData(nItem, 0);
    delete pStyle;
}

void CFormListCtrl::SelectSharedPalette(CDC& dc)
{
    // A handle already kept means the shared palette is selected; selecting again would overwrite
    // the one RestorePalette has to put back.
    if (!g_pSharedPalette || m_hOldPalette)
        return;
    m_hOldPalette = dc.SelectPalette(reinterpret_cast<HPALETTE>(g_pSharedPalette->GetSafeHandle()), TRUE);
    dc.RealizePalette();
}

void CFormListCtrl::RestorePalette(CDC& dc)
{
    if (!m_hOldPalette)
        return;
    dc.SelectPalette(m_hOldPalette, TRUE);
    // Cleared so that the next paint can select the shared palette again.
    m_hOldPalette = nullptr;
}

void CFormListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    switch (pDraw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        if (!m_bSwatchDraw || !pDC)
            return;
        // The result set next asks for the item stages and for the stage after painting; without
        // the latter the old palette would not be restored.
        SelectSharedPalette(*pDC);
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        return;
    case CDDS_POSTPAINT:
        if (pDC)
            RestorePalette(*pDC);
        return;
    case CDDS_ITEMPREPAINT: {
        const int nItem = static_cast<int>(pDraw->nmcd.dwItemSpec);
        const CFormStyle* pStyle = StyleOf(GetItemData(nItem));
        if (pStyle && pDC)
        {
            // The items share one device context, so the colours set for this one are put back
            // before the next is drawn. The default drawing is skipped even for an item without a
            // style.
            const COLORREF crOldBack = pDC->GetBkColor();
            const COLORREF crOldText = pDC->GetTextColor();
            DrawSwatchItem(*pDC, nItem, *pStyle);
            pDC->SetBkColor(crOldBack);
            pDC->SetTextColor(crOldText);
        }
        *pResult = CDRF_SKIPDEFAULT;
        return;
    }
    default:
        return;
    }
}

// Paints the swatch, then the highlight, the text and the focus rectangle in that order, since the
// highlight fill would cover anything drawn there before it.
void CFormListCtrl::DrawSwatchItem(CDC& dc, int nItem, const CFormStyle& style)
{
    const COLORREF crSwatch = GetPaletteColor(style.m_nColorNumber);
    const UINT nState = GetItemState(nItem, LVIS_FOCUSED | LVIS_SELECTED);
    const bool bFocused = (nState & LVIS_FOCUSED) != 0;
    const bool bSelected = (nState & LVIS_SELECTED) != 0;
    const bool bHasFocus = ::GetFocus() == m_hWnd;

    CRect rcBounds;
    GetItemRect(nItem, rcBounds, LVIR_BOUNDS);
    const int nIconWidth = GetSystemMetrics(SM_CXSMICON);

    CRect rcSwatch(rcBounds.left, rcBounds.top, rcBounds.left + nIconWidth, rcBounds.bottom);
    // With an icon width of 16 and a left edge at 0, the fill runs from 2 to 14 and the frame from
    // 1 to 15, so the black line lies just around the colour.
    rcSwatch.DeflateRect(2, 2);
    dc.FillSolidRect(rcSwatch, crSwatch);
    rcSwatch.InflateRect(1, 1);
    CBrush frame(RGB(0, 0, 0));
    dc.FrameRect(rcSwatch, &frame);

    COLORREF crBack = GetSysColor(COLOR_WINDOW);
    COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    if (bSelected && bHasFocus)
    {
        crBack = GetSysColor(COLOR_HIGHLIGHT);
        crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    else if (bSelected)
    {
        // A selection in a list without the focus gets the button face colour and keeps the normal
        // text colour.
        crBack = GetSysColor(COLOR_BTNFACE);
    }

    const CString strText = GetItemText(nItem, 0);
    CRect rcText(rcBounds);
    rcText.left += nIconWidth + kTextGap;
    // Only measures: rcText shrinks to the text and nothing is drawn. DT_NOPREFIX, here and in the
    // drawing call, keeps an ampersand in a name as a plain character.
    dc.DrawText(strText, rcText, DT_CALCRECT | DT_NOPREFIX);
    // A text measured from 20 to 60 gets a highlight from 19 to 62, and two units more at the
    // bottom.
    const CRect rcHighlight(rcText.left - 1, rcText.top, rcText.right + 2, rcText.bottom + 2);
    dc.FillSolidRect(rcHighlight, crBack);
    dc.SetBkColor(crBack);
    dc.SetTextColor(crText);
    dc.DrawText(strText, rcText, DT_NOPREFIX);

    if (bFocused && bHasFocus)
    {
        CRect rcFocus(rcHighlight);
        rcFocus.bottom -= 1;
        dc.DrawFocusRect(rcFocus);
    }
}

void CFormListCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CFenuiListCtrl::OnSetFocus(pOldWnd);
    // The keyboard acts on the focused item: make sure a selected one carries it.
    const int nItem = GetFocusedSelectedItem();
    // Without a selection the focus state is left as it is.
    if (nItem >= 0)
        SetItemState(nItem, LVIS_FOCUSED, LVIS_FOCUSED);
}
