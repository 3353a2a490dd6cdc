/*
 * Shows the page's styles as columns and their properties as rows, painted from the page's records
 * through custom draw, with an extra filler column at the right end that gives scrolling its room.
 * Editing moves one of the page's controls over a cell, recorded in m_nEditRow and m_nEditColumn,
 * and its change notifications write straight into the style. A name is the exception: it is
 * checked when the focus leaves, and a refused one reopens its editor by timer. UpdateVisibleRange
 * works out the column range used by painting, the separate header and the scroll steps, and must
 * run with slack before a scroll to the right.
 */
#include "src/controls/TableListCtrl.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/ole/Clipboard.h"
#include "src/controls/TableListHeader.h"
#include "src/framework/FenuiTab.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"
#include "src/model/FormStyle.h"
#include "src/model/StyleNames.h"
#include "src/tableview/TablePage.h"

IMPLEMENT_DYNAMIC(CTableListCtrl, CFormListCtrl)

BEGIN_MESSAGE_MAP(CTableListCtrl, CFormListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_HSCROLL()
    ON_WM_TIMER()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CTableListCtrl::OnCustomDraw)
    ON_CONTROL_RANGE(CBN_SELCHANGE, CTableListCtrl::IDC_LINETYPE, CTableListCtrl::IDC_GRAYSCALE,
                     &CTableListCtrl::OnComboSelChange)
    ON_CONTROL_RANGE(EN_CHANGE, CTableListCtrl::IDC_SCREENING, CTableListCtrl::IDC_VIRTUAL_PEN,
                     &CTableListCtrl::OnNumberChange)
    ON_EN_CHANGE(CTableListCtrl::IDC_DESCRIPTION, &CTableListCtrl::OnDescriptionChange)
    ON_EN_KILLFOCUS(CTableListCtrl::IDC_NAME, &CTableListCtrl::OnNameKillFocus)
END_MESSAGE_MAP()

namespace
{
constexpr wchar_t kPlotStylesFormat[] = L"CF_PLOTSTYLES";
// Gaps after a cell's image and before its text.
constexpr int kImageInset = 2;
constexpr int kTextInset = 4;

// ShowEditor and RefreshCellEditor cast the editor to a combo box on this answer, so the list must
// agree with the control types EditorOfRow hands out.
bool IsComboRow(int nRow)
{
    switch (nRow)
    {
    case CTableListCtrl::kRowColor:
    case CTableListCtrl::kRowDither:
    case CTableListCtrl::kRowGrayscale:
    case CTableListCtrl::kRowLinetype:
    case CTableListCtrl::kRowAdaptive:
    case CTableListCtrl::kRowLineweight:
    case CTableListCtrl::kRowEndStyle:
    case CTableListCtrl::kRowJoinStyle:
    case CTableListCtrl::kRowFillStyle:
        return true;
    default:
        return false;
    }
}

// These rows pair a number edit with a spin control; SpinOfRow must know the same three.
bool IsNumberRow(int nRow)
{
    return nRow == CTableListCtrl::kRowPen || nRow == CTableListCtrl::kRowVirtualPen ||
           nRow == CTableListCtrl::kRowScreening;
}

// An unknown id gives -1, for which EditorOfRow returns null, and that makes the change handlers
// stop.
int RowOfControl(UINT nID)
{
    switch (nID)
    {
    case CTableListCtrl::IDC_LINETYPE:
        return CTableListCtrl::kRowLinetype;
    case CTableListCtrl::IDC_COLOR:
        return CTableListCtrl::kRowColor;
    case CTableListCtrl::IDC_LINEWEIGHT:
        return CTableListCtrl::kRowLineweight;
    case CTableListCtrl::IDC_END_STYLE:
        return CTableListCtrl::kRowEndStyle;
    case CTableListCtrl::IDC_JOIN_STYLE:
        return CTableListCtrl::kRowJoinStyle;
    case CTableListCtrl::IDC_FILL_STYLE:
        return CTableListCtrl::kRowFillStyle;
    case CTableListCtrl::IDC_ADAPTIVE:
        return CTableListCtrl::kRowAdaptive;
    case CTableListCtrl::IDC_DITHER:
        return CTableListCtrl::kRowDither;
    case CTableListCtrl::IDC_GRAYSCALE:
        return CTableListCtrl::kRowGrayscale;
    case CTableListCtrl::IDC_SCREENING:
        return CTableListCtrl::kRowScreening;
    case CTableListCtrl::IDC_PEN:
        return CTableListCtrl::kRowPen;
    case CTableListCtrl::IDC_VIRTUAL_PEN:
        return CTableListCtrl::kRowVirtualPen;
    default:
        return -1;
    }
}

// The value of a number edit's text: empty is the varies value where allowed, otherwise
// the leading decimal digits (0 for none).
int NumberOfText(const CFormEdit& edit)
{
    CString strText;
    edit.GetWindowText(strText);
    strText.Trim();
    if (strText.IsEmpty() && edit.m_bAllowVaries)
        return CFormEdit::kVariesValue;
    long long nValue = 0;
    // Capped at each digit, so the next multiplication by 10 cannot overflow a long long however
    // many digits are typed. Reading stops at the first other character: "12a3" gives 12.
    for (int i = 0; i < strText.GetLength() && strText[i] >= L'0' && strText[i] <= L'9'; ++i)
        nValue = std::min<long long>(nValue * 10 + (strText[i] - L'0'), 0x7FFFFFFF);
    return static_cast<int>(nValue);
}

// Gives an empty string when the string resource cannot be loaded.
CString FormatNumbered(int nNumber)
{
    CString strFormat;
    CString strText;
    if (strFormat.LoadString(IDS_NUMBERED_STYLE_NAME))
        strText.FormatMessage(strFormat, nNumber);
    return strText;
}
}  // namespace

CTableListCtrl::CTableListCtrl()
{
    m_bSwatchDraw = 1;
    // Registering a name yields the same format id in every process of the session, so two running
    // programs can exchange this data.
    m_cfPlotStyles = RegisterClipboardFormat(kPlotStylesFormat);
}

// ---- the page's styles ----------------------------------------------------------------

int CTableListCtrl::StyleCount() const { return m_pPage ? m_pPage->GetRecordCount() : 0; }

CFormStyle* CTableListCtrl::StyleAt(int nColumn) const { return m_pPage ? m_pPage->GetRecord(nColumn) : nullptr; }

// Null when no cell is open or when the column no longer has a style. The commit handlers depend
// on that to ignore notifications that belong to no style.
CFormStyle* CTableListCtrl::EditedStyle() const
{
    if (m_nEditRow < 0 || m_nEditRow >= kRowCount || m_nEditColumn < 0 || m_nEditColumn >= StyleCount())
        return nullptr;
    return StyleAt(m_nEditColumn);
}

bool CTableListCtrl::IsColorDependent() const { return m_pPage && m_pPage->IsColorDependent(); }

