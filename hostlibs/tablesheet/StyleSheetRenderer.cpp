/*
 * Draws a table's styles as sheets in memory through cairo and returns the finished bytes of each
 * document. render turns the table into cells, lays them out and refuses an oversized sheet before
 * any drawing starts. A document then takes the same steps in every format: a surface, a context
 * scaled to millimetres, its pages, and finish, which has to run before the bytes are complete.
 * PDF keeps one surface for all pages, while SVG and PNG go through the steps once per page.
 * Drawing errors gather in cairo and are raised as exceptions in finish.
 */
#include "hostlibs/tablesheet/StyleSheetRenderer.h"

#include "hostlibs/tablesheet/SheetCell.h"
#include "hostlibs/tablesheet/StyleCellPainter.h"
#include "src/service/VX_Exception.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace
{

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

struct SurfaceFree
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree
{
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

// cairo delivers its output in pieces, so each one is added to the string behind closure. The
// length is passed on because the bytes may hold zeros.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A cairo context or surface keeps its first error and ignores later drawing, so one test after a
// run of calls catches a failure in any of them. The fixed text is used when the full message
// can't be converted.
void check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw VX_Exception(
            vx_exception_file_access, L"render",
            VX_String::from_utf8(std::string("the sheet could not be drawn: ") + cairo_status_to_string(status))
                .value_or(L"the sheet could not be drawn"));
}

std::string utf8(const VX_String& text) { return VX_String::to_utf8(text.str()).value_or("?"); }

std::string scale_text(const VX_Style_Sheet_Configuration& table)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(table.get_scale_factor()));
    return std::string("scale factor ") + text + (table.get_apply_scale_factor() ? " (applied)" : " (not applied)");
}

void paint_title_block(cairo_t* cr, const VX_Style_Sheet_Configuration& table,
                       const CStyleSheetRenderer::Options& options, const CSheetLayout& layout, std::size_t page)
{
    const SheetRect block = layout.title_block();
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    const std::string kind = table.is_color_dependent() ? "colour-dependent table (ctb)" : "named table (stb)";
    const std::string count = std::to_string(styles.count()) + (styles.count() == 1 ? " style" : " styles");
    const std::string right = "page " + std::to_string(page + 1) + " of " + std::to_string(layout.page_count());

    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 5.0);
    // The left column is cut at 70 % of the width to leave room for the right column, whose texts
    // are not cut.
    CStyleCellPainter::show_fitted(cr, block.x, block.y + 5.5, block.width * 0.7, options.strFileName);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 3.0);
    CStyleCellPainter::show_fitted(cr, block.x, block.y + 10.5, block.width * 0.7, kind + " \u00b7 " + count);
    CStyleCellPainter::show_fitted(cr, block.x, block.y + 15.0, block.width * 0.7, utf8(table.get_table_description()));
    // The right column shares the left one's base lines at 5.5, 10.5 and 15 mm. Each text starts
    // its own advance width left of the block's edge, so all three end there. They are measured
    // and drawn in the 3 mm font selected above.
    for (const auto& [text, y] : {std::pair{options.strDate, 5.5}, {scale_text(table), 10.5}, {right, 15.0}})
    {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        cairo_move_to(cr, block.right() - extents.x_advance, block.y + y);
        cairo_show_text(cr, text.c_str());
    }
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, block.x, block.bottom());
    cairo_line_to(cr, block.right(), block.bottom());
    cairo_stroke(cr);
}

// Each cell is one group, so that an SVG holds one group per style.
void paint_page(cairo_t* cr, const VX_Style_Sheet_Configuration& table, const CStyleSheetRenderer::Options& options,
                const CSheetLayout& layout, const std::vector<SheetCell>& cells, std::size_t page)
{
    paint_title_block(cr, table, options, layout, page);
    const CStyleCellPainter painter(cr, table);
    // i counts through the whole sheet, not the page. With 10 cells to a page and 23 in all, the
    // page with index 2 starts at 20, and min ends it at 23 instead of 30.
    const std::size_t first = page * layout.cells_per_page();
    const std::size_t last = std::min(cells.size(), first + layout.cells_per_page());
    for (std::size_t i = first; i < last; ++i)
    {
        // The push also saves the context's state and the pop restores it, so a font or line width
        // set for one cell doesn't reach the next.
        cairo_push_group(cr);
        painter.paint(cells[i], layout.cell(i));
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

// bytes must outlive a PDF or SVG surface, which keeps its address for append_bytes. A PNG surface
// doesn't use it; its bytes are written in finish.
Surface make_surface(CStyleSheetRenderer::Format format, const CSheetLayout::Page_Size& page, std::string& bytes)
{
    const double width = page.width * kPointsPerMillimetre, height = page.height * kPointsPerMillimetre;
    switch (format)
    {
    case CStyleSheetRenderer::Format::pdf:
        return Surface(cairo_pdf_surface_create_for_stream(append_bytes, &bytes, width, height));
    case CStyleSheetRenderer::Format::svg: {
        Surface surface(cairo_svg_surface_create_for_stream(append_bytes, &bytes, width, height));
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
        return surface;
    }
    case CStyleSheetRenderer::Format::png: {
        const double pixelsPerMillimetre = CStyleSheetRenderer::png_dots_per_inch / 25.4;
        // Adding 0.5 rounds to whole pixels: 297 mm at 150 dots per inch is 1753.9, so 1754.
        return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                  static_cast<int>(page.width * pixelsPerMillimetre + 0.5),
                                                  static_cast<int>(page.height * pixelsPerMillimetre + 0.5)));
    }
    }
    return {};
}

