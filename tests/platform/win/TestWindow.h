#pragma once
// Plain windows for tests: each gets a handler for the messages the test cares about and
// can paint its client area in one colour.
#include <functional>
#include <optional>

#include "platform/win/WinApi.h"

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// A visible top-level window (or child when parent is given) of the test class.
HWND MakeTestWindow(const CRect& rect, HWND parent = nullptr, DWORD style = 0, Handler handler = {},
                    COLORREF fill = 0xFFFFFFFF, int id = 0);
void SetHandler(HWND hwnd, Handler handler);
