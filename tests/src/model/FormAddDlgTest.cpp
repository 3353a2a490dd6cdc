// The Add Style dialog through the robot: the user types a name, the message line says
// which naming rule it breaks and OK is enabled only for a name that breaks none.
#include "src/model/FormAddDlg.h"

#include "platform/display/HeadlessDisplay.h"
#include "platform/testkit/Robot.h"
#include "src/controls/FormListCtrl.h"
#include "src/host/ReservedNames.h"
#include "src/model/FormStyle.h"
#include "src/model/StyleNames.h"
#include "tests/platform/mfc/ControlTestParent.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The robot picks the dialog by this title, so it must match the caption in the loaded resources.
constexpr const wchar_t* kTitle = L"Add Plot Style";
constexpr int kListId = 300;

// What the dialog showed after the user's input.
struct Shown
{
    // These are copies made while the dialog is open, so a test can check them after its windows
    // are gone.
    CString strEdit;
    CString strMessage;
    bool bOkEnabled = false;
};

// The dialog checks a name against two sources prepared here: the styles in the list and the
// global reserved names. Tests that end in Cancel mostly go through Run or Typed; those that
// accept a name, or look at the dialog more than once, register their own answer.
class FormAddDlg : public ResourceLibrary
{
protected:
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        // Only the translated forms are passed in. Names such as BYLAYER and Normal are refused as
        // well, without being given here.
        g_reservedNames.Build(L"VonLayer", L"VonBlock", L"Standard");
        m_parent = std::make_unique<CControlTestParent>();
        m_list = std::make_unique<CFormListCtrl>();
        // The parent has to exist first, as the list is created as its child window.
        ASSERT_TRUE(
            m_list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 210, 250), m_parent.get(), kListId));
        m_list->InsertColumn(0, L"Name", LVCFMT_LEFT, 180);
    }
    void TearDown() override
    {
        // The list goes before its parent, since destroying a parent window destroys its children
        // too. The global names are cleared so that they don't reach the next test.
        m_list.reset();
        m_parent.reset();
        g_reservedNames.Clear();
        ResourceLibrary::TearDown();
    }

    void SetStyles(std::initializer_list<const wchar_t*> names)
    {
        // Replaces the earlier styles rather than adding to them.
        m_list->DeleteAllItems();
        for (const wchar_t* pszName : names)
        {
            auto* pStyle = new CFormStyle;
            pStyle->m_strName = pszName;
            // A negative index means the style was not inserted; without this check a later test
            // would miss a name clash for the wrong reason.
            ASSERT_GE(m_list->InsertStyleItem(pStyle, -1, -1), 0);
        }
    }

    static Shown Read(HWND hDialog)
    {
        // Reads the controls and not the dialog object's members, so the tests see what the user
        // sees.
        Shown shown;
        CWnd::FromHandle(GetDlgItem(hDialog, IDC_FORM_ADD_NAME))->GetWindowText(shown.strEdit);
        CWnd::FromHandle(GetDlgItem(hDialog, IDC_FORM_ADD_MESSAGE))->GetWindowText(shown.strMessage);
        shown.bOkEnabled = IsWindowEnabled(GetDlgItem(hDialog, IDOK)) != FALSE;
        return shown;
    }

    // Opens the dialog on strProposed, lets input act in it and reads what it shows,
    // then closes it with Escape.
    Shown Run(const CString& strProposed, const std::function<void(HWND, Robot&)>& input)
    {
        Shown shown;
        // Registered before DoModal, which returns only once the dialog is closed. The captured
        // references stay valid because the answer runs inside that call.
        m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) {
            input(hDialog, robot);
            robot.Pump();  // input inside an answer waits for a pump
            shown = Read(hDialog);
            robot.Press(VK_ESCAPE);
        });
        CFormAddDlg dialog(nullptr, m_list.get());
        dialog.m_strName = strProposed;
        // Escape must come back as Cancel, which also shows that the input did not close the
        // dialog by accepting the name.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return shown;
    }
    Shown Typed(const std::wstring& text)
    {
        // The edit has the focus and its text selected when the dialog opens, so the typed text
        // replaces "Style 1" instead of following it.
        return Run(L"Style 1", [&](HWND, Robot& robot) { robot.Type(text); });
    }

    // Builds the expected line from the string resource, so the tests name a rule by its id and
    // not by its wording.
    static CString Message(UINT nID, const CString& strName) { return FormatNameMessage(nID, strName); }

    Robot m_robot;
    // Declared before the list so that, even without TearDown, the list would be destroyed first.
    std::unique_ptr<CControlTestParent> m_parent;
    std::unique_ptr<CFormListCtrl> m_list;
};

