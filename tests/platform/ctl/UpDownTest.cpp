// The up-down control driven by mouse and keyboard, as its parent sees it.
#include <gtest/gtest.h>

#include <vector>

#include "AnsweringParent.h"
#include "platform/ctl/UpDown.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kBuddyId = 10, kSpinId = 11;

// One UDN_DELTAPOS as the parent got it: the position before the step and the step proposed.
struct Delta
{
    int pos;
    int delta;
};

// An up-down beside a buddy window that keeps its text (the parent class does).
class UpDownTest : public ::testing::Test
{
protected:
    // The buddy must be created before the up-down, because UDS_AUTOBUDDY takes the window just
    // before it in the z-order. The answer is set last, so notifications are collected from then
    // on.
    void Create(DWORD spinStyle, const CRect& spinRect = CRect(120, 10, 140, 34))
    {
        buddy = parent.AddChild(L"AnsweringParent", 0, CRect(10, 10, 110, 34), kBuddyId, L"");
        spin = parent.AddChild(UPDOWN_CLASS, spinStyle, spinRect, kSpinId);
        parent.SetAnswer([this](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg != WM_NOTIFY)
                return std::nullopt;
            // The header is the first member of NMUPDOWN, so its code can be read through this
            // type before it is known which notification came.
            const auto* nm = reinterpret_cast<const NMUPDOWN*>(lParam);
            if (nm->hdr.code != UDN_DELTAPOS)
                return std::nullopt;
            // Recorded before answering, so a refused step is listed as well.
            deltas.push_back({nm->iPos, nm->iDelta});
            return refuse ? 1 : 0;
        });
    }
    // Both points suit a vertical control: three pixels below its top and three above its bottom.
    CPoint UpArrow() const { return CPoint(10, 3); }
    CPoint DownArrow() const
    {
        RECT r{};
        GetClientRect(spin, &r);
        return CPoint(10, r.bottom - 3);
    }
    int Pos() const { return static_cast<int>(SendMessage(spin, UDM_GETPOS32, 0, 0)); }
    // (code, position) of every WM_VSCROLL the parent received.
    std::vector<std::pair<int, int>> Scrolls(const MessageRecorder& rec) const
    {
        std::vector<std::pair<int, int>> out;
        // The low word holds the scroll code and the high word the position. Going through short
        // keeps a negative position negative.
        for (const auto& m : rec.Messages())
            if (m.message == WM_VSCROLL && reinterpret_cast<HWND>(m.lParam) == spin)
                out.emplace_back(LOWORD(m.wParam), static_cast<short>(HIWORD(m.wParam)));
        return out;
    }

    Robot robot;
    AnsweringParent parent;
    HWND buddy = nullptr, spin = nullptr;
    std::vector<Delta> deltas;
    bool refuse = false;
};

TEST_F(UpDownTest, DefaultRangeRunsFromHundredDownToZeroSoUpReportsANegativeDelta)
{
    Create(0);
    // The low word is the upper limit, 0, and the high word the lower limit, 100.
    EXPECT_EQ(SendMessage(spin, UDM_GETRANGE, 0, 0), MAKELRESULT(0, 100));
    MessageRecorder rec(parent.Handle());

    robot.Click(spin, UpArrow());
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0].pos, 0);
    EXPECT_EQ(deltas[0].delta, -1);
    EXPECT_EQ(Pos(), 0);  // already at the upper limit
    // Code 4 is SB_THUMBPOSITION and 8 is SB_ENDSCROLL. The position did not move, so only the end
    // of the action is sent.
    EXPECT_EQ(Scrolls(rec), (std::vector<std::pair<int, int>>{{8, 0}}));

    rec.Clear();
    robot.Click(spin, DownArrow());
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[1].delta, 1);
    EXPECT_EQ(Pos(), 1);
    // The notification comes first, then the new position, then the end of the action.
    EXPECT_EQ(rec.MessagesOf({WM_NOTIFY, WM_VSCROLL}), (std::vector<UINT>{WM_NOTIFY, WM_VSCROLL, WM_VSCROLL}));
    EXPECT_EQ(Scrolls(rec), (std::vector<std::pair<int, int>>{{4, 1}, {8, 1}}));
}

