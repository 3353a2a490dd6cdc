/*
 * Tells the tip code which list item lies under the pointer, with its text and rectangle. The
 * pointer set by SetComboBox decides whether the text is read from the combo box or from the list
 * itself. Messages are offered to DoFenuiMessage before CListBox sees them.
 */
#include "src/framework/FenuiListBox.h"

#include "src/framework/FenuiComboBox.h"

IMPLEMENT_DYNAMIC(CFenuiListBox, CListBox)

CFenuiListBox::CFenuiListBox() : CFenuiTips(this) {}

CString CFenuiListBox::OnGetTipText(int nItem)
{
    CString strText;
    if (nItem < 0 || nItem >= GetCount())
        return strText;
    // An owner-drawn drop-down list may keep no strings; its combo box knows them.
    if (m_pComboBox)
        m_pComboBox->GetLBString(nItem, strText);
    else
        GetText(nItem, strText);
    return strText;
}

int CFenuiListBox::GetContentExtent(int nItem) { return CFenuiTips::GetContentExtent(nItem); }

CRect CFenuiListBox::OnGetTipRect(int nItem)
{
    CRect rc;
    if (nItem < 0 || GetItemRect(nItem, &rc) == LB_ERR)
        return CRect();
    return rc;
}

int CFenuiListBox::OnHitTipRect(CPoint point)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!rcClient.PtInRect(point))
        return -1;
    BOOL bOutside = TRUE;
    const UINT nItem = ItemFromPoint(point, bOutside);
    // ItemFromPoint names the nearest item even for a point it reports as outside, so bOutside
    // decides about a miss, not the index.
    return bOutside ? -1 : static_cast<int>(nItem);
}

LRESULT CFenuiListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DoFenuiMessage(message, wParam, lParam, &result))
        return result;
    return CListBox::WindowProc(message, wParam, lParam);
}
