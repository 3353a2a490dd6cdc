#pragma once
#include "platform/win/WinApi.h"

// Sixteen colour swatches; a click (or the arrow keys) selects one, which is framed and
// named below the grid.
inline constexpr LPCWSTR kSwatchPanelClass = L"TabrixGallerySwatches";
void RegisterSwatchPanel();
