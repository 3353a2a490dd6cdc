// Scroll bars in a window's frame and as a control, as their owner sees them.
#include <gtest/gtest.h>

#include <vector>

#include "ParentWindow.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kBarId = 5;

// One scroll message as its owner sees it. from is the control's handle for a scroll bar control
// and 0 for a bar in the window's own frame.
struct Request
{
    WORD code;
    int pos;
    LPARAM from;
    bool operator==(const Request&) const = default;
};

// Unpacks the recorded messages in order of arrival. The position has only 16 bits in the message,
// and the cast to short restores its sign, so that negative positions compare correctly.
std::vector<Request> ScrollRequests(const MessageRecorder& rec, UINT msg)
{
    std::vector<Request> out;
    for (const auto& m : rec.Messages())
        if (m.message == msg)
            out.push_back({LOWORD(m.wParam), static_cast<short>(HIWORD(m.wParam)), m.lParam});
    return out;
}

// The mask decides which of the values take effect. The default lacks SIF_DISABLENOSCROLL, so a
// frame bar set this way disappears when there is nothing to scroll.
SCROLLINFO Info(int nMin, int nMax, UINT page, int pos, UINT mask = SIF_RANGE | SIF_PAGE | SIF_POS)
{
    SCROLLINFO si;
    si.fMask = mask;
    si.nMin = nMin;
    si.nMax = nMax;
    si.nPage = page;
    si.nPos = pos;
    return si;
}

class ScrollBarTest : public ::testing::Test
{
protected:
    void SetUp() override { InitCommonControls(); }
    // A horizontal control 200 x 17: arrows of 17 pixels, a shaft from 17 to 183.
    HWND MakeControl(int nMax = 100, UINT page = 10)
    {
        HWND bar = parent.Add(WC_SCROLLBAR, SBS_HORZ, CRect(10, 10, 210, 27), kBarId);
        const SCROLLINFO si = Info(0, nMax, page, 0);
        SetScrollInfo(bar, SB_CTL, &si, TRUE);
        return bar;
    }
    // Members are destroyed in reverse order, so the parent and its controls go before the robot.
    Robot robot;
    ParentWindow parent;
};

// Every case sets range, page and position together, so nothing carries over from the case before.
// In the third, 0 to 9 has 10 positions, so page 20 becomes 10 and the limit is 9 - 10 + 1 = 0.
TEST_F(ScrollBarTest, PositionIsClampedToTheLastPageAndPageToTheRange)
{
    struct Case
    {
        int nMin, nMax;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    } cases[] = {
        {0, 100, 10, 95, 10, 91},   // limit is max - page + 1
        {0, 100, 0, 150, 0, 100},   // no page: the limit is max
        {0, 9, 20, 5, 10, 0},       // page cut to the range, nothing to scroll
        {10, 20, 0, -5, 0, 10},     // below the range
        {-50, 50, 25, 40, 25, 26},  // negative minimum
    };
    HWND bar = MakeControl();
    for (const Case& c : cases)
    {
        const SCROLLINFO set = Info(c.nMin, c.nMax, c.page, c.pos);
        // The return value is the position after clamping, not the one asked for.
        EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &set, FALSE), c.wantPos);
        SCROLLINFO got;
        // fMask selects the fields to be filled in, so it has to be set before the query.
        got.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &got));
        EXPECT_EQ(got.nPage, c.wantPage) << c.nMax << "/" << c.page;
        EXPECT_EQ(got.nPos, c.wantPos) << c.nMax << "/" << c.page;
        EXPECT_EQ(got.nTrackPos, c.wantPos);  // not tracking: the track position is the position
    }
}

TEST_F(ScrollBarTest, PosAndRangeCallsAndBadArgumentsChangeNothing)
{
    HWND bar = MakeControl();
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 40, TRUE), 0);
    // SetScrollPos answers the previous position, hence 40; that 500 was clamped to 91 shows only
    // in the next query.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 500, TRUE), 40);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 91);
    // A minimum above the maximum is refused, and the old range of 0 to 100 stays in force.
    EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 10, 5, TRUE));
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, nullptr, TRUE), 0);
    EXPECT_EQ(SetScrollInfo(parent, 7, nullptr, TRUE), 0);
    SCROLLINFO none;
    // An empty mask asks for nothing, and the query reports that as failure.
    none.fMask = 0;
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &none));
    EXPECT_FALSE(GetScrollInfo(parent, SB_VERT, &none));  // the parent has no bars
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 91);
}

