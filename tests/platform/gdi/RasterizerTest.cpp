#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Rasterizer.h"
#include "platform/gdi/Surface.h"

namespace
{

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Every coverage level over two backgrounds: each channel must be the rounded mix
// (s * a + d * (255 - a) + 127) / 255, and zero coverage must leave the pixel alone.
TEST(RasterizerTest, GlyphCoverageBlendsEveryLevelExactly)
{
    FontFace::Glyph ramp;
    ramp.width = 256;
    ramp.height = 2;
    ramp.top = 0;
    for (int row = 0; row < 2; ++row)
        for (int a = 0; a < 256; ++a)
            ramp.coverage.push_back(static_cast<std::uint8_t>(a));
    const std::uint32_t ink = 0x2A80F1;
    // The last paper carries a high byte that only untouched pixels keep.
    for (std::uint32_t paper : {0xFFFFFFu, 0x13C705u, 0x8013C705u})
    {
        Surface surface(256, 2, paper);
        const Region clip(CRect(0, 0, 256, 2));
        Rasterizer raster(surface, clip);
        raster.DrawGlyph(0, 0, ramp, ink, false, nullptr);
        ASSERT_EQ(surface.GetPixel(0, 1), paper);
        ASSERT_EQ(surface.GetPixel(255, 1), ink);
        for (int a = 0; a < 256; ++a)
        {
            for (int shift : {0, 8, 16})
            {
                const std::uint32_t want = (Channel(ink, shift) * a + Channel(paper, shift) * (255 - a) + 127) / 255;
                ASSERT_EQ(Channel(surface.GetPixel(a, 1), shift), want) << "coverage " << a << " channel " << shift;
            }
        }
    }
}

TEST(RasterizerTest, GlyphRunStaysInsideClipAndLimit)
{
    Surface surface(60, 20, 0xFFFFFF);
    CDC dc(&surface, CPoint(0, 0), Region(CRect(0, 0, 30, 20)));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    CRect limit(5, 0, 60, 20);
    dc.DrawText(L"WWWWWWWW", -1, &limit, DT_SINGLELINE);
    bool inkInside = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
        {
            const bool ink = surface.GetPixel(x, y) != 0xFFFFFF;
            if (x < 5 || x >= 30)
            {
                ASSERT_FALSE(ink) << x << "," << y;
            }
            inkInside = inkInside || ink;
        }
    EXPECT_TRUE(inkInside);
}

// Fills and frames of every small size, cut by a two-piece clip, against the pixels one
// Plot each would set: wide rows, short rows, tails and clipped edges must all agree.
TEST(RasterizerTest, SolidFillsAndFramesSetExactlyTheirClippedPixels)
{
    Region clip(CRect(1, 0, 13, 40));
    clip.Union(CRect(17, 2, 40, 38));
    Rasterizer::Paint paint;
    paint.kind = Rasterizer::Paint::Kind::Solid;
    paint.color = 0x102030;
    const std::uint32_t paper = 0xFFFFFF;
    for (int width = 0; width <= 22; ++width)
        for (int height : {0, 1, 2, 3, 9})
            for (int left : {0, 3, 12, 15})
            {
                const CRect rect(left, 1, left + width, 1 + height);
                Surface filled(40, 40, paper), framed(40, 40, paper), want(40, 40, paper);
                Rasterizer fill(filled, clip), frame(framed, clip), plot(want, clip);
                fill.FillRect(rect, paint);
                frame.FrameRect(rect, paint);
                for (int y = rect.top; y < rect.bottom; ++y)
                    for (int x = rect.left; x < rect.right; ++x)
                        plot.Plot(x, y, paint.color);
                ASSERT_EQ(filled.Pixels(), want.Pixels()) << "fill " << width << "x" << height << " at " << left;
                for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
                    for (int x = rect.left + 1; x < rect.right - 1; ++x)
                        want.SetPixel(x, y, paper);
                ASSERT_EQ(framed.Pixels(), want.Pixels()) << "frame " << width << "x" << height << " at " << left;
            }
}

}  // namespace
