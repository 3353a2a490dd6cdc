/*
 * Checks drawing through a device context: coordinates, clipping, saved state, pens, brushes and
 * shapes, and also the system colours, metrics and unit conversion around it. A typical test wraps
 * a small white Surface in a CDC with an origin and a clip region, draws, and then reads pixels or
 * counts them with Count. The origin and that region are in surface coordinates, while the drawing
 * calls take logical ones. Display depth and screen size are global, so tests that change them put
 * the usual values back for those that follow.
 */
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"

namespace
{

constexpr std::uint32_t kWhite = 0xFFFFFF;
// A COLORREF has red in its low byte, so RGB(255, 0, 0) is 0x0000FF and cannot be compared with a
// surface pixel directly.
constexpr std::uint32_t kRed = 0xFF0000;  // pixels are 0x00RRGGBB

// Counts the pixels of `pixel` inside `area` of the surface, and outside it.
struct Census
{
    int inside = 0;
    int outside = 0;
};
// PtInRect leaves out the right and bottom edges, so areas are half open like the drawing
// rectangles. An empty area contains no point, and every match then counts as outside.
Census Count(const Surface& s, const CRect& area, std::uint32_t pixel)
{
    Census c;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == pixel)
                (area.PtInRect(CPoint(x, y)) ? c.inside : c.outside)++;
    return c;
}

TEST(DCTest, OriginAndViewportPlaceLogicalCoordinates)
{
    Surface s(40, 30, kWhite);
    CDC dc(&s, CPoint(10, 5), Region(CRect(0, 0, 40, 30)));
    // Three by two pixels, moved by the origin to columns 10 to 12 and rows 5 to 6.
    dc.FillSolidRect(0, 0, 3, 2, RGB(255, 0, 0));
    EXPECT_EQ(Count(s, CRect(10, 5, 13, 7), kRed).inside, 6);
    EXPECT_EQ(Count(s, CRect(10, 5, 13, 7), kRed).outside, 0);

    s.Fill(kWhite);
    // The viewport origin adds to the DC origin: x is 1 + 4 + 10 = 15 and y is 1 + 1 + 5 = 7.
    dc.SetViewportOrg(4, 1);
    dc.SetPixel(1, 1, RGB(255, 0, 0));
    EXPECT_EQ(s.GetPixel(15, 7), kRed);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    dc.OffsetViewportOrg(-4, -1);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    CPoint p(2, 3);
    // The window origin is subtracted, so (2, 3) becomes (1, 2). The viewport is back at zero by
    // now, and the DC's own place on the surface is not part of device coordinates.
    dc.SetWindowOrg(1, 1);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(1, 2));
}

TEST(DCTest, DrawingStaysInsideTheClipRegion)
{
    Surface s(40, 30, kWhite);
    Region clip(CRect(0, 0, 20, 30));
    // Two separate parts leave a gap at columns 20 to 29, which no drawing may touch.
    clip.Union(CRect(30, 0, 40, 30));
    CDC dc(&s, CPoint(0, 0), clip);
    CRect all(0, 0, 40, 30);
    dc.FillSolidRect(&all, RGB(255, 0, 0));
    EXPECT_EQ(Count(s, CRect(20, 0, 30, 30), kRed).inside, 0);
    EXPECT_EQ(Count(s, CRect(20, 0, 30, 30), kRed).outside, 40 * 30 - 10 * 30);
    // Reading and writing outside the clip both report CLR_INVALID.
    EXPECT_EQ(dc.GetPixel(25, 0), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(25, 0, 0), CLR_INVALID);

    // The application's clip narrows the window system's and comes back on SelectClipRgn(null).
    s.Fill(kWhite);
    EXPECT_EQ(dc.IntersectClipRect(5, 5, 35, 25), COMPLEXREGION);
    EXPECT_EQ(dc.ExcludeClipRect(8, 8, 12, 12), COMPLEXREGION);
    dc.FillSolidRect(&all, RGB(255, 0, 0));
    // The left part is now 15 x 20 pixels, less the excluded 4 x 4 hole: 284.
    EXPECT_EQ(Count(s, CRect(5, 5, 20, 25), kRed).inside, 15 * 20 - 16);
    EXPECT_EQ(s.GetPixel(10, 10), kWhite);
    EXPECT_EQ(s.GetPixel(31, 6), kRed);
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), COMPLEXREGION);
    // The box spans both parts, gap included.
    EXPECT_EQ(box, CRect(5, 5, 35, 25));
    dc.SelectClipRgn(nullptr);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 40, 30));
}

