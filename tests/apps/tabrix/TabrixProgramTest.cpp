// The host program as a user runs it: screenshots of every tab without a screen, new
// tables, and clear messages for files that do not read and for a missing module.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hostlibs/plotcfg/TableReader.h"

namespace
{

namespace fs = std::filesystem;

// Runs the built program as a child process through the shell and judges it by its exit status,
// its text and the files it leaves. RunTabrix joins environment, program and arguments into one
// command line and returns a ProgramRun. Paths among the arguments go through Quoted, because the
// shell would split them at spaces, and lie mostly in a temporary folder that each test gets for
// itself.
struct ProgramRun
{
    // The exit code, or -1 when the program could not be started through the pipe or did not exit
    // by itself, as after a signal.
    int status;
    std::string output;  // standard output and error together
};

// The environment goes in front of the program unquoted, so it may be plain assignments or a whole
// env command; the caller quotes what needs it.
ProgramRun RunTabrix(const std::string& arguments, const std::string& program = TABRIX_PROGRAM,
                     const std::string& environment = "")
{
    // The pipe carries standard output only, so standard error is joined to it here.
    const std::string command = environment + " '" + program + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun run{-1, ""};
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in pieces, which are simply joined again.
    while (fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    // pclose waits for the program and returns a wait status, not the exit code, which has to be
    // taken out of it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class TabrixProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabrix-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(m_folder, error);
    }
    std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    fs::path m_folder;
};

TEST_F(TabrixProgram, ScreenshotWritesOnePictureOfEachTab)
{
    const fs::path shots = m_folder / "shots";
    const ProgramRun run =
        RunTabrix("--screenshot " + Quoted(shots) + " " TABRIX_EXAMPLES "/convertible-with-normal.ctb");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* name : {"1-general.png", "2-table-view.png", "3-form-view.png"})
    {
        EXPECT_TRUE(fs::exists(shots / name)) << name << "\n" << run.output;
        // file_size throws for a missing file, so that case counts as 0 and fails the comparison
        // instead.
        EXPECT_GT(fs::exists(shots / name) ? fs::file_size(shots / name) : 0, 1000u) << name;
    }
}

TEST_F(TabrixProgram, TheLocaleChoosesTheLanguageOfEveryTab)
{
    struct Case
    {
        const char* locale;
        std::vector<std::string> pictures;
    };
    // LC_MESSAGES wins over LANG, so the second case is German despite en_GB, and Austria shares
    // the German texts. An unknown language falls back to English.
    const Case cases[] = {
        {"LANG=de_DE.UTF-8", {"1-allgemein.png", "2-tabellenansicht.png", "3-formularansicht.png"}},
        {"LC_MESSAGES=de_AT.UTF-8 LANG=en_GB.UTF-8",
         {"1-allgemein.png", "2-tabellenansicht.png", "3-formularansicht.png"}},
        {"LANG=xx_YY.UTF-8", {"1-general.png", "2-table-view.png", "3-form-view.png"}},
    };
    for (const Case& c : cases)
    {
        // The case's index names the folder, shots-0 to shots-2, so pictures from one case cannot
        // satisfy another.
        const fs::path shots = m_folder / ("shots-" + std::to_string(&c - cases));
        const ProgramRun run =
            RunTabrix("--screenshot " + Quoted(shots) + " " TABRIX_EXAMPLES "/drafting-line-styles.stb", TABRIX_PROGRAM,
                      std::string("env -u LC_ALL -u LC_MESSAGES ") + c.locale);
        EXPECT_EQ(run.status, 0) << c.locale << "\n" << run.output;
        for (const std::string& picture : c.pictures)
            EXPECT_TRUE(fs::exists(shots / picture)) << c.locale << ": " << picture;
    }
}