TEST_F(ScrollBarTest, ArrowClickSendsLineThenEndToTheParent)
{
    HWND bar = MakeControl();
    MessageRecorder rec(parent);
    // The control is 200 wide and its right arrow starts at 183, so x = 192 hits the arrow; y = 8
    // is the middle of the 17 pixels.
    robot.Click(bar, CPoint(192, 8));
    const LPARAM from = reinterpret_cast<LPARAM>(bar);
    EXPECT_EQ(ScrollRequests(rec, WM_HSCROLL),
              (std::vector<Request>{{SB_LINERIGHT, 0, from}, {SB_ENDSCROLL, 0, from}}));
    rec.Clear();
    robot.Click(bar, CPoint(100, 8));  // the shaft right of the thumb
    robot.Click(bar, CPoint(5, 8));
    EXPECT_EQ(ScrollRequests(rec, WM_HSCROLL),
              (std::vector<Request>{
                  {SB_PAGERIGHT, 0, from}, {SB_ENDSCROLL, 0, from}, {SB_LINELEFT, 0, from}, {SB_ENDSCROLL, 0, from}}));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);  // the bar itself never moves: its owner does
}

// The owner takes the part of an application: it reads the track position during the drag and
// stores the final position itself. The drag starts at x = 25, on the thumb that begins at 17, and
// covers 75 pixels: 75 * 91 / 150 = 45.5, which becomes 46.
TEST_F(ScrollBarTest, ThumbDragTracksThenSetsThePositionAndEnds)
{
    HWND bar = MakeControl();
    std::vector<int> trackPosDuringTrack;
    parent.SetHandler([&](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_HSCROLL)
            return std::nullopt;
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(bar, SB_CTL, &si);
        if (LOWORD(wParam) == SB_THUMBTRACK || LOWORD(wParam) == SB_THUMBPOSITION)
            trackPosDuringTrack.push_back(si.nTrackPos);
        // The bar does not keep the dragged position by itself; without this call it would not be
        // at 46 after the drag.
        if (LOWORD(wParam) == SB_THUMBPOSITION)
            SetScrollPos(bar, SB_CTL, HIWORD(wParam), TRUE);
        return 0;
    });
    MessageRecorder rec(parent);
    robot.Drag(bar, CPoint(25, 8), bar, CPoint(100, 8), 3);
    const auto requests = ScrollRequests(rec, WM_HSCROLL);
    ASSERT_GE(requests.size(), 3u);
    // The last two requests are the final position and the end, so all before them must be
    // tracking. Writing i + 2 on the left avoids an unsigned subtraction that could wrap.
    for (std::size_t i = 0; i + 2 < requests.size(); ++i)
    {
        EXPECT_EQ(requests[i].code, SB_THUMBTRACK);
        if (i > 0)
        {
            EXPECT_GT(requests[i].pos, requests[i - 1].pos);
        }
    }
    const Request& last = requests[requests.size() - 2];
    EXPECT_EQ(last.code, SB_THUMBPOSITION);
    EXPECT_EQ(last.pos, 46);  // thumb 75 of 150 pixels along, over 91 positions
    EXPECT_EQ(requests.back().code, SB_ENDSCROLL);
    // The handler notes a value for each request but SB_ENDSCROLL, hence one fewer than there are
    // requests.
    ASSERT_EQ(trackPosDuringTrack.size(), requests.size() - 1);
    for (std::size_t i = 0; i + 1 < requests.size(); ++i)
        EXPECT_EQ(trackPosDuringTrack[i], requests[i].pos);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 46);
    // A capture left behind would keep sending mouse input to the bar after the drag.
    EXPECT_EQ(GetCapture(), nullptr);
}

