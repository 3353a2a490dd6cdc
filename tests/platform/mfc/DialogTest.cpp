// CDialog through the robot: data exchange and its validation, modal and modeless
// dialogs, the keys a dialog's controls see first, and help on F1.
#include <gtest/gtest.h>

#include "platform/ctl/Button.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/Edit.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/mfc/Afx.h"
#include "platform/testkit/Robot.h"

namespace
{

enum : int
{
    kCount = 1001,
    kScale = 1002,
    kName = 1003,
    kCheck = 1004,
    kRadioA = 1005,
    kRadioB = 1006
};

DialogItemTemplate Item(const wchar_t* cls, int id, DWORD style, short y, const wchar_t* text = L"")
{
    DialogItemTemplate item;
    item.className = cls;
    item.text = text;
    item.id = id;
    item.style = style | WS_VISIBLE | WS_CHILD;
    item.x = 10;
    item.y = y;
    item.cx = 100;
    item.cy = 12;
    return item;
}

// The order of the items is also the Tab order, so the first edit starts with the focus. WS_GROUP
// on A opens the radio group and WS_GROUP on OK ends it, which makes A choice 0 and B choice 1 for
// DDX_Radio.
DialogTemplate ScaleTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 180;
    t.cy = 130;
    t.title = L"Scale dialog";
    t.items = {
        Item(WC_EDIT, kCount, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 8),
        Item(WC_EDIT, kScale, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 24),
        Item(WC_EDIT, kName, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 40),
        Item(WC_BUTTON, kCheck, WS_TABSTOP | BS_AUTOCHECKBOX, 56, L"Apply"),
        Item(WC_BUTTON, kRadioA, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 70, L"A"),
        Item(WC_BUTTON, kRadioB, BS_AUTORADIOBUTTON, 84, L"B"),
        Item(WC_BUTTON, IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 104, L"OK"),
        Item(WC_BUTTON, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 104, L"Cancel"),
    };
    // Indexes 6 and 7 are OK and Cancel in the list above; an item inserted before them shifts
    // both. Cancel moves right because the two share a row.
    t.items[7].x = 120;
    t.items[6].cx = t.items[7].cx = 50;
    t.items[6].cy = t.items[7].cy = 14;
    return t;
}

// The initial values are what the tests expect to see in the controls, and what must remain after
// a cancel.
class CScaleDlg : public CDialog
{
public:
    explicit CScaleDlg(const DialogTemplate* t) : CDialog(t) {}
    int m_nCount = 3;
    float m_fScale = 1.5f;
    CString m_strName = L"pen";
    int m_bApply = 1;
    int m_nChoice = 1;
    CWnd m_nameEdit;
    int m_helpId = 0;
    int m_initCalls = 0;

protected:
    // Runs in both directions: members to controls at the start, controls to members on OK. The
    // DDV checks take no control id, so each one directly follows the exchange of the control it
    // is to blame. The name edit is exchanged twice, once for its text and once to attach
    // m_nameEdit.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kCount, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 0, 100);
        DDX_Text(pDX, kScale, m_fScale);
        DDV_MinMaxFloat(pDX, m_fScale, 0.25f, 4.0f);
        DDX_Text(pDX, kName, m_strName);
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Control(pDX, kName, m_nameEdit);
        DDX_Check(pDX, kCheck, m_bApply);
        DDX_Radio(pDX, kRadioA, m_nChoice);
    }
    BOOL OnInitDialog() override
    {
        ++m_initCalls;
        return CDialog::OnInitDialog();
    }
    // Not an override: it is reached through the message map entry below. TRUE reports the request
    // as handled.
    BOOL OnHelpInfo(HELPINFO* info)
    {
        m_helpId = info->iCtrlId;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScaleDlg, CDialog)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

std::wstring Text(HWND dialog, int id) { return GetWindowTextString(GetDlgItem(dialog, id)); }

// The control writes both ends through the pointers, which must point to DWORDs. They become ints
// to compare with the pairs in the tests.
std::pair<int, int> Selection(HWND edit)
{
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { InitCommonControls(); }
    Robot robot;
    // Must stay above dlg: members are built in order of declaration, and dlg takes the address of
    // this template.
    DialogTemplate tmpl = ScaleTemplate();
    CScaleDlg dlg{&tmpl};
};

