// Focus, activation, capture, double clicks and context menus reached through raw input.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

// Drives windows through the robot's mouse and keyboard and checks which window gets which
// messages, and in what order. Recorders are attached after the windows are created, so messages
// from creation do not count. Handlers that return nullopt only watch a message or act beside it,
// while a returned value answers it. Several tests repeat the input once the obstacle is gone, to
// show that the earlier silence came from the rule under test.
TEST(Input, ClickActivatesTheTopLevelWindowAndReachesTheChild)
{
    Robot robot;
    HWND back = MakeTestWindow(CRect(10, 10, 310, 210));
    HWND front = MakeTestWindow(CRect(400, 10, 700, 210));
    HWND child = MakeTestWindow(CRect(20, 20, 120, 80), back, 0, {}, 0xFFFFFFFF, 7);
    // The window created last is active, so the click on the other one really has to change the
    // activation.
    EXPECT_EQ(GetActiveWindow(), front);
    MessageRecorder rec(child);
    MessageRecorder backRec(back);
    robot.Click(child, CPoint(5, 6));
    EXPECT_EQ(GetActiveWindow(), back);
    // The order is compared as a whole: WM_MOUSEACTIVATE has to reach the child before the button
    // message, since activation is settled before the click is delivered.
    EXPECT_EQ(
        rec.MessagesOf({WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}),
        (std::vector<UINT>{WM_SETCURSOR, WM_SETCURSOR, WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_SETCURSOR, WM_LBUTTONUP}));
    const auto& msgs = rec.Messages();
    auto down = std::find_if(msgs.begin(), msgs.end(), [](auto& m) { return m.message == WM_LBUTTONDOWN; });
    // Fatal on purpose: the iterator is dereferenced next.
    ASSERT_NE(down, msgs.end());
    EXPECT_EQ(CPoint::FromLParam(down->lParam), CPoint(5, 6));
    EXPECT_EQ(backRec.MessagesOf({WM_ACTIVATE}).size(), 1u);
    EXPECT_EQ(GetFocus(), back);  // activation without a focus of its own focuses the window
}

TEST(Input, KeysGoToTheFocusWindowAndTranslateToCharacters)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 300, 200));
    HWND a = MakeTestWindow(CRect(0, 0, 50, 50), top, 0, {}, 0xFFFFFFFF, 1);
    HWND b = MakeTestWindow(CRect(60, 0, 110, 50), top, 0, {}, 0xFFFFFFFF, 2);
    MessageRecorder recA(a), recB(b);
    SetFocus(a);
    EXPECT_EQ(recA.MessagesOf({WM_SETFOCUS}).size(), 1u);
    robot.Type(L"hI");
    std::wstring typed;
    for (auto& m : recA.Messages())
        if (m.message == WM_CHAR)
            typed += static_cast<wchar_t>(m.wParam);
    EXPECT_EQ(typed, L"hI");
    SetFocus(b);
    EXPECT_EQ(recA.MessagesOf({WM_KILLFOCUS}).size(), 1u);
    // Losing the focus is the last thing the first child hears of, and wParam names the window
    // that gains it.
    const auto& kill = recA.Messages().back();
    EXPECT_EQ(kill.message, WM_KILLFOCUS);
    EXPECT_EQ(reinterpret_cast<HWND>(kill.wParam), b);
    // The control character is the letter's position in the alphabet: 'C' is 0x43, and its low
    // five bits give 3.
    robot.Press('C', kCtrl);
    auto chars = recB.MessagesOf({WM_CHAR});
    ASSERT_EQ(chars.size(), 1u);
    const auto it =
        std::find_if(recB.Messages().begin(), recB.Messages().end(), [](auto& m) { return m.message == WM_CHAR; });
    EXPECT_EQ(it->wParam, 3u);  // Ctrl+C types the control character
    // The high bit means the key is down; it has to be clear, so Press also released the modifier
    // it held.
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
}

