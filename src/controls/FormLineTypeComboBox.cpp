/*
 * Builds its entry table at compile time and draws a linetype's pattern from the item's number.
 */
#include "src/controls/FormLineTypeComboBox.h"

#include "platform/gdi/SysColors.h"
#include "src/controls/LinetypePatterns.h"

#include <array>

IMPLEMENT_DYNAMIC(CFormLineTypeComboBox, CFormComboBox)

namespace
{

constexpr UINT kUseObjectStringID = 151;
constexpr UINT kFirstLinetypeStringID = 300;
constexpr int kLinetypeCount = 31;

// Item i takes string 300 + (i - 1), so item 1 uses string 300 and item 31 string 330.
constexpr std::array<CFormComboBox::ListEntry, kLinetypeCount + 1> MakeEntries()
{
    std::array<CFormComboBox::ListEntry, kLinetypeCount + 1> entries{};
    entries[0] = {kUseObjectStringID, 0};
    for (int i = 1; i <= kLinetypeCount; ++i)
        entries[static_cast<std::size_t>(i)] = {kFirstLinetypeStringID + static_cast<UINT>(i - 1), i};
    return entries;
}

constexpr auto kLinetypeEntries = MakeEntries();

}  // namespace

void CFormLineTypeComboBox::FillList() { AddListEntries(kLinetypeEntries); }

int CFormLineTypeComboBox::GetSampleWidth() { return 3 * m_nItemHeight; }

void CFormLineTypeComboBox::DrawSample(CDC* pDC, CRect rect, int nValue)
{
    // Patterns count from 0 and items from 1; item 0 gets no sample.
    if (nValue > 0)
        DrawLinetypePattern(pDC, rect, nValue - 1, GetSysColor(COLOR_WINDOWTEXT));
}
