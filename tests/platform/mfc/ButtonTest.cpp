// CButton over real buttons: an owner-drawn button draws through the object with the
// pressed state, and check boxes answer their state.
#include <gtest/gtest.h>

#include <vector>

#include "ControlTestParent.h"
#include "platform/mfc/Button.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kId = 60;

// Keeps a copy of each draw request instead of drawing, because the structure belongs to the
// caller and the test reads it after the call.
class CSwatchButton : public CButton
{
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(*dis); }
};

class ButtonTest : public ::testing::Test
{
protected:
    Robot robot;
    CControlTestParent parent;
};

TEST_F(ButtonTest, OwnerDrawnButtonDrawsThroughTheObjectPressedWhileHeld)
{
    CSwatchButton button;
    ASSERT_TRUE(button.Create(L"Colour", BS_OWNERDRAW | WS_VISIBLE, CRect(20, 20, 120, 50), &parent, kId));
    robot.Pump();
    ASSERT_FALSE(button.drawn.empty());
    EXPECT_EQ(button.drawn.back().CtlType, ODT_BUTTON);
    EXPECT_EQ(button.drawn.back().CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(button.drawn.back().hwndItem, button.m_hWnd);
    EXPECT_EQ(button.drawn.back().itemState & ODS_SELECTED, 0u);

    // Recording starts after creation, so the list holds just what the press and release cause.
    MessageRecorder recorder(parent);
    robot.ButtonDown(button);
    robot.Pump();
    // The button is still held here, so the pressed state must show in the redraw before any
    // release.
    EXPECT_NE(button.drawn.back().itemState & ODS_SELECTED, 0u);
    EXPECT_NE(button.GetState() & BST_PUSHED, 0u);
    robot.ButtonUp(button);
    robot.Pump();
    EXPECT_EQ(button.drawn.back().itemState & ODS_SELECTED, 0u);
    EXPECT_NE(button.drawn.back().itemState & ODS_FOCUS, 0u);
    // The parent may receive other messages as well, so only WM_COMMAND from this button counts.
    // Press and release together must give one BN_CLICKED, with nothing sent for the press alone.
    std::vector<UINT> codes;
    for (const RecordedMessage& m : recorder.Messages())
        if (m.message == WM_COMMAND && m.from == static_cast<UINT_PTR>(kId))
            codes.push_back(m.code);
    EXPECT_EQ(codes, (std::vector<UINT>{BN_CLICKED}));
}

TEST_F(ButtonTest, CheckBoxAnswersItsStateAndStyle)
{
    // The control exists before its object; SubclassDlgItem then finds it by id and attaches check
    // to it.
    parent.AddChild(WC_BUTTON, BS_AUTO3STATE, CRect(20, 60, 160, 80), kId, L"Adaptive");
    CButton check;
    ASSERT_TRUE(check.SubclassDlgItem(kId, &parent));
    EXPECT_EQ(check.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_AUTO3STATE));
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_UNCHECKED));
    // An automatic three-state box moves itself on with each click: unchecked, checked,
    // indeterminate. No handler in this test sets the state.
    robot.Click(check);
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_CHECKED));
    robot.Click(check);
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_INDETERMINATE));
    check.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_UNCHECKED));
    // Click() from code must advance the state just as the robot's mouse click does.
    check.Click();
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_CHECKED));
}

}  // namespace
