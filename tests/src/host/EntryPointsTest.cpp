// The editor's entry points as a host calls them: which tab an editor opens on, where
// the colour books are, the table kinds, saving, and ending a modeless editor.
#include "platform/mfc/WaitCursor.h"
#include "platform/testkit/MessageRecorder.h"
#include "src/host/ReservedNames.h"
#include "src/host/TableKind.h"
#include "src/main/ColorDialog.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

class EntryPoints : public EditorFixture
{};

struct ModeCase
{
    const char* file;
    int expectedTab;
};

TEST_F(EntryPoints, AModalEditorOpensOnTheFormViewOnlyForACtbFileInAnyCase)
{
    // The files hold the same colour table, so the tab can only follow from the name. "a.ctb2"
    // rules out a match on the first letters of the extension, and a name without a dot falls to
    // tab 1 like a .stb.
    const ModeCase cases[] = {{"a.CTB", 2}, {"b.ctb", 2}, {"a.stb", 1}, {"a.ctb2", 1}, {"noextension", 1}};
    for (const ModeCase& c : cases)
    {
        const std::wstring path = WriteTable(c.file, TableOf(true, 3));
        int tab = -1;
        const INT_PTR result = EditModal(path, [&](HWND dialog, Robot& r) {
            tab = ActiveTab(dialog);
            r.ClickControl(dialog, IDCANCEL);
        });
        EXPECT_EQ(tab, c.expectedTab) << c.file;
        EXPECT_EQ(result, IDCANCEL) << c.file;
    }
}

TEST_F(EntryPoints, AModelessEditorOpensOnTheGeneralTabAndPostsItsEndWhenCancelled)
{
    const std::wstring path = WriteTable("a.ctb", TableOf(true, 3));
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog->m_hWnd));
    EXPECT_EQ(ActiveTab(dialog->m_hWnd), CTabrixDlg::kTabGeneral);
    EXPECT_EQ(WindowText(dialog->m_hWnd), L"Plot Style Table Editor - a.ctb");

    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    // The end arrives as a thread message: its window is null, wParam holds the close code and
    // lParam the dialog, which tells a host with several editors open which one ended.
    EXPECT_EQ(end->hwnd, nullptr);
    EXPECT_EQ(end->wParam, kCloseCancelled);
    EXPECT_EQ(end->lParam, reinterpret_cast<LPARAM>(dialog));

    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text = L"kept";
    // The close code from the message goes on to EndStyDialog, which completes the closing. After
    // a cancel it leaves both the table and the text as the caller passed them.
    EXPECT_TRUE(EndStyDialog(dialog, table, text, static_cast<int>(end->wParam)));
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(text, L"kept");
}

TEST_F(EntryPoints, EndingWithTestInCapitalsShowsTheTableViewFirstWhateverTheCloseCode)
{
    for (int closeCode : {1, 2})
    {
        const std::wstring path = WriteTable("a.stb", TableOf(false, 2));
        CTabrixDlg* dialog = OpenModeless(path);
        ASSERT_NE(dialog, nullptr);
        // Has to be attached while the tab control still exists and before EndStyDialog, since the
        // switch to the table view is looked for among the messages sent during that call.
        MessageRecorder tabMessages(GetDlgItem(dialog->m_hWnd, kTabControl));
        robot.ClickControl(dialog->m_hWnd, closeCode == 1 ? IDOK : IDCANCEL);
        ASSERT_TRUE(TakeEndMessage().has_value());

        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
        CString text = L"-TEST";
        const VX_Smart_Pointer<VX_Style_Sheet_Configuration> edited = dialog->GetTable();
        EXPECT_TRUE(EndStyDialog(dialog, table, text, closeCode));
        bool tableViewShown = false;
        for (const RecordedMessage& m : tabMessages.Messages())
            tableViewShown = tableViewShown || (m.message == TCM_SETCURSEL && m.wParam == 1);
        EXPECT_TRUE(tableViewShown) << "close code " << closeCode;
        if (closeCode == 1)
        {
            EXPECT_EQ(table, edited);
            EXPECT_EQ(text, path.c_str());
        }
        else
        {
            EXPECT_EQ(table, nullptr);
            EXPECT_EQ(text, L"-TEST");
        }
    }
}

