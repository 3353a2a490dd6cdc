/*
 * Records where controls stand when they are registered and places them anew whenever the dialog
 * changes size. The registration methods all end in AddRule, which needs the window and the
 * control to exist. The first rule also fixes the designed sizes; the window size among them
 * becomes the smallest size a user can drag a non-child dialog to.
 */
#include "src/framework/FenuiDialog.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFenuiDialog, CFenuiBaseDialog)

BEGIN_MESSAGE_MAP(CFenuiDialog, CFenuiBaseDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CFenuiDialog::CFenuiDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hInstance)
    : CFenuiBaseDialog(nIDTemplate, pParent, hInstance)
{}

BOOL CFenuiDialog::AddRule(UINT nID, UINT nFlags, int nPercent)
{
    if (!m_hWnd)
        return FALSE;
    CWnd* pControl = GetDlgItem(static_cast<int>(nID));
    if (!pControl)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Taken with the first rule only, so later registrations cannot shift the designed size. The
    // client size is for GetDesignedClientSize; the window size, frame included, is for
    // OnGetMinMaxInfo, because ptMinTrackSize counts the frame too.
    if (m_layout.IsEmpty())
    {
        m_sizeDesigned = rcClient.Size();
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        m_sizeDesignedWindow = rcWindow.Size();
    }
    CRect rcControl;
    pControl->GetWindowRect(&rcControl);
    // The rule is stored in client coordinates, the same ones ArrangeControls hands to
    // SetWindowPos.
    ScreenToClient(&rcControl);
    m_layout.AddRule(nID, rcControl, rcClient.Size(), nFlags, nPercent);
    return TRUE;
}

BOOL CFenuiDialog::MoveControlXY(UINT nID, int nXPercent, int nYPercent)
{
    // Both calls fail for the same reasons, no window or no such control, so a failure of the
    // first leaves no half-registered pair behind.
    return AddRule(nID, FENUI_MOVE_RIGHT, nXPercent) && AddRule(nID, FENUI_MOVE_DOWN, nYPercent);
}

BOOL CFenuiDialog::StretchControlXY(UINT nID, int nXPercent, int nYPercent)
{
    return AddRule(nID, FENUI_WIDEN, nXPercent) && AddRule(nID, FENUI_HEIGHTEN, nYPercent);
}

BOOL CFenuiDialog::SetControlProperty(const FENUI_CONTROL_PROPERTY* pTable, int nCount)
{
    if (!pTable || nCount < 0 || !m_hWnd)
        return FALSE;
    BOOL bAll = TRUE;
    for (int i = 0; i < nCount; ++i)
    {
        // A failed entry only turns the answer to FALSE; the entries after it are still
        // registered.
        if (!AddRule(pTable[i].nID, pTable[i].nFlags, pTable[i].nPercent))
            bAll = FALSE;
    }
    return bAll;
}

void CFenuiDialog::ArrangeControls()
{
    // WM_SIZE can arrive before the first control is registered; there is nothing to place then.
    if (!m_hWnd || m_layout.IsEmpty())
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    for (const CResizeLayout::Placement& placement : m_layout.Arrange(rcClient.Size()))
    {
        CWnd* pControl = GetDlgItem(static_cast<int>(placement.nID));
        if (!pControl)
            continue;
        CRect rcNow;
        pControl->GetWindowRect(&rcNow);
        ScreenToClient(&rcNow);
        if (rcNow == placement.rect)
            continue;
        pControl->SetWindowPos(nullptr, placement.rect.left, placement.rect.top, placement.rect.Width(),
                               placement.rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Controls moved away leave their old place behind.
    Invalidate();
}

void CFenuiDialog::OnSize(UINT nType, int cx, int cy)
{
    CFenuiBaseDialog::OnSize(nType, cx, cy);
    // A minimized dialog reports a client area of 0 by 0, which is no size to lay controls out
    // for.
    if (nType != SIZE_MINIMIZED)
        ArrangeControls();
}

// A resizable dialog cannot be made smaller than it was designed: its controls would
// overlap.
void CFenuiDialog::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    CFenuiBaseDialog::OnGetMinMaxInfo(pInfo);
    // The designed width stays 0 until the first rule, so a dialog without rules keeps the
    // platform's limits. Otherwise the larger value wins: a platform minimum of 136 and a designed
    // width of 400 give 400.
    if (pInfo && !(GetStyle() & WS_CHILD) && m_sizeDesignedWindow.cx > 0)
    {
        pInfo->ptMinTrackSize.x = std::max<LONG>(pInfo->ptMinTrackSize.x, m_sizeDesignedWindow.cx);
        pInfo->ptMinTrackSize.y = std::max<LONG>(pInfo->ptMinTrackSize.y, m_sizeDesignedWindow.cy);
    }
}
