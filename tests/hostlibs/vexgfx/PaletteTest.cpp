/*
 * Checks a palette of at most 256 entries that is filled from a validated colour cube, gray ramps
 * and single colours, and then searched for the nearest entry. Additions are appended in order, so
 * cube colours keep their cube index and a ramp starts right behind them. An addition that does
 * not fit is refused whole.
 */
#include <gtest/gtest.h>

#include "hostlibs/vexgfx/VX_Palette.h"

namespace
{

// Validated before it is returned, because a palette refuses a cube that is not.
VX_Color_Cube SixLevelCube()
{
    VX_Color_Cube cube(VX_Int_RGB(6, 6, 6), 1.0, 10);
    EXPECT_TRUE(cube.validate());
    return cube;
}

TEST(PaletteTest, CubeFollowedByGrayRampFillsTheSharedRange)
{
    VX_Palette palette;
    const VX_Color_Cube cube = SixLevelCube();
    ASSERT_TRUE(palette.install(cube));
    // 236 - 216 leaves 20 grays, so the ramp climbs in 19 steps from black to white.
    const int grays = 236 - cube.number_of_colors();
    ASSERT_TRUE(palette.add_gray_ramp(grays));
    ASSERT_EQ(palette.size(), 236);
    EXPECT_EQ(palette.get_entry(0), cube.get_color(0));
    EXPECT_EQ(palette.get_entry(215), cube.get_color(215));
    EXPECT_EQ(palette.get_entry(216), VX_Int_RGB(0, 0, 0));
    EXPECT_EQ(palette.get_entry(217), VX_Int_RGB(13, 13, 13));     // 255 * 1 / 19
    EXPECT_EQ(palette.get_entry(226), VX_Int_RGB(134, 134, 134));  // 255 * 10 / 19
    EXPECT_EQ(palette.get_entry(235), VX_Int_RGB(255, 255, 255));
}

TEST(PaletteTest, RefusesWhatDoesNotFitAndKeepsItsEntries)
{
    VX_Palette palette;
    ASSERT_TRUE(palette.install(SixLevelCube()));
    EXPECT_FALSE(palette.install(SixLevelCube()));
    // 216 + 41 is 257, one too many, while the 40 added below fill the palette exactly.
    EXPECT_FALSE(palette.add_gray_ramp(41));
    EXPECT_FALSE(palette.add_gray_ramp(0));
    EXPECT_EQ(palette.size(), 216);
    EXPECT_TRUE(palette.add_gray_ramp(40));
    EXPECT_FALSE(palette.add_color(VX_Int_RGB(1, 2, 3)));
    EXPECT_EQ(palette.size(), 256);

    VX_Palette other;
    EXPECT_FALSE(other.install(VX_Color_Cube(VX_Int_RGB(6, 6, 6), 1.0, 0)));  // not validated
    EXPECT_EQ(other.size(), 0);
    // A ramp of one gray has no steps to divide by and is plain black.
    EXPECT_TRUE(other.add_gray_ramp(1));
    EXPECT_EQ(other.get_entry(0), VX_Int_RGB(0, 0, 0));
}

TEST(PaletteTest, FindsTheNearestEntry)
{
    VX_Palette palette;
    // An empty palette has no nearest entry and gives -1.
    EXPECT_EQ(palette.find_nearest(VX_Int_RGB(1, 1, 1)), -1);
    ASSERT_TRUE(palette.install(SixLevelCube()));
    ASSERT_TRUE(palette.add_gray_ramp(20));
    struct Case
    {
        VX_Int_RGB color;
        VX_Int_RGB expected;
    };
    // For 128 the ramp's 134 is 6 away in each channel, while the gray below it, near 121, is 7
    // away.
    const Case cases[] = {
        {{255, 0, 0}, {255, 0, 0}},
        {{250, 10, 60}, {255, 0, 51}},
        {{128, 128, 128}, {134, 134, 134}},  // a ramp gray beats the cube's 102 and 153
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const int index = palette.find_nearest(c.color);
        ASSERT_GE(index, 0);
        // Colours are compared and not indexes, since cube and ramp can hold the same colour.
        EXPECT_EQ(palette.get_entry(index), c.expected) << c.color.red << "," << c.color.green << "," << c.color.blue;
    }
    // Black is both in the cube and on the ramp: the first one wins.
    EXPECT_EQ(palette.find_nearest(VX_Int_RGB(0, 0, 0)), 0);
}

TEST(PaletteTest, ColorrefConversionUsesBgrOrder)
{
    // Red goes in the lowest byte, so 0x12, 0x34, 0x56 reads backwards.
    EXPECT_EQ(VX_Int_RGB(0x12, 0x34, 0x56).to_colorref(), 0x563412u);
    EXPECT_EQ(VX_Int_RGB::from_colorref(0x00FF7F3Fu), VX_Int_RGB(0x3F, 0x7F, 0xFF));
    // Channels are clamped to 0..255 before packing, so 300 becomes 255 and -5 becomes 0 without
    // spilling into a neighbouring byte.
    EXPECT_EQ(VX_Int_RGB(300, -5, 255).to_colorref(), 0xFF00FFu);
}

}  // namespace
