/*
 * Offers fixed colours, remembers custom ones and lets the user pick more in the colour dialog.
 * SetValue decides whether a colour needs a custom entry, rebuilds the list if so, and leaves the
 * selecting to the base class, which finds items by their data. A colour picked in the dialog goes
 * the same way. Custom items are listed only once m_nCustomValue is not negative, since Refresh
 * hands that value to AddCustomItems.
 */
#include "src/controls/FormColorComboBox.h"

#include "platform/base/Color.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "src/main/ColorDialog.h"
#include "src/main/PaletteTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormColorComboBox, CFormComboBox)

namespace
{

constexpr UINT kColorNameStringID = 80;
// Standard items that never need a custom entry: use object colour and the first
// palette colours, and the item positions they take.
constexpr int kStandardPaletteEntries = 8;
constexpr int kStandardItems = 8;
// OnMoreChosen reports an item among these as the one to select.
constexpr int kFixedItems = 9;

// The low byte is red, so 0x0000FF is red and 0xFF0000 blue. White is the data of the use-object
// item, so setting white selects that item. SetValue compares positions with kStandardItems, which
// has to match the number of entries here.
const CFormComboBox::ListEntry kColorEntries[] = {
    {152, 0xFFFFFF},  // use object colour
    {131, 0x0000FF},  // red
    {133, 0x00FFFF},  // yellow
    {134, 0x00FF00},  // green
    {140, 0xFFFF00},  // cyan
    {135, 0xFF0000},  // blue
    {138, 0xFF00FF},  // magenta
    {130, 0x000000},  // black
};

}  // namespace

CFormColorComboBox::CFormColorComboBox()
{
    for (COLORREF& color : m_aCustomColors)
        color = static_cast<COLORREF>(kNoValue);
    // Makes OnDropDown append the choose-another-colour item whenever the list opens.
    m_nComboFlags |= kFlagOffersMore;
}

void CFormColorComboBox::FillList() { AddListEntries(kColorEntries); }

BOOL CFormColorComboBox::IsKnownCustomColor(int nColor)
{
    if (nColor == kNoValue)
        return TRUE;
    for (int i = 0; i < m_nCustomCount; ++i)
        if (static_cast<int>(m_aCustomColors[i]) == nColor)
            return TRUE;
    return FALSE;
}

// Does not look for duplicates itself; SetValue calls it only for a colour that IsKnownCustomColor
// has turned down.
void CFormColorComboBox::AddCustomColor(COLORREF color)
{
    if (m_nCustomCount < kMaxCustomColors)
    {
        m_aCustomColors[m_nCustomCount++] = color;
        return;
    }
    // Full: the oldest colour, at the front, makes room; the list keeps the order in
    // which the colours came.
    for (int i = 1; i < kMaxCustomColors; ++i)
        m_aCustomColors[i - 1] = m_aCustomColors[i];
    m_aCustomColors[kMaxCustomColors - 1] = color;
}

// A colour among the first palette entries or the standard items turns the candidate into
// kNoValue, which counts as known, so no custom entry is made for it.
BOOL CFormColorComboBox::SetValue(int nValue)
{
    int nCandidate = nValue;
    const int nPaletteIndex = FindPaletteIndex(static_cast<COLORREF>(nValue));
    const int nItem = FindItemByData(nValue);
    if ((nPaletteIndex >= 0 && nPaletteIndex < kStandardPaletteEntries) || (nItem >= 0 && nItem < kStandardItems))
        nCandidate = kNoValue;
    if (!IsKnownCustomColor(nCandidate))
    {
        AddCustomColor(static_cast<COLORREF>(nCandidate));
        // Being non-negative for a real colour, this value switches the custom items on in the
        // Refresh that follows.
        m_nCustomValue = nCandidate;
        Refresh();
    }
    // Works only after the Refresh above, because the base can select nothing but items already in
    // the list.
    return CFormComboBox::SetValue(nValue);
}

// A palette colour puts its index into the loaded format string. Otherwise 0x0080FF, red being the
// low byte, reads "255,128,0".
CString CFormColorComboBox::CustomColorText(COLORREF color)
{
    CString strText;
    const int nPaletteIndex = FindPaletteIndex(color);
    if (nPaletteIndex >= 0)
    {
        CString strFormat;
        strFormat.LoadString(kColorNameStringID);
        strText.FormatMessage(strFormat, nPaletteIndex);
    }
    else
    {
        strText.Format(L"%d,%d,%d", static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                       static_cast<int>(GetBValue(color)));
    }
    return strText;
}

