// Image strips of the end, join and fill style combo boxes, the lineweight in-use images
// and the header cursors, loaded by number from the resource library.
#include <vector>

#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Surface.h"
#include "platform/win/PixelArt.h"
#include "platform/win/Resource.h"
#include "tests/resources/ResourceLibraryFixture.h"

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A strip of images one below the other, read as the bitmap combo boxes read it.
class Strip
{
public:
    Strip(UINT id, int count) : m_count(count) { m_loaded = m_bitmap.LoadBitmap(id); }
    bool Loaded() const { return m_loaded; }
    CSize Size() const { return m_bitmap.GetSize(); }
    int ImageWidth() const { return Size().cx; }
    int ImageHeight() const { return Size().cy / m_count; }
    COLORREF At(int image, int x, int y) const
    {
        return PixelToColor(m_bitmap.GetSurface()->GetPixel(x, image * ImageHeight() + y));
    }
    bool Ink(int image, int x, int y) const { return At(image, x, y) != kWhite; }
    bool SameImage(int a, int b) const
    {
        for (int y = 0; y < ImageHeight(); ++y)
            for (int x = 0; x < ImageWidth(); ++x)
                if (At(a, x, y) != At(b, x, y))
                    return false;
        return true;
    }

private:
    CBitmap m_bitmap;
    int m_count;
    bool m_loaded = false;
};

TEST_F(ResourceLibrary, StripsHoldTheirImagesOneBelowTheOther)
{
    UseLibrary();
    struct Case
    {
        UINT id;
        int count, width, height;
    };
    for (const Case& c : {Case{1250, 5, 24, 12}, Case{1251, 5, 16, 12}, Case{1252, 10, 12, 12}})
    {
        Strip strip(c.id, c.count);
        ASSERT_TRUE(strip.Loaded()) << "bitmap " << c.id;
        EXPECT_EQ(strip.Size(), CSize(c.width, c.height * c.count)) << "bitmap " << c.id;
        for (int i = 0; i < c.count; ++i)
        {
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(strip.SameImage(i, j)) << "bitmap " << c.id << ": " << i << " = " << j;
            // The shape sits on white, which the controls draw as transparent, and stays
            // within the image; only ink and white are used.
            int ink = 0;
            for (int y = 0; y < strip.ImageHeight(); ++y)
                for (int x = 0; x < strip.ImageWidth(); ++x)
                {
                    const COLORREF color = strip.At(i, x, y);
                    EXPECT_TRUE(color == kWhite ||
                                (GetRValue(color) <= 128 && GetGValue(color) <= 128 && GetBValue(color) <= 128))
                        << "bitmap " << c.id << " image " << i << " at " << x << "," << y;
                    ink += color != kWhite;
                }
            EXPECT_GT(ink, 0) << "bitmap " << c.id << " image " << i;
        }
    }
}

TEST_F(ResourceLibrary, EndStylesDifferWhereTheLineEnds)
{
    UseLibrary();
    Strip ends(1250, 5);
    ASSERT_TRUE(ends.Loaded());
    enum
    {
        UseObject,
        Butt,
        Square,
        Round,
        Diamond
    };
    // The line's end point is at x = 13; the line is 9 pixels thick around row 5.
    struct Probe
    {
        int x, y;
        bool butt, square, round, diamond;
    };
    for (const Probe& p : {Probe{12, 5, true, true, true, true},     // on the line itself
                           Probe{15, 5, false, true, true, true},    // beyond the end, on the path
                           Probe{16, 1, false, true, false, false},  // beyond the end, at the edge
                           Probe{16, 3, false, true, true, false},   // round bulges, diamond is straight
                           Probe{17, 5, false, true, true, false}})
    {
        EXPECT_EQ(ends.Ink(Butt, p.x, p.y), p.butt) << p.x << "," << p.y;
        EXPECT_EQ(ends.Ink(Square, p.x, p.y), p.square) << p.x << "," << p.y;
        EXPECT_EQ(ends.Ink(Round, p.x, p.y), p.round) << p.x << "," << p.y;
        EXPECT_EQ(ends.Ink(Diamond, p.x, p.y), p.diamond) << p.x << "," << p.y;
    }
    // Every end leaves its last six columns white, so the item text never touches it.
    for (int i = UseObject; i <= Diamond; ++i)
        for (int y = 0; y < 12; ++y)
            for (int x = 18; x < 24; ++x)
                EXPECT_FALSE(ends.Ink(i, x, y)) << i << " at " << x << "," << y;
}

TEST_F(ResourceLibrary, JoinStylesDifferAtTheOutsideOfTheCorner)
{
    UseLibrary();
    Strip joins(1251, 5);
    ASSERT_TRUE(joins.Loaded());
    enum
    {
        UseObject,
        Mitre,
        Bevel,
        Round,
        Diamond
    };
    // The polyline turns down at (7.5, 5.5) with legs 9 pixels thick; the outside of the
    // turn is the square from (8, 1) to (11, 5).
    struct Probe
    {
        int x, y;
        bool mitre, bevel, round, diamond;
    };
    for (const Probe& p : {Probe{6, 6, true, true, true, true},      // the corner itself
                           Probe{11, 1, true, false, false, false},  // the sharp corner
                           Probe{10, 2, true, false, true, false},   // round fills it, bevel and diamond cut it
                           Probe{7, 0, false, false, false, true},   // the diamond's point above
                           Probe{12, 5, false, false, false, true}})
    {  // and to the right
        EXPECT_EQ(joins.Ink(Mitre, p.x, p.y), p.mitre) << p.x << "," << p.y;
        EXPECT_EQ(joins.Ink(Bevel, p.x, p.y), p.bevel) << p.x << "," << p.y;
        EXPECT_EQ(joins.Ink(Round, p.x, p.y), p.round) << p.x << "," << p.y;
        EXPECT_EQ(joins.Ink(Diamond, p.x, p.y), p.diamond) << p.x << "," << p.y;
    }
    EXPECT_FALSE(joins.Ink(Round, 11, 2));
    EXPECT_TRUE(joins.Ink(Diamond, 11, 4));
    EXPECT_FALSE(joins.Ink(Bevel, 11, 3));
    for (int i = UseObject; i <= Diamond; ++i)
        for (int y = 0; y < 12; ++y)
            for (int x = 14; x < 16; ++x)
                EXPECT_FALSE(joins.Ink(i, x, y)) << i << " at " << x << "," << y;
}