// In a table that is not colour-dependent, column 0 is read-only: BeginCellEdit refuses it and
// DrawCell greys its text.
int CTableListCtrl::FirstEditableColumn() const { return IsColorDependent() ? 0 : 1; }

std::vector<CString> CTableListCtrl::StyleNames() const
{
    std::vector<CString> aNames;
    for (int i = 0; i < StyleCount(); ++i)
    {
        const CFormStyle* pStyle = StyleAt(i);
        if (!pStyle)
            break;
        aNames.push_back(pStyle->m_strName);
    }
    return aNames;
}

// Compares without regard to case, so "Heavy" counts as taken when "HEAVY" exists.
bool CTableListCtrl::HasStyleNamed(const CString& strName) const
{
    for (const CString& strOther : StyleNames())
    {
        if (strOther.CompareNoCase(strName) == 0)
            return true;
    }
    return false;
}

// One control per row serves all columns, so it has to be refilled and moved for each cell. The
// pointers belong to the page.
CWnd* CTableListCtrl::EditorOfRow(int nRow) const
{
    if (!m_pPage)
        return nullptr;
    CTablePage& page = *m_pPage;
    switch (nRow)
    {
    case kRowName:
        return &page.m_editName;
    case kRowDescription:
        return &page.m_editDescription;
    case kRowColor:
        return &page.m_comboColor;
    case kRowDither:
        return &page.m_comboDither;
    case kRowGrayscale:
        return &page.m_comboGrayscale;
    case kRowPen:
        return &page.m_editPen;
    case kRowVirtualPen:
        return &page.m_editVirtualPen;
    case kRowScreening:
        return &page.m_editScreening;
    case kRowLinetype:
        return &page.m_comboLinetype;
    case kRowAdaptive:
        return &page.m_comboAdaptive;
    case kRowLineweight:
        return &page.m_comboLineweight;
    case kRowEndStyle:
        return &page.m_comboEndStyle;
    case kRowJoinStyle:
        return &page.m_comboJoinStyle;
    case kRowFillStyle:
        return &page.m_comboFillStyle;
    default:
        return nullptr;
    }
}

CWnd* CTableListCtrl::SpinOfRow(int nRow) const
{
    if (!m_pPage)
        return nullptr;
    switch (nRow)
    {
    case kRowPen:
        return &m_pPage->m_spinPen;
    case kRowVirtualPen:
        return &m_pPage->m_spinVirtualPen;
    case kRowScreening:
        return &m_pPage->m_spinScreening;
    default:
        return nullptr;
    }
}

// The width is limited to 16 bits before the cast: 70000 becomes 65535 and -5 becomes 0, where the
// cast alone would wrap them.
void CTableListCtrl::SetColumnWidth16(int nColumn, int nWidth)
{
    SetColumnWidth(nColumn, static_cast<int>(static_cast<unsigned short>(std::clamp(nWidth, 0, 0xFFFF))));
}

// Measured from the left edge of column 0, whatever the scroll position. Callers add the row's
// bounding left edge, negative once scrolled, to get client coordinates.
int CTableListCtrl::ColumnOffset(int nColumn)
{
    int nOffset = 0;
    for (int i = 0; i < nColumn; ++i)
        nOffset += GetColumnWidth(i);
    return nOffset;
}

// ---- painting -------------------------------------------------------------------------

void CTableListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    switch (pDraw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        if (m_bSwatchDraw && pDC)
        {
            // The stored old palette doubles as the sign that one is selected, so a second
            // prepaint cannot overwrite it with the shared palette. The post-paint stage requested
            // below puts it back.
            if (g_pSharedPalette && !m_hOldPalette)
            {
                m_hOldPalette = pDC->SelectPalette(reinterpret_cast<HPALETTE>(g_pSharedPalette->GetSafeHandle()), TRUE);
                pDC->RealizePalette();
            }
            *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        }
        // This stage precedes the rows, and DrawRow loops over the range computed here. Rebuilding
        // the header in the same place keeps it in step with whatever caused the repaint.
        UpdateVisibleRange(FALSE);
        RebuildHeader();
        return;
    case CDDS_POSTPAINT:
        if (m_hOldPalette && pDC)
            pDC->SelectPalette(m_hOldPalette, TRUE);
        m_hOldPalette = nullptr;
        return;
    case CDDS_ITEMPREPAINT:
        if (pDC)
            *pResult = PaintItem(*pDraw, *pDC);
        return;
    default:
        return;
    }
}

