#pragma once
#include "platform/win/WinApi.h"

// Text drawn with word breaks, an end ellipsis and a path ellipsis, each in a framed
// box so that its bounds are visible.
inline constexpr LPCWSTR kTextPanelClass = L"TabrixGalleryText";
void RegisterTextPanel();
