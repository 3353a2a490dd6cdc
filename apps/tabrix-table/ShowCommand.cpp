/*
 * Prints what a plot style table file holds, as plain lines on standard output. The command reads
 * the whole table first, then writes the general settings, the lineweights, the colour mapping of
 * a colour-dependent table, the kept fields and at last the styles. The helpers take the table or
 * style by const reference and change nothing. A read that raises leaves through the command,
 * before anything has been printed.
 */
#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/PropertyNames.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/StyleNameRules.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"

#include <cstdio>
#include <iostream>

namespace
{
// A value of exactly 160 bytes prints whole; one of 161 prints its first 160 and then its full
// size.
constexpr std::size_t longest_shown_value = 160;

void show_unknown_fields(const VX_Unknown_Fields* unknown, const char* indent)
{
    // Null stands for no kept fields, so callers pass the pointer on without a test of their own.
    if (unknown == nullptr)
        return;
    for (const auto& [key, value] : unknown->fields)
    {
        std::cout << indent << "kept field \"" << key << "\": ";
        if (value.size() > longest_shown_value)
            std::cout << value.substr(0, longest_shown_value) << "... (" << value.size() << " bytes)\n";
        else
            std::cout << value << "\n";
    }
}

// The table is needed beside the style because the lineweight text is worked out from both.
void show_style(std::size_t number, const VX_Plot_Style& style, const VX_Style_Sheet_Configuration& table)
{
    namespace pn = property_names;
    std::cout << "  " << number << ". " << tool::text(style.get_name()) << "  (object name "
              << tool::quoted(style.get_object_name()) << ")\n";
    if (!style.get_description().empty())
        std::cout << "     description: " << tool::text(style.get_description()) << "\n";
    std::cout << "     colour " << pn::color(style) << ", policy " << pn::color_policy(style.get_color_policy()) << "\n"
              << "     pen " << pn::pen(style.get_physical_pen()) << ", virtual pen "
              << pn::pen(style.get_virtual_pen()) << ", screening " << style.get_screening() << "\n"
              << "     linetype " << pn::linetype(style.get_linetype()) << ", adaptive "
              << pn::on_off(style.get_adaptive()) << ", lineweight " << pn::lineweight(style.get_lineweight(), table)
              << "\n"
              << "     end " << pn::end_style(style.get_end_style()) << ", join "
              << pn::join_style(style.get_join_style()) << ", fill " << pn::fill_style(style.get_fill_style()) << "\n";
    // The kept fields belong to the implementation class, not to the VX_Plot_Style interface. A
    // style of another class prints without them.
    if (const auto* imp = dynamic_cast<const VX_Plot_Style_Imp*>(&style))
        show_unknown_fields(imp->unknown_fields().get(), "     ");
}

void show_lineweights(const VX_Style_Sheet_Configuration& table)
{
    // Units of 0 mean millimetres, anything else inches. Only the display changes: the values are
    // taken as millimetres and divided by 25.4 for inches, so 0.25 prints as 0.2500 or as 0.0098.
    const bool millimetres = table.get_units_of_lineweights() == 0;
    std::cout << "Lineweights (shown in " << (millimetres ? "millimetres" : "inches") << "):";
    for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
    {
        double value = 0.0;
        table.get_value_of_lineweight(i, value);
        char text[32];
        std::snprintf(text, sizeof text, "%0.4f", millimetres ? value : value / 25.4);
        // Nine values go on a line, and the printed number is the index plus one: index 9 starts
        // the second line as number 10.
        std::cout << (i % 9 == 0 ? "\n  " : "  ") << i + 1 << ": " << text;
    }
    std::cout << "\n";
}

std::wstring mapped_name(const VX_Style_Sheet_Configuration& table, int color)
{
    VX_String name;
    table.get_color_style_name(name, static_cast<std::int16_t>(color));
    return name.str();
}

// The default name of colour k's style ("Pen k"), or its object name ("Pen_k").
std::wstring numbered_name(int color, bool objectName)
{
    const std::wstring name = VX_Style_Sheet_Imp::default_color_style_name(color);
    return objectName ? CStyleNameRules::object_name(name) : name;
}

// Consecutive colours with one name, or each with the default name of its own number
// in one of its two forms, print as one line.
void show_color_mapping(const VX_Style_Sheet_Configuration& table)
{
    std::cout << "Colour mapping:\n";
    const int last = VX_Style_Sheet_Configuration::color_count;
    int color = 1;
    while (color <= last)
    {
        // The first colour of a run decides how the run may grow. With colours 1 to 3 on Pen_1,
        // Pen_2 and Pen_3 and colour 4 on Pen_1, the first line is "1-3 -> Pen_1 ... Pen_3";
        // colour 4 does not have its own number's name and starts a new line.
        const std::wstring name = mapped_name(table, color);
        const bool objectForm = name == numbered_name(color, true);
        // One form holds for the whole run, so "Pen_1" followed by "Pen 2" gives two lines.
        const bool numbered = objectForm || name == numbered_name(color, false);
        int end = color;
        // The test end < last comes first, so no colour past the last is looked up.
        while (end < last && (numbered ? mapped_name(table, end + 1) == numbered_name(end + 1, objectForm)
                                       : mapped_name(table, end + 1) == name))
            ++end;
        std::cout << "  " << color;
        if (end > color)
            std::cout << "-" << end;
        // A numbered name that stands alone prints like any other name, without the "..." range.
        if (numbered && end > color)
            std::cout << " -> " << tool::text(numbered_name(color, objectForm)) << " ... "
                      << tool::text(numbered_name(end, objectForm)) << "\n";
        else
            std::cout << " -> " << (name.empty() ? "(none)" : tool::text(name)) << "\n";
        // The run includes end, so the next one starts behind it, and each round moves on by at
        // least one colour.
        color = end + 1;
    }
}
}  // namespace

int run_show_command(const std::vector<std::string>& arguments)
{
    // Exactly one operand is asked for and any other number raises, so element 0 exists here.
    const std::string path = tool::operands(arguments, 1, "show")[0];
    const auto table = CTableReader::read(tool::wide_path(path));
    const VX_Named_Object_List<VX_Plot_Style>& styles = table->styles();
    std::cout << "File: " << path << "\n"
              << "Kind: " << (table->is_color_dependent() ? "colour-dependent (ctb)" : "named (stb)") << ", "
              << tool::style_count(styles.count()) << "\n"
              << "Description: " << tool::text(table->get_table_description()) << "\n"
              << "Scale factor: " << table->get_scale_factor()
              << (table->get_apply_scale_factor() ? " (applied)" : " (not applied)") << "\n";
    show_lineweights(*table);
    // The mapping from colours to styles is printed for colour-dependent tables only; a named
    // table goes straight on to its kept fields.
    if (table->is_color_dependent())
        show_color_mapping(*table);
    show_unknown_fields(table->unknown_fields().get(), "");
    std::cout << "Styles:\n";
    std::size_t number = 0;
    for (const auto& style : styles)
        show_style(++number, *style, *table);
    return tool::exit_ok;
}
