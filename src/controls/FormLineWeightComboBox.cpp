/*
 * Reads the lineweights from m_pTable while filling the list and keeps their thicknesses for
 * DrawSample. The table therefore has to be set before FillList runs, and a changed table shows
 * only after another fill.
 */
#include "src/controls/FormLineWeightComboBox.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormLineWeightComboBox, CFormComboBox)

namespace
{

constexpr UINT kUseObjectStringID = 150;
constexpr UINT kMillimetresStringID = 1700;
constexpr UINT kInchesStringID = 1701;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kMinSampleWidth = 26;

}  // namespace

// Gives DrawSample defined thicknesses even when no table has been read.
CFormLineWeightComboBox::CFormLineWeightComboBox() { std::fill(std::begin(m_anThickness), std::end(m_anThickness), 1); }

void CFormLineWeightComboBox::FillList()
{
    CString strText;
    if (!strText.LoadString(kUseObjectStringID))
        return;
    if (!strText.IsEmpty())
        AddItem(strText, 0);
    if (!m_pTable)
        return;
    const bool bInches = m_pTable->get_units_of_lineweights() != 0;
    CString strUnit;
    strUnit.LoadString(bInches ? kInchesStringID : kMillimetresStringID);
    for (int i = 1; i <= kLineweightCount; ++i)
    {
        double dMillimetres = 0.0;
        // A weight that cannot be read is still listed, as 0, so the later items keep their
        // numbers.
        if (!m_pTable->get_value_of_lineweight(i - 1, dMillimetres))
            dMillimetres = 0.0;
        // The thickness stays metric whatever unit is shown: 0.25 mm is stored as 25 and reads
        // 0.0098 in inches.
        m_anThickness[i - 1] = static_cast<int>(dMillimetres * 100.0);
        const double dShown = bInches ? dMillimetres / kMillimetresPerInch : dMillimetres;
        strText.Format(L"%0.4f", dShown);
        AddItem(strText + strUnit, i);
    }
}

int CFormLineWeightComboBox::GetSampleWidth() { return std::max(m_nItemHeight, kMinSampleWidth); }

void CFormLineWeightComboBox::DrawSample(CDC* pDC, CRect rect, int nValue)
{
    // Item n reads element n - 1, so item 0 has no bar.
    if (!pDC || nValue <= 0 || nValue > kLineweightCount)
        return;
    // Hundredths of a millimetre are HIMETRIC units.
    CSize thickness(m_anThickness[nValue - 1], m_anThickness[nValue - 1]);
    pDC->HIMETRICtoLP(&thickness);
    rect.DeflateRect(2, 2);
    CenterBand(rect, thickness.cy);
    rect.bottom += 1;
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_WINDOWTEXT));
}
