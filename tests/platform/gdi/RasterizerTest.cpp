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

}  // namespace
