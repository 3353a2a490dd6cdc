#pragma once
// Where everything of a printed style sheet lies, in millimetres from a page's top-left
// corner: the title block, then a grid of equal cells, one per style, filled row by row
// and continued on further pages.
#include <cstddef>
#include <optional>
#include <string_view>

struct SheetRect
{
    double x, y, width, height;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double centre_x() const { return x + width / 2; }
    double centre_y() const { return y + height / 2; }
};

class CSheetLayout
{
public:
    static constexpr int min_columns = 1;
    static constexpr int max_columns = 8;
    static constexpr int default_columns = 4;
    static constexpr double margin = 10.0;
    static constexpr double title_height = 22.0;
    static constexpr double cell_height = 46.0;
    // The inset of a cell's texts and samples from its sides.
    static constexpr double cell_padding = 2.5;

    struct Page_Size
    {
        std::string_view name;
        double width, height;
    };
    // "a4", "a3" or "letter" (any case); nothing for another name.
    static std::optional<Page_Size> find_page(std::string_view name);

    CSheetLayout(Page_Size page, int columns, std::size_t cellCount);

    const Page_Size& page() const { return m_page; }
    int columns() const { return m_nColumns; }
    int rows_per_page() const { return m_nRows; }
    std::size_t cells_per_page() const { return static_cast<std::size_t>(m_nRows) * m_nColumns; }
    std::size_t page_count() const;
    // The page (from 0) that cell index lies on, and its rectangle there.
    std::size_t page_of(std::size_t index) const { return index / cells_per_page(); }
    SheetRect cell(std::size_t index) const;
    SheetRect title_block() const;

    // The parts of a cell, from its rectangle.
    static SheetRect stroke_sample(const SheetRect& cell);
    static SheetRect color_swatch(const SheetRect& cell);
    static SheetRect bent_stroke(const SheetRect& cell);
    static SheetRect fill_swatch(const SheetRect& cell);
    static double text_top(const SheetRect& cell);

private:
    Page_Size m_page;
    int m_nColumns;
    int m_nRows;
    std::size_t m_nCellCount;
};
