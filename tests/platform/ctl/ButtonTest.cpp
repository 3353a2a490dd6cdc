// Push buttons, check boxes, radio buttons, group boxes and owner-drawn buttons, as a
// user clicks and types and as their parent sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ParentWindow.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

// Every test gets its own robot and parent window. Members are destroyed in reverse order, so the
// parent goes before the robot.
class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { InitCommonControls(); }
    HWND Add(DWORD style, int id, const CRect& rect = CRect(10, 10, 110, 34), LPCWSTR text = L"&Apply")
    {
        return parent.Add(WC_BUTTON, style, rect, id, text);
    }
    // Keeps the notification codes in order of arrival and leaves out other recorded messages, so
    // painting and mouse traffic do not disturb the comparisons.
    std::vector<UINT> Codes(const MessageRecorder& rec) const
    {
        std::vector<UINT> out;
        for (const auto& m : rec.Messages())
            if (m.message == WM_COMMAND)
                out.push_back(m.code);
        return out;
    }
    LRESULT Check(HWND h) const { return SendMessage(h, BM_GETCHECK); }
    Robot robot;
    ParentWindow parent;
};

TEST_F(ButtonTest, ClickedOnReleaseOverTheButtonOnlyAndOnSpace)
{
    HWND ok = Add(BS_PUSHBUTTON | WS_TABSTOP, IDOK);
    MessageRecorder rec(parent);
    robot.Click(ok);
    ASSERT_EQ(Codes(rec), std::vector<UINT>{BN_CLICKED});
    const auto& msgs = rec.Messages();
    // The search result can be dereferenced because the ASSERT above has shown that one WM_COMMAND
    // was recorded.
    const auto& cmd = *std::find_if(msgs.begin(), msgs.end(), [](auto& m) { return m.message == WM_COMMAND; });
    // WM_COMMAND carries the control's id in the low word of wParam and its handle in lParam.
    EXPECT_EQ(LOWORD(cmd.wParam), IDOK);
    EXPECT_EQ(cmd.lParam, reinterpret_cast<LPARAM>(ok));
    EXPECT_EQ(GetFocus(), ok);

    rec.Clear();
    robot.Drag(ok, CPoint(50, 12), parent, CPoint(300, 200));  // pressed, then let go elsewhere
    EXPECT_TRUE(Codes(rec).empty());
    EXPECT_EQ(SendMessage(ok, BM_GETSTATE) & BST_PUSHED, 0);
    EXPECT_EQ(GetCapture(), nullptr);

    // The same press is followed out of the button and back. Leaving lifts the button but does not
    // end the press, so coming back before the release still makes a click.
    robot.ButtonDown(ok);
    EXPECT_EQ(SendMessage(ok, BM_GETSTATE), static_cast<LRESULT>(BST_PUSHED | BST_FOCUS));
    robot.MoveTo(parent, CPoint(300, 200));
    EXPECT_EQ(SendMessage(ok, BM_GETSTATE) & BST_PUSHED, 0);  // the pointer left: the button springs up
    robot.MoveTo(ok);
    robot.ButtonUp(ok);
    EXPECT_EQ(Codes(rec), std::vector<UINT>{BN_CLICKED});

    rec.Clear();
    robot.KeyDown(VK_SPACE);
    EXPECT_TRUE(Codes(rec).empty());  // a button acts when the space bar comes up
    EXPECT_NE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED, 0);
    robot.KeyUp(VK_SPACE);
    // A full press after the separate down and up gives the second of the two clicks expected
    // below.
    robot.Press(VK_SPACE);
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{BN_CLICKED, BN_CLICKED}));

    rec.Clear();
    // A disabled button ignores the program's BM_CLICK as well as the mouse.
    EnableWindow(ok, FALSE);
    robot.Click(ok);
    SendMessage(ok, BM_CLICK);
    EXPECT_TRUE(Codes(rec).empty());
}

