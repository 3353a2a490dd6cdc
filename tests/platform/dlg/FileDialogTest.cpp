// The save-file dialog as a user works it: the folder list with the filter, folder
// navigation, the default extension, the overwrite prompt and cancelling.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ListBox.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/FileDialog.h"
#include "platform/testkit/Robot.h"

namespace fs = std::filesystem;

namespace
{

// The tests run GetSaveFileName on a fresh temporary folder and work the dialog with a Robot. The
// call blocks until the dialog closes, so each test first registers its steps with OnModal, keyed
// by window title, and then checks the return value, the extended error and the buffers the call
// filled. What must be seen while the dialog is open is copied into locals by the answer. The last
// test does the same under a German locale.
constexpr wchar_t kFilter[] = L"Colour tables (*.ctb)\0*.ctb\0All files (*.*)\0*.*\0";

class FileDialog : public ::testing::Test
{
protected:
    // Makes a folder with one subfolder, two files that match the first filter in different case
    // and one that does not, then points the dialog at it.
    void SetUp() override
    {
        InitCommonControls();
        // mkdtemp writes the real name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/dlgmfc-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::create_directory(folder / "sub");
        for (const char* name : {"a.ctb", "B.CTB", "notes.txt"})
            std::ofstream(folder / name) << "x";
        // All zeros, so the dialog starts without a file name.
        buffer.assign(512, L'\0');
        // Pairs of label and pattern, each ended by a zero; the zero the compiler adds to the
        // literal closes the list.
        ofn.lpstrFilter = kFilter;
        // Filters count from 1, so this is the *.ctb pair.
        ofn.nFilterIndex = 1;
        // Points into the vector, which must not be resized while the structure is in use.
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = 64;
        initialDir = Utf8ToWide(folder.string());
        // The structure keeps just the pointer, so the string is a member that lives as long as
        // ofn.
        ofn.lpstrInitialDir = initialDir.c_str();
        ofn.lpstrDefExt = L"ctb";
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<std::wstring> ListItems(HWND dialog)
    {
        HWND list = GetDlgItem(dialog, kFileDialogListId);
        std::vector<std::wstring> items;
        const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            wchar_t text[256] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
    // The list reports the rectangle in its own client coordinates, which is what the Robot's
    // clicks on the list are given.
    static CPoint ItemCentre(HWND dialog, int index)
    {
        RECT r{};
        SendMessage(GetDlgItem(dialog, kFileDialogListId), LB_GETITEMRECT, static_cast<WPARAM>(index),
                    reinterpret_cast<LPARAM>(&r));
        return CRect(r).CenterPoint();
    }
    std::wstring Path(const char* name) const { return Utf8ToWide((folder / name).string()); }

    Robot robot;
    fs::path folder;
    std::wstring initialDir;
    std::vector<wchar_t> buffer;
    wchar_t title[64] = {};
    OPENFILENAME ofn;
};

TEST_F(FileDialog, ListsFoldersAndMatchingFilesAndNavigatesFolders)
{
    std::vector<std::wstring> first, inside, back, all;
    // Starts as true so that the check at the end fails if the answer never ran.
    bool readOnlyShown = true;
    robot.OnModal(L"Save As", [&](HWND dialog, Robot& r) {
        first = ListItems(dialog);
        readOnlyShown = IsWindowVisible(GetDlgItem(dialog, kFileDialogReadOnlyId)) != FALSE;
        // Inside an answer input waits for the dialog's loop; mouse steps and the type box's
        // own arrow keys need no dialog manager, so they are pumped here to look between them.
        HWND list = GetDlgItem(dialog, kFileDialogListId);
        r.DoubleClick(list, ItemCentre(dialog, 0));  // "sub/"
        r.Pump();
        inside = ListItems(dialog);
        r.ClickControl(dialog, kFileDialogUpId);
        r.Pump();
        back = ListItems(dialog);
        // The arrow key changes the file type only while the type box has the focus.
        SetFocus(GetDlgItem(dialog, kFileDialogTypeId));
        r.Press(VK_DOWN);  // the next type: all files
        r.Pump();
        all = ListItems(dialog);
        r.Press(VK_ESCAPE);
    });
    // Cancelling and failing both return FALSE; an extended error of 0 is what marks a cancel.
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    // Folders come first with a slash after the name, and *.ctb matches B.CTB too, whatever the
    // case.
    EXPECT_EQ(first, (std::vector<std::wstring>{L"sub/", L"a.ctb", L"B.CTB"}));
    EXPECT_TRUE(inside.empty());
    EXPECT_EQ(back, first);
    EXPECT_EQ(all, (std::vector<std::wstring>{L"sub/", L"a.ctb", L"B.CTB", L"notes.txt"}));
    EXPECT_FALSE(readOnlyShown);
}

TEST_F(FileDialog, TypedNameGetsTheDefaultExtensionAndTheResultFields)
{
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        // Typed without a click, so this also relies on the name box having the focus at the
        // start.
        r.Type(L"new");
        r.Press(VK_RETURN);
    });
    ASSERT_TRUE(GetSaveFileName(&ofn));
    const std::wstring chosen = buffer.data();
    EXPECT_EQ(chosen, Path("new.ctb"));
    EXPECT_STREQ(title, L"new.ctb");
    // Both offsets are indexes into the full path. In a path ending in new.ctb the extension
    // starts four characters after the name, just past the dot.
    EXPECT_EQ(chosen.substr(ofn.nFileOffset), L"new.ctb");
    EXPECT_EQ(chosen.substr(ofn.nFileExtension), L"ctb");
    EXPECT_EQ(ofn.nFilterIndex, 1u);
}

TEST_F(FileDialog, ATypedExtensionIsKeptAsTyped)
{
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"c.CTB");
        r.Press(VK_RETURN);
    });
    ASSERT_TRUE(GetSaveFileName(&ofn));
    // A name that already has an extension gets no second one, and its case is not changed to that
    // of the default.
    EXPECT_EQ(std::wstring(buffer.data()), Path("c.CTB"));
}

