#pragma once
#include "platform/win/WinApi.h"

// Counts the ticks of a 500 ms timer and lights one of ten lamps per tick.
inline constexpr LPCWSTR kTimerPanelClass = L"TabrixGalleryTimer";
void RegisterTimerPanel();
