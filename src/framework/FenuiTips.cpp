/*
 * Turns a control's messages into a delayed tip over a truncated item. DoFenuiMessage passes mouse
 * moves to TrackTipAt, which arms a timer for the item under the pointer; OnTipTimer checks that
 * the pointer is still there and lets ShowTipFor open the window. HideTip is the common way back
 * to the idle state, with both item numbers at -1. The tip window is created when the first tip is
 * due and then reused.
 */
#include "src/framework/FenuiTips.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/mfc/Wnd.h"
#include "src/framework/FenuiBaseDialog.h"
#include "src/framework/FenuiTipWindow.h"

namespace
{
// Border and breathing space around the text inside the tip window.
constexpr int kTipPaddingX = CFenuiTips::kTextIndent + 2;
// Counted once above and once below the text, while kTipPaddingX is the whole horizontal
// allowance.
constexpr int kTipPaddingY = 2;
}  // namespace

CFenuiTips::CFenuiTips(CWnd* pControl) : m_pControl(pControl) {}

CFenuiTips::~CFenuiTips()
{
    if (m_pTipWindow)
    {
        // The handle may be gone already, since an owned popup is destroyed with its owner; the
        // object still has to be deleted.
        if (m_pTipWindow->m_hWnd)
            m_pTipWindow->DestroyWindow();
        delete m_pTipWindow;
    }
}

// Content exactly as wide as its rectangle fits, and an empty rectangle never yields a tip.
bool CFenuiTips::IsTruncated(int nContentExtent, const CRect& rcItem)
{
    return !rcItem.IsRectEmpty() && nContentExtent > rcItem.Width();
}

CRect CFenuiTips::PlaceTipWindow(const CRect& rcItemScreen, CSize sizeText, const CRect& rcScreen)
{
    // An item 100 by 18 with text 150 by 16 gets a window of 154 by 20: 150 + 4 across, 16 + 2 * 2
    // down.
    const int cx = std::max<int>(rcItemScreen.Width(), sizeText.cx + kTipPaddingX);
    const int cy = std::max<int>(rcItemScreen.Height(), sizeText.cy + 2 * kTipPaddingY);
    CRect rc(rcItemScreen.left, rcItemScreen.top, rcItemScreen.left + cx, rcItemScreen.top + cy);
    // With left 1000, right 1154 and a screen 1100 wide, the shift is max(-54, -1000) = -54. The
    // second operand matters for a tip wider than the screen: it stops at the left edge, so the
    // start of the text stays readable.
    if (rc.right > rcScreen.right)
        rc.OffsetRect(std::max<int>(rcScreen.right - rc.right, rcScreen.left - rc.left), 0);
    if (rc.bottom > rcScreen.bottom)
        rc.OffsetRect(0, std::max<int>(rcScreen.bottom - rc.bottom, rcScreen.top - rc.top));
    return rc;
}

BOOL CFenuiTips::OnGetTipSupport()
{
    if (!m_pControl->m_hWnd || !m_pControl->IsWindowEnabled())
        return FALSE;
    const CFenuiBaseDialog* pDialog = CFenuiBaseDialog::FromChild(m_pControl->m_hWnd);
    if (!pDialog)
    {
        // A drop-down list lives in a popup of its own: its combo box's dialog decides.
        const HWND hOwner = ::GetWindow(m_pControl->m_hWnd, GW_OWNER);
        pDialog = hOwner ? CFenuiBaseDialog::FromChild(hOwner) : nullptr;
    }
    return pDialog && pDialog->GetUseTips() != 0;
}

// The base versions describe a control without items: -1 here keeps the timer from ever being
// armed.
int CFenuiTips::OnHitTipRect(CPoint) { return -1; }

CRect CFenuiTips::OnGetTipRect(int) { return CRect(); }

CString CFenuiTips::OnGetTipText(int) { return CString(); }

// The indent is included because the text starts that far inside the rectangle it is compared
// with.
int CFenuiTips::GetContentExtent(int nItem)
{
    const CString strText = OnGetTipText(nItem);
    if (strText.IsEmpty())
        return 0;
    return kTextIndent + MeasureText(strText).cx;
}

void CFenuiTips::OnDrawTip(CDC* pDC, const CRect& rcTip)
{
    // The whole area must be filled here, as the tip window suppresses its own background erasing.
    pDC->FillSolidRect(rcTip, kTipColor);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    pDC->Draw3dRect(rcTip, frame, frame);
}

