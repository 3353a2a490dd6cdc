/*
 * Turns rectangles, lines, polygons, ellipses and glyphs into 32-bit pixels, cut to the clip
 * region. Polygons and ellipses are broken into one-row spans that end in FillRect, and wide lines
 * into squares that do the same. Thin lines test each pixel through Plot, and glyphs hand their
 * clipped parts to DrawCoverage. Pixels are written without a check against the surface size, so
 * the clip is what keeps writes in bounds.
 */
#include "platform/gdi/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GlyphBlend.h"

namespace
{

// The pattern repeats every 8 pixels and is anchored at the surface origin, not at the filled
// shape, so neighbouring fills join without a seam.
bool HatchHit(int hatch, int x, int y)
{
    const int hx = x & 7, hy = y & 7;
    switch (hatch)
    {
    case HS_HORIZONTAL:
        return hy == 0;
    case HS_VERTICAL:
        return hx == 0;
    case HS_FDIAGONAL:
        // The difference can be negative, and masking with 7 brings it back to 0 to 7. The hits
        // lie on x = y, a line falling to the right, while the sum of 7 below gives one rising to
        // the right.
        return ((hx - hy) & 7) == 0;
    case HS_BDIAGONAL:
        return ((hx + hy) & 7) == 7;
    case HS_CROSS:
        return hx == 0 || hy == 0;
    case HS_DIAGCROSS:
        return ((hx - hy) & 7) == 0 || ((hx + hy) & 7) == 7;
    default:
        return true;
    }
}

// On and off runs of the cosmetic styles, in pixels.
const std::vector<int>& DashPattern(int style)
{
    static const std::vector<int> solid;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style)
    {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        return solid;
    }
}

// Even pattern entries are on and odd ones off, so patterns need an even length to wrap back to an
// on run. With {18, 6}, calls 1 to 18 answer true, 19 to 24 false, and 25 true again. The pattern
// is held by reference and must outlive the walker.
class DashWalker
{
public:
    explicit DashWalker(const std::vector<int>& pattern) : m_pattern(pattern) {}
    bool NextIsOn()
    {
        if (m_pattern.empty())
            return true;
        const bool on = (m_index % 2) == 0;
        if (++m_step >= m_pattern[m_index])
        {
            m_step = 0;
            m_index = (m_index + 1) % m_pattern.size();
        }
        return on;
    }

private:
    const std::vector<int>& m_pattern;
    std::size_t m_index = 0;
    int m_step = 0;
};

// One row of a solid fill. Cell backgrounds and frame edges are thousands of short rows a
// repaint, so the row is written in four-word stores unrolled by four with one overlapping
// store for the rest, and the one-pixel rows of vertical edges skip the vector set-up.
inline void FillRow(std::uint32_t* out, int count, std::uint32_t pixel)
{
#if defined(__SSE2__)
    if (count >= 4)
    {
        const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
        // Unaligned stores are required because a row can begin at any pixel.
        auto store = [&](int at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), four); };
        int i = 0;
        for (; i + 16 <= count; i += 16)
        {
            store(i);
            store(i + 4);
            store(i + 8);
            store(i + 12);
        }
        for (; i + 4 <= count; i += 4)
            store(i);
        // The last store ends exactly at the row's end and may rewrite pixels already set,
        // harmless as the value is the same. For count 7 the loop covers 0 to 3 and this store 3
        // to 6. It would start before the row if count were below 4.
        if (i < count)
            store(count - 4);
        return;
    }
#endif
    for (int i = 0; i < count; ++i)
        out[i] = pixel;
}

inline void ThresholdCoverageRow(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t pixel)
{
    for (int i = 0; i < count; ++i)
        if (coverage[i] >= 128)
            out[i] = pixel;
}

}  // namespace

bool Rasterizer::Paint::At(int x, int y, std::uint32_t& out) const
{
    switch (kind)
    {
    case Kind::None:
        return false;
    case Kind::Solid:
        out = color;
        return true;
    case Kind::Hatch:
        if (HatchHit(hatch, x, y))
        {
            out = color;
            return true;
        }
        out = back;
        return opaqueBack;
    }
    return false;
}

