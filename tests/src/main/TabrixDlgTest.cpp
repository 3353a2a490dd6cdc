// The main editor dialog as a user works it: Save & Close writes the file, Cancel asks
// exactly when something changed, a failed save keeps the editor open, a modeless editor
// posts its end, and the save-as dialog offers and checks the table's extension.
#include <deque>

#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// Modal tests go through EditWithQuestions and look at its result. Modeless ones open the editor,
// take the end message and finish with EndStyDialog, passing 1 after a save and 2 otherwise.
class TabrixDlgTest : public EditorFixture
{
protected:
    // Writes the file anew on each call, so a case starts from the description "Workshop" whatever
    // an earlier one saved.
    std::wstring WriteWorkshop()
    {
        auto table = TableOf(false, 4);
        table->set_table_description(L"Workshop");
        return WriteTable("workshop.stb", table);
    }

    // The editor and its unsaved-changes question share their title, so one answer tells
    // them apart: the editor is driven by `steps`, each question gets the next answer.
    INT_PTR EditWithQuestions(const std::wstring& path, std::function<void(HWND, Robot&)> steps,
                              std::deque<int> answers, VX_Smart_Pointer<VX_Plot_Config_Manager> manager = nullptr)
    {
        // The count starts again with each edit, but m_lastQuestion keeps its text until another
        // question comes.
        m_questions = 0;
        return EditModal(
            path,
            [this, steps, answers](HWND window, Robot& r) mutable {
                // Of the two windows with this title, the editor is the one with the tab control;
                // without it, the window is taken for the question.
                if (GetDlgItem(window, kTabControl))
                {
                    steps(window, r);
                    return;
                }
                ++m_questions;
                m_lastQuestion = WindowText(GetDlgItem(window, kMessageBoxTextId));
                // Returns from the handler before front() is called on an empty queue. The queue
                // is the handler's own copy, so popping it does not change the caller's.
                ASSERT_FALSE(answers.empty()) << "an unexpected question";
                r.ClickControl(window, answers.front());
                answers.pop_front();
            },
            manager);
    }

    int m_questions = 0;
    std::wstring m_lastQuestion;
};

TEST_F(TabrixDlgTest, SaveAndCloseWritesTheEditsIntoTheFile)
{
    const std::wstring path = WriteWorkshop();
    const INT_PTR result =
        EditWithQuestions(path,
                          [&](HWND dialog, Robot& r) {
                              // Brings the page with the description field to the front before
                              // anything is typed into it.
                              r.Click(GetDlgItem(dialog, kTabControl), CPoint(20, 10));  // the General tab
                              ReplaceText(dialog, kDescription, L"Workshop, second floor", r);
                              r.ClickControl(dialog, IDOK);
                          },
                          {});
    EXPECT_EQ(result, IDOK);
    // The empty answer list already makes any question fail; the count confirms that saving asked
    // nothing.
    EXPECT_EQ(m_questions, 0);
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Workshop, second floor"));
}

// One row for each way out of Cancel. Zero can mean "no question" because IDYES and IDNO are not
// zero. Answering Yes makes the result IDOK, as if Save & Close had been clicked.
struct CancelCase
{
    const char* what;
    bool change;
    int answer;  // to the unsaved-changes question; 0: none expected
    INT_PTR result;
    const wchar_t* description;  // in the file afterwards
};

TEST_F(TabrixDlgTest, CancelAsksExactlyWhenSomethingChangedAndDoesWhatTheAnswerSays)
{
    const CancelCase cases[] = {
        {"nothing changed", false, 0, IDCANCEL, L"Workshop"},
        {"Yes saves", true, IDYES, IDOK, L"Edited"},
        {"No discards", true, IDNO, IDCANCEL, L"Workshop"},
    };
    for (const CancelCase& c : cases)
    {
        const std::wstring path = WriteWorkshop();
        std::deque<int> answers;
        // With no answer queued, a question in the unchanged case fails the test instead of being
        // answered.
        if (c.answer)
            answers.push_back(c.answer);
        const INT_PTR result = EditWithQuestions(
            path,
            [&](HWND dialog, Robot& r) {
                r.Click(GetDlgItem(dialog, kTabControl), CPoint(20, 10));
                if (c.change)
                    ReplaceText(dialog, kDescription, L"Edited", r);
                r.ClickControl(dialog, IDCANCEL);
            },
            answers);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(m_questions, c.answer ? 1 : 0) << c.what;
        EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(c.description)) << c.what;
    }
    // This is the text from the last case, the one answered No; the first case never asked.
    EXPECT_EQ(m_lastQuestion, L"The plot style table has changes that are not saved. Save them before closing?");
}