void CFenuiTips::OnDrawTipText(CDC* pDC, const CRect& rcText, const CString& strText)
{
    CRect rc = rcText;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetSysColor(COLOR_INFOTEXT));
    // DT_NOPREFIX shows an ampersand in the text as it is instead of underlining the next letter.
    pDC->DrawText(strText, strText.GetLength(), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

HFONT CFenuiTips::ControlFont() const
{
    // WM_GETFONT answers null for a control that was never given a font.
    auto hFont = reinterpret_cast<HFONT>(m_pControl->SendMessage(WM_GETFONT));
    return hFont ? hFont : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

CSize CFenuiTips::MeasureText(const CString& strText) const
{
    CDC* pDC = m_pControl->GetDC();
    if (!pDC)
        return CSize();
    // Measuring needs the font the tip is drawn with, or the window would not match its text.
    const HGDIOBJ hOld = pDC->SelectObject(ControlFont());
    const CSize size = pDC->GetTextExtent(strText, strText.GetLength());
    if (hOld)
        pDC->SelectObject(hOld);
    m_pControl->ReleaseDC(pDC);
    return size;
}

BOOL CFenuiTips::IsTipVisible() const
{
    return m_pTipWindow && m_pTipWindow->m_hWnd && m_pTipWindow->IsWindowVisible();
}

// Cancels a pending tip as well as a visible one. Clearing m_nHotItem lets the next mouse move
// over the same item arm the timer again.
void CFenuiTips::HideTip()
{
    if (m_bTimerRunning && m_pControl->m_hWnd)
        m_pControl->KillTimer(kTipTimerID);
    m_bTimerRunning = false;
    m_nHotItem = -1;
    m_nTipItem = -1;
    m_rcTip.SetRectEmpty();
    if (m_pTipWindow)
        m_pTipWindow->HideTip();
}

void CFenuiTips::TrackTipAt(CPoint point)
{
    if (!OnGetTipSupport())
    {
        HideTip();
        return;
    }
    const int nItem = OnHitTipRect(point);
    // Moves within one item neither restart the delay nor hide its tip, so the delay counts from
    // entering the item.
    if (nItem == m_nHotItem)
        return;
    HideTip();
    if (nItem < 0)
        return;
    // Has to follow HideTip, which resets the hot item.
    m_nHotItem = nItem;
    m_pControl->SetTimer(kTipTimerID, kTipDelayMs);
    m_bTimerRunning = true;
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_pControl->m_hWnd;
    ::TrackMouseEvent(&tme);
}

void CFenuiTips::OnTipTimer()
{
    // A window timer repeats until it is killed, and one tick is enough.
    m_pControl->KillTimer(kTipTimerID);
    m_bTimerRunning = false;
    CPoint point;
    ::GetCursorPos(&point);
    m_pControl->ScreenToClient(&point);
    const int nItem = m_nHotItem;
    // During the delay the pointer may have left, the items may have moved or the control may have
    // been disabled.
    if (nItem < 0 || !OnGetTipSupport() || OnHitTipRect(point) != nItem)
    {
        HideTip();
        return;
    }
    ShowTipFor(nItem);
}

void CFenuiTips::ShowTipFor(int nItem)
{
    const CRect rcItem = OnGetTipRect(nItem);
    // An item that fits stays the hot item, so it is not timed again until the pointer leaves it
    // or a message hides the tip.
    if (!IsTruncated(GetContentExtent(nItem), rcItem))
        return;
    const CString strText = OnGetTipText(nItem);
    if (strText.IsEmpty())
        return;
    if (!m_pTipWindow)
        m_pTipWindow = new CFenuiTipWindow(this);
    if (!m_pTipWindow->m_hWnd && !m_pTipWindow->CreateTip(m_pControl))
        return;
    CRect rcScreen = rcItem;
    // Placement works in screen coordinates, while m_rcTip keeps the item's client rectangle.
    m_pControl->ClientToScreen(&rcScreen);
    const CRect rcDesktop(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    m_pTipWindow->ShowAt(PlaceTipWindow(rcScreen, MeasureText(strText), rcDesktop), strText, ControlFont());
    m_nTipItem = nItem;
    m_rcTip = rcItem;
}

// Apart from the tip timer, messages are only observed: FALSE leaves them to the control.
BOOL CFenuiTips::DoFenuiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
        TrackTipAt(CPoint::FromLParam(lParam));
        return FALSE;
    case WM_TIMER:
        if (wParam != kTipTimerID)
            return FALSE;
        OnTipTimer();
        if (pResult)
            *pResult = 0;
        return TRUE;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS:
    case WM_DESTROY:
        HideTip();
        return FALSE;
    case WM_SHOWWINDOW:
    case WM_ENABLE:
        // For both messages a zero wParam means the control is being hidden or disabled.
        if (!wParam)
            HideTip();
        return FALSE;
    default:
        return FALSE;
    }
}
