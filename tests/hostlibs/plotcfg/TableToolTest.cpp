#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace
{
struct Tool_Run
{
    int exitCode;
    std::string output;
};

Tool_Run run_tool(const std::string& arguments)
{
    const std::string command = std::string(TABRIX_TABLE_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    return Tool_Run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}
} // namespace

TEST(TableTool, NewShowAndCheckAGoodTable)
{
    CTempFolder folder;
    const auto path = folder.path() / "new.ctb";

    EXPECT_EQ(run_tool("new --ctb " + quoted(path)).exitCode, 0);
    const Tool_Run check = run_tool("check " + quoted(path));
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_NE(check.output.find("valid"), std::string::npos) << check.output;

    const Tool_Run show = run_tool("show " + quoted(path));
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_NE(show.output.find("Color_255"), std::string::npos);
    EXPECT_NE(show.output.find("255 styles"), std::string::npos) << show.output.substr(0, 600);
}

TEST(TableTool, RefusesToOverwriteAndReportsABadFile)
{
    CTempFolder folder;
    const auto path = folder.path() / "bad.stb";
    CTempFolder::write(path.wstring(), "{\"format_version\": 1,");

    const Tool_Run again = run_tool("new --stb " + quoted(path));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.output.find("already exists"), std::string::npos) << again.output;

    const Tool_Run check = run_tool("check " + quoted(path));
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.output.find(path.string() + ":1:22: the file ends before the table is complete"),
              std::string::npos)
        << check.output;

    EXPECT_EQ(run_tool("frobnicate").exitCode, 2);
}