TEST_F(TabrixDlgTest, CancelInTheQuestionKeepsTheEditorOpen)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited", robot);
    // The handler captures this by reference, so one registration serves both questions: the first
    // is answered Cancel, and the second No once the variable is changed.
    int answer = IDCANCEL;
    robot.OnModal(L"Plot Style Table Editor - workshop.stb", [&](HWND box, Robot& r) { r.ClickControl(box, answer); });
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    EXPECT_TRUE(IsWindowVisible(dialog->m_hWnd));
    EXPECT_EQ(WindowText(PageControl(dialog->m_hWnd, kDescription)), L"Edited");
    // No end message may be posted while the editor stays open, or its owner would take it for
    // finished.
    EXPECT_FALSE(TakeEndMessage().has_value());

    answer = IDNO;
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(dialog->m_hWnd));
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->wParam, kCloseCancelled);
    // Two clicks on Cancel raised two questions, so the first answer did not stop later ones from
    // being asked.
    EXPECT_EQ(robot.AnswersRun(), 2);
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    // Hiding the window does not finish a modeless editor: its dialog pointer is still needed here
    // to end it.
    EndStyDialog(dialog, table, text, 2);
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Workshop"));
}

TEST_F(TabrixDlgTest, TheCloseBoxCancelsLikeTheCancelButton)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited", robot);
    robot.OnModal(L"Plot Style Table Editor - workshop.stb", [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    // SendMessage returns only after the close has been handled, question included, so the answer
    // has to be registered beforehand. Pump then deals with what is still queued.
    SendMessage(dialog->m_hWnd, WM_CLOSE, 0, 0);  // as the frame sends it for the close box
    robot.Pump();
    EXPECT_EQ(robot.AnswersRun(), 1);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->wParam, kCloseCancelled);
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    EndStyDialog(dialog, table, text, 2);
}

// A manager whose writing of the file fails.
class FailingManager : public VX_Plot_Config_Manager_Imp
{
public:
    // Throws before anything is written, so the file on disk keeps its old contents. Only saving
    // is replaced; the editor still opens its table through the inherited code.
    VX_Config_Return save_sty(const VX_String&, const VX_String& to, long) override
    {
        throw VX_Exception(vx_exception_file_access, to,
                           to.str() + L": cannot be written: no space left on the device");
    }
};

TEST_F(TabrixDlgTest, AFailedSaveIsReportedAndKeepsTheEditorOpenWithItsChanges)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path, VX_Smart_Pointer<VX_Plot_Config_Manager>(new FailingManager));
    ASSERT_NE(dialog, nullptr);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited", robot);
    robot.ClickControl(dialog->m_hWnd, IDOK);
    EXPECT_TRUE(IsWindowVisible(dialog->m_hWnd));
    EXPECT_EQ(WindowText(PageControl(dialog->m_hWnd, kDescription)), L"Edited");
    EXPECT_FALSE(TakeEndMessage().has_value());
    // Asserted before the first report is read, since indexing an empty list is undefined.
    ASSERT_EQ(m_spServices->reports().size(), 1u);
    EXPECT_EQ(m_spServices->reports()[0].context, path);
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Workshop")) << "the file stays as it was";

    // The edits are still unsaved: Cancel asks.
    robot.OnModal(L"Plot Style Table Editor - workshop.stb", [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    // If the failed save had marked the table as unchanged, this click would close the editor with
    // no question and the answer count would stay 0.
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    EXPECT_EQ(robot.AnswersRun(), 1);
    ASSERT_TRUE(TakeEndMessage().has_value());
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    EndStyDialog(dialog, table, text, 2);
}

TEST_F(TabrixDlgTest, AModelessEditorPostsItsCloseCodeAndAddressAndHandsBackTheSavedTable)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited modelessly", robot);
    robot.ClickControl(dialog->m_hWnd, IDOK);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->wParam, kCloseSaved);
    // The message carries the dialog's address, which lets an owner with several editors tell
    // which one has ended.
    EXPECT_EQ(end->lParam, reinterpret_cast<LPARAM>(dialog));
    // The first call took the message off the queue, so a second one found here would mean the end
    // was posted twice.
    EXPECT_FALSE(TakeEndMessage().has_value()) << "posted once";

    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    // Table and text are filled in by this call. The table handed back must agree with the file,
    // so the description is checked in both.
    EXPECT_TRUE(EndStyDialog(dialog, table, text, 1));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get_table_description(), VX_String(L"Edited modelessly"));
    EXPECT_EQ(text, path.c_str());
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Edited modelessly"));
}

TEST_F(TabrixDlgTest, YesToTheQuestionOfAModelessEditorSavesAndPostsOne)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited", robot);
    robot.OnModal(L"Plot Style Table Editor - workshop.stb", [](HWND box, Robot& r) { r.ClickControl(box, IDYES); });
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    // The click was on Cancel, but the code reports what happened to the file: it was saved.
    EXPECT_EQ(end->wParam, kCloseSaved);
    EXPECT_FALSE(TakeEndMessage().has_value());
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    EndStyDialog(dialog, table, text, 1);
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Edited"));
}

