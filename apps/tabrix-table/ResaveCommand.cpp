#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"

#include <iostream>

// Reads the table and writes it back the way the editor saves it, so a file comes out
// in the current format, normalised, with its unknown fields kept.
int run_resave_command(const std::vector<std::string>& arguments)
{
    const std::string path = tool::operands(arguments, 1, "resave")[0];
    const std::wstring widePath = tool::wide_path(path);
    const auto table = CTableReader::read(widePath);
    CTableWriter::save(*table, widePath);
    std::cout << path << ": saved " << (table->is_color_dependent() ? "ctb" : "stb") << " table with "
              << tool::style_count(table->styles().count()) << "\n";
    return tool::exit_ok;
}