TEST_F(DialogTest, ModalDialogShowsTheMembersAndTakesTheEditedValuesOnOk)
{
    // Set up before DoModal, which does not return until the dialog ends; the function runs while
    // the dialog is open.
    robot.OnModal(L"Scale dialog", [&](HWND dialog, Robot& r) {
        EXPECT_EQ(Text(dialog, kCount), L"3");
        EXPECT_EQ(Text(dialog, kScale), L"1.5");
        EXPECT_EQ(Text(dialog, kName), L"pen");
        EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), BST_CHECKED);
        // The first exchange has already tied the member object to the edit.
        EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(dialog, kName)), &dlg.m_nameEdit);
        r.Type(L"42");  // the first edit has the focus with its text selected
        // Tab selects the text of the next edit, so the typing replaces 1.5 and is not added to
        // it.
        r.Press(VK_TAB);
        r.Type(L"2.25");
        r.ClickControl(dialog, kCheck);
        r.ClickControl(dialog, kRadioA);
        // Return presses the default button, OK, although the focus is on a radio button.
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCount, 42);
    EXPECT_FLOAT_EQ(dlg.m_fScale, 2.25f);
    EXPECT_EQ(dlg.m_bApply, 0);
    EXPECT_EQ(dlg.m_nChoice, 0);
    EXPECT_EQ(dlg.m_initCalls, 1);
    // Both objects outlive the window, so their handles must be cleared when it goes.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_nameEdit.m_hWnd, nullptr);
}