TEST(DCTest, ClipRectsAreLogicalAndRegionsDeviceCoordinates)
{
    Surface s(40, 30, kWhite);
    CDC dc(&s, CPoint(10, 10), Region(CRect(0, 0, 40, 30)));
    dc.SetViewportOrg(5, 0);
    dc.IntersectClipRect(0, 0, 2, 2);  // logical: lands at surface (15, 10)
    CRect box;
    dc.GetClipBox(&box);
    // The box comes back in logical coordinates, the same ones the clip was given in.
    EXPECT_EQ(box, CRect(0, 0, 2, 2));
    // Far larger than the surface, so the clip alone decides which pixels turn red.
    CRect all(-50, -50, 50, 50);
    dc.FillSolidRect(&all, RGB(255, 0, 0));
    EXPECT_EQ(Count(s, CRect(15, 10, 17, 12), kRed).inside, 4);
    EXPECT_EQ(Count(s, CRect(15, 10, 17, 12), kRed).outside, 0);

    const Region device(CRect(0, 0, 1, 1));  // device (0, 0) is surface (10, 10)
    // The region ignores the viewport origin of 5; otherwise the red pixel would be at (15, 10).
    dc.SelectClipRgn(&device);
    s.Fill(kWhite);
    dc.FillSolidRect(&all, RGB(255, 0, 0));
    EXPECT_EQ(Count(s, CRect(10, 10, 11, 11), kRed).inside, 1);
    EXPECT_EQ(Count(s, CRect(10, 10, 11, 11), kRed).outside, 0);
}

TEST(DCTest, SaveAndRestoreBringBackObjectsColoursOriginAndClip)
{
    Surface s(20, 20, kWhite);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 20, 20)));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    // Kept so that one RestoreDC can go back past the second save below, undoing everything since
    // this point.
    const int level = dc.SaveDC();
    CPen* old = dc.SelectObject(&red);
    // A new DC starts with the stock black pen, which the first selection hands back.
    EXPECT_EQ(old->GetSafeHandle(), GetStockObject(BLACK_PEN));
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetViewportOrg(3, 3);
    dc.IntersectClipRect(0, 0, 1, 1);
    dc.SaveDC();
    dc.SetTextColor(RGB(9, 9, 9));
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetCurrentPen()->GetSafeHandle(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
    EXPECT_FALSE(dc.RestoreDC(-1));  // both levels are gone
}

TEST(DCTest, PensDrawLinesWithoutTheirEndPoint)
{
    Surface s(30, 10, kWhite);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 30, 10)));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.MoveTo(0, 1);
    // The end point is left out, so 24 pixels from 0 to 23 are drawn, yet the current position
    // still moves to it.
    dc.LineTo(24, 1);
    EXPECT_EQ(Count(s, CRect(0, 1, 24, 2), kRed).inside, 24);
    EXPECT_EQ(s.GetPixel(24, 1), kWhite);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(24, 1));

    CPen dots(PS_DOT, 1, RGB(255, 0, 0));
    dc.SelectObject(&dots);
    dc.MoveTo(0, 3);
    dc.LineTo(24, 3);
    const int dotted = Count(s, CRect(0, 3, 24, 4), kRed).inside;
    // Loose bounds: the line must have both dots and gaps, while the exact pattern is left open.
    EXPECT_GT(dotted, 6);
    EXPECT_LT(dotted, 18);

    CPen wide(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&wide);
    dc.MoveTo(2, 7);
    dc.LineTo(10, 7);
    // A pen of width 3 is centred on y = 7 and covers rows 6 to 8.
    EXPECT_EQ(s.GetPixel(5, 6), kRed);
    EXPECT_EQ(s.GetPixel(5, 8), kRed);

    dc.SelectStockObject(NULL_PEN);
    s.Fill(kWhite);
    dc.MoveTo(0, 0);
    dc.LineTo(20, 0);
    // With an empty area the outside count takes in the whole surface, so zero means nothing was
    // drawn.
    EXPECT_EQ(Count(s, CRect(), kRed).outside, 0);
}

TEST(DCTest, RectangleFrameAndFills)
{
    Surface s(20, 20, kWhite);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 20, 20)));
    CBrush blue(RGB(0, 0, 255));
    dc.SelectObject(&blue);
    // Right and bottom are exclusive, so the frame runs along 2 and 7 and leaves (8, 8) alone.
    dc.Rectangle(2, 2, 8, 8);
    EXPECT_EQ(s.GetPixel(2, 2), 0x000000u);  // black pen frame
    EXPECT_EQ(s.GetPixel(7, 7), 0x000000u);
    EXPECT_EQ(s.GetPixel(8, 8), kWhite);
    EXPECT_EQ(s.GetPixel(4, 4), 0x0000FFu);

    // Draw3dRect: top and left in the first colour, bottom and right in the second.
    dc.Draw3dRect(CRect(10, 10, 15, 15), RGB(255, 0, 0), RGB(0, 255, 0));
    // The second colour owns the top right and bottom left corners, so the first one stops at 13.
    EXPECT_EQ(s.GetPixel(10, 10), kRed);
    EXPECT_EQ(s.GetPixel(13, 10), kRed);
    EXPECT_EQ(s.GetPixel(14, 10), 0x00FF00u);
    EXPECT_EQ(s.GetPixel(10, 14), 0x00FF00u);
    EXPECT_EQ(s.GetPixel(12, 12), kWhite);

    CBrush frame(RGB(255, 0, 0));
    s.Fill(kWhite);
    dc.FrameRect(CRect(1, 1, 5, 5), &frame);
    // A frame one pixel wide around 4 x 4 leaves 2 x 2 open: 16 - 4 = 12.
    EXPECT_EQ(Count(s, CRect(1, 1, 5, 5), kRed).inside, 12);

    // FillSolidRect leaves its colour as the background colour.
    dc.FillSolidRect(0, 0, 1, 1, RGB(7, 8, 9));
    EXPECT_EQ(dc.GetBkColor(), RGB(7, 8, 9));
}

