#pragma once
#include "platform/base/Types.h"

// Colours are 0x00BBGGRR; the top byte carries the palette flags.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

constexpr COLORREF PALETTE_INDEX_FLAG = 0x01000000;     // low word is a palette index
constexpr COLORREF PALETTE_RELATIVE_FLAG = 0x02000000;  // nearest colour of the selected palette
constexpr COLORREF PALETTEINDEX(WORD i) { return PALETTE_INDEX_FLAG | i; }
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return PALETTE_RELATIVE_FLAG | RGB(r, g, b); }
constexpr COLORREF StripPaletteFlags(COLORREF c) { return c & 0x00FFFFFF; }
constexpr bool IsPaletteRelative(COLORREF c) { return (c & 0xFF000000) == PALETTE_RELATIVE_FLAG; }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Surfaces keep pixels as 0x00RRGGBB words; these convert at that boundary.
constexpr std::uint32_t ColorToPixel(COLORREF c)
{
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}
constexpr COLORREF PixelToColor(std::uint32_t p)
{
    return RGB(static_cast<BYTE>((p >> 16) & 0xFF), static_cast<BYTE>((p >> 8) & 0xFF), static_cast<BYTE>(p & 0xFF));
}
