// What counts as unsaved, per editor: a General edit the page already wrote into the table
// still makes Cancel ask, and with several editors in one process each keeps its own
// state through edits, failed saves, saves and other editors starting.
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// Editors open modeless, so one test can hold two at a time. Where a button closes an editor, the
// test takes the end message first and then calls EndEditor with the matching close code.
class UnsavedChanges : public EditorFixture
{
protected:
    // The description is all that differs between the files written here, so reading it back tells
    // whether a save reached the disk.
    std::wstring WriteNamed(const std::string& name, const wchar_t* description)
    {
        auto table = TableOf(false, 3);
        table->set_table_description(description);
        return WriteTable(name, table);
    }

    // Answers the unsaved-changes question of the editor titled for path and counts it.
    void AnswerQuestion(const std::wstring& path, int answer)
    {
        // Call this before the click that raises the question, since the box is answered while
        // that click is still being handled. The answer is captured by value because the lambda
        // runs after this method has returned.
        robot.OnModal(TitleFor(path), [this, answer](HWND box, Robot& r) {
            ++m_questions;
            r.ClickControl(box, answer);
        });
    }

    // Edits the description and leaves the General tab, which writes it into the table.
    void EditAndLeaveGeneral(CTabrixDlg* dialog, const std::wstring& description)
    {
        // The order matters: the new text sits only in the edit control until the tab change
        // carries it into the table.
        ReplaceText(dialog->m_hWnd, kDescription, description, robot);
        ClickTab(dialog->m_hWnd, CTabrixDlg::kTabTableView, robot);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(ActiveTab(dialog->m_hWnd), CTabrixDlg::kTabTableView);
    }

    // Starts at zero in each test, because GoogleTest builds a new fixture object for every one.
    int m_questions = 0;
};