// Pending General edits, one of them out of range: ending the editor with "-test", after
// its Cancel or from outside while it is open, neither validates them nor writes them.
TEST_F(EntryPoints, EndingWithTestNeitherAsksNorWritesPendingEdits)
{
    for (bool closedFirst : {true, false})
    {
        auto stored = TableOf(false, 2);
        stored->set_table_description(L"Stored");
        stored->set_apply_scale_factor(true);
        const std::wstring path = WriteTable("pending.stb", stored);
        CTabrixDlg* dialog = OpenModeless(path);
        ASSERT_NE(dialog, nullptr);
        ReplaceText(dialog->m_hWnd, kDescription, L"Pending", robot);
        ReplaceText(dialog->m_hWnd, kScaleFactor, L"50", robot);
        if (closedFirst)
        {
            // Cancelling with pending edits brings up a question whose title is the editor's own.
            // The answer No has to be registered before the click that raises it.
            robot.OnModal(TitleFor(path), [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
            robot.ClickControl(dialog->m_hWnd, IDCANCEL);
            ASSERT_TRUE(TakeEndMessage().has_value());
        }
        // Taken after the question that Cancel itself raises, so that a later difference can come
        // only from ending the editor.
        const int answersBefore = robot.AnswersRun();
        const VX_Smart_Pointer<VX_Style_Sheet_Configuration> edited = dialog->GetTable();
        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
        CString text = L"-test";
        EXPECT_TRUE(EndStyDialog(dialog, table, text, 2));
        // Lets a box that was merely posted come up before the checks. The first check would show
        // a box that a registered answer handled, the second one that nothing answered.
        robot.Pump();
        EXPECT_EQ(robot.AnswersRun(), answersBefore) << "closed first: " << closedFirst;
        EXPECT_TRUE(robot.Unanswered().empty()) << "closed first: " << closedFirst;
        EXPECT_EQ(edited->get_table_description(), VX_String(L"Stored")) << "closed first: " << closedFirst;
        // The test sets no scale factor on the table itself, so 1.0 is what it was written with;
        // 50 would mean that the pending text had been stored.
        EXPECT_EQ(edited->get_scale_factor(), 1.0f) << "closed first: " << closedFirst;
    }
}

TEST_F(EntryPoints, TheWaitCursorEndsOnceTheModalEditorIsUp)
{
    const std::wstring path = WriteTable("a.stb", TableOf(false, 2));
    HCURSOR shown = nullptr;
    int waitCount = -1;
    EditModal(path, [&](HWND dialog, Robot& r) {
        // Moving over a button makes the window under the pointer choose its cursor, so GetCursor
        // then tells what the user sees. Both readings must come before Cancel closes the editor.
        r.MoveTo(GetDlgItem(dialog, IDOK));
        shown = GetCursor();
        waitCount = AfxWaitCursorCount();
        r.ClickControl(dialog, IDCANCEL);
    });
    EXPECT_EQ(waitCount, 0);
    EXPECT_EQ(shown, LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(EntryPoints, EndingANullEditorDoesNothing)
{
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text = L"-test";
    // With a live editor, code 1 hands back a table and a path. With a null one the call still
    // answers true and touches neither argument.
    EXPECT_TRUE(EndStyDialog(nullptr, table, text, 1));
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(text, L"-test");
}

TEST_F(EntryPoints, TheColourBookLocationComesFromTheCallOrElseFromTheProfile)
{
    const std::wstring path = WriteTable("a.stb", TableOf(false, 1));
    // Opens and cancels a modal editor, then returns the location left in the global. The global
    // outlives the call, so the changing results below show that an opening sets it afresh.
    const auto open = [&](const wchar_t* location) {
        robot.OnModal(TitleFor(path), [](HWND dialog, Robot& r) { r.ClickControl(dialog, IDCANCEL); });
        TabrixEx(path.c_str(), m_spManager, SourceOf(path), m_spServices, true, CString(), location);
        return std::wstring(g_strColorBookLocation.GetString());
    };
    EXPECT_EQ(open(nullptr), L"") << "no profile value";
    fs::create_directories(m_folder / "tabrix");
    // The temporary stream is closed at the end of this statement, so the next opening reads a
    // complete file.
    std::ofstream(m_folder / "tabrix" / "settings.ini") << "[General]\nColorBookLocation=/books/from profile\n";
    EXPECT_EQ(open(nullptr), L"/books/from profile");
    EXPECT_EQ(open(L""), L"") << "an empty location given is taken as it is";
    EXPECT_EQ(open(L"/given"), L"/given");
}

TEST_F(EntryPoints, AFileThatDoesNotReadOpensNoEditorAndSaysWhereItIsBroken)
{
    const std::wstring path = PathOf("broken.ctb");
    std::ofstream(m_folder / "broken.ctb") << "{\n  \"format\": ,\n}\n";
    // A table that cannot be read gives -1 from the modal call and 0 from the modeless one, and
    // both calls add a report.
    EXPECT_EQ(TabrixEx(path.c_str(), m_spManager, SourceOf(path), m_spServices, true, CString(), L""), -1);
    EXPECT_EQ(TabrixEx(path.c_str(), m_spManager, SourceOf(path), m_spServices, false, CString(), L""), 0);
    ASSERT_EQ(m_spServices->reports().size(), 2u);
    const std::wstring& message = m_spServices->reports()[0].message;
    EXPECT_NE(message.find(L"broken.ctb"), std::wstring::npos) << WideToUtf8(message);
    EXPECT_NE(message.find(L"broken.ctb:2:"), std::wstring::npos) << WideToUtf8(message);
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(EntryPoints, TheTableKindTellsNamedTablesAndColourTablesWithAndWithoutNormalApart)
{
    auto named = VX_Style_Sheet_Imp::new_named();
    EXPECT_EQ(GetTableKind(named), 1) << "a named table holding \"Normal\" is still named";
    auto colors = TableOf(true, 3);
    EXPECT_EQ(GetTableKind(colors), 4);
    // The same table object goes from kind 4 to kind 2, so the kind follows the styles it holds at
    // the moment of the call.
    AddStyle(colors, L"nORMAL");
    EXPECT_EQ(GetTableKind(colors), 2);

    VX_Named_Object_List<VX_Plot_Style> list;
    colors->get_styles(list);
    // Stops here before the next line would use a null result. The search ignores case but yields
    // the style under its stored spelling.
    ASSERT_TRUE(FindStyleByName(list, L"color_2"));
    EXPECT_EQ(FindStyleByName(list, L"color_2")->get_object_name(), VX_String(L"Color_2"));
    EXPECT_EQ(FindStyleByName(list, L"Color_9"), nullptr);
}

TEST_F(EntryPoints, ReservedNamesComeFromTheResourcesAndMatchInAnyCase)
{
    EXPECT_TRUE(IsReservedName(L"BYLAYER", 0));
    EXPECT_FALSE(IsReservedName(L"ByLayer", 1));
    EXPECT_STREQ(GetReservedName(false), L"Normal");
    EXPECT_STREQ(GetReservedName(true), L"Normal");
}

// A manager whose saving answers a code or raises an error, as the test asks.
class ScriptedManager : public VX_Plot_Config_Manager_Imp
{
public:
    bool raise = false;
    // Writes nothing, which is why the test can pass a path that need not exist. With raise unset
    // it answers code 7; otherwise it throws, with the target path as the error's context.
    VX_Config_Return save_sty(const VX_String&, const VX_String& to, long) override
    {
        if (raise)
            throw VX_Exception(vx_exception_file_access, to, to.str() + L": the disk is full");
        return static_cast<VX_Config_Return>(7);
    }
};

TEST_F(EntryPoints, SaveStyIsTrueOnAFailureCodeAndFalseWithAReportOnAnError)
{
    VX_Smart_Pointer<ScriptedManager> manager(new ScriptedManager);
    const VX_Smart_Pointer<VX_Style_Sheet_Configuration> table(TableOf(true, 2));
    EXPECT_TRUE(SaveSTY(L"/x/a.ctb", manager, table, m_spServices));
    EXPECT_TRUE(m_spServices->reports().empty());
    // SaveSTY leaves an entry under this name in the manager even though the saving answered a
    // failure code.
    EXPECT_TRUE(manager->has_entry(L"\\TEMP_STY_DATA"));

    manager->raise = true;
    // An exception from save_sty does not reach the host: SaveSTY catches it, files one report and
    // answers false.
    EXPECT_FALSE(SaveSTY(L"/x/a.ctb", manager, table, m_spServices));
    ASSERT_EQ(m_spServices->reports().size(), 1u);
    EXPECT_EQ(m_spServices->reports()[0].kind, vx_exception_file_access);
    EXPECT_EQ(m_spServices->reports()[0].context, L"/x/a.ctb");
}

TEST_F(EntryPoints, SaveStyWritesTheTableWithItsKind)
{
    auto table = TableOf(true, 2);
    AddStyle(table, L"Normal");
    table->set_table_description(L"saved by the host");
    const std::wstring path = PathOf("out.ctb");
    EXPECT_TRUE(
        SaveSTY(path.c_str(), m_spManager, VX_Smart_Pointer<VX_Style_Sheet_Configuration>(table), m_spServices));
    const auto saved = ReadTable(path);
    EXPECT_EQ(saved->get_table_description(), VX_String(L"saved by the host"));
    // Two colour styles from TableOf plus the added "Normal".
    EXPECT_EQ(saved->styles().count(), 3u);
}

}  // namespace
