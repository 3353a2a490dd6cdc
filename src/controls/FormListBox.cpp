/*
 * Adds the combo box's sample width to an item's extent, so that the width counted for an item
 * covers both sample and text; without a CFormComboBox the base extent stands.
 */
#include "src/controls/FormListBox.h"

#include "src/controls/FormComboBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormListBox, CFenuiListBox)

int CFormListBox::GetContentExtent(int nItem)
{
    int nExtent = CFenuiListBox::GetContentExtent(nItem);
    if (CFormComboBox* pCombo = DYNAMIC_DOWNCAST(CFormComboBox, GetComboBox()))
        nExtent += pCombo->GetSampleWidth();
    return std::max(nExtent, 0);
}

CRect CFormListBox::OnGetTipRect(int nItem)
{
    CRect rect = CFenuiListBox::OnGetTipRect(nItem);
    if (!rect.IsRectEmpty())
        rect.bottom += 2;
    return rect;
}