// Millimetres as the context's units, on white paper.
Context make_context(cairo_surface_t* surface, CStyleSheetRenderer::Format format)
{
    Context cr(cairo_create(surface));
    // Must match the factor make_surface sized the page with, or the drawing would not fit it:
    // about 5.9 pixels to a millimetre for PNG, 2.83 units otherwise.
    const double scale = format == CStyleSheetRenderer::Format::png ? CStyleSheetRenderer::png_dots_per_inch / 25.4
                                                                    : kPointsPerMillimetre;
    cairo_scale(cr.get(), scale, scale);
    return cr;
}

// A new RGB24 image is black and an SVG has no background of its own, so render calls this before
// it paints such a page.
void paint_paper(cairo_t* cr)
{
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Ends the document; its bytes are complete in the string the surface writes to.
void finish(Surface& surface, Context& cr, CStyleSheetRenderer::Format format, std::string& bytes)
{
    // Read before the reset, since the context's error goes away with it.
    check(cairo_status(cr.get()));
    cr.reset();
    if (format == CStyleSheetRenderer::Format::png)
        check(cairo_surface_write_to_png_stream(surface.get(), append_bytes, &bytes));
    // Finishing writes out what is still held back, for PDF the end of the document, so the
    // surface's status is final only after it.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
}

}  // namespace

std::optional<CStyleSheetRenderer::Format> CStyleSheetRenderer::format_of(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is defined only for unsigned char values and EOF, hence the lambda's parameter type.
    // A file named just ".pdf" has no extension and so gets no format.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".pdf")
        return Format::pdf;
    if (extension == ".svg")
        return Format::svg;
    if (extension == ".png")
        return Format::png;
    return std::nullopt;
}

std::vector<std::string> CStyleSheetRenderer::output_paths(const std::string& path, Format format,
                                                           std::size_t pageCount)
{
    // The first path is returned even for a count of 0. Three pages of "out/a.svg" give
    // "out/a.svg", "out/a-2.svg" and "out/a-3.svg", the order in which render returns its
    // documents.
    std::vector<std::string> paths{path};
    if (format == Format::pdf)
        return paths;
    const std::filesystem::path original(path);
    for (std::size_t page = 2; page <= pageCount; ++page)
    {
        std::filesystem::path next = original;
        next.replace_filename(original.stem().string() + "-" + std::to_string(page) + original.extension().string());
        paths.push_back(next.string());
    }
    return paths;
}

std::size_t CStyleSheetRenderer::page_count(const VX_Style_Sheet_Configuration& table, const Options& options)
{
    // Builds the same layout as render, so both agree on the count; max_pages is not applied here.
    return CSheetLayout(options.page, options.nColumns, SheetCell::cells_of(table).size()).page_count();
}

std::vector<std::string> CStyleSheetRenderer::render(const VX_Style_Sheet_Configuration& table, const Options& options,
                                                     Format format)
{
    const std::vector<SheetCell> cells = SheetCell::cells_of(table);
    const CSheetLayout layout(options.page, options.nColumns, cells.size());
    if (layout.page_count() > max_pages)
        throw VX_Exception(vx_exception_invalid_argument, L"render",
                           L"the sheet would need " + std::to_wstring(layout.page_count()) + L" pages; at most " +
                               std::to_wstring(max_pages) + L" are drawn");
    std::vector<std::string> documents;
    if (format == Format::pdf)
    {
        // Declared before the surface so that it is destroyed after it: when an exception unwinds,
        // the surface may still write to it while being destroyed.
        std::string bytes;
        Surface surface = make_surface(format, options.page, bytes);
        Context cr = make_context(surface.get(), format);
        for (std::size_t page = 0; page < layout.page_count(); ++page)
        {
            paint_page(cr.get(), table, options, layout, cells, page);
            cairo_show_page(cr.get());
        }
        finish(surface, cr, format, bytes);
        documents.push_back(std::move(bytes));
        return documents;
    }
    for (std::size_t page = 0; page < layout.page_count(); ++page)
    {
        std::string bytes;
        Surface surface = make_surface(format, options.page, bytes);
        Context cr = make_context(surface.get(), format);
        paint_paper(cr.get());
        paint_page(cr.get(), table, options, layout, cells, page);
        finish(surface, cr, format, bytes);
        documents.push_back(std::move(bytes));
    }
    return documents;
}
