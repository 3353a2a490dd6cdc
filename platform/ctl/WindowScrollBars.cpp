/*
 * Keeps a pair of scroll bar states for each window that needs them and builds the scroll
 * functions on top. Calls for a frame bar reach their state through WindowScrollBars::Of, while
 * reads and writes for SB_CTL are sent to the control as messages. SetScrollPos and SetScrollRange
 * each fill in a SCROLLINFO and go through SetScrollInfo, and the matching getters go through
 * GetScrollInfo. Painting comes in through the installed hooks or through RedrawScrollBar, and
 * both ways end in PaintFrameBar.
 */
#include "platform/ctl/WindowScrollBars.h"

#include <map>

#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ScrollBarControl.h"
#include "platform/ctl/ScrollBarTracker.h"
#include "platform/gdi/DC.h"
#include "platform/win/ScrollBarHooks.h"
#include "platform/win/WinApi.h"

namespace
{
// Handles are never reused, so entries of destroyed windows can be dropped at leisure.
std::map<HWND, WindowScrollBars>& AllBars()
{
    static std::map<HWND, WindowScrollBars> bars;
    return bars;
}

void DropDeadWindows()
{
    // Erasing during the walk works because erase returns the following iterator; the erased one
    // must not be advanced.
    auto& all = AllBars();
    for (auto it = all.begin(); it != all.end();)
        it = IsWindow(it->first) ? std::next(it) : all.erase(it);
}

bool IsFrameBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }
DWORD StyleOf(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }
bool HasBarStyle(HWND hwnd, int bar)
{
    return (static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & StyleOf(bar)) != 0;
}

void PaintFrameBar(HWND hwnd, HDC windowDC, bool vertical, const RECT& rect)
{
    CDC* dc = CDC::FromHandle(windowDC);
    if (!dc)
        return;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    // State is created on demand here, so a window whose style was set directly, with no scroll
    // function called yet, still paints with the default range.
    WindowScrollBars* bars = WindowScrollBars::Of(hwnd, true);
    bars->Bar(bar).Paint(*dc, CRect(rect), vertical, ScrollBarTracker::PressedPart(hwnd, bar), IsWindowEnabled(hwnd));
}

void TrackFrameBar(HWND hwnd, LRESULT hit, POINT screen)
{
    ScrollBarTracker::Begin(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ, CPoint(screen.x, screen.y));
}

// Static storage matters, since InstallHooks hands out the address of this object and not a copy.
const NonClientScrollBarHooks kHooks{&PaintFrameBar, &TrackFrameBar};

void RegisterScrollBars()
{
    WindowScrollBars::InstallHooks();
    ScrollBarTracker::RegisterClass();
}
const ControlClassRegistrar kRegistrar(&RegisterScrollBars);

// Shows or hides a frame bar; the frame is recalculated so the client area follows.
bool SetFrameBarShown(HWND hwnd, int bar, bool show)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | StyleOf(bar)) : (style & ~StyleOf(bar));
    // The result tells SetScrollInfo whether the frame was recalculated. When the style bit
    // already has the wanted value, nothing is sent to the window.
    if (wanted == style)
        return false;
    SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // The style bit alone does not move the client area. SWP_FRAMECHANGED forces the
    // recalculation, and the other flags keep position, size, Z order and activation as they are.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}
}  // namespace

WindowScrollBars* WindowScrollBars::Of(HWND hwnd, bool create)
{
    auto& all = AllBars();
    auto it = all.find(hwnd);
    if (it != all.end())
        return &it->second;
    if (!create || !IsWindow(hwnd))
        return nullptr;
    // Dead entries are swept only when a new one is about to be added, so plain lookups stay
    // cheap. Map nodes do not move, so pointers to the bars of living windows survive both the
    // sweep and the insertion.
    DropDeadWindows();
    return &all[hwnd];
}

void WindowScrollBars::InstallHooks() { SetNonClientScrollBarHooks(&kHooks); }

// Services for the tracker.

ScrollBarState* FindScrollBarState(HWND hwnd, int bar)
{
    if (!IsWindow(hwnd))
        return nullptr;
    if (bar == SB_CTL)
    {
        ScrollBarControl* control = ScrollBarControl::From(hwnd);
        return control ? &control->State() : nullptr;
    }
    if (!IsFrameBar(bar))
        return nullptr;
    // A lookup creates state only if the window has the style for this bar. A hidden bar that was
    // used before is still found, and one that never existed gives null.
    WindowScrollBars* bars = WindowScrollBars::Of(hwnd, HasBarStyle(hwnd, bar));
    return bars ? &bars->Bar(bar) : nullptr;
}

bool ScrollBarIsVertical(HWND hwnd, int bar)
{
    if (bar == SB_CTL)
        return (static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & SBS_VERT) != 0;
    return bar == SB_VERT;
}

CRect ScrollBarScreenRect(HWND hwnd, int bar)
{
    if (bar == SB_CTL)
    {
        CRect r;
        GetClientRect(hwnd, r);
        // A RECT is passed as two points, top-left and bottom-right; the null target window means
        // screen coordinates.
        MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(static_cast<RECT*>(r)), 2);
        return r;
    }
    CRect window;
    GetWindowRect(hwnd, window);
    // The frame rectangle is relative to the window's own corner. A bar at x 200 in a window whose
    // left edge is at 300 therefore starts at screen x 500.
    return NonClientScrollBarRect(hwnd, bar == SB_VERT) + window.TopLeft();
}

