#pragma once
// The lineweight combo box: use object lineweight, then the table's 27 lineweights in the
// table's unit, each with a bar of its thickness. Item data is the list position.
#include "src/controls/FormComboBox.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

class CFormLineWeightComboBox : public CFormComboBox
{
    DECLARE_DYNAMIC(CFormLineWeightComboBox)
public:
    static constexpr int kLineweightCount = VX_Style_Sheet_Configuration::lineweight_count;

    CFormLineWeightComboBox();

    // Without a table only the use-object item is listed.
    void FillList() override;
    void DrawSample(CDC* pDC, CRect rect, int nValue) override;
    int GetSampleWidth() override;

    // Sample thickness of each lineweight in hundredths of a millimetre.
    int m_anThickness[kLineweightCount];
    // The table the lineweights are read from; the owning page sets it.
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_pTable;
};
