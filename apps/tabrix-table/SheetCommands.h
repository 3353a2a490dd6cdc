#pragma once
// The commands that print a table and move its styles to and from a spreadsheet. Each
// takes the arguments after its name and answers the exit code; a table or CSV that
// cannot be handled raises VX_Exception.
#include <string>
#include <vector>

int run_render_command(const std::vector<std::string>& arguments);
int run_export_command(const std::vector<std::string>& arguments);
int run_import_command(const std::vector<std::string>& arguments);
