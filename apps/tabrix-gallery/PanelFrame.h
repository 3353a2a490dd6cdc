#pragma once
// What the gallery's panels share: a titled, framed box that takes the focus when
// clicked, passes Tab and Shift+Tab on to its sibling panels and shows a focus
// rectangle while it has the focus.
#include <optional>

#include "platform/base/Rect.h"
#include "platform/win/WinApi.h"

class CDC;

// A property of the panels' parent: the panel that had the focus last, to be given it
// back when the parent is activated again.
inline constexpr LPCWSTR kLastFocusProp = L"TabrixGalleryLastFocus";

// Focus, click-to-focus and Tab. Answers the result when the message was handled.
std::optional<LRESULT> HandlePanelFrame(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Paints the background, border and title (the window text); answers the rectangle
// left for the panel's content, in client coordinates.
CRect PaintPanelFrame(CDC& dc, HWND hwnd);
// Drawn last, over the content.
void PaintPanelFocus(CDC& dc, HWND hwnd);
// The next (or previous) panel among hwnd's siblings, wrapping around.
HWND NextPanel(HWND hwnd, bool backwards);