void RedrawScrollBar(HWND hwnd, int bar)
{
    if (!IsWindowVisible(hwnd))
        return;
    if (bar == SB_CTL)
    {
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    // A control repaints itself later through invalidation, but a frame bar lies outside the
    // client area, so it is painted at once on a window DC. An empty rectangle means there is no
    // bar to draw.
    const CRect rect = NonClientScrollBarRect(hwnd, bar == SB_VERT);
    if (rect.IsRectEmpty())
        return;
    HDC hdc = GetWindowDC(hwnd);
    PaintFrameBar(hwnd, hdc, bar == SB_VERT, rect);
    ReleaseDC(hwnd, hdc);
}

void SendScrollRequest(HWND hwnd, int bar, WORD code, int pos)
{
    const bool vertical = ScrollBarIsVertical(hwnd, bar);
    const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    // The message has only 16 bits for the position, so 70000 arrives as 4464. A receiver with a
    // larger range has to read the position through GetScrollInfo.
    const WPARAM wParam = MAKEWPARAM(code, static_cast<WORD>(pos));
    if (bar == SB_CTL)
    {
        // A control reports to its parent and passes its own handle in lParam; a frame bar reports
        // to its own window with lParam 0, which is how a handler tells them apart.
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, msg, wParam, reinterpret_cast<LPARAM>(hwnd));
        return;
    }
    SendMessage(hwnd, msg, wParam, 0);
}

// The bar functions.

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if (!info || !IsWindow(hwnd))
        return 0;
    if (bar == SB_CTL)
        return static_cast<int>(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
    if (!IsFrameBar(bar))
        return 0;
    ScrollBarState& state = WindowScrollBars::Of(hwnd, true)->Bar(bar);
    const int pos = state.SetInfo(*info);
    bool frameChanged = false;
    // Only a change of range or page can show or hide the bar; setting just the position leaves
    // the frame alone.
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
    {
        // A range with nothing to scroll hides the bar, or only disables it when asked to.
        const bool scrollable = state.Scrollable();
        const bool keep = (info->fMask & SIF_DISABLENOSCROLL) != 0;
        // The disabled mark is set only for a bar that has nothing to scroll but must stay
        // visible. Each later range or page change computes it afresh, so it clears once there is
        // something to scroll.
        state.SetDisabledForNoScroll(!scrollable && keep);
        if (scrollable || keep)
            frameChanged = SetFrameBarShown(hwnd, bar, true);
        else
            frameChanged = SetFrameBarShown(hwnd, bar, false);
    }
    // After a frame change no separate redraw is made here, because SetFrameBarShown has already
    // had the frame recalculated.
    if (redraw && !frameChanged && IsWindow(hwnd))
        RedrawScrollBar(hwnd, bar);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info)
{
    if (!info || !IsWindow(hwnd))
        return FALSE;
    if (bar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
    ScrollBarState* state = FindScrollBarState(hwnd, bar);
    // A mask that asks for none of the SIF_ALL values, such as SIF_DISABLENOSCROLL alone, counts
    // as failure.
    if (!state || !(info->fMask & SIF_ALL))
        return FALSE;
    state->GetInfo(*info);
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    SCROLLINFO old;
    // The old position has to be read before SetScrollInfo overwrites it, because it is the return
    // value.
    old.fMask = SIF_POS;
    if (!GetScrollInfo(hwnd, bar, &old) && bar != SB_CTL && !IsFrameBar(bar))
        return 0;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old.nPos;
}

int GetScrollPos(HWND hwnd, int bar)
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    // A result of 0 can mean position 0 or failure; GetScrollInfo tells the two apart.
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    // Equal limits are accepted and only a reversed range is refused. Since the range goes through
    // SetScrollInfo, this call can also show or hide a frame bar.
    if (!IsWindow(hwnd) || maxPos < minPos || (bar != SB_CTL && !IsFrameBar(bar)))
        return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    if (!minPos || !maxPos)
        return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info))
    {
        *minPos = *maxPos = 0;
        return FALSE;
    }
    *minPos = info.nMin;
    *maxPos = info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (bar == SB_CTL)
    {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (!IsFrameBar(bar) && bar != SB_BOTH)
        return FALSE;
    // Creating the entry first means the state can still be found after the style bit is cleared
    // below.
    WindowScrollBars::Of(hwnd, true);
    if (bar == SB_BOTH)
    {
        SetFrameBarShown(hwnd, SB_HORZ, show != FALSE);
        SetFrameBarShown(hwnd, SB_VERT, show != FALSE);
    }
    else
    {
        SetFrameBarShown(hwnd, bar, show != FALSE);
    }
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (bar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH)
        return FALSE;
    WindowScrollBars* bars = WindowScrollBars::Of(hwnd, true);
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT})
    {
        if (bar != SB_BOTH && static_cast<int>(bar) != b)
            continue;
        ScrollBarState& state = bars->Bar(b);
        // Only the two arrow bits are compared. A bar already in the wanted state is not redrawn,
        // and if that holds for each bar asked for, the result is FALSE.
        if (state.DisabledArrows() == (arrows & ESB_DISABLE_BOTH))
            continue;
        state.SetDisabledArrows(arrows);
        changed = true;
        RedrawScrollBar(hwnd, b);
    }
    return changed ? TRUE : FALSE;
}
