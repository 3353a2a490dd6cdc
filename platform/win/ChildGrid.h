#pragma once
// A parent's visible children filed by position, so that the siblings above a child that
// overlap it are found by reading the few filed near it instead of every sibling: clipping
// each of N siblings then costs O(N) in all, not O(N²). Internal to platform/win.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Rect.h"

struct Window;

class ChildGrid
{
public:
    // Fewer children than this are scanned directly; filing them would not pay, and the grid
    // does not answer for them.
    static constexpr std::size_t kMinChildren = 32;

    // The child list, a child's rectangle or a child's visibility changed; the next query
    // files the children again.
    void MarkStale() { m_stale = true; }

    // The rectangles of the visible, non-empty children of `parent` above `child` in Z order
    // that overlap child's own, topmost first; valid until the next query. Nothing when the
    // grid does not answer (few children, an empty rectangle): the caller scans the siblings.
    std::optional<std::span<const CRect>> OverlapsAbove(const Window& parent, const Window& child);

private:
    struct Entry
    {
        CRect rect;
        std::uint32_t z = 0;  // position in the parent's child list, 0 on top
    };
    struct CellRange
    {
        int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
    };

    void Rebuild(const Window& parent);
    void ChooseCells(const CRect& bounds, std::size_t count);
    CellRange CellsOf(const CRect& r) const;
    std::size_t CellIndex(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }
    // The child's place in Z order as last filed, or -1 when it is not that any more.
    static long long ZOf(const Window& parent, const Window& child);

    bool m_stale = true;
    CRect m_bounds;  // of every filed rectangle
    int m_columns = 0, m_rows = 0;
    double m_columnScale = 1, m_rowScale = 1;  // cells per pixel
    std::vector<std::uint32_t> m_cellStart;    // m_columns * m_rows + 1 offsets
    std::vector<Entry> m_cellEntries;          // each cell's entries, in Z order
    std::vector<Entry> m_wide;                 // children spanning many cells, in Z order, read by every query
    std::vector<Entry> m_candidates;
    std::vector<CRect> m_found;
};
