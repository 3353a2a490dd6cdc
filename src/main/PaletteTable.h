#pragma once
// The editor's 256 colours by colour number, and the palette colour test that decides how
// a style's colour is stored (palette colour or true colour).
#include "hostlibs/vexgfx/VX_Palette_Table.h"
#include "platform/base/Types.h"

#include <array>

constexpr int kPaletteTableSize = VX_Palette_Table::size;

// Colours are 0x00BBGGRR. Entry 0 is white, 7 black; 10..249 run through 24 hues in
// five brightness levels, each at full and at half saturation; 250..255 are grays.
extern const std::array<COLORREF, kPaletteTableSize> g_aPaletteTable;

// The first entry that equals color in all 32 bits; -1 when the colour is not in the table.
int FindPaletteIndex(COLORREF color);
bool IsPaletteColor(COLORREF color);

// The entry of a colour number; white for a number outside 0..255.
COLORREF GetPaletteTableColor(int colorNumber);

// The colour to paint a colour number with: the table colour, palette-relative so that a
// palette display maps it to the nearest colour of the selected shared palette.
COLORREF GetPaletteColor(int colorNumber);
