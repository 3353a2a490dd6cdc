#pragma once
// The frame our window system draws around top-level windows and bordered controls:
// caption, close button, sizing border, client edge and the space of standard scroll bars.
#include "platform/base/Rect.h"
#include "platform/win/Window.h"

class NonClient
{
public:
    static constexpr int kCaptionHeight = 24;
    static constexpr int kScrollBarSize = 17;

    // How far the client area lies inside the window rectangle on each side.
    static CRect Insets(DWORD style, DWORD exStyle);
    static bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
    // Window coordinates of the caption bar and its close button (empty when none).
    static CRect CaptionRect(const Window* w);
    static CRect CloseButtonRect(const Window* w);
    static LRESULT HitTest(const Window* w, CPoint screen);
    static void Paint(Window* w, bool active);
};
