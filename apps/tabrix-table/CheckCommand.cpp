#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/TableReader.h"

#include <iostream>

int run_check_command(const std::vector<std::string>& arguments)
{
    const std::string path = tool::operands(arguments, 1, "check")[0];
    const auto table = CTableReader::read(tool::wide_path(path));
    std::cout << path << ": valid " << (table->is_color_dependent() ? "ctb" : "stb") << " table with "
              << tool::style_count(table->styles().count()) << "\n";
    return tool::exit_ok;
}