// The argument is only a switch: a negative one, such as the initial kNoValue, adds nothing, and
// any other adds all held colours, oldest first.
void CFormColorComboBox::AddCustomItems(int nCustomValue)
{
    if (nCustomValue < 0)
        return;
    for (int i = 0; i < m_nCustomCount; ++i)
        AddItem(CustomColorText(m_aCustomColors[i]), static_cast<int>(m_aCustomColors[i]));
}

// Starts the dialog from the committed item's colour, or from the default when nIndex is -1.
BOOL CFormColorComboBox::OnMoreChosen(int nIndex, int& nNewIndex)
{
    COLORREF crStart = kDefaultStartColor;
    if (nIndex >= 0 && nIndex < GetCount())
        crStart = static_cast<COLORREF>(GetItemData(nIndex));
    COLORREF crChosen = crStart;
    int nChosenIndex = -1;
    if (!PickColor(crStart, FindPaletteIndex(crStart), crChosen, nChosenIndex))
        return FALSE;
    // SetValue has already selected the colour and updated m_nCurIndex. A colour at position 8 is
    // reported with TRUE; one at 9 or beyond returns FALSE, yet it stays selected, because
    // OnCloseUp then selects m_nCurIndex as SetValue left it.
    if (SetValue(static_cast<int>(crChosen)) && m_nCurIndex >= 0 && m_nCurIndex < kFixedItems)
    {
        nNewIndex = m_nCurIndex;
        return TRUE;
    }
    return FALSE;
}

// On cancel both results stay as the caller set them.
BOOL CFormColorComboBox::PickColor(COLORREF crStart, int, COLORREF& crChosen, int& nChosenIndex)
{
    COLORREF color = crStart;
    if (!RunColorDialog(m_hWnd, color))
        return FALSE;
    crChosen = color;
    nChosenIndex = FindPaletteIndex(color);
    return TRUE;
}

// ---- Samples ------------------------------------------------------------------------------

void CFormColorComboBox::DrawPaletteMosaic(CDC* pDC, const CRect& rect)
{
    // Together the rows show palette entries 0 to 239: even last digits in the upper half, odd
    // ones in the lower. The first row runs 8, 18, 28 up to 238.
    static constexpr int kRows = 10, kColumns = 24;
    static constexpr int kRowStarts[kRows] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
    if (!pDC)
        return;
    // Edges are summed as fractions so that rounding does not pile up across the row. In a
    // rectangle 14 wide starting at 0 a cell is 15 / 24 = 0.625 wide; columns 0 and 1 both start
    // at x = 0, and the later one paints over the earlier.
    const double dCellWidth = (rect.Width() + 1) / static_cast<double>(kColumns);
    const double dCellHeight = (rect.Height() + 1) / static_cast<double>(kRows);
    double dTop = rect.top;
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        const int y0 = static_cast<int>(dTop);
        dTop += dCellHeight;
        const int y1 = std::max(static_cast<int>(dTop), y0 + 1);
        double dLeft = rect.left;
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            const int x0 = static_cast<int>(dLeft);
            dLeft += dCellWidth;
            const int x1 = std::max(static_cast<int>(dLeft), x0 + 1);
            pDC->FillSolidRect(x0, y0, x1 - x0, y1 - y0, GetPaletteColor(kRowStarts[nRow] + 10 * nColumn));
        }
    }
}

void CFormColorComboBox::DrawSample(CDC* pDC, CRect rect, int nValue)
{
    // Negative values other than the choose item (no value, varies) have no swatch.
    if (!pDC || (nValue < 0 && nValue != kMoreValue))
        return;
    // The swatch is a square at the left edge, whatever width was passed in. A height of 20 gives
    // a fill of 14 and, with the frame around it, 16.
    rect.right = rect.left + rect.Height();
    rect.DeflateRect(3, 3);
    if (rect.IsRectEmpty())
        return;
    if (nValue == kMoreValue)
        DrawPaletteMosaic(pDC, rect);
    else
        pDC->FillSolidRect(&rect, static_cast<COLORREF>(nValue));
    // The frame goes on last: the mosaic can reach one pixel past the right and bottom edges, and
    // the frame covers that.
    rect.InflateRect(1, 1);
    CBrush frame(RGB(0, 0, 0));
    pDC->FrameRect(&rect, &frame);
}
