#include "platform/win/ChildGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/win/Window.h"

namespace
{

// At most this many columns and rows, whatever the coordinates say.
constexpr double kMaxSide = 256;
// A child over more cells than this is read by every query instead of filed in each cell.
constexpr long long kMaxCellsPerChild = 16;

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void ChildGrid::ChooseCells(const CRect& bounds, std::size_t count)
{
    // About one cell per child, shaped like the area they cover.
    const double width = std::max(1.0, static_cast<double>(bounds.right) - bounds.left);
    const double height = std::max(1.0, static_cast<double>(bounds.bottom) - bounds.top);
    const double n = static_cast<double>(std::max<std::size_t>(count, 1));
    m_columns = static_cast<int>(std::clamp(std::round(std::sqrt(n * width / height)), 1.0, kMaxSide));
    m_rows = static_cast<int>(std::clamp(std::ceil(n / m_columns), 1.0, kMaxSide));
    m_columnScale = m_columns / width;
    m_rowScale = m_rows / height;
}

ChildGrid::CellRange ChildGrid::CellsOf(const CRect& r) const
{
    // Any mapping that never decreases keeps overlapping rectangles in shared cells, so the
    // rounding of a multiplication is as good as a division and much cheaper.
    const auto column = [&](double x) {
        return static_cast<int>(std::clamp((x - m_bounds.left) * m_columnScale, 0.0, m_columns - 1.0));
    };
    const auto row = [&](double y) {
        return static_cast<int>(std::clamp((y - m_bounds.top) * m_rowScale, 0.0, m_rows - 1.0));
    };
    // Right and bottom are exclusive; the rectangle is never empty here.
    return CellRange{column(r.left), row(r.top), column(r.right - 1.0), row(r.bottom - 1.0)};
}

void ChildGrid::Rebuild(const Window& parent)
{
    m_stale = false;
    m_cellEntries.clear();
    m_wide.clear();
    m_candidates.clear();
    const std::vector<Window*>& children = parent.children;
    std::vector<Entry>& filed = m_candidates;  // scratch until the first query
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        Window* c = children[i];
        c->siblingPlace = static_cast<std::uint32_t>(i);
        if (c->IsVisibleFlag() && !c->rect.IsRectEmpty())
            filed.push_back(Entry{c->rect, static_cast<std::uint32_t>(i)});
    }
    m_bounds = CRect();
    if (!filed.empty())
    {
        m_bounds = filed.front().rect;
        for (const Entry& e : filed)
        {
            m_bounds.left = std::min(m_bounds.left, e.rect.left);
            m_bounds.top = std::min(m_bounds.top, e.rect.top);
            m_bounds.right = std::max(m_bounds.right, e.rect.right);
            m_bounds.bottom = std::max(m_bounds.bottom, e.rect.bottom);
        }
    }
    ChooseCells(m_bounds, filed.size());

    // Two passes, counting then placing, so that every cell's entries lie side by side.
    const std::size_t cells = static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows);
    m_cellStart.assign(cells + 1, 0);
    const auto spansFew = [](const CellRange& r) {
        return (static_cast<long long>(r.right) - r.left + 1) * (static_cast<long long>(r.bottom) - r.top + 1) <=
               kMaxCellsPerChild;
    };
    for (const Entry& e : filed)
    {
        const CellRange r = CellsOf(e.rect);
        if (!spansFew(r))
            continue;
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
                ++m_cellStart[CellIndex(column, row) + 1];
    }
    for (std::size_t i = 0; i < cells; ++i)
        m_cellStart[i + 1] += m_cellStart[i];
    m_cellEntries.resize(m_cellStart[cells]);
    std::vector<std::uint32_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (const Entry& e : filed)
    {
        const CellRange r = CellsOf(e.rect);
        if (!spansFew(r))
        {
            m_wide.push_back(e);
            continue;
        }
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
                m_cellEntries[next[CellIndex(column, row)]++] = e;
    }
    filed.clear();
}

long long ChildGrid::ZOf(const Window& parent, const Window& child)
{
    // Filing wrote each child's place; a child placed since is told by the list itself.
    const std::uint32_t z = child.siblingPlace;
    return z < parent.children.size() && parent.children[z] == &child ? z : -1;
}

std::optional<std::span<const CRect>> ChildGrid::OverlapsAbove(const Window& parent, const Window& child)
{
    if (parent.children.size() < kMinChildren || child.rect.IsRectEmpty())
        return std::nullopt;
    if (m_stale)
        Rebuild(parent);
    const long long z = ZOf(parent, child);
    if (z < 0)
        return std::nullopt;
    const CRect own = child.rect;
    m_candidates.clear();
    m_found.clear();
    const auto consider = [&](const Entry& e) {
        if (e.z < z && Overlap(e.rect, own))
            m_candidates.push_back(e);
    };
    if (Overlap(own, m_bounds))
    {
        const CellRange r = CellsOf(own);
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
            {
                const std::size_t cell = CellIndex(column, row);
                for (std::uint32_t i = m_cellStart[cell]; i < m_cellStart[cell + 1]; ++i)
                    consider(m_cellEntries[i]);
            }
        for (const Entry& e : m_wide)
            consider(e);
    }
    // A child filed in several of the cells read shows up once per cell.
    if (m_candidates.size() > 1)
        std::sort(m_candidates.begin(), m_candidates.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
    std::uint32_t last = UINT32_MAX;
    for (const Entry& e : m_candidates)
    {
        if (e.z != last)
            m_found.push_back(e.rect);
        last = e.z;
    }
    return std::span<const CRect>(m_found);
}