TEST_F(DialogTest, CancelKeepsTheMembers)
{
    robot.OnModal(L"Scale dialog", [](HWND, Robot& r) {
        r.Type(L"77");
        // Escape acts as Cancel, so the typed 77 is never carried over to the member.
        r.Press(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nCount, 3);
}

// One refused value: the message names the problem, then the focus is back on the edit
// with its text selected and the dialog stays open.
struct Refusal
{
    int control;
    const wchar_t* typed;
    const wchar_t* message;
    bool parses;  // a value that is a number reaches the member before its range is checked
};

// Looks at the dialog right after OK was refused, then cancels it.
class CProbeDlg : public CScaleDlg
{
public:
    using CScaleDlg::CScaleDlg;
    bool m_refused = false;
    int m_focusId = 0;
    std::pair<int, int> m_selection;

protected:
    void OnOK() override
    {
        // The base ends the dialog if the values are accepted. If it is still open, they were
        // refused and the message box has already been closed, so focus and selection can be read
        // now. EndDialog then lets DoModal return in the test.
        CScaleDlg::OnOK();
        if (IsDialogEnded(m_hWnd))
            return;
        m_refused = IsWindowVisible() != FALSE;
        m_focusId = ::GetDlgCtrlID(::GetFocus());
        m_selection = Selection(::GetFocus());
        EndDialog(IDCANCEL);
    }
};

class DialogRefusal : public DialogTest, public ::testing::WithParamInterface<Refusal>
{};

TEST_P(DialogRefusal, StandardMessageThenFocusOnTheEditWithItsTextSelected)
{
    const Refusal refusal = GetParam();
    CProbeDlg probe(&tmpl);
    std::wstring shown;
    // Two answers are prepared because the windows nest: Return in the dialog opens the message
    // box, and the second answer closes it while the first is still inside its key press.
    robot.OnModal(L"Scale dialog", [&](HWND dialog, Robot& r) {
        // Sets the text from outside, so a full selection seen later was made by the refusal and
        // not by typing.
        SetDlgItemText(dialog, refusal.control, refusal.typed);
        r.Press(VK_RETURN);
    });
    robot.OnModal(L"Message", [&](HWND box, Robot& r) {
        shown = GetWindowTextString(GetDlgItem(box, kMessageBoxTextId));
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(probe.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, refusal.message);
    EXPECT_TRUE(probe.m_refused);
    EXPECT_EQ(probe.m_focusId, refusal.control);
    const int length = static_cast<int>(std::wstring(refusal.typed).size());
    EXPECT_EQ(probe.m_selection, std::make_pair(0, length));
    // Text that is not a number must leave the members at their initial 3 and 1.5. A number out of
    // range is left out here, since it has already been stored.
    if (!refusal.parses)
    {
        EXPECT_EQ(probe.m_nCount, 3);
        EXPECT_FLOAT_EQ(probe.m_fScale, 1.5f);
    }
    // Proves that the message box did appear and was answered, not just the dialog.
    EXPECT_EQ(robot.AnswersRun(), 2);
}

// The cases cover no number at all, a number with a tail, a fraction where a whole number is
// needed, values just or well above the limit (101 over 100, 9.5 over 4), and a text of 12
// characters where 8 are allowed.
INSTANTIATE_TEST_SUITE_P(Values, DialogRefusal,
                         ::testing::Values(Refusal{kScale, L"abc", L"Enter a number.", false},
                                           Refusal{kScale, L"9.5", L"Enter a number from 0.25 to 4.", true},
                                           Refusal{kScale, L"1.5x", L"Enter a number.", false},
                                           Refusal{kCount, L"12.5", L"Enter a whole number.", false},
                                           Refusal{kCount, L"101", L"Enter a whole number from 0 to 100.", true},
                                           Refusal{kName, L"far too long", L"Enter no more than 8 characters.", true}));

TEST_F(DialogTest, ModelessDialogRunsInitDialogAndLivesUntilDestroyed)
{
    ASSERT_TRUE(dlg.CreateIndirect(&tmpl));
    robot.Pump();
    EXPECT_EQ(dlg.m_initCalls, 1);
    EXPECT_EQ(Text(dlg, kCount), L"3");
    EXPECT_FALSE(dlg.IsWindowVisible()) << "the template has no WS_VISIBLE";
    dlg.ShowWindow(SW_SHOW);
    robot.Pump();
    // The host's loop pre-translates for modeless dialogs; here the test does it.
    MSG msg;
    // Addressed to the first edit, which also gets the focus below, so Tab must move on to the
    // second.
    msg.hwnd = dlg.GetDlgItem(kCount)->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    dlg.GetDlgItem(kCount)->SetFocus();
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kScale);
    // Kept aside because DestroyWindow clears the member, and the test still has to ask about the
    // old handle.
    HWND hwnd = dlg.m_hWnd;
    dlg.DestroyWindow();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(DialogTest, F1AsksTheDialogForHelpOnTheFocusedControl)
{
    robot.OnModal(L"Scale dialog", [](HWND, Robot& r) {
        // Moves from the first edit to kScale, so the recorded id shows that help follows the
        // focus and not the first control.
        r.Press(VK_TAB);
        r.Press(VK_F1);
        r.Press(VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_helpId, kScale);
}

// The control with the focus sees a key in PreTranslateMessage before the dialog does.
class CKeyEdit : public CWnd
{
public:
    int m_seen = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // FALSE lets every other message go on to the dialog, which is why Tab still works from
        // this edit.
        if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN)
            return FALSE;
        ++m_seen;
        return TRUE;  // Return in this edit does not press the default button
    }
};

class CKeyDlg : public CDialog
{
public:
    explicit CKeyDlg(const DialogTemplate* t) : CDialog(t) {}
    CKeyEdit m_edit;
    // Attaching m_edit is all this exchange does; without it the edit would have no CKeyEdit whose
    // PreTranslateMessage could be asked.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kCount, m_edit); }
};

TEST_F(DialogTest, PreTranslationStartsAtTheFocusedControl)
{
    CKeyDlg keys(&tmpl);
    robot.OnModal(L"Scale dialog", [](HWND, Robot& r) {
        r.Press(VK_RETURN);  // the edit keeps it
        r.Press(VK_TAB);
        r.Press(VK_RETURN);  // on the next edit it presses OK
    });
    EXPECT_EQ(keys.DoModal(), IDOK);
    // Only the first Return was seen here. The second went to an edit without such an object and
    // pressed OK.
    EXPECT_EQ(keys.m_edit.m_seen, 1);
}

}  // namespace
