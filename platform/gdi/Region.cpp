/*
 * Does set arithmetic on pixels held as a list of rectangles that never overlap. Union adds only
 * the parts not yet covered, and Subtract replaces each rectangle by what is left around the cut;
 * both rest on AppendDifference. Results are built in per-thread lists and then adopted, since the
 * list being read cannot be rewritten at the same time. Area and the comparison rely on the
 * rectangles being disjoint.
 */
#include "platform/gdi/Region.h"

#include <algorithm>

namespace
{

// Where an operation builds its result before the region adopts it; long lists trade
// storage with it, so that cutting large regions allocates nothing once warmed up either.
RectList& Scratch()
{
    // One list per thread, emptied at each call, so a caller must finish with the reference before
    // anything else asks for it.
    thread_local RectList scratch;
    scratch.clear();
    return scratch;
}

}  // namespace

Region::Region(const RECT& rect) { Union(rect); }

CRect Region::Bounds() const
{
    CRect bounds;
    for (const CRect& r : m_rects)
        bounds |= r;
    return bounds;
}

bool Region::Contains(const POINT& p) const { return Contains(p.x, p.y); }

bool Region::Contains(int x, int y) const
{
    for (const CRect& r : m_rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

long long Region::Area() const
{
    // No pixel is counted twice because the rectangles are disjoint. The cast comes before the
    // multiplication, as a product such as 100000 x 100000 does not fit an int.
    long long area = 0;
    for (const CRect& r : m_rects)
        area += static_cast<long long>(r.Width()) * r.Height();
    return area;
}

// Yields up to four disjoint pieces: bands above and below the overlap over the full width of a,
// then the sides within the overlap's rows. With a = (0,0,10,10) and b = (3,4,6,7) they are
// (0,0,10,4), (0,7,10,10), (0,4,3,7) and (6,4,10,7), 91 pixels in all, which is 100 less the 9 of
// the overlap.
void Region::AppendDifference(const CRect& a, const CRect& b, RectList& out)
{
    const CRect overlap = a & b;
    if (overlap.IsRectEmpty())
    {
        out.push_back(a);
        return;
    }
    if (a.top < overlap.top)
        out.emplace_back(a.left, a.top, a.right, overlap.top);
    if (overlap.bottom < a.bottom)
        out.emplace_back(a.left, overlap.bottom, a.right, a.bottom);
    if (a.left < overlap.left)
        out.emplace_back(a.left, overlap.top, overlap.left, overlap.bottom);
    if (overlap.right < a.right)
        out.emplace_back(overlap.right, overlap.top, a.right, overlap.bottom);
}

void Region::Union(const RECT& rect)
{
    const CRect added(rect);
    if (added.IsRectEmpty())
        return;
    bool overlaps = false;
    for (const CRect& existing : m_rects)
        overlaps = overlaps || !(existing & added).IsRectEmpty();
    if (!overlaps)
    {
        m_rects.push_back(added);
        return;
    }
    // The new rectangle is whittled down by each existing one in turn, and what survives touches
    // none of them. Adding (5,5,15,15) to (0,0,10,10) appends (5,10,15,15) and (10,5,15,10).
    thread_local RectList pieces, rest;
    pieces.clear();
    pieces.push_back(added);
    for (const CRect& existing : m_rects)
    {
        rest.clear();
        for (const CRect& piece : pieces)
            AppendDifference(piece, existing, rest);
        pieces.Adopt(rest);
        if (pieces.empty())
            return;
    }
    m_rects.append(pieces);
}

void Region::Union(const Region& other)
{
    // The result would be unchanged, and the loop below must not walk a list that Union may append
    // to.
    if (&other == this)
        return;
    for (const CRect& r : other.m_rects)
        Union(r);
}

void Region::Intersect(const RECT& rect)
{
    // In place: each rectangle only shrinks or goes.
    std::size_t kept = 0;
    for (const CRect& r : m_rects)
    {
        const CRect overlap = r & rect;
        // A rectangle yields at most one overlap, so kept never passes the one being read.
        if (!overlap.IsRectEmpty())
            m_rects[kept++] = overlap;
    }
    m_rects.truncate(kept);
}

void Region::Intersect(const Region& other)
{
    if (&other == this)
        return;
    // Both lists are disjoint, so the pairwise overlaps are disjoint as well.
    RectList& kept = Scratch();
    for (const CRect& a : m_rects)
        for (const CRect& b : other.m_rects)
        {
            const CRect overlap = a & b;
            if (!overlap.IsRectEmpty())
                kept.push_back(overlap);
        }
    m_rects.Adopt(kept);
}

void Region::Subtract(const RECT& rect)
{
    const CRect cut(rect);
    if (cut.IsRectEmpty())
        return;
    bool overlaps = false;
    for (const CRect& r : m_rects)
        overlaps = overlaps || !(r & cut).IsRectEmpty();
    // Nothing to cut, so the list stays as it is and no rebuild is needed.
    if (!overlaps)
        return;
    RectList& rest = Scratch();
    for (const CRect& r : m_rects)
        AppendDifference(r, cut, rest);
    m_rects.Adopt(rest);
}

void Region::Subtract(const Region& other)
{
    // Handled apart because each Subtract below replaces the list that the loop would be reading.
    if (&other == this)
    {
        SetEmpty();
        return;
    }
    for (const CRect& r : other.m_rects)
        Subtract(r);
}

namespace
{
// Below this many cuts, plain subtraction is quicker than splitting further.
constexpr std::size_t kCutsPerLeaf = 16;
}  // namespace

void Region::SubtractAll(std::span<const CRect> cuts)
{
    if (cuts.size() <= kCutsPerLeaf)
    {
        for (const CRect& cut : cuts)
            Subtract(cut);
        return;
    }
    std::vector<CRect> kept;
    // The recursion starts from the bounds, so no rectangle lies outside the first area. The
    // result may be split along the halving lines even where no cut fell.
    AppendCutWithin(Bounds(), std::vector<CRect>(m_rects.begin(), m_rects.end()),
                    std::vector<CRect>(cuts.begin(), cuts.end()), kept);
    m_rects.clear();
    m_rects.append(kept);
}

// The vectors come by value because each call filters its own copy down to what meets its area.
// The halves share no pixels, so the pieces appended to out stay disjoint.
void Region::AppendCutWithin(const CRect& area, std::vector<CRect> rects, std::vector<CRect> cuts,
                             std::vector<CRect>& out)
{
    const auto outside = [&](const CRect& r) { return (r & area).IsRectEmpty(); };
    std::erase_if(rects, outside);
    std::erase_if(cuts, outside);
    if (rects.empty())
        return;
    const bool wide = area.Width() >= area.Height();
    const int extent = wide ? area.Width() : area.Height();
    // A leaf: few cuts, or cuts that all span the area so that halving would not thin them.
    const bool spanning = std::all_of(cuts.begin(), cuts.end(), [&](const CRect& c) {
        return wide ? c.left <= area.left && c.right >= area.right : c.top <= area.top && c.bottom >= area.bottom;
    });
    // An extent of 1 would halve into an empty part and the same area again, and the recursion
    // would not end.
    if (cuts.size() <= kCutsPerLeaf || extent < 2 || spanning)
    {
        Region piece;
        for (const CRect& r : rects)
            piece.m_rects.push_back(r & area);
        for (const CRect& cut : cuts)
            piece.Subtract(cut);
        out.insert(out.end(), piece.m_rects.begin(), piece.m_rects.end());
        return;
    }
    CRect first = area, second = area;
    // An odd extent gives the second half the extra pixel: 10 to 15 splits into 10 to 12 and 12 to
    // 15.
    if (wide)
        first.right = second.left = area.left + extent / 2;
    else
        first.bottom = second.top = area.top + extent / 2;
    AppendCutWithin(first, rects, cuts, out);
    AppendCutWithin(second, std::move(rects), std::move(cuts), out);
}

void Region::Offset(int dx, int dy)
{
    for (CRect& r : m_rects)
        r.OffsetRect(dx, dy);
}

// With equal areas, nothing left after subtracting other means that neither has a pixel the other
// lacks. The lists themselves cannot be compared, as one area can be cut up in many ways.
bool Region::operator==(const Region& other) const
{
    if (Area() != other.Area())
        return false;
    Region rest(*this);
    rest.Subtract(other);
    return rest.IsEmpty();
}
