/*
 * Builds each shape from solid strips one pixel wide or high, placed by integer arithmetic or
 * rounding, so no edge is blended.
 */
#include "platform/ctl/ControlGlyphs.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/DC.h"

void DrawArrowGlyph(CDC& dc, const CRect& rect, GlyphDirection direction, int size, COLORREF color)
{
    const CPoint c = rect.CenterPoint();
    const bool vertical = direction == GlyphDirection::Up || direction == GlyphDirection::Down;
    // Row i (0 at the tip) is 2i+1 pixels wide.
    const int tipOffset = size / 2;
    for (int i = 0; i < size; ++i)
    {
        // Strips run from the tip to the base. For Down with size 4, `along` goes 2, 1, 0, -1
        // while the widths go 1, 3, 5, 7.
        const int along =
            (direction == GlyphDirection::Up || direction == GlyphDirection::Left) ? -tipOffset + i : tipOffset - i;
        if (vertical)
            dc.FillSolidRect(c.x - i, c.y + along, 2 * i + 1, 1, color);
        else
            dc.FillSolidRect(c.x + along, c.y - i, 1, 2 * i + 1, color);
    }
}

void DrawCheckGlyph(CDC& dc, const CRect& box, COLORREF color)
{
    // Two strokes, three pixels thick: down to the lowest point, then up to the right.
    const int w = box.Width();
    const int x0 = box.left + w / 5, yMid = box.top + box.Height() / 2;
    const int xLow = box.left + w * 2 / 5, yLow = box.bottom - box.Height() / 4;
    const int x1 = box.right - w / 6, yTop = box.top + box.Height() / 5;
    for (int x = x0; x <= xLow; ++x)
    {
        // In a very narrow box both ends of the stroke can share one x; the minimum of 1 prevents
        // a division by zero.
        const int y = yMid + (yLow - yMid) * (x - x0) / std::max(1, xLow - x0);
        dc.FillSolidRect(x, y - 1, 1, 3, color);
    }
    for (int x = xLow; x <= x1; ++x)
    {
        const int y = yLow + (yTop - yLow) * (x - xLow) / std::max(1, x1 - xLow);
        dc.FillSolidRect(x, y - 1, 1, 3, color);
    }
}

void DrawDiscGlyph(CDC& dc, const CRect& box, COLORREF color)
{
    const double r = std::min(box.Width(), box.Height()) / 2.0;
    const double cx = box.left + box.Width() / 2.0, cy = box.top + box.Height() / 2.0;
    for (int y = box.top; y < box.bottom; ++y)
    {
        // Rows are measured at their pixel centres. In an 8 by 8 box the first row has dy -3.5 and
        // half about 1.94, so it spans 2 to 6.
        const double dy = y + 0.5 - cy;
        if (std::abs(dy) > r)
            continue;
        const double half = std::sqrt(r * r - dy * dy);
        const int left = static_cast<int>(std::lround(cx - half)), right = static_cast<int>(std::lround(cx + half));
        if (right > left)
            dc.FillSolidRect(left, y, right - left, 1, color);
    }
}
