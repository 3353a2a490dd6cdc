#pragma once
// Files named on the command line, read and written for the sheet and CSV commands.
#include <cstddef>
#include <string>

namespace command_files
{
// The bytes of a regular file of at most maxBytes; raises VX_Exception (file access).
std::string read_bounded(const std::string& path, std::size_t maxBytes);
// Today's date as YYYY-MM-DD.
std::string today();
}  // namespace command_files
