#pragma once
// The columns of a table in CSV, and the text of each cell of a style: the one place that
// says how a value is written, so that the import can tell an unchanged cell by its text.
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CStyleCsvColumns
{
public:
    enum Column
    {
        name,
        description,
        color,
        dither,
        grayscale,
        pen,
        virtual_pen,
        screening,
        linetype,
        adaptive,
        lineweight,
        end_style,
        join_style,
        fill_style,
        column_count
    };
    using Row = std::array<std::string, column_count>;

    // The header names; the lineweight column names the table's units.
    static Row header(const VX_Style_Sheet_Configuration& table);
    // The column of a header cell (any case, blanks around it ignored). Both unit forms of
    // the lineweight column are known; inches tells whether it was the inch form.
    static std::optional<Column> find(std::string_view headerCell, bool& inches);

    static Row cells(const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table);
    static std::string cell(Column column, const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table);

    // A lineweight entry (0..26) as the lineweight column writes it, in mm or inches.
    static std::string lineweight_text(const VX_Style_Sheet_Configuration& table, int index, bool inches);
    // A lineweight in the column's form: four decimals.
    static std::string lineweight_text_of(double value);
    // "#RRGGBB" in capitals.
    static std::string rgb_text(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // The colour policies that plot in the object's colour, and those that dither or gray.
    static bool is_object_color_policy(std::int32_t policy) { return policy == 0 || policy == 1; }
    static bool is_dither_policy(std::int32_t policy) { return policy == 1 || policy == 3 || policy == 5; }
    static bool is_grayscale_policy(std::int32_t policy) { return policy == 2 || policy == 3; }
};
