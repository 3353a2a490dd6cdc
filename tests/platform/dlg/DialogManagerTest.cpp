// The dialog manager through the keyboard, as a user tabs, presses Return and Escape.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestControls.h"
#include "platform/base/Utf.h"
#include "platform/dlg/Dialog.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"

namespace
{

// These tests build a small dialog from a template in memory, drive it with a Robot's keys and
// clicks, and check focus, button state and the WM_COMMAND ids it sends. TestDialogProc logs the
// ids in g_commands and ends the dialog when g_endOnCommand is set. Modeless dialogs made by Open
// get their keys through DialogHook, which offers them to IsDialogMessage; modal ones run their
// own loop, so their steps are queued with OnModal before the blocking call. The fixture resets
// the shared globals around each test.
enum : int
{
    kLabel = 100,
    kEdit = 101,
    kDisabledEdit = 102,
    // The three radio ids must stay consecutive, because CheckRadioButton takes the group as a
    // range from kRed to kBlue.
    kRed = 110,
    kGreen = 111,
    kBlue = 112
};

std::wstring ItemText(HWND dialog, int id) { return GetWindowTextString(GetDlgItem(dialog, id)); }

// The low words of the WM_COMMAND messages in order of arrival. Tests compare the whole list, so
// an extra command fails them as well as a missing one.
std::vector<int> g_commands;
// Off, a dialog outlives OK and Cancel, so one test can press both. Modal tests turn it on, as
// nothing else here calls EndDialog to let DialogBox return.
bool g_endOnCommand = false;

// TRUE for WM_INITDIALOG leaves the first focus to the dialog manager; FALSE for other messages
// asks for their default handling.
INT_PTR TestDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_COMMAND)
    {
        g_commands.push_back(LOWORD(wParam));
        if (g_endOnCommand && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

// Position and size are in dialog units, not pixels, and each item is 50 x 14 units.
DialogItemTemplate Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, short x, short y)
{
    DialogItemTemplate item;
    item.className = cls;
    item.text = text;
    item.id = id;
    item.style = style | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = 50;
    item.cy = 14;
    return item;
}

// Modeless tests take the default and are visible at once. Most modal tests pass 0 and rely on the
// dialog box call to show the window.
DialogTemplate TestTemplate(DWORD extraStyle = WS_VISIBLE)
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | extraStyle;
    t.cx = 200;
    t.cy = 120;
    t.title = L"Test dialog";
    // The order of the items is the tab order, and a label's mnemonic leads to the item after it.
    // WS_GROUP starts a group that runs to the next WS_GROUP: red opens one, green and blue belong
    // to it, and the disabled edit ends it. ControlsThatWantAKeyKeepIt also picks the first edit
    // by its index, 1.
    t.items = {
        Item(L"TestLabel", L"&Name:", kLabel, 0, 4, 4),
        Item(L"TestEdit", L"", kEdit, WS_TABSTOP, 60, 4),
        Item(L"TestButton", L"&Red", kRed, kAutoRadio | WS_GROUP | WS_TABSTOP, 4, 24),
        Item(L"TestButton", L"&Green", kGreen, kAutoRadio, 4, 40),
        Item(L"TestButton", L"Blue", kBlue, kAutoRadio, 4, 56),
        Item(L"TestEdit", L"", kDisabledEdit, WS_TABSTOP | WS_DISABLED | WS_GROUP, 60, 24),
        Item(L"TestButton", L"OK", IDOK, kDefPush | WS_TABSTOP | WS_GROUP, 90, 100),
        Item(L"TestButton", L"&Cancel", IDCANCEL, kPush | WS_TABSTOP, 145, 100),
    };
    return t;
}

