/*
 * Keeps a drop-down list whose item data are property values and draws items with a sample before
 * the text. Refresh rebuilds the list through FillList and AddCustomItems, which derived classes
 * override. m_nCurIndex is the committed selection, kept apart from the list's live one, which can
 * move while the list is open. The choose-another-colour item depends on the order of
 * notifications: OnDropDown adds it, OnSelEndOk records its choice in m_nComboFlags, and OnCloseUp
 * deletes it before calling OnMoreChosen.
 */
#include "src/controls/FormComboBox.h"

#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "src/controls/FormListBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormComboBox, CFenuiComboBox)

BEGIN_MESSAGE_MAP(CFormComboBox, CFenuiComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CFormComboBox::OnDropDown)
    ON_CONTROL_REFLECT_EX(CBN_SELENDOK, &CFormComboBox::OnSelEndOk)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CFormComboBox::OnCloseUp)
END_MESSAGE_MAP()

namespace
{

constexpr UINT kMoreItemStringID = 142;

// Keys the open list acts on; a parent such as the grid would move its cell with them.
bool IsListKey(UINT nKey)
{
    switch (nKey)
    {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

// crFill covers the whole item, the sample's place included; crTextBack then goes over the text
// part only.
struct ItemColors
{
    COLORREF crFill;
    COLORREF crText;
    COLORREF crTextBack;
};

// Disabled is tested first, so a disabled item looks grey even when selected. A selected item
// keeps the window colour behind its sample and shows the highlight only behind its text.
ItemColors ColorsForState(UINT nState)
{
    if (nState & ODS_DISABLED)
        return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNFACE)};
    if (nState & ODS_SELECTED)
        return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT)};
    return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)};
}

}  // namespace

CFormComboBox::CFormComboBox() { SetListBox(new CFormListBox, TRUE); }

CFormComboBox::~CFormComboBox() = default;

// ---- Creation and item heights ----------------------------------------------------------

BOOL CFormComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The flag has to be set before the base call, because PreSubclassWindow and OnCreate run
    // inside it and read the flag to decide which of them initialises. On failure the bit gets its
    // earlier state back, and the other flags are untouched.
    const int nOldCreated = m_nComboFlags & kFlagCreated;
    m_nComboFlags |= kFlagCreated;
    if (CFenuiComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return TRUE;
    m_nComboFlags = (m_nComboFlags & ~kFlagCreated) | nOldCreated;
    return FALSE;
}

int CFormComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFenuiComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_nComboFlags & kFlagCreated)
    {
        // The parent's font is taken over before InitItemHeights, since the item height is
        // measured with it.
        if (CWnd* pParent = GetParent())
            if (CFont* pFont = pParent->GetFont())
                SetFont(pFont, FALSE);
        InitItemHeights();
    }
    return 0;
}

void CFormComboBox::PreSubclassWindow()
{
    CFenuiComboBox::PreSubclassWindow();
    // A window being created by Create is not complete yet; OnCreate initialises it.
    if (!(m_nComboFlags & kFlagCreated))
        InitItemHeights();
}

int CFormComboBox::MeasureTextHeight()
{
    // 20 - 3 = 17, so without a window or device context the CalcItemHeight of this class still
    // comes to kDefaultItemHeight.
    constexpr int kFallback = kDefaultItemHeight - 3;
    if (!m_hWnd)
        return kFallback;
    CDC* pDC = GetDC();
    if (!pDC)
        return kFallback;
    CFont* pOldFont = nullptr;
    if (CFont* pFont = GetFont())
        pOldFont = pDC->SelectObject(pFont);
    CRect rect(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and only sizes the rectangle, whose height is then that of one
    // line.
    pDC->DrawText(L"|", -1, &rect, DT_CALCRECT | DT_NOCLIP);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    ReleaseDC(pDC);
    return rect.Height();
}

int CFormComboBox::CalcItemHeight() { return MeasureTextHeight() + 3; }

void CFormComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct)
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(CalcItemHeight());
}

void CFormComboBox::InitItemHeights()
{
    m_nItemHeight = CalcItemHeight();
    if (m_hWnd)
    {
        // Index -1 sets the height of the selection field and index 0 that of the list's items.
        // Without a window only m_nItemHeight is stored, and Refresh does nothing.
        SetItemHeight(-1, static_cast<UINT>(m_nItemHeight));
        SetItemHeight(0, static_cast<UINT>(m_nItemHeight));
    }
    Refresh();
}

// ---- Items and values -------------------------------------------------------------------

