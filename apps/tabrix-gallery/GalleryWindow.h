#pragma once
// The gallery's main window: a tab control whose pages show the platform's parts so far.
// The keyboard works as in a dialog (Tab, arrows within groups, mnemonics with Alt) and
// Ctrl+Tab turns the pages.
#include <string>

#include "platform/win/WinApi.h"

// Makes and shows the gallery (and its drop window) on the first page. With
// endsMessageLoop, closing it posts WM_QUIT. Null on failure.
HWND CreateGalleryWindow(bool endsMessageLoop = true);

int GalleryPageCount();
// The page's title as its tab shows it, without mnemonic marks.
std::wstring GalleryPageTitle(int page);
// Shows page `page` (0-based) as a click on its tab would; false for a bad index.
bool ShowGalleryPage(HWND gallery, int page);
// The window of page `page`, showing or not.
HWND GalleryPageWindow(HWND gallery, int page);