// Both paths skip the default drawing, since the cells are drawn here or deliberately left out and
// the list must not add its own text.
LRESULT CTableListCtrl::PaintItem(NMLVCUSTOMDRAW& draw, CDC& dc)
{
    const int nRow = static_cast<int>(draw.nmcd.dwItemSpec);
    // While the thumb is dragged only the names are drawn, so that tracking keeps up.
    if (m_bFastDraw && nRow != kRowName)
        return CDRF_SKIPDEFAULT;
    COLORREF crBack = GetSysColor(COLOR_WINDOW);
    COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    if (draw.nmcd.uItemState & CDIS_SELECTED)
    {
        const bool bFocused = ::GetFocus() == m_hWnd;
        crBack = GetSysColor(bFocused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        crText = GetSysColor(bFocused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    dc.SetBkColor(crBack);
    dc.SetTextColor(crText);
    DrawRow(dc, nRow);
    // Puts back the colours the list supplied, because DrawCell leaves its own in the DC.
    dc.SetBkColor(draw.clrTextBk);
    dc.SetTextColor(draw.clrText);
    return CDRF_SKIPDEFAULT;
}

void CTableListCtrl::DrawRow(CDC& dc, int nRow)
{
    if (nRow < 0 || nRow >= kRowCount)
        return;
    // The filler sits right after the last style, so its index equals the style count: with 5
    // styles, columns 0 to 4 are styles and 5 is the filler.
    const int nFiller = StyleCount();
    for (int nColumn = m_nFirstColumn; nColumn <= m_nLastColumn; ++nColumn)
    {
        if (nColumn == nFiller || GetColumnWidth(nColumn) == 0)
            continue;
        CRect rcCell;
        if (GetSubItemRect(nRow, nColumn, rcCell))
            DrawCell(dc, nRow, nColumn, rcCell);
    }
}

void CTableListCtrl::DrawCell(CDC& dc, int nRow, int nColumn, CRect rcCell)
{
    const CFormStyle* pStyle = nColumn < StyleCount() ? StyleAt(nColumn) : nullptr;
    if (!pStyle)
        return;
    CString strText;
    m_pPage->GetCellText(nRow, nColumn, strText);
    // The cell arrives by value, so it can be shrunk here and advanced past the image without
    // touching the caller's rectangle.
    rcCell.DeflateRect(1, 1);
    COLORREF crText = GetSysColor(COLOR_WINDOWTEXT);
    if (pStyle->m_bSelected)
    {
        // A selected column is inverted cell by cell from the style's own flag; the list's item
        // selection covers rows and cannot express it.
        dc.FillSolidRect(rcCell, RGB(0, 0, 0));
        crText = GetSysColor(COLOR_WINDOW);
        dc.SetBkColor(RGB(0, 0, 0));
    }
    else
    {
        dc.FillSolidRect(rcCell, GetSysColor(COLOR_WINDOW));
        dc.SetBkColor(GetSysColor(COLOR_WINDOW));
        if (nColumn == 0 && !IsColorDependent())
            crText = GetSysColor(COLOR_GRAYTEXT);
    }
    // Takes the rectangle by reference and moves its left edge past whatever it drew, which is
    // where the text then starts.
    DrawCellImage(dc, nRow, *pStyle, rcCell);
    // The samples leave their own colours in the DC; the text goes over the fill.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(crText);
    rcCell.left += kTextInset;
    dc.DrawText(strText, rcCell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CTableListCtrl::DrawCellImage(CDC& dc, int nRow, const CFormStyle& style, CRect& rcCell)
{
    const int cx = GetSystemMetrics(SM_CXSMICON);
    const int cy = GetSystemMetrics(SM_CYSMICON);
    const int nLeft = rcCell.left + kImageInset;
    // Centres the square vertically: a 16-pixel icon in a 20-pixel cell starts 2 pixels down.
    const int nTop = rcCell.top + (rcCell.Height() - cy) / 2;
    CRect rcSquare(nLeft, nTop, nLeft + cx, nTop + cy);
    // The bar takes half the cell in both directions. In a cell 80 by 20 it is 40 wide and 10
    // high, starting 5 below the top.
    CRect rcBar(nLeft, rcCell.top + rcCell.Height() / 4, nLeft + rcCell.Width() / 2,
                rcCell.top + rcCell.Height() / 4 + rcCell.Height() / 2);
    CTablePage& page = *m_pPage;
    CFormComboBox* pCombo = nullptr;
    CRect rcImage = rcSquare;
    int nValue = 0;
    int nGap = 4;
    switch (nRow)
    {
    case kRowName: {
        if (!page.m_bColourNumbered || rcSquare.right > rcCell.right)
            return;
        CRect rcSwatch = rcSquare;
        rcSwatch.DeflateRect(3, 3);
        dc.FillSolidRect(rcSwatch, GetPaletteColor(style.m_nColorNumber));
        // The frame goes one pixel outside the fill. A 16-pixel square gives a 10-pixel swatch in
        // a 12-pixel frame, and the name starts 4 pixels to the right of that frame.
        rcSwatch.InflateRect(1, 1);
        CBrush frame(RGB(0, 0, 0));
        dc.FrameRect(rcSwatch, &frame);
        rcCell.left = rcSwatch.right + 4;
        return;
    }
    case kRowColor:
        if (style.m_crColor == CFormStyle::kObjectColor)
            return;
        pCombo = &page.m_comboColor;
        nValue = static_cast<int>(style.m_crColor);
        break;
    case kRowLinetype:
    case kRowLineweight:
        nValue = nRow == kRowLinetype ? style.m_nLinetype : style.m_nLineweight;
        // Values of 0 and below have no sample, so the text keeps the whole cell.
        if (nValue <= 0)
            return;
        pCombo = nRow == kRowLinetype ? static_cast<CFormComboBox*>(&page.m_comboLinetype) : &page.m_comboLineweight;
        rcImage = rcBar;
        nGap = 2;
        break;
    case kRowEndStyle:
        nValue = style.m_nEndStyle;
        pCombo = &page.m_comboEndStyle;
        nGap = 12;
        break;
    case kRowJoinStyle:
        nValue = style.m_nJoinStyle;
        pCombo = &page.m_comboJoinStyle;
        break;
    case kRowFillStyle:
        nValue = style.m_nFillStyle;
        pCombo = &page.m_comboFillStyle;
        break;
    default:
        return;
    }
    // Colour is exempt because 0 is a real colour there, black, while 0 in the other rows draws no
    // sample.
    if (nValue == 0 && nRow != kRowColor)
        return;
    // The sample is drawn by the row's combo box, which must therefore have its window. An image
    // that does not fit is dropped whole, so that it cannot run into the next cell.
    if (!pCombo->GetSafeHwnd() || rcImage.right > rcCell.right)
        return;
    pCombo->DrawSample(&dc, rcImage, nValue);
    rcCell.left = rcImage.right + nGap;
}

// ---- geometry ---------------------------------------------------------------------------

int CTableListCtrl::CellHitTest(CPoint point, int& nColumn)
{
    nColumn = 0;
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return HitTest(point);
    const int nCount = GetItemCount();
    // The page count covers fully visible rows, so a point on a row cut off at the bottom misses.
    const int nLast = std::min(GetTopIndex() + GetCountPerPage(), nCount);
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int nColumns = pHeader ? pHeader->GetItemCount() : 0;
    for (int nRow = GetTopIndex(); nRow < nLast; ++nRow)
    {
        CRect rcBounds;
        if (!GetItemRect(nRow, rcBounds, LVIR_BOUNDS) || !rcBounds.PtInRect(point))
            continue;
        // Negative when scrolled, so counting from column 0 lands on the right column without
        // asking for the scroll position.
        int nLeft = rcBounds.left;
        for (int i = 0; i < nColumns; ++i)
        {
            const int nWidth = GetColumnWidth(i);
            // Both edges count as inside and the leftmost match wins: with two columns 50 wide, x
            // = 50 belongs to column 0.
            if (point.x >= nLeft && point.x <= nLeft + nWidth)
            {
                nColumn = i;
                return nRow;
            }
            nLeft += nWidth;
        }
    }
    return -1;
}

// ---- opening, hiding and refreshing editors --------------------------------------------

void CTableListCtrl::BeginCellEdit(int nRow, int nColumn, BOOL bEnsureVisible)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (nRow < 0 || nColumn < 0 || nRow >= GetItemCount() || !pHeader || nColumn >= pHeader->GetItemCount())
        return;
    const int nWidth = GetColumnWidth(nColumn);
    // Refusing here, before anything is hidden, leaves the cell that is already open as it was.
    if (nWidth < kMinEditableWidth || (nColumn == 0 && !IsColorDependent()) || !EnsureVisible(nRow, FALSE))
        return;
    CRect rcBounds;
    GetItemRect(nRow, rcBounds, LVIR_BOUNDS);
    // An offset within the content, so it stays valid when ScrollToShow moves the view and shifts
    // rcBounds.
    const int x = ColumnOffset(nColumn);
    if (bEnsureVisible)
        ScrollToShow(nColumn, nWidth, rcBounds);
    CRect rcClient;
    GetClientRect(rcClient);
    CRect rcEditor(rcBounds.left + x, rcBounds.top, 0, rcBounds.bottom);
    // Three pixels wider than the column but cut at the client edge: left 200 and width 100 in a
    // client area 280 wide end at 280, not 303.
    rcEditor.right = std::min<int>(rcEditor.left + nWidth + 3, rcClient.right);

    // The filler passes the header count above but has no style, so it drops out here with the
    // open cell untouched.
    CFormStyle* pStyle = nColumn < StyleCount() ? StyleAt(nColumn) : nullptr;
    if (!pStyle || nRow >= kRowCount)
        return;
    // The old editor goes first, while the two fields still name its cell. HideCellEditor also
    // resets them to -1, so the new cell must be recorded afterwards.
    HideCellEditor(m_nEditRow);
    m_nEditRow = nRow;
    m_nEditColumn = nColumn;
    ShowEditor(nRow, *pStyle, rcEditor);
}

void CTableListCtrl::ScrollToShow(int nColumn, int nWidth, CRect& rcBounds)
{
    const int x = ColumnOffset(nColumn);
    CRect rcClient;
    GetClientRect(rcClient);
    // The cell starts left of the view. With a row left of -120 and an offset of 50, dx is -70;
    // after the scroll the row left is -50 and the cell starts at 0.
    if (rcBounds.left + x < 0)
    {
        const int dx = rcBounds.left + x;
        ScrollColumns(dx);
        rcBounds.OffsetRect(-dx, 0);
        return;
    }
    // The number of pixels by which the cell sticks out on the right; 0 or less means it fits.
    const int d = rcBounds.left + x + nWidth - rcClient.right;
    if (d <= 0)
        return;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int nColumns = pHeader ? pHeader->GetItemCount() : 0;
    int nSum = 0;
    // Adds up whole columns until they cover the overhang, so the scroll is at least d: with d =
    // 30 and a first column 80 wide, it is 80.
    for (int i = m_nFirstColumn; i < nColumns && nSum < d; ++i)
        nSum += GetColumnWidth(i);
    // Needed for m_nRightSlack, from which ScrollColumns sizes the filler before moving right.
    UpdateVisibleRange(TRUE);
    ScrollColumns(nSum);
    rcBounds.OffsetRect(-nSum, 0);
}

void CTableListCtrl::ShowEditor(int nRow, CFormStyle& style, CRect rcEditor)
{
    CTablePage& page = *m_pPage;
    constexpr UINT kPlace = SWP_NOZORDER | SWP_NOACTIVATE;
    CWnd* pEditor = EditorOfRow(nRow);
    if (nRow == kRowName)
    {
        // Names in a colour-dependent table open no editor, although BeginCellEdit has already
        // recorded the cell.
        if (IsColorDependent())
            return;
        page.m_editName.SetWindowText(style.m_strName);
        page.m_editName.m_strOpening = style.m_strName;
        page.m_editName.SetWindowPos(nullptr, rcEditor.left, rcEditor.top, rcEditor.Width(), rcEditor.Height(), kPlace);
    }
    else if (nRow == kRowDescription)
    {
        // The tip is a topmost window over this same cell and would cover the editor.
        page.m_editDescription.m_wndTip.HideTip();
        page.m_editDescription.SetWindowText(style.m_strDescription);
        page.m_editDescription.m_strOpening = style.m_strDescription;
        page.m_editDescription.SetWindowPos(nullptr, rcEditor.left, rcEditor.top, rcEditor.Width(), rcEditor.Height(),
                                            kPlace);
    }
    else if (IsComboRow(nRow))
    {
        auto* pCombo = static_cast<CFormComboBox*>(pEditor);
        rcEditor.OffsetRect(0, -2);
        // Colour is kept as a COLORREF, so ValueOfRow has no pointer for it and would return null
        // to be dereferenced.
        const int nValue = nRow == kRowColor ? static_cast<int>(style.m_crColor) : *ValueOfRow(style, nRow);
        pCombo->SetValue(nValue);
        pCombo->m_nOpeningValue = nValue;
        // A combo box's window height includes its drop-down list, hence the multiple of the row
        // height.
        pCombo->SetWindowPos(nullptr, rcEditor.left, rcEditor.top, rcEditor.Width(), kComboRows * rcEditor.Height(),
                             kPlace);
    }
    else
    {
        auto* pEdit = static_cast<CFormEdit*>(pEditor);
        CWnd* pSpin = SpinOfRow(nRow);
        const int nValue = *ValueOfRow(style, nRow);
        pEdit->SetValue(nValue);
        pEdit->m_nOpeningValue = nValue;
        // Limited to 0 because a cell cut off at the client edge can be narrower than the spin
        // control.
        const int nEditWidth = std::max(0, rcEditor.Width() - kSpinWidth);
        pEdit->SetWindowPos(nullptr, rcEditor.left, rcEditor.top, nEditWidth, rcEditor.Height(), kPlace);
        if (pSpin)
        {
            pSpin->SetWindowPos(nullptr, rcEditor.left + nEditWidth, rcEditor.top, kSpinWidth, rcEditor.Height(),
                                kPlace);
            pSpin->ShowWindow(SW_SHOW);
        }
    }
    pEditor->ShowWindow(SW_SHOW);
    // The focus comes last on purpose: the combo, number and description handlers ignore changes
    // from an editor without it, so filling in the values above is not taken for user input.
    pEditor->SetFocus();
}

void CTableListCtrl::HideCellEditor(int nRow)
{
    // A row of -1 ends here, so callers can pass m_nEditRow without testing whether a cell is
    // open.
    if (nRow < 0 || nRow >= kRowCount || !EnsureVisible(nRow, FALSE))
        return;
    CWnd* pEditor = EditorOfRow(nRow);
    if (!pEditor || !pEditor->GetSafeHwnd())
        return;
    if (nRow == kRowDescription)
        m_pPage->m_editDescription.m_wndTip.HideTip();
    // Hiding the focused editor would leave the focus nowhere: the grid takes it.
    if (::GetFocus() == pEditor->m_hWnd)
        SetFocus();
    pEditor->ShowWindow(SW_HIDE);
    if (IsNumberRow(nRow))
    {
        if (CWnd* pSpin = SpinOfRow(nRow); pSpin && pSpin->GetSafeHwnd())
            pSpin->ShowWindow(SW_HIDE);
    }
    // Cleared last: moving the focus above makes the name editor send EN_KILLFOCUS at once, and
    // OnNameKillFocus still needs both fields to find the style.
    m_nEditRow = -1;
    m_nEditColumn = -1;
}

// Copies the style's current value into the row's control without moving it or changing which cell
// is recorded as open. The value types differ by row in the same way as in ShowEditor.
void CTableListCtrl::RefreshCellEditor(int nRow, CFormStyle* pStyle)
{
    if (nRow < 0 || nRow >= kRowCount || !pStyle || !EnsureVisible(nRow, FALSE))
        return;
    CWnd* pEditor = EditorOfRow(nRow);
    if (!pEditor || !pEditor->GetSafeHwnd())
        return;
    if (nRow == kRowName)
        pEditor->SetWindowText(pStyle->m_strName);
    else if (nRow == kRowDescription)
        pEditor->SetWindowText(pStyle->m_strDescription);
    else if (nRow == kRowColor)
        static_cast<CFormComboBox*>(pEditor)->SetValue(static_cast<int>(pStyle->m_crColor));
    else if (IsComboRow(nRow))
        static_cast<CFormComboBox*>(pEditor)->SetValue(*ValueOfRow(*pStyle, nRow));
    else
        static_cast<CFormEdit*>(pEditor)->SetValue(*ValueOfRow(*pStyle, nRow));
    if (nRow == kRowLinetype)
        pEditor->ShowWindow(SW_HIDE);
    else
        pEditor->Invalidate();
}

// ---- committing -------------------------------------------------------------------------

void CTableListCtrl::OnComboSelChange(UINT nID)
{
    const int nRow = RowOfControl(nID);
    CFormStyle* pStyle = EditedStyle();
    CWnd* pEditor = EditorOfRow(nRow);
    // Accepts the change when it comes from the open row's focused editor, which leaves out values
    // set by the program.
    if (!pStyle || !pEditor || nRow != m_nEditRow || ::GetFocus() != pEditor->m_hWnd)
        return;
    const int nValue = static_cast<CFormComboBox*>(pEditor)->GetValue();
    if (nValue == CFormComboBox::kNoValue)
        return;
    if (nRow == kRowColor)
    {
        // Picking the value already stored must not mark the style as modified.
        if (static_cast<COLORREF>(nValue) == pStyle->m_crColor)
            return;
        pStyle->m_crColor = static_cast<COLORREF>(nValue);
    }
    else
    {
        int* pValue = ValueOfRow(*pStyle, nRow);
        if (*pValue == nValue)
            return;
        *pValue = nValue;
    }
    pStyle->m_bModified = 1;
}

void CTableListCtrl::OnNumberChange(UINT nID)
{
    const int nRow = RowOfControl(nID);
    CFormStyle* pStyle = EditedStyle();
    CWnd* pEditor = EditorOfRow(nRow);
    if (!pStyle || !pEditor || !IsNumberRow(nRow) || nRow != m_nEditRow || ::GetFocus() != pEditor->m_hWnd)
        return;
    // This runs on every edit of the text, so intermediate values are stored too: typing 75 into
    // an empty field stores 7, then 75.
    const int nValue = NumberOfText(*static_cast<CFormEdit*>(pEditor));
    int* pValue = ValueOfRow(*pStyle, nRow);
    if (*pValue == nValue)
        return;
    // Screening below full strength cannot be plotted undithered.
    if (nRow == kRowScreening && nValue < 100 && *pValue == 100 && pStyle->m_nDither == 0)
    {
        // Applies to the step down from 100. Going from 100 to 50 turns dithering on, while 50 to
        // 40 leaves a dither value of 0 alone. The dither cell lies in another row, so it needs
        // the repaint.
        pStyle->m_nDither = 1;
        RedrawNow();
    }
    *pValue = nValue;
    pStyle->m_bModified = 1;
}

void CTableListCtrl::OnDescriptionChange()
{
    CFormStyle* pStyle = EditedStyle();
    CTableDescriptionEdit& editor = m_pPage->m_editDescription;
    if (!pStyle || m_nEditRow != kRowDescription || ::GetFocus() != editor.m_hWnd)
        return;
    CString strText;
    editor.GetWindowText(strText);
    if (strText == pStyle->m_strDescription)
        return;
    pStyle->m_strDescription = strText;
    pStyle->m_bModified = 1;
}

// Names wait for the focus to leave, because a half-typed name could clash with another style's.
void CTableListCtrl::OnNameKillFocus()
{
    if (EditedStyle() && m_nEditRow == kRowName)
        ValidateName();
}

// The caller must have made sure that a style is being edited; the pointer is used untested.
void CTableListCtrl::ValidateName()
{
    CFormStyle* pStyle = EditedStyle();
    CString strTyped;
    m_pPage->m_editName.GetWindowText(strTyped);
    const CString strTrimmed = TrimStyleName(strTyped);
    // 0 means accepted; any other result is the id of the message to show.
    const UINT nMessage = CheckStyleRename(strTyped, pStyle->m_strName, StyleNames());
    if (nMessage != 0)
    {
        RejectName(nMessage, strTrimmed, strTyped);
        return;
    }
    // Compares the trimmed form, so added spaces around an unchanged name do not mark the style as
    // modified.
    if (strTrimmed != pStyle->m_strName)
    {
        pStyle->m_strName = strTrimmed;
        pStyle->m_bModified = 1;
    }
}

void CTableListCtrl::RejectName(UINT nMessage, const CString& strTrimmed, const CString& strTyped)
{
    // Read before the refusal is shown, since the open cell can change while the message is up;
    // the windows are tested again after it for the same reason.
    const int nColumn = m_nEditColumn;
    ShowRenameRefusal(m_hWnd, nMessage, strTrimmed);
    if (!m_hWnd || !m_pPage->m_editName.GetSafeHwnd())
        return;
    m_pPage->m_editName.SetWindowText(strTyped);
    m_nReopenColumn = nColumn;
    // Reopening waits for a timer because this runs inside the focus change. HideCellEditor may be
    // further up the call stack, and it would hide an editor opened now and clear its cell.
    SetTimer(kReopenTimerID, kReopenDelayMs);
}

void CTableListCtrl::ReopenNameEditor()
{
    if (m_nReopenColumn == -1)
        return;
    constexpr int kTableViewTab = 1;
    if (CFenuiTab* pTab = m_pPage->GetOrvexTabPointer())
    {
        // The user may have left by switching tabs; the grid's tab has to be in front again before
        // the editor can take the focus.
        if (::GetFocus() == pTab->m_hWnd && pTab->GetActiveTab() != kTableViewTab)
            pTab->SetActiveTab(kTableViewTab);
    }
    BeginCellEdit(kRowName, m_nReopenColumn, TRUE);
    m_nReopenColumn = -1;
}

// Keeps a free name in trimmed form and otherwise builds a numbered one, trying nColumn first and
// then 1 upward. For column 3 with the names for 3 and 1 taken, the search ends at 2.
void CTableListCtrl::MakeUniqueStyleName(int nColumn, CString& strName)
{
    const CString strTrimmed = TrimStyleName(strName);
    if (!strTrimmed.IsEmpty() && !HasStyleNamed(strTrimmed))
    {
        strName = strTrimmed;
        return;
    }
    CString strCandidate = FormatNumbered(nColumn);
    // Each style holds one name, so one of the first count + 1 numbers is free; the bound
    // also ends the search when the pattern gives no distinct names.
    const int nLastNumber = StyleCount() + 1;
    for (int nNumber = 1; nNumber <= nLastNumber && HasStyleNamed(strCandidate); ++nNumber)
        strCandidate = FormatNumbered(nNumber);
    strName = strCandidate;
}

// ---- keyboard and mouse -----------------------------------------------------------------

BOOL CTableListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+Tab turns the editor's page; the main dialog sees it further up.
    const bool bCtrlTab = pMsg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0;
    // MFC offers a key message to the target window's parents before dispatching it, so keys typed
    // in an open editor arrive here first and the arrows move between cells instead of moving the
    // caret.
    if (pMsg->message == WM_KEYDOWN && !bCtrlTab)
    {
        switch (pMsg->wParam)
        {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_TAB:
        case VK_RETURN:
        case VK_PRIOR:
        case VK_NEXT:
            return NavigateByKey(static_cast<UINT>(pMsg->wParam));
        default:
            break;
        }
    }
    return CFormListCtrl::PreTranslateMessage(pMsg);
}

BOOL CTableListCtrl::NavigateByKey(UINT nKey)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int n = pHeader ? pHeader->GetItemCount() : 0;
    const bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    int r = m_nEditRow;
    int c = m_nEditColumn;
    // Without an open cell Tab leaves the grid as from any control, so the keyboard
    // cannot get stuck in it.
    if (nKey == VK_TAB && (r == -1 || c == -1))
        return FALSE;
    // The last column is the filler, so the last style is at n - 2: with 5 styles n is 6 and Tab
    // leaves the grid from column 4.
    if (nKey == VK_TAB && !bShift && c == n - 2)
    {
        m_pPage->FocusNextControl();
        return FALSE;
    }
    if (nKey == VK_TAB && bShift && c == FirstEditableColumn())
        return FALSE;
    switch (nKey)
    {
    case VK_LEFT:
    case VK_TAB:
        if (nKey == VK_LEFT || bShift)
        {
            if (c > 0)
                --c;
        }
        else if (c < n - 1)
        {
            ++c;
        }
        break;
    case VK_RIGHT:
        if (c < n - 1)
            ++c;
        break;
    case VK_UP:
        if (r >= 1)
            --r;
        break;
    case VK_DOWN:
    case VK_RETURN:
        // On the last row the key is swallowed and the open editor stays.
        if (r == kRowCount - 1)
            return TRUE;
        ++r;
        break;
    case VK_PRIOR:
        // The name row of a colour-dependent table opens no editor, so Page Up stops at the row
        // below it.
        r = IsColorDependent() ? 1 : 0;
        break;
    case VK_NEXT:
        r = kRowCount - 1;
        break;
    default:
        break;
    }
    // Without an open cell there is nothing to move from; the key is still consumed.
    if (r == -1 || c == -1)
        return TRUE;
    if (!IsColorDependent())
    {
        // The column may now be the read-only first one or the filler. BeginCellEdit refuses both
        // before hiding anything, so the current cell stays open.
        BeginCellEdit(r, c, TRUE);
        Invalidate();
    }
    else if (r != kRowName)
    {
        BeginCellEdit(r, c, TRUE);
    }
    return TRUE;
}

// Also receives the clicks that the description tip passes on. The base class is not called, so
// the list starts no row selection of its own.
void CTableListCtrl::OnLButtonDown(UINT, CPoint point)
{
    int nColumn = 0;
    const int nRow = CellHitTest(point, nColumn);
    if (nRow < 0)
        return;
    bool bCleared = false;
    bool bComplete = true;
    for (int i = 0; i < StyleCount(); ++i)
    {
        CFormStyle* pStyle = StyleAt(i);
        if (!pStyle)
        {
            bComplete = false;
            break;
        }
        bCleared = bCleared || pStyle->m_bSelected;
        pStyle->m_bSelected = false;
    }
    // The anchor is reset when all records could be read, and the repaint and command update
    // follow if some column really was selected.
    if (bComplete)
    {
        m_pPage->m_nSelectionAnchor = -1;
        if (bCleared)
        {
            Invalidate();
            m_pPage->UpdateCommands();
        }
    }
    BeginCellEdit(nRow, nColumn, TRUE);
    // A click on a cell that opens no editor still takes the keyboard to the grid.
    if (m_nEditRow != nRow || m_nEditColumn != nColumn || !EditorOfRow(nRow)->IsWindowVisible())
        SetFocus();
}

void CTableListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CFenuiListCtrl::OnMouseMove(nFlags, point);
    int nColumn = 0;
    const int nRow = CellHitTest(point, nColumn);
    // A miss gives row -1 and the filler has no description, so both end here.
    if (nRow != kRowDescription || nColumn >= StyleCount())
        return;
    const CFormStyle* pStyle = StyleAt(nColumn);
    CRect rcCell;
    // Called on each move over the row; ShowTip itself decides whether the text overflows and
    // whether a tip is already armed.
    if (pStyle && GetSubItemRect(nRow, nColumn, rcCell))
        m_pPage->m_editDescription.ShowTip(pStyle->m_strDescription, rcCell);
}

void CTableListCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kReopenTimerID)
    {
        // Windows timers repeat until killed, and this one is meant to fire once.
        KillTimer(kReopenTimerID);
        ReopenNameEditor();
        return;
    }
    if (nIDEvent == kFastDrawTimerID)
    {
        KillTimer(kFastDrawTimerID);
        // Cleared before the repaint, which then brings back the rows that PaintItem left out
        // during the drag.
        m_bFastDraw = false;
        RedrawNow();
        return;
    }
    CFormListCtrl::OnTimer(nIDEvent);
}