TEST_F(FormAddDlg, AnAcceptedNameIsReturnedWithoutItsBlanks)
{
    SetStyles({L"Pen 1"});
    m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) {
        const Shown start = Read(hDialog);
        EXPECT_EQ(start.strEdit, CString(L"Style 2"));
        EXPECT_TRUE(start.bOkEnabled);
        EXPECT_EQ(start.strMessage, CString());
        robot.Type(L"  Thin lines  ");  // replaces the proposed name, which starts selected
        robot.Pump();
        const Shown typed = Read(hDialog);
        EXPECT_TRUE(typed.bOkEnabled);
        EXPECT_EQ(typed.strMessage, CString());
        robot.Press(VK_RETURN);
    });
    CFormAddDlg dialog(nullptr, m_list.get());
    dialog.m_strName = L"Style 2";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The blanks typed at both ends are gone, while the one inside the name stays.
    EXPECT_EQ(dialog.m_strName, CString(L"Thin lines"));
    // Proves that the answer ran, and with it the expectations inside it.
    EXPECT_EQ(m_robot.AnswersRun(), 1);
}

TEST_F(FormAddDlg, EachBrokenRuleShowsItsMessageAndDisablesOk)
{
    // One name has a blank and the other an underscore, so the clash of object names is tried in
    // both directions.
    SetStyles({L"Dark Lines", L"Pale_Lines"});
    struct Case
    {
        const wchar_t* pszTyped;
        UINT nMessage;
    };
    // In use means equal after trimming and ignoring case: "  DARK LINES " becomes "DARK LINES"
    // and meets "Dark Lines". "Dark_Lines" is a different text, but "Dark Lines" with its blank as
    // an underscore gives the same object name, so it counts as reserved instead.
    const Case cases[] = {
        {L"a<b", IDS_NAME_FORBIDDEN_CHARACTER},
        {L"a,b", IDS_NAME_FORBIDDEN_CHARACTER},
        {L"a;b", IDS_NAME_FORBIDDEN_CHARACTER},
        {L"a`b", IDS_NAME_FORBIDDEN_CHARACTER},
        {L"dark lines", IDS_NAME_IN_USE},
        {L"  DARK LINES ", IDS_NAME_IN_USE},
        {L"Dark_Lines", IDS_NAME_RESERVED},  // one object name with "Dark Lines"
        {L"Pale Lines", IDS_NAME_RESERVED},  // one object name with "Pale_Lines"
        {L"normal", IDS_NAME_RESERVED},
        {L"BYLAYER", IDS_NAME_RESERVED},
        {L"byblock", IDS_NAME_RESERVED},
        {L"standard", IDS_NAME_RESERVED},  // the translated forms too
        {L"VONLAYER", IDS_NAME_RESERVED},
        {L"vonBlock", IDS_NAME_RESERVED},
        {L"Dark;Lines", IDS_NAME_FORBIDDEN_CHARACTER},  // the first rule that applies decides
    };
    for (const Case& c : cases)
    {
        const CString strTyped(c.pszTyped);
        const Shown shown = Typed(c.pszTyped);
        EXPECT_FALSE(shown.bOkEnabled) << strTyped.ToUtf8() << " shown " << shown.strEdit.ToUtf8();
        // The message quotes the trimmed name, so "  DARK LINES " is expected as "DARK LINES".
        const CString strExpected = Message(c.nMessage, TrimStyleName(strTyped));
        // An empty expected text would also match a dialog that shows no message at all.
        EXPECT_FALSE(strExpected.IsEmpty());
        EXPECT_EQ(shown.strMessage.ToUtf8(), strExpected.ToUtf8()) << strTyped.ToUtf8();
    }
}

TEST_F(FormAddDlg, ANamePastedWithATabIsReadWithItsWhiteSpaceAsUnderscores)
{
    SetStyles({L"Dark_Lines"});
    // Pasting brings in a tab, whereas typing one would move the focus to the next control.
    m_robot.Display().SetClipboardText(L"dark\tlines");
    const Shown shown = Run(L"Style 2", [](HWND, Robot& robot) { robot.Press('V', kCtrl); });
    EXPECT_EQ(shown.strEdit, CString(L"dark\tlines"));
    EXPECT_FALSE(shown.bOkEnabled);
    // The rule is "reserved" and not "in use": the two texts differ, and only with the tab read as
    // an underscore do they become one name. The message and the edit keep the tab itself.
    EXPECT_EQ(shown.strMessage, Message(IDS_NAME_RESERVED, L"dark\tlines"));
}