// The press sends one request at once. Nothing more comes up to 390, the second request comes at
// 400, and the next 100 bring two more, so repeats are faster than the first delay.
TEST_F(ScrollBarTest, HeldArrowRepeatsAfterADelayUntilReleased)
{
    HWND bar = MakeControl();
    MessageRecorder rec(parent);
    auto lines = [&] {
        int n = 0;
        for (const auto& r : ScrollRequests(rec, WM_HSCROLL))
            n += r.code == SB_LINERIGHT;
        return n;
    };
    robot.ButtonDown(bar, CPoint(192, 8));
    EXPECT_EQ(lines(), 1);
    robot.Advance(390);
    EXPECT_EQ(lines(), 1);
    robot.Advance(10);
    EXPECT_EQ(lines(), 2);
    robot.Advance(100);
    EXPECT_EQ(lines(), 4);
    robot.ButtonUp(bar, CPoint(192, 8));
    // Time must pass after the release to show that the repeat timer has stopped.
    robot.Advance(200);
    EXPECT_EQ(lines(), 4);
    EXPECT_EQ(ScrollRequests(rec, WM_HSCROLL).back().code, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, DisabledArrowAndDisabledControlSendNothing)
{
    HWND bar = MakeControl();
    MessageRecorder rec(parent);
    EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_RTDN));
    // The call reports whether anything changed, so repeating the same setting gives FALSE.
    EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_RTDN));  // already so
    robot.Click(bar, CPoint(192, 8));
    EXPECT_TRUE(ScrollRequests(rec, WM_HSCROLL).empty());
    robot.Click(bar, CPoint(5, 8));
    // The left arrow still works: one line request and one end.
    EXPECT_EQ(ScrollRequests(rec, WM_HSCROLL).size(), 2u);
    rec.Clear();
    EnableWindow(bar, FALSE);
    robot.Click(bar, CPoint(5, 8));
    EXPECT_TRUE(ScrollRequests(rec, WM_HSCROLL).empty());
}

TEST_F(ScrollBarTest, ControlKeysSendRequestsAndEndOnRelease)
{
    HWND bar = parent.Add(WC_SCROLLBAR, SBS_VERT | WS_TABSTOP, CRect(10, 10, 27, 210), kBarId);
    SetScrollRange(bar, SB_CTL, 0, 50, TRUE);
    // Keys go to the focused window, so the bar needs the focus before the robot presses any.
    SetFocus(bar);
    MessageRecorder rec(parent);
    robot.Press(VK_DOWN);
    robot.Press(VK_NEXT);
    robot.Press(VK_HOME);
    std::vector<WORD> codes;
    for (const auto& r : ScrollRequests(rec, WM_VSCROLL))
        codes.push_back(r.code);
    // Each key yields its own request and an end, so SB_ENDSCROLL separates every pair of keys.
    EXPECT_EQ(codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL, SB_TOP, SB_ENDSCROLL}));
}

// Repeats the setup with a view whose bars are part of its frame. The outer size is 217 x 117, and
// each bar takes 17 pixels, which leaves 200 x 100.
class FrameScrollBarTest : public ScrollBarTest
{
protected:
    // A child with both frame bars; its client area is 200 x 100.
    void SetUp() override
    {
        ScrollBarTest::SetUp();
        // The class was registered when parent was constructed. No ParentWindow is attached to
        // this child, so its scroll messages end in DefWindowProc and nothing moves the thumb in
        // reply.
        view = parent.Add(L"CtlTestParent", WS_HSCROLL | WS_VSCROLL, CRect(10, 10, 227, 127), 9);
    }
    HWND view = nullptr;
};

