/*
 * Tests the process-wide palette behind g_pSharedPalette and the count of its users.
 * CreateSharedPalette makes the palette or adds a user, DeleteSharedPalette takes one away, and
 * the display depth decides whether a first call can make anything. The depth must therefore be
 * set before the first create in each test. The fixture restores the depth and gives back the last
 * use, so no palette passes from one test to the next.
 */
#include "src/main/SharedPalette.h"

#include "platform/gdi/Palette.h"
#include "platform/gdi/SysMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace
{

class SharedPalette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nDepth = GetDisplayColorDepth();
        CPalette::ResetSystemPalette();
    }
    void TearDown() override
    {
        // One call is enough because no test ends with more than one use, and it is harmless when
        // there is none.
        DeleteSharedPalette();
        SetDisplayColorDepth(m_nDepth);
    }

    static std::array<PALETTEENTRY, 256> Entries(const CPalette& palette)
    {
        std::array<PALETTEENTRY, 256> entries{};
        EXPECT_EQ(palette.GetPaletteEntries(0, 256, entries.data()), 256u);
        return entries;
    }

    int m_nDepth = 32;
};

// Leaves out peFlags, which the tests check separately where they matter.
bool SameColor(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

TEST_F(SharedPalette, NoneOnATrueColourDisplay)
{
    SetDisplayColorDepth(32);
    EXPECT_EQ(CreateSharedPalette(), nullptr);
    EXPECT_EQ(g_pSharedPalette, nullptr);
}

TEST_F(SharedPalette, OnAPaletteDisplayTheCubeAndGrayRampFillTheFreeEntries)
{
    SetDisplayColorDepth(8);
    CPalette* palette = CreateSharedPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(g_pSharedPalette, palette);
    ASSERT_EQ(palette->GetEntryCount(), 256);
    const auto entries = Entries(*palette);

    const auto& statics = CPalette::StaticColors();
    // The 20 static colours sit half at each end, 0 to 9 and 246 to 255. That leaves 236 entries
    // between them, for 216 cube colours and 20 grays.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_TRUE(SameColor(entries[i], statics[i])) << "entry " << i;
        EXPECT_TRUE(SameColor(entries[246 + i], statics[10 + i])) << "entry " << 246 + i;
    }

    // 216 cube colours of six levels per channel, every combination once.
    std::set<std::tuple<int, int, int>> cube;
    for (int i = 10; i < 226; ++i)
    {
        const PALETTEENTRY& e = entries[i];
        EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE) << "entry " << i;
        for (BYTE channel : {e.peRed, e.peGreen, e.peBlue})
            EXPECT_EQ(channel % 51, 0) << "entry " << i;
        // Multiples of 51 up to 255 are six levels, and 6 * 6 * 6 is 216. So 216 distinct colours
        // in as many entries leave no combination missing or repeated.
        cube.emplace(e.peRed, e.peGreen, e.peBlue);
    }
    EXPECT_EQ(cube.size(), 216u);

    // Then 20 grays from black to white.
    for (int i = 0; i < 20; ++i)
    {
        const PALETTEENTRY& e = entries[226 + i];
        // Integer division drops the fraction: step 1 gives 13 (from 13.4), and step 19 gives
        // exactly 255.
        const BYTE level = static_cast<BYTE>(255 * i / 19);
        EXPECT_TRUE(SameColor(e, PALETTEENTRY{level, level, level, 0})) << "gray " << i;
        EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);
    }
}

TEST_F(SharedPalette, MadeOnceAndDeletedWithItsLastUser)
{
    SetDisplayColorDepth(8);
    CPalette* first = CreateSharedPalette();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CreateSharedPalette(), first);
    // A display that stops giving 256 entries makes nothing new but keeps the one there is.
    SetDisplayColorDepth(16);
    // This call counts as a third use although the depth is now 16, so it takes three deletes to
    // free the palette.
    EXPECT_EQ(CreateSharedPalette(), first);
    DeleteSharedPalette();
    DeleteSharedPalette();
    EXPECT_EQ(g_pSharedPalette, first) << "one user is left";
    DeleteSharedPalette();
    EXPECT_EQ(g_pSharedPalette, nullptr);
    DeleteSharedPalette();  // one too many does no harm and counts nothing
    // The depth is still 16 and no palette is left to share, so the result is null.
    EXPECT_EQ(CreateSharedPalette(), nullptr);
    DeleteSharedPalette();
    SetDisplayColorDepth(8);
    EXPECT_NE(CreateSharedPalette(), nullptr) << "a new first user makes it again";
}

}  // namespace
