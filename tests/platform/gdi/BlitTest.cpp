/*
 * Checks the copying side of the device context: raster operations, stretching, colour keys,
 * bitmap creation and the disabled look. Most tests build a small Surface with known pixels,
 * select it into a memory DC through MemoryDC, copy it to a target and read single pixels back.
 * Pixels are written 0xRRGGBB, while the DC calls take COLORREF values made with RGB. The display
 * depth is shared by the whole process, so the test that changes it sets it back to 32.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"

namespace
{

// A memory DC holding a bitmap made from a surface.
struct MemoryDC
{
    explicit MemoryDC(const Surface& pixels)
    {
        bitmap.CreateFromSurface(pixels);
        dc.CreateCompatibleDC(nullptr);
        old = dc.SelectObject(&bitmap);
    }
    // The old bitmap goes back in before the members are destroyed, so the bitmap is no longer
    // selected when its turn comes.
    ~MemoryDC() { dc.SelectObject(old); }
    CBitmap bitmap;
    CDC dc;
    CBitmap* old = nullptr;
};

TEST(BlitTest, RasterOperationsCombineSourceAndDestination)
{
    // The two values overlap in some bits only, so the operations give different results: AND is
    // 0x030530, OR is 0x3F5FF3 and XOR is 0x3C5AC3.
    constexpr std::uint32_t kSource = 0x0F0F33;
    constexpr std::uint32_t kDest = 0x3355F0;
    struct Case
    {
        DWORD rop;
        std::uint32_t expected;
    };
    // Inverting a 32-bit value also sets its top byte, which is not part of the colour; the mask
    // removes it.
    const Case cases[] = {
        {SRCCOPY, kSource},
        {SRCAND, kSource & kDest},
        {SRCPAINT, kSource | kDest},
        {SRCINVERT, kSource ^ kDest},
        {DSTINVERT, ~kDest & 0xFFFFFF},
        {NOTSRCCOPY, ~kSource & 0xFFFFFF},
        {SRCERASE, kSource & ~kDest & 0xFFFFFF},
        {PATCOPY, 0x00FF00},  // the selected brush is green
        {PATINVERT, 0x00FF00 ^ kDest},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
    };
    MemoryDC source(Surface(4, 4, kSource));
    CBrush green(RGB(0, 255, 0));
    for (const Case& c : cases)
    {
        // Each case needs a fresh target, because many operations read the destination. The 4 x 4
        // copy at (1, 1) leaves a border one pixel wide, whose corners show any write outside the
        // rectangle.
        Surface target(6, 6, kDest);
        CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 6, 6)));
        dc.SelectObject(&green);
        ASSERT_TRUE(dc.BitBlt(1, 1, 4, 4, &source.dc, 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(target.GetPixel(2, 2), c.expected) << std::hex << c.rop;
        EXPECT_EQ(target.GetPixel(0, 0), kDest) << std::hex << c.rop;
        EXPECT_EQ(target.GetPixel(5, 5), kDest) << std::hex << c.rop;
    }
}

TEST(BlitTest, BlitHonoursOriginClipAndSourceOffset)
{
    Surface pattern(4, 4);
    // The pixels are numbered 1 to 16 row by row, so a value tells where it came from: (2, 2)
    // holds 2 * 4 + 2 + 1 = 11.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pattern.SetPixel(x, y, static_cast<std::uint32_t>(y * 4 + x + 1));
    MemoryDC source(pattern);
    Surface target(20, 20, 0xFFFFFF);
    // The origin moves the copy to surface columns 10 to 12, while the clip is in surface
    // coordinates and ends before column 12. The last column of the copy is therefore lost.
    CDC dc(&target, CPoint(10, 10), Region(CRect(0, 0, 12, 20)));
    dc.BitBlt(0, 0, 3, 3, &source.dc, 1, 1, SRCCOPY);
    EXPECT_EQ(target.GetPixel(10, 10), 6u);  // source (1, 1)
    EXPECT_EQ(target.GetPixel(11, 11), 11u);
    EXPECT_EQ(target.GetPixel(12, 10), 0xFFFFFFu);  // clipped away
}

TEST(BlitTest, OverlappingCopyOnOneSurfaceReadsTheOriginal)
{
    Surface s(6, 1);
    for (int x = 0; x < 6; ++x)
        s.SetPixel(x, 0, static_cast<std::uint32_t>(x + 1));
    MemoryDC mem(s);
    // The row 1 2 3 4 5 6 must become 1 1 2 3 4 6. A plain left to right copy would read pixels it
    // had just written and spread the 1 as far as x = 4.
    mem.dc.BitBlt(1, 0, 4, 1, &mem.dc, 0, 0, SRCCOPY);
    const Surface& out = *mem.bitmap.GetSurface();
    EXPECT_EQ(out.GetPixel(1, 0), 1u);
    EXPECT_EQ(out.GetPixel(4, 0), 4u);
}

TEST(BlitTest, StretchAndTransparentCopies)
{
    Surface two(2, 1);
    two.SetPixel(0, 0, 0xFF0000);
    two.SetPixel(1, 0, 0xFFFFFF);
    MemoryDC source(two);
    Surface target(8, 2, 0x123456);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 8, 2)));
    // Each source pixel becomes four columns, so the colour changes between x = 3 and x = 4.
    ASSERT_TRUE(dc.StretchBlt(0, 0, 8, 2, &source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(target.GetPixel(3, 1), 0xFF0000u);
    EXPECT_EQ(target.GetPixel(4, 0), 0xFFFFFFu);
    // An empty destination is reported as a failure.
    EXPECT_FALSE(dc.StretchBlt(0, 0, 0, 2, &source.dc, 0, 0, 2, 1, SRCCOPY));

    // Without the refill the white left by the stretch would hide whether the key was skipped.
    target.Fill(0x123456);
    dc.TransparentBlt(0, 0, 8, 2, &source.dc, 0, 0, 2, 1, RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(target.GetPixel(7, 0), 0x123456u);  // the white half stays transparent
}

TEST(BlitTest, MemoryDCDrawsIntoItsBitmapAndABitmapLivesInOneDCAtATime)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 5, 4));
    BITMAP info;
    ASSERT_EQ(bitmap.GetBitmap(&info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 4);
    EXPECT_EQ(info.bmBitsPixel, 32);

    CDC first, second;
    first.CreateCompatibleDC(nullptr);
    second.CreateCompatibleDC(nullptr);
    // Selecting returns the bitmap that was in the DC before. A new memory DC holds the default
    // bitmap, so null can only mean a refusal.
    CBitmap* original = first.SelectObject(&bitmap);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->GetSafeHandle(), reinterpret_cast<HGDIOBJ>(GetDefaultBitmap()));
    EXPECT_EQ(second.SelectObject(&bitmap), nullptr);  // already in `first`
    first.FillSolidRect(1, 1, 2, 2, RGB(0, 0, 255));
    EXPECT_EQ(bitmap.GetSurface()->GetPixel(2, 2), 0x0000FFu);
    EXPECT_EQ(first.GetPixel(2, 2), RGB(0, 0, 255));
    CRect box;
    first.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 5, 4));
    // Putting the original back releases the bitmap, and only then may the second DC take it.
    first.SelectObject(original);
    EXPECT_NE(second.SelectObject(&bitmap), nullptr);
    second.DeleteDC();
    EXPECT_EQ(CDC::FromHandle(second.m_hDC), nullptr);
}

TEST(BlitTest, CreateBitmapReadsPaddedRows)
{
    // 3 x 2 at 24 bits: rows of 9 bytes padded to 10; B, G, R order.
    const BYTE bits[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0,  // red, green, blue
                         1, 2, 3,   4, 5,   6, 7,   8, 9, 0};
    CBitmap bitmap;
    // The second row starts at byte 10, where 1, 2, 3 are blue, green and red and give 0x030201.
    // Without the padding it would start one byte early and give 0x020100.
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 24, bits));
    const Surface& s = *bitmap.GetSurface();
    EXPECT_EQ(s.GetPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(s.GetPixel(2, 0), 0x0000FFu);
    EXPECT_EQ(s.GetPixel(0, 1), 0x030201u);
    // 1 bit: set bits are white.
    const BYTE mono[] = {0xA0, 0x00};
    CBitmap mask;
    // 0xA0 is 1010 0000 in binary and the highest bit is the leftmost pixel, so the row reads
    // white, black, white.
    ASSERT_TRUE(mask.CreateBitmap(3, 1, 1, 1, mono));
    EXPECT_EQ(mask.GetSurface()->GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(mask.GetSurface()->GetPixel(1, 0), 0u);
    CBitmap bad;
    // Seven bits per pixel is not a supported depth.
    EXPECT_FALSE(bad.CreateBitmap(2, 2, 1, 7, nullptr));
}

TEST(BlitTest, DisabledStateIsEmbossedGrey)
{
    // A black 2 x 2 square on white paper.
    Surface image(4, 4, 0xFFFFFF);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            image.SetPixel(x, y, 0x000000);
    CBitmap bitmap;
    bitmap.CreateFromSurface(image);
    constexpr std::uint32_t kBack = 0x808000;
    Surface target(8, 8, kBack);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 8, 8)));
    // The ink at 1 to 2 lands on 3 to 4 in shadow, and its highlight sits one pixel further on
    // both axes, on 4 to 5. At (4, 4) they meet and the shadow must win.
    ASSERT_TRUE(dc.DrawState(CPoint(2, 2), CSize(0, 0), &bitmap, DST_BITMAP | DSS_DISABLED));
    const std::uint32_t shadow = ColorToPixel(GetSysColor(COLOR_3DSHADOW));
    const std::uint32_t light = ColorToPixel(GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(target.GetPixel(3, 3), shadow);  // the ink, in shadow
    EXPECT_EQ(target.GetPixel(4, 4), shadow);
    EXPECT_EQ(target.GetPixel(5, 5), light);  // highlight peeks out below and to the right
    EXPECT_EQ(target.GetPixel(5, 4), light);
    EXPECT_EQ(target.GetPixel(2, 2), kBack);  // paper is transparent
    EXPECT_EQ(target.GetPixel(6, 6), kBack);

    target.Fill(kBack);
    // The normal state copies the white paper too, unlike the disabled one.
    dc.DrawState(CPoint(0, 0), CSize(0, 0), &bitmap, DST_BITMAP | DSS_NORMAL);
    EXPECT_EQ(target.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(target.GetPixel(1, 1), 0u);
}

}  // namespace

namespace
{

// A keyed copy must leave out exactly the key colour and otherwise put down what
// SetPixel would, on true colour and on a palette display alike, also where the source
// rectangle reaches past the image.
TEST(BlitTest, KeyedSurfaceCopyMatchesSetPixelSkippingTheKey)
{
    Surface image(4, 2, 0xFFFFFF);
    image.SetPixel(0, 0, 0x123456);
    image.SetPixel(1, 0, 0xFF8000);
    image.SetPixel(3, 1, 0x7F7F7F);
    const CRect source(1, -1, 6, 2);  // past the image on three sides
    for (int depth : {32, 8})
    {
        // Set before the bitmaps are made, so that both are created and drawn at the depth under
        // test.
        SetDisplayColorDepth(depth);
        MemoryDC keyed(Surface(8, 4, 0x00C000));
        MemoryDC pixelwise(Surface(8, 4, 0x00C000));
        keyed.dc.DrawSurfaceKeyed(2, 1, image, source, RGB(255, 255, 255));
        for (int y = source.top; y < source.bottom; ++y)
            for (int x = source.left; x < source.right; ++x)
            {
                // Contains comes first because the rectangle covers positions such as y = -1 that
                // the image does not have.
                if (!image.Contains(x, y) || image.GetPixel(x, y) == 0xFFFFFF)
                    continue;
                // SetPixel takes a COLORREF, hence the conversion. The offsets repeat the mapping
                // of the keyed copy: image (1, 0) goes to 2 + 1 - 1 = 2 and 1 + 0 + 1 = 2.
                pixelwise.dc.SetPixel(2 + x - source.left, 1 + y - source.top, PixelToColor(image.GetPixel(x, y)));
            }
        // The whole target is compared, so stray pixels outside the copy are caught as well.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(keyed.dc.GetPixel(x, y), pixelwise.dc.GetPixel(x, y))
                    << depth << " bits at " << x << "," << y;
    }
    SetDisplayColorDepth(32);
}

}  // namespace
