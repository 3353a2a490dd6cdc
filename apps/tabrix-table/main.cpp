// tabrix-table: create, list and check plot style table files from the command line.

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "src/service/VX_Exception.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{

std::string StyleCount(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " style" : " styles");
}

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

const char* const usage_text =
    "usage: tabrix-table new --ctb|--stb FILE   create a new table (never overwrites)\n"
    "       tabrix-table show FILE              list the table's settings and styles\n"
    "       tabrix-table check FILE             exit 0 when FILE is a valid table, else 1\n";

std::string utf8(const VX_String& text)
{
    return VX_String::to_utf8(text.str()).value_or("?");
}

std::wstring wide_path(const std::string& argument)
{
    return VX_String::from_utf8(argument).value_or(std::filesystem::path(argument).wstring());
}

std::string lower_extension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

int create_table(const std::string& kind, const std::string& path)
{
    if (kind != "--ctb" && kind != "--stb")
    {
        std::cerr << usage_text;
        return exit_usage;
    }
    const bool colorDependent = kind == "--ctb";
    const std::string wanted = colorDependent ? ".ctb" : ".stb";
    if (lower_extension(path) != wanted)
    {
        std::cerr << path << ": a " << (colorDependent ? "colour-dependent" : "named") << " table belongs in a "
                  << wanted << " file\n";
        return exit_failed;
    }
    std::error_code error;
    if (std::filesystem::exists(path, error))
    {
        std::cerr << path << ": already exists; not overwritten\n";
        return exit_failed;
    }
    const auto table = colorDependent ? VX_Style_Sheet_Imp::new_color_dependent() : VX_Style_Sheet_Imp::new_named();
    CTableWriter::save(*table, wide_path(path));
    std::cout << path << ": new " << (colorDependent ? "colour-dependent" : "named") << " table with "
              << StyleCount(table->styles().count()) << "\n";
    return exit_ok;
}

void show_style(std::size_t number, const VX_Plot_Style& style)
{
    const VX_Smart_Pointer<VX_Color> color = style.get_color();
    char rgb[64];
    std::snprintf(rgb, sizeof rgb, "%u,%u,%u method 0x%02X", color->red(), color->green(), color->blue(),
                  color->method());
    std::cout << "  " << number << ". " << utf8(style.get_name());
    if (style.get_object_name() != style.get_name())
        std::cout << "  (object name " << utf8(style.get_object_name()) << ")";
    std::cout << "\n";
    if (!style.get_description().empty())
        std::cout << "     description: " << utf8(style.get_description()) << "\n";
    std::cout << "     colour " << rgb << ", policy " << style.get_color_policy() << ", pen "
              << style.get_physical_pen() << ", virtual pen " << style.get_virtual_pen() << ", screening "
              << style.get_screening() << "\n"
              << "     linetype " << style.get_linetype() << ", adaptive " << (style.get_adaptive() ? "on" : "off")
              << ", lineweight " << style.get_lineweight() << ", end " << style.get_end_style() << ", join "
              << style.get_join_style() << ", fill " << style.get_fill_style() << "\n";
}

void show_lineweights(const VX_Style_Sheet_Configuration& table)
{
    const bool millimetres = table.get_units_of_lineweights() == 0;
    std::cout << "Lineweights (shown in " << (millimetres ? "millimetres" : "inches") << "):";
    for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
    {
        double value = 0.0;
        table.get_value_of_lineweight(i, value);
        char text[32];
        std::snprintf(text, sizeof text, "%0.4f", millimetres ? value : value / 25.4);
        std::cout << (i % 9 == 0 ? "\n  " : "  ") << i + 1 << ": " << text;
    }
    std::cout << "\n";
}

void show_color_mapping(const VX_Style_Sheet_Configuration& table)
{
    std::cout << "Colour mapping:\n";
    for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
    {
        VX_String name;
        table.get_color_style_name(name, static_cast<std::int16_t>(color));
        std::cout << "  " << color << " -> " << (name.empty() ? "(none)" : utf8(name)) << "\n";
    }
}

int show_table(const std::string& path)
{
    const std::wstring widePath = wide_path(path);
    const auto table = CTableReader::read(widePath);
    const VX_Named_Object_List<VX_Plot_Style>& styles = table->styles();
    std::cout << "File: " << path << "\n"
              << "Kind: " << (table->is_color_dependent() ? "colour-dependent (ctb)" : "named (stb)") << ", "
              << StyleCount(styles.count()) << "\n"
              << "Description: " << utf8(table->get_table_description()) << "\n"
              << "Scale factor: " << table->get_scale_factor()
              << (table->get_apply_scale_factor() ? " (applied)" : " (not applied)") << "\n";
    show_lineweights(*table);
    if (table->is_color_dependent())
        show_color_mapping(*table);
    std::cout << "Styles:\n";
    std::size_t number = 0;
    for (const auto& style : styles)
        show_style(++number, *style);
    return exit_ok;
}

int check_table(const std::string& path)
{
    const auto table = CTableReader::read(wide_path(path));
    std::cout << path << ": valid " << (table->is_color_dependent() ? "ctb" : "stb") << " table with "
              << StyleCount(table->styles().count()) << "\n";
    return exit_ok;
}

int run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 3 && arguments[0] == "new")
        return create_table(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == "show")
        return show_table(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "check")
        return check_table(arguments[1]);
    std::cerr << usage_text;
    return exit_usage;
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const VX_Exception& error)
    {
        std::cerr << utf8(error.get_message()) << "\n";
        return exit_failed;
    }
}