// The host's loop offers key messages to the dialog, as the editor's message hook does.
HWND g_hooked = nullptr;
HHOOK g_hook = nullptr;
// A WH_GETMESSAGE hook sees a message as the loop fetches it, before it is dispatched, and may
// change it in place.
LRESULT DialogHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // PM_REMOVE keeps a key that is merely peeked at from being handled twice. IsWindow covers a
    // dialog that was destroyed while the hook is still set.
    if (code >= 0 && wParam == PM_REMOVE && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
        IsWindow(g_hooked) && IsDialogMessage(g_hooked, msg))
    {
        // The loop will still dispatch this message. Made into WM_NULL it does nothing, otherwise
        // the focused control would get a key the dialog has already used.
        msg->message = WM_NULL;
        msg->wParam = 0;
        msg->lParam = 0;
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

class DialogManager : public ::testing::Test
{
protected:
    // The logs and the flag are globals and would carry over from the test before.
    void SetUp() override
    {
        RegisterTestControls();
        g_commands.clear();
        g_endOnCommand = false;
        SelectAllLog().clear();
        tmpl = TestTemplate();
    }
    void TearDown() override
    {
        if (g_hook)
            UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
        g_hooked = nullptr;
    }
    // Creates the modeless dialog from tmpl, so a test must change the template before it calls
    // this. The hook comes after the creation, and the pump lets pending messages run before the
    // first key.
    HWND Open()
    {
        HWND dialog = CreateDialogIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0);
        g_hooked = dialog;
        g_hook = SetWindowsHookEx(WH_GETMESSAGE, &DialogHook, nullptr, GetCurrentThreadId());
        robot.Pump();
        return dialog;
    }
    int FocusId() { return GetDlgCtrlID(GetFocus()); }

    Robot robot;
    DialogTemplate tmpl;
};

TEST_F(DialogManager, ItemsArePlacedInDialogUnitsOfTheDialogFont)
{
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetClassNameOf(dialog), L"#32770");
    const CSize base = DialogBaseUnitsOf(reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    ASSERT_GT(base.cx, 2);
    ASSERT_GT(base.cy, 8);
    RECT client{};
    GetClientRect(dialog, &client);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, rounded to nearest. With a base of 7 x 13 the client area is 350 x 195 pixels.
    EXPECT_EQ(client.right, (200 * base.cx + 2) / 4);
    EXPECT_EQ(client.bottom, (120 * base.cy + 4) / 8);
    CRect ok;
    GetWindowRect(GetDlgItem(dialog, IDOK), ok);
    // Converts just the left and top, as one POINT; right and bottom stay in screen coordinates
    // and are not compared below.
    ScreenToClient(dialog, reinterpret_cast<POINT*>(&ok.left));
    // The OK item's place in dialog units: 90 + 50 = 140 and 100 + 14 = 114.
    CRect expected(90, 100, 140, 114);
    MapDialogRect(dialog, expected);
    EXPECT_EQ(ok.left, expected.left);
    EXPECT_EQ(ok.top, expected.top);
    EXPECT_EQ(GetWindowTextString(dialog), L"Test dialog");
}

TEST_F(DialogManager, FocusStartsOnTheFirstTabStopWithItsTextSelected)
{
    Open();
    EXPECT_EQ(FocusId(), kEdit);
    EXPECT_EQ(SelectAllLog(), std::vector<int>{kEdit});
}

