#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

// Pixel work on a surface within a clip region; all coordinates are surface pixels.
class Rasterizer
{
public:
    // How an area is filled: a brush resolved to pixels.
    struct Paint
    {
        enum class Kind
        {
            None,
            Solid,
            Hatch
        };
        Kind kind = Kind::None;
        std::uint32_t color = 0;
        std::uint32_t back = 0;
        int hatch = 0;
        bool opaqueBack = true;  // hatch gaps get `back`
        // The pixel at (x, y), or false for a pixel left alone.
        bool At(int x, int y, std::uint32_t& out) const;
    };
    // A cosmetic pen: width 1 may be styled; wider pens are solid squares.
    struct Stroke
    {
        std::uint32_t color = 0;
        int width = 1;
        int style = 0;  // PS_ value
    };

    // `clip` must lie within the surface and outlive the rasterizer.
    Rasterizer(Surface& surface, const Region& clip) : m_surface(surface), m_clip(clip) {}

    Surface& Target() { return m_surface; }
    const Region& Clip() const { return m_clip; }
    bool Visible(int x, int y) const;

    // Calls fn(piece) for each visible part of `rect`.
    template <class Fn>
    void ForEachVisible(const CRect& rect, Fn&& fn) const
    {
        for (const CRect& clip : m_clip.Rects())
        {
            const CRect piece = clip & rect;
            if (!piece.IsRectEmpty())
                fn(piece);
        }
    }

    void FillRect(const CRect& rect, std::uint32_t pixel);
    void FillRect(const CRect& rect, const Paint& paint);
    // The one-pixel border just inside `rect`.
    void FrameRect(const CRect& rect, const Paint& paint);
    void XorRect(const CRect& rect, std::uint32_t mask);
    void Plot(int x, int y, std::uint32_t pixel);
    void XorPlot(int x, int y, std::uint32_t mask);
    // From `from` to `to`, the end point excluded.
    void Line(CPoint from, CPoint to, const Stroke& stroke);
    // Even-odd fill of a closed polygon, sampled at pixel centres.
    void FillPolygon(const std::vector<CPoint>& points, const Paint& paint);
    // The ellipse inscribed in `bounds`: outline `penWidth` pixels thick, interior `paint`.
    void Ellipse(const CRect& bounds, const Stroke* pen, const Paint& paint);
    // Blends a glyph image at its pen position on the baseline; `binary` keeps only
    // pixels of at least half coverage (palette displays have no colours in between).
    void DrawGlyph(int penX, int baselineY, const FontFace::Glyph& glyph, std::uint32_t pixel, bool binary,
                   const CRect* limit);
    // Every glyph of `text` but spaces and tabs, character i at pen.x + offsets[i].
    void DrawGlyphRun(FontFace& face, std::wstring_view text, const int* offsets, CPoint pen, std::uint32_t pixel,
                      bool binary, const CRect* limit);

private:
    void DrawCoverage(const CRect& box, const CRect& piece, const FontFace::Glyph& glyph, std::uint32_t pixel,
                      bool binary);
    void FillSpan(int y, int x0, int x1, const Paint& paint);
    void StampSquare(int x, int y, int width, std::uint32_t pixel);

    Surface& m_surface;
    const Region& m_clip;
};
