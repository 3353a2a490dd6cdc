#pragma once
// Selection helpers shared by the style list and the lineweight list.
class CListCtrl;

// The selected item with the focus state, else the first selected item; -1 for none.
int GetFocusIndex(const CListCtrl& list);
// Makes nIndex the only selected item (with the focus state while the list has the
// keyboard focus) and scrolls it into view; a negative index only clears the selection.
void SelectSingleItem(CListCtrl& list, int nIndex);
