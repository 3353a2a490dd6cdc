#pragma once
// The line end style combo box: use object end style and the four end styles, each with
// its image of bitmap 1250. Item data is the list position.
#include "src/controls/FormBitmapComboBox.h"

class CFormEndStyleComboBox : public CFormBitmapComboBox
{
    DECLARE_DYNAMIC(CFormEndStyleComboBox)
public:
    CFormEndStyleComboBox();

    void FillList() override;
};
