#pragma once
#include <span>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/RectList.h"

// A set of pixels kept as disjoint, non-empty rectangles (right and bottom exclusive).
// Used for update regions and clipping; the rectangle lists stay short in practice, and
// short ones live inside the region.
class Region
{
public:
    Region() = default;
    explicit Region(const RECT& rect);

    bool IsEmpty() const { return m_rects.empty(); }
    std::span<const CRect> Rects() const { return m_rects; }
    CRect Bounds() const;
    bool Contains(const POINT& p) const;
    bool Contains(int x, int y) const;
    long long Area() const;

    void SetEmpty() { m_rects.clear(); }
    void Union(const RECT& rect);
    void Union(const Region& other);
    void Intersect(const RECT& rect);
    void Intersect(const Region& other);
    void Subtract(const RECT& rect);
    void Subtract(const Region& other);
    // Removes every rectangle of `cuts`; for many cuts it splits the area in halves so that
    // each cut meets only the nearby rectangles (a parent clipping thousands of children).
    void SubtractAll(std::span<const CRect> cuts);
    void Offset(int dx, int dy);

    // Same set of pixels, whatever rectangles hold them.
    bool operator==(const Region& other) const;
    bool operator!=(const Region& other) const { return !(*this == other); }

private:
    // Appends the parts of `a` outside `b`.
    static void AppendDifference(const CRect& a, const CRect& b, RectList& out);
    // Appends to `out` the part of `rects` inside `area` and outside every cut.
    static void AppendCutWithin(const CRect& area, std::vector<CRect> rects, std::vector<CRect> cuts,
                                std::vector<CRect>& out);

    RectList m_rects;
};
