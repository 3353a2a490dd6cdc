#pragma once
// The dash patterns the linetype combo box and the grid draw for linetypes 1 ... 31 (list
// positions; pattern p belongs to position p + 1). A pattern is a total length and the
// lengths of its segments, drawn and skipped in turn; a drawn length of 0 is a dot.
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

#include <span>

class CDC;

struct LinetypePattern
{
    int nTotal;  // 0: one solid line
    int nCount;
    int anSegments[12];
};

// Patterns 0 ... 32; 31 and 32 are drawn alike.
constexpr int kLinetypePatternCount = 33;
std::span<const LinetypePattern> GetLinetypePatterns();

// Draws pattern nPattern across rect at its vertical middle, in color: the segment list
// twice over the rectangle's width. A pattern number above 32 (taken unsigned, so that
// negative markers fall out too) draws nothing.
void DrawLinetypePattern(CDC* pDC, const CRect& rect, int nPattern, COLORREF color);