// ---- column selection -------------------------------------------------------------------

void CTableListCtrl::SelectColumn(int nColumn, BOOL bExtend)
{
    int& nAnchor = m_pPage->m_nSelectionAnchor;
    if (::GetKeyState(VK_SHIFT) < 0 || bExtend)
    {
        // Without an anchor there is no range yet: this click sets one and selects nothing.
        if (nAnchor == -1)
        {
            nAnchor = nColumn;
            return;
        }
        for (int i = std::min(nAnchor, nColumn); i <= std::max(nAnchor, nColumn); ++i)
        {
            CFormStyle* pStyle = StyleAt(i);
            if (!pStyle)
                return;
            pStyle->m_bSelected = true;
        }
        Invalidate();
        // The anchor moves along and earlier selections stay. From anchor 2, extending to 5
        // selects 2 to 5; extending to 7 after that adds 5 to 7.
        nAnchor = nColumn;
        return;
    }
    // This resets the anchor that nAnchor refers to, so the new anchor has to be set after it.
    ClearColumnSelection();
    CFormStyle* pStyle = StyleAt(nColumn);
    if (!pStyle)
        return;
    pStyle->m_bSelected = true;
    nAnchor = nColumn;
    Invalidate();
}

void CTableListCtrl::ClearColumnSelection()
{
    bool bCleared = false;
    for (int i = 0; i < StyleCount(); ++i)
    {
        CFormStyle* pStyle = StyleAt(i);
        if (!pStyle)
            return;
        bCleared = bCleared || pStyle->m_bSelected;
        pStyle->m_bSelected = false;
    }
    m_pPage->m_nSelectionAnchor = -1;
    if (bCleared)
        Invalidate();
}

