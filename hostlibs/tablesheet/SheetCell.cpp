/*
 * Lists the cells of a sheet, from the styles themselves in a named table and from the colour
 * numbers in a colour-dependent one. There each number's style name is looked up among the styles
 * fetched at the start.
 */
#include "hostlibs/tablesheet/SheetCell.h"

namespace
{

std::string utf8(const VX_String& text) { return VX_String::to_utf8(text.str()).value_or("?"); }

VX_Smart_Pointer<VX_Plot_Style> style_named(const VX_Named_Object_List<VX_Plot_Style>& styles, const VX_String& name)
{
    // A null style keeps the colour's cell in the list, so entry k - 1 is still colour k.
    if (name.empty())
        return {};
    return styles.find(name);
}

}  // namespace

std::vector<SheetCell> SheetCell::cells_of(const VX_Style_Sheet_Configuration& table)
{
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    std::vector<SheetCell> cells;
    if (!table.is_color_dependent())
    {
        for (const auto& style : styles)
            cells.push_back({utf8(style->get_name()), style});
        return cells;
    }
    for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
    {
        VX_String name;
        table.get_color_style_name(name, static_cast<std::int16_t>(color));
        cells.push_back({"Colour " + std::to_string(color), style_named(styles, name)});
    }
    return cells;
}
