/*
 * Lets the base list handle the gained focus first, then marks the item that GetFocusIndex finds;
 * a negative index changes nothing.
 */
#include "src/lineweights/LineWeightListCtrl.h"

#include "src/formview/ListSelection.h"

IMPLEMENT_DYNAMIC(CLineWeightListCtrl, CFenuiListCtrl)

BEGIN_MESSAGE_MAP(CLineWeightListCtrl, CFenuiListCtrl)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CLineWeightListCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CFenuiListCtrl::OnSetFocus(pOldWnd);
    const int nItem = GetFocusIndex(*this);
    if (nItem >= 0)
        SetItemState(nItem, LVIS_FOCUSED, LVIS_FOCUSED);
}
