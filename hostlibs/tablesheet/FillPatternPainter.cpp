/*
 * Draws a fill style's pattern clipped to a rectangle, then the rectangle's outline over it. paint
 * maps the style to calls of lines and squares, which may draw past the edges because the clip
 * cuts them off. The colour is the source the caller has set, and cairo's state is restored at the
 * end.
 */
#include "hostlibs/tablesheet/FillPatternPainter.h"

#include <cmath>

namespace
{

constexpr double kSpacing = 1.5;
constexpr double kLineWidth = 0.25;

enum Fill
{
    // The rest count up from here in the order of the stored values, to 72 for vertical_bars, so
    // the order must not change.
    solid = 64,
    checkerboard,
    crosshatch,
    diamonds,
    horizontal_bars,
    slant_left,
    slant_right,
    square_dots,
    vertical_bars
};

}  // namespace

void CFillPatternPainter::paint(cairo_t* cr, const SheetRect& rect, std::int32_t fillStyle)
{
    cairo_save(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
    cairo_set_line_width(cr, kLineWidth);
    switch (fillStyle)
    {
    case solid:
        cairo_paint(cr);
        break;
    case checkerboard:
        squares(cr, rect, kSpacing, true);
        break;
    case crosshatch:
        lines(cr, rect, 1, 0);
        lines(cr, rect, 0, 1);
        break;
    case diamonds:
        lines(cr, rect, 1, 1);
        lines(cr, rect, 1, -1);
        break;
    case horizontal_bars:
        lines(cr, rect, 1, 0);
        break;
    // With y growing downwards, direction (1, 1) falls to the right.
    case slant_left:
        lines(cr, rect, 1, 1);
        break;
    case slant_right:
        lines(cr, rect, 1, -1);
        break;
    case square_dots:
        squares(cr, rect, kSpacing / 2, false);
        break;
    case vertical_bars:
        lines(cr, rect, 0, 1);
        break;
    default:
        break;
    }
    // The clip must go before the outline is stroked, or it would cut away the outer half of the
    // line.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_line_width(cr, kLineWidth);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Parallel lines in direction (dx, dy), kSpacing apart, across the whole rectangle.
void CFillPatternPainter::lines(cairo_t* cr, const SheetRect& rect, double dx, double dy)
{
    // Directions are scaled to length 1, so diagonals are spaced as closely as horizontal lines.
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    // Width plus height is never less than the diagonal, so the lines cover the corners at any
    // angle.
    const double reach = rect.width + rect.height;
    for (double offset = -reach; offset <= reach; offset += kSpacing)
    {
        // A point offset along the normal (-uy, ux) from the centre, drawn both ways.
        const double cx = rect.centre_x() - uy * offset, cy = rect.centre_y() + ux * offset;
        cairo_move_to(cr, cx - ux * reach, cy - uy * reach);
        cairo_line_to(cr, cx + ux * reach, cy + uy * reach);
    }
    cairo_stroke(cr);
}

void CFillPatternPainter::squares(cairo_t* cr, const SheetRect& rect, double size, bool checker)
{
    // A checkerboard steps by one square and skips every other one; dots step by two, which leaves
    // gaps as wide as the dots.
    const double step = checker ? size : 2 * size;
    int row = 0;
    for (double y = rect.y; y < rect.bottom(); y += step, ++row)
    {
        int column = 0;
        for (double x = rect.x; x < rect.right(); x += step, ++column)
        {
            if (!checker || (row + column) % 2 == 0)
                cairo_rectangle(cr, x, y, size, size);
        }
    }
    cairo_fill(cr);
}
