/*
 * Adds construction, sums, differences and comparison to the plain SIZE pair. Nothing is clamped,
 * so a difference can have negative extents.
 */
#pragma once
#include "platform/base/Types.h"

struct SIZE
{
    LONG cx = 0;
    LONG cy = 0;
};

class CSize : public SIZE
{
public:
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : SIZE{w, h} {}
    constexpr CSize(const SIZE& s) : SIZE(s) {}
    CSize operator+(const SIZE& o) const { return CSize(cx + o.cx, cy + o.cy); }
    CSize operator-(const SIZE& o) const { return CSize(cx - o.cx, cy - o.cy); }
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
};
