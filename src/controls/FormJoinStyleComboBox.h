#pragma once
// The line join style combo box: use object join style and the four join styles, each
// with its image of bitmap 1251. Item data is the list position.
#include "src/controls/FormBitmapComboBox.h"

class CFormJoinStyleComboBox : public CFormBitmapComboBox
{
    DECLARE_DYNAMIC(CFormJoinStyleComboBox)
public:
    CFormJoinStyleComboBox();

    void FillList() override;
};
