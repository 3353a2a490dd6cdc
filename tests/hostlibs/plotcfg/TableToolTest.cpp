/*
 * Runs the table tool with command strings through run_tool and judges it by its exit code, its
 * printed text and the files it leaves. Tests that need files put them in a CTempFolder of their
 * own, made by the tool itself, by the library's writer, or as JSON from style_json and
 * named_table where the exact text matters. The exit codes expected here form a contract: 0 for
 * success, 1 for a failed check, a refused or failed write or tables that differ, and 2 for usage
 * errors and for a diff that cannot read its input.
 */
#include "tests/hostlibs/plotcfg/TableToolRun.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

namespace
{
// Builds one style as raw JSON, with objectName used for both the object name and the name.
// Nothing is escaped, so the name must hold no quote or backslash. The extra text goes in just
// before the closing brace and has to bring its own leading comma, as in , "hint": [1, 2].
std::string style_json(const std::string& objectName, int screening, const std::string& extra = "")
{
    return R"({"object_name": ")" + objectName + R"(", "name": ")" + objectName +
           R"(", "description": "", "color": {"red": 255, "green": 255, "blue": 255, "method": 195},
       "color_policy": 1, "physical_pen": 0, "virtual_pen": 0, "screening": )" +
           std::to_string(screening) + R"(, "linetype": 31, "adaptive": true, "lineweight": 0,
       "end_style": 4, "join_style": 5, "fill_style": 73)" +
           extra + "}";
}

// Styles are numbered by their order in the vector, which the diff test relies on. As in
// style_json, extra brings its own leading comma; here it lands between two fields of the table
// itself, so it adds table-level fields.
std::string named_table(const std::string& description, const std::vector<std::string>& styles,
                        const std::string& extra = "")
{
    std::string list;
    // The list is empty only before the first style, so commas fall between styles and none
    // follows the last one, which JSON would not allow.
    for (const std::string& style : styles)
        list += (list.empty() ? "" : ", ") + style;
    return R"({"format_version": 1, "table_type": "stb", "description": ")" + description +
           R"(", "scale_factor": 1.0, "apply_scale_factor": false, "lineweight_units": 0,
  "lineweights": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26])" +
           extra + R"(, "styles": [)" + list + "]}\n";
}

bool has(const ToolRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }
}  // namespace

TEST(TableTool, NewShowAndCheckAGoodTable)
{
    CTempFolder folder;
    const auto path = folder.path() / "new.ctb";

    EXPECT_EQ(run_tool("new --ctb " + quoted(path)).exitCode, 0);
    const ToolRun check = run_tool("check " + quoted(path));
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_NE(check.output.find("valid"), std::string::npos) << check.output;

    const ToolRun show = run_tool("show " + quoted(path));
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_NE(show.output.find("Pen 255"), std::string::npos);
    // A colour-dependent table holds one style for each colour from 1 to 255. The message is cut
    // to 600 characters because the full listing is long.
    EXPECT_NE(show.output.find("255 styles"), std::string::npos) << show.output.substr(0, 600);
}

// Colours refer to styles by object name, which is Pen_3 for the style called Pen 3. Of the four
// mappings set here, colours 3 and 200 find no style, while colour 4 matches Pen_4 in spite of its
// case and colour 5 has an empty name. That gives the count of 2.
TEST(TableTool, CheckFailsOnColoursMappedToStylesTheTableDoesNotHold)
{
    CTempFolder folder;
    const auto path = folder.path() / "mapped.ctb";
    const auto table = VX_Style_Sheet_Imp::new_color_dependent();
    table->set_color_style_name(L"Pen 3", 3);  // the name, not the object name
    table->set_color_style_name(L"PEN_4", 4);  // names compare ignoring case
    table->set_color_style_name(L"", 5);       // maps none
    table->set_color_style_name(L"Gone", 200);
    CTableWriter::save(*table, path.wstring());

    const ToolRun check = run_tool("check " + quoted(path));
    EXPECT_EQ(check.exitCode, 1);
    // The whole output is compared, so a line for colour 4 or 5 would fail the test too.
    EXPECT_EQ(check.output, path.string() + ": the colour mapping names styles the table does not hold (2 colours)\n"
                                            "  colour 3 -> \"Pen 3\"\n"
                                            "  colour 200 -> \"Gone\"\n");
}

TEST(TableTool, RefusesToOverwriteAndReportsABadFile)
{
    CTempFolder folder;
    const auto path = folder.path() / "bad.stb";
    CTempFolder::write(path.wstring(), "{\"format_version\": 1,");

    const ToolRun again = run_tool("new --stb " + quoted(path));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.output.find("already exists"), std::string::npos) << again.output;

    // Getting the truncated text's error here also shows that the refused new left the file's
    // content as it was.
    const ToolRun check = run_tool("check " + quoted(path));
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.output.find(path.string() + ":1:22: the file ends before the table is complete"), std::string::npos)
        << check.output;

    EXPECT_EQ(run_tool("frobnicate").exitCode, 2);
}