TEST_F(ResourceLibrary, FillStylesShowTheirPatterns)
{
    UseLibrary();
    Strip fills(1252, 10);
    ASSERT_TRUE(fills.Loaded());
    enum
    {
        UseObject,
        Solid,
        Checkerboard,
        Crosshatch,
        Diamonds,
        HorizontalBars,
        SlantLeft,
        SlantRight,
        SquareDots,
        VerticalBars
    };
    auto inkInside = [&](int image) {
        int ink = 0;
        for (int y = 1; y < 11; ++y)
            for (int x = 1; x < 11; ++x)
                ink += fills.Ink(image, x, y);
        return ink;
    };
    EXPECT_EQ(inkInside(UseObject), 0);
    EXPECT_EQ(inkInside(Solid), 100);
    for (int image = Checkerboard; image <= VerticalBars; ++image)
    {
        EXPECT_GT(inkInside(image), 10) << image;
        EXPECT_LT(inkInside(image), 80) << image;
    }
    // Bars run across: a bar row is ink from frame to frame, and the columns of vertical
    // bars are the rows of horizontal ones.
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x)
            EXPECT_EQ(fills.Ink(HorizontalBars, x, y), fills.Ink(VerticalBars, y, x)) << x << "," << y;
    bool horizontalBar = false;
    for (int y = 1; y < 11; ++y)
    {
        bool full = true;
        for (int x = 1; x < 11; ++x)
            full = full && fills.Ink(HorizontalBars, x, y);
        horizontalBar = horizontalBar || full;
    }
    EXPECT_TRUE(horizontalBar);
    // Slants: every ink pixel continues down to the right (left slant) or down to the left
    // (right slant), and the two are mirror images.
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x)
        {
            if (fills.Ink(SlantLeft, x, y))
            {
                EXPECT_TRUE(fills.Ink(SlantLeft, x + 1, y + 1)) << x << "," << y;
            }
            EXPECT_EQ(fills.Ink(SlantLeft, x, y), fills.Ink(SlantRight, 11 - x, y)) << x << "," << y;
        }
    // Checkerboard: neighbouring cells of 2 x 2 pixels alternate.
    EXPECT_NE(fills.Ink(Checkerboard, 3, 3), fills.Ink(Checkerboard, 5, 3));
    EXPECT_NE(fills.Ink(Checkerboard, 3, 3), fills.Ink(Checkerboard, 3, 5));
    EXPECT_EQ(fills.Ink(Checkerboard, 3, 3), fills.Ink(Checkerboard, 5, 5));
    // Square dots stand alone; crosshatch lines run through.
    EXPECT_TRUE(fills.Ink(SquareDots, 3, 3));
    EXPECT_FALSE(fills.Ink(SquareDots, 5, 3));
    EXPECT_FALSE(fills.Ink(SquareDots, 3, 5));
    for (int i = 1; i < 11; ++i)
        EXPECT_TRUE(fills.Ink(Crosshatch, 4, i) && fills.Ink(Crosshatch, i, 4)) << i;
}

TEST_F(ResourceLibrary, LineweightInUseImagesMakeAnImageListOfTwo)
{
    UseLibrary();
    CImageList images;
    ASSERT_TRUE(images.Create(1253, 13, 0, kWhite));
    EXPECT_EQ(images.GetImageCount(), 2);
    int cx = 0, cy = 0;
    ASSERT_TRUE(images.GetIconSize(&cx, &cy));
    EXPECT_EQ(CSize(cx, cy), CSize(13, 13));
    Strip strip(1253, 1);
    ASSERT_TRUE(strip.Loaded());
    int unused = 0, used = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
        {
            unused += strip.Ink(0, x, y);
            used += strip.Ink(0, 13 + x, y);
        }
    EXPECT_EQ(unused, 0);  // not in use: nothing shown
    EXPECT_GT(used, 10);
}

TEST_F(ResourceLibrary, HeaderCursorsPointWithAVisiblePixel)
{
    for (UINT id : {245u, 246u})
    {
        const ResourceEntry* entry = FindResourceEntry(m_module, ResourceType::Cursor, id);
        ASSERT_NE(entry, nullptr) << "cursor " << id;
        const auto& image = *static_cast<const PixelArtImage*>(entry->data);
        Surface surface;
        std::vector<bool> opaque;
        ASSERT_TRUE(DecodePixelArt(image, surface, &opaque)) << "cursor " << id;
        EXPECT_EQ(CSize(image.width, image.height), CSize(32, 32));
        EXPECT_TRUE(opaque[static_cast<std::size_t>(image.hotY) * image.width + image.hotX]) << "cursor " << id;
        EXPECT_FALSE(opaque[0]) << "cursor " << id;  // the rest of the square is see-through
    }
}

}  // namespace
