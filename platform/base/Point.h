/*
 * Adds construction, arithmetic and comparison to the plain POINT pair. CPoint has no data of its
 * own and its operators take a POINT, so the two types mix in expressions.
 */
#pragma once
#include "platform/base/Types.h"

struct POINT
{
    LONG x = 0;
    LONG y = 0;
};

class CPoint : public POINT
{
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : POINT{px, py} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}
    // A point packed into an LPARAM as mouse messages carry it.
    static CPoint FromLParam(LPARAM lp) { return CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp)); }
    // Keeps the low 16 bits of each coordinate. FromLParam extends the sign, so -5 travels as
    // 0xFFFB and comes back as -5, while 40000 comes back as -25536.
    LPARAM ToLParam() const { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint& operator+=(const POINT& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    CPoint& operator-=(const POINT& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
};
