/*
 * Runs a small pop-up from one polling timer: whoever arms it fills in m_rcHot and m_pHotOwner,
 * sets the window text and starts the timer. An accepted tick tests the pointer: inside the hot
 * rectangle the tip is shown and the timer restarted, outside it HideTip returns everything to
 * idle. A mouse button pressed on the tip hides it too, and a left click is then replayed to the
 * owner.
 */
#include "src/controls/PropTooltip.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"

IMPLEMENT_DYNAMIC(CPropTooltip, CWnd)

BEGIN_MESSAGE_MAP(CPropTooltip, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(WM_MBUTTONDOWN, &CPropTooltip::OnMiddleButtonDown)
END_MESSAGE_MAP()

BOOL CPropTooltip::CreateTip(CWnd* pOwner)
{
    LPCTSTR pszClass =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS | CS_BYTEALIGNCLIENT, LoadCursor(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return CreateEx(WS_EX_TOOLWINDOW, pszClass, L"", WS_POPUP | WS_BORDER, 0, 0, 1, 1,
                    pOwner ? pOwner->GetSafeHwnd() : nullptr, nullptr);
}

CWnd* CPropTooltip::GetOwner() const
{
    // The stored handle is tested on each call because the grid may be gone by then; the window
    // system's own owner is the fallback.
    if (m_hWndOwner && ::IsWindow(m_hWndOwner))
        return CWnd::FromHandle(m_hWndOwner);
    return CWnd::GetOwner();
}

void CPropTooltip::HideTip()
{
    if (m_hWnd && IsWindowVisible())
        ShowWindow(SW_HIDE);
    if (m_nTipTimer != 0)
        KillTimer(m_nTipTimer);
    // Both fields go back together: ShowTip starts a timer when m_nTipTimer is 0 and returns early
    // while m_bArmed is set, so a leftover in either would block the next tip.
    m_nTipTimer = 0;
    m_bArmed = FALSE;
}

BOOL CPropTooltip::PointerInHotRect() const
{
    if (!m_pHotOwner || !::IsWindow(m_pHotOwner->m_hWnd))
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    m_pHotOwner->ScreenToClient(&point);
    return m_rcHot.PtInRect(point);
}

void CPropTooltip::OnTimer(UINT_PTR nIDEvent)
{
    // A tick already queued when HideTip killed the timer still arrives, with m_nTipTimer at 0,
    // and must not bring the tip back.
    if (nIDEvent != kTipTimerID || m_nTipTimer == 0)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (!PointerInHotRect())
    {
        HideTip();
        return;
    }
    // Shown without activation, so the keyboard focus stays where the user is typing.
    if (!IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    // Setting the same id again restarts the timer, which keeps the pointer test running while the
    // tip is up.
    SetTimer(kTipTimerID, kTipDelayMs);
    m_bArmed = TRUE;
}

// ---- Mouse --------------------------------------------------------------------------------

// The click was meant for the cell beneath: the owner gets it at the same place.
void CPropTooltip::OnLButtonDown(UINT nFlags, CPoint point)
{
    HideTip();
    CWnd* pOwner = GetOwner();
    if (!pOwner)
        return;
    ::MapWindowPoints(m_hWnd, pOwner->m_hWnd, &point, 1);
    pOwner->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CPropTooltip::OnRButtonDown(UINT nFlags, CPoint point)
{
    HideTip();
    CWnd::OnRButtonDown(nFlags, point);
}

LRESULT CPropTooltip::OnMiddleButtonDown(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    HideTip();
    return Default();
}

// ---- Painting -----------------------------------------------------------------------------

BOOL CPropTooltip::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;  // the paint fills everything
}

// The font of the window that holds the grid (the page), else the default GUI font.
HFONT CPropTooltip::PaintFont() const
{
    const CWnd* pOwner = GetOwner();
    const HWND hFontWindow = pOwner ? ::GetParent(pOwner->m_hWnd) : nullptr;
    const auto hFont = hFontWindow ? reinterpret_cast<HFONT>(::SendMessage(hFontWindow, WM_GETFONT, 0, 0)) : nullptr;
    return hFont ? hFont : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void CPropTooltip::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    if (CDC* pDC = CDC::FromHandle(hdc))
    {
        // The saved state puts the old font and background mode back before EndPaint.
        const int nSaved = pDC->SaveDC();
        pDC->SelectObject(PaintFont());
        CRect rcClient;
        GetClientRect(&rcClient);
        pDC->FillSolidRect(&rcClient, kTipColor);
        // Transparent, so the lines do not sit on bands of the DC's white background.
        pDC->SetBkMode(TRANSPARENT);
        CString strText;
        GetWindowText(strText);
        pDC->DrawText(strText, &rcClient, DT_WORDBREAK | DT_NOPREFIX);
        pDC->RestoreDC(nSaved);
    }
    ::EndPaint(m_hWnd, &ps);
}
