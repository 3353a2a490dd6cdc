// tabrix-table export FILE [--csv OUT]

#include "apps/tabrix-table/CommandFiles.h"
#include "apps/tabrix-table/SheetCommands.h"
#include "apps/tabrix-table/ToolSupport.h"
#include "hostlibs/plotcfg/AtomicFile.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/tablecsv/TableCsvExport.h"

#include <filesystem>
#include <iostream>

namespace
{

[[noreturn]] void usage(const std::string& why) { throw tool::Usage_Error{"export: " + why}; }

}  // namespace

int run_export_command(const std::vector<std::string>& arguments)
{
    std::vector<std::string> operands;
    std::string out;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == "--csv")
        {
            if (i + 1 == arguments.size())
                usage("--csv needs a file name");
            // Takes the next argument whatever it looks like, and steps past it so that it is not
            // read again as an operand. If --csv is repeated, the last name counts.
            out = arguments[++i];
        }
        else if (arguments[i].starts_with("--") && arguments[i].size() > 2)
            usage("unknown option " + arguments[i]);
        else
            operands.push_back(arguments[i]);
    }
    if (operands.size() != 1)
        usage("expects one table FILE");
    // equivalent also recognises the table under another spelling of its path or through a link.
    // An output file that does not exist yet gives an error and false, which is why the error is
    // ignored.
    std::error_code ignored;
    if (!out.empty() && std::filesystem::equivalent(operands[0], out, ignored))
        usage("--csv " + out + " is the table itself; it is not overwritten");
    // The whole CSV text is built before any output, so a table that cannot be read leaves an
    // existing OUT file untouched.
    const std::string csv = CTableCsvExport::to_csv(*CTableReader::read(tool::wide_path(operands[0])));
    if (out.empty())
        std::cout << csv;
    else
        CAtomicFile::write(tool::wide_path(out), csv);
    return tool::exit_ok;
}
