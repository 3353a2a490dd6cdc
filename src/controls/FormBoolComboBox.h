#pragma once
// The on/off combo box of dither, grayscale and adaptive adjustment: Off (0) and On (1).
#include "src/controls/FormComboBox.h"

class CFormBoolComboBox : public CFormComboBox
{
    DECLARE_DYNAMIC(CFormBoolComboBox)
public:
    CFormBoolComboBox() = default;

    void FillList() override;
};