// Lists the selected columns in ascending order, dropping the previous contents, and returns FALSE
// when there are none.
BOOL CTableListCtrl::GetSelectedColumns(std::vector<short>& aColumns)
{
    aColumns.clear();
    for (int i = 0; i < StyleCount(); ++i)
    {
        const CFormStyle* pStyle = StyleAt(i);
        if (!pStyle)
            break;
        if (pStyle->m_bSelected)
            aColumns.push_back(static_cast<short>(i));
    }
    return aColumns.empty() ? FALSE : TRUE;
}

// ---- horizontal scrolling ---------------------------------------------------------------

void CTableListCtrl::UpdateVisibleRange(BOOL bWithSlack)
{
    // The results hold for the current widths and scroll position, so they must be computed again
    // after either changes. Without slack m_nRightSlack stays 0, which ScrollColumns would read as
    // no style width left on the right.
    m_nFirstColumn = m_nFirstShown = m_nFirstHidden = 0;
    m_nLastColumn = m_nLastHidden = m_nLastShown = m_nRightSlack = 0;
    SCROLLINFO info;
    info.cbSize = sizeof(info);
    // A failed query counts as position 0 with an empty page.
    if (!GetScrollInfo(SB_HORZ, &info, SIF_POS | SIF_PAGE))
        info.nPos = 0, info.nPage = 0;
    const int nPos = info.nPos;
    const int nPage = static_cast<int>(info.nPage);
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int n = pHeader ? pHeader->GetItemCount() : 0;
    int nSum = 0;
    int i = 0;
    for (; i < n; ++i)
    {
        nSum += GetColumnWidth(i);
        m_nFirstColumn = i;
        if (nSum > nPos)
            break;
    }
    // Three columns of 100 at position 150 with a page of 120: column 1 is first with 50 shown and
    // 50 hidden. The loop below then takes column 2 as the last, with 300 - 270 = 30 hidden and 70
    // shown.
    m_nFirstShown = nSum - nPos;
    m_nFirstHidden = GetColumnWidth(m_nFirstColumn) - m_nFirstShown;
    m_nLastColumn = m_nFirstColumn;
    // The comparison includes equality, so when a column ends exactly at the right edge the next
    // one becomes the last column with 0 pixels shown. ScrollPageRight relies on this.
    for (++i; nSum <= nPos + nPage && i < n; ++i)
    {
        nSum += GetColumnWidth(i);
        m_nLastColumn = i;
    }
    m_nLastHidden = nSum - (nPos + nPage);
    m_nLastShown = GetColumnWidth(m_nLastColumn) - m_nLastHidden;
    if (!bWithSlack)
        return;
    // The styles' width beyond the right edge. Once the filler shows, that is negative:
    // the filler's shown part, which a scroll to the right must grow it past.
    const int nFiller = StyleCount();
    if (m_nLastColumn == nFiller)
    {
        // With 60 pixels of filler in view the slack is -60, and a scroll of 80 to the right makes
        // the filler 80 + 60 = 140 wide.
        m_nRightSlack = -m_nLastShown;
        return;
    }
    m_nRightSlack = m_nLastHidden;
    for (int k = m_nLastColumn + 1; k < n; ++k)
    {
        if (k != nFiller)
            m_nRightSlack += GetColumnWidth(k);
    }
}

