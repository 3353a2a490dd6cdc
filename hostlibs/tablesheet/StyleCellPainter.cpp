/*
 * Draws one cell of a style sheet with cairo: a grey frame and texts and, if the cell has a style,
 * its samples and values. paint has CSheetLayout derive the place of each sample and passes style
 * and place to one method per part. The samples take their colour from plotted_color, except the
 * swatch of an object-colour style, and the value texts come from CStyleCsvColumns, so they read
 * as in the CSV. Source, font and line width persist in the cairo context, so each part sets what
 * it needs before drawing.
 */
#include "hostlibs/tablesheet/StyleCellPainter.h"

#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "hostlibs/plotcfg/StyleVocabulary.h"
#include "hostlibs/tablecsv/StyleCsvColumns.h"
#include "hostlibs/tablesheet/FillPatternPainter.h"
#include "hostlibs/vexgfx/VX_Linetype_Patterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr const char* kFont = "DejaVu Sans";
constexpr double kHeadingSize = 3.0;
constexpr double kDescriptionSize = 2.2;
constexpr double kValueSize = 1.9;
constexpr double kValueLeading = 2.5;
constexpr double kDotLength = 0.5;
constexpr double kPatternUnit = 0.08;  // millimetres; a dashed line repeats every 4 mm

using Columns = CStyleCsvColumns;

