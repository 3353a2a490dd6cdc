// The General tab as a user works it: what it shows for each kind of table, the scale
// factor's limits and switch, what counts as a change, and converting a colour-dependent
// table with a style "Normal" into a named one.
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// Title of the box that refuses an input. The question about unsaved changes has the file's name
// added to it, which keeps the two apart in OnModal.
constexpr const wchar_t* kRefusalTitle = L"Plot Style Table Editor";

// Opens the editor on a table file and ends it again. A null m_pDialog means that no editor is
// open, so Control and Text may be used only between Open and Close.
class GeneralPage : public EditorFixture
{
protected:
    // Ends an editor that a test left open, also after a failed assertion, before the base fixture
    // is taken down.
    void TearDown() override
    {
        if (m_pDialog)
            Close(kCloseCancelled);
        EditorFixture::TearDown();
    }

    HWND Open(const std::wstring& path)
    {
        m_pDialog = OpenModeless(path);
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is recorded
        // and null returned.
        EXPECT_NE(m_pDialog, nullptr);
        return m_pDialog ? m_pDialog->m_hWnd : nullptr;
    }

    // Ends the editor as the host does after its window closed.
    void Close(WPARAM closeCode)
    {
        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
        CString text;
        EndStyDialog(m_pDialog, table, text, static_cast<int>(closeCode));
        // Reset so that TearDown does not end the same editor twice and a loop can open the next
        // one.
        m_pDialog = nullptr;
    }

    // Finds controls on the tab pages. OK, Cancel and the tab control belong to the dialog itself
    // and are reached with GetDlgItem.
    HWND Control(int id) const { return PageControl(m_pDialog->m_hWnd, id); }
    std::wstring Text(int id) const { return WindowText(Control(id)); }

    // Three colour-dependent styles plus one named "Normal", the combination that the editor
    // offers to convert.
    std::wstring WriteLegacy(const std::string& name = "legacy.ctb")
    {
        auto table = TableOf(true, 3);
        AddStyle(table, L"Normal");
        return WriteTable(name, table);
    }

    // The name is fixed, so a loop that calls this starts each round with the file written anew.
    std::wstring WriteScaled(float scale, bool apply)
    {
        auto table = TableOf(false, 2);
        table->set_scale_factor(scale);
        table->set_apply_scale_factor(apply);
        return WriteTable("scaled.stb", table);
    }

    CTabrixDlg* m_pDialog = nullptr;
};

struct KindCase
{
    const char* what;
    bool colorDependent;
    bool withNormal;
    const wchar_t* kindText;
    bool convertShown;
};

TEST_F(GeneralPage, ShowsTheFileItsKindStylesAndVersionAndOffersConversionOnlyForKind2)
{
    const KindCase cases[] = {
        {"named", false, true, L"Named plot style table", false},
        {"kind 2", true, true, L"Colour-dependent, with a style \"Normal\": can become named", true},
        {"kind 4", true, false, L"Colour-dependent plot style table", false},
    };
    for (const KindCase& c : cases)
    {
        // Four styles to begin with; "Normal" makes five, which the count shown on the page is
        // compared with.
        auto table = TableOf(c.colorDependent, 4);
        if (c.withNormal)
            AddStyle(table, L"Normal");
        const std::wstring path = WriteTable(c.colorDependent ? "kinds.ctb" : "kinds.stb", table);
        Open(path);
        EXPECT_EQ(Text(kTableKindText), c.kindText) << c.what;
        // IsWindowVisible returns a BOOL, so it is turned into a bool before the comparison.
        EXPECT_EQ(IsWindowVisible(Control(kConvert)) != FALSE, c.convertShown) << c.what;
        EXPECT_EQ(Text(kFileName), fs::path(path).filename().wstring()) << c.what;
        EXPECT_EQ(Text(kFilePath), L"File path: " + path) << c.what;
        EXPECT_EQ(Text(kStyleCount), std::to_wstring(c.withNormal ? 5 : 4) + L" plot styles in this table") << c.what;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning and leaves the version itself open.
        EXPECT_EQ(Text(1039).rfind(L"Version: ", 0), 0u) << c.what;
        Close(kCloseCancelled);
    }
}

