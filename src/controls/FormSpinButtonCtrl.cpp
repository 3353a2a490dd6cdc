#include "src/controls/FormSpinButtonCtrl.h"

#include "src/controls/FormEdit.h"

IMPLEMENT_DYNAMIC(CFormSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CFormSpinButtonCtrl, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CFormSpinButtonCtrl::OnDeltaPos)
END_MESSAGE_MAP()

// With the default range (lower limit above the upper) the up arrow reports a negative
// delta, so a negative delta raises the number.
void CFormSpinButtonCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    CFormEdit* pEdit = DYNAMIC_DOWNCAST(CFormEdit, GetBuddy());
    if (!pUpDown || !pEdit)
    {
        *pResult = TRUE;
        return;
    }
    const BOOL bStepped = pEdit->StepValue(pUpDown->iDelta < 0 ? 1 : -1, pEdit->m_nLineStep);
    *pResult = bStepped ? FALSE : TRUE;
}
