// The framework's tips over truncated items, as a user rests the pointer on controls.
#include <gtest/gtest.h>

#include <string>

#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ListBox.h"
#include "platform/mfc/DataExchange.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"
#include "src/framework/FenuiBaseDialog.h"
#include "src/framework/FenuiComboBox.h"
#include "src/framework/FenuiListBox.h"
#include "src/framework/FenuiTipWindow.h"

namespace
{

enum : int
{
    kTemplate = 910,
    kCombo = 1300,
    kList = 1301,
};

const wchar_t kLong[] = L"A description far too long for the field";
const wchar_t kShort[] = L"Pen";

// The fixed width of 60 dialog units is what makes kLong too wide and lets kShort fit; a change of
// the width or the texts has to keep both true.
DialogItemTemplate Item(const wchar_t* cls, int id, DWORD style, short y, short cy)
{
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    item.x = 10;
    item.y = y;
    item.cx = 60;
    item.cy = cy;
    return item;
}

DialogTemplate TipTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION;
    t.cx = 200;
    t.cy = 120;
    t.title = L"Tips";
    // The combo box's height of 80 includes its dropped list. Closed, it takes just the field's
    // height and stays clear of the list box at 40.
    t.items = {
        Item(WC_COMBOBOX, kCombo, CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 80),
        Item(WC_LISTBOX, kList, WS_BORDER | LBS_NOINTEGRALHEIGHT, 40, 50),
    };
    return t;
}

const DialogTemplate kDialog = TipTemplate();
const ResourceEntry kEntries[] = {{ResourceType::Dialog, kTemplate, &kDialog, sizeof(kDialog)}};
const ResourceTable kTable{kEntries, 1};

class CTipDialog : public CFenuiBaseDialog
{
public:
    CTipDialog() : CFenuiBaseDialog(kTemplate) {}
    CFenuiComboBox m_combo;
    CFenuiListBox m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kCombo, m_combo);
        DDX_Control(pDX, kList, m_list);
    }
    BOOL OnInitDialog() override
    {
        CFenuiBaseDialog::OnInitDialog();
        // Turns the tips on for the dialog; 0 turns them off again.
        SetUseTips(2);
        // The order fixes the indexes the tests use in both controls: 0 is the text that fits, 1
        // the one that is too long.
        for (const wchar_t* text : {kShort, kLong})
        {
            m_combo.AddString(text);
            m_list.AddString(text);
        }
        return TRUE;
    }
};

class FenuiTips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommonControls();
        SetProgramResourceTable(&kTable);
        ASSERT_TRUE(m_dialog.Create(kTemplate));
        m_dialog.ShowWindow(SW_SHOW);
        m_robot.Pump();
    }
    void TearDown() override
    {
        if (m_dialog.m_hWnd)
            m_dialog.DestroyWindow();
        SetProgramResourceTable(nullptr);
    }

    // rcItem is the part of the combo box that shows the selection, without the drop button, in
    // client coordinates.
    CPoint FieldPoint() const
    {
        COMBOBOXINFO info;
        m_dialog.m_combo.GetComboBoxInfo(&info);
        return CRect(info.rcItem).CenterPoint();
    }
    CPoint ListItemPoint(int index) const
    {
        CRect rc;
        m_dialog.m_list.GetItemRect(index, &rc);
        return rc.CenterPoint();
    }
    // There may be no tip window at all, so null counts as no tip. TipShown asks for visibility
    // besides, as a window that exists may be hidden.
    HWND TipOf(CFenuiTips& tips) const { return tips.GetTipWindow() ? tips.GetTipWindow()->m_hWnd : nullptr; }
    bool TipShown(CFenuiTips& tips) const { return TipOf(tips) && ::IsWindowVisible(TipOf(tips)); }

    Robot m_robot;
    CTipDialog m_dialog;
};

