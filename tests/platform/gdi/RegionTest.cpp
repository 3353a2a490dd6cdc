/*
 * Checks Region's set operations against plain pixel membership. Most results go through
 * ExpectPixels, which asks Contains about the pixels of a window, so a test holds however the
 * region splits its area into rectangles. ExpectDisjoint adds the rule for that split: the
 * rectangles are non-empty and do not overlap. The last test takes single Subtract calls as the
 * reference for SubtractAll.
 */
#include "platform/gdi/Region.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Every pixel of the window, checked against a predicate.
void ExpectPixels(const Region& region, const CRect& window, auto&& inside)
{
    // A failed ASSERT leaves just this helper, at the first wrong pixel; the calling test goes on.
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x)
            ASSERT_EQ(region.Contains(x, y), inside(x, y)) << "at " << x << "," << y;
}

bool In(const CRect& r, int x, int y) { return r.PtInRect(CPoint(x, y)); }

// Tests each pair once. Rectangles that merely share an edge have an empty intersection, so
// touching pieces pass.
void ExpectDisjoint(const Region& region)
{
    const auto& rects = region.Rects();
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        EXPECT_FALSE(rects[i].IsRectEmpty());
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE((rects[i] & rects[j]).IsRectEmpty());
    }
}

// kA and kB share the 5 by 5 square from (5,5) to (10,10). kWindow reaches past their union on
// every side, so stray pixels outside it are caught too.
const CRect kA(0, 0, 10, 10);
const CRect kB(5, 5, 15, 15);
const CRect kWindow(-2, -2, 18, 18);

TEST(RegionTest, UnionOfOverlappingRectsCoversBothOnce)
{
    Region r(kA);
    r.Union(kB);
    ExpectDisjoint(r);
    EXPECT_EQ(r.Area(), 100 + 100 - 25);
    EXPECT_EQ(r.Bounds(), CRect(0, 0, 15, 15));
    ExpectPixels(r, kWindow, [](int x, int y) { return In(kA, x, y) || In(kB, x, y); });
}

TEST(RegionTest, IntersectAndSubtractMatchPixelSets)
{
    Region both(kA);
    both.Intersect(kB);
    EXPECT_EQ(both, Region(CRect(5, 5, 10, 10)));

    Region rest(kA);
    rest.Subtract(kB);
    ExpectDisjoint(rest);
    ExpectPixels(rest, kWindow, [](int x, int y) { return In(kA, x, y) && !In(kB, x, y); });

    // A hole in the middle leaves a frame of four pieces.
    Region frame(kA);
    frame.Subtract(CRect(3, 3, 7, 7));
    EXPECT_EQ(frame.Area(), 100 - 16);
    EXPECT_FALSE(frame.Contains(5, 5));
    EXPECT_TRUE(frame.Contains(0, 5));
}

TEST(RegionTest, RegionAlgebraWithRegions)
{
    Region u(kA);
    u.Union(kB);
    Region cut(CRect(8, 0, 12, 20));
    Region inter(u);
    inter.Intersect(cut);
    ExpectPixels(inter, kWindow, [&](int x, int y) { return (In(kA, x, y) || In(kB, x, y)) && x >= 8 && x < 12; });
    Region diff(u);
    diff.Subtract(cut);
    ExpectDisjoint(diff);
    ExpectPixels(diff, kWindow, [&](int x, int y) { return (In(kA, x, y) || In(kB, x, y)) && !(x >= 8 && x < 12); });
    // Putting the cut part back gives the union again, whatever its rectangles.
    diff.Union(inter);
    EXPECT_EQ(diff, u);
    // The operand is the region being changed, so Subtract must cope with its own rectangles as
    // input.
    diff.Subtract(diff);
    EXPECT_TRUE(diff.IsEmpty());
}

TEST(RegionTest, OffsetEmptyAndDegenerateRects)
{
    Region r(kA);
    r.Offset(3, -2);
    EXPECT_EQ(r.Bounds(), CRect(3, -2, 13, 8));
    EXPECT_TRUE(r.Contains(CPoint(3, -2)));
    EXPECT_FALSE(r.Contains(CPoint(13, 0)));  // right edge is exclusive

    Region empty(CRect(5, 5, 5, 10));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.Bounds().IsRectEmpty());
    r.Intersect(CRect(100, 100, 200, 200));
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_NE(r, Region(kA));
}

TEST(RegionTest, SubtractingManyCutsLeavesTheSamePixelsAsOneByOne)
{
    // Two overlapping layers of small cells, a bar across everything, an empty cut and one
    // outside: enough cuts that the area is split, with cuts straddling the halves.
    std::vector<CRect> cuts;
    // Cells are 6 wide at a step of 7, which leaves one-pixel gaps. From i = 200 on, the rows
    // start again 2 lower: i = 223 gives x = 3 * 7 = 21 and y = 1 * 5 + 2 = 7.
    for (int i = 0; i < 300; ++i)
    {
        const int x = (i % 20) * 7, y = ((i / 20) % 10) * 5 + (i / 200) * 2;
        cuts.emplace_back(x, y, x + 6, y + 5);
    }
    cuts.emplace_back(30, -5, 33, 80);
    cuts.emplace_back(50, 50, 50, 60);
    cuts.emplace_back(500, 500, 510, 510);
    Region area(CRect(-3, -3, 150, 40));
    area.Union(CRect(60, 30, 90, 70));

    Region oneByOne(area);
    for (const CRect& cut : cuts)
        oneByOne.Subtract(cut);
    Region all(area);
    all.SubtractAll(cuts);

    ExpectDisjoint(all);
    ExpectPixels(all, CRect(-5, -5, 155, 75), [&](int x, int y) { return oneByOne.Contains(x, y); });
}

}  // namespace
