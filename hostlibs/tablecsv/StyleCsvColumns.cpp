/*
 * Writes the values of a plot style as CSV cells and finds the column a header cell names.
 * Headings and cells follow the order of the Column enum, and both take the lineweight unit from
 * the table, so they agree within one export. The import compares its cells with the texts made
 * here; a change of form would therefore make untouched cells of older exports look edited. All
 * functions are free of state.
 */
#include "hostlibs/tablecsv/StyleCsvColumns.h"

#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "hostlibs/plotcfg/StyleVocabulary.h"

#include <cstdio>

namespace
{

// The order must be that of Column, since find casts the position to the enum and header fills
// rows by it. A name left out would not fail to compile: the array would end in an empty name.
constexpr std::array<std::string_view, CStyleCsvColumns::column_count> kNames = {
    "name",      "description", "color",    "dither",        "grayscale", "pen",        "virtual_pen",
    "screening", "linetype",    "adaptive", "lineweight_mm", "end_style", "join_style", "fill_style"};
constexpr std::string_view kInchLineweight = "lineweight_in";

std::string utf8(const VX_String& text) { return VX_String::to_utf8(text.str()).value_or(std::string()); }

// A value outside its list is written as its number, so that it survives a round trip.
std::string word_or_number(std::string_view word, int value)
{
    return word.empty() ? std::to_string(value) : std::string(word);
}

// The policy decides before the colour: a style that plots in the object's colour is written as
// such, whatever colour it stores.
std::string color_cell(const VX_Plot_Style& style)
{
    if (CStyleCsvColumns::is_object_color_policy(style.get_color_policy()))
        return std::string(CStyleVocabulary::object_word);
    const auto color = style.get_color();
    return CStyleCsvColumns::rgb_text(color->red(), color->green(), color->blue());
}

// The stored number is one above the position in the table's list, because 0 is taken by the
// object's lineweight: a stored 5 reads entry 4. A number outside the list has no weight to show
// and is written as "entry" with the number.
std::string lineweight_cell(const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table)
{
    const std::int32_t value = style.get_lineweight();
    if (value == 0)
        return std::string(CStyleVocabulary::object_word);
    if (value < 1 || value > StyleValueRanges::max_lineweight)
        return "entry " + std::to_string(value);
    return CStyleCsvColumns::lineweight_text(table, value - 1, table.get_units_of_lineweights() != 0);
}

}  // namespace

CStyleCsvColumns::Row CStyleCsvColumns::header(const VX_Style_Sheet_Configuration& table)
{
    Row row;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        row[i] = kNames[i];
    if (table.get_units_of_lineweights() != 0)
        row[lineweight] = kInchLineweight;
    return row;
}

// inches is set on each call, to false for any heading but the inch form, also when no column is
// found. Hyphens count as underscores, so "virtual-pen" finds virtual_pen.
std::optional<CStyleCsvColumns::Column> CStyleCsvColumns::find(std::string_view headerCell, bool& inches)
{
    std::string wanted = CStyleVocabulary::normalised(headerCell);
    for (char& ch : wanted)
    {
        if (ch == '-')
            ch = '_';
    }
    inches = wanted == kInchLineweight;
    if (inches)
        return lineweight;
    for (std::size_t i = 0; i < kNames.size(); ++i)
    {
        if (kNames[i] == wanted)
            return static_cast<Column>(i);
    }
    return std::nullopt;
}

CStyleCsvColumns::Row CStyleCsvColumns::cells(const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table)
{
    Row row;
    for (int i = 0; i < column_count; ++i)
        row[static_cast<std::size_t>(i)] = cell(static_cast<Column>(i), style, table);
    return row;
}

std::string CStyleCsvColumns::cell(Column column, const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table)
{
    switch (column)
    {
    case name:
        return utf8(style.get_name());
    case description:
        return utf8(style.get_description());
    case color:
        return color_cell(style);
    // Dither and grayscale are not stored by themselves but read out of the colour policy: policy
    // 3 shows both on, policy 5 only dither.
    case dither:
        return std::string(CStyleVocabulary::on_off_name(is_dither_policy(style.get_color_policy())));
    case grayscale:
        return std::string(CStyleVocabulary::on_off_name(is_grayscale_policy(style.get_color_policy())));
    case pen:
        return std::to_string(style.get_physical_pen());
    case virtual_pen:
        return std::to_string(style.get_virtual_pen());
    case screening:
        return std::to_string(style.get_screening());
    case linetype:
        return word_or_number(CStyleVocabulary::linetype_name(style.get_linetype()), style.get_linetype());
    case adaptive:
        return std::string(CStyleVocabulary::on_off_name(style.get_adaptive()));
    case lineweight:
        return lineweight_cell(style, table);
    case end_style:
        return word_or_number(CStyleVocabulary::end_style_name(style.get_end_style()), style.get_end_style());
    case join_style:
        return word_or_number(CStyleVocabulary::join_style_name(style.get_join_style()), style.get_join_style());
    case fill_style:
        return word_or_number(CStyleVocabulary::fill_style_name(style.get_fill_style()), style.get_fill_style());
    // Listed in place of a default, so that a compiler can warn when a new column has no case.
    case column_count:
        break;
    }
    return {};
}

// index counts from 0, unlike the number a style stores. The table's weights are in millimetres:
// 0.25 gives "0.2500", or "0.0098" in inches.
std::string CStyleCsvColumns::lineweight_text(const VX_Style_Sheet_Configuration& table, int index, bool inches)
{
    double millimetres = 0.0;
    table.get_value_of_lineweight(index, millimetres);
    return lineweight_text_of(inches ? millimetres / 25.4 : millimetres);
}

// Weights are matched by this text, so two that differ only after the fourth decimal are the same.
// A huge imported number may need more than 63 characters; snprintf then cuts the text.
std::string CStyleCsvColumns::lineweight_text_of(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%0.4f", value);
    return text;
}

std::string CStyleCsvColumns::rgb_text(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Seven characters and the terminating zero fill the buffer exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    return text;
}
