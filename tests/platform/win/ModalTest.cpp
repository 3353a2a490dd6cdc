// Nested modal loops driven by the robot's answers, and a loop left without one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "platform/testkit/Robot.h"

namespace
{

// A minimal modal window: runs its loop until it is closed, returning the id clicked.
int RunModal(HWND owner, const wchar_t* title, int* result)
{
    // The box is created without a parent, which makes it a top-level window; GWLP_HWNDPARENT then
    // sets its owner, not a parent.
    HWND box = MakeTestWindow(CRect(100, 100, 300, 200), nullptr, WS_CAPTION | WS_SYSMENU);
    SetWindowLongPtr(box, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // The title has to be in place before the loop starts, because the robot picks its answer by
    // title.
    SetWindowText(box, title);
    bool done = false;
    *result = IDCANCEL;
    // The handler refers to locals of this function. That holds because the box is destroyed
    // before the function returns.
    SetHandler(box, [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONUP)
        {
            *result = IDOK;
            done = true;
        }
        if (m == WM_KEYDOWN && w == VK_RETURN)
        {
            *result = IDYES;
            done = true;
        }
        // Closing leaves the result as it is, IDCANCEL unless a click or Enter came first, and
        // destroys the window, hence the IsWindow check after the loop.
        if (m == WM_CLOSE)
        {
            done = true;
            DestroyWindow(h);
            return 0;
        }
        return std::nullopt;
    });
    RunModalLoop(box, owner, [&] { return done; });
    // Read before the box is destroyed, so it shows that the loop itself enabled the owner again.
    const bool ownerEnabledAfter = IsWindowEnabled(owner);
    if (IsWindow(box))
        DestroyWindow(box);
    return ownerEnabledAfter ? 1 : 0;
}

TEST(Modal, AnswerDrivesTheNestedLoopAndTheOwnerIsDisabledMeanwhile)
{
    Robot robot;
    HWND owner = MakeTestWindow(CRect(0, 0, 400, 300));
    bool ownerWasDisabled = false;
    robot.OnModal(L"Question", [&](HWND box, Robot& r) {
        // Sampled while the loop is running; the function's return value covers the state
        // afterwards.
        ownerWasDisabled = !IsWindowEnabled(owner);
        r.Press(VK_RETURN);
        (void)box;
    });
    int result = 0;
    EXPECT_EQ(RunModal(owner, L"Question", &result), 1);
    EXPECT_EQ(result, IDYES);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_EQ(robot.AnswersRun(), 1);
}

TEST(Modal, NestedModalLoopsEachGetTheirAnswer)
{
    Robot robot;
    HWND owner = MakeTestWindow(CRect(0, 0, 400, 300));
    int inner = 0;
    robot.OnModal(L"Outer", [&](HWND box, Robot& r) {
        // The inner loop runs inside the outer one's answer... after the answer returns.
        PostMessage(box, WM_APP + 5);
        // Takes over from the handler RunModal installed, so the outer loop's flag is never set
        // and the loop ends when the window is destroyed. The message posted above is still queued
        // and reaches this handler. The box is captured by value because the answer's parameter is
        // gone by the time the handler runs.
        SetHandler(box, [&, box](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_APP + 5)
            {
                // Does not return until the inner loop has ended, so the outer window is asked to
                // close only afterwards.
                RunModal(box, L"Inner", &inner);
                PostMessage(box, WM_CLOSE);
            }
            if (m == WM_CLOSE)
            {
                DestroyWindow(box);
                return 0;
            }
            return std::nullopt;
        });
        (void)r;
    });
    // The click's button release is what makes the inner box answer IDOK.
    robot.OnModal(L"Inner", [](HWND box, Robot& r) { r.Click(box); });
    int outer = 0;
    RunModal(owner, L"Outer", &outer);
    EXPECT_EQ(inner, IDOK);
    EXPECT_EQ(robot.AnswersRun(), 2);
}

TEST(Modal, AWindowWithoutAnAnswerFailsTheTestAndIsCancelled)
{
    int result = 0;
    std::vector<std::wstring> unanswered;
    // The macro expects exactly one non-fatal failure containing the text. The robot lives inside
    // the block, so failures reported up to its destruction are caught, and the values needed
    // later are copied to variables outside.
    EXPECT_NONFATAL_FAILURE(
        {
            Robot robot;
            HWND owner = MakeTestWindow(CRect(0, 0, 400, 300));
            RunModal(owner, L"Nobody answers", &result);
            unanswered = robot.Unanswered();
        },
        "Nobody answers");
    // Neither a click nor Enter came, so the initial value stands.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(unanswered, std::vector<std::wstring>{L"Nobody answers"});
}

TEST(Modal, AnAnswerThatLeavesTheWindowOpenFailsInsteadOfHanging)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            Robot robot;
            HWND owner = MakeTestWindow(CRect(0, 0, 400, 300));
            robot.OnModal(L"Stubborn", [](HWND, Robot&) {});
            RunModal(owner, L"Stubborn", &result);
        },
        "still open after its answer");
    EXPECT_EQ(result, IDCANCEL);
}

// Like a dialog with unsaved changes: closing it asks first, and only Yes closes it.
void RunModalThatAsksBeforeClosing(HWND owner, int* questions)
{
    HWND box = MakeTestWindow(CRect(100, 100, 300, 200), nullptr, WS_CAPTION | WS_SYSMENU);
    SetWindowLongPtr(box, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    SetWindowText(box, L"Unsaved work");
    // Each attempt to close counts as one question. The window survives unless the nested box
    // returns IDYES, so a cancelled question keeps it open.
    SetHandler(box, [questions](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_CLOSE)
            return std::nullopt;
        ++*questions;
        int answer = 0;
        RunModal(h, L"Discard the changes?", &answer);
        if (answer == IDYES)
            DestroyWindow(h);
        return 0;
    });
    // The condition never becomes true, so only the destruction of the box can end this loop.
    RunModalLoop(box, owner, [] { return false; });
    if (IsWindow(box))
        DestroyWindow(box);
}

TEST(Modal, AWindowThatAsksWhenCancelledAndIsNotAnsweredIsDestroyedInsteadOfCancelledForever)
{
    int questions = 0;
    // More than one failure is expected here: the question goes unanswered as well as the window
    // that asks it. EXPECT_NONFATAL_FAILURE accepts just one, so they are collected in an array.
    testing::TestPartResultArray failures;
    {
        // Declared before the robot, so it is destroyed after it and still catches what the robot
        // reports while shutting down. The inner scope restores normal reporting before the checks
        // below.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        Robot robot;
        HWND owner = MakeTestWindow(CRect(0, 0, 400, 300));
        RunModalThatAsksBeforeClosing(owner, &questions);
    }
    // One question means the window was asked to close once and then destroyed, not cancelled
    // again and again.
    EXPECT_EQ(questions, 1);
    // Fatal because the index of the last failure would be -1 for an empty array.
    ASSERT_GT(failures.size(), 0);
    const std::string last = failures.GetTestPartResult(failures.size() - 1).message();
    EXPECT_NE(last.find("'Unsaved work'"), std::string::npos) << last;
    EXPECT_NE(last.find("did not close when cancelled"), std::string::npos) << last;
}

}  // namespace
