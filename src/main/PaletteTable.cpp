#include "src/main/PaletteTable.h"

#include "platform/base/Color.h"

const std::array<COLORREF, kPaletteTableSize> g_aPaletteTable = VX_Palette_Table::colors;

int FindPaletteIndex(COLORREF color) { return VX_Palette_Table::find(color); }

bool IsPaletteColor(COLORREF color) { return FindPaletteIndex(color) >= 0; }

COLORREF GetPaletteTableColor(int colorNumber)
{
    // Colour numbers outside the table (the -1 of styles that have none, or an index the
    // colour dialog answers beyond 255) paint white rather than reading past the table.
    if (colorNumber < 0 || colorNumber >= kPaletteTableSize)
        return RGB(255, 255, 255);
    return g_aPaletteTable[static_cast<std::size_t>(colorNumber)];
}

COLORREF GetPaletteColor(int colorNumber) { return PALETTE_RELATIVE_FLAG | GetPaletteTableColor(colorNumber); }
