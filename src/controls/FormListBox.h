#pragma once
// The drop-down list of the property combo boxes: its tips over truncated items leave
// room for the sample the combo box draws in front of each item's text.
#include "src/framework/FenuiListBox.h"

class CFormListBox : public CFenuiListBox
{
    DECLARE_DYNAMIC(CFormListBox)
public:
    CFormListBox() = default;

    int GetContentExtent(int nItem) override;
    CRect OnGetTipRect(int nItem) override;
};