bool Rasterizer::Visible(int x, int y) const { return m_clip.Contains(x, y); }

void Rasterizer::FillRect(const CRect& rect, std::uint32_t pixel)
{
    // The stride counts pixels, not bytes, as the row pointer is a pointer to 32-bit words.
    const std::ptrdiff_t stride = m_surface.Width();
    ForEachVisible(rect, [&](const CRect& piece) {
        std::uint32_t* row = m_surface.Row(piece.top) + piece.left;
        const int count = piece.Width();
        for (int y = piece.top; y < piece.bottom; ++y, row += stride)
            FillRow(row, count, pixel);
    });
}

void Rasterizer::FillRect(const CRect& rect, const Paint& paint)
{
    if (paint.kind == Paint::Kind::None)
        return;
    if (paint.kind == Paint::Kind::Solid)
    {
        FillRect(rect, paint.color);
        return;
    }
    ForEachVisible(rect, [&](const CRect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y)
        {
            std::uint32_t* row = m_surface.Row(y);
            for (int x = piece.left; x < piece.right; ++x)
                paint.At(x, y, row[x]);
        }
    });
}

void Rasterizer::FrameRect(const CRect& rect, const Paint& paint)
{
    if (rect.IsRectEmpty() || paint.kind == Paint::Kind::None)
        return;
    if (paint.kind != Paint::Kind::Solid)
    {
        FillRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), paint);
        FillRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), paint);
        // The side columns leave out the first and last row, which the two calls above have
        // already painted, corners included.
        FillRect(CRect(rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1), paint);
        FillRect(CRect(rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1), paint);
        return;
    }
    // Solid frames go row by row, both side pixels of a row together: a cell's frame then
    // costs one pass over its rows instead of two, and the same pixels come out.
    const std::ptrdiff_t stride = m_surface.Width();
    ForEachVisible(rect, [&](const CRect& piece) {
        // Clipping may cut a side off, and then its column must not be written. For a rect from 10
        // to 20 and a piece from 10 to 15, only the left side is drawn.
        const bool left = piece.left == rect.left, right = piece.right == rect.right;
        std::uint32_t* row = m_surface.Row(piece.top);
        for (int y = piece.top; y < piece.bottom; ++y, row += stride)
        {
            // The test uses the rows of `rect`, not of the piece, so a clipped edge does not get a
            // border of its own.
            if (y == rect.top || y == rect.bottom - 1)
            {
                FillRow(row + piece.left, piece.Width(), paint.color);
                continue;
            }
            if (left)
                row[rect.left] = paint.color;
            if (right)
                row[rect.right - 1] = paint.color;
        }
    });
}

// Applying the same mask twice restores the pixels. This also means the clip rectangles must not
// overlap, or a shared pixel would be flipped back.
void Rasterizer::XorRect(const CRect& rect, std::uint32_t mask)
{
    ForEachVisible(rect, [&](const CRect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y)
        {
            std::uint32_t* row = m_surface.Row(y);
            for (int x = piece.left; x < piece.right; ++x)
                row[x] ^= mask;
        }
    });
}

void Rasterizer::Plot(int x, int y, std::uint32_t pixel)
{
    if (Visible(x, y))
        m_surface.Row(y)[x] = pixel;
}

void Rasterizer::XorPlot(int x, int y, std::uint32_t mask)
{
    if (Visible(x, y))
        m_surface.Row(y)[x] ^= mask;
}

// Odd widths are centred and even widths lean to the left and up: at x = 10, width 3 covers 9 to
// 11 and width 2 covers 9 and 10.
void Rasterizer::StampSquare(int x, int y, int width, std::uint32_t pixel)
{
    const int half = width / 2;
    FillRect(CRect(x - half, y - half, x - half + width, y - half + width), pixel);
}