TEST(Input, CaptureKeepsTheMouseOutsideTheWindow)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 400, 300));
    HWND a = MakeTestWindow(CRect(0, 0, 50, 50), top, 0, {}, 0xFFFFFFFF, 1);
    HWND b = MakeTestWindow(CRect(100, 100, 150, 150), top, 0, {}, 0xFFFFFFFF, 2);
    // The handler takes the capture on the press and gives it up on the release, and still returns
    // nullopt both times, so the messages go on to their usual handling.
    SetHandler(a, [](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN)
            SetCapture(hwnd);
        if (m == WM_LBUTTONUP)
            ReleaseCapture();
        return std::nullopt;
    });
    MessageRecorder recA(a), recB(b);
    robot.Drag(a, CPoint(10, 10), b, CPoint(10, 10));
    // The drag ends over the second child, yet it hears nothing, because the capture sends the
    // moves and the release to the first.
    EXPECT_TRUE(recB.MessagesOf({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
    const auto& msgs = recA.Messages();
    auto up = std::find_if(msgs.begin(), msgs.end(), [](auto& m) { return m.message == WM_LBUTTONUP; });
    ASSERT_NE(up, msgs.end());
    // The drop point (10, 10) lies in a child placed at (100, 100). Seen from the capturing child
    // at (0, 0), that is (110, 110), well outside its own 50 by 50 area.
    EXPECT_EQ(CPoint::FromLParam(up->lParam), CPoint(110, 110));  // a's client coordinates
    EXPECT_EQ(recA.MessagesOf({WM_CAPTURECHANGED}).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    // With the capture released, moves follow the pointer again.
    robot.MoveTo(b);
    EXPECT_FALSE(recB.MessagesOf({WM_MOUSEMOVE}).empty());
}

TEST(Input, DoubleClicksNeedTheClassStyleAndTheTime)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 200, 200));
    MessageRecorder rec(top);
    robot.DoubleClick(top);
    // The second press of the pair arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, not in
    // addition to it.
    EXPECT_EQ(rec.MessagesOf({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
    rec.Clear();
    robot.Click(top);
    robot.Click(top);  // the robot waits longer than the double-click time between clicks
    EXPECT_EQ(rec.MessagesOf({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST(Input, AClickThenADoubleClickAreTwoGestures)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 200, 200));
    MessageRecorder first(top), second(top);  // two recorders on one window both see everything
    robot.Click(top);
    robot.DoubleClick(top);
    // Were the single click paired with the first press of the double click, the second entry
    // would already be WM_LBUTTONDBLCLK.
    const std::vector<UINT> expected{WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK};
    EXPECT_EQ(first.MessagesOf({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), expected);
    EXPECT_EQ(second.MessagesOf({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), expected);
}

TEST(Input, ContextMenuFromMouseAndKeyboard)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(100, 100, 300, 300));
    HWND child = MakeTestWindow(CRect(10, 10, 60, 60), top, 0, {}, 0xFFFFFFFF, 3);
    std::vector<CPoint> points;
    SetHandler(top, [&](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (m != WM_CONTEXTMENU)
            return std::nullopt;
        // The GET_X_LPARAM macros keep the sign, so the keyboard's -1 stays -1; LOWORD would turn
        // it into 65535.
        points.emplace_back(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));  // passed up from the child
        return 0;
    });
    robot.RightClick(child, CPoint(5, 5));
    // Keyboard requests start at the focus window, so the child needs the focus for the menu
    // message to travel up from it.
    SetFocus(child);
    robot.Press(VK_F10, kShift);
    robot.Press(VK_APPS);
    // One request each from the right click, Shift+F10 and the menu key.
    ASSERT_EQ(points.size(), 3u);
    CPoint expected(5, 5);
    // The mouse request carries screen coordinates, so the child's client point is converted
    // before comparing.
    ClientToScreen(child, &expected);
    EXPECT_EQ(points[0], expected);
    // A request from the keyboard has no mouse position and reports (-1, -1) instead.
    EXPECT_EQ(points[1], CPoint(-1, -1));
    EXPECT_EQ(points[2], CPoint(-1, -1));
}

TEST(Input, ADisabledWindowOrAChildOfOneNeverTakesTheFocusOrTheKeys)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 300, 200));
    HWND a = MakeTestWindow(CRect(0, 0, 50, 50), top, 0, {}, 0xFFFFFFFF, 1);
    HWND disabled = MakeTestWindow(CRect(60, 0, 110, 50), top, 0, {}, 0xFFFFFFFF, 2);
    HWND panel = MakeTestWindow(CRect(120, 0, 220, 100), top, 0, {}, 0xFFFFFFFF, 3);
    // This child is never disabled itself; only its parent is, and that has to be enough to refuse
    // it the focus.
    HWND inPanel = MakeTestWindow(CRect(0, 0, 40, 40), panel, 0, {}, 0xFFFFFFFF, 4);
    SetFocus(a);
    EnableWindow(disabled, FALSE);
    EnableWindow(panel, FALSE);
    MessageRecorder rec(disabled), recIn(inPanel);
    // A refused SetFocus returns null and leaves the focus where it was. A successful one returns
    // the previous holder, as checked at the end of this test.
    EXPECT_EQ(SetFocus(disabled), nullptr);
    EXPECT_EQ(SetFocus(inPanel), nullptr);
    EXPECT_EQ(GetFocus(), a);
    robot.Click(disabled);
    // The focus stayed put after the click, so the character must not reach the disabled window.
    robot.Type(L"x");
    EXPECT_EQ(GetFocus(), a);
    EXPECT_TRUE(rec.MessagesOf({WM_SETFOCUS, WM_CHAR}).empty());
    EXPECT_TRUE(recIn.MessagesOf({WM_SETFOCUS, WM_CHAR}).empty());
    EnableWindow(disabled, TRUE);
    EXPECT_EQ(SetFocus(disabled), a);
    EXPECT_EQ(GetFocus(), disabled);
}

TEST(Input, DisabledOwnerIgnoresClicksWhileItsModalWindowRuns)
{
    Robot robot;
    HWND owner = MakeTestWindow(CRect(0, 0, 300, 300));
    MessageRecorder rec(owner);
    // No modal window is opened here; disabling the owner by hand puts it in the same state.
    EnableWindow(owner, FALSE);
    robot.Click(owner);
    EXPECT_TRUE(rec.MessagesOf({WM_LBUTTONDOWN}).empty());
    EnableWindow(owner, TRUE);
    // The same click gets through once the owner is enabled, so the silence before came from the
    // disabling.
    robot.Click(owner);
    EXPECT_EQ(rec.MessagesOf({WM_LBUTTONDOWN}).size(), 1u);
}

}  // namespace
