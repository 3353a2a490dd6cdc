/*
 * Adds geometry to the plain RECT: measuring, moving, growing, hit testing, intersection and
 * union. CRect has no data of its own and stores its edges as given, so left may lie beyond right
 * until NormalizeRect is called. The operators are built on the named methods: the plain ones work
 * on a new rectangle, the assigning ones change this one.
 */
#pragma once
#include <algorithm>

#include "platform/base/Point.h"
#include "platform/base/Size.h"

struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// A rectangle whose right and bottom edges are exclusive.
class CRect : public RECT
{
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    CRect(const POINT& topLeft, const SIZE& size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}
    {}
    CRect(const POINT& topLeft, const POINT& bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Passes where a pointer to RECT is expected, as the class library's rectangle does.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    // Negative while left lies beyond right.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // The halves truncate toward zero: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Also true for a rectangle whose edges are swapped, whatever area they span.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than IsRectEmpty: (5, 5, 5, 5) is empty but not null.
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // With left 0 and right 10, x = 0 and x = 9 are inside and x = 10 is not. With swapped edges
    // no point is inside.
    bool PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    void MoveToX(int x)
    {
        // The right edge goes first, because Width() still needs the old left.
        right = x + Width();
        left = x;
    }
    void MoveToY(int y)
    {
        // Bottom before top, since Height() reads the old top.
        bottom = y + Height();
        top = y;
    }
    void MoveToXY(int x, int y)
    {
        MoveToX(x);
        MoveToY(y);
    }
    void InflateRect(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    // Positive amounts push the four edges outward, so left and top shrink while right and bottom
    // grow.
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // The edges can cross: a rectangle from 0 to 10 deflated by 6 gets left 6 and right 4.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect()
    {
        // The two axes are put in order independently of each other.
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // Both return false and leave an empty rectangle when the result is empty.
    bool IntersectRect(const RECT& a, const RECT& b)
    {
        // The four values are computed before SetRect writes an edge, so a or b may be this
        // rectangle itself.
        SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom));
        if (IsRectEmpty())
        {
            // Inputs that do not overlap leave crossed edges, such as left 20 and right 10, which
            // are replaced by zeros here.
            SetRectEmpty();
            return false;
        }
        return true;
    }
    bool UnionRect(const RECT& a, const RECT& b)
    {
        const CRect ra(a), rb(b);
        // An empty input is left out instead of stretching the result: (5, 5, 5, 5) united with
        // (10, 10, 20, 20) gives (10, 10, 20, 20). The copies keep both inputs intact when one of
        // them is this rectangle.
        if (ra.IsRectEmpty())
        {
            *this = rb;
        }
        else if (rb.IsRectEmpty())
        {
            *this = ra;
        }
        else
            SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
        return !IsRectEmpty();
    }
    CRect operator&(const RECT& o) const
    {
        CRect r;
        r.IntersectRect(*this, o);
        return r;
    }
    CRect operator|(const RECT& o) const
    {
        CRect r;
        r.UnionRect(*this, o);
        return r;
    }
    CRect& operator&=(const RECT& o)
    {
        IntersectRect(CRect(*this), o);
        return *this;
    }
    CRect& operator|=(const RECT& o)
    {
        UnionRect(CRect(*this), o);
        return *this;
    }
    CRect operator+(const POINT& p) const
    {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(const POINT& p) const
    {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
    bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;
using LPSIZE = SIZE*;