bool CTableListCtrl::CanScrollRight(int nPos, int nLimit)
{
    // The filler grows as the view moves on, so the scroll bar's limit alone would stop
    // the view before the last style reaches the left edge.
    return nPos < nLimit || (StyleCount() > 0 && ColumnOffset(StyleCount() - 1) > nPos);
}

void CTableListCtrl::ScrollColumns(int dx)
{
    if (dx == 0)
        return;
    const int nFiller = StyleCount();
    if (dx < 0)
    {
        // Scrolls first: shrinking the filler beforehand could shorten the content below the
        // current position. Moving left by 50 takes a filler of 120 to 70 and one of 30 to 0.
        Scroll(CSize(dx, 0));
        const int nWidth = GetColumnWidth(nFiller);
        SetColumnWidth16(nFiller, nWidth > -dx ? nWidth + dx : 0);
    }
    else
    {
        // Widens first, because the list cannot scroll beyond its content. With a slack of 130, a
        // scroll of 200 needs a filler of 70, and a scroll of 100 needs none.
        SetColumnWidth16(nFiller, dx > m_nRightSlack ? dx - m_nRightSlack : 0);
        Scroll(CSize(dx, 0));
    }
    // Paints at once, which recomputes the range and rebuilds the header through OnCustomDraw.
    // That leaves m_nRightSlack at 0, so the next scroll to the right needs a fresh call with
    // slack.
    RedrawNow();
}

