// tabrix-table: create, list, check, normalise and compare plot style table files from
// the command line.

#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/SheetCommands.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/FileName.h"
#include "src/service/VX_Exception.h"

#include <clocale>
#include <exception>
#include <iostream>
#include <new>
#include <string_view>

namespace
{
// One row per command: the word to match, the usage text and the function that gets the arguments
// after that word.
struct Command
{
    std::string_view name;
    std::string_view synopsis;
    int (*run)(const std::vector<std::string>& arguments);
};

// The usage text lists the rows in this order. A synopsis that runs over several lines carries its
// own line breaks and indent, since print_usage puts a prefix only before its first line.
const Command commands[] = {
    {"new", "new --ctb|--stb FILE   create a new table (never overwrites)", run_new_command},
    {"show", "show FILE              list the table's settings, styles and kept fields", run_show_command},
    {"check",
     "check FILE             exit 0 when FILE is a valid table whose colour mapping\n"
     "                                           names only styles it holds, else 1",
     run_check_command},
    {"resave", "resave FILE            read FILE and write it back as the editor saves it", run_resave_command},
    {"diff", "diff A B               list how table B differs from A; exit 0 equal, 1 different, 2 error",
     run_diff_command},
    {"render",
     "render FILE OUT [--page a4|a3|letter] [--columns N]\n"
     "                                           print a sheet of the styles; OUT ends in .pdf, .svg or .png\n"
     "                                           (SVG and PNG: one file per page, OUT-2 ... beside OUT)",
     run_render_command},
    {"export",
     "export FILE [--csv OUT]\n"
     "                                           the styles as CSV, one row each (standard output without --csv)",
     run_export_command},
    {"import",
     "import FILE CSV        apply a CSV of styles: rows matched by name, new names\n"
     "                                           added to a named table; a bad cell refuses it all (CSV:ROW:COLUMN)",
     run_import_command},
};

void print_usage(std::ostream& out)
{
    bool first = true;
    for (const Command& command : commands)
    {
        out << (first ? "usage: tabrix-table " : "       tabrix-table ") << command.synopsis << "\n";
        first = false;
    }
    out << "       tabrix-table --help                 print this text\n";
}

// Looks at every argument up to "--", so "show --help" asks for help, while "show -- --help" names
// a file called --help.
bool asks_for_help(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
    {
        if (argument == "--")
            return false;
        if (argument == "--help" || argument == "-h")
            return true;
    }
    return false;
}

// The usage goes to the error stream here, which keeps standard output free for a command's
// results; help that was asked for goes to standard output.
int usage_error(const std::string& message)
{
    std::cerr << "tabrix-table: " << message << "\n";
    print_usage(std::cerr);
    return tool::exit_usage;
}

int run(const std::vector<std::string>& arguments)
{
    // Help comes before the command is looked up, so it is answered with exit 0 even beside an
    // unknown command.
    if (asks_for_help(arguments))
    {
        print_usage(std::cout);
        return tool::exit_ok;
    }
    // The code below reads arguments[0], so an empty list must be turned away first.
    if (arguments.empty())
        return usage_error("no command given");
    for (const Command& command : commands)
    {
        // The command's own name is left out of what it receives; its exit code becomes that of
        // the program.
        if (arguments[0] == command.name)
            return command.run(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    }
    // Reached only when no name matched. The command word must come first, so "-- show" ends here
    // as an unknown option.
    if (arguments[0].starts_with("-"))
        return usage_error("unknown option " + arguments[0]);
    return usage_error("unknown command " + arguments[0]);
}
}  // namespace

int main(int argc, char** argv)
{
    // Messages of the system (strerror) in the user's language and encoding.
    std::setlocale(LC_ALL, "");
    // Commands report failures by throwing, and this is where they become exit codes: 2 with the
    // usage for a wrong call, 1 for everything else caught here. Usage_Error has no base class, so
    // the handler for std::exception would not catch it.
    try
    {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const tool::Usage_Error& error)
    {
        return usage_error(error.message);
    }
    catch (const VX_Exception& error)
    {
        std::cerr << CFileName::to_display(error.get_message().str()) << "\n";
        return tool::exit_failed;
    }
    catch (const std::bad_alloc&)
    {
        // std::bad_alloc derives from std::exception, so its handler has to stand before the
        // general one to be reached.
        std::cerr << "tabrix-table: out of memory\n";
        return tool::exit_failed;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tabrix-table: " << error.what() << "\n";
        return tool::exit_failed;
    }
}
