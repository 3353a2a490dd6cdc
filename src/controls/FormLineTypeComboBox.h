#pragma once
// The linetype combo box: use object linetype, then linetypes 1 ... 31 drawn as their
// dash patterns. Item data is the list position.
#include "src/controls/FormComboBox.h"

class CFormLineTypeComboBox : public CFormComboBox
{
    DECLARE_DYNAMIC(CFormLineTypeComboBox)
public:
    CFormLineTypeComboBox() = default;

    void FillList() override;
    void DrawSample(CDC* pDC, CRect rect, int nValue) override;
    // Three item heights: room for two repeats of a pattern.
    int GetSampleWidth() override;
};