TEST_F(TabrixDlgTest, HelpOpensTheEditorsTopic)
{
    const std::wstring path = WriteWorkshop();
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    // Clears what an earlier test may have requested, so that only this click can satisfy the
    // check.
    ClearLastHelpRequest();
    robot.ClickControl(dialog->m_hWnd, kHelpButton);
    const std::vector<std::string> request = GetLastHelpRequest();
    ASSERT_FALSE(request.empty());
    EXPECT_NE(request.back().find("PlotStyleTableEditorDialog"), std::string::npos);
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    // Help leaves the editor open and posts no end, so the test ends it directly without taking a
    // message.
    EndStyDialog(dialog, table, text, 2);
}

// One table and one typed name for each row. A null choice means that the name is refused and the
// path must stay as it was.
struct SaveAsCase
{
    const char* what;
    bool colorDependent;
    int styles;
    const wchar_t* typed;
    const wchar_t* chosen;  // null: refused
};

TEST_F(TabrixDlgTest, SaveAsOffersCtbOnlyForAColourTableOf255StylesAndRefusesOtherExtensions)
{
    ScopedModuleState state(EditorState());
    // The first two rows sit on either side of the limit: 255 colour styles still get .ctb, 256
    // get .stb. A bare name receives the table's extension, while a typed one must match it
    // exactly, so "a.CTB" is refused even for a colour table.
    const SaveAsCase cases[] = {
        {"255 colour styles", true, 255, L"copy", L"copy.ctb"},
        {"256 colour styles", true, 256, L"copy", L"copy.stb"},
        {"named", false, 3, L"copy", L"copy.stb"},
        {"capitals", true, 255, L"a.CTB", nullptr},
        {"named as ctb", false, 3, L"b.ctb", nullptr},
        {"typed with its extension", false, 3, L"a.stb", L"a.stb"},
        {"colour table typed with its extension", true, 255, L"a.ctb", L"a.ctb"},
    };
    for (const SaveAsCase& c : cases)
    {
        const VX_Smart_Pointer<VX_Style_Sheet_Configuration> table(TableOf(c.colorDependent, c.styles));
        // Every row starts from a .ctb path, even for named tables, yet the dialog must offer the
        // bare name "original".
        const CString original = PathOf("original.ctb").c_str();
        CString path = original;
        std::wstring offeredName;
        robot.OnModal(L"Save As", [&](HWND box, Robot& r) {
            // Read before typing, which replaces the offered name.
            offeredName = WindowText(GetDlgItem(box, kFileDialogNameId));
            r.Type(c.typed);
            r.Press(VK_RETURN);
        });
        // All rows share one services object and its list of boxes keeps growing, so each row
        // compares with the count before its own call.
        const std::size_t boxesBefore = m_spServices->message_boxes().size();
        const bool accepted = ChooseSaveAsPath(nullptr, table, m_spServices, path);
        EXPECT_EQ(offeredName, L"original") << c.what;
        if (c.chosen)
        {
            EXPECT_TRUE(accepted) << c.what;
            EXPECT_EQ(path, PathOf(WideToUtf8(c.chosen)).c_str()) << c.what;
            EXPECT_EQ(m_spServices->message_boxes().size(), boxesBefore) << c.what;
        }
        else
        {
            EXPECT_FALSE(accepted) << c.what;
            EXPECT_EQ(path, original) << c.what;
            // Stops here if no box was shown, because back() on an empty list is undefined.
            ASSERT_EQ(m_spServices->message_boxes().size(), boxesBefore + 1) << c.what;
            const auto& box = m_spServices->message_boxes().back();
            // The closing quote is part of the search: a message naming "b.ctb.stb" would not
            // contain b.ctb followed by a quote.
            EXPECT_NE(box.text.find(std::wstring(c.typed) + L"\""), std::wstring::npos)
                << c.what << ": the name as typed, one extension: " << WideToUtf8(box.text);
            EXPECT_EQ(box.caption, L"Plot Style Table Editor");
            EXPECT_EQ(box.flags, 16u);
            EXPECT_EQ(box.number, 0);
        }
    }
}

TEST_F(TabrixDlgTest, CancellingSaveAsKeepsThePath)
{
    ScopedModuleState state(EditorState());
    const VX_Smart_Pointer<VX_Style_Sheet_Configuration> table(TableOf(false, 1));
    CString path = PathOf("kept.stb").c_str();
    // Escape closes the file dialog without a choice, so the call returns false and must not touch
    // the path passed in.
    robot.OnModal(L"Save As", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    EXPECT_FALSE(ChooseSaveAsPath(nullptr, table, m_spServices, path));
    EXPECT_EQ(path, PathOf("kept.stb").c_str());
}

}  // namespace
