/*
 * Compares the 256-entry colour table with values worked out here, then checks the lookups built
 * on it. HueEntry computes an exact colour and NearColor allows for the table's rounding; both
 * serve the hue test, which covers entries 10 to 249, while the basic colours and grays cover the
 * ten before and the six after. The last two tests go from colour to index and from index to
 * colour, including values that are not in the table.
 */
#include "src/main/PaletteTable.h"

#include "platform/base/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Entries 10..249: 24 hues 15 degrees apart from red, ten entries a hue: for each of the
// brightness levels FF, DD, B8, 95, 72 the colour at full, then at half saturation. The
// table's channels were rounded either way, so each may lie up to 1 from the exact value.
struct ExactColor
{
    // Kept fractional: half of level 0xDD (221) is 110.5, and rounding it here would narrow what
    // NearColor can accept.
    double r, g, b;
};

// Splits 24 hues into six sectors of four steps; in each, one channel stays at max, one at min and
// one moves between them. Hue 1 at level 0xFF gives sector 0 and f 0.25: full saturation is 255,
// 63.75, 0, and half saturation is 255, 159.375, 127.5.
ExactColor HueEntry(int hue, int level, bool half)
{
    const double max = level;
    const double min = half ? max / 2 : 0.0;
    const int sector = hue / 4;
    const double f = (hue % 4) / 4.0;
    const double rising = min + (max - min) * f;
    const double falling = min + (max - min) * (1 - f);
    double r = 0, g = 0, b = 0;
    switch (sector)
    {
    case 0:
        r = max, g = rising, b = min;
        break;
    case 1:
        r = falling, g = max, b = min;
        break;
    case 2:
        r = min, g = max, b = rising;
        break;
    case 3:
        r = min, g = falling, b = max;
        break;
    case 4:
        r = rising, g = min, b = max;
        break;
    default:
        r = max, g = min, b = falling;
        break;
    }
    return {r, g, b};
}

::testing::AssertionResult NearColor(COLORREF actual, const ExactColor& exact)
{
    // The comparison is strict: an exact 63.75 accepts 63 or 64, while a whole exact value accepts
    // only itself.
    const bool near = std::abs(GetRValue(actual) - exact.r) < 1 && std::abs(GetGValue(actual) - exact.g) < 1 &&
                      std::abs(GetBValue(actual) - exact.b) < 1;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "red " << int(GetRValue(actual)) << " green " << int(GetGValue(actual))
                                         << " blue " << int(GetBValue(actual)) << ", expected about " << exact.r << ", "
                                         << exact.g << ", " << exact.b;
}

TEST(PaletteTable, HueEntriesFollowTheHueLevelAndSaturationRule)
{
    const int levels[] = {0xFF, 0xDD, 0xB8, 0x95, 0x72};
    for (int hue = 0; hue < 24; ++hue)
    {
        for (int l = 0; l < 5; ++l)
        {
            for (int half = 0; half < 2; ++half)
            {
                // Each hue takes ten entries, two for each level. The last one, hue 23, l 4, half
                // 1, is 10 + 230 + 8 + 1 = 249, just before the grays.
                const int index = 10 + hue * 10 + l * 2 + half;
                EXPECT_TRUE(NearColor(g_aPaletteTable[index], HueEntry(hue, levels[l], half != 0)))
                    << "entry " << index;
            }
        }
    }
}

TEST(PaletteTable, BasicColoursAndGrays)
{
    const COLORREF basics[] = {RGB(255, 255, 255), RGB(255, 0, 0),    RGB(255, 255, 0), RGB(0, 255, 0),
                               RGB(0, 255, 255),   RGB(0, 0, 255),    RGB(255, 0, 255), RGB(0, 0, 0),
                               RGB(128, 128, 128), RGB(220, 220, 220)};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(g_aPaletteTable[i], basics[i]) << "entry " << i;
    const BYTE grays[] = {0x54, 0x76, 0x98, 0xBA, 0xDB, 0xFA};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_aPaletteTable[250 + i], RGB(grays[i], grays[i], grays[i])) << "entry " << 250 + i;
}

TEST(PaletteTable, FindsTheFirstEntryOfAColourComparingAll32Bits)
{
    // A COLORREF keeps red in its low byte, so 0x0000FF is red and 0x00FF00 is green.
    EXPECT_EQ(FindPaletteIndex(0x0000FF), 1);  // red is also entry 10
    EXPECT_EQ(FindPaletteIndex(0x00FF00), 3);  // green is also entry 90
    EXPECT_EQ(FindPaletteIndex(0xFAFAFA), 255);
    EXPECT_EQ(FindPaletteIndex(0x0000FE), -1);
    // PALETTERGB sets the high byte to 2, so this red does not equal the plain red of entry 1.
    EXPECT_EQ(FindPaletteIndex(PALETTERGB(255, 0, 0)), -1);
    EXPECT_EQ(FindPaletteIndex(0xFFFFFFFF), -1);
    EXPECT_TRUE(IsPaletteColor(0xFFFFFF));
    EXPECT_FALSE(IsPaletteColor(RGB(10, 20, 30)));
}

TEST(PaletteTable, ColourNumbersPaintPaletteRelativeAndWhiteOutsideTheTable)
{
    EXPECT_EQ(GetPaletteColor(1), PALETTERGB(255, 0, 0));
    EXPECT_EQ(GetPaletteColor(255), PALETTERGB(0xFA, 0xFA, 0xFA));
    // An index past either end gives white rather than the nearest entry.
    EXPECT_EQ(GetPaletteColor(256), PALETTERGB(255, 255, 255));
    EXPECT_EQ(GetPaletteColor(-1), PALETTERGB(255, 255, 255));
    EXPECT_EQ(GetPaletteTableColor(300), RGB(255, 255, 255));
    EXPECT_EQ(GetPaletteTableColor(7), RGB(0, 0, 0));
}

}  // namespace
