#pragma once
// Draws one cell of a printed style sheet: the heading and description, a stroke as the
// style plots it (colour with its screening, linetype, lineweight at true size), a thick
// bent stroke with its end and join styles, its fill style on a small square and its
// property values in small text. The context's units are millimetres.
#include "hostlibs/tablesheet/SheetCell.h"
#include "hostlibs/tablesheet/SheetLayout.h"

#include <cairo.h>
#include <string>

class CStyleCellPainter
{
public:
    // Lineweights are drawn at true size within these bounds (a 0 mm entry still shows).
    static constexpr double min_line_width = 0.03;
    static constexpr double max_line_width = 6.0;
    static constexpr double bent_line_width = 2.5;

    struct Rgb
    {
        double red, green, blue;
    };

    CStyleCellPainter(cairo_t* cr, const VX_Style_Sheet_Configuration& table);

    void paint(const SheetCell& cell, const SheetRect& rect) const;

    // The colour a style plots in, its screening applied (white paper shows through);
    // black for the object's colour, which the sheet cannot know.
    static Rgb plotted_color(const VX_Plot_Style& style);
    // The width a style's stroke sample is drawn with, in millimetres.
    double line_width(const VX_Plot_Style& style) const;

    // whole at (x, y) on its base line, cut with an ellipsis to maxWidth.
    static void show_fitted(cairo_t* cr, double x, double y, double maxWidth, const std::string& whole);

private:
    void paint_texts(const SheetCell& cell, const SheetRect& rect) const;
    void paint_stroke_sample(const VX_Plot_Style& style, const SheetRect& rect) const;
    void paint_color_swatch(const VX_Plot_Style& style, const SheetRect& rect) const;
    void paint_bent_stroke(const VX_Plot_Style& style, const SheetRect& rect) const;
    void paint_values(const VX_Plot_Style& style, const SheetRect& rect) const;
    void set_source(const Rgb& color) const;

    cairo_t* m_cr;
    const VX_Style_Sheet_Configuration& m_table;
};
