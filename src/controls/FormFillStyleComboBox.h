#pragma once
// The fill style combo box: use object fill style, solid and the eight patterns, each with
// its image of bitmap 1252. Item data is the list position.
#include "src/controls/FormBitmapComboBox.h"

class CFormFillStyleComboBox : public CFormBitmapComboBox
{
    DECLARE_DYNAMIC(CFormFillStyleComboBox)
public:
    CFormFillStyleComboBox();

    void FillList() override;
};
