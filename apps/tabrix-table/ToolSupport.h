#pragma once

#include "src/service/VX_String.h"

#include <string>
#include <vector>

// What the commands of tabrix-table share: exit codes, argument checks, output of names.
namespace tool
{
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

// A fault in how the program was called: reported with the usage, exit 2.
struct Usage_Error
{
    std::string message;
};

// The command's operands, once no option other than "--" remains before them; raises
// Usage_Error unless there are exactly count of them.
std::vector<std::string> operands(const std::vector<std::string>& arguments, std::size_t count, const char* command);

// A name given on the command line, as the library's wide text.
std::wstring wide_path(const std::string& argument);
// Text for the terminal.
std::string text(const VX_String& value);
std::string text(const std::wstring& value);
std::string quoted(const VX_String& value);
std::string style_count(std::size_t count);
}  // namespace tool
