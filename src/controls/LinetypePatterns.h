#pragma once
// The dash patterns the linetype combo box and the grid draw for linetypes 1 ... 31 (list
// positions; pattern p belongs to position p + 1). The table itself is the graphics
// kernel's, shared with the printed style sheet.
#include "hostlibs/vexgfx/VX_Linetype_Patterns.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

#include <span>

class CDC;

std::span<const LinetypePattern> GetLinetypePatterns();

// Draws pattern nPattern across rect at its vertical middle, in color: the segment list
// twice over the rectangle's width. A pattern number above 32 (taken unsigned, so that
// negative markers fall out too) draws nothing.
void DrawLinetypePattern(CDC* pDC, const CRect& rect, int nPattern, COLORREF color);