TEST_F(ButtonTest, AutoRadioButtonsCheckOnlyWithinTheirGroup)
{
    // WS_GROUP begins a group that runs in creation order up to the next button with that style:
    // A1 to A3, then B1 and B2. Leaving it off b1 would join all five.
    HWND a1 = Add(BS_AUTORADIOBUTTON | WS_GROUP, 1, CRect(10, 10, 110, 30), L"A1");
    HWND a2 = Add(BS_AUTORADIOBUTTON, 2, CRect(10, 40, 110, 60), L"A2");
    HWND a3 = Add(BS_AUTORADIOBUTTON, 3, CRect(10, 70, 110, 90), L"A3");
    HWND b1 = Add(BS_AUTORADIOBUTTON | WS_GROUP, 4, CRect(150, 10, 250, 30), L"B1");
    HWND b2 = Add(BS_AUTORADIOBUTTON, 5, CRect(150, 40, 250, 60), L"B2");
    SendMessage(a1, BM_SETCHECK, BST_CHECKED);
    SendMessage(b1, BM_SETCHECK, BST_CHECKED);
    // The recorder starts after the initial checks are set, so it sees nothing of that
    // preparation.
    MessageRecorder rec(parent);
    robot.Click(a3);
    EXPECT_EQ(Check(a1), BST_UNCHECKED);
    EXPECT_EQ(Check(a2), BST_UNCHECKED);
    EXPECT_EQ(Check(a3), BST_CHECKED);
    EXPECT_EQ(Check(b1), BST_CHECKED);
    robot.Click(b2);
    EXPECT_EQ(Check(b1), BST_UNCHECKED);
    EXPECT_EQ(Check(b2), BST_CHECKED);
    EXPECT_EQ(Check(a3), BST_CHECKED);
    robot.Click(b2);  // clicking the checked one keeps it checked
    EXPECT_EQ(Check(b2), BST_CHECKED);
    // The click on the button that was already checked is notified too, which makes three.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
    EXPECT_EQ(SendMessage(a2, WM_GETDLGCODE), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(ButtonTest, CheckBoxesToggleAndOnlyTheAutomaticOnesByThemselves)
{
    HWND autoBox = Add(BS_AUTOCHECKBOX, 1, CRect(10, 10, 110, 30), L"Auto");
    HWND plain = Add(BS_CHECKBOX, 2, CRect(10, 40, 110, 60), L"Plain");
    HWND three = Add(BS_AUTO3STATE, 3, CRect(10, 70, 110, 90), L"Three");
    MessageRecorder rec(parent);
    robot.Click(autoBox);
    EXPECT_EQ(Check(autoBox), BST_CHECKED);
    // The click above gave the check box the focus, so the space bar goes to it and clears the
    // check.
    robot.Press(VK_SPACE);
    EXPECT_EQ(Check(autoBox), BST_UNCHECKED);
    robot.Click(plain);
    EXPECT_EQ(Check(plain), BST_UNCHECKED);  // the owner decides
    std::vector<LRESULT> cycle;
    for (int i = 0; i < 3; ++i)
    {
        SendMessage(three, BM_CLICK);
        cycle.push_back(Check(three));
    }
    EXPECT_EQ(cycle, (std::vector<LRESULT>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}));
    // Two clicks on the automatic box, one on the plain box and three BM_CLICKs make six. The
    // plain box notifies although its check does not change.
    EXPECT_EQ(Codes(rec).size(), 6u);
    SendMessage(autoBox, BM_SETCHECK, BST_INDETERMINATE);  // two-state: indeterminate means checked
    EXPECT_EQ(Check(autoBox), BST_CHECKED);
    EXPECT_EQ(Codes(rec).size(), 6u);  // setting the check is no click
    EXPECT_EQ(SendMessage(autoBox, WM_GETDLGCODE), DLGC_BUTTON);
}

TEST_F(ButtonTest, DefaultPushStyleIsToggledWithItsLookAndDialogCode)
{
    HWND b = Add(BS_PUSHBUTTON, 1);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    // The button is 24 pixels high, so y = 12 looks at its left edge halfway down, away from the
    // corners. Column 0 has the ordinary border colour; the default look is recognised by the
    // highlight colour in column 1.
    EXPECT_EQ(robot.PixelAt(b, CPoint(0, 12)), GetSysColor(COLOR_BTNSHADOW));
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // BM_SETSTYLE replaces the button type but must keep the window's other style bits, or the
    // button would lose WS_VISIBLE.
    EXPECT_EQ(GetWindowLongPtr(b, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
    EXPECT_TRUE(GetWindowLongPtr(b, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(robot.PixelAt(b, CPoint(1, 12)), GetSysColor(COLOR_HIGHLIGHT));
    SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_NE(robot.PixelAt(b, CPoint(1, 12)), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ButtonTest, GroupBoxLetsTheMouseThroughAndNotifyStyleReportsFocus)
{
    HWND group = Add(BS_GROUPBOX, 1, CRect(10, 10, 200, 150), L"Options");
    EXPECT_EQ(SendMessage(group, WM_GETDLGCODE), DLGC_STATIC);
    HWND first = Add(BS_PUSHBUTTON | BS_NOTIFY, 2, CRect(220, 10, 300, 34), L"One");
    HWND second = Add(BS_PUSHBUTTON, 3, CRect(220, 40, 300, 64), L"Two");
    MessageRecorder rec(parent);
    // The point lies inside the group box, yet the parent receives the button press, as if the box
    // were not there.
    robot.Click(group, CPoint(90, 70));
    EXPECT_EQ(rec.MessagesOf({WM_LBUTTONDOWN}).size(), 1u);
    EXPECT_TRUE(Codes(rec).empty());
    // Only the first button has BS_NOTIFY. Moving the focus on therefore reports the first one's
    // loss but not the second one's gain.
    SetFocus(first);
    SetFocus(second);
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{BN_SETFOCUS, BN_KILLFOCUS}));
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDrawWithItsState)
{
    std::vector<UINT> states;
    parent.SetHandler([&](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg != WM_DRAWITEM)
            return std::nullopt;
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        EXPECT_EQ(dis->CtlType, ODT_BUTTON);
        EXPECT_EQ(dis->CtlID, 7u);
        // The rectangle is in the button's own coordinates: 10 to 110 by 10 to 34 in the parent
        // becomes 100 by 24 from the origin.
        EXPECT_EQ(CRect(dis->rcItem), CRect(0, 0, 100, 24));
        states.push_back(dis->itemState);
        return TRUE;
    });
    HWND b = Add(BS_OWNERDRAW, 7);
    // Pumping lets the pending paint reach the handler. The checks look at the latest state, so
    // the number of repaints does not matter.
    robot.Pump();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), 0u);
    robot.ButtonDown(b);
    EXPECT_EQ(states.back(), ODS_SELECTED | ODS_FOCUS);
    robot.ButtonUp(b);
    EXPECT_EQ(states.back(), ODS_FOCUS);
    EnableWindow(b, FALSE);
    robot.Pump();
    // The mask leaves the other state bits out of this comparison.
    EXPECT_EQ(states.back() & ODS_DISABLED, ODS_DISABLED);
}

}  // namespace
