#pragma once
// A printable sheet of a table's styles: a title block (file name, kind, description,
// scale factor, date) and a cell per style as CStyleCellPainter draws it. PDF holds every
// page in one document; SVG and PNG give one document per page.
#include "hostlibs/tablesheet/SheetLayout.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <optional>
#include <string>
#include <vector>

class CStyleSheetRenderer
{
public:
    enum class Format
    {
        pdf,
        svg,
        png
    };
    static constexpr double png_dots_per_inch = 150.0;
    // Sheets are held in memory until written; a table needing more pages is refused.
    static constexpr std::size_t max_pages = 1000;

    struct Options
    {
        CSheetLayout::Page_Size page = *CSheetLayout::find_page("a4");
        int nColumns = CSheetLayout::default_columns;
        std::string strFileName;  // shown in the title block
        std::string strDate;      // shown in the title block
    };

    // The format a file name asks for by its extension (any case).
    static std::optional<Format> format_of(const std::string& path);
    // The files a sheet of pageCount pages goes to: path itself for the first page, and
    // for SVG and PNG "name-2.ext", "name-3.ext", ... beside it for the further pages.
    static std::vector<std::string> output_paths(const std::string& path, Format format, std::size_t pageCount);

    static std::size_t page_count(const VX_Style_Sheet_Configuration& table, const Options& options);
    // The documents' bytes (one for PDF, one per page otherwise). Raises VX_Exception when
    // the sheet would need more than max_pages or the drawing library fails.
    static std::vector<std::string> render(const VX_Style_Sheet_Configuration& table, const Options& options,
                                           Format format);
};