int CFormComboBox::AddItem(const CString& strText, int nData)
{
    const int nIndex = AddString(strText);
    // Widening through INT_PTR keeps the sign, so markers such as -102 compare equal again once
    // the data is cast back to int.
    if (nIndex >= 0)
        SetItemData(nIndex, static_cast<DWORD_PTR>(static_cast<INT_PTR>(nData)));
    return nIndex;
}

void CFormComboBox::AddListEntries(std::span<const ListEntry> entries)
{
    for (const ListEntry& entry : entries)
    {
        CString strText;
        if (!strText.LoadString(entry.nStringID))
            return;
        if (!strText.IsEmpty())
            AddItem(strText, entry.nData);
    }
}

// Returns the first match, or -1 when there is none or no window exists yet.
int CFormComboBox::FindItemByData(int nData) const
{
    if (!m_hWnd)
        return -1;
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i)
        if (static_cast<int>(GetItemData(i)) == nData)
            return i;
    return -1;
}

// Reads the live selection, which may differ from m_nCurIndex while the list is open.
int CFormComboBox::GetValue() const
{
    if (!m_hWnd)
        return kNoValue;
    const int nSel = GetCurSel();
    if (nSel < 0 || nSel >= GetCount())
        return kNoValue;
    return static_cast<int>(GetItemData(nSel));
}

BOOL CFormComboBox::SetValue(int nValue)
{
    const int nIndex = FindItemByData(nValue);
    // Becomes -1 when no item has the value, although the list's own selection stays where it was.
    m_nCurIndex = nIndex;
    if (nIndex < 0)
        return FALSE;
    SetCurSel(nIndex);
    return TRUE;
}

void CFormComboBox::Refresh()
{
    if (!m_hWnd)
        return;
    // Read before ResetContent, which drops the selection along with the items.
    const int nValue = GetValue();
    SetRedraw(FALSE);
    ResetContent();
    // Has to be added first: DrawItem and ItemTextOffset treat position 0 as the item without a
    // sample.
    if (m_bVaries)
        AddItem(L" ", kVariesValue);
    FillList();
    AddCustomItems(m_nCustomValue);
    int nIndex = FindItemByData(nValue);
    // The old value may be gone after the rebuild; the first item then takes over, or -1 in an
    // empty list.
    if (nIndex < 0)
        nIndex = GetCount() > 0 ? 0 : -1;
    SetCurSel(nIndex);
    m_nCurIndex = nIndex;
    SetRedraw(TRUE);
    Invalidate();
}

void CFormComboBox::FillList() {}

void CFormComboBox::AddCustomItems(int) {}

CString CFormComboBox::GetMoreItemText()
{
    CString strText;
    strText.LoadString(kMoreItemStringID);
    return strText;
}

BOOL CFormComboBox::OnMoreChosen(int, int&) { return FALSE; }

// ---- Samples and drawing ------------------------------------------------------------------

CSize CFormComboBox::GetSampleExtent() { return CSize(GetSampleWidth(), m_nItemHeight); }

int CFormComboBox::GetSampleWidth() { return m_nItemHeight; }

void CFormComboBox::DrawSample(CDC*, CRect, int) {}

void CFormComboBox::CenterBand(CRect& rect, int nThickness)
{
    // The bottom edge counts as a row of its own. A height of 18 gives 19 rows; a band of 5 leaves
    // 14 spare, 7 off each side, and the remaining height of 4 again means 5 rows. When the spare
    // count is odd and above 1, the halves round down and the band keeps one extra row.
    const int nHeight = rect.Height() + 1;
    const int nSpare = nHeight - std::min(nHeight, std::max(nThickness, 0));
    if (nSpare >= 2)
    {
        rect.top += nSpare / 2;
        rect.bottom -= nSpare / 2;
    }
    else if (nSpare == 1)
    {
        rect.top += 1;
    }
    // A height of 1 with thickness 0 has 2 spare rows, which would leave the bottom one above the
    // top.
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
}

void CFormComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    // The matching RestoreDC undoes the font, text colour and background mode set below, which are
    // not put back one by one.
    const int nSavedDC = pDC->SaveDC();
    HPALETTE hOldPalette = nullptr;
    if (m_hPalette)
    {
        hOldPalette = pDC->SelectPalette(m_hPalette, TRUE);
        pDC->RealizePalette();
    }

    const UINT nState = lpDrawItemStruct->itemState;
    // An empty selection field arrives as the largest unsigned id, which becomes -1 here. No text
    // is read or drawn then, and DrawSample gets kNoValue.
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    const CRect rcItem(lpDrawItemStruct->rcItem);
    const int nSampleWidth = GetSampleWidth();

    CRect rcSample(rcItem.left, rcItem.top, rcItem.right, rcItem.bottom - 1);
    if (rcSample.Width() > nSampleWidth)
        rcSample.right = rcSample.left - 1 + nSampleWidth;
    // When the item is higher than m_nItemHeight, the sample is drawn in from all four sides by
    // half the excess, at least one pixel.
    if (rcSample.Height() > m_nItemHeight)
    {
        const int nShrink = std::max(1, (rcSample.Height() - m_nItemHeight) / 2);
        rcSample.DeflateRect(nShrink, nShrink);
    }

    int nValue = kNoValue;
    CString strText;
    if (nItem >= 0)
    {
        nValue = static_cast<int>(lpDrawItemStruct->itemData);
        GetLBString(nItem, strText);
    }

    const ItemColors colors = ColorsForState(nState);
    // A themed selection field paints its own background.
    const bool bThemedField = IsInEdit(nState) && IsVistaTheme();
    if (!bThemedField)
        pDC->FillSolidRect(&rcItem, colors.crFill);

    // Item 0 is the use-object item, or the varies item: neither has a sample.
    if (nItem != 0)
        DrawSample(pDC, rcSample, nValue);

    CRect rcText(rcItem.left, rcItem.top, rcItem.right, rcItem.bottom - 1);
    if (nItem >= 0)
    {
        if (CFont* pFont = GetFont())
            pDC->SelectObject(pFont);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(colors.crText);
        // ItemTextOffset has to follow this shift and the one-pixel margin below, or the dropped
        // list is measured too narrow or too wide.
        if (nItem != 0)
            rcText.left += std::max(nSampleWidth, m_nItemHeight);
        if (!bThemedField)
            pDC->FillSolidRect(&rcText, colors.crTextBack);
        rcText.DeflateRect(1, 1);
        pDC->DrawText(strText, -1, &rcText, 0);
        rcText.InflateRect(1, 1);
    }
    // The focus frame surrounds the text, or the whole item when there is none.
    if (nState & ODS_FOCUS)
        pDC->DrawFocusRect(nItem >= 0 ? &rcText : &rcItem);

    if (m_hPalette && hOldPalette)
        pDC->SelectPalette(hOldPalette, TRUE);
    pDC->RestoreDC(nSavedDC);
}

// ---- Framework tips -------------------------------------------------------------------

int CFormComboBox::GetContentExtent(int nItem)
{
    int nExtent = CFenuiComboBox::GetContentExtent(nItem);
    // Only a positive text extent gets the sample's width added; a negative one is returned as 0.
    if (nExtent > 0)
        nExtent += GetSampleWidth() + 3;
    return std::max(nExtent, 0);
}

CRect CFormComboBox::OnGetTipRect(int nItem)
{
    CRect rect = CFenuiComboBox::OnGetTipRect(nItem);
    if (!rect.IsRectEmpty())
        rect.top += 1;
    return rect;
}

// ---- Keys -------------------------------------------------------------------------------

void CFormComboBox::SendSelChangeToParent()
{
    // Selecting an item from code sends no CBN_SELCHANGE, so the parent has to be told here after
    // Escape has put the value back.
    const HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CFormComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && m_hWnd)
    {
        const UINT nKey = static_cast<UINT>(pMsg->wParam);
        if (IsListKey(nKey) && GetDroppedState())
        {
            // The copy goes straight to the combo box window, and returning TRUE ends the
            // handling, so the parent does not also act on the key.
            MSG msg = *pMsg;
            msg.hwnd = m_hWnd;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            return TRUE;
        }
        // Only an in-place editor was opened with a value to go back to; elsewhere
        // Escape is the dialog's.
        if (nKey == VK_ESCAPE && m_bInGrid && GetValue() != m_nOpeningValue)
        {
            SetValue(m_nOpeningValue);
            SendSelChangeToParent();
            return TRUE;
        }
    }
    return CFenuiComboBox::PreTranslateMessage(pMsg);
}

// ---- Drop-down, end of selection and close-up --------------------------------------------

BOOL CFormComboBox::OnDropDown()
{
    // The search keeps a second such item from being added if one is still in the list.
    if ((m_nComboFlags & kFlagOffersMore) && FindItemByData(kMoreValue) < 0)
        AddItem(GetMoreItemText(), kMoreValue);
    // OnCloseUp leaves the flag set, so it is cleared here before a new choice can be made.
    m_nComboFlags &= ~kFlagMoreChosen;
    // Measured after the extra item has been added, so that its text counts towards the width.
    SetDroppedWidth(static_cast<UINT>(DroppedWidthForItems()));
    // FALSE lets the notification go on to the parent as well; the other two handlers return it
    // for the same reason.
    return FALSE;
}