TEST_F(DialogManager, TabAndShiftTabVisitEnabledTabStopsInOrderAndWrap)
{
    Open();
    std::vector<int> forward;
    for (int i = 0; i < 4; ++i)
    {
        robot.Press(VK_TAB);
        forward.push_back(FocusId());
    }
    // The radio group is one stop, the disabled edit none.
    EXPECT_EQ(forward, (std::vector<int>{kRed, IDOK, IDCANCEL, kEdit}));
    // The fourth Tab wrapped to the edit, the first stop, so going back from there wraps to the
    // last one.
    robot.Press(VK_TAB, kShift);
    EXPECT_EQ(FocusId(), IDCANCEL);
    robot.Press(VK_TAB, kShift);
    robot.Press(VK_TAB, kShift);
    EXPECT_EQ(FocusId(), kRed);
    // Tab into the edit selects its text again; the Tab itself types nothing.
    robot.Press(VK_TAB, kShift);
    // One entry from opening, one from the fourth Tab and one from the last Shift+Tab.
    EXPECT_EQ(SelectAllLog(), (std::vector<int>{kEdit, kEdit, kEdit}));
    EXPECT_EQ(GetWindowTextString(GetFocus()), L"");
    // Moving onto a radio button with Tab does not click it; the arrow keys do.
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(DialogManager, ArrowKeysMoveWithinTheRadioGroupAndCheckAutoRadios)
{
    HWND dialog = Open();
    robot.Press(VK_TAB);
    ASSERT_EQ(FocusId(), kRed);
    robot.Press(VK_DOWN);
    EXPECT_EQ(FocusId(), kGreen);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), BST_CHECKED);
    robot.Press(VK_DOWN);
    robot.Press(VK_DOWN);  // wraps inside the group, never to the disabled edit after it
    EXPECT_EQ(FocusId(), kRed);
    robot.Press(VK_UP);
    EXPECT_EQ(FocusId(), kBlue);
    // Each arrow key clicks the button it reaches. Three times down gives green, blue and red, and
    // up from red wraps to blue; the Tab before them adds nothing.
    EXPECT_EQ(g_commands, (std::vector<int>{kGreen, kBlue, kRed, kBlue}));
}