TEST_F(TabrixProgram, AFileThatDoesNotReadSaysWhichFileAndWhereAndOpensNoEditor)
{
    const fs::path broken = m_folder / "broken.ctb";
    // The value is missing on the second line, which is why the message must contain
    // "broken.ctb:2:".
    std::ofstream(broken) << "{\n  \"format\": ,\n}\n";
    const ProgramRun run = RunTabrix("--screenshot " + Quoted(m_folder / "shots") + " " + Quoted(broken));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("broken.ctb"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("broken.ctb:2:"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(m_folder / "shots" / "1-general.png"));
}

TEST_F(TabrixProgram, NewRefusesAWrongExtensionAndAnExistingFile)
{
    ProgramRun run = RunTabrix("--new " + Quoted(m_folder / "table.txt"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(".ctb"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(m_folder / "table.txt"));

    const fs::path existing = m_folder / "kept.stb";
    // The content is no table, so the refusal must come from the file's existence, and the text
    // must be unchanged afterwards.
    std::ofstream(existing) << "not a table";
    run = RunTabrix("--new " + Quoted(existing));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("already exists"), std::string::npos) << run.output;
    std::ifstream in(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a table");
}

TEST_F(TabrixProgram, AProgramWithoutTheEditorModuleBesideItSaysWhatIsMissing)
{
    // Only the program is copied, so its new folder holds no module, and the message must name
    // that folder.
    const fs::path lonely = m_folder / "tabrix";
    fs::copy_file(TABRIX_PROGRAM, lonely);
    // The platform libraries are found through the library path; the module is looked for
    // beside the program only.
    const std::string libraries = "LD_LIBRARY_PATH='" + fs::path(TABRIX_PROGRAM).parent_path().string() + "'";
    const ProgramRun run =
        RunTabrix("--screenshot " + Quoted(m_folder / "shots") + " " TABRIX_EXAMPLES "/drafting-line-styles.stb",
                  lonely.string(), libraries);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("libtabrixres.so cannot be loaded from " + m_folder.string()), std::string::npos)
        << run.output;
}

TEST_F(TabrixProgram, UsageErrorsExplainTheCommandLineAndHelpAndVersionAnswer)
{
    struct Case
    {
        const char* arguments;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"--screenshot only-a-folder", 2, "usage: tabrix [FILE]"},
        {"--time-first-frame", 2, "usage: tabrix [FILE]"},
        {"--help", 0, "usage: tabrix [FILE]"},
        {"--version", 0, "tabrix " TABRIX_VERSION "\n"},
    };
    for (const Case& c : cases)
    {
        const ProgramRun run = RunTabrix(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Help and version have to begin the output, at position 0, while a usage error may print
        // a message before the usage text.
        EXPECT_EQ(run.output.find(c.output), c.status == 2 ? run.output.find("usage") : 0u) << c.arguments << "\n"
                                                                                            << run.output;
    }
}

TEST_F(TabrixProgram, AShortOptionIsNotTakenForAFileName)
{
    // Treated as a usage error with status 2, not as a file that fails to read, which would give
    // 1.
    const ProgramRun run = RunTabrix("-x");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("tabrix: unknown option -x\nusage: tabrix [FILE]"), std::string::npos) << run.output;
}

TEST_F(TabrixProgram, DevicesAndFifosAreRefusedAtOnce)
{
    const fs::path fifo = m_folder / "fifo.ctb";
    // Opening a fifo for reading waits for a writer, and none ever comes here; /dev/zero never
    // ends. The program therefore has to refuse before it reads, or the test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = m_folder / "zero.ctb";
    // The link has a table's extension but leads to a device, so the refusal must look at what the
    // link points to while naming the path as given.
    fs::create_symlink("/dev/zero", link);
    for (const fs::path& file : {fs::path("/dev/zero"), fs::path("/dev/urandom"), link, fifo})
    {
        SCOPED_TRACE(file.string());
        const ProgramRun run = RunTabrix("--screenshot " + Quoted(m_folder / "shots") + " " + Quoted(file));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(file.string() + ": is not a regular file"), std::string::npos) << run.output;
    }
}

}  // namespace
