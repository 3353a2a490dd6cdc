#pragma once
#include "platform/base/Point.h"
#include "platform/base/Types.h"

// The one entry for raw input: the display backend and the test robot both call these.
// Events are queued and turned into window messages (hit testing, capture, focus,
// activation, double clicks) when the message loop takes them.
enum class MouseButton
{
    Left,
    Right,
    Middle
};

void InputMouseMove(CPoint screen);
void InputMouseButton(MouseButton button, bool down, CPoint screen);
void InputMouseWheel(int delta, CPoint screen);
// A key change; ch is the character the key produces with the modifiers now down (0: none).
void InputKey(UINT vk, bool down, wchar_t ch = 0);
// A character typed without a key of its own (composed text); becomes WM_CHAR.
void InputChar(wchar_t ch);
bool HasPendingInput();