TEST_F(FenuiTips, RestingOnATruncatedSelectionShowsTheWholeTextOverTheField)
{
    m_dialog.m_combo.SetCurSel(1);
    m_robot.MoveTo(m_dialog.m_combo.m_hWnd, FieldPoint());
    // Stops 20 ms short of the delay; the 40 ms below then end 20 ms past it. The tip may appear
    // in between and not earlier.
    m_robot.Advance(CFenuiTips::kTipDelayMs - 20);
    EXPECT_FALSE(TipShown(m_dialog.m_combo));

    m_robot.Advance(40);
    ASSERT_TRUE(TipShown(m_dialog.m_combo));
    EXPECT_EQ(m_dialog.m_combo.GetTipWindow()->GetTipText(), CString(kLong));
    COMBOBOXINFO info;
    m_dialog.m_combo.GetComboBoxInfo(&info);
    CRect field(info.rcItem), tip;
    // The field is in the combo box's coordinates and the tip's rectangle in those of the screen,
    // so one has to be converted before they are compared.
    m_dialog.m_combo.ClientToScreen(&field);
    ::GetWindowRect(TipOf(m_dialog.m_combo), &tip);
    EXPECT_EQ(tip.TopLeft(), field.TopLeft());
    EXPECT_GT(tip.Width(), field.Width());
    EXPECT_EQ(m_robot.PixelAt(TipOf(m_dialog.m_combo), CPoint(tip.Width() - 3, 2)), CFenuiTips::kTipColor);

    // The tip lets the pointer through and goes when the pointer leaves the field.
    m_robot.MoveTo(m_dialog.m_list.m_hWnd, CPoint(2, 2));
    m_robot.Advance(10);
    EXPECT_FALSE(TipShown(m_dialog.m_combo));
}

TEST_F(FenuiTips, ItemsThatFitGetNoTip)
{
    m_dialog.m_combo.SetCurSel(0);
    m_robot.MoveTo(m_dialog.m_combo.m_hWnd, FieldPoint());
    m_robot.MoveTo(m_dialog.m_list.m_hWnd, ListItemPoint(0));
    // The wait is longer than the delay that brings up a tip over a long item, so it is the
    // fitting text that prevents one.
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    EXPECT_FALSE(TipShown(m_dialog.m_combo));
    EXPECT_FALSE(TipShown(m_dialog.m_list));
}

TEST_F(FenuiTips, AListItemTooWideGetsItsTipAndAClickHidesIt)
{
    m_robot.MoveTo(m_dialog.m_list.m_hWnd, ListItemPoint(1));
    m_robot.Advance(CFenuiTips::kTipDelayMs + 20);
    ASSERT_TRUE(TipShown(m_dialog.m_list));
    EXPECT_EQ(m_dialog.m_list.GetTipItem(), 1);

    m_robot.Click(m_dialog.m_list.m_hWnd, ListItemPoint(1));
    EXPECT_FALSE(TipShown(m_dialog.m_list));
    // The click lands where the tip is shown and still selects item 1, so the tip passes it on to
    // the list below.
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 1);
}

TEST_F(FenuiTips, NoTipsWhileTheDialogsTipModeIsOff)
{
    // Switched off after the controls exist and are filled, so the mode must count at the time the
    // pointer rests. Item 1 would get a tip otherwise.
    m_dialog.SetUseTips(0);
    m_robot.MoveTo(m_dialog.m_list.m_hWnd, ListItemPoint(1));
    m_robot.Advance(CFenuiTips::kTipDelayMs + 50);
    EXPECT_FALSE(TipShown(m_dialog.m_list));
}

TEST(FenuiTipRules, TruncationAndPlacementOnTheScreen)
{
    // Truncated means strictly wider than the field: 101 in 100 is, exactly 100 is not. An empty
    // rectangle is never truncated, although 500 is wider than 0.
    EXPECT_TRUE(CFenuiTips::IsTruncated(101, CRect(0, 0, 100, 20)));
    EXPECT_FALSE(CFenuiTips::IsTruncated(100, CRect(0, 0, 100, 20)));
    EXPECT_FALSE(CFenuiTips::IsTruncated(500, CRect()));

    const CRect screen(0, 0, 800, 600);
    // The field is 50 by 20 and the text 200 by 14. The corner stays, the width takes the text
    // with some margin, and the height remains the field's 20.
    const CRect grown = CFenuiTips::PlaceTipWindow(CRect(10, 10, 60, 30), CSize(200, 14), screen);
    EXPECT_EQ(grown.TopLeft(), CPoint(10, 10));
    EXPECT_GT(grown.Width(), 200);
    EXPECT_EQ(grown.Height(), 20);
    // From the field's left edge the tip would reach beyond 1000, and 590 plus a height of 20 is
    // 610. It has to end at the screen's edges, 800 and 600.
    const CRect atEdge = CFenuiTips::PlaceTipWindow(CRect(700, 590, 750, 610), CSize(300, 14), screen);
    EXPECT_EQ(atEdge.right, 800);
    EXPECT_EQ(atEdge.bottom, 600);
    // A text of 900 cannot fit into 800, so the left edge wins and the beginning of the text stays
    // readable.
    const CRect tooWide = CFenuiTips::PlaceTipWindow(CRect(100, 10, 150, 30), CSize(900, 14), screen);
    EXPECT_EQ(tooWide.left, 0);
}

}  // namespace