// Bresenham's algorithm for every direction, with dy kept negative so that a single error term
// serves both axes. From (0, 0) to (4, 2) the error starts at 4 - 2 = 2 and the pixels are (0, 0),
// (1, 1), (2, 1) and (3, 2).
void Rasterizer::Line(CPoint from, CPoint to, const Stroke& stroke)
{
    if (stroke.style == PS_NULL)
        return;
    const int width = std::max(stroke.width, 1);
    DashWalker dashes(width == 1 ? DashPattern(stroke.style) : DashPattern(PS_SOLID));
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    int x = from.x, y = from.y;
    // A line whose ends coincide draws nothing.
    while (x != to.x || y != to.y)
    {
        // The walker advances for each pixel before clipping is tested, so the dashes stay in
        // place whatever part of the line is visible.
        if (dashes.NextIsOn())
        {
            if (width == 1)
                Plot(x, y, stroke.color);
            else
                StampSquare(x, y, width, stroke.color);
        }
        // Both tests must see the error from before this step, so it is saved before the first
        // branch changes it.
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y += sy;
        }
    }
}

void Rasterizer::FillSpan(int y, int x0, int x1, const Paint& paint)
{
    if (x1 <= x0)
        return;
    FillRect(CRect(x0, y, x1, y + 1), paint);
}

// For each row the crossings with the polygon's edges are collected, sorted and filled in pairs,
// which gives the even-odd rule.
void Rasterizer::FillPolygon(const std::vector<CPoint>& points, const Paint& paint)
{
    if (points.size() < 3 || paint.kind == Paint::Kind::None)
        return;
    int top = points[0].y, bottom = points[0].y;
    for (const CPoint& p : points)
    {
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y)
    {
        // Vertices have whole coordinates, so a row sampled at its centre never passes through one
        // and no corner is counted twice.
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            const CPoint& a = points[i];
            const CPoint& b = points[(i + 1) % points.size()];
            // Only edges with their ends on opposite sides of the row count. Horizontal edges are
            // skipped too, so the division below never has a zero divisor.
            if ((a.y <= cy) == (b.y <= cy))
                continue;
            crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // A pixel is filled when its centre lies at or after the left crossing and before the
        // right one, so shapes sharing an edge neither overlap nor leave a gap. In the triangle
        // (0, 0), (4, 0), (0, 4), row 1 is crossed at 0 and 2.5, which fills pixels 0 and 1.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            FillSpan(y, static_cast<int>(std::ceil(crossings[i] - 0.5)),
                     static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), paint);
    }
}

// Each row is split by an outer ellipse and an inner one smaller by the pen width: pen between
// them, paint inside. Dash styles have no effect on the outline; only PS_NULL is looked at.
void Rasterizer::Ellipse(const CRect& bounds, const Stroke* pen, const Paint& paint)
{
    if (bounds.IsRectEmpty())
        return;
    const double cx = (bounds.left + bounds.right) / 2.0, cy = (bounds.top + bounds.bottom) / 2.0;
    const double rx = bounds.Width() / 2.0, ry = bounds.Height() / 2.0;
    const int penWidth = pen && pen->style != PS_NULL ? std::max(pen->width, 1) : 0;
    // A pen thicker than the radius makes these zero or negative. halfWidth then answers -1 and
    // the whole shape takes the pen colour.
    const double irx = rx - penWidth, iry = ry - penWidth;
    // Half-width of the ellipse with radii (a, b) on the row through v (relative to the centre).
    auto halfWidth = [](double a, double b, double v) {
        if (a <= 0 || b <= 0 || std::abs(v) >= b)
            return -1.0;
        return a * std::sqrt(1.0 - (v * v) / (b * b));
    };
    Paint penPaint;
    penPaint.kind = Paint::Kind::Solid;
    penPaint.color = pen ? pen->color : 0;
    for (int y = bounds.top; y < bounds.bottom; ++y)
    {
        const double v = y + 0.5 - cy;
        const double outer = halfWidth(rx, ry, v);
        if (outer < 0)
            continue;
        // The same centre rule as for polygons. For bounds 0 to 10 in both directions, row 0 has v
        // = -4.5 and a half-width of about 2.18, so the span runs from 3 up to but not including
        // 7.
        const int ox0 = static_cast<int>(std::ceil(cx - outer - 0.5)),
                  ox1 = static_cast<int>(std::ceil(cx + outer - 0.5));
        const double inner = halfWidth(irx, iry, v);
        // With a pen, rows above and below the inner ellipse are outline from edge to edge. In the
        // example above with a pen of width 1, the inner radius is 4, so row 0 is one of them.
        if (inner < 0)
        {
            FillSpan(y, ox0, ox1, penWidth ? penPaint : paint);
            continue;
        }
        const int ix0 = static_cast<int>(std::ceil(cx - inner - 0.5)),
                  ix1 = static_cast<int>(std::ceil(cx + inner - 0.5));
        if (penWidth)
        {
            FillSpan(y, ox0, ix0, penPaint);
            FillSpan(y, ix1, ox1, penPaint);
        }
        FillSpan(y, ix0, ix1, paint);
    }
}

