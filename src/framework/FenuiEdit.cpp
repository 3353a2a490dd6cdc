/*
 * Treats the whole text of an edit as one tip item with the number 0. The hit test answers 0 or
 * -1, and the text, width and rectangle methods accept 0 and answer empty for other numbers.
 * Messages reach CEdit only when DoFenuiMessage leaves them unanswered.
 */
#include "src/framework/FenuiEdit.h"

#include "platform/ctl/Edit.h"

IMPLEMENT_DYNAMIC(CFenuiEdit, CEdit)

CFenuiEdit::CFenuiEdit() : CFenuiTips(this) {}

CString CFenuiEdit::OnGetTipText(int nItem)
{
    CString strText;
    if (nItem == 0)
        GetWindowText(strText);
    return strText;
}

int CFenuiEdit::GetContentExtent(int nItem)
{
    const CString strText = OnGetTipText(nItem);
    // No padding is added, because OnGetTipRect answers the formatting rectangle, in which the
    // text itself is laid out.
    return strText.IsEmpty() ? 0 : MeasureText(strText).cx;
}

CRect CFenuiEdit::OnGetTipRect(int nItem)
{
    CRect rc;
    if (nItem != 0)
        return rc;
    SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rc)));
    return rc;
}

int CFenuiEdit::OnHitTipRect(CPoint point)
{
    // A multi-line edit wraps its text; a focused one scrolls it for the user.
    if ((GetStyle() & ES_MULTILINE) || ::GetFocus() == m_hWnd)
        return -1;
    CRect rcClient;
    GetClientRect(&rcClient);
    return rcClient.PtInRect(point) ? 0 : -1;
}

LRESULT CFenuiEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DoFenuiMessage(message, wParam, lParam, &result))
        return result;
    return CEdit::WindowProc(message, wParam, lParam);
}
