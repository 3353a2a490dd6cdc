/*
 * Turns the messages of a scroll bar window into changes of one ScrollBarState and into scroll
 * requests. Handle is the hub: SBM_ messages read or change the state, key presses go through Key,
 * and a button press is handed to ScrollBarTracker, which runs the rest of it. Neither keys nor
 * the mouse change the stored position here; a request goes out, and the bar moves for good when a
 * new position is set in return. Paint draws from the same state and asks the tracker which part
 * is held.
 */
#include "platform/ctl/ScrollBarControl.h"

#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ScrollBarTracker.h"
#include "platform/gdi/DC.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{
void Register() { ScrollBarControl::RegisterClass(); }
const ControlClassRegistrar kRegistrar(&Register);
}  // namespace

void ScrollBarControl::RegisterClass()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &ScrollBarControl::Proc;
    wc.lpszClassName = WC_SCROLLBAR;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    ::RegisterClass(&wc);
}

ScrollBarControl* ScrollBarControl::From(HWND hwnd)
{
    // The class name is checked first because the state is then read as a ScrollBarControl, a type
    // that the handle alone does not prove.
    if (!IsWindow(hwnd) || GetClassNameOf(hwnd) != WC_SCROLLBAR)
        return nullptr;
    return WindowStateOf<ScrollBarControl>(hwnd);
}

bool ScrollBarControl::Vertical() const
{
    return (static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)) & SBS_VERT) != 0;
}

LRESULT ScrollBarControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ScrollBarControl>(hwnd, msg, wParam, lParam);
}

int ScrollBarControl::SetInfo(const SCROLLINFO& info, bool redraw)
{
    const int pos = m_state.SetInfo(info);
    // Only a change of range or page can alter whether there is something to scroll, so a plain
    // SIF_POS call leaves the flag alone. A range or page change without SIF_DISABLENOSCROLL
    // clears it.
    if (info.fMask & (SIF_RANGE | SIF_PAGE))
        m_state.SetDisabledForNoScroll(!m_state.Scrollable() && (info.fMask & SIF_DISABLENOSCROLL));
    if (redraw)
        InvalidateRect(m_hwnd, nullptr, FALSE);
    return pos;
}

LRESULT ScrollBarControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetWindowLongPtr(m_hwnd, GWL_STYLE) & WS_TABSTOP)
            SetFocus(m_hwnd);
        CPoint p = CPoint::FromLParam(lParam);
        // The tracker works in screen coordinates, since its own window and not this one receives
        // the later mouse messages.
        ClientToScreen(m_hwnd, &p);
        ScrollBarTracker::Begin(m_hwnd, SB_CTL, p);
        return 0;
    }
    case WM_KEYDOWN:
        Key(wParam);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_PRIOR ||
            wParam == VK_NEXT || wParam == VK_HOME || wParam == VK_END)
            SendScrollRequest(m_hwnd, SB_CTL, SB_ENDSCROLL, 0);
        return 0;
    case WM_GETDLGCODE:
        // Without this a dialog would take the arrow keys to move between its controls and Key
        // would not see them.
        return DLGC_WANTARROWS;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case SBM_SETPOS: {
        // SetInfo answers the new position, while this message answers the one before, so it is
        // saved first.
        const int old = m_state.Pos();
        SCROLLINFO info;
        info.fMask = SIF_POS;
        info.nPos = static_cast<int>(wParam);
        SetInfo(info, lParam != 0);
        return old;
    }
    case SBM_GETPOS:
        return m_state.Pos();
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int old = m_state.Pos();
        if (static_cast<int>(lParam) < static_cast<int>(wParam))
            return 0;
        SCROLLINFO info;
        info.fMask = SIF_RANGE;
        info.nMin = static_cast<int>(wParam);
        info.nMax = static_cast<int>(lParam);
        SetInfo(info, msg == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE: {
        auto* minPos = reinterpret_cast<int*>(wParam);
        auto* maxPos = reinterpret_cast<int*>(lParam);
        if (minPos)
            *minPos = m_state.Min();
        if (maxPos)
            *maxPos = m_state.Max();
        return 0;
    }
    case SBM_ENABLE_ARROWS: {
        if (m_state.DisabledArrows() == (wParam & ESB_DISABLE_BOTH))
            return FALSE;
        m_state.SetDisabledArrows(static_cast<UINT>(wParam));
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return TRUE;
    }
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
        return info ? SetInfo(*info, wParam != 0) : 0;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        if (!info || !(info->fMask & SIF_ALL))
            return FALSE;
        m_state.GetInfo(*info);
        return TRUE;
    }
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

void ScrollBarControl::Key(WPARAM vk)
{
    // SB_LINEUP and SB_LINELEFT share one value, as do the down and right codes, so the arrow keys
    // work on a bar of either direction.
    WORD code;
    switch (vk)
    {
    case VK_UP:
        code = SB_LINEUP;
        break;
    case VK_LEFT:
        code = SB_LINELEFT;
        break;
    case VK_DOWN:
        code = SB_LINEDOWN;
        break;
    case VK_RIGHT:
        code = SB_LINERIGHT;
        break;
    case VK_PRIOR:
        code = SB_PAGEUP;
        break;
    case VK_NEXT:
        code = SB_PAGEDOWN;
        break;
    case VK_HOME:
        code = SB_TOP;
        break;
    case VK_END:
        code = SB_BOTTOM;
        break;
    default:
        return;
    }
    if (!m_state.Usable() || !IsWindowEnabled(m_hwnd))
        return;
    SendScrollRequest(m_hwnd, SB_CTL, code, m_state.Pos());
}

void ScrollBarControl::Paint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwnd, &ps);
    if (CDC* dc = CDC::FromHandle(hdc))
    {
        CRect client;
        GetClientRect(m_hwnd, client);
        m_state.Paint(*dc, client, Vertical(), ScrollBarTracker::PressedPart(m_hwnd, SB_CTL), IsWindowEnabled(m_hwnd));
        if (GetFocus() == m_hwnd)
        {
            const ScrollBarLayout layout = m_state.Layout(client, Vertical());
            if (layout.hasThumb)
            {
                // A thumb is at least 8 long, so an inset of 3 at both ends leaves at least 2
                // along the bar.
                CRect focus = layout.thumb;
                focus.DeflateRect(3, 3);
                dc->DrawFocusRect(focus);
            }
        }
    }
    EndPaint(m_hwnd, &ps);
}