// One typed scale factor. The stored value is looked at only for accepted input, so refused cases
// carry 0 there.
struct ScaleCase
{
    const wchar_t* typed;
    bool accepted;
    float stored;
};

TEST_F(GeneralPage, TheScaleFactorMustBeANumberFrom0Point01To10)
{
    // Both limits belong to the range: 0.01 and 10 pass, 0.009 and 10.01 do not. "2x" begins with
    // a number but is refused as a whole.
    const ScaleCase cases[] = {
        {L"0.01", true, 0.01f}, {L"10", true, 10.0f}, {L"0.009", false, 0}, {L"10.01", false, 0}, {L"2x", false, 0},
    };
    for (const ScaleCase& c : cases)
    {
        const std::wstring path = WriteScaled(1.0f, false);
        const HWND dialog = Open(path);
        // The table was written with the switch off, so this click turns it on and enables the
        // field.
        robot.Click(Control(kApplyScale));
        ASSERT_TRUE(IsWindowEnabled(Control(kScaleFactor)));
        ReplaceText(dialog, kScaleFactor, c.typed, robot);
        std::wstring refusal;
        // The answer is set up before OK is clicked, because the box is modal and the click does
        // not return until it is closed.
        robot.OnModal(kRefusalTitle, [&](HWND box, Robot& r) {
            refusal = WindowText(GetDlgItem(box, kMessageBoxTextId));
            r.ClickControl(box, IDOK);
        });
        // The counter runs on through the whole loop, so each round compares it with its own
        // starting value.
        const int answersBefore = robot.AnswersRun();
        robot.ClickControl(dialog, IDOK);
        if (c.accepted)
        {
            EXPECT_FALSE(IsWindowVisible(dialog)) << WideToUtf8(c.typed);
            // Read before Close, which shows that OK itself writes the file and not the ending of
            // the editor afterwards.
            const auto saved = ReadTable(path);
            EXPECT_EQ(saved->get_scale_factor(), c.stored) << WideToUtf8(c.typed);
            EXPECT_TRUE(saved->get_apply_scale_factor());
            Close(kCloseSaved);
            continue;
        }
        EXPECT_EQ(robot.AnswersRun(), answersBefore + 1) << WideToUtf8(c.typed);
        EXPECT_FALSE(refusal.empty());
        EXPECT_TRUE(IsWindowVisible(dialog)) << WideToUtf8(c.typed);
        // The focus goes back to the field with the wrong number, so the user can correct it at
        // once.
        EXPECT_EQ(GetFocus(), Control(kScaleFactor)) << WideToUtf8(c.typed);
        // Nor can the tab be left with it.
        robot.Click(GetDlgItem(dialog, kTabControl), CPoint(90, 10));
        EXPECT_EQ(ActiveTab(dialog), CTabrixDlg::kTabGeneral) << WideToUtf8(c.typed);
        // The file still has the 1.0 it was written with, so a refused value does not reach it.
        EXPECT_EQ(ReadTable(path)->get_scale_factor(), 1.0f);
        Close(kCloseCancelled);
    }
}

TEST_F(GeneralPage, UncheckingTheScaleSwitchDisablesTheFactorButKeepsAndSavesIt)
{
    const std::wstring path = WriteScaled(2.5f, true);
    const HWND dialog = Open(path);
    EXPECT_TRUE(IsWindowEnabled(Control(kScaleFactor)));
    // The switch is on in the file, so here the click turns it off.
    robot.Click(Control(kApplyScale));
    EXPECT_FALSE(IsWindowEnabled(Control(kScaleFactor)));
    EXPECT_EQ(Text(kScaleFactor), L"2.5");
    robot.ClickControl(dialog, IDOK);
    const auto saved = ReadTable(path);
    EXPECT_FALSE(saved->get_apply_scale_factor());
    EXPECT_EQ(saved->get_scale_factor(), 2.5f);
    Close(kCloseSaved);
}

