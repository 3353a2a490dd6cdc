#pragma once
// Runs the table tool (TABRIX_TABLE_TOOL, set by the test target) through the shell.

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

struct ToolRun
{
    int exitCode;
    std::string output;
};

// The tool's exit code and output, with stderr joined to stdout, or dropped when only stdout
// is wanted; shellFirst goes before the command (an environment setting, a ulimit).
inline ToolRun run_tool(const std::string& arguments, bool withErrors = true, const std::string& shellFirst = "")
{
    const std::string command =
        shellFirst + std::string(TABRIX_TABLE_TOOL) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// path in single quotes, for a command line.
inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
