// The linetype patterns as the combo box and the grid draw them: the segment list twice
// across the width, drawn and skipped in turn, a drawn 0 as a dot.
#include "src/controls/LinetypePatterns.h"

#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr int kWidth = 100, kHeight = 9;

// The middle row of a pattern drawn on white: '#' ink, '.' paper.
std::string DrawnRow(int nPattern)
{
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    DrawLinetypePattern(&dc, CRect(0, 0, kWidth, kHeight), nPattern, kInk);
    std::string row;
    for (int x = 0; x < kWidth; ++x)
        row += dc.GetPixel(x, kHeight / 2) == kInk ? '#' : '.';
    for (int y = 0; y < kHeight; ++y)
    {
        if (y == kHeight / 2)
            continue;
        for (int x = 0; x < kWidth; ++x)
            EXPECT_NE(dc.GetPixel(x, y), kInk) << "pattern " << nPattern << " off its middle row at " << x << "," << y;
    }
    dc.SelectObject(pOld);
    return row;
}

// Runs of ink and paper, from the left.
std::string Runs(std::initializer_list<std::pair<char, int>> runs)
{
    std::string row;
    for (const auto& [ch, count] : runs)
        row.append(static_cast<std::size_t>(count), ch);
    return row;
}

TEST(LinetypePatterns, PatternsAreDrawnTwiceAcrossTheWidth)
{
    struct Case
    {
        int nPattern;
        std::string expected;
    };
    const Case cases[] = {
        {0, Runs({{'#', 100}})},
        // 30 20 of 50: 30 px on, 20 off, twice.
        {1, Runs({{'#', 30}, {'.', 20}, {'#', 30}, {'.', 20}})},
        // dot 20 of 20: a one-pixel dot, then 50 px off.
        {2, Runs({{'#', 1}, {'.', 50}, {'#', 1}, {'.', 48}})},
        // 70 10 dot 10 dot 10 of 100: 35 on, 5 off, dot, 5 off, dot, 5 off.
        {13, Runs({{'#', 35},
                   {'.', 5},
                   {'#', 1},
                   {'.', 5},
                   {'#', 1},
                   {'.', 5},
                   {'#', 35},
                   {'.', 5},
                   {'#', 1},
                   {'.', 5},
                   {'#', 1},
                   {'.', 1}})},
        // The second round stops at the right edge.
        {16, Runs({{'#', 1}, {'.', 50}, {'#', 1}, {'.', 48}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnRow(c.nPattern), c.expected) << "pattern " << c.nPattern;
}

TEST(LinetypePatterns, NumbersBeyondTheTableDrawNothing)
{
    const std::string blank(kWidth, '.');
    for (int nPattern : {33, 40, -1, -101})
        EXPECT_EQ(DrawnRow(nPattern), blank) << nPattern;
    EXPECT_EQ(DrawnRow(31), DrawnRow(32));
}

}  // namespace
