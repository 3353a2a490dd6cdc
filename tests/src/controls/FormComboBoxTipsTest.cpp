// The framework's tips over truncated items count the sample a property combo box draws
// in front of the text, in the selection field and in the open list.
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"
#include "src/controls/FormLineTypeComboBox.h"
#include "src/framework/FenuiBaseDialog.h"
#include "src/framework/FenuiListBox.h"
#include "src/framework/FenuiTipWindow.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kTemplateId = 911;
constexpr int kComboId = 1300;
constexpr int kDashed = 2;  // "Dashed": a short text behind a sample three items high wide

DialogTemplate TipTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION;
    t.cx = 200;
    t.cy = 120;
    t.title = L"Combo tips";
    return t;
}

// Static storage matters here: kEntries keeps the address of this template and kTable points at
// kEntries, so both must outlive each dialog created while the table is registered. The order of
// the three definitions follows those references.
const DialogTemplate kDialog = TipTemplate();
const ResourceEntry kEntries[] = {{ResourceType::Dialog, kTemplateId, &kDialog, sizeof(kDialog)}};
const ResourceTable kTable{kEntries, 1};

class CTipDialog : public CFenuiBaseDialog
{
public:
    CTipDialog() : CFenuiBaseDialog(kTemplateId, nullptr, GetModuleHandle(nullptr)) {}
    CFormLineTypeComboBox m_linetype;

protected:
    // The combo box is created here, inside m_dialog.Create, so Field() has a window to ask as
    // soon as SetUp has passed its assertion. The rectangle makes the box 300 wide, a figure
    // NarrowToTheText counts on.
    BOOL OnInitDialog() override
    {
        CFenuiBaseDialog::OnInitDialog();
        SetUseTips(2);
        m_linetype.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_CHILD | WS_VISIBLE,
                          CRect(10, 10, 310, 200), this, kComboId);
        return TRUE;
    }
};

class FormComboBoxTips : public ResourceLibrary
{
protected:
    // The resource table has to be registered before Create, which finds the template by its id.
    // The dialog is then shown and the messages pumped, because the tests need a visible window
    // under the pointer.
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        InitCommonControls();
        SetProgramResourceTable(&kTable);
        ASSERT_TRUE(m_dialog.Create(kTemplateId));
        m_dialog.ShowWindow(SW_SHOW);
        m_robot.Pump();
    }
    void TearDown() override
    {
        // When Create failed there is no window to destroy. Otherwise the dialog goes while its
        // resource table is still registered.
        if (m_dialog.m_hWnd)
            m_dialog.DestroyWindow();
        SetProgramResourceTable(nullptr);
        ResourceLibrary::TearDown();
    }
    // Returns the selection field, without the drop-down button and borders, in the combo box's
    // client coordinates. It is read afresh at each call, so it follows a resize.
    CRect Field() const
    {
        COMBOBOXINFO info;
        m_dialog.m_linetype.GetComboBoxInfo(&info);
        return CRect(info.rcItem);
    }
    // Narrows the combo box until its field holds the text alone but not sample and text.
    void NarrowToTheText()
    {
        CFormLineTypeComboBox& combo = m_dialog.m_linetype;
        // The qualified call picks the base class's extent, which is compared below as the text's
        // width alone; the sample's width is added separately.
        const int nText = combo.CFenuiComboBox::GetContentExtent(kDashed);
        // 300 is the width given in OnInitDialog, so this holds only while the box still has that
        // width. A field 280 wide would leave 20 for button and borders, and a text of 40 would
        // then give a box of 40 + 10 + 20 = 70.
        const int nButtonAndBorders = 300 - Field().Width();
        combo.MoveWindow(10, 10, nText + 10 + nButtonAndBorders, 190);
        m_robot.Pump();
        // These two bounds are the premise of the tip tests: the text by itself fits, and only the
        // added sample makes the item too wide. If the sample took 10 or less, the second one
        // would fail.
        ASSERT_LT(nText, Field().Width());
        ASSERT_GT(nText + combo.GetSampleWidth(), Field().Width());
    }
    // A tip window may be absent, not yet created or merely hidden, so the three checks run in
    // that order.
    static bool Shown(CFenuiTips& tips)
    {
        return tips.GetTipWindow() && tips.GetTipWindow()->m_hWnd && ::IsWindowVisible(tips.GetTipWindow()->m_hWnd);
    }

    Robot m_robot;
    CTipDialog m_dialog;
};

TEST_F(FormComboBoxTips, AFieldTooNarrowForSampleAndTextShowsTheTipBelowItsTopEdge)
{
    CFormLineTypeComboBox& combo = m_dialog.m_linetype;
    combo.SetValue(kDashed);
    NarrowToTheText();
    m_robot.MoveTo(combo.m_hWnd, Field().CenterPoint());
    // The wait runs 50 ms past the tip delay, so a missing tip is not just a late one.
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    ASSERT_TRUE(Shown(combo));
    EXPECT_EQ(combo.GetTipWindow()->GetTipText(), CString(L"Dashed"));
    EXPECT_EQ(combo.GetTipRect().top, Field().top + 1);
    EXPECT_EQ(combo.GetTipRect().bottom, Field().bottom);
}

// The counterpart of the narrow case: same value, pointer position and wait, but the box keeps its
// full width, so the width alone decides.
TEST_F(FormComboBoxTips, AWideFieldShowsNoTip)
{
    CFormLineTypeComboBox& combo = m_dialog.m_linetype;
    combo.SetValue(kDashed);
    m_robot.MoveTo(combo.m_hWnd, Field().CenterPoint());
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    EXPECT_FALSE(Shown(combo));
}

TEST_F(FormComboBoxTips, TheOpenListFitsItsItemsAndANarrowerOneShowsAnItemsTip)
{
    CFormLineTypeComboBox& combo = m_dialog.m_linetype;
    NarrowToTheText();
    m_robot.Click(combo.m_hWnd);
    ASSERT_TRUE(combo.GetDroppedState());
    CFenuiListBox* pList = combo.GetListBox();
    ASSERT_NE(pList, nullptr);
    CRect item;
    pList->GetItemRect(kDashed, &item);
    // The list drops wider than the box, wide enough for the item's sample and text: no tip.
    m_robot.MoveTo(pList->m_hWnd, item.CenterPoint());
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    EXPECT_FALSE(Shown(*pList));
    // A list held narrower (as on a screen too narrow for it) shows the item's tip.
    CRect list;
    pList->GetWindowRect(&list);
    pList->SetWindowPos(nullptr, 0, 0, Field().Width(), list.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect other;
    pList->GetItemRect(kDashed + 1, &other);
    // Visiting the next item first makes the return to kDashed a change of item rather than a move
    // within the item the pointer was already on.
    m_robot.MoveTo(pList->m_hWnd, other.CenterPoint());
    // Read again because the list has been resized: the centre of the old, wider rectangle could
    // lie outside the narrowed list.
    pList->GetItemRect(kDashed, &item);
    m_robot.MoveTo(pList->m_hWnd, item.CenterPoint());
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    ASSERT_TRUE(Shown(*pList));
    EXPECT_EQ(pList->GetTipItem(), kDashed);
    EXPECT_EQ(pList->GetTipRect().bottom, item.bottom + 2);
    EXPECT_EQ(pList->GetTipRect().top, item.top);
    // Closes the list again, so that the dialog is not destroyed with it open.
    m_robot.Press(VK_ESCAPE);
}

}  // namespace
