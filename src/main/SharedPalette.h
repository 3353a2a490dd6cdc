#pragma once
// The palette that list controls and combo boxes select before they paint, so that the
// colour swatches keep their colours on a display with a 256-entry system palette.
class CPalette;

// Program-wide; null unless the display works with a 256-entry system palette.
extern CPalette* g_pSharedPalette;

// Makes the shared palette once, on a palette display, and answers it (null on any other
// display, where nothing is made). Every call counts the caller as one more user of the
// palette and is matched by one DeleteSharedPalette.
CPalette* CreateSharedPalette();

// The caller stops using the shared palette. Several editors in one process share it, and
// controls keep its handle, so only the last user deletes it and sets it back to null.
void DeleteSharedPalette();
