/*
 * Hands out the graphics kernel's dash table and paints one of its patterns as a row of solid runs
 * one pixel high, leaving the gaps unpainted.
 */
#include "src/controls/LinetypePatterns.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace
{

void DrawRun(CDC* pDC, int x0, int x1, int y, COLORREF color) { pDC->FillSolidRect(x0, y, x1 - x0, 1, color); }

}  // namespace

std::span<const LinetypePattern> GetLinetypePatterns() { return VX_Linetype_Patterns::all(); }

void DrawLinetypePattern(CDC* pDC, const CRect& rect, int nPattern, COLORREF color)
{
    const LinetypePattern* pPattern = VX_Linetype_Patterns::find(nPattern);
    if (!pDC || !pPattern)
        return;
    const LinetypePattern& pattern = *pPattern;
    const int y = (rect.top + rect.bottom) / 2;
    if (pattern.nTotal == 0)
    {
        if (rect.right > rect.left)
            DrawRun(pDC, rect.left, rect.right, y, color);
        return;
    }
    // The list twice across the width: each segment spans segment * width / (2 * total).
    const int width = rect.Width();
    int x = rect.left;
    // Carried over from the first pass to the second, so an odd segment count swaps dashes and
    // gaps there.
    bool bDrawn = true;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        for (int i = 0; i < pattern.nCount && x < rect.right; ++i, bDrawn = !bDrawn)
        {
            // At least one pixel, so a short segment stays visible in a narrow rectangle. With a
            // total of 10 and a width of 100, a segment of 4 gets 4 * 100 / 20 = 20 pixels.
            const int nAdvance = std::max(1, pattern.anSegments[i] * width / (2 * pattern.nTotal));
            const int xEnd = std::min(x + nAdvance, static_cast<int>(rect.right));
            if (bDrawn)
                DrawRun(pDC, x, xEnd, y, color);
            x = xEnd;
        }
    }
}