TEST_F(UnsavedChanges, AGeneralEditWrittenOnLeavingTheTabStillMakesCancelAskAndNoKeepsTheFile)
{
    const std::wstring path = WriteNamed("plan.stb", L"Plan drawings");
    // Taken before the editor opens, so the comparison at the end covers the editor's whole life.
    const std::string before = FileBytes(path);
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    EditAndLeaveGeneral(dialog, L"Plan drawings, revised");
    // The table in memory already holds the new text. Comparing the page with the table would find
    // no difference now, so the question on Cancel has to rest on a separate record of the change.
    EXPECT_EQ(dialog->GetTable()->get_table_description(), VX_String(L"Plan drawings, revised"));

    AnswerQuestion(path, IDNO);
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    EXPECT_EQ(m_questions, 1);
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(dialog, kCloseCancelled);
    // Answering No closes the editor without writing: the file matches byte for byte, not just in
    // its description.
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(UnsavedChanges, ReturningAGeneralEditToTheLoadedTextBeforeLeavingIsNoChange)
{
    const std::wstring path = WriteNamed("plan.stb", L"Plan drawings");
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    // The text is replaced with the very text that was loaded, so the page is edited but its value
    // ends up equal.
    EditAndLeaveGeneral(dialog, L"Plan drawings");
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    // No answer was registered, and the end message below shows that the editor closed all the
    // same.
    EXPECT_EQ(robot.AnswersRun(), 0);
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(dialog, kCloseCancelled);
}

TEST_F(UnsavedChanges, AnotherEditorStartingOrSavingNeverClearsThisEditorsChanges)
{
    const std::wstring first = WriteNamed("first.stb", L"First");
    const std::wstring second = WriteNamed("second.stb", L"Second");
    const std::string firstBefore = FileBytes(first);
    CTabrixDlg* editorA = OpenModeless(first);
    ASSERT_NE(editorA, nullptr);
    // The first editor's change is in its table before the second editor exists, so the second
    // one's start and save both happen while it is pending.
    EditAndLeaveGeneral(editorA, L"First, edited");

    CTabrixDlg* editorB = OpenModeless(second);
    ASSERT_NE(editorB, nullptr);
    // The second editor stays on the General tab, so OK itself must bring the page's text into the
    // table before saving; the description read back from the file below proves it.
    ReplaceText(editorB->m_hWnd, kDescription, L"Second, edited", robot);
    robot.ClickControl(editorB->m_hWnd, IDOK);
    EXPECT_EQ(m_questions, 0);
    ASSERT_EQ(TakeEndMessage()->wParam, kCloseSaved);
    EndEditor(editorB, kCloseSaved);
    EXPECT_EQ(ReadTable(second)->get_table_description(), VX_String(L"Second, edited"));

    AnswerQuestion(first, IDNO);
    robot.ClickControl(editorA->m_hWnd, IDCANCEL);
    EXPECT_EQ(m_questions, 1) << "the first editor's edit survived the second's start and save";
    ASSERT_EQ(TakeEndMessage()->wParam, kCloseCancelled);
    EndEditor(editorA, kCloseCancelled);
    // The second editor's save must not write the first editor's pending table either.
    EXPECT_EQ(FileBytes(first), firstBefore);
}

// A manager whose writing of the file fails.
class FailingManager : public VX_Plot_Config_Manager_Imp
{
public:
    // Only saving is replaced; everything else is inherited, so an editor with this manager still
    // loads its table normally.
    VX_Config_Return save_sty(const VX_String&, const VX_String& to, long) override
    {
        // Thrown before anything is written, so the file on disk keeps its old content.
        throw VX_Exception(vx_exception_file_access, to, to.str() + L": cannot be written: the disk is full");
    }
};

TEST_F(UnsavedChanges, AFailedSaveStaysUnsavedWhileAnUntouchedSecondEditorOpensAndCloses)
{
    const std::wstring first = WriteNamed("first.stb", L"First");
    const std::wstring second = WriteNamed("second.stb", L"Second");
    // Only the first editor gets the failing manager; the second is opened without one.
    CTabrixDlg* editorA = OpenModeless(first, VX_Smart_Pointer<VX_Plot_Config_Manager>(new FailingManager));
    ASSERT_NE(editorA, nullptr);
    ReplaceText(editorA->m_hWnd, kDescription, L"First, edited", robot);
    robot.ClickControl(editorA->m_hWnd, IDOK);
    ASSERT_TRUE(IsWindowVisible(editorA->m_hWnd)) << "a failed save keeps the editor open";

    CTabrixDlg* editorB = OpenModeless(second);
    ASSERT_NE(editorB, nullptr);
    robot.ClickControl(editorB->m_hWnd, IDCANCEL);
    EXPECT_EQ(m_questions, 0) << "the untouched second editor closes without a question";
    ASSERT_EQ(TakeEndMessage()->wParam, kCloseCancelled);
    EndEditor(editorB, kCloseCancelled);

    // The question must still come after both the failed save and the second editor's closing, as
    // neither may clear the first editor's change.
    AnswerQuestion(first, IDNO);
    robot.ClickControl(editorA->m_hWnd, IDCANCEL);
    EXPECT_EQ(m_questions, 1);
    ASSERT_EQ(TakeEndMessage()->wParam, kCloseCancelled);
    EndEditor(editorA, kCloseCancelled);
    // Neither the failed save nor the answer No wrote anything, so the old description is still in
    // the file.
    EXPECT_EQ(ReadTable(first)->get_table_description(), VX_String(L"First"));
}

TEST_F(UnsavedChanges, AFailedSaveAsOnEitherStylePageKeepsThePathAndTheChanges)
{
    constexpr int kSaveAs = 1203, kStyleList = 1312;
    const std::wstring first = WriteNamed("first.stb", L"First");
    CTabrixDlg* editor = OpenModeless(first, VX_Smart_Pointer<VX_Plot_Config_Manager>(new FailingManager));
    ASSERT_NE(editor, nullptr);
    // Puts a change into the table first, so that there is something a failed Save As could
    // wrongly mark as saved.
    EditAndLeaveGeneral(editor, L"First, edited");
    // Registered once ahead of the loop, it has to serve the Save As dialog of both passes.
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"elsewhere.stb");
        r.Press(VK_RETURN);
    });
    for (int tab : {CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView})
    {
        ClickTab(editor->m_hWnd, tab, robot);
        robot.Advance(50);
        // The button has the same id on both pages, so the click needs the right parent. The Form
        // View page is found through its style list, the Table View page through the button
        // itself.
        HWND page = GetParent(PageControl(editor->m_hWnd, tab == CTabrixDlg::kTabFormView ? kStyleList : kSaveAs));
        robot.ClickControl(page, kSaveAs);
        // The editor may take over the new path only after a successful write; here it must keep
        // the old one.
        EXPECT_EQ(std::wstring(editor->GetTablePath().GetString()), first) << tab;
        EXPECT_TRUE(editor->HasUnsavedChangesFlag()) << tab;
    }
    // One report for each of the two pages tried.
    EXPECT_EQ(m_spServices->reports().size(), 2u) << "each failure is reported";
    AnswerQuestion(first, IDNO);
    robot.ClickControl(editor->m_hWnd, IDCANCEL);
    EXPECT_EQ(m_questions, 1) << "Cancel still asks";
    ASSERT_EQ(TakeEndMessage()->wParam, kCloseCancelled);
    EndEditor(editor, kCloseCancelled);
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(UnsavedChanges, APageMarksItsOwnEditorOnly)
{
    const std::wstring first = WriteNamed("first.stb", L"First");
    const std::wstring second = WriteNamed("second.stb", L"Second");
    CTabrixDlg* editorA = OpenModeless(first);
    CTabrixDlg* editorB = OpenModeless(second);
    ASSERT_NE(editorA, nullptr);
    ASSERT_NE(editorB, nullptr);
    HWND pageOfA = GetParent(PageControl(editorA->m_hWnd, kDescription));
    // Looks the editor up from its page's window, so the mark below lands on the editor that owns
    // the page, even with a second one open.
    CTabrixDlg* owner = CTabrixDlg::FromPage(CWnd::FromHandle(pageOfA));
    ASSERT_EQ(owner, editorA);
    owner->SetUnsavedChanges();
    EXPECT_TRUE(editorA->HasUnsavedChangesFlag());
    EXPECT_FALSE(editorB->HasUnsavedChangesFlag());
    EXPECT_EQ(CTabrixDlg::FromPage(editorA), nullptr) << "the editor itself is no page";

    // Setting the path clears the mark even when the path is the same. This is why a failed Save
    // As must not set it.
    editorA->SetTablePath(first.c_str());
    EXPECT_FALSE(editorA->HasUnsavedChangesFlag()) << "marked saved";
    // Both editors are ended directly, without a button press, so there is no end message to take.
    EndEditor(editorA, kCloseCancelled);
    EndEditor(editorB, kCloseCancelled);
}

}  // namespace