void CTableListCtrl::FitFillerColumn()
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int n = pHeader ? pHeader->GetItemCount() : 0;
    if (n == 0)
        return;
    int nSum = 0;
    for (int i = 0; i < n - 1; ++i)
        nSum += GetColumnWidth(i);
    CRect rcWindow;
    GetWindowRect(rcWindow);
    // Styles 500 wide in all in a window of 800 give a filler of 300. When the styles already fill
    // the window, the filler keeps its width.
    if (nSum < rcWindow.Width())
        SetColumnWidth16(n - 1, rcWindow.Width() - nSum);
}

void CTableListCtrl::RebuildHeader()
{
    if (!m_pPage || !m_pPage->m_header.GetSafeHwnd() || !m_pPage->m_labelList.GetSafeHwnd())
        return;
    CTableListHeader& header = m_pPage->m_header;
    // Removed from the end, so the remaining indices do not shift.
    while (header.GetItemCount() > 0)
        header.DeleteItem(header.GetItemCount() - 1);
    for (int nColumn = m_nFirstColumn; nColumn <= m_nLastColumn; ++nColumn)
    {
        HDITEM item;
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
        item.pszText = const_cast<LPWSTR>(L"");
        item.fmt = HDF_STRING | HDF_CENTER;
        // The header does not scroll, so a first column that is partly hidden gets its visible
        // part: 100 wide with 30 hidden makes an item of 70.
        item.cxy = nColumn == m_nFirstColumn && m_nFirstHidden > 0 ? m_nFirstShown : GetColumnWidth(nColumn);
        header.InsertItem(nColumn - m_nFirstColumn, &item);
    }
    CRect rcGrid;
    GetWindowRect(rcGrid);
    m_pPage->ScreenToClient(rcGrid);
    CRect rcLabelHeader;
    if (CHeaderCtrl* pLabelHeader = m_pPage->m_labelList.GetHeaderCtrl())
        pLabelHeader->GetWindowRect(rcLabelHeader);
    // The height comes from the label list's header, so that the two header strips match; the
    // strip is placed directly above the grid.
    const int nHeight = rcLabelHeader.Height();
    header.SetWindowPos(nullptr, rcGrid.left, rcGrid.top - nHeight, rcGrid.Width(), nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    header.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CTableListCtrl::RedrawNow()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateWindow();
}

void CTableListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Full drawing is the rule; ScrollThumb turns the reduced mode on again while the thumb moves.
    m_bFastDraw = false;
    SCROLLINFO info;
    info.cbSize = sizeof(info);
    // Read from the scroll bar because the message itself carries just 16 bits of the position.
    GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    const int nLimit = GetScrollLimit(SB_HORZ);
    const int nPage = static_cast<int>(info.nPage);
    switch (nSBCode)
    {
    case SB_LINELEFT:
        ScrollLineLeft();
        return;
    case SB_LINERIGHT:
        ScrollLineRight(info.nPos, nLimit);
        return;
    case SB_PAGELEFT:
        ScrollPageLeft(nPage);
        return;
    case SB_PAGERIGHT:
        ScrollPageRight(info.nPos, nLimit, nPage);
        return;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        ScrollThumb(nSBCode, info.nTrackPos, info.nPos);
        return;
    default:
        // SB_ENDSCROLL, which closes a scroll bar action, comes through here. This is how the
        // editor catches up after the cases above, which do not move it themselves.
        CFormListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
        FollowWithEditor();
        return;
    }
}