// `piece` must lie within `box`, the glyph's full unclipped rectangle, because their difference
// locates the first coverage byte. With a glyph 8 wide, a piece 2 rows down and 3 pixels in starts
// at 2 * 8 + 3 = 19.
void Rasterizer::DrawCoverage(const CRect& box, const CRect& piece, const FontFace::Glyph& glyph, std::uint32_t pixel,
                              bool binary)
{
    const std::uint8_t* coverage =
        glyph.coverage.data() + static_cast<std::size_t>(piece.top - box.top) * glyph.width + (piece.left - box.left);
    const int count = piece.Width();
    std::uint32_t* out = m_surface.Row(piece.top) + piece.left;
    if (!binary)
    {
        // The end of the coverage buffer is passed along with the row start and width.
        const GlyphBlend::Coverage source{coverage, glyph.width, glyph.coverage.data() + glyph.coverage.size()};
        GlyphBlend::Rows({out, m_surface.Width()}, source, count, piece.Height(), pixel);
        return;
    }
    for (int y = piece.top; y < piece.bottom; ++y, coverage += glyph.width, out += m_surface.Width())
        ThresholdCoverageRow(out, coverage, count, pixel);
}

void Rasterizer::DrawGlyph(int penX, int baselineY, const FontFace::Glyph& glyph, std::uint32_t pixel, bool binary,
                           const CRect* limit)
{
    if (glyph.width <= 0 || glyph.height <= 0)
        return;
    // glyph.top is measured upward from the baseline while y grows downward, hence the
    // subtraction.
    const CRect box(penX + glyph.left, baselineY - glyph.top, penX + glyph.left + glyph.width,
                    baselineY - glyph.top + glyph.height);
    const CRect area = limit ? (box & *limit) : box;
    ForEachVisible(area, [&](const CRect& piece) { DrawCoverage(box, piece, glyph, pixel, binary); });
}

void Rasterizer::DrawGlyphRun(FontFace& face, std::wstring_view text, const int* offsets, CPoint pen,
                              std::uint32_t pixel, bool binary, const CRect* limit)
{
    const auto& clipRects = m_clip.Rects();
    // With several clip rectangles each glyph is cut against every one of them, and with none
    // nothing is drawn. `offsets` needs an entry for each character, skipped ones included.
    if (clipRects.size() != 1)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != L'\t' && text[i] != L' ')
                DrawGlyph(pen.x + offsets[i], pen.y, face.GetGlyph(text[i]), pixel, binary, limit);
        return;
    }
    // One clip rectangle, the common case: cut it with the limit once for the whole run.
    const CRect visible = limit ? (clipRects.front() & *limit) : clipRects.front();
    if (visible.IsRectEmpty())
        return;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'\t' || text[i] == L' ')
            continue;
        const FontFace::Glyph& glyph = face.GetGlyph(text[i]);
        if (glyph.width <= 0 || glyph.height <= 0)
            continue;
        // Positions come from the offset of the character itself, so skipping a space does not
        // move the glyphs after it.
        const int left = pen.x + offsets[i] + glyph.left, top = pen.y - glyph.top;
        const CRect box(left, top, left + glyph.width, top + glyph.height);
        const CRect piece = box & visible;
        if (!piece.IsRectEmpty())
            DrawCoverage(box, piece, glyph, pixel, binary);
    }
}
