#include "platform/gdi/Palette.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysMetrics.h"

namespace
{

// A logical palette of `n` entries with room for all of them.
std::unique_ptr<BYTE[]> MakeLogPalette(int n, LOGPALETTE*& palette)
{
    auto storage = std::make_unique<BYTE[]>(sizeof(LOGPALETTE) + (n - 1) * sizeof(PALETTEENTRY));
    palette = reinterpret_cast<LOGPALETTE*>(storage.get());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(n);
    return storage;
}

// Runs the test body on a 256-colour display and restores the default afterwards.
class PaletteDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override { SetDisplayColorDepth(8); }
    void TearDown() override
    {
        SetDisplayColorDepth(32);
        CPalette::ResetSystemPalette();
    }
};

TEST(PaletteTest, EntriesAndNearestIndex)
{
    LOGPALETTE* lp = nullptr;
    auto storage = MakeLogPalette(3, lp);
    lp->palPalEntry[0] = {255, 0, 0, 0};
    (&lp->palPalEntry[0])[1] = {0, 200, 0, 0};
    (&lp->palPalEntry[0])[2] = {10, 10, 250, PC_NOCOLLAPSE};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(lp));
    EXPECT_EQ(palette.GetEntryCount(), 3);
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(0, 180, 20)), 1u);
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(0, 0, 255)), 2u);
    PALETTEENTRY out[4] = {};
    EXPECT_EQ(palette.GetPaletteEntries(1, 4, out), 2u);
    EXPECT_EQ(out[1].peBlue, 250);
    EXPECT_EQ(out[1].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(palette.GetPaletteEntries(3, 1, out), 0u);
    PALETTEENTRY grey{128, 128, 128, 0};
    EXPECT_EQ(palette.SetPaletteEntries(0, 1, &grey), 1u);
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(120, 120, 120)), 0u);
    CPalette empty;
    EXPECT_EQ(empty.GetNearestPaletteIndex(0), CLR_INVALID_INDEX);
}

TEST(PaletteTest, TrueColourDisplayHasNoSystemPalette)
{
    Surface s(2, 2);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    PALETTEENTRY entries[256];
    EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 256, entries), 0u);
    CDC window(&s, CPoint(0, 0), Region(CRect(0, 0, 2, 2)));
    window.SetPixel(0, 0, PALETTERGB(10, 20, 30));
    EXPECT_EQ(s.GetPixel(0, 0), 0x0A141Eu);  // palette-relative is plain RGB here
}

TEST_F(PaletteDisplayTest, PaletteRelativeColoursFindTheSelectedPalette)
{
    // Entries 10 and 11 of a 256-entry palette, as an editor builds its shared palette.
    LOGPALETTE* lp = nullptr;
    auto storage = MakeLogPalette(256, lp);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    ASSERT_EQ(GetSystemPaletteEntries(memory, 0, 256, lp->palPalEntry), 256u);
    PALETTEENTRY* entries = lp->palPalEntry;
    EXPECT_EQ(entries[0].peRed, 0);        // static black
    EXPECT_EQ(entries[255].peGreen, 255);  // static white
    for (int i = 10; i < 246; ++i)
        entries[i] = PALETTEENTRY{static_cast<BYTE>(i), 40, 90, PC_NOCOLLAPSE};
    CPalette shared;
    ASSERT_TRUE(shared.CreatePalette(lp));

    Surface s(4, 1, 0);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 4, 1)));
    CPalette* old = dc.SelectPalette(&shared, TRUE);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(dc.RealizePalette(), 236u);
    PALETTEENTRY system[256];
    GetSystemPaletteEntries(dc, 0, 256, system);
    EXPECT_EQ(system[100].peRed, 100);

    dc.SetPixel(0, 0, PALETTERGB(101, 41, 88));
    EXPECT_EQ(s.GetPixel(0, 0), 0x65285Au);  // entry 101 exactly: (101, 40, 90)
    // A plain colour on a palette display takes the nearest static colour.
    dc.SetPixel(1, 0, RGB(101, 41, 88));
    EXPECT_EQ(s.GetPixel(1, 0), 0x800080u);
    // PALETTEINDEX names an entry.
    dc.SetPixel(2, 0, PALETTEINDEX(12));
    EXPECT_EQ(s.GetPixel(2, 0), 0x0C285Au);
    // Solid fills and text go through the same mapping.
    CRect r(3, 0, 4, 1);
    dc.FillSolidRect(&r, PALETTERGB(200, 40, 90));
    EXPECT_EQ(s.GetPixel(3, 0), 0xC8285Au);

    // Back to the default palette: palette-relative colours fall to the static colours.
    dc.SelectPalette(old, TRUE);
    dc.SetPixel(0, 0, PALETTERGB(101, 41, 88));
    EXPECT_EQ(s.GetPixel(0, 0), 0x800080u);
}

TEST_F(PaletteDisplayTest, RealizingCollapsesStaticColoursUnlessAskedNotTo)
{
    LOGPALETTE* lp = nullptr;
    auto storage = MakeLogPalette(3, lp);
    PALETTEENTRY* e = lp->palPalEntry;
    e[0] = {255, 255, 255, 0};              // static white: collapses
    e[1] = {255, 255, 255, PC_NOCOLLAPSE};  // kept
    e[2] = {1, 2, 3, 0};
    CPalette palette;
    palette.CreatePalette(lp);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectPalette(&palette, FALSE);
    EXPECT_EQ(dc.RealizePalette(), 2u);
    PALETTEENTRY system[12];
    GetSystemPaletteEntries(dc, 0, 12, system);
    EXPECT_EQ(system[10].peRed, 255);
    EXPECT_EQ(system[11].peBlue, 3);
}

}  // namespace
