// tabrix-table render, export and import as an administrator runs them.
#include "tests/hostlibs/plotcfg/TableToolRun.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Runs the table tool's new, export, import, diff and render commands and checks their exit codes,
// their output and the files they leave. Each test works in its own temporary folder, on a copy of
// an example or on a new table, so the examples themselves stay as they are. The tests expect 0
// for success, 1 for data that is refused or a diff that finds differences, and 2 for a wrong
// command line. Comparing a table's bytes before and after shows whether a command touched it.
std::filesystem::path copy_example(const CTempFolder& folder, const std::string& name)
{
    const auto path = folder.path() / name;
    std::filesystem::copy_file(std::filesystem::path(TABRIX_EXAMPLES) / name, path);
    return path;
}

}  // namespace

TEST(SheetCommands, ExportThenImportWithNoChangeLeavesEveryExampleByteForByte)
{
    CTempFolder folder;
    for (const char* name :
         {"drafting-line-styles.stb", "all-black-seven-lineweights.ctb", "convertible-with-normal.ctb"})
    {
        const auto table = copy_example(folder, name);
        // The ending is added to the full name, as in "drafting-line-styles.stb.csv".
        const auto csv = folder.path() / (std::string(name) + ".csv");
        const std::string before = CTempFolder::read(table.wstring());
        ASSERT_EQ(run_tool("export " + quoted(table) + " --csv " + quoted(csv)).exitCode, 0);
        // Without --csv the sheet goes to standard output and must match the file exactly, so an
        // extra message in the output would fail here.
        EXPECT_EQ(run_tool("export " + quoted(table)).output, CTempFolder::read(csv.wstring())) << "standard output";
        const ToolRun import = run_tool("import " + quoted(table) + " " + quoted(csv));
        EXPECT_EQ(import.exitCode, 0) << import.output;
        EXPECT_EQ(CTempFolder::read(table.wstring()), before) << name;
        // Naming the table as its own CSV would overwrite it; the command must refuse before it
        // writes, which the next check confirms.
        EXPECT_EQ(run_tool("export " + quoted(table) + " --csv " + quoted(table)).exitCode, 2) << "onto the table";
        EXPECT_EQ(CTempFolder::read(table.wstring()), before) << name;
    }
}

TEST(SheetCommands, OneColourChangedInTheCsvIsExactlyThatChange)
{
    CTempFolder folder;
    const auto table = folder.path() / "colours.ctb";
    const auto csv = folder.path() / "colours.csv";
    ASSERT_EQ(run_tool("new --ctb " + quoted(table)).exitCode, 0);
    ASSERT_EQ(run_tool("export " + quoted(table) + " --csv " + quoted(csv)).exitCode, 0);
    std::string text = CTempFolder::read(csv.wstring());
    // The leading line break ties the match to the start of a row. Only the third field changes,
    // from "object" to a colour.
    const std::string row = "\r\nPen 42,,object,on,off,";
    ASSERT_NE(text.find(row), std::string::npos);
    text.replace(text.find(row), row.size(), "\r\nPen 42,,#336699,on,off,");
    CTempFolder::write(csv.wstring(), text);

    const auto before = folder.path() / "before.ctb";
    // Copied before the import, so that the diff has the unchanged table on its left side.
    std::filesystem::copy_file(table, before);
    const ToolRun import = run_tool("import " + quoted(table) + " " + quoted(csv));
    EXPECT_EQ(import.exitCode, 0) << import.output;
    EXPECT_NE(import.output.find("1 style changed, 0 added"), std::string::npos) << import.output;
    const ToolRun diff = run_tool("diff " + quoted(before) + " " + quoted(table));
    EXPECT_EQ(diff.exitCode, 1);
    // Hexadecimal 33, 66 and 99 are 51, 102 and 153. One edited field gives two lines because a
    // style colour also needs the policy to stop using the object's colour; dithering stays on.
    // The whole output is compared, so a change to another pen would fail.
    EXPECT_EQ(diff.output, "style \"Pen_42\": colour: 255,255,255 (palette colour) -> 51,102,153 (true colour)\n"
                           "style \"Pen_42\": colour policy: 1 (use object colour, dithered) -> 5 (style colour, "
                           "dithered)\n");
}

TEST(SheetCommands, ARefusedImportSaysWhereAndLeavesTheTableAndFolderAlone)
{
    CTempFolder folder;
    const auto table = copy_example(folder, "drafting-line-styles.stb");
    const auto csv = folder.path() / "edit.csv";
    CTempFolder::write(csv.wstring(), "name,screening\r\nOutline,50\r\nHidden,101\r\n");
    const std::string before = CTempFolder::read(table.wstring());

    const ToolRun import = run_tool("import " + quoted(table) + " " + quoted(csv));
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_NE(import.output.find(csv.string() + ":3:2: screening \"101\" is not a whole number from 0 to 100"),
              std::string::npos)
        << import.output;
    EXPECT_EQ(CTempFolder::read(table.wstring()), before);
    auto entries = folder.entries();
    // A folder lists its entries in no fixed order. The exact list also shows that no temporary or
    // backup file is left behind.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"drafting-line-styles.stb", "edit.csv"}));

    EXPECT_EQ(run_tool("import " + quoted(table) + " " + quoted(folder.path())).exitCode, 1) << "a folder as the CSV";
    // A missing CSV argument is a wrong command line, unlike the unreadable CSV above.
    EXPECT_EQ(run_tool("import " + quoted(table)).exitCode, 2);
}

TEST(SheetCommands, RenderWritesAFilePerSvgPageAndRefusesBadOptions)
{
    CTempFolder folder;
    const auto table = copy_example(folder, "all-black-seven-lineweights.ctb");
    const ToolRun render =
        run_tool("render " + quoted(table) + " " + quoted(folder.path() / "sheet.svg") + " --page a3");
    EXPECT_EQ(render.exitCode, 0) << render.output;
    EXPECT_NE(render.output.find("8 pages, one file each"), std::string::npos) << render.output;
    // The first page keeps the given name and later ones get their number, up to 8 for the 8
    // pages.
    for (const char* name : {"sheet.svg", "sheet-2.svg", "sheet-8.svg"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sheet-9.svg"));

    for (const std::string arguments : {"sheet.doc", "sheet.pdf --columns 0", "sheet.pdf --columns 9",
                                        "sheet.pdf --page b5", "sheet.pdf --page", "sheet.pdf --colour"})
    {
        // The path is left unquoted so that it splits at the spaces: "sheet.pdf --columns 0"
        // becomes a file name, an option and its value.
        const ToolRun bad = run_tool("render " + quoted(table) + " " + (folder.path() / arguments).string());
        EXPECT_EQ(bad.exitCode, 2) << arguments << "\n" << bad.output;
        EXPECT_NE(bad.output.find("tabrix-table: render: "), std::string::npos) << bad.output;
    }
    // Bad options must be refused before the output file is created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sheet.pdf"));
}
