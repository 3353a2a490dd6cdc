/*
 * Checks how a colour cube is built from a number of levels per channel and a gamma. A cube has no
 * colours until validate() accepts its settings, and changing the levels takes them away again, so
 * the tests validate before they read colours.
 */
#include <gtest/gtest.h>

#include <set>

#include "hostlibs/vexgfx/VX_Color_Cube.h"

namespace
{

TEST(ColorCubeTest, SixLevelCubeHoldsEveryCombinationOfEvenLevels)
{
    VX_Color_Cube cube(VX_Int_RGB(2, 2, 2), 1.0, 0);
    cube.set_levels(VX_Int_RGB(6, 6, 6));
    ASSERT_TRUE(cube.validate());
    ASSERT_EQ(cube.number_of_colors(), 216);

    const std::set<int> levels{0, 51, 102, 153, 204, 255};
    // Counting distinct values shows that no colour is repeated: 6 * 6 * 6 is 216. Six even levels
    // lie 255 / 5 = 51 apart.
    std::set<std::uint32_t> distinct;
    for (const VX_Int_RGB& c : cube.get_colors())
    {
        EXPECT_TRUE(levels.count(c.red) && levels.count(c.green) && levels.count(c.blue))
            << c.red << "," << c.green << "," << c.blue;
        distinct.insert(c.to_colorref());
    }
    EXPECT_EQ(distinct.size(), 216u);
    EXPECT_EQ(cube.get_color(0), VX_Int_RGB(0, 0, 0));
    // Blue varies fastest, so the second colour is one step of blue.
    EXPECT_EQ(cube.get_color(1), VX_Int_RGB(0, 0, 51));
    EXPECT_EQ(cube.get_color(215), VX_Int_RGB(255, 255, 255));
}

TEST(ColorCubeTest, ChangingLevelsNeedsNewValidation)
{
    VX_Color_Cube cube(VX_Int_RGB(2, 2, 2), 1.0, 0);
    EXPECT_FALSE(cube.is_valid());
    ASSERT_TRUE(cube.validate());
    EXPECT_EQ(cube.number_of_colors(), 8);
    cube.set_levels(VX_Int_RGB(3, 3, 3));
    EXPECT_FALSE(cube.is_valid());
    EXPECT_EQ(cube.number_of_colors(), 0);
    ASSERT_TRUE(cube.validate());
    EXPECT_EQ(cube.number_of_colors(), 27);
}

TEST(ColorCubeTest, RejectsCubesThatCannotBeBuilt)
{
    // Each channel needs at least two levels and the product may not pass 256: 7 * 7 * 7 is 343.
    // The huge levels would overflow an int product, and -4 * -4 * 2 is a harmless-looking 32, so
    // the channels must be checked singly.
    const VX_Int_RGB bad[] = {{1, 6, 6}, {6, 6, 0}, {7, 7, 7}, {2, 256, 2}, {2, 2147483647, 2147483647}, {-4, -4, 2}};
    for (const VX_Int_RGB& levels : bad)
    {
        VX_Color_Cube cube(levels, 1.0, 0);
        EXPECT_FALSE(cube.validate()) << levels.red << "x" << levels.green << "x" << levels.blue;
        EXPECT_EQ(cube.number_of_colors(), 0);
    }
    VX_Color_Cube cube(VX_Int_RGB(4, 4, 4), 0.0, 0);
    EXPECT_FALSE(cube.validate());
}

TEST(ColorCubeTest, GammaBrightensMiddleLevels)
{
    VX_Color_Cube cube(VX_Int_RGB(3, 3, 3), 2.0, 0);
    ASSERT_TRUE(cube.validate());
    EXPECT_EQ(cube.level_value(0, 3), 0);
    EXPECT_EQ(cube.level_value(1, 3), 180);  // 255 * sqrt(0.5)
    EXPECT_EQ(cube.level_value(2, 3), 255);
}

// Neither new levels nor validation may put the index back to the 0 given at construction.
TEST(ColorCubeTest, KeepsTheFirstIndexItIsGiven)
{
    VX_Color_Cube cube(VX_Int_RGB(2, 2, 2), 1.0, 0);
    cube.first_index = 10;
    cube.set_levels(VX_Int_RGB(6, 6, 6));
    ASSERT_TRUE(cube.validate());
    EXPECT_EQ(cube.first_index, 10);
}

}  // namespace