// The description is a multi-line edit: Tab and Shift+Tab move on through the dialog and
// type nothing, Escape cancels the dialog as anywhere else in it.
TEST_F(GeneralPage, TabAndShiftTabVisitEveryControlAndLeaveTheDescriptionAsItWas)
{
    auto table = TableOf(false, 2);
    table->set_table_description(L"Site plans");
    const std::wstring path = WriteTable("site.stb", table);
    // The bytes are kept to show at the end that saving an unchanged table gives back exactly the
    // same file.
    const std::string before = FileBytes(path);
    const HWND dialog = Open(path);
    robot.Click(Control(kDescription));
    ASSERT_EQ(GetFocus(), Control(kDescription));

    std::vector<HWND> forward;
    // The focus starts on the description, so the first press is made regardless. The loop ends
    // when the focus is back there, or after 12 presses, so a trapped focus cannot make it run
    // forever.
    for (int i = 0; i < 12 && (forward.empty() || GetFocus() != Control(kDescription)); ++i)
    {
        robot.Press(VK_TAB);
        forward.push_back(GetFocus());
    }
    ASSERT_EQ(forward.back(), Control(kDescription)) << "Tab comes round to the description again";
    const std::vector<HWND> expectedVisits = {Control(kApplyScale), GetDlgItem(dialog, IDOK),
                                              GetDlgItem(dialog, IDCANCEL), GetDlgItem(dialog, kHelpButton),
                                              GetDlgItem(dialog, kTabControl)};
    for (HWND control : expectedVisits)
        EXPECT_NE(std::find(forward.begin(), forward.end(), control), forward.end()) << GetDlgCtrlID(control);
    for (HWND visited : forward)
        EXPECT_TRUE(IsWindowEnabled(visited)) << GetDlgCtrlID(visited);
    EXPECT_EQ(std::find(forward.begin(), forward.end(), Control(kScaleFactor)), forward.end()) << "switched off";

    std::vector<HWND> backward;
    for (std::size_t i = 0; i < forward.size(); ++i)
    {
        robot.Press(VK_TAB, kShift);
        backward.push_back(GetFocus());
    }
    // The forward list ends with the description, where the way back begins. Visits A, B,
    // description thus become B, A, description: the last entry is skipped in the reversed copy
    // and added again at its end.
    std::vector<HWND> reversed(forward.rbegin() + 1, forward.rend());
    reversed.push_back(Control(kDescription));
    EXPECT_EQ(backward, reversed) << "Shift+Tab visits the same controls the other way";
    EXPECT_EQ(Text(kDescription), L"Site plans");

    robot.ClickControl(dialog, IDOK);
    EXPECT_EQ(robot.AnswersRun(), 0);
    Close(kCloseSaved);
    EXPECT_EQ(ReadTable(path)->get_table_description(), VX_String(L"Site plans"));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(GeneralPage, EscapeInTheDescriptionCancelsTheEditor)
{
    const HWND dialog = Open(WriteScaled(1.0f, false));
    robot.Click(Control(kDescription));
    robot.Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(dialog));
    // The editor tells its host that it is closing by a message whose wParam is the close code;
    // the test plays the host and takes it.
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->wParam, kCloseCancelled);
    Close(kCloseCancelled);
}

// A stored factor out of range with the switch off opens, cannot be typed into, and is
// saved as it was.
TEST_F(GeneralPage, ASwitchedOffFactorOutOfRangeIsNeitherValidatedNorFocusedAndSavedUnchanged)
{
    const std::wstring path = WriteScaled(50.0f, false);
    const HWND dialog = Open(path);
    ASSERT_FALSE(IsWindowEnabled(Control(kScaleFactor)));
    EXPECT_EQ(Text(kScaleFactor), L"50");
    // A disabled control takes no focus from a click, so the 7 goes elsewhere and the text stays
    // 50.
    robot.Click(Control(kScaleFactor));
    robot.Type(L"7");
    EXPECT_NE(GetFocus(), Control(kScaleFactor));
    EXPECT_EQ(Text(kScaleFactor), L"50");

    robot.ClickControl(dialog, IDOK);
    // No box was left waiting, so the 50, far above the limit of 10, was not complained about.
    EXPECT_TRUE(robot.Unanswered().empty());
    EXPECT_FALSE(IsWindowVisible(dialog)) << "Save & Close goes through";
    Close(kCloseSaved);
    const auto saved = ReadTable(path);
    EXPECT_EQ(saved->get_scale_factor(), 50.0f);
    EXPECT_FALSE(saved->get_apply_scale_factor());
}

