#pragma once

#include <string>
#include <vector>

// One function per command of tabrix-table, each in its own source file. Each takes the
// arguments after the command's name and answers the exit code; it raises
// tool::Usage_Error for a wrong call and VX_Exception for a table it cannot handle.
int run_new_command(const std::vector<std::string>& arguments);
int run_show_command(const std::vector<std::string>& arguments);
int run_check_command(const std::vector<std::string>& arguments);
int run_resave_command(const std::vector<std::string>& arguments);
int run_diff_command(const std::vector<std::string>& arguments);
