// CFileDialog: the class library's form of the save dialog, as the editor's Save As uses
// it (default extension, initial name and folder, the parts of the chosen path).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/base/Utf.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/mfc/FileDialog.h"
#include "platform/testkit/Robot.h"

namespace
{

// Runs a save dialog through its modal loop and checks what the object answers once it has closed.
// Each test hands its answer to the robot before calling DoModal, because that call returns only
// after the dialog has been dismissed. The fixture gives each test a temporary folder of its own,
// which serves as the initial folder and is removed afterwards.
class FileDialogClass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommonControls();
        // mkdtemp writes the real name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/dlgmfc-cfd-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = Utf8ToWide(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(WideToUtf8(folder)); }
    Robot robot;
    std::wstring folder;
};

TEST_F(FileDialogClass, ChosenPathSplitsIntoTitleAndExtensionAsTyped)
{
    CFileDialog dlg(FALSE, L"ctb", L"old.ctb", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, L"Tables (*.ctb)|*.ctb||");
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    std::wstring initialName;
    robot.OnModal(L"Save As", [&](HWND dialog, Robot& r) {
        initialName = GetWindowTextString(GetDlgItem(dialog, kFileDialogNameId));
        r.Type(L"plan.CTB");  // replaces the selected initial name
        r.Press(VK_RETURN);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(initialName, L"old.ctb");
    EXPECT_EQ(dlg.GetPathName(), CString(folder + L"/plan.CTB"));
    EXPECT_EQ(dlg.GetFileName(), L"plan.CTB");
    EXPECT_EQ(dlg.GetFileTitle(), L"plan");
    // The typed name already has an extension, so the default "ctb" is not added and the typed
    // case is kept.
    EXPECT_EQ(dlg.GetFileExt(), L"CTB");
    EXPECT_EQ(dlg.GetFolderPath(), CString(folder));
}

TEST_F(FileDialogClass, CancelAnswersIdCancel)
{
    CFileDialog dlg(FALSE, L"stb", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, L"Named tables (*.stb)|*.stb||");
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    robot.OnModal(L"Save As", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
