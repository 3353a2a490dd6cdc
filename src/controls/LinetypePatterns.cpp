#include "src/controls/LinetypePatterns.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace
{

const LinetypePattern kPatterns[kLinetypePatternCount] = {
    {0, 0, {}},
    {50, 2, {30, 20}},
    {20, 2, {0, 20}},
    {50, 4, {26, 12, 0, 12}},
    {100, 2, {25, 75}},
    {100, 2, {50, 50}},
    {100, 2, {75, 25}},
    {200, 2, {50, 150}},
    {200, 2, {100, 100}},
    {200, 2, {150, 50}},
    {100, 2, {60, 40}},
    {100, 6, {40, 12, 12, 12, 12, 12}},
    {100, 4, {70, 10, 10, 10}},
    {100, 6, {70, 10, 0, 10, 0, 10}},
    {100, 4, {80, 10, 0, 10}},
    {100, 8, {50, 10, 0, 10, 10, 10, 0, 10}},
    {100, 2, {0, 100}},
    {59, 2, {47, 12}},
    {118, 2, {47, 71}},
    {120, 4, {94, 12, 0, 11}},
    {132, 6, {94, 12, 0, 12, 0, 12}},
    {144, 8, {94, 12, 0, 12, 0, 12, 0, 12}},
    {12, 2, {0, 12}},
    {144, 4, {94, 12, 24, 12}},
    {180, 6, {94, 12, 24, 12, 24, 12}},
    {72, 4, {47, 12, 0, 12}},
    {132, 6, {47, 12, 47, 12, 0, 12}},
    {84, 6, {47, 12, 0, 12, 0, 12}},
    {144, 8, {47, 12, 47, 12, 0, 12, 0, 12}},
    {96, 8, {47, 12, 0, 12, 0, 12, 0, 12}},
    {156, 10, {12, 47, 12, 47, 12, 0, 12, 0, 12, 0}},
    {100, 12, {1, 7, 3, 5, 5, 3, 7, 3, 5, 5, 3, 7}},
    {100, 12, {1, 7, 3, 5, 5, 3, 7, 3, 5, 5, 3, 7}},
};

void DrawRun(CDC* pDC, int x0, int x1, int y, COLORREF color)
{
    pDC->FillSolidRect(x0, y, x1 - x0, 1, color);
}

}  // namespace

std::span<const LinetypePattern> GetLinetypePatterns()
{
    return kPatterns;
}

void DrawLinetypePattern(CDC* pDC, const CRect& rect, int nPattern, COLORREF color)
{
    if (!pDC || static_cast<unsigned>(nPattern) >= static_cast<unsigned>(kLinetypePatternCount))
        return;
    const LinetypePattern& pattern = kPatterns[nPattern];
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
    bool bDrawn = true;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        for (int i = 0; i < pattern.nCount && x < rect.right; ++i, bDrawn = !bDrawn)
        {
            const int nAdvance = std::max(1, pattern.anSegments[i] * width / (2 * pattern.nTotal));
            const int xEnd = std::min(x + nAdvance, static_cast<int>(rect.right));
            if (bDrawn)
                DrawRun(pDC, x, xEnd, y, color);
            x = xEnd;
        }
    }
}
