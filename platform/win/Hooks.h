#pragma once
// Calls into the hook chains from inside the window system. Internal to platform/win.
#include "platform/win/Messages.h"

// Runs the most recently installed WH_CBT hook (0 when there is none).
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);
