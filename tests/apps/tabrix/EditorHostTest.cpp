// The host program's side of the editor, driven by the robot: started without a file,
// it asks for one in the open-file dialog on the current folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "apps/tabrix/EditorHost.h"
#include "apps/tabrix/EditorModule.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "platform/base/Utf.h"
#include "platform/dlg/FileDialog.h"
#include "platform/testkit/Robot.h"

namespace
{

namespace fs = std::filesystem;

// Runs the editor host in a temporary folder made the current one, and answers its dialogs through
// the robot. ChooseAndEdit returns only after the dialogs have closed, so each answer is
// registered before the call. One test cancels the open dialog; the other chooses a file and goes
// on into the editor. All tests share one loaded editor module.
std::wstring TextOf(HWND hwnd)
{
    wchar_t text[1024] = {};
    GetWindowText(hwnd, text, 1024);
    return text;
}

class EditorHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabrix-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The current folder belongs to the whole process, so it is kept here and restored in
        // TearDown, before the folder is removed.
        m_previous = fs::current_path();
        fs::current_path(m_folder);
        // Gives the open dialog a real table to find; the second test chooses it by name.
        CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), Utf8ToWide((m_folder / "chosen.stb").string()));
    }
    // Loaded once for all tests, as the program loads it once.
    static void SetUpTestSuite()
    {
        std::string error;
        EXPECT_TRUE(Module().Load(error)) << error;
    }
    static CEditorModule& Module()
    {
        static CEditorModule* module = new CEditorModule;  // stays loaded until the process ends
        return *module;
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    Robot robot;
    fs::path m_folder;
    fs::path m_previous;
};

TEST_F(EditorHostTest, WithoutAFileTheOpenDialogShowsTheCurrentFolderAndCancelEndsWithZero)
{
    CEditorHost host(Module(), CEditorHost::Messages::Terminal);
    std::wstring folder;
    robot.OnModal(L"Open Plot Style Table", [&](HWND dialog, Robot& r) {
        folder = TextOf(GetDlgItem(dialog, kFileDialogFolderId));
        r.ClickControl(dialog, IDCANCEL);
    });
    EXPECT_EQ(host.ChooseAndEdit(), 0);
    EXPECT_EQ(robot.AnswersRun(), 1);
    // Only the last part of the path is compared. Its random ending from mkdtemp belongs to this
    // test's folder alone.
    EXPECT_NE(folder.find(Utf8ToWide(m_folder.filename().string())), std::wstring::npos) << WideToUtf8(folder);
}

TEST_F(EditorHostTest, TheFileChosenOpensInTheEditor)
{
    CEditorHost host(Module(), CEditorHost::Messages::Terminal);
    robot.OnModal(L"Open Plot Style Table", [](HWND dialog, Robot& r) {
        r.Click(GetDlgItem(dialog, kFileDialogNameId));
        // A bare name works because SetUp made the folder holding the file the current one.
        r.Type(L"chosen.stb");
        r.Press(VK_RETURN);
    });
    bool editorOpened = false;
    // The title includes the file name, so this answer runs only if the chosen file was opened.
    robot.OnModal(L"Plot Style Table Editor - chosen.stb", [&](HWND editor, Robot& r) {
        editorOpened = true;
        r.ClickControl(editor, IDCANCEL);
    });
    // Cancelling the editor also counts as a normal end.
    EXPECT_EQ(host.ChooseAndEdit(), 0);
    EXPECT_TRUE(editorOpened);
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
