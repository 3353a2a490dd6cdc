// The host program's side of editing, driven by the robot as a user clicks: a new table
// is written only by Save & Close, a modal editor's message names the file it wrote, and
// one process opens a file in one editor only.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/tabrix/EditorHost.h"
#include "apps/tabrix/EditorModule.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "platform/base/Utf.h"
#include "platform/ctl/Header.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/MessageBox.h"
#include "platform/ole/DragLoop.h"
#include "platform/testkit/Robot.h"
#include "platform/win/WinApi.h"
#include "src/main/MainDialogMessages.h"
#include "tests/apps/tabrix/NamedTableFile.h"

namespace
{

namespace fs = std::filesystem;

// Scripts dialogs that block their caller: a test first tells the robot what to do when a window
// of a given title appears, then calls EditNew or EditModal, which run those answers before they
// return, and afterwards compares captured output and files on disk. Modeless editors report their
// end differently, by a thread message that a hook collects until EndClosedEditors passes it to
// the host. The loaded module is shared by the tests, while the host, the robot and the temporary
// folder are new for each one.
constexpr int kTabControl = 1000;
constexpr int kConvert = 1007;

// The title carries the file name without its folder, so first.stb gives "Plot Style Table Editor
// - first.stb". Files open together in one test therefore need different names to be told apart.
std::wstring TitleFor(const fs::path& file)
{
    return L"Plot Style Table Editor - " + Utf8ToWide(file.filename().string());
}

// Asks the tab control where the tab lies and clicks its centre; the index counts from 0. Called
// inside an answer, the click waits for the message loop, so pump before using a page that the
// click creates.
void ClickTab(HWND dialog, int index, Robot& r)
{
    HWND tab = GetDlgItem(dialog, kTabControl);
    RECT item{};
    SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    r.Click(tab, CPoint((item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

// The controls of a tab sit in a page window below the dialog, so each direct child is searched in
// turn. The result is null while no child holds the id, for instance before the page is made.
HWND PageControl(HWND dialog, int id)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (HWND control = GetDlgItem(child, id))
            return control;
    return nullptr;
}

// The hook procedure is a plain function without access to the fixture, so the list is shared by
// the whole process and has to be emptied between tests.
std::vector<MSG>& EndMessages()
{
    static std::vector<MSG> messages;
    return messages;
}

HHOOK g_endHook = nullptr;

// The robot's pumping takes thread messages out of the queue; the ends go to the host.
LRESULT RecordEndMessages(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // Only a removal counts, since a message merely peeked at comes by again and would be recorded
    // twice. A null window marks a thread message, and a negative code has to be passed on without
    // being looked at.
    if (code >= 0 && wParam == PM_REMOVE && msg && msg->hwnd == nullptr &&
        msg->message == RegisterWindowMessage(kEndStyDialogMessageName))
        EndMessages().push_back(*msg);
    return CallNextHookEx(g_endHook, code, wParam, lParam);
}

class HostEditing : public ::testing::Test
{
protected:
    // Loaded once and kept, as the program loads it (unloading is ModuleReloadTest's).
    static void SetUpTestSuite()
    {
        setenv("LC_ALL", "C", 1);  // the English texts
        // The suite may be set up more than once in a process, as when the tests are repeated, and
        // must keep using the module already loaded. It is never deleted, so it outlives every
        // host built on it.
        if (!s_module)
            s_module = new CEditorModule;
    }
    static void TearDownTestSuite() { unsetenv("LC_ALL"); }

    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/tabrix-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // Loading here rather than in the suite's set-up lets a failure stop the test with its
        // message; s_loaded then stays false and the next test tries again.
        if (!s_loaded)
        {
            std::string error;
            ASSERT_TRUE(s_module->Load(error)) << error;
            s_loaded = true;
        }
        m_host = std::make_unique<CEditorHost>(*s_module, CEditorHost::Messages::OnScreen);
        // An end left from an earlier test belongs to a host that is gone and must not reach the
        // new one.
        EndMessages().clear();
        // Watches this thread alone, which is the one that pumps the editors' messages.
        g_endHook = SetWindowsHookEx(WH_GETMESSAGE, &RecordEndMessages, nullptr, GetCurrentThreadId());
    }
    void TearDown() override
    {
        UnhookWindowsHookEx(g_endHook);
        m_host.reset();
        std::error_code error;
        // The overload with an error code keeps a failed removal from throwing out of the
        // tear-down.
        fs::remove_all(m_folder, error);
    }
    std::wstring Wide(const fs::path& path) const { return Utf8ToWide(path.string()); }

    // Hands every end the editors posted to the host, as its message loop would.
    void EndClosedEditors()
    {
        // The ends are still in the queue until pumping removes them, and only then does the hook
        // see them.
        robot.Pump();
        for (const MSG& msg : EndMessages())
            m_host->EndEditor(msg);
        // Each end is handed over once; a later call starts with an empty list.
        EndMessages().clear();
    }

    static inline CEditorModule* s_module = nullptr;
    static inline bool s_loaded = false;
    Robot robot;
    fs::path m_folder;
    std::unique_ptr<CEditorHost> m_host;
};

TEST_F(HostEditing, ANewTableIsWrittenOnlyBySaveAndClose)
{
    for (const char* name : {"new.ctb", "new.stb"})
    {
        const fs::path file = m_folder / name;
        robot.OnModal(TitleFor(file), [](HWND dialog, Robot& r) { r.ClickControl(dialog, IDCANCEL); });
        testing::internal::CaptureStdout();
        // Cancelling is not an error: the result is 0, as it is after saving, and nothing is
        // printed.
        EXPECT_EQ(m_host->EditNew(Wide(file)), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name;
        EXPECT_FALSE(fs::exists(file)) << name << ": Cancel leaves no file";

        robot.OnModal(TitleFor(file), [](HWND dialog, Robot& r) { r.ClickControl(dialog, IDOK); });
        testing::internal::CaptureStdout();
        EXPECT_EQ(m_host->EditNew(Wide(file)), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), file.string() + ": saved\n");
        ASSERT_TRUE(fs::exists(file)) << name;
        const auto table = CTableReader::read(Wide(file));
        VX_Named_Object_List<VX_Plot_Style> styles;
        table->get_styles(styles);
        // A colour-dependent table starts with one style for each colour from 1 to 255, so index
        // 254 belongs to colour 255. A named table starts with Normal alone.
        if (table->is_color_dependent())
        {
            ASSERT_EQ(styles.count(), 255);
            EXPECT_EQ(styles.at(0)->get_name(), VX_String(L"Pen 1")) << "named by the resource text";
            // The object name is spelt with an underscore where the displayed name has a space,
            // and it is the object name that the colour mapping returns.
            EXPECT_EQ(styles.at(254)->get_object_name(), VX_String(L"Pen_255"));
            VX_String mapped;
            table->get_color_style_name(mapped, 255);
            EXPECT_EQ(mapped, VX_String(L"Pen_255"));
        }
        else
        {
            ASSERT_EQ(styles.count(), 1);
            EXPECT_EQ(styles.at(0)->get_object_name(), VX_String(L"Normal"));
        }
    }
    EXPECT_TRUE(robot.Unanswered().empty());
}

// The file did not exist when the new table was started; one made there since is the
// user's to replace or keep, and keeping it keeps the editor and its table.
TEST_F(HostEditing, SaveAndCloseOfANewTableAsksBeforeReplacingAFileThatAppearedMeanwhile)
{
    const fs::path file = m_folder / "appeared.ctb";
    const std::string theirs = "made by someone else\n";
    std::vector<std::wstring> questions;
    robot.OnModal(TitleFor(file), [&](HWND dialog, Robot& r) {
        // Written inside the answer, when EditNew has already begun with no such file. The
        // temporary stream closes at the end of this statement, so the text is on disk before Save
        // & Close is clicked.
        std::ofstream(file, std::ios::binary) << theirs;
        for (int answer : {IDNO, IDYES})
        {
            // The question's title has no file name, which keeps this answer apart from the
            // editor's own. The loop variable is copied because the answer runs later.
            r.OnModal(L"Plot Style Table Editor", [&, answer](HWND box, Robot& rr) {
                questions.push_back(GetWindowTextString(GetDlgItem(box, kMessageBoxTextId)));
                rr.ClickControl(box, answer);
            });
            r.ClickControl(dialog, IDOK);
            r.Pump();  // inside an answer, input waits for the loop: the question comes now
            // Checked after No alone, since Yes lets the editor save and close.
            if (answer == IDNO)
            {
                EXPECT_TRUE(IsWindowVisible(dialog)) << "the editor stays open";
                std::ifstream in(file, std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), theirs) << "the file is kept";
            }
        }
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_host->EditNew(Wide(file)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), file.string() + ": saved\n");
    // A No is not remembered as an answer: the second Save & Close asks again.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find(L"\"" + Wide(file) + L"\" has appeared since this new table was started."),
              std::wstring::npos);
    EXPECT_EQ(CTableReader::read(Wide(file))->styles().count(), 255u) << "replaced once the user said so";
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(HostEditing, AfterAConversionTheMessageNamesTheFileThatWasWritten)
{
    const fs::path file = m_folder / "convertible.ctb";
    fs::copy_file(fs::path(TABRIX_EXAMPLES) / "convertible-with-normal.ctb", file);
    // Filled in by the editor's answer, which runs first although it is registered second; the
    // question's answer then needs it to reach the dialog behind the box.
    HWND editor = nullptr;
    // Input given in an answer waits for the loop that runs: Save & Close follows the Yes.
    robot.OnModal(L"Convert to Named Plot Styles", [&](HWND box, Robot& r) {
        r.ClickControl(box, IDYES);
        r.ClickControl(editor, IDOK);
    });
    robot.OnModal(TitleFor(file), [&](HWND dialog, Robot& r) {
        editor = dialog;
        ClickTab(dialog, 0, r);
        // The button is looked up at once, before the queued tab click is handled, so this relies
        // on the first page existing from the start.
        r.Click(PageControl(dialog, kConvert));
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_host->EditModal(Wide(file)), 0);
    const std::string output = testing::internal::GetCapturedStdout();
    // The conversion writes a new file beside the opened one with the other extension, and the
    // message has to name that one, not convertible.ctb.
    const fs::path converted = m_folder / "convertible.stb";
    EXPECT_EQ(output, converted.string() + ": saved\n");
    EXPECT_FALSE(CTableReader::read(Wide(converted))->is_color_dependent());
    EXPECT_EQ(robot.AnswersRun(), 2);
}

TEST_F(HostEditing, AFileIsOpenedInOneEditorOnlyAndASecondRequestBringsThatOneForward)
{
    const fs::path first = m_folder / "first.stb";
    const fs::path second = m_folder / "second.stb";
    for (const fs::path& file : {first, second})
    {
        robot.OnModal(TitleFor(file), [](HWND dialog, Robot& r) { r.ClickControl(dialog, IDOK); });
        ASSERT_EQ(m_host->EditNew(Wide(file)), 0);
    }
    // The same file again, also spelt another way.
    const std::vector<std::wstring> paths = {Wide(first), Wide(second), Wide(first),
                                             Wide(m_folder / "." / "first.stb")};
    int opened = 0;
    testing::internal::CaptureStderr();
    // Four requests give two editors: the first two open, the third and fourth find first.stb
    // already open. As the last request is for first.stb, that editor ends up active. A repeated
    // request still counts as success.
    EXPECT_EQ(m_host->OpenModeless(paths, opened), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    robot.Pump();
    EXPECT_EQ(opened, 2);
    EXPECT_NE(said.find(first.string() + ": already open"), std::string::npos) << said;
    const HWND editor = GetActiveWindow();
    EXPECT_EQ(GetWindowTextString(editor), TitleFor(first)) << "the open editor came forward";

    robot.ClickControl(editor, IDCANCEL);
    // The host learns of a closed editor only through this call, so it has to come before the file
    // is opened again.
    EndClosedEditors();
    const HWND other = FindWindowByTitle(TitleFor(second).c_str());
    ASSERT_NE(other, nullptr);
    BringWindowToTop(other);
    SetActiveWindow(other);
    robot.ClickControl(other, IDCANCEL);
    EndClosedEditors();

    // Once closed, the file opens again.
    EXPECT_EQ(m_host->OpenModeless({Wide(first)}, opened), 0);
    // The count covers this call alone; it does not add to the 2 from before.
    EXPECT_EQ(opened, 1);
    robot.Pump();
    robot.ClickControl(GetActiveWindow(), IDCANCEL);
    EndClosedEditors();
    EXPECT_TRUE(robot.Unanswered().empty());
}

// The centre of the Table View header's button for a style (the view not scrolled).
CPoint HeaderButton(HWND header, int column)
{
    RECT item{};
    SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    return CRect(item).CenterPoint();
}

TEST_F(HostEditing, TwoModelessEditorsExchangeStylesByDragAndDropAndThroughTheClipboard)
{
    const fs::path from = m_folder / "from.stb";
    const fs::path to = m_folder / "to.stb";
    // WriteNamedTable puts Normal first, so header button 1 is Kante and 2 is Fein. The three
    // screenings 40, 70 and 90 differ so that the values show which style ended up where.
    WriteNamedTable(from, {{L"Kante", 40}, {L"Fein", 70}});
    WriteNamedTable(to, {{L"Dick", 90}});
    int opened = 0;
    ASSERT_EQ(m_host->OpenModeless({Wide(from), Wide(to)}, opened), 0);
    robot.Pump();
    const HWND source = FindWindowByTitle(TitleFor(from).c_str());
    const HWND target = FindWindowByTitle(TitleFor(to).c_str());
    ASSERT_TRUE(source && target);
    // One above the other, both on the Table View.
    SetWindowPos(source, nullptr, 0, 0, 1000, 400, SWP_NOZORDER);
    SetWindowPos(target, nullptr, 0, 400, 1000, 400, SWP_NOZORDER);
    // The source comes last and so stays active for the drag that starts there.
    for (HWND editor : {target, source})
    {
        BringWindowToTop(editor);
        SetActiveWindow(editor);
        ClickTab(editor, 1, robot);
    }
    const HWND header = PageControl(source, 1366);
    const HWND grid = PageControl(target, 1332);
    ASSERT_TRUE(header && grid);

    robot.Click(header, HeaderButton(header, 1));  // Kante
    // Has to be registered before the button goes down: the move below starts the drag loop, and
    // this answer is what ends it by releasing over the target's grid.
    robot.OnModal(L"Drag and drop", [grid](HWND, Robot& r) {
        r.MoveTo(grid, CPoint(300, 50));
        r.ButtonUp(grid, CPoint(300, 50));
    });
    robot.ButtonDown(header, HeaderButton(header, 1));
    // Four pixels to the side are enough to turn the press into a drag.
    robot.MoveTo(header, HeaderButton(header, 1) + CPoint(4, 0));
    EXPECT_FALSE(IsDragLoopRunning());

    robot.Click(header, HeaderButton(header, 2));  // Fein, copied with the context menu
    // This is the window class of a popup menu, which has no title of its own to match. Command
    // 32771 copies and 32772, further down, pastes.
    robot.OnModal(L"#32768", [](HWND, Robot& r) {
        HWND level = nullptr;
        CRect item;
        if (FindOpenMenuItem(32771, &level, &item))
            r.Click(level, item.CenterPoint());
    });
    robot.RightClick(header, HeaderButton(header, 2));
    BringWindowToTop(target);
    SetActiveWindow(target);
    const HWND targetHeader = PageControl(target, 1366);
    // Selects the style that the paste will overwrite.
    robot.Click(targetHeader, HeaderButton(targetHeader, 1));  // Dick
    robot.OnModal(L"#32768", [](HWND, Robot& r) {
        HWND level = nullptr;
        CRect item;
        if (FindOpenMenuItem(32772, &level, &item))
            r.Click(level, item.CenterPoint());
    });
    robot.RightClick(targetHeader, HeaderButton(targetHeader, 1));

    robot.ClickControl(target, IDOK);
    EndClosedEditors();
    BringWindowToTop(source);
    SetActiveWindow(source);
    robot.ClickControl(source, IDCANCEL);
    EndClosedEditors();

    const auto table = CTableReader::read(Wide(to));
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    // Normal, Dick and Kante: the drop added a style at the end, while the paste replaced Dick's
    // values and added none.
    ASSERT_EQ(styles.count(), 3);
    EXPECT_EQ(styles.at(1)->get_name(), VX_String(L"Dick"));
    EXPECT_EQ(styles.at(1)->get_screening(), 70);  // Fein's values under its own name
    EXPECT_EQ(styles.at(2)->get_name(), VX_String(L"Kante"));
    EXPECT_EQ(styles.at(2)->get_screening(), 40);
    // Normal, Kante and Fein are still there: the source was cancelled, so its file stays as
    // written.
    EXPECT_EQ(CTableReader::read(Wide(from))->styles().count(), 3);
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