void set_font(cairo_t* cr, double size, bool bold)
{
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The byte length of the longest prefix that ends on a UTF-8 character boundary.
std::size_t character_start(const std::string& text, std::size_t length)
{
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back over them: length 1
    // in a two-byte character becomes 0. A cut inside a character would be invalid UTF-8, which
    // puts the cairo context into an error state. At the full length the byte read is the
    // terminating null, and nothing moves.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

cairo_line_cap_t cap_of(std::int32_t endStyle)
{
    // End style 3 also gets the flat cap; paint_bent_stroke adds its diamond point to that flat
    // end.
    switch (endStyle)
    {
    case 1:
        return CAIRO_LINE_CAP_SQUARE;
    case 2:
        return CAIRO_LINE_CAP_ROUND;
    default:
        return CAIRO_LINE_CAP_BUTT;
    }
}

cairo_line_join_t join_of(std::int32_t joinStyle)
{
    switch (joinStyle)
    {
    case 1:
        return CAIRO_LINE_JOIN_BEVEL;
    case 2:
        return CAIRO_LINE_JOIN_ROUND;
    default:
        return CAIRO_LINE_JOIN_MITER;
    }
}

// A diamond: a point of half the line's width beyond (x, y) in direction (dx, dy).
void diamond_point(cairo_t* cr, double x, double y, double dx, double dy, double width)
{
    // (dx, dy) must have length 1. Direction (0, -1) gives a triangle with its base from x + h to
    // x - h at height y and its tip at y - h.
    const double h = width / 2;
    cairo_move_to(cr, x - dy * h, y + dx * h);
    cairo_line_to(cr, x + dx * h, y + dy * h);
    cairo_line_to(cr, x + dy * h, y - dx * h);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

CStyleCellPainter::CStyleCellPainter(cairo_t* cr, const VX_Style_Sheet_Configuration& table) : m_cr(cr), m_table(table)
{}

void CStyleCellPainter::paint(const SheetCell& cell, const SheetRect& rect) const
{
    cairo_save(m_cr);
    cairo_set_source_rgb(m_cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(m_cr, 0.2);
    cairo_rectangle(m_cr, rect.x, rect.y, rect.width, rect.height);
    cairo_stroke(m_cr);
    paint_texts(cell, rect);
    if (cell.spStyle)
    {
        paint_stroke_sample(*cell.spStyle, CSheetLayout::stroke_sample(rect));
        paint_color_swatch(*cell.spStyle, CSheetLayout::color_swatch(rect));
        paint_bent_stroke(*cell.spStyle, CSheetLayout::bent_stroke(rect));
        // The fill painter sets no colour of its own, so the source must be set right before it.
        set_source(plotted_color(*cell.spStyle));
        CFillPatternPainter::paint(m_cr, CSheetLayout::fill_swatch(rect), cell.spStyle->get_fill_style());
        paint_values(*cell.spStyle, rect);
    }
    cairo_restore(m_cr);
}

CStyleCellPainter::Rgb CStyleCellPainter::plotted_color(const VX_Plot_Style& style)
{
    const std::int32_t policy = style.get_color_policy();
    Rgb color{0, 0, 0};
    // An object-colour style has no fixed colour to show and keeps the black set above; its stored
    // colour is not read.
    if (!Columns::is_object_color_policy(policy))
    {
        const auto record = style.get_color();
        color = {record->red() / 255.0, record->green() / 255.0, record->blue() / 255.0};
        if (Columns::is_grayscale_policy(policy))
        {
            // A weighted sum keeps the brightness the eye sees: pure green becomes a lighter gray
            // (0.587) than pure blue (0.114).
            const double gray = 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
            color = {gray, gray, gray};
        }
    }
    // Screening thins the ink towards white paper. At 50, red (1, 0, 0) becomes (1, 0.5, 0.5); at
    // 0 any colour becomes white, and at 100 it is unchanged.
    const double ink = std::clamp(style.get_screening(), 0, StyleValueRanges::max_screening) / 100.0;
    return {1 - (1 - color.red) * ink, 1 - (1 - color.green) * ink, 1 - (1 - color.blue) * ink};
}

double CStyleCellPainter::line_width(const VX_Plot_Style& style) const
{
    const std::int32_t lineweight = style.get_lineweight();
    double millimetres = 0.25;  // the object's own lineweight: a common default
    // Stored lineweights count from 1 and the table's list from 0, so lineweight 3 reads entry 2.
    // Zero and numbers out of range keep the default.
    if (lineweight >= 1 && lineweight <= StyleValueRanges::max_lineweight)
        m_table.get_value_of_lineweight(lineweight - 1, millimetres);
    // The limits hold for the sample only; the value text still shows the table's own figure.
    return std::clamp(millimetres, min_line_width, max_line_width);
}

void CStyleCellPainter::set_source(const Rgb& color) const
{
    cairo_set_source_rgb(m_cr, color.red, color.green, color.blue);
}

// Measures and draws in the font set on cr, so set_font has to come first. y is the baseline of
// the text, not its top.
void CStyleCellPainter::show_fitted(cairo_t* cr, double x, double y, double maxWidth, const std::string& whole)
{
    // No line of a sheet shows more than this; a longer text is measured only that far.
    constexpr std::size_t kLongestLine = 400;
    // The advance, unlike the inked width, also counts blanks at the end of the text.
    const auto width = [cr](const std::string& text) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        return extents.x_advance;
    };
    std::string shown = whole;
    if (whole.size() > kLongestLine || width(whole) > maxWidth)
    {
        // The longest start of the text that fits with an ellipsis, found by halving.
        std::size_t fits = 0, tooLong = std::min(whole.size(), kLongestLine) + 1;
        // fits is a length that fits, or 0, and tooLong one that does not; they close in until
        // they are neighbours. With 10 bytes of which 6 fit, the pair goes from 0 and 11 to 5 and
        // 11, 5 and 8, 6 and 8, then 6 and 7. Lengths inside a character count as the shorter
        // whole one, so the order of widths holds.
        while (tooLong - fits > 1)
        {
            const std::size_t middle = (fits + tooLong) / 2;
            (width(whole.substr(0, character_start(whole, middle)) + "\u2026") <= maxWidth ? fits : tooLong) = middle;
        }
        shown = whole.substr(0, character_start(whole, fits)) + "\u2026";
    }
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, shown.c_str());
}

void CStyleCellPainter::paint_texts(const SheetCell& cell, const SheetRect& rect) const
{
    const double width = rect.width - 2 * CSheetLayout::cell_padding;
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    set_font(m_cr, kHeadingSize, true);
    show_fitted(m_cr, rect.x + CSheetLayout::cell_padding, rect.y + 4.5, width, cell.strHeading);
    set_font(m_cr, kDescriptionSize, false);
    cairo_set_source_rgb(m_cr, 0.3, 0.3, 0.3);
    // A colour without a style gets this note in place of the description, and paint then draws no
    // samples or values.
    if (!cell.spStyle)
    {
        show_fitted(m_cr, rect.x + CSheetLayout::cell_padding, rect.y + 8.0, width, "no style mapped to this colour");
        return;
    }
    std::string description = Columns::cell(Columns::description, *cell.spStyle, m_table);
    // cairo_show_text does not break lines, so line ends become blanks.
    std::replace(description.begin(), description.end(), '\n', ' ');
    std::replace(description.begin(), description.end(), '\r', ' ');
    // The heading of a colour-dependent cell is only its colour number, so the style's name goes
    // in front of the description, with a colon only if there is one.
    if (m_table.is_color_dependent())
        description =
            Columns::cell(Columns::name, *cell.spStyle, m_table) + (description.empty() ? "" : ": ") + description;
    show_fitted(m_cr, rect.x + CSheetLayout::cell_padding, rect.y + 8.0, width, description);
}

// The linetype's dash pattern, the one the editor's linetype list shows, at a fixed
// length per pattern unit so that the patterns keep their lengths relative to one
// another on paper; the object's linetype is drawn solid.
void CStyleCellPainter::paint_stroke_sample(const VX_Plot_Style& style, const SheetRect& rect) const
{
    const LinetypePattern* pattern = nullptr;
    // A linetype above the range leaves the pattern null, which draws a solid line.
    if (style.get_linetype() <= StyleValueRanges::max_linetype)
        pattern = VX_Linetype_Patterns::find(style.get_linetype());
    // The dashes belong to this sample alone; without the save and restore, later strokes of the
    // cell would be dashed too.
    cairo_save(m_cr);
    if (pattern && pattern->nTotal > 0)
    {
        const double unit = kPatternUnit;
        std::vector<double> dashes;
        for (int i = 0; i < pattern->nCount; ++i)
        {
            const double length = pattern->anSegments[i] * unit;
            // Even entries are dashes, odd ones gaps. A dot of length 0 would leave no ink with
            // flat caps, so dashes are at least 0.5 mm: 25 units give 2 mm, 0 units give 0.5 mm.
            // Gaps keep their length.
            dashes.push_back(i % 2 == 0 ? std::max(length, kDotLength) : length);
        }
        cairo_set_dash(m_cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    }
    set_source(plotted_color(style));
    // Any other cap would lengthen each dash at the cost of the gaps.
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(m_cr, line_width(style));
    cairo_move_to(m_cr, rect.x, rect.centre_y());
    cairo_line_to(m_cr, rect.right(), rect.centre_y());
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

// The object's colour is marked by four colours in the quarters of the swatch.
void CStyleCellPainter::paint_color_swatch(const VX_Plot_Style& style, const SheetRect& rect) const
{
    if (Columns::is_object_color_policy(style.get_color_policy()))
    {
        const Rgb quarters[4] = {{1, 0, 0}, {1, 1, 0}, {0, 0.7, 0}, {0, 0, 1}};
        for (int i = 0; i < 4; ++i)
        {
            set_source(quarters[i]);
            // i % 2 picks the column and i / 2 the row: red and yellow above, green and blue
            // below.
            cairo_rectangle(m_cr, rect.x + (i % 2) * rect.width / 2, rect.y + (i / 2) * rect.height / 2, rect.width / 2,
                            rect.height / 2);
            cairo_fill(m_cr);
        }
    }
    else
    {
        set_source(plotted_color(style));
        cairo_rectangle(m_cr, rect.x, rect.y, rect.width, rect.height);
        cairo_fill(m_cr);
    }
    // The black outline keeps a white or lightly screened swatch visible on the paper.
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    cairo_set_line_width(m_cr, 0.2);
    cairo_rectangle(m_cr, rect.x, rect.y, rect.width, rect.height);
    cairo_stroke(m_cr);
}

// A thick V: its two ends show the end style, its vertex the join style.
void CStyleCellPainter::paint_bent_stroke(const VX_Plot_Style& style, const SheetRect& rect) const
{
    const double w = bent_line_width;
    // The ends are set in from the sides to leave room for caps and points, which reach half a
    // line width further. As y grows downwards, the vertex is at the top and both ends are at the
    // bottom.
    const double x0 = rect.x + w, y0 = rect.bottom() - w / 2;
    const double x1 = rect.centre_x(), y1 = rect.y + w / 2;
    const double x2 = rect.right() - w, y2 = y0;
    cairo_save(m_cr);
    set_source(plotted_color(style));
    cairo_set_line_width(m_cr, w);
    cairo_set_line_cap(m_cr, cap_of(style.get_end_style()));
    cairo_set_line_join(m_cr, join_of(style.get_join_style()));
    cairo_set_miter_limit(m_cr, 10.0);
    cairo_move_to(m_cr, x0, y0);
    cairo_line_to(m_cr, x1, y1);
    cairo_line_to(m_cr, x2, y2);
    cairo_stroke(m_cr);
    const double length = std::hypot(x1 - x0, y1 - y0);
    // The unit vector from the first end to the vertex. Its reverse points outwards at the first
    // end; as the two arms mirror each other, (ux, -uy) does so at the second.
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    if (style.get_end_style() == 3)
    {
        diamond_point(m_cr, x0, y0, -ux, -uy, w);
        diamond_point(m_cr, x2, y2, ux, -uy, w);
    }
    if (style.get_join_style() == 3)
        diamond_point(m_cr, x1, y1, 0, -1, w);
    cairo_restore(m_cr);
}

// The values as "name value" items, flowed into as many lines as the cell holds.
void CStyleCellPainter::paint_values(const VX_Plot_Style& style, const SheetRect& rect) const
{
    const auto cell = [&](Columns::Column column) { return Columns::cell(column, style, m_table); };
    // The unit follows the table's setting and is left off for lineweight 0, which stands for the
    // object's own.
    const std::string units = m_table.get_units_of_lineweights() != 0 ? " in" : " mm";
    // What plots most visibly first, so that a narrow cell cuts the least telling values.
    const std::string items[] = {
        "colour " + cell(Columns::color),
        "linetype " + cell(Columns::linetype),
        "lineweight " + cell(Columns::lineweight) + (style.get_lineweight() == 0 ? "" : units),
        "screening " + cell(Columns::screening),
        "pen " + cell(Columns::pen),
        "virtual pen " + cell(Columns::virtual_pen),
        "end " + cell(Columns::end_style),
        "join " + cell(Columns::join_style),
        "fill " + cell(Columns::fill_style),
        "dither " + cell(Columns::dither),
        "grayscale " + cell(Columns::grayscale),
        "adaptive " + cell(Columns::adaptive),
    };
    cairo_set_source_rgb(m_cr, 0.15, 0.15, 0.15);
    set_font(m_cr, kValueSize, false);
    const double width = rect.width - 2 * CSheetLayout::cell_padding;
    std::vector<std::string> lines{""};
    for (const std::string& item : items)
    {
        const std::string longer = lines.back().empty() ? item : lines.back() + " \u00b7 " + item;
        cairo_text_extents_t extents;
        cairo_text_extents(m_cr, longer.c_str(), &extents);
        // An item wider than the cell still goes on an empty line, where show_fitted shortens it.
        if (lines.back().empty() || extents.x_advance <= width)
            lines.back() = longer;
        else
            lines.push_back(item);
    }
    // A narrow cell ends its last line with an ellipsis; the CSV has every value.
    const double top = CSheetLayout::text_top(rect);
    // The first baseline needs no leading, hence the + 1: (46 - 1 - 33) / 2.5 is 4.8, so 4 more
    // lines fit and room is 5.
    const auto room = static_cast<std::size_t>((rect.bottom() - 1.0 - top) / kValueLeading) + 1;
    // Lines without room are joined to the last one that has it, which makes that line too wide,
    // so show_fitted ends it with an ellipsis. This must happen before the resize drops them.
    for (std::size_t i = room; i < lines.size(); ++i)
        lines[room - 1] += " \u00b7 " + lines[i];
    lines.resize(std::min(lines.size(), room));
    for (std::size_t i = 0; i < lines.size(); ++i)
        show_fitted(m_cr, rect.x + CSheetLayout::cell_padding, top + static_cast<double>(i) * kValueLeading, width,
                    lines[i]);
}
