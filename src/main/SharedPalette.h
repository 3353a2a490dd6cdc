#pragma once
// The palette that list controls and combo boxes select before they paint, so that the
// colour swatches keep their colours on a display with a 256-entry system palette.
class CPalette;

// Program-wide; null unless the display works with a 256-entry system palette.
extern CPalette* g_pSharedPalette;

// Makes the shared palette once, on a palette display; answers it (null on any other
// display, where nothing is made).
CPalette* CreateSharedPalette();

// Deletes the shared palette and sets it back to null; called when a main dialog goes.
void DeleteSharedPalette();
