// Sending, posting, hooks, registered messages and timers.
#include <gtest/gtest.h>

#include <vector>

#include "TestWindow.h"
#include "platform/testkit/Robot.h"

namespace
{

// Exercises the message paths one by one: direct sends, the posted queue, a hook on retrieval,
// registered numbers and timers. Posted messages and timer ticks reach a handler only when the
// robot pumps or advances its clock, whereas SendMessage calls the handler at once. Time is the
// robot's manual clock, so tick counts are exact. The two message numbers lie in the WM_APP range,
// which is reserved for an application's own use.
constexpr UINT kPing = WM_APP + 1;
constexpr UINT kPong = WM_APP + 2;

TEST(Messaging, SendIsSynchronousAndReentrant)
{
    Robot robot;
    std::vector<int> trace;
    HWND a = MakeTestWindow(CRect(0, 0, 100, 100));
    HWND b = MakeTestWindow(CRect(0, 0, 100, 100));
    SetHandler(a, [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m != kPing)
            return std::nullopt;
        trace.push_back(static_cast<int>(w));
        // A send from inside a send runs to completion before this one returns.
        if (w < 3)
            return SendMessage(b, kPong, w + 1) + 100;
        return 3;
    });
    SetHandler(b, [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m != kPong)
            return std::nullopt;
        trace.push_back(-static_cast<int>(w));
        // Hands the other window's answer back unchanged, so only the first handler adds to the
        // result.
        return SendMessage(a, kPing, w + 1);
    });
    // The sends nest with w = 0, 1, 2, 3, 4. The innermost answers 3, the call with 2 makes it
    // 103, and the call with 0 makes it 203.
    EXPECT_EQ(SendMessage(a, kPing, 0), 3 + 100 + 100);
    EXPECT_EQ(trace, (std::vector<int>{0, -1, 2, -3, 4}));
}

TEST(Messaging, PostedMessagesArriveInOrderAfterTheCurrentOne)
{
    Robot robot;
    std::vector<WPARAM> seen;
    HWND w = MakeTestWindow(CRect(0, 0, 50, 50));
    SetHandler(w, [&](HWND hwnd, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (m != kPing)
            return std::nullopt;
        seen.push_back(wp);
        // Message 2 is already queued when 1 is handled, so the two posted here line up behind it.
        if (wp == 1)
        {
            PostMessage(hwnd, kPing, 3);
            PostMessage(hwnd, kPing, 4);
        }
        return 0;
    });
    PostMessage(w, kPing, 1);
    PostMessage(w, kPing, 2);
    // Posting only queues; nothing runs before the pump.
    EXPECT_TRUE(seen.empty());
    robot.Pump();
    EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 3, 4}));
}

TEST(Messaging, StaleHandlesAreRefused)
{
    Robot robot;
    HWND w = MakeTestWindow(CRect(0, 0, 50, 50));
    DestroyWindow(w);
    EXPECT_FALSE(IsWindow(w));
    // A send to a destroyed window answers 0, and the calls that report success answer FALSE.
    EXPECT_EQ(SendMessage(w, kPing), 0);
    EXPECT_FALSE(PostMessage(w, kPing));
    EXPECT_FALSE(DestroyWindow(w));
    EXPECT_FALSE(SetWindowText(w, L"x"));
    RECT r{};
    EXPECT_FALSE(GetWindowRect(w, &r));
    // A new window never reuses the old handle.
    HWND again = MakeTestWindow(CRect(0, 0, 50, 50));
    EXPECT_NE(again, w);
}

// A hook is a plain function without a context argument, so it reaches the test's vector and its
// own handle through globals.
std::vector<UINT>* g_hooked = nullptr;
HHOOK g_hook = nullptr;
LRESULT RecordingHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    // Counts messages taken off the queue, not ones merely looked at. The lower bound at WM_APP
    // drops system messages such as painting, which would make the list unpredictable.
    if (code == HC_ACTION && wParam == PM_REMOVE && m->message >= WM_APP)
        g_hooked->push_back(m->message);
    // Passes the call on so that other hooks in the chain still run.
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