TEST_F(DialogManager, ReturnPressesTheDefaultButtonAndEscapeCancels)
{
    HWND dialog = Open();
    robot.Type(L"ab");
    EXPECT_EQ(ItemText(dialog, kEdit), L"ab");
    robot.Press(VK_RETURN);
    robot.Press(VK_ESCAPE);
    // The dialog stays open after IDOK because g_endOnCommand is off, so Escape still finds it.
    EXPECT_EQ(g_commands, (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(ItemText(dialog, kEdit), L"ab");
}

TEST_F(DialogManager, ReturnOnAFocusedPushButtonPressesThatButtonAndItTakesTheDefaultLook)
{
    HWND dialog = Open();
    HWND ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
    EXPECT_TRUE(IsDefaultLook(ok));
    robot.Press(VK_TAB, kShift);  // to Cancel
    ASSERT_EQ(FocusId(), IDCANCEL);
    EXPECT_TRUE(IsDefaultLook(cancel));
    EXPECT_FALSE(IsDefaultLook(ok));
    // The focused push button wins over the template's default, so Return sends IDCANCEL and not
    // IDOK.
    robot.Press(VK_RETURN);
    EXPECT_EQ(g_commands, std::vector<int>{IDCANCEL});
    // Back on the edit, the default button has its look back.
    robot.Press(VK_TAB);
    EXPECT_TRUE(IsDefaultLook(ok));
    EXPECT_FALSE(IsDefaultLook(cancel));
}

TEST_F(DialogManager, DefaultIdMovesWithSetDefIdAndReturnWithoutOneMeansOk)
{
    HWND dialog = Open();
    // The reply packs the id into the low word and DC_HASDEFID into the high word, which tells a
    // default button from none.
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
    EXPECT_TRUE(IsDefaultLook(GetDlgItem(dialog, IDCANCEL)));
    EXPECT_FALSE(IsDefaultLook(GetDlgItem(dialog, IDOK)));
    robot.Press(VK_RETURN);
    SendMessage(dialog, DM_SETDEFID, 0, 0);
    SendMessage(GetDlgItem(dialog, IDCANCEL), 0x00F4, kPush, TRUE);
    robot.Press(VK_RETURN);  // no default button at all: IDOK
    // The first Return went to Cancel, the default at that time; the second came after the default
    // was taken away.
    EXPECT_EQ(g_commands, (std::vector<int>{IDCANCEL, IDOK}));
}

TEST_F(DialogManager, ControlsThatWantAKeyKeepIt)
{
    // Must happen before Open, since the style is read when the control is created.
    tmpl.items[1].style |= kEditWantsReturn;
    HWND dialog = Open();
    robot.Type(L"x\ny");
    robot.Press(VK_LEFT);  // an edit keeps arrows: the focus stays
    EXPECT_EQ(FocusId(), kEdit);
    // The typed line break arrives as a Return key, which this edit stores as \r instead of
    // letting it press OK.
    EXPECT_EQ(ItemText(dialog, kEdit), L"x\ry");
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(DialogManager, DisabledDefaultOrCancelButtonIsNotPressed)
{
    HWND dialog = Open();
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    robot.Press(VK_RETURN);
    robot.Press(VK_ESCAPE);
    // WM_CLOSE is a second way to Cancel besides Escape, and the disabled button has to stop both.
    SendMessage(dialog, WM_CLOSE, 0, 0);
    robot.Pump();
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(DialogManager, AltMnemonicsFocusOrPressTheirControl)
{
    HWND dialog = Open();
    robot.Press('G', kAlt);
    EXPECT_EQ(FocusId(), kGreen);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), BST_CHECKED);
    robot.Press('N', kAlt);  // a label gives the focus to the control after it
    EXPECT_EQ(FocusId(), kEdit);
    robot.Press('C', kAlt);  // a push button is pressed
    // Alt+G clicks the radio button and so sends a command; Alt+N just moves the focus and leaves
    // no entry between the two.
    EXPECT_EQ(g_commands, (std::vector<int>{kGreen, IDCANCEL}));
}

TEST_F(DialogManager, NextDlgCtlMovesTheFocus)
{
    HWND dialog = Open();
    // With FALSE in lParam, wParam is a direction: 0 for the next stop, nonzero for the previous.
    // With TRUE, as below, it is the handle of the control to focus.
    SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(FocusId(), kRed);
    SendMessage(dialog, WM_NEXTDLGCTL, 1, FALSE);
    EXPECT_EQ(FocusId(), kEdit);
    SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
    EXPECT_EQ(FocusId(), IDCANCEL);
}

TEST_F(DialogManager, ModalDialogReturnsTheEndDialogValueAndGivesActivationBack)
{
    tmpl = TestTemplate(0);
    g_endOnCommand = true;
    HWND owner = CreateWindowEx(0, L"TestLabel", L"owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 10, 10, 400, 300,
                                nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(owner);
    bool ownerDisabled = false;
    HWND seen = nullptr;
    // Registered first because DialogBoxIndirectParam does not return until the dialog ends; the
    // answer runs inside its loop.
    robot.OnModal(L"Test dialog", [&](HWND dialog, Robot& r) {
        seen = dialog;
        // Must be noted while the dialog is up, since the owner is enabled again by the time the
        // call returns.
        ownerDisabled = !IsWindowEnabled(owner);
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kEdit);
        r.Type(L"7");
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &tmpl, owner, &TestDialogProc, 0), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(g_commands, std::vector<int>{IDOK});
}

TEST_F(DialogManager, AModalDialogGivesItsOwnerDialogTheFocusBackWhereItWas)
{
    tmpl = TestTemplate(0);
    g_endOnCommand = true;
    HWND owner = CreateDialogIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0);
    ASSERT_NE(owner, nullptr);
    ShowWindow(owner, SW_SHOW);
    robot.Pump();
    // Moves the focus off the edit, where it would start, so that restoring it can be told from
    // starting anew.
    robot.Click(GetDlgItem(owner, kGreen));
    ASSERT_EQ(GetDlgCtrlID(GetFocus()), kGreen);
    robot.OnModal(L"Test dialog", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &tmpl, owner, &TestDialogProc, 0), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), GetDlgItem(owner, kGreen)) << "not the first tab stop";
    DestroyWindow(owner);
}

TEST_F(DialogManager, ClosingAModalDialogCancelsIt)
{
    tmpl = TestTemplate(0);
    g_endOnCommand = true;
    // Matched by the dialog class name instead of the title. The message is posted, so the dialog
    // closes from its own loop after this answer has returned.
    robot.OnModal(L"#32770", [](HWND dialog, Robot&) { PostMessage(dialog, WM_CLOSE); });
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0), IDCANCEL);
    EXPECT_EQ(g_commands, std::vector<int>{IDCANCEL});
}

