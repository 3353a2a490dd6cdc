/*
 * Both functions walk the selected items with GetNextItem, one to find the current item, the other
 * to clear them before selecting a single one.
 */
#include "src/formview/ListSelection.h"

#include "platform/mfc/ListCtrl.h"

int GetFocusIndex(const CListCtrl& list)
{
    const int nFirst = list.GetNextItem(-1, LVNI_SELECTED);
    for (int nItem = nFirst; nItem >= 0; nItem = list.GetNextItem(nItem, LVNI_SELECTED))
    {
        if (list.GetItemState(nItem, LVIS_FOCUSED) & LVIS_FOCUSED)
            return nItem;
    }
    return nFirst;
}

void SelectSingleItem(CListCtrl& list, int nIndex)
{
    for (int nItem = list.GetNextItem(-1, LVNI_SELECTED); nItem >= 0; nItem = list.GetNextItem(nItem, LVNI_SELECTED))
        list.SetItemState(nItem, 0, LVIS_SELECTED);
    // An index past the end, like a negative one, leaves nothing selected.
    if (nIndex < 0 || nIndex >= list.GetItemCount())
        return;
    // Without keyboard focus the list's focused item stays where it was.
    const bool bHasFocus = ::GetFocus() == list.GetSafeHwnd();
    const UINT nState = bHasFocus ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED;
    list.SetItemState(nIndex, nState, nState);
    list.EnsureVisible(nIndex, FALSE);
}