TEST_F(FileDialog, ReplacingAFileAsksFirstAndNoKeepsTheDialogOpen)
{
    int asked = 0;
    robot.OnModal(L"Save As", [](HWND dialog, Robot& r) {
        // Index 1 is the first file, after sub/ at 0. A single click copies its name; Return then
        // accepts it.
        r.Click(GetDlgItem(dialog, kFileDialogListId), ItemCentre(dialog, 1));  // a.ctb into the name
        r.Press(VK_RETURN);
    });
    // This answer serves both prompts. The first is answered No, and the Return queued after it
    // makes the dialog ask again; the second is answered Yes, which ends the call.
    robot.OnModal(L"Confirm Save As", [&](HWND box, Robot& r) {
        ++asked;
        r.ClickControl(box, asked == 1 ? IDNO : IDYES);
        if (asked == 1)
            r.Press(VK_RETURN);  // for the dialog, still open after No: ask again
    });
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(std::wstring(buffer.data()), Path("a.ctb"));
}

TEST_F(FileDialog, InitialNameAndFolderComeFromTheFileBufferAndMissingFoldersAreRefused)
{
    const std::wstring start = Path("sub/start.ctb");
    // Copies no terminator; the zeros already in the buffer end the string.
    std::copy(start.begin(), start.end(), buffer.begin());
    // Without this the fixture's folder would compete with the one in the file buffer.
    ofn.lpstrInitialDir = nullptr;
    std::wstring shownName, shownFolder, warning;
    // The warning carries the dialog's title, so one answer serves both windows.
    robot.OnModal(L"Save As", [&](HWND window, Robot& r) {
        // Only the dialog has a name box, so its absence identifies the warning.
        if (!GetDlgItem(window, kFileDialogNameId))
        {
            warning = GetWindowTextString(GetDlgItem(window, 0xFFFF));
            // The keys are taken in turn: Return closes the warning, and Escape is left for the
            // dialog beneath it.
            r.Press(VK_RETURN);
            r.Press(VK_ESCAPE);  // then cancel the dialog
            return;
        }
        shownName = GetWindowTextString(GetDlgItem(window, kFileDialogNameId));
        shownFolder = GetWindowTextString(GetDlgItem(window, kFileDialogFolderId));
        SetDlgItemText(window, kFileDialogNameId, L"missing/x");
        r.Press(VK_RETURN);
    });
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(shownName, L"start.ctb");
    EXPECT_EQ(shownFolder, Path("sub"));
    EXPECT_NE(warning.find(L"does not exist"), std::wstring::npos) << WideToUtf8(warning);
}

TEST_F(FileDialog, TooSmallABufferIsAnError)
{
    // Four characters cannot hold the full path, though the dialog itself still opens and accepts
    // the name.
    ofn.nMaxFile = 4;
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"new");
        r.Press(VK_RETURN);
    });
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
}

// Under a German locale the dialog, its question and the question's buttons are German,
// as a desktop's own dialogs are.
TEST(SystemLanguage, FileDialogAndMessageBoxSpeakTheUsersLanguage)
{
    const char* all = getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer from getenv. The pointer is still tested at
    // the end, to tell an unset variable from an empty one.
    const std::string savedAll = all ? all : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    InitCommonControls();
    char pattern[] = "/tmp/dlgmfc-german-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "a.ctb") << "x";
    std::vector<wchar_t> buffer(512, L'\0');
    const std::wstring initialDir = Utf8ToWide(folder.string());
    OPENFILENAME ofn;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = initialDir.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT;
    Robot robot;
    std::wstring nameLabel, cancel;
    robot.OnModal(L"Speichern unter", [&](HWND dialog, Robot& r) {
        // The label is found by its text among the dialog's children; if several contain "name",
        // the last one is kept.
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetWindowTextString(child).find(L"name") != std::wstring::npos)
                nameLabel = GetWindowTextString(child);
        cancel = GetWindowTextString(GetDlgItem(dialog, IDCANCEL));
        SetDlgItemText(dialog, kFileDialogNameId, L"a.ctb");
        r.Press(VK_RETURN);
    });
    std::wstring yes, no;
    robot.OnModal(L"Speichern unter bestätigen", [&](HWND box, Robot& r) {
        yes = GetWindowTextString(GetDlgItem(box, IDYES));
        no = GetWindowTextString(GetDlgItem(box, IDNO));
        r.ClickControl(box, IDYES);
    });
    // EXPECT, not ASSERT, so that a failure still reaches the clean-up and the restored locale
    // below.
    EXPECT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(nameLabel, L"Datei&name:");
    EXPECT_EQ(cancel, L"Abbrechen");
    EXPECT_EQ(yes, L"&Ja");
    EXPECT_EQ(no, L"&Nein");
    // Both the dialog and the overwrite question must have appeared under their German titles.
    EXPECT_EQ(robot.AnswersRun(), 2);
    fs::remove_all(folder);
    if (all)
        setenv("LC_ALL", savedAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
