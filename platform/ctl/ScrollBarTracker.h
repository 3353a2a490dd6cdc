#pragma once
// A press on a scroll bar, from button down to release: arrows and the shaft send their
// requests at once and repeat while held, the thumb sends track positions while dragged.
// The mouse is captured by a hidden window of the tracker, so the same code serves the
// frame bars (whose window procedure is the application's) and the scroll bar control,
// and nothing blocks in a loop of its own while the button is down.
#include "platform/base/Rect.h"
#include "platform/ctl/ScrollBarState.h"

class ScrollBarTracker
{
public:
    static constexpr UINT kFirstRepeatMs = 400;
    static constexpr UINT kRepeatMs = 50;

    // Starts tracking `bar` of hwnd (SB_HORZ, SB_VERT or SB_CTL) for a press at `screen`.
    static void Begin(HWND hwnd, int bar, CPoint screen);
    // The part held down on that bar, or None.
    static ScrollBarPart PressedPart(HWND hwnd, int bar);
    static void RegisterClass();

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static void OnMove(CPoint screen);
    static void OnRepeat();
    static void Finish();
    static void Request(WORD code);
    static HWND Window();
};

// The services a tracker needs from whoever owns the bar.
ScrollBarState* FindScrollBarState(HWND hwnd, int bar);
bool ScrollBarIsVertical(HWND hwnd, int bar);
CRect ScrollBarScreenRect(HWND hwnd, int bar);
void RedrawScrollBar(HWND hwnd, int bar);
// WM_HSCROLL / WM_VSCROLL to the bar's owner: the window itself for frame bars, the
// parent for the control (lParam = the control).
void SendScrollRequest(HWND hwnd, int bar, WORD code, int pos);
