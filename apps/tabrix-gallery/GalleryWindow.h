#pragma once
#include "platform/win/WinApi.h"

// The gallery's main window: four panels in a grid under a line of help. Closing it
// ends the message loop.
HWND CreateGalleryWindow();
