/*
 * Computes the places of a style sheet's parts from the page size, column count and cell count.
 * The constructor fixes the grid, cell turns an index into a rectangle on its page, and the static
 * functions divide such a rectangle into samples and text.
 */
#include "hostlibs/tablesheet/SheetLayout.h"

#include "hostlibs/plotcfg/StyleVocabulary.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<CSheetLayout::Page_Size, 3> kPages = {{
    {"a4", 210.0, 297.0},
    {"a3", 297.0, 420.0},
    {"letter", 215.9, 279.4},
}};

}  // namespace

std::optional<CSheetLayout::Page_Size> CSheetLayout::find_page(std::string_view name)
{
    const std::string wanted = CStyleVocabulary::normalised(name);
    for (const Page_Size& page : kPages)
    {
        if (page.name == wanted)
            return page;
    }
    return std::nullopt;
}

CSheetLayout::CSheetLayout(Page_Size page, int columns, std::size_t cellCount)
    : m_page(page),
      m_nColumns(std::clamp(columns, min_columns, max_columns)),
      m_nCellCount(cellCount)
{
    const double gridHeight = m_page.height - 2 * margin - title_height;
    // A4 leaves 297 - 20 - 22 = 255 mm, so 5 rows of 46 mm. At least one row and one column keep
    // cells_per_page, a divisor below, above zero.
    m_nRows = std::max(1, static_cast<int>(gridHeight / cell_height));
}

std::size_t CSheetLayout::page_count() const
{
    // Rounds up, so 41 cells at 20 per page take 3 pages; an empty table still gets one.
    return std::max<std::size_t>(1, (m_nCellCount + cells_per_page() - 1) / cells_per_page());
}

SheetRect CSheetLayout::cell(std::size_t index) const
{
    // On A4 with 4 columns, index 26 is place 6 on its page: column 2, row 1, at x = 10 + 2 * 47.5
    // = 105 and y = 32 + 46 = 78.
    const std::size_t onPage = index % cells_per_page();
    const double width = (m_page.width - 2 * margin) / m_nColumns;
    const auto column = static_cast<double>(onPage % static_cast<std::size_t>(m_nColumns));
    const auto row = static_cast<double>(onPage / static_cast<std::size_t>(m_nColumns));
    return {margin + column * width, margin + title_height + row * cell_height, width, cell_height};
}

SheetRect CSheetLayout::title_block() const { return {margin, margin, m_page.width - 2 * margin, title_height - 3.0}; }

SheetRect CSheetLayout::stroke_sample(const SheetRect& cell)
{
    // The 9 mm taken off are the 7 mm colour swatch and a 2 mm gap before it.
    return {cell.x + cell_padding, cell.y + 10.0, cell.width - 2 * cell_padding - 9.0, 7.0};
}

SheetRect CSheetLayout::color_swatch(const SheetRect& cell)
{
    return {cell.right() - cell_padding - 7.0, cell.y + 10.0, 7.0, 7.0};
}

SheetRect CSheetLayout::bent_stroke(const SheetRect& cell)
{
    return {cell.x + cell_padding + 2.0, cell.y + 20.0, std::min(24.0, cell.width - 2 * cell_padding - 14.0), 9.0};
}

SheetRect CSheetLayout::fill_swatch(const SheetRect& cell)
{
    return {cell.right() - cell_padding - 10.0, cell.y + 19.5, 10.0, 10.0};
}

double CSheetLayout::text_top(const SheetRect& cell) { return cell.y + 33.0; }
