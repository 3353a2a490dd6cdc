#pragma once
// The standard scroll bars in the frame of any window (WS_HSCROLL, WS_VSCROLL): their
// state by window, and the hooks through which the window system draws and tracks them.
#include <array>

#include "platform/ctl/ScrollBarState.h"

class WindowScrollBars
{
public:
    // The bars of hwnd; created with the default range 0 to 100 when `create` is set.
    static WindowScrollBars* Of(HWND hwnd, bool create);
    static void InstallHooks();

    ScrollBarState& Bar(int bar) { return m_bars[bar == SB_VERT ? 1 : 0]; }

private:
    std::array<ScrollBarState, 2> m_bars{ScrollBarState(100), ScrollBarState(100)};
};
