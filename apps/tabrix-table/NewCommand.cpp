/*
 * Creates a new table file of the kind the caller names. The kind option is picked out wherever it
 * stands among the arguments and what is left must be the one path. Extension and existing names
 * are checked before a table is built, so a refused call writes nothing.
 */
#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace
{
std::string lower_extension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char of a non-ASCII name can have. "Plot.CTB" gives ".ctb", with the dot.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Also a dangling link counts: writing would replace the link, not create its target.
bool name_taken(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}
}  // namespace

int run_new_command(const std::vector<std::string>& arguments)
{
    std::vector<std::string> rest;
    std::string kind;
    for (const std::string& argument : arguments)
    {
        if (argument == "--ctb" || argument == "--stb")
        {
            // A second kind option is refused even when it repeats the first.
            if (!kind.empty())
                throw tool::Usage_Error{"new: give either --ctb or --stb, once"};
            kind = argument;
        }
        else
        {
            rest.push_back(argument);
        }
    }
    if (kind.empty())
        throw tool::Usage_Error{"new: say which kind of table: --ctb (colour-dependent) or --stb (named)"};
    const std::string path = tool::operands(rest, 1, "new")[0];

    // This one flag selects the expected extension, the factory function and the wording, so they
    // cannot disagree.
    const bool colorDependent = kind == "--ctb";
    const std::string wanted = colorDependent ? ".ctb" : ".stb";
    // A mismatch is refused, not corrected: --ctb with "plot.stb" ends with a message on standard
    // error and the failing exit code.
    if (lower_extension(path) != wanted)
    {
        std::cerr << path << ": a " << (colorDependent ? "colour-dependent" : "named") << " table belongs in a "
                  << wanted << " file\n";
        return tool::exit_failed;
    }
    if (name_taken(path))
    {
        std::cerr << path << ": already exists; not overwritten\n";
        return tool::exit_failed;
    }
    const auto table = colorDependent ? VX_Style_Sheet_Imp::new_color_dependent() : VX_Style_Sheet_Imp::new_named();
    CTableWriter::save(*table, tool::wide_path(path));
    std::cout << path << ": new " << (colorDependent ? "colour-dependent" : "named") << " table with "
              << tool::style_count(table->styles().count()) << "\n";
    return tool::exit_ok;
}
