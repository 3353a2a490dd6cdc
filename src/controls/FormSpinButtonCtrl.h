#pragma once
// The spin button of a number edit: each arrow steps the buddy CFormEdit by its line
// step; the spin button's own position and range play no part.
#include "platform/mfc/SpinButtonCtrl.h"

class CFormSpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(CFormSpinButtonCtrl)
public:
    CFormSpinButtonCtrl() = default;

protected:
    void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
