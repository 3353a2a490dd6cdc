#pragma once
// The fill styles' patterns, drawn into a rectangle of a sheet in the current source.
#include "hostlibs/tablesheet/SheetLayout.h"

#include <cairo.h>
#include <cstdint>

class CFillPatternPainter
{
public:
    // fillStyle 64..72 as the style stores it; any other value outlines the rectangle only.
    static void paint(cairo_t* cr, const SheetRect& rect, std::int32_t fillStyle);

private:
    static void lines(cairo_t* cr, const SheetRect& rect, double dx, double dy);
    static void squares(cairo_t* cr, const SheetRect& rect, double size, bool checker);
};
