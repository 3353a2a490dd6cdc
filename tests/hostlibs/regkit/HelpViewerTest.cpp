/*
 * Tests how a help topic becomes a page file and how that page is handed to the viewer. The
 * fixture sets TABRIX_TEST and clears the recorded request, so tests read what would have been
 * started from GetLastHelpRequest, and a refused call has to leave it empty. The last test works
 * without the fixture: it runs a probe program from two places and compares the help folders it
 * prints.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "hostlibs/regkit/HelpViewer.h"

namespace
{

namespace fs = std::filesystem;

// On Linux this link names the running binary, so the result does not depend on the working
// directory.
fs::path ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string Real(const fs::path& p) { return fs::canonical(p).string(); }

class HelpViewerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TABRIX_TEST", "1", 1);  // never start a real viewer from a test
        // The request outlives the call that made it, so one left by an earlier test would upset
        // the checks for an empty request.
        ClearLastHelpRequest();
    }
};

TEST_F(HelpViewerTest, FindsTheShippedPages)
{
    for (const wchar_t* topic : {L"PlotStyleTableEditorDialog", L"EditLineweightsDialog"})
    {
        CString path;
        ASSERT_TRUE(FindHelpPathname(topic, path)) << topic;
        EXPECT_TRUE(fs::is_regular_file(path.ToUtf8()));
        EXPECT_EQ(fs::path(path.ToUtf8()).filename().wstring(), std::wstring(topic) + L".html");
    }
}

TEST_F(HelpViewerTest, RefusesNamesThatAreNotTopics)
{
    // NoSuchTopic is well formed but has no page; the others break the rules for names, with
    // separators, dots, a space, a letter outside ASCII or no text at all.
    for (const wchar_t* name :
         {L"../../etc/passwd", L"..", L"a/b", L"", L"Page.html", L"Edit Lineweights", L"NoSuchTopic", L"\u00C9dit"})
    {
        CString path(L"unchanged");
        EXPECT_FALSE(FindHelpPathname(name, path)) << name;
        // A failed search leaves the caller's path alone.
        EXPECT_EQ(path, L"unchanged");
        EXPECT_FALSE(_DoHtmlHelp(nullptr, name, 0)) << name;
    }
    CString path;
    EXPECT_FALSE(FindHelpPathname(nullptr, path));
    EXPECT_FALSE(_DoHtmlHelp(nullptr, nullptr, 0));
    EXPECT_TRUE(GetLastHelpRequest().empty());
}

TEST_F(HelpViewerTest, OpensATopicWithTheViewer)
{
    ASSERT_TRUE(_DoHtmlHelp(nullptr, L"EditLineweightsDialog", 0));
    CString page;
    ASSERT_TRUE(FindHelpPathname(L"EditLineweightsDialog", page));
    const std::vector<std::string> expected{"xdg-open", Real(page.ToUtf8())};
    EXPECT_EQ(GetLastHelpRequest(), expected);

    ClearLastHelpRequest();
    EXPECT_FALSE(_DoHtmlHelp(nullptr, L"EditLineweightsDialog", 1));  // unknown command
    EXPECT_TRUE(GetLastHelpRequest().empty());
}

TEST_F(HelpViewerTest, AnExplicitPageMustLieInAHelpFolder)
{
    CString page;
    ASSERT_TRUE(FindHelpPathname(L"PlotStyleTableEditorDialog", page));
    // With an explicit page the second argument is an anchor in it. The request then carries a
    // file URI with a fragment, not the plain path that a topic gives.
    ASSERT_TRUE(_DoHtmlHelp(page, L"tableview", 0));
    ASSERT_EQ(GetLastHelpRequest().size(), 2u);
    const std::string uri = GetLastHelpRequest()[1];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(uri.rfind("file://", 0), 0u) << uri;
    EXPECT_TRUE(uri.ends_with("/PlotStyleTableEditorDialog.html#tableview")) << uri;

    ClearLastHelpRequest();
    // As text this path begins with the help folder and then climbs out of it, so comparing
    // prefixes without resolving the dots would accept it. The assertion that it exists rules out
    // a refusal for a missing file.
    const std::string outside = fs::path(page.ToUtf8()).parent_path().string() + "/../../CMakeLists.txt";
    ASSERT_TRUE(fs::exists(outside));
    EXPECT_FALSE(_DoHtmlHelp(CString(outside.c_str()), nullptr, 0));
    EXPECT_FALSE(_DoHtmlHelp(L"/etc/passwd", nullptr, 0));
    EXPECT_FALSE(_DoHtmlHelp(page, L"x\" onload=\"", 0));  // anchors follow the topic rules
    EXPECT_TRUE(GetLastHelpRequest().empty());
}

// Pages installed beside the program come first; links out of the folder are refused.
TEST_F(HelpViewerTest, PagesBesideTheProgram)
{
    const fs::path folder = ExecutableFolder() / "help";
    // The result is false when the folder was already there, and the cleanup then leaves it in
    // place.
    const bool created = fs::create_directory(folder);
    const fs::path page = folder / "OnlyBesideTheProgram.html";
    const fs::path link = folder / "LinkOut.html";
    std::ofstream(page) << "<html></html>";
    // A link left by an interrupted run would make create_symlink throw.
    fs::remove(link);
    // The link has a valid topic name and leads to a regular file, so its target's place outside
    // the folder is what must refuse it.
    fs::create_symlink("/etc/passwd", link);

    CString path;
    EXPECT_TRUE(FindHelpPathname(L"OnlyBesideTheProgram", path));
    EXPECT_EQ(path.ToUtf8(), page.string());
    EXPECT_EQ(GetHelpFolders().front(), folder.string());
    EXPECT_FALSE(FindHelpPathname(L"LinkOut", path));
    EXPECT_FALSE(_DoHtmlHelp(nullptr, L"LinkOut", 0));

    fs::remove(page);
    fs::remove(link);
    if (created)
        fs::remove(folder);
}

}  // namespace

// A copy of a program outside the build folder (as installed) does not trust the source
// tree's pages; the program where the build put it does.
TEST(HelpFolders, OnlyAProgramInTheBuildFolderUsesTheSourceTreesPages)
{
    const fs::path built = fs::path(HELP_FOLDERS_PROBE);
    const std::string sourcePages = std::string(TABRIX_SOURCE_PAGES);
    // The quotes keep spaces in the path from splitting the shell command. If the pipe cannot be
    // opened, the result is an empty string.
    const auto run = [](const fs::path& program) {
        std::string output;
        if (FILE* pipe = popen(("'" + program.string() + "'").c_str(), "r"))
        {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe))
                output += buffer;
            pclose(pipe);
        }
        return output;
    };
    EXPECT_NE(run(built).find(sourcePages + "\n"), std::string::npos);

    char pattern[] = "/tmp/tabrix-installed-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path installed = pattern;
    for (const char* file : {"help_folders_probe", "libregkit.so", "libplatform_base.so"})
        fs::copy_file(built.parent_path() / file, installed / file);
    const std::string output = run(installed / "help_folders_probe");
    // A program that failed to start would also print no source pages; the probed line checked
    // next excludes that.
    EXPECT_EQ(output.find(sourcePages), std::string::npos) << output;
    EXPECT_NE(output.find("probed"), std::string::npos) << "the installed copy ran: " << output;
    fs::remove_all(installed);
}