TEST_F(FrameScrollBarTest, DefaultRangeAndNothingToScrollHidesOrDisablesTheBar)
{
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    ASSERT_TRUE(GetScrollInfo(view, SB_VERT, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 100);
    CRect client;
    GetClientRect(view, client);
    EXPECT_EQ(client.Size(), CSize(200, 100));

    // A page of 200 covers all 100 positions, so the horizontal bar goes away and the client
    // height grows from 100 to 117.
    const SCROLLINFO fits = Info(0, 99, 200, 0);
    SetScrollInfo(view, SB_HORZ, &fits, TRUE);
    EXPECT_FALSE(GetWindowLongPtr(view, GWL_STYLE) & WS_HSCROLL);
    GetClientRect(view, client);
    EXPECT_EQ(client.Height(), 117);

    // The page of 100 also covers the whole range, but SIF_DISABLENOSCROLL keeps the bar visible
    // and disables it.
    const SCROLLINFO keep = Info(0, 50, 100, 0, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL);
    SetScrollInfo(view, SB_VERT, &keep, TRUE);
    EXPECT_TRUE(GetWindowLongPtr(view, GWL_STYLE) & WS_VSCROLL);
    MessageRecorder rec(view);
    // x = 208 lies right of the 200 pixel client area. The vertical bar now runs down to 117, so y
    // = 110 is on its lower arrow.
    robot.Click(view, CPoint(208, 110));  // the vertical bar's down arrow, now disabled
    EXPECT_TRUE(ScrollRequests(rec, WM_VSCROLL).empty());

    const SCROLLINFO wide = Info(0, 999, 200, 0);
    // Once the range exceeds the page again, setting it brings the hidden bar back.
    SetScrollInfo(view, SB_HORZ, &wide, TRUE);
    EXPECT_TRUE(GetWindowLongPtr(view, GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(ShowScrollBar(view, SB_BOTH, FALSE));
    GetClientRect(view, client);
    EXPECT_EQ(client.Size(), CSize(217, 117));
}

TEST_F(FrameScrollBarTest, FrameBarsReportToTheWindowItselfAndDrawTheThumbWhereThePositionIs)
{
    const SCROLLINFO si = Info(0, 999, 200, 0);
    SetScrollInfo(view, SB_HORZ, &si, TRUE);
    MessageRecorder rec(view);
    // The horizontal bar runs along the bottom of the frame, below the client area.
    CPoint rightArrow(192, 108);
    robot.Click(view, rightArrow);
    EXPECT_EQ(ScrollRequests(rec, WM_HSCROLL), (std::vector<Request>{{SB_LINERIGHT, 0, 0}, {SB_ENDSCROLL, 0, 0}}));
    rec.Clear();
    // The second press may arrive as a double-click message, and it must scroll just as a single
    // press does.
    robot.DoubleClick(view, rightArrow);  // two quick presses scroll twice
    EXPECT_EQ(
        ScrollRequests(rec, WM_HSCROLL),
        (std::vector<Request>{{SB_LINERIGHT, 0, 0}, {SB_ENDSCROLL, 0, 0}, {SB_LINERIGHT, 0, 0}, {SB_ENDSCROLL, 0, 0}}));

    // Shaft 17..183 (166 px), thumb 166 * 200 / 1000 = 33 px; at position 0 it starts at 17.
    const COLORREF thumbAtStart = robot.PixelAt(view, CPoint(30, 108));
    const COLORREF shaft = GetSysColor(COLOR_SCROLLBAR);
    EXPECT_NE(thumbAtStart, shaft);
    // The limit is 999 - 200 + 1 = 800. The thumb then spans about 150 to 183, so x = 30 shows
    // bare shaft and x = 170 the thumb.
    SetScrollPos(view, SB_HORZ, 800, TRUE);  // the last position: the thumb at the right end
    EXPECT_EQ(robot.PixelAt(view, CPoint(30, 108)), shaft);
    EXPECT_EQ(robot.PixelAt(view, CPoint(170, 108)), thumbAtStart);

    rec.Clear();
    // Starts on the thumb at its right end and pulls left, so the first tracked position must
    // already be below 800.
    robot.Drag(view, CPoint(170, 108), view, CPoint(100, 108), 2);
    const auto requests = ScrollRequests(rec, WM_HSCROLL);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.front().code, SB_THUMBTRACK);
    EXPECT_LT(requests.front().pos, 800);
    EXPECT_EQ(requests[requests.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(requests.back().code, SB_ENDSCROLL);
}

}  // namespace
