/*
 * Runs one press at a time, from Begin to Finish, with g_session as the record of what is held.
 * Begin hit-tests the press and captures the mouse to the tracker's own window, whose Proc feeds
 * moves to OnMove and timer ticks to OnRepeat. Losing the capture, by release of the button or
 * otherwise, leads to Finish. The bar's state is looked up again for each message and not kept,
 * since the owner runs its own code on a request and may destroy the window.
 */
#include "platform/ctl/ScrollBarTracker.h"

#include <optional>

#include "platform/win/WinApi.h"

namespace
{
constexpr UINT_PTR kRepeatTimer = 1;
constexpr const wchar_t* kTrackerClass = L"TabrixScrollBarTracker";

struct Session
{
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    ScrollBarPart part = ScrollBarPart::None;
    int grab = 0;             // pointer offset from the thumb's leading edge
    bool pressedLook = true;  // the pointer is over the part held
};
std::optional<Session> g_session;
HWND g_window = nullptr;

int Along(bool vertical, CPoint p) { return vertical ? p.y : p.x; }

WORD CodeFor(ScrollBarPart part)
{
    switch (part)
    {
    case ScrollBarPart::LineUp:
        return SB_LINEUP;
    case ScrollBarPart::LineDown:
        return SB_LINEDOWN;
    case ScrollBarPart::PageUp:
        return SB_PAGEUP;
    case ScrollBarPart::PageDown:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

bool ArrowUsable(const ScrollBarState& state, ScrollBarPart part)
{
    if (part == ScrollBarPart::LineUp)
        return !(state.DisabledArrows() & ESB_DISABLE_LTUP);
    if (part == ScrollBarPart::LineDown)
        return !(state.DisabledArrows() & ESB_DISABLE_RTDN);
    return true;
}

CPoint CursorNow()
{
    POINT p{};
    GetCursorPos(&p);
    return CPoint(p.x, p.y);
}
}  // namespace

void ScrollBarTracker::RegisterClass()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &ScrollBarTracker::Proc;
    wc.lpszClassName = kTrackerClass;
    ::RegisterClass(&wc);
}

HWND ScrollBarTracker::Window()
{
    if (!g_window || !IsWindow(g_window))
        g_window = CreateWindowEx(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kTrackerClass, L"", WS_POPUP, 0, 0, 1, 1,
                                  nullptr, nullptr, nullptr, nullptr);
    return g_window;
}

void ScrollBarTracker::Begin(HWND hwnd, int bar, CPoint screen)
{
    if (g_session || !IsWindowEnabled(hwnd))
        return;
    ScrollBarState* state = FindScrollBarState(hwnd, bar);
    if (!state || !state->Usable())
        return;
    const bool vertical = ScrollBarIsVertical(hwnd, bar);
    const ScrollBarLayout layout = state->Layout(ScrollBarScreenRect(hwnd, bar), vertical);
    const ScrollBarPart part = layout.PartAt(screen);
    if (part == ScrollBarPart::None || !ArrowUsable(*state, part))
        return;
    const HWND tracker = Window();
    if (!tracker)
        return;
    // The grab offset keeps the thumb under the same point of the pointer: pressed at 100 on a
    // thumb that starts at 92 it is 8, and OnMove takes 8 off each later pointer position. The
    // session is set before the bar is redrawn, as PressedPart reads it.
    g_session = Session{hwnd, bar, part, Along(vertical, screen) - Along(vertical, layout.thumb.TopLeft()), true};
    SetCapture(tracker);
    if (part == ScrollBarPart::Thumb)
    {
        state->BeginTrack();
        RedrawScrollBar(hwnd, bar);
        return;
    }
    RedrawScrollBar(hwnd, bar);
    // The timer starts before the request goes out, because the owner's handler may end the press
    // and Finish must then find a timer to stop.
    SetTimer(tracker, kRepeatTimer, kFirstRepeatMs, nullptr);
    Request(CodeFor(part));
}

ScrollBarPart ScrollBarTracker::PressedPart(HWND hwnd, int bar)
{
    if (!g_session || g_session->hwnd != hwnd || g_session->bar != bar || !g_session->pressedLook)
        return ScrollBarPart::None;
    return g_session->part;
}

void ScrollBarTracker::Request(WORD code)
{
    if (!g_session)
        return;
    ScrollBarState* state = FindScrollBarState(g_session->hwnd, g_session->bar);
    SendScrollRequest(g_session->hwnd, g_session->bar, code, state ? state->TrackPos() : 0);
}

void ScrollBarTracker::OnMove(CPoint screen)
{
    if (!g_session)
        return;
    const Session s = *g_session;
    ScrollBarState* state = FindScrollBarState(s.hwnd, s.bar);
    if (!state)
        return;
    const bool vertical = ScrollBarIsVertical(s.hwnd, s.bar);
    const ScrollBarLayout layout = state->Layout(ScrollBarScreenRect(s.hwnd, s.bar), vertical);
    if (s.part != ScrollBarPart::Thumb)
    {
        const bool over = layout.PartAt(screen) == s.part;
        if (over != s.pressedLook)
        {
            g_session->pressedLook = over;
            RedrawScrollBar(s.hwnd, s.bar);
        }
        return;
    }
    const int pos = state->PosFromThumb(layout, vertical, Along(vertical, screen) - s.grab);
    // Several pixels can map to one position; the owner hears of a drag only when the position
    // changes.
    if (pos == state->TrackPos())
        return;
    state->SetTrackPos(pos);
    RedrawScrollBar(s.hwnd, s.bar);
    SendScrollRequest(s.hwnd, s.bar, SB_THUMBTRACK, pos);
}

void ScrollBarTracker::OnRepeat()
{
    if (!g_session)
        return;
    // Setting the same timer id again replaces the first wait of 400 ms with the 50 ms rate. It
    // comes before the checks, so a pointer that leaves the part and returns resumes the repeat.
    SetTimer(Window(), kRepeatTimer, kRepeatMs, nullptr);
    const Session s = *g_session;
    ScrollBarState* state = FindScrollBarState(s.hwnd, s.bar);
    if (!state || !state->Usable())
        return;
    const ScrollBarLayout layout =
        state->Layout(ScrollBarScreenRect(s.hwnd, s.bar), ScrollBarIsVertical(s.hwnd, s.bar));
    // A page repeat stops once the thumb has reached the pointer.
    if (layout.PartAt(CursorNow()) != s.part)
        return;
    Request(CodeFor(s.part));
}

void ScrollBarTracker::Finish()
{
    if (!g_session)
        return;
    const Session s = *g_session;
    if (g_window && IsWindow(g_window))
        KillTimer(g_window, kRepeatTimer);
    ScrollBarState* state = FindScrollBarState(s.hwnd, s.bar);
    if (s.part == ScrollBarPart::Thumb && state)
    {
        // The track position stays readable while the owner handles the final position.
        SendScrollRequest(s.hwnd, s.bar, SB_THUMBPOSITION, state->TrackPos());
        // Looked up anew because the owner may have destroyed the bar while handling the message.
        // Ending the track lets the thumb fall back to the stored position, so it stays where it
        // was dropped only if the owner has set that position.
        if ((state = FindScrollBarState(s.hwnd, s.bar)))
            state->EndTrack();
    }
    // Cleared before the last request and redraw, so PressedPart answers None when the bar is
    // painted, and a Finish entered from the owner's handler returns at once.
    g_session.reset();
    if (IsWindow(s.hwnd))
    {
        SendScrollRequest(s.hwnd, s.bar, SB_ENDSCROLL, 0);
        RedrawScrollBar(s.hwnd, s.bar);
    }
}

LRESULT ScrollBarTracker::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_MOUSEMOVE: {
        CPoint p = CPoint::FromLParam(lParam);
        ClientToScreen(hwnd, &p);
        OnMove(p);
        return 0;
    }
    case WM_LBUTTONUP: {
        CPoint p = CPoint::FromLParam(lParam);
        ClientToScreen(hwnd, &p);
        // The release point counts as a last move, so a thumb lands where the button went up even
        // if no move message came.
        OnMove(p);
        ReleaseCapture();  // WM_CAPTURECHANGED finishes
        // Needed if the release brought no WM_CAPTURECHANGED, as when the capture was already
        // gone.
        if (g_session)
            Finish();
        return 0;
    }
    case WM_CAPTURECHANGED:
        Finish();
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            OnRepeat();
        return 0;
    case WM_NCDESTROY:
        if (hwnd == g_window)
            g_window = nullptr;
        g_session.reset();
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