TEST_F(UpDownTest, AnsweringTheDeltaPreventsTheChangeAndLeavesTheBuddyText)
{
    Create(UDS_SETBUDDYINT | UDS_AUTOBUDDY);
    SendMessage(spin, UDM_SETRANGE32, 0, 10);
    SendMessage(spin, UDM_SETPOS32, 0, 5);
    // Setting the position by message writes it to the buddy at once.
    EXPECT_EQ(GetWindowTextString(buddy), L"5");
    refuse = true;
    MessageRecorder rec(parent.Handle());
    robot.Click(spin, UpArrow());
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0].delta, 1);  // lower < upper: up is plus
    EXPECT_EQ(Pos(), 5);
    EXPECT_EQ(GetWindowTextString(buddy), L"5");
    // The refused step leaves out code 4, and the end message still carries the old position.
    EXPECT_EQ(Scrolls(rec), (std::vector<std::pair<int, int>>{{8, 5}}));
}

TEST_F(UpDownTest, SetBuddyIntReadsTheTypedTextAndWritesTheNewPosition)
{
    Create(UDS_SETBUDDYINT | UDS_AUTOBUDDY);
    SendMessage(spin, UDM_SETRANGE32, 0, 5000);
    SetWindowText(buddy, L"999");
    // The step starts from the typed text, not the last position set: 999 + 1 gives 1000, written
    // with a thousands separator.
    robot.Click(spin, UpArrow());
    EXPECT_EQ(GetWindowTextString(buddy), L"1,000");
    SetWindowText(buddy, L"41");
    robot.Click(spin, DownArrow());
    EXPECT_EQ(GetWindowTextString(buddy), L"40");
    EXPECT_EQ(deltas.back().pos, 41);

    // The style is changed on the living control and takes effect the next time it writes the
    // text.
    SetWindowLongPtr(spin, GWL_STYLE, GetWindowLongPtr(spin, GWL_STYLE) | UDS_NOTHOUSANDS);
    SendMessage(spin, UDM_SETPOS32, 0, 1234);
    EXPECT_EQ(GetWindowTextString(buddy), L"1234");

    // A buddy text that is no number in range is reported as an error and keeps the position.
    SetWindowText(buddy, L"12x");
    const LRESULT r = SendMessage(spin, UDM_GETPOS, 0, 0);
    // UDM_GETPOS reports an error in the high word and gives the last good position in the low
    // word.
    EXPECT_NE(HIWORD(static_cast<std::uintptr_t>(r)), 0);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(r)), 1234);
    BOOL error = FALSE;
    SetWindowText(buddy, L"6000");
    // 6000 is a number but lies above the limit of 5000. UDM_GETPOS32 reports this through the
    // flag passed in lParam.
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 1234);
    EXPECT_TRUE(error);
}

TEST_F(UpDownTest, AutoBuddyAlignedRightTakesTheBuddysRightEdge)
{
    Create(UDS_AUTOBUDDY | UDS_ALIGNRIGHT);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(spin, UDM_GETBUDDY, 0, 0)), buddy);
    RECT b{}, s{};
    GetWindowRect(buddy, &b);
    GetWindowRect(spin, &s);
    // The buddy was 100 wide and gives up 20 for the up-down, which moves into that space and
    // takes the buddy's top and bottom.
    EXPECT_EQ(b.right - b.left, 80);
    EXPECT_EQ(s.left, b.right);
    EXPECT_EQ(s.right - s.left, 20);
    EXPECT_EQ(s.top, b.top);
    EXPECT_EQ(s.bottom, b.bottom);

    // Setting another buddy answers the previous one.
    HWND other = parent.AddChild(L"AnsweringParent", 0, CRect(10, 60, 110, 84), 12);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(other), 0)), buddy);
}

