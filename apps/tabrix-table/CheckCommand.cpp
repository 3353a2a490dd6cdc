/*
 * Checks that a colour-dependent table's colour mapping names only styles the table holds, and
 * sums the table up in one line when it does. The command reads the table, gathers the colours
 * whose mapped name finds no style, and lets that list decide the outcome: an empty list means
 * valid, anything else is reported on standard output with a failing exit code. Exceptions from
 * reading are not caught here, so they pass to the caller.
 */
#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/TableReader.h"

#include <cwctype>
#include <iostream>
#include <set>

namespace
{
constexpr std::size_t listed_colors = 10;

// Names compare ignoring case, as the host's lookups of a style by name do.
std::wstring folded(std::wstring name)
{
    for (wchar_t& ch : name)
        ch = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(ch)));
    return name;
}

// Colours mapped to a name that no style of the table is held under ("" maps none).
std::vector<int> unresolved_colors(const VX_Style_Sheet_Imp& table)
{
    std::vector<int> colors;
    // A named table has no colour mapping to check, so it yields no findings and counts as valid.
    if (!table.is_color_dependent())
        return colors;
    std::set<std::wstring> objectNames;
    for (const auto& style : table.styles())
    {
        // Entries of the style list can be null and are skipped, as they have no object name to
        // match.
        if (style)
            objectNames.insert(folded(style->get_object_name().str()));
    }
    // Colours count from 1 up to and including color_count, and the list comes out in ascending
    // order.
    for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
    {
        VX_String name;
        table.get_color_style_name(name, static_cast<std::int16_t>(color));
        if (!name.empty() && !objectNames.contains(folded(name.str())))
            colors.push_back(color);
    }
    return colors;
}

void report_unresolved(const std::string& path, const VX_Style_Sheet_Imp& table, const std::vector<int>& colors)
{
    std::cout << path << ": the colour mapping names styles the table does not hold (" << colors.size()
              << (colors.size() == 1 ? " colour" : " colours") << ")\n";
    // With 12 unresolved colours, 10 are listed and the last line says "... and 2 more".
    for (std::size_t i = 0; i < colors.size() && i < listed_colors; ++i)
    {
        VX_String name;
        table.get_color_style_name(name, static_cast<std::int16_t>(colors[i]));
        std::cout << "  colour " << colors[i] << " -> " << tool::quoted(name) << "\n";
    }
    if (colors.size() > listed_colors)
        std::cout << "  ... and " << colors.size() - listed_colors << " more\n";
}
}  // namespace

int run_check_command(const std::vector<std::string>& arguments)
{
    const std::string path = tool::operands(arguments, 1, "check")[0];
    const auto table = CTableReader::read(tool::wide_path(path));
    const std::vector<int> unresolved = unresolved_colors(*table);
    if (!unresolved.empty())
    {
        report_unresolved(path, *table, unresolved);
        return tool::exit_failed;
    }
    std::cout << path << ": valid " << (table->is_color_dependent() ? "ctb" : "stb") << " table with "
              << tool::style_count(table->styles().count()) << "\n";
    return tool::exit_ok;
}