TEST(Messaging, GetMessageHookSeesExactlyTheMessagesRemoved)
{
    Robot robot;
    std::vector<UINT> hooked;
    // The vector is local to this test, so the hook has to be removed before the test returns.
    g_hooked = &hooked;
    g_hook = SetWindowsHookEx(WH_GETMESSAGE, &RecordingHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
    HWND w = MakeTestWindow(CRect(0, 0, 50, 50));
    PostMessage(w, kPing);
    PostMessage(w, kPong);
    SendMessage(w, kPing + 10);  // sent, never queued: not seen by the hook
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, kPing);
    EXPECT_TRUE(hooked.empty());  // a peek that leaves the message reports it as not removed
    robot.Pump();
    EXPECT_EQ(hooked, (std::vector<UINT>{kPing, kPong}));
    EXPECT_TRUE(UnhookWindowsHookEx(g_hook));
    PostMessage(w, kPing);
    robot.Pump();
    // Unhooked, the third posted message goes by unrecorded and the count stays at 2.
    EXPECT_EQ(hooked.size(), 2u);
}

TEST(Messaging, RegisteredMessagesShareOneNumberPerName)
{
    const UINT a = RegisterWindowMessage(L"End Plot Style Table Dialog");
    const UINT b = RegisterWindowMessage(L"End Plot Style Table Dialog");
    const UINT c = RegisterWindowMessage(L"Another message");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Registered messages get numbers from 0xC000 to 0xFFFF, apart from the WM_APP range; 0 means
    // failure, as for the empty name below.
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessage(L""), 0u);
}

TEST(Timers, FireOnTheManualClockWithoutPilingUp)
{
    Robot robot;
    std::vector<std::int64_t> ticks;
    HWND w = MakeTestWindow(CRect(0, 0, 50, 50));
    SetHandler(w, [&](HWND, UINT m, WPARAM id, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER && id == 9029)
            ticks.push_back(robot.Clock().NowMs());
        return std::nullopt;
    });
    const std::int64_t start = robot.Clock().NowMs();
    EXPECT_EQ(SetTimer(w, 9029, 50, nullptr), 9029u);
    // The tick is due at exactly 50 ms: none at 49, one at 50.
    robot.Advance(49);
    EXPECT_TRUE(ticks.empty());
    robot.Advance(1);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], start + 50);
    // Another 100 ms brings the ticks due at 100 and 150, three in all.
    robot.Advance(100);
    EXPECT_EQ(ticks.size(), 3u);
    // A clock that jumps far ahead yields one tick, not one per missed interval.
    robot.Clock().Advance(1000);
    robot.Pump();
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(KillTimer(w, 9029));
    robot.Advance(500);
    EXPECT_EQ(ticks.size(), 4u);
    // The timer is already gone, so a second kill reports failure.
    EXPECT_FALSE(KillTimer(w, 9029));
}

TEST(Timers, SettingAgainRestartsTheInterval)
{
    Robot robot;
    int ticks = 0;
    HWND w = MakeTestWindow(CRect(0, 0, 50, 50));
    SetHandler(w, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER)
            ++ticks;
        return std::nullopt;
    });
    SetTimer(w, 1, 10, nullptr);
    robot.Advance(8);
    // Setting the same id again at 8 ms moves the due time from 10 to 18. At 16 there is still no
    // tick, and 2 ms later comes the first.
    EXPECT_EQ(SetTimer(w, 1, 10, nullptr), 1u);
    EXPECT_EQ(SetTimer(w, 7, 10, nullptr), 7u);
    EXPECT_EQ(SetTimer(w, 7, 10, nullptr), 7u);  // restarting answers the timer's id too
    // The handler counts ticks of any id, so the second timer has to go before time moves on.
    KillTimer(w, 7);
    robot.Advance(8);
    EXPECT_EQ(ticks, 0);
    robot.Advance(2);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