TEST(DCTest, FocusRectIsDottedAndUndoesItself)
{
    Surface s(12, 12, 0x336699);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 12, 12)));
    const Surface before = s;
    const CRect r(1, 1, 11, 11);
    // The dots invert what is below them, so a second call at the same place restores it. On the
    // top edge they fall on x = 1, 3, 5, 7 and 9.
    dc.DrawFocusRect(&r);
    int changed = 0;
    for (int x = 1; x < 11; ++x)
        changed += s.GetPixel(x, 1) != 0x336699;
    EXPECT_EQ(changed, 5);  // every other pixel
    EXPECT_EQ(s.GetPixel(1, 1), 0x336699u ^ 0xFFFFFFu);
    EXPECT_EQ(s.GetPixel(2, 1), 0x336699u);
    EXPECT_EQ(s.GetPixel(5, 5), 0x336699u);
    dc.DrawFocusRect(&r);
    EXPECT_EQ(s.Pixels(), before.Pixels());
}

TEST(DCTest, EllipseAndPolygonFillTheirInside)
{
    Surface s(30, 30, kWhite);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 30, 30)));
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.SelectStockObject(NULL_PEN);
    dc.Ellipse(0, 0, 20, 20);
    EXPECT_EQ(s.GetPixel(10, 10), kRed);
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.GetPixel(19, 19), kWhite);
    const int area = Count(s, CRect(0, 0, 20, 20), kRed).inside;
    // A circle of radius 10 has an area of about 314; the tolerance allows for pixels cut by the
    // edge.
    EXPECT_NEAR(area, 314, 12);

    s.Fill(kWhite);
    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    dc.Polygon(triangle, 3);
    EXPECT_EQ(s.GetPixel(2, 2), kRed);
    EXPECT_EQ(s.GetPixel(15, 15), kWhite);
    // Half of the 20 x 20 square is 200.
    EXPECT_NEAR(Count(s, CRect(0, 0, 20, 20), kRed).inside, 200, 12);
}

TEST(DCTest, DeviceCapsFollowTheDisplayDepth)
{
    Surface s(2, 2);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 2, 2)));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(dc.GetDeviceCaps(SIZEPALETTE), 0);
    // The DC already exists, so its capabilities must follow the current depth and not the one at
    // its creation.
    SetDisplayColorDepth(8);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 8);
    EXPECT_NE(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(dc.GetDeviceCaps(SIZEPALETTE), 256);
    // On a palette display only the 20 static system colours are counted, not all 256 entries.
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), 20);
    SetDisplayColorDepth(32);
    EXPECT_THROW(SetDisplayColorDepth(12), std::invalid_argument);
}

TEST(DCTest, HimetricConvertsAt96Dpi)
{
    // The unit is 0.01 mm, so 2540 make an inch, which is 96 pixels.
    EXPECT_EQ(HimetricToPixels(2540), 96);
    EXPECT_EQ(PixelsToHimetric(96), 2540);
    EXPECT_EQ(HimetricToPixels(35), 1);  // 0.35 mm, a thin lineweight, still shows
    EXPECT_EQ(HimetricToPixels(-2540), -96);
    Surface s(1, 1);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 1, 1)));
    CSize size(211, 100);  // 2.11 mm, 1 mm
    dc.HIMETRICtoLP(&size);
    // 211 * 96 / 2540 is 7.97 and 100 * 96 / 2540 is 3.78; cutting off the fraction would give 7
    // and 3.
    EXPECT_EQ(size, CSize(8, 4));
}

TEST(DCTest, SystemColoursAndMetrics)
{
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW));
    // An unknown index gives 0 as a colour and null as a brush.
    EXPECT_EQ(GetSysColor(999), 0u);
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    // Repeated calls return the same shared handle, so deleting it must be refused or other users
    // would lose their brush.
    EXPECT_EQ(face, GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_FALSE(DeleteObject(face));  // owned by the system
    LOGBRUSH lb;
    EXPECT_EQ(GetObject(face, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColorBrush(999), nullptr);

    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    SetScreenSize(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    // Puts the screen size back for later tests.
    SetScreenSize(1280, 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(GetSystemMetrics(12345), 0);
}

}  // namespace