TEST_F(DialogManager, FailingItemFailsTheDialogUnlessAskedNotTo)
{
    tmpl.items.push_back(Item(L"NoSuchClass", L"", 300, 0, 0, 0));
    EXPECT_EQ(CreateDialogIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0), nullptr);
    // The modal call reports failure as -1, which cannot be mistaken for a button id; the modeless
    // one returns a null handle.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0), -1);
    // With DS_NOFAILCREATE the item that fails is left out and the others are still created.
    tmpl.style |= DS_NOFAILCREATE;
    HWND dialog = CreateDialogIndirectParam(nullptr, &tmpl, nullptr, &TestDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetDlgItem(dialog, IDOK), nullptr);
    EXPECT_EQ(CreateDialogParam(nullptr, 4242, nullptr, &TestDialogProc, 0), nullptr);
}

TEST_F(DialogManager, TemplatesByIdComeFromTheResourceModule)
{
    tmpl = TestTemplate(0);
    g_endOnCommand = true;
    const ResourceEntry entries[] = {{ResourceType::Dialog, 321, &tmpl, sizeof(DialogTemplate)}};
    const ResourceTable table = {entries, 1};
    SetProgramResourceTable(&table);
    // The very same pointer comes back, so the template must stay alive as long as the table is
    // set.
    EXPECT_EQ(FindDialogTemplate(nullptr, 321), &tmpl);
    EXPECT_EQ(FindDialogTemplate(nullptr, 322), nullptr);
    robot.OnModal(L"Test dialog", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    EXPECT_EQ(DialogBoxParam(nullptr, 321, nullptr, &TestDialogProc, 0), IDCANCEL);
    EXPECT_EQ(DialogBoxParam(nullptr, 322, nullptr, &TestDialogProc, 0), -1);
    // The table and its entries are locals of this test, so the module must let go of them before
    // they end.
    SetProgramResourceTable(nullptr);
}

TEST(DialogItems, GetDlgItemIntReadsOnlyWholeNumbersInRange)
{
    Robot robot;
    RegisterTestControls();
    DialogTemplate t = TestTemplate();
    HWND dialog = CreateDialogIndirectParam(nullptr, &t, nullptr, &TestDialogProc, 0);
    struct Case
    {
        const wchar_t* text;
        BOOL isSigned;
        BOOL ok;
        // The UINT result seen as an int: 4294967295 is 0xFFFFFFFF and compares as -1. Text that
        // is refused gives 0.
        int value;
    } cases[] = {
        {L"42", FALSE, TRUE, 42},
        {L" -17 ", TRUE, TRUE, -17},
        {L"-17", FALSE, FALSE, 0},
        {L"12a", TRUE, FALSE, 0},
        {L"", TRUE, FALSE, 0},
        {L"2147483648", TRUE, FALSE, 0},
        {L"-2147483648", TRUE, TRUE, static_cast<int>(0x80000000u)},
        {L"4294967295", FALSE, TRUE, -1},
        {L"4294967296", FALSE, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        SetDlgItemText(dialog, kEdit, c.text);
        // Neither TRUE nor FALSE, so the comparison fails if the call leaves the flag unwritten.
        BOOL ok = 2;
        const UINT v = GetDlgItemInt(dialog, kEdit, &ok, c.isSigned);
        EXPECT_EQ(ok, c.ok) << WideToUtf8(c.text);
        EXPECT_EQ(static_cast<int>(v), c.value) << WideToUtf8(c.text);
    }
    // The TRUE makes the bits print as signed; read as unsigned, the same value would be
    // 4294967291.
    SetDlgItemInt(dialog, kEdit, static_cast<UINT>(-5), TRUE);
    EXPECT_EQ(ItemText(dialog, kEdit), L"-5");
    // Starts as TRUE so that the FALSE below must come from the call, which finds no control 999.
    BOOL ok = TRUE;
    EXPECT_EQ(GetDlgItemInt(dialog, 999, &ok, TRUE), 0u);
    EXPECT_FALSE(ok);
    CheckRadioButton(dialog, kRed, kBlue, kGreen);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRed), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), BST_CHECKED);
}

}  // namespace
