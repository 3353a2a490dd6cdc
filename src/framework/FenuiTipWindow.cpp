/*
 * Paints a tip and keeps what painting needs. ShowAt stores the text and font before it shows the
 * window, and a later WM_PAINT selects that font and has the CFenuiTips object draw background and
 * text. CreateTip has to succeed before ShowAt, which uses the window handle.
 */
#include "src/framework/FenuiTipWindow.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"
#include "src/framework/FenuiTips.h"

IMPLEMENT_DYNAMIC(CFenuiTipWindow, CWnd)

BEGIN_MESSAGE_MAP(CFenuiTipWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CFenuiTipWindow::CFenuiTipWindow(CFenuiTips* pTips) : m_pTips(pTips) {}

BOOL CFenuiTipWindow::CreateTip(CWnd* pOwner)
{
    // Transparent to the mouse, so that the control beneath keeps the pointer.
    const DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    LPCTSTR pszClass = AfxRegisterWndClass(CS_SAVEBITS, LoadCursor(nullptr, IDC_ARROW), nullptr);
    // Created hidden and one pixel large; ShowAt gives it its real place and size.
    return CreateEx(dwExStyle, pszClass, L"", WS_POPUP, 0, 0, 1, 1, pOwner ? pOwner->GetSafeHwnd() : nullptr, nullptr);
}

void CFenuiTipWindow::ShowAt(const CRect& rcScreen, const CString& strText, HFONT hFont)
{
    m_strText = strText;
    // The font is borrowed: it is never deleted here and must outlive any repaint of the tip.
    m_hFont = hFont;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, rcScreen.left, rcScreen.top, rcScreen.Width(), rcScreen.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A tip with new text at the same place and size would otherwise keep the old picture.
    Invalidate();
}

void CFenuiTipWindow::HideTip()
{
    if (m_hWnd && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

CRect CFenuiTipWindow::TextRect(const CRect& rcClient)
{
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    // For a client area 0,0,100,20 the frame's pixel makes left 1, and the added 1 makes it 2,
    // which is kTextIndent.
    rc.left += CFenuiTips::kTextIndent - 1;
    return rc;
}

BOOL CFenuiTipWindow::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the paint fills everything
}

void CFenuiTipWindow::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    CDC* pDC = CDC::FromHandle(hdc);
    if (pDC)
    {
        CRect rcClient;
        GetClientRect(&rcClient);
        const HGDIOBJ hOldFont =
            pDC->SelectObject(m_hFont ? m_hFont : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        m_pTips->OnDrawTip(pDC, rcClient);
        m_pTips->OnDrawTipText(pDC, TextRect(rcClient), m_strText);
        if (hOldFont)
            pDC->SelectObject(hOldFont);
    }
    ::EndPaint(m_hWnd, &ps);
}