TEST_F(FormAddDlg, AnEmptyOrBlankNameDisablesOkWithoutAMessage)
{
    // The no-break space counts as a blank too, so both names are empty once trimmed.
    for (const wchar_t* pszTyped : {L"   ", L"\u00A0"})
    {
        const Shown shown = Typed(pszTyped);
        EXPECT_FALSE(shown.bOkEnabled);
        EXPECT_EQ(shown.strMessage, CString());
    }
    // The proposal starts selected, so a single Delete empties the edit.
    const Shown erased = Run(L"Style 1", [](HWND, Robot& robot) { robot.Press(VK_DELETE); });
    EXPECT_EQ(erased.strEdit, CString());
    EXPECT_FALSE(erased.bOkEnabled);
    EXPECT_EQ(erased.strMessage, CString());
}

TEST_F(FormAddDlg, ReturnDoesNotAcceptARejectedName)
{
    SetStyles({L"Pen 1"});
    m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) {
        robot.Type(L"pen 1");
        // Return stands for the default button, and with OK disabled it must do nothing.
        robot.Press(VK_RETURN);
        robot.Pump();
        EXPECT_TRUE(IsWindow(hDialog)) << "the dialog stays open";
        EXPECT_FALSE(Read(hDialog).bOkEnabled);
        robot.Press(VK_ESCAPE);
    });
    CFormAddDlg dialog(nullptr, m_list.get());
    dialog.m_strName = L"Style 2";
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The member follows what the user types even when the dialog is cancelled, so a caller must
    // check the result of DoModal before using it.
    EXPECT_EQ(dialog.m_strName, CString(L"pen 1"));
}

TEST_F(FormAddDlg, TheEditTakesTwoHundredFiftySixCharactersAndNoMore)
{
    const std::wstring longest(kMaxStyleNameLength, L'w');
    m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) {
        robot.Type(longest);
        robot.Pump();
        EXPECT_TRUE(Read(hDialog).bOkEnabled);
        // The edit is full, so this character is dropped; the name stays valid and OK stays
        // enabled.
        robot.Type(L"x");
        robot.Pump();
        const Shown shown = Read(hDialog);
        EXPECT_EQ(shown.strEdit, CString(longest.c_str()));
        EXPECT_TRUE(shown.bOkEnabled);
        robot.Press(VK_RETURN);
    });
    CFormAddDlg dialog(nullptr, m_list.get());
    dialog.m_strName = L"Style 1";
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName.GetLength(), kMaxStyleNameLength);
}

TEST_F(FormAddDlg, TheProposedNameIsCheckedWhenTheDialogOpens)
{
    SetStyles({L"Pen 1"});
    // No input at all, so the message can only come from the check made on opening.
    const Shown reserved = Run(L"Normal", [](HWND, Robot&) {});
    EXPECT_FALSE(reserved.bOkEnabled);
    EXPECT_EQ(reserved.strMessage, Message(IDS_NAME_RESERVED, L"Normal"));

    // A proposal longer than the edit takes is shown whole and not accepted.
    const CString strTooLong(std::wstring(kMaxStyleNameLength + 1, L'w').c_str());
    const Shown tooLong = Run(strTooLong, [](HWND, Robot&) {});
    // An edit control's limit holds for typing and pasting, not for text set by the program, so
    // one character too many does get in. OK is then the only sign of it, as no message is shown.
    EXPECT_EQ(tooLong.strEdit, strTooLong);
    EXPECT_FALSE(tooLong.bOkEnabled);
    EXPECT_EQ(tooLong.strMessage, CString());
}

TEST_F(FormAddDlg, OnlyTheUsersChangesCountAndCancelKeepsTheProposal)
{
    SetStyles({L"Pen 1"});
    m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) {
        robot.Press(VK_TAB);  // the focus leaves the edit
        robot.Pump();
        ASSERT_NE(GetFocus(), GetDlgItem(hDialog, IDC_FORM_ADD_NAME));
        // Typed by the user, "pen 1" would be refused as in use. Set by the program while the
        // focus is elsewhere, it is not checked, so OK and the message stay as they were for
        // "Style 2".
        SetWindowText(GetDlgItem(hDialog, IDC_FORM_ADD_NAME), L"pen 1");
        robot.Pump();
        const Shown shown = Read(hDialog);
        EXPECT_TRUE(shown.bOkEnabled);
        EXPECT_EQ(shown.strMessage, CString());
        robot.Press(VK_ESCAPE);
    });
    CFormAddDlg dialog(nullptr, m_list.get());
    dialog.m_strName = L"Style 2";
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The text set by the program did not reach the member either, unlike the typed name in
    // ReturnDoesNotAcceptARejectedName.
    EXPECT_EQ(dialog.m_strName, CString(L"Style 2"));
}

}  // namespace
