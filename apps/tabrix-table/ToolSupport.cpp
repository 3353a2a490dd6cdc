/*
 * Checks the operands of a command and turns names into text for the library or the terminal.
 * Faults in the arguments are thrown as Usage_Error for main to report, and conversions in both
 * directions go through CFileName.
 */
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/FileName.h"

namespace tool
{
std::vector<std::string> operands(const std::vector<std::string>& arguments, std::size_t count, const char* command)
{
    std::vector<std::string> found;
    bool optionsEnded = false;
    for (const std::string& argument : arguments)
    {
        // The first "--" is dropped and ends the options, so "-- -a.ctb" gives the single operand
        // "-a.ctb"; a second "--" is an operand too. A lone "-" also counts as an operand, because
        // an option needs more than one character.
        if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (!optionsEnded && argument.size() > 1 && argument[0] == '-')
            throw Usage_Error{std::string(command) + ": unknown option " + argument};
        else if (argument.empty())
            throw Usage_Error{std::string(command) + ": an empty file name"};
        else
            found.push_back(argument);
    }
    if (found.size() != count)
    {
        const std::string wanted = count == 1 ? "one FILE" : std::to_string(count) + " files";
        throw Usage_Error{std::string(command) + ": expects " + wanted + ", given " + std::to_string(found.size())};
    }
    return found;
}

std::wstring wide_path(const std::string& argument) { return CFileName::from_bytes(argument); }

std::string text(const VX_String& value) { return CFileName::to_display(value.str()); }

std::string text(const std::wstring& value) { return CFileName::to_display(value); }

std::string quoted(const VX_String& value) { return "\"" + text(value) + "\""; }

std::string style_count(std::size_t count) { return std::to_string(count) + (count == 1 ? " style" : " styles"); }
}  // namespace tool
