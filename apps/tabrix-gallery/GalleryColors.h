#pragma once
// The named colours the gallery's lists offer, and a swatch painter they share.
#include <span>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"

class CDC;

struct NamedColor
{
    COLORREF color;
    const wchar_t* name;
};

std::span<const NamedColor> GalleryColors();
// A filled rectangle with a thin dark frame.
void PaintSwatch(CDC& dc, const CRect& rect, COLORREF color);
// A list cell showing a swatch before the colour's name, in the list's selection colours.
void PaintColorCell(CDC& dc, const CRect& cell, const NamedColor& color, bool selected, bool listHasFocus);
// "Red, RGB(255, 0, 0)".
std::wstring DescribeColor(const NamedColor& color);
