#pragma once
// The list of the 27 lineweights: the value in column 0, its in-use image in column 1.
// On gaining the focus it gives the focus state to a selected item, so that the keys act
// on the item the user sees selected.
#include "src/framework/FenuiListCtrl.h"

class CLineWeightListCtrl : public CFenuiListCtrl
{
    DECLARE_DYNAMIC(CLineWeightListCtrl)
public:
    CLineWeightListCtrl() = default;

protected:
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()
};