void CTableListCtrl::FollowWithEditor()
{
    if (m_nEditRow == -1 || m_nEditColumn == -1)
        return;
    UpdateVisibleRange(FALSE);
    // The last column is excluded because it may be cut off or not shown at all. An editor whose
    // cell is out of range is hidden instead of being scrolled back into view.
    if (m_nFirstColumn <= m_nEditColumn && m_nEditColumn < m_nLastColumn)
        BeginCellEdit(m_nEditRow, m_nEditColumn, TRUE);
    else
        HideCellEditor(m_nEditRow);
}

void CTableListCtrl::ScrollLineLeft()
{
    UpdateVisibleRange(FALSE);
    // A partly hidden first column is brought fully into view first; the next step left then takes
    // the nearest column before it that has a width.
    if (m_nFirstHidden >= 1)
    {
        ScrollColumns(-m_nFirstHidden);
        return;
    }
    for (int k = m_nFirstColumn - 1; k >= 0; --k)
    {
        const int nWidth = GetColumnWidth(k);
        if (nWidth != 0)
        {
            ScrollColumns(-nWidth);
            return;
        }
    }
}

void CTableListCtrl::ScrollLineRight(int nPos, int nLimit)
{
    if (!CanScrollRight(nPos, nLimit))
        return;
    UpdateVisibleRange(TRUE);
    // Moves by the visible part of the first column, so the next column starts at the left edge.
    ScrollColumns(m_nFirstShown);
}

void CTableListCtrl::ScrollPageLeft(int nPage)
{
    UpdateVisibleRange(FALSE);
    int nAcc = m_nFirstHidden;
    int k = m_nFirstColumn;
    while (nAcc < nPage)
    {
        if (k < 1)
        {
            // Column 0 came up before a page was full, so the view goes all the way to the start.
            ScrollColumns(-nAcc);
            return;
        }
        --k;
        nAcc += GetColumnWidth(k);
    }
    // Leaves out the column that overran the page. With columns of 100, a page of 250 and nothing
    // hidden, the sum stops at 300 and the view moves 200, so the old first column stays in view.
    ScrollColumns(GetColumnWidth(k) - nAcc);
}

void CTableListCtrl::ScrollPageRight(int nPos, int nLimit, int nPage)
{
    if (!CanScrollRight(nPos, nLimit))
        return;
    UpdateVisibleRange(TRUE);
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int n = pHeader ? pHeader->GetItemCount() : 0;
    int nAcc = 0;
    int k = m_nFirstColumn;
    while (nAcc < nPage && nAcc < m_nRightSlack && k < n)
    {
        nAcc += GetColumnWidth(k);
        ++k;
    }
    // The column cut off at the right edge should become the first. Columns of 100 and a page of
    // 250 stop at 300 and give a move of 200; a page of 300 cuts none, so the full 300 stands. A
    // sum that reached the slack is kept, to get to the end.
    if (m_nLastShown > 0 && nAcc < m_nRightSlack && k > m_nFirstColumn)
        nAcc -= GetColumnWidth(k - 1);
    ScrollColumns(nAcc);
}

// Rounds up to a column edge: with columns of 100, position 130 gives 200 and 100 stays 100. Past
// the last column the total width is returned.
int CTableListCtrl::ColumnBoundaryAtOrBeyond(int nTrackPos)
{
    if (nTrackPos <= 0)
        return 0;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int n = pHeader ? pHeader->GetItemCount() : 0;
    int nSum = 0;
    for (int i = 0; i < n && nSum < nTrackPos; ++i)
        nSum += GetColumnWidth(i);
    return nSum;
}

void CTableListCtrl::ScrollThumb(UINT nSBCode, int nTrackPos, int nPos)
{
    // Restarted with each tracking message, so the full repaint waits until the thumb has rested
    // for the delay.
    KillTimer(kFastDrawTimerID);
    const int nDelta = ColumnBoundaryAtOrBeyond(nTrackPos) - nPos;
    if (nSBCode == SB_THUMBTRACK)
    {
        SetTimer(kFastDrawTimerID, kFastDrawDelayMs);
        if (nDelta != 0)
        {
            // Set before scrolling, because ScrollColumns repaints before it returns.
            m_bFastDraw = true;
            UpdateVisibleRange(TRUE);
            ScrollColumns(nDelta);
        }
        return;
    }
    if (nDelta == 0)
    {
        // The thumb was released where the view already stands, but the last tracking paint may
        // have left rows out.
        RedrawNow();
        return;
    }
    UpdateVisibleRange(TRUE);
    ScrollColumns(nDelta);
    // The scroll may have ended inside a column; moving back by the hidden part puts that column's
    // start at the left edge.
    UpdateVisibleRange(TRUE);
    if (m_nFirstHidden > 0)
        ScrollColumns(-m_nFirstHidden);
}

// Returns a pointer into the style itself, so writing through it changes the record. Name,
// description and colour are not int fields and give null, and callers dereference without a test,
// so they must handle those rows first.
int* CTableListCtrl::ValueOfRow(CFormStyle& style, int nRow)
{
    switch (nRow)
    {
    case CTableListCtrl::kRowDither:
        return &style.m_nDither;
    case CTableListCtrl::kRowGrayscale:
        return &style.m_nGrayscale;
    case CTableListCtrl::kRowPen:
        return &style.m_nPen;
    case CTableListCtrl::kRowVirtualPen:
        return &style.m_nVirtualPen;
    case CTableListCtrl::kRowScreening:
        return &style.m_nScreening;
    case CTableListCtrl::kRowLinetype:
        return &style.m_nLinetype;
    case CTableListCtrl::kRowAdaptive:
        return &style.m_nAdaptive;
    case CTableListCtrl::kRowLineweight:
        return &style.m_nLineweight;
    case CTableListCtrl::kRowEndStyle:
        return &style.m_nEndStyle;
    case CTableListCtrl::kRowJoinStyle:
        return &style.m_nJoinStyle;
    case CTableListCtrl::kRowFillStyle:
        return &style.m_nFillStyle;
    default:
        return nullptr;
    }
}
