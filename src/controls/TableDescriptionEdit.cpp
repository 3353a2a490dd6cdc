/*
 * Adds two things to an edit control: a tip for text that overflows its cell, and a way back to
 * the opening text on Escape. The tip window lives as long as the edit, from OnCreate to
 * OnDestroy, and ShowTip measures the text, sizes the tip and starts its timer. Whoever opens the
 * editor has to set m_strOpening, which Escape compares with and restores.
 */
#include "src/controls/TableDescriptionEdit.h"

#include "platform/ctl/ListView.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/SysMetrics.h"

IMPLEMENT_DYNAMIC(CTableDescriptionEdit, CEdit)

BEGIN_MESSAGE_MAP(CTableDescriptionEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

int CTableDescriptionEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = GetParent();
    if (pParent)
    {
        if (CFont* pFont = pParent->GetFont())
            SetFont(pFont, FALSE);
    }
    m_wndTip.m_pHotOwner = pParent;
    if (m_wndTip.CreateTip(pParent))
        m_wndTip.SetOwner(pParent);
    return 0;
}

void CTableDescriptionEdit::OnDestroy()
{
    // The timer is killed while the tip still has its window; DestroyWindow comes after that.
    m_wndTip.HideTip();
    if (m_wndTip.m_hWnd)
        m_wndTip.DestroyWindow();
    CEdit::OnDestroy();
}

void CTableDescriptionEdit::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CWnd* pParent = GetParent();
    CWnd* pGrandParent = pParent ? pParent->GetParent() : nullptr;
    if (!pGrandParent)
        return;
    pGrandParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd ? pWnd->m_hWnd : m_hWnd),
                              MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

int CTableDescriptionEdit::WrappedTextHeight(const CString& strText, int nWidth)
{
    CDC* pDC = GetDC();
    if (!pDC)
        return 0;
    // A window DC starts with the system font; measure in the font the tip is drawn in.
    CFont* pOldFont = nullptr;
    if (CFont* pFont = GetFont())
        pOldFont = pDC->SelectObject(pFont);
    CRect rcText(0, 0, nWidth, 0);
    // DT_CALCRECT draws nothing: it keeps the width for wrapping and moves the bottom edge down to
    // fit the lines.
    pDC->DrawText(strText, &rcText, DT_CALCRECT | DT_WORDBREAK | DT_EXTERNALLEADING | DT_NOPREFIX);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    ReleaseDC(pDC);
    return rcText.Height();
}

void CTableDescriptionEdit::ShowTip(const CString& strText, const CRect& rcCell)
{
    CWnd* pGrid = GetParent();
    if (strText.IsEmpty() || !pGrid || !m_wndTip.m_hWnd)
        return;
    const auto nTextWidth =
        static_cast<int>(pGrid->SendMessage(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(strText.GetString())));
    // Text exactly as wide as the cell still gets a tip.
    if (rcCell.Width() > nTextWidth)
        return;

    // The text wraps inside the tip's border, which the window's height then adds again.
    CRect rcTip = rcCell;
    const int nBorders = 2 * GetSystemMetrics(SM_CYBORDER);
    // With one-pixel borders and a cell 100 wide, the text wraps at 98; three lines of 13 pixels
    // then make a tip 39 + 2 = 41 high.
    rcTip.bottom = rcTip.top + WrappedTextHeight(strText, rcCell.Width() - nBorders) + nBorders;

    CString strTipText;
    m_wndTip.GetWindowText(strTipText);
    if (strTipText != strText)
        m_wndTip.SetWindowText(strText);

    // Mouse moves over the cell keep calling this; an armed tip is left alone so that they do not
    // restart its delay.
    if (m_wndTip.m_bArmed)
        return;
    m_wndTip.m_rcHot = rcCell;
    pGrid->ClientToScreen(&rcTip);
    ::SetWindowPos(m_wndTip.m_hWnd, HWND_TOPMOST, rcTip.left, rcTip.top, rcTip.Width(), rcTip.Height(), SWP_NOACTIVATE);
    // The id, not SetTimer's answer: restarting a running timer answers 1.
    if (m_wndTip.m_nTipTimer == 0 && m_wndTip.SetTimer(CPropTooltip::kTipTimerID, CPropTooltip::kTipDelayMs) != 0)
    {
        m_wndTip.m_nTipTimer = CPropTooltip::kTipTimerID;
        m_wndTip.m_bArmed = TRUE;
    }
}

BOOL CTableDescriptionEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        CString strText;
        GetWindowText(strText);
        if (strText != m_strOpening)
        {
            // The text is replaced as an edit, since a multi-line edit sends no EN_CHANGE when its
            // window text is set, and the grid stores the description on that notification.
            SetSel(0, -1);
            ReplaceSel(m_strOpening, FALSE);
            return TRUE;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}
