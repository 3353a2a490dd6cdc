#pragma once
#include "platform/win/WinApi.h"

// The last key, character and mouse button the gallery received and where the mouse
// is, whichever window they went to (seen through a message hook).
inline constexpr LPCWSTR kInputPanelClass = L"TabrixGalleryInput";
void RegisterInputPanel();
