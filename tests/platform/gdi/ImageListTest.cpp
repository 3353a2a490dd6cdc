/*
 * Builds image lists from small strips, draws single images onto a green surface and reads pixels
 * back to tell ink, mask and background apart. MakeStrip puts each image's dot at a different
 * place, so a pixel check also proves which image was drawn. The last test takes its strip from a
 * resource loader instead.
 */
#include "platform/gdi/ImageList.h"

#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"

namespace
{

constexpr std::uint32_t kBack = 0x00FF00;

// A strip of three 4 x 4 images on white: image i has a red dot at (i, i).
CBitmap* MakeStrip(CBitmap& bitmap)
{
    Surface strip(12, 4, 0xFFFFFF);
    for (int i = 0; i < 3; ++i)
        strip.SetPixel(i * 4 + i, i, 0xFF0000);
    bitmap.CreateFromSurface(strip);
    return &bitmap;
}

TEST(ImageListTest, AddSplitsAStripAndTheMaskColourIsTransparent)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 4));
    CBitmap bitmap;
    // Add returns the index of the first new image: the 12-pixel strip becomes images 0 to 2, so
    // adding it again returns 3 and leaves 6 as the first invalid index.
    EXPECT_EQ(list.Add(MakeStrip(bitmap), RGB(255, 255, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 255, 255)), 3);
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    EXPECT_EQ(CRect(info.rcImage).Size(), CSize(4, 4));
    EXPECT_FALSE(list.GetImageInfo(6, &info));
    EXPECT_EQ(CImageList::FromHandle(list), &list);

    Surface target(10, 10, kBack);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 10, 10)));
    ASSERT_TRUE(list.Draw(&dc, 2, CPoint(3, 3), ILD_TRANSPARENT));
    // Image 2 has its dot at (2, 2), and drawing at (3, 3) moves it to (5, 5).
    EXPECT_EQ(target.GetPixel(5, 5), 0xFF0000u);  // the dot of image 2
    EXPECT_EQ(target.GetPixel(3, 3), kBack);      // white stays transparent
    EXPECT_EQ(target.GetPixel(6, 6), kBack);
    EXPECT_FALSE(list.Draw(&dc, 9, CPoint(0, 0), ILD_NORMAL));

    // With a background colour, ILD_NORMAL fills the masked pixels with it.
    list.SetBkColor(RGB(0, 0, 255));
    list.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(target.GetPixel(1, 1), 0x0000FFu);
    EXPECT_EQ(target.GetPixel(0, 0), 0xFF0000u);

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 5);
    // The handle is copied before the list is deleted, because the checks that it has gone dead
    // still need its value.
    const HIMAGELIST handle = list;
    list.DeleteImageList();
    EXPECT_EQ(CImageList::FromHandle(handle), nullptr);
    EXPECT_EQ(ImageList_GetImageCount(handle), 0);
}

TEST(ImageListTest, WithoutMaskImagesAreOpaque)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24, 0, 4));
    CBitmap bitmap;
    list.Add(MakeStrip(bitmap), RGB(255, 255, 255));
    Surface target(4, 4, kBack);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 4, 4)));
    // The list was created without ILC_MASK, so the white passed to Add masks nothing and
    // ILD_TRANSPARENT still paints the white pixels.
    list.Draw(&dc, 1, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(target.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(target.GetPixel(1, 1), 0xFF0000u);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 4);
    EXPECT_EQ(cy, 4);
}

TEST(ImageListTest, SelectedImagesBlendWithTheHighlight)
{
    CImageList list;
    list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 4);
    CBitmap bitmap;
    list.Add(MakeStrip(bitmap), RGB(255, 255, 255));
    Surface target(4, 4, kBack);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 4, 4)));
    list.Draw(&dc, 0, CPoint(0, 0), ILD_SELECTED);
    const std::uint32_t highlight = ColorToPixel(GetSysColor(COLOR_HIGHLIGHT));
    const std::uint32_t mixed = target.GetPixel(0, 0);
    EXPECT_NE(mixed, 0xFF0000u);
    // The red dot has no blue of its own, so an even blend leaves half the highlight's blue; the
    // tolerance of 1 allows for rounding.
    EXPECT_NEAR(static_cast<int>(mixed & 0xFF), static_cast<int>(highlight & 0xFF) / 2, 1);
    EXPECT_EQ(target.GetPixel(2, 2), kBack);
}

TEST(ImageListTest, CreateFromABitmapResource)
{
    CBitmap::SetResourceLoader([](UINT id, Surface& out) {
        if (id != 1253)
            return false;
        out = Surface(26, 5, 0xFFFFFF);
        // At 13 pixels per image the 26-pixel strip holds two images, and x = 13 is the top left
        // pixel of image 1.
        out.SetPixel(13, 0, 0x000000);
        return true;
    });
    CImageList list;
    ASSERT_TRUE(list.Create(1253, 13, 0, RGB(255, 255, 255)));
    EXPECT_EQ(list.GetImageCount(), 2);
    int cx = 0, cy = 0;
    list.GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, 13);
    EXPECT_EQ(cy, 5);
    Surface target(13, 5, kBack);
    CDC dc(&target, CPoint(0, 0), Region(CRect(0, 0, 13, 5)));
    list.Draw(&dc, 1, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(target.GetPixel(0, 0), 0u);
    EXPECT_EQ(target.GetPixel(1, 0), kBack);
    CImageList missing;
    EXPECT_FALSE(missing.Create(999, 13, 0, RGB(255, 255, 255)));
    // The loader is set on the class, not on one bitmap, so it is cleared here to keep it from
    // serving later tests.
    CBitmap::SetResourceLoader(nullptr);
}

}  // namespace
