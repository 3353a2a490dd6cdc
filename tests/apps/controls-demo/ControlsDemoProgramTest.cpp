// The demo program run as a user runs it, without a screen.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Runs the demo program as a child process through the shell and judges it by its exit status, its
// printed text and the files it leaves. RunDemo supplies the status and output, while the fixture
// gives each test a fresh folder under /tmp and removes it afterwards. One test lets the program
// make a nested folder for its screenshots; the other puts a plain file where a parent folder is
// needed and expects status 1 with a message.
struct DemoRun
{
    int status;
    std::string output;  // standard output and error together
};

DemoRun RunDemo(const std::string& arguments)
{
    const std::string command = "'" TABRIX_CONTROLS_DEMO "' " + arguments + " 2>&1";
    DemoRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    // A child ended by a signal gives -1, which no exit status can equal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ControlsDemoProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabrix-controls-demo-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // With an error_code, a failed removal does not throw out of TearDown.
        std::error_code error;
        fs::remove_all(m_folder, error);
    }
    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    fs::path m_folder;
};

TEST_F(ControlsDemoProgram, ScreenshotsOfAllDialogsGoIntoAFolderMadeForThem)
{
    const fs::path shots = m_folder / "new" / "shots";
    const DemoRun run = RunDemo("--screenshot-all " + Quoted(shots));
    EXPECT_EQ(run.status, 0) << run.output;
    // A missing file counts as 0 bytes, so it fails the comparison instead of making file_size
    // throw.
    for (const char* name : {"combo-boxes.png", "other-controls.png"})
        EXPECT_GT(fs::exists(shots / name) ? fs::file_size(shots / name) : 0, 1000u) << name << "\n" << run.output;
}

TEST_F(ControlsDemoProgram, AFolderThatCannotBeMadeIsReported)
{
    const fs::path file = m_folder / "a-file";
    std::ofstream(file) << "not a folder";
    const DemoRun run = RunDemo("--screenshot-all " + Quoted(file / "shots"));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot be made one"), std::string::npos) << run.output;
}

}  // namespace