int CFormComboBox::ItemTextOffset(int nItem)
{
    // As DrawItem places it: after the sample (item 0 has none), inside a one-pixel margin.
    return (nItem != 0 ? std::max(GetSampleWidth(), m_nItemHeight) : 0) + 1;
}

// Measures the texts with the combo box's own font, as DrawItem draws them, and skips items whose
// text is empty or cannot be read.
int CFormComboBox::DroppedWidthForItems()
{
    CDC* pDC = GetDC();
    if (!pDC)
        return 0;
    CFont* pOldFont = nullptr;
    if (CFont* pFont = GetFont())
        pOldFont = pDC->SelectObject(pFont);
    int nWidest = 0;
    CString strText;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetLBString(i, strText) == CB_ERR || strText.IsEmpty())
            continue;
        CRect rcText(0, 0, 0, 0);
        pDC->DrawText(strText, -1, &rcText, DT_CALCRECT | DT_SINGLELINE);
        // The final 1 is the right-hand margin, matching the left one inside ItemTextOffset.
        nWidest = std::max(nWidest, ItemTextOffset(i) + rcText.Width() + 1);
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    ReleaseDC(pDC);
    // The list's frame and a scroll bar come on top of its items; a long list never
    // grows wider than the screen.
    COMBOBOXINFO info;
    // Adjusting an empty rectangle leaves the frame's thickness alone: a border of one pixel on
    // each side gives a width of 2. The scroll bar is added separately below.
    CRect rcFrame(0, 0, 0, 0);
    if (GetComboBoxInfo(&info) && info.hwndList)
        AdjustWindowRectEx(&rcFrame, static_cast<DWORD>(::GetWindowLongPtr(info.hwndList, GWL_STYLE)) & ~WS_VSCROLL,
                           FALSE, static_cast<DWORD>(::GetWindowLongPtr(info.hwndList, GWL_EXSTYLE)));
    const int nWidth = nWidest + rcFrame.Width() + GetSystemMetrics(SM_CXVSCROLL);
    return std::min(nWidth, GetSystemMetrics(SM_CXSCREEN));
}

// While the list is open an ordinary choice is not committed here; OnCloseUp does that. With the
// list closed the selection is committed at once.
BOOL CFormComboBox::OnSelEndOk()
{
    const int nSel = GetCurSel();
    if (nSel >= 0 && static_cast<int>(GetItemData(nSel)) == kMoreValue)
    {
        // The item only opens the dialog; the committed selection stays until it answers.
        SetCurSel(m_nCurIndex);
        m_nComboFlags |= kFlagMoreChosen;
    }
    else if (!GetDroppedState())
    {
        m_nCurIndex = nSel;
    }
    return FALSE;
}

BOOL CFormComboBox::OnCloseUp()
{
    // Both positions are read before DeleteString, which can change the selection.
    const int nSel = GetCurSel();
    const int nMore = FindItemByData(kMoreValue);
    // The choose-another-colour item exists only while the list is open, also when
    // nothing is selected now.
    if (nMore >= 0)
        DeleteString(static_cast<UINT>(nMore));
    // If the list closes with the choose-another-colour item still selected, the earlier committed
    // selection stays. After OnSelEndOk the live selection is already the committed one, so
    // assigning it changes nothing.
    if (nMore < 0 || nSel != nMore)
        m_nCurIndex = nSel;
    SetCurSel(m_nCurIndex);
    // The dialog runs only now, with the list closed and the extra item gone, so the indices
    // passed to OnMoreChosen refer to the lasting items.
    if (m_nComboFlags & kFlagMoreChosen)
    {
        int nNewIndex = m_nCurIndex;
        if (OnMoreChosen(m_nCurIndex, nNewIndex))
        {
            SetCurSel(nNewIndex);
            m_nCurIndex = nNewIndex;
        }
        else
        {
            // m_nCurIndex is read afresh because OnMoreChosen may have moved it through SetValue
            // even though it returned FALSE.
            SetCurSel(m_nCurIndex);
        }
        // In the grid the cell under the combo box shows the colour too.
        if (m_bInGrid && (m_nComboFlags & kFlagOffersMore))
        {
            // UpdateWindow repaints the parent at once instead of waiting for its next paint
            // message.
            if (CWnd* pParent = GetParent())
            {
                pParent->Invalidate();
                pParent->UpdateWindow();
            }
        }
    }
    return FALSE;
}
