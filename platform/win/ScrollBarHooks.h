#pragma once
// The standard scroll bars of a window (WS_HSCROLL, WS_VSCROLL) live in its frame, but
// their state and drawing belong to the scroll-bar code of the controls library, which
// installs these hooks when it loads.
#include "platform/base/Rect.h"
#include "platform/win/Messages.h"

struct NonClientScrollBarHooks
{
    // Draws one bar into rect (window coordinates) on a window DC.
    void (*paint)(HWND hwnd, HDC windowDC, bool vertical, const RECT& rect) = nullptr;
    // A button press on a bar (hit is HTHSCROLL or HTVSCROLL); runs until released.
    void (*track)(HWND hwnd, LRESULT hit, POINT screen) = nullptr;
};

void SetNonClientScrollBarHooks(const NonClientScrollBarHooks* hooks);
const NonClientScrollBarHooks* GetNonClientScrollBarHooks();
// Window coordinates of a window's standard bar (empty when it has none).
CRect NonClientScrollBarRect(HWND hwnd, bool vertical);