TEST(TableTool, HelpGoesToStandardOutputAndUsageErrorsSayWhatWasWrong)
{
    struct Case
    {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // The arguments are shell text. In check '' the quotes yield one empty argument, which passes
    // the count of files and fails on the name, whereas a bare check already fails on the count.
    const Case cases[] = {
        {"--help", 0, "usage: tabrix-table"},
        {"-h", 0, "tabrix-table diff A B"},
        {"check --help", 0, "usage: tabrix-table"},
        {"", 2, "no command given"},
        {"-x", 2, "unknown option -x"},
        {"frobnicate", 2, "unknown command frobnicate"},
        {"check", 2, "check: expects one FILE, given 0"},
        {"check a.ctb b.ctb", 2, "check: expects one FILE, given 2"},
        {"check -q a.ctb", 2, "check: unknown option -q"},
        {"diff a.ctb", 2, "diff: expects 2 files, given 1"},
        {"new a.ctb", 2, "--ctb (colour-dependent) or --stb (named)"},
        {"check ''", 2, "check: an empty file name"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        // The second argument is false just for the help cases, whose text has to arrive on
        // standard output.
        const ToolRun run = run_tool(c.arguments, c.exitCode != 0);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(has(run, c.says)) << run.output;
        // A usage error prints the usage text as well as the specific complaint, so both are
        // looked for.
        if (c.exitCode != 0)
        {
            EXPECT_TRUE(has(run, "usage: tabrix-table")) << run.output;
        }
    }
}

TEST(TableTool, NamesAreBytesWhateverTheirEncoding)
{
    CTempFolder folder;
    // The names are valid UTF-8, a lone E9 byte that is not valid UTF-8, and one with a leading
    // dash. A tool that converted names to text and back would lose the second.
    for (const std::string name : {"caf\xC3\xA9.stb", "caf\xE9.stb", "-dash.stb"})
    {
        SCOPED_TRACE(name);
        const auto path = folder.path() / name;
        EXPECT_EQ(run_tool("new --stb -- " + quoted(path)).exitCode, 0);
        EXPECT_TRUE(std::filesystem::exists(path));
        const ToolRun check = run_tool("check -- " + quoted(path));
        EXPECT_EQ(check.exitCode, 0) << check.output;
        // On POSIX, string() gives the path's bytes unconverted, so this match needs the tool to
        // print the name byte for byte.
        EXPECT_TRUE(has(check, path.string() + ": valid stb table")) << check.output;
        EXPECT_EQ(run_tool("resave -- " + quoted(path)).exitCode, 0);
    }
    const ToolRun missing = run_tool("check " + quoted(folder.path() / "caf\xE9-absent.stb"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(has(missing, "caf\xE9-absent.stb: cannot open the table file")) << missing.output;
}

TEST(TableTool, NewLeavesADanglingLinkAlone)
{
    CTempFolder folder;
    const auto link = folder.path() / "link.ctb";
    // The link exists but its target does not. An existence test that follows links would report
    // nothing here, and creating the file would then write through the link to absent.ctb.
    std::filesystem::create_symlink(folder.path() / "absent.ctb", link);
    const ToolRun run = run_tool("new --ctb " + quoted(link));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(has(run, "already exists")) << run.output;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "absent.ctb"));
}

TEST(TableTool, ResaveWritesTheFileAsTheEditorSavesItAndKeepsUnknownFields)
{
    CTempFolder folder;
    const auto file = folder.path() / "messy.stb";
    const std::wstring path = file.wstring();
    // The unknown fields hold values that do not survive a trip through ordinary number types: an
    // integer too big for 64 bits, 1e-400, which becomes zero in a double, and 1.50 with its
    // trailing zero. They come back intact only if their source text is kept.
    const std::string messy =
        named_table("Old", {style_json("Normal", 100, R"(, "note":   {"n": 123456789012345678901234567890})")},
                    R"(, "future" : [1.50, 1e-400, "\u00e9"])");
    CTempFolder::write(path, messy);

    const ToolRun resave = run_tool("resave " + quoted(file));
    EXPECT_EQ(resave.exitCode, 0) << resave.output;
    const std::string saved = CTempFolder::read(path);
    EXPECT_NE(saved, messy);
    // Reading the saved file and serialising it again gives the same bytes, so a second resave
    // would change nothing.
    EXPECT_EQ(saved, CTableWriter::to_bytes(*CTableReader::read(path), path));
    EXPECT_NE(saved.find("123456789012345678901234567890"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1.50,\n    1e-400,\n    \"\\u00e9\""), std::string::npos) << saved;

    const auto original = folder.path() / "original.stb";
    CTempFolder::write(original.wstring(), messy);
    // The bytes of the two files differ, yet diff exits with 0 because it compares the tables'
    // contents and not their layout.
    EXPECT_EQ(run_tool("diff " + quoted(original) + " " + quoted(file)).exitCode, 0);
}

TEST(TableTool, DiffListsTheChangesInTableTerms)
{
    CTempFolder folder;
    const auto a = folder.path() / "a.stb";
    const auto b = folder.path() / "b.stb";
    // Numbers count from 1. Second goes from number 4 to 2, Gone leaves number 2 and New arrives
    // as number 4, while First is number 3 in both files and so gets no line.
    CTempFolder::write(a.wstring(), named_table("Before",
                                                {style_json("Normal", 100), style_json("Gone", 100),
                                                 style_json("First", 100), style_json("Second", 100)},
                                                R"(, "kept": 1)"));
    CTempFolder::write(b.wstring(), named_table("After",
                                                {style_json("Normal", 50), style_json("Second", 100),
                                                 style_json("First", 100), style_json("New", 100)},
                                                R"(, "kept": 2)"));

    const ToolRun same = run_tool("diff " + quoted(a) + " " + quoted(a));
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.output, "");

    const ToolRun differ = run_tool("diff " + quoted(a) + " " + quoted(b));
    EXPECT_EQ(differ.exitCode, 1);
    // The expected order is table fields, kept fields, removed styles, then the remaining styles
    // in the order of the second file.
    EXPECT_EQ(differ.output, "description: \"Before\" -> \"After\"\n"
                             "kept field \"kept\" changed\n"
                             "style \"Gone\": removed (was number 2)\n"
                             "style \"Normal\": screening: 100 -> 50\n"
                             "style \"Second\": moved from number 4 to 2\n"
                             "style \"New\": added as number 4\n");

    // Exit code 2 lets a script tell a file that could not be read from tables that merely differ,
    // which give 1.
    const ToolRun broken = run_tool("diff " + quoted(a) + " " + quoted(folder.path() / "absent.stb"));
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_TRUE(has(broken, "absent.stb: cannot open the table file")) << broken.output;
}

TEST(TableTool, ShowSpellsOutCodesFoldsTheColourMappingAndListsKeptFields)
{
    CTempFolder folder;
    const auto path = folder.path() / "new.ctb";
    ASSERT_EQ(run_tool("new --ctb " + quoted(path)).exitCode, 0);
    const ToolRun show = run_tool("show " + quoted(path));
    // Colour n maps to Pen_n throughout a new table, so the 255 mappings fold into a single line.
    EXPECT_TRUE(has(show, "1-255 -> Pen_1 ... Pen_255\n")) << show.output.substr(0, 2000);
    EXPECT_TRUE(has(show, "policy 1 (use object colour, dithered)"));
    EXPECT_TRUE(
        has(show, "end 4 (use object end style), join 5 (use object join style), fill 73 (use object fill style)"));
    EXPECT_TRUE(has(show, "7. Pen 7  (object name \"Pen_7\")"));

    const auto kept = folder.path() / "kept.stb";
    // One unknown field sits in the style and one in the table. The style's is shown indented, and
    // its value is printed without the space: [1, 2] becomes [1,2].
    CTempFolder::write(kept.wstring(),
                       named_table("", {style_json("Solid", 100, R"(, "hint": [1, 2])")}, R"(, "top": null)"));
    const ToolRun keptShow = run_tool("show " + quoted(kept));
    EXPECT_TRUE(has(keptShow, "kept field \"top\": null\n")) << keptShow.output;
    EXPECT_TRUE(has(keptShow, "     kept field \"hint\": [1,2]\n")) << keptShow.output;
}

// The third argument of run_tool carries a shell command that limits file size before the tool
// starts. Passing that limit raises SIGXFSZ, which ends a process by default, so the tool can
// report the error and exit with 1 only if the signal does not kill it.
TEST(TableTool, AWritePastTheFileSizeLimitIsReportedAndLeavesTheOldFile)
{
    CTempFolder folder;
    const auto path = folder.path() / "limited.ctb";
    ASSERT_EQ(run_tool("new --ctb " + quoted(path)).exitCode, 0);
    const std::string before = CTempFolder::read(path.wstring());

    // A 255-style table is far larger than 16 blocks.
    const ToolRun run = run_tool("resave " + quoted(path), true, "ulimit -f 16; ");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run, "limited.ctb: not saved: cannot write the temporary file: File too large")) << run.output;
    // The failure hits the temporary file, before the table's own file is replaced. The folder
    // listing then shows that the temporary file was removed as well.
    EXPECT_EQ(CTempFolder::read(path.wstring()), before);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"limited.ctb"});
}
