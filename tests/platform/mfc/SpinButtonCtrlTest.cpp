// CSpinButtonCtrl over a real up-down control with an edit buddy.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ControlTestParent.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/SpinButtonCtrl.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

// Checks an up-down control together with the edit that shows its number. The fixture creates both
// under one parent but does not join them, so the first test sees a control with its initial range
// and the second sets the buddy itself. From then on the number travels both ways: a new position
// is written to the edit, and text put into the edit is read back as the position.
constexpr int kEditId = 30, kSpinId = 31;

class SpinButtonCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_NUMBER, CRect(20, 20, 100, 44), &parent, kEditId));
        ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(100, 20, 116, 44),
                                &parent, kSpinId));
    }
    Robot robot;
    CControlTestParent parent;
    CEdit edit;
    CSpinButtonCtrl spin;
};

TEST_F(SpinButtonCtrlTest, NewControlRunsFromAHundredDownToZero)
{
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(spin.GetRange(), MAKELONG(0, 100));  // upper in the low word
    EXPECT_EQ(spin.GetBase(), 10u);
}

TEST_F(SpinButtonCtrlTest, BuddyShowsThePositionAndTheUpArrowCountsTowardsTheUpperLimit)
{
    EXPECT_EQ(spin.SetBuddy(&edit), nullptr);
    EXPECT_EQ(spin.GetBuddy(), &edit);  // the buddy's own object
    // With the upper limit above the lower one, the up arrow adds: 7 becomes 8.
    spin.SetRange32(0, 50);
    spin.SetPos32(7);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"7");

    MessageRecorder recorder(parent);
    CRect client;
    spin.GetClientRect(client);
    // A quarter of the way down lies within the upper arrow.
    robot.Click(spin, CPoint(client.Width() / 2, client.Height() / 4));
    EXPECT_EQ(spin.GetPos32(), 8);
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"8");
    const std::vector<UINT> codes = recorder.NotificationCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UDN_DELTAPOS), 1);

    // Emptied first, so that the inserted text is the whole content.
    edit.SetWindowText(L"");
    edit.ReplaceSel(L"45");
    BOOL error = TRUE;
    EXPECT_EQ(spin.GetPos32(&error), 45);  // read back from the buddy
    EXPECT_FALSE(error);
    // SetPos answers the previous position, 45, and 60 is cut to the upper limit of 50.
    EXPECT_EQ(spin.SetPos(60), 45);
    EXPECT_EQ(spin.GetPos(), 50);  // clamped to the range, no error in the high word
}

}  // namespace