TEST_F(UpDownTest, ArrowKeysInTheBuddyStepIt)
{
    Create(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS);
    SendMessage(spin, UDM_SETRANGE32, 0, 100);
    SendMessage(spin, UDM_SETPOS32, 0, 7);
    SetFocus(buddy);
    MessageRecorder rec(parent.Handle());
    robot.Press(VK_UP);
    robot.Press(VK_UP);
    robot.Press(VK_DOWN);
    EXPECT_EQ(GetWindowTextString(buddy), L"8");
    // The position runs 7, 8, 9, 8, and each key press sends its own pair of new position and end.
    EXPECT_EQ(Scrolls(rec), (std::vector<std::pair<int, int>>{{4, 8}, {8, 8}, {4, 9}, {8, 9}, {4, 8}, {8, 8}}));
}

TEST_F(UpDownTest, WrapGoesRoundAndWithoutItThePositionStopsAtTheLimit)
{
    Create(UDS_WRAP);
    SendMessage(spin, UDM_SETRANGE32, 0, 3);
    SendMessage(spin, UDM_SETPOS32, 0, 3);
    // With wrapping, up from 3 goes to 0 and down from 0 goes back to 3.
    robot.Click(spin, UpArrow());
    EXPECT_EQ(Pos(), 0);
    robot.Click(spin, DownArrow());
    EXPECT_EQ(Pos(), 3);
    // The flag is widened before it is inverted, so the mask keeps the upper bits of the style.
    SetWindowLongPtr(spin, GWL_STYLE, GetWindowLongPtr(spin, GWL_STYLE) & ~static_cast<LONG_PTR>(UDS_WRAP));
    robot.Click(spin, UpArrow());
    EXPECT_EQ(Pos(), 3);
    // Positions set by the program are kept inside the range.
    EXPECT_EQ(SendMessage(spin, UDM_SETPOS32, 0, 99), 3);
    // The 3 answered above is the previous position. The new one is also 3, because 99 was cut to
    // the upper limit.
    EXPECT_EQ(Pos(), 3);
}

TEST_F(UpDownTest, HoldingAnArrowRepeatsAndTheArrowIsDrawnSunkenMeanwhile)
{
    Create(0);
    SendMessage(spin, UDM_SETRANGE32, 0, 1000);
    MessageRecorder rec(parent.Handle());
    const CPoint corner(2, 2);  // inside the up arrow, away from its glyph
    const COLORREF face = robot.PixelAt(spin, corner + CPoint(1, 1));
    EXPECT_EQ(face, GetSysColor(COLOR_BTNFACE));

    // The first step happens on the press itself, before any time has passed.
    robot.ButtonDown(spin, UpArrow());
    EXPECT_EQ(robot.PixelAt(spin, corner + CPoint(1, 1)), GetSysColor(COLOR_BTNSHADOW));
    robot.Advance(1000);  // first repeat after 400 ms, then every 100 ms
    robot.ButtonUp(spin, UpArrow());
    EXPECT_EQ(Pos(), 8);  // at 0, 400, 500, ... 1000 ms
    EXPECT_EQ(deltas.size(), 8u);
    const auto scrolls = Scrolls(rec);
    ASSERT_FALSE(scrolls.empty());
    // Releasing the button ends the action, so the last message is code 8 with the final position.
    EXPECT_EQ(scrolls.back(), std::make_pair(8, 8));
    EXPECT_EQ(robot.PixelAt(spin, corner + CPoint(1, 1)), GetSysColor(COLOR_BTNFACE));

    // Released: no more steps however long we wait.
    robot.Advance(1000);
    EXPECT_EQ(Pos(), 8);
}

TEST_F(UpDownTest, HorizontalUpDownStepsRightAsUpAndTellsTheParentWithHScroll)
{
    Create(UDS_HORZ, CRect(120, 10, 160, 30));
    SendMessage(spin, UDM_SETRANGE32, 0, 10);
    MessageRecorder rec(parent.Handle());
    // The control is 40 wide, so x = 35 hits the right arrow, which steps up, and x = 5 the left
    // one, which steps down.
    robot.Click(spin, CPoint(35, 10));
    EXPECT_EQ(Pos(), 1);
    robot.Click(spin, CPoint(5, 10));
    EXPECT_EQ(Pos(), 0);
    // Two clicks, each sending the new position and then the end.
    EXPECT_EQ(rec.MessagesOf({WM_HSCROLL}).size(), 4u);
    EXPECT_TRUE(rec.MessagesOf({WM_VSCROLL}).empty());
}

}  // namespace
