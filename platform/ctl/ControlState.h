#pragma once
// A control keeps its state object in the first extra slot of its window, as the
// platform's controls keep theirs in window extra bytes: GWLP_USERDATA stays free for
// the program that owns the control.
#include "platform/win/WinApi.h"

constexpr int kControlStateSlot = 0;
