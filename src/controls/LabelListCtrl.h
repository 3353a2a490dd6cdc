#pragma once
// The row labels left of the Table View's grid: one owner-drawn label per property row,
// on the button face, in a list whose own header can be neither clicked nor resized.
#include "src/framework/FenuiListCtrl.h"

class CLabelListCtrl : public CFenuiListCtrl
{
    DECLARE_DYNAMIC(CLabelListCtrl)
public:
    CLabelListCtrl() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
};