TEST_F(GeneralPage, ChangingOnlyTheCaseOfTheDescriptionIsAChange)
{
    auto table = TableOf(false, 1);
    table->set_table_description(L"Shop");
    const std::wstring path = WriteTable("shop.stb", table);
    const HWND dialog = Open(path);
    ReplaceText(dialog, kDescription, L"shop", robot);
    // This question comes only if the editor sees a change, so the one answer counted below shows
    // that "Shop" and "shop" are held to differ.
    robot.OnModal(L"Plot Style Table Editor - shop.stb", [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    robot.ClickControl(dialog, IDCANCEL);
    EXPECT_EQ(robot.AnswersRun(), 1);
    EXPECT_FALSE(IsWindowVisible(dialog));
    Close(kCloseCancelled);
}

// Adds an answering message service, so the question before a conversion and the messages after it
// can be checked without a box on the screen.
class Conversion : public GeneralPage
{
protected:
    void SetUp() override
    {
        GeneralPage::SetUp();
        // The flags and number pick out the conversion question, which gets m_answerQuestion.
        // Other messages are collected and answered with OK. The members are read when a message
        // comes, so a test can change the answer after SetUp.
        m_answerServices = [this](const std::wstring& text, const std::wstring&, unsigned int flags, int number) {
            if (flags == 0x134 && number == 7)
            {
                m_question = text;
                return m_answerQuestion;
            }
            m_otherMessages.push_back(text);
            return IDOK;
        };
    }

    int m_answerQuestion = IDYES;
    std::wstring m_question;
    std::vector<std::wstring> m_otherMessages;
};

TEST_F(Conversion, AFreeStbNameConvertsWithoutAFileDialogAndSaveWritesANamedTable)
{
    m_spServices->set_conversion_text(L"named plot styles");
    const std::wstring path = WriteLegacy();
    const HWND dialog = Open(path);
    // The button belongs to the page and not to the dialog, so its parent is given as the window
    // to look in.
    robot.ClickControl(GetParent(Control(kConvert)), kConvert);
    EXPECT_NE(m_question.find(L"converted to named plot styles"), std::wstring::npos) << WideToUtf8(m_question);
    const std::wstring converted = PathOf("legacy.stb");
    EXPECT_EQ(std::wstring(m_pDialog->GetTablePath().GetString()), converted);
    EXPECT_EQ(WindowText(dialog), L"Plot Style Table Editor - legacy.stb");
    EXPECT_EQ(Text(kFileName), L"legacy.stb");
    EXPECT_EQ(Text(kFilePath), L"File path: " + converted);
    // The table is a named one from here on, so it cannot be converted a second time.
    EXPECT_FALSE(IsWindowEnabled(Control(kConvert)));
    EXPECT_FALSE(m_pDialog->GetTable()->is_color_dependent());
    // No box waited for an answer, so the free name was taken without a file dialog.
    EXPECT_TRUE(robot.Unanswered().empty());
    EXPECT_FALSE(fs::exists(m_folder / "legacy.stb")) << "the conversion writes no file";

    robot.ClickControl(dialog, IDOK);
    EXPECT_FALSE(ReadTable(converted)->is_color_dependent());
    EXPECT_TRUE(ReadTable(path)->is_color_dependent()) << "the old file stays";
    Close(kCloseSaved);
}

// The conversion writes no file, so Cancel asks before it throws the conversion away.
TEST_F(Conversion, CancellingAfterAConversionAsksAndNoWritesNothing)
{
    const std::wstring path = WriteLegacy();
    const std::string before = FileBytes(path);
    const HWND dialog = Open(path);
    robot.ClickControl(GetParent(Control(kConvert)), kConvert);
    // The title already has the new name, although no such file exists yet.
    robot.OnModal(L"Plot Style Table Editor - legacy.stb", [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    robot.ClickControl(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(robot.AnswersRun(), 1);
    EXPECT_FALSE(fs::exists(m_folder / "legacy.stb"));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(Conversion, AnExistingStbFileOpensTheFileDialogOnItAndTheChosenNameHasOneExtension)
{
    // Takes the name the conversion would choose by itself, which is what brings up the file
    // dialog.
    WriteTable("legacy.stb", TableOf(false, 1));
    // Typed with and without the extension, the name has to come out as renamed.stb, neither
    // doubled nor left bare.
    for (const wchar_t* typed : {L"renamed.stb", L"renamed"})
    {
        const std::wstring path = WriteLegacy();
        const HWND dialog = Open(path);
        std::wstring offered;
        robot.OnModal(L"Save As", [&](HWND box, Robot& r) {
            offered = WindowText(GetDlgItem(box, kFileDialogNameId));
            // Nothing is cleared first, so the typed name has to replace the one on offer.
            r.Type(typed);
            r.Press(VK_RETURN);
        });
        robot.ClickControl(GetParent(Control(kConvert)), kConvert);
        EXPECT_EQ(offered, L"legacy.stb");
        EXPECT_EQ(std::wstring(m_pDialog->GetTablePath().GetString()), PathOf("renamed.stb")) << WideToUtf8(typed);
        EXPECT_EQ(WindowText(dialog), L"Plot Style Table Editor - renamed.stb");
        EXPECT_FALSE(m_pDialog->GetTable()->is_color_dependent());
        // Answering No leaves renamed.stb unwritten, so the second round finds the same folder as
        // the first.
        robot.OnModal(TitleFor(PathOf("renamed.stb")), [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
        robot.ClickControl(dialog, IDCANCEL);
        Close(kCloseCancelled);
    }
}

struct RefusedCase
{
    const char* what;
    int answer;            // to the question
    const wchar_t* typed;  // in the file dialog; null: Escape
    bool refusedMessage;   // message 12 shown
};

TEST_F(Conversion, NoCancelOrAWrongNameLeavesTableAndPathAsTheyWere)
{
    const RefusedCase cases[] = {
        {"No", IDNO, nullptr, false},
        {"file dialog cancelled", IDYES, nullptr, false},
        {"capitals", IDYES, L"other.STB", true},
        {"colour extension", IDYES, L"other.ctb", true},
    };
    // The name has to be taken, or a Yes would convert at once and the cases with a file dialog
    // would never reach it.
    WriteTable("legacy.stb", TableOf(false, 1));
    for (const RefusedCase& c : cases)
    {
        const std::wstring path = WriteLegacy();
        Open(path);
        m_answerQuestion = c.answer;
        // The messages are collected across rounds, so they are emptied before each case is
        // counted.
        m_otherMessages.clear();
        robot.OnModal(L"Save As", [&](HWND, Robot& r) {
            if (c.typed)
            {
                r.Type(c.typed);
                r.Press(VK_RETURN);
            }
            else
            {
                r.Press(VK_ESCAPE);
            }
        });
        robot.ClickControl(GetParent(Control(kConvert)), kConvert);
        EXPECT_EQ(std::wstring(m_pDialog->GetTablePath().GetString()), path) << c.what;
        EXPECT_TRUE(m_pDialog->GetTable()->is_color_dependent()) << c.what;
        EXPECT_TRUE(IsWindowEnabled(Control(kConvert))) << c.what;
        // Asserted, because the check below reads the first message.
        ASSERT_EQ(m_otherMessages.size(), c.refusedMessage ? 1u : 0u) << c.what;
        if (c.refusedMessage)
        {
            // The closing quote has to follow the name directly, which rules out a text such as
            // other.STB.stb.
            EXPECT_NE(m_otherMessages[0].find(std::wstring(c.typed) + L"\""), std::wstring::npos)
                << c.what << ": the name as typed, one extension";
        }
        Close(kCloseCancelled);
    }
}

}  // namespace
