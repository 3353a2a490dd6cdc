#pragma once
// Small shapes the controls draw pixel by pixel so they stay crisp at any size: arrows
// of scroll bars and spin buttons, the check mark, the radio dot.
#include "platform/base/Rect.h"

class CDC;

enum class GlyphDirection
{
    Up,
    Down,
    Left,
    Right
};

// A solid triangle pointing `direction`, centred in `rect`, `size` pixels from base to tip.
void DrawArrowGlyph(CDC& dc, const CRect& rect, GlyphDirection direction, int size, COLORREF color);
// A check mark filling most of `box`.
void DrawCheckGlyph(CDC& dc, const CRect& box, COLORREF color);
// A filled disc inscribed in `box`.
void DrawDiscGlyph(CDC& dc, const CRect& box, COLORREF color);
