// CComboBox over a real owner-drawn drop-down list: the control's measure and draw
// requests reach the object's virtuals through the parent, whether the object created
// the box or subclassed one a template made.
#include <gtest/gtest.h>

#include <vector>

#include "ControlTestParent.h"
#include "platform/ctl/ListBox.h"
#include "platform/mfc/ComboBox.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kId = 41;
// The item number that stands for the selection field when measuring, and for no selection when
// drawing.
constexpr UINT kField = static_cast<UINT>(-1);

// Records what the control asks of its owner. The requests are copied, since the structures belong
// to the caller.
class CSampleComboBox : public CComboBox
{
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<MEASUREITEMSTRUCT> measured;
    std::vector<ULONG_PTR> deleted;

    void DeleteItem(LPDELETEITEMSTRUCT dis) override { deleted.push_back(dis->itemData); }
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(*dis); }
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        // The copy is taken before the height is filled in, so it holds the request as it came.
        // The two heights differ so that a mix-up of field and items shows.
        measured.push_back(*mis);
        mis->itemHeight = mis->itemID == kField ? 24 : 19;
    }
    // The last drawing of the selection field.
    const DRAWITEMSTRUCT* LastField() const
    {
        // Searches from the newest request back; ODS_COMBOBOXEDIT tells the field from the rows of
        // the list. The pointer goes into drawn, so it is stale once that vector is cleared or
        // grows, and the tests fetch it again after each pump.
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            if (it->itemState & ODS_COMBOBOXEDIT)
                return &*it;
        return nullptr;
    }
    void Fill()
    {
        for (const wchar_t* text : {L"Solid", L"Dashed", L"Dotted"})
            AddString(text);
    }
};

// CBS_HASSTRINGS makes the control keep the texts although the owner draws them; GetLBText and the
// searches below rely on that.
constexpr DWORD kStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_VISIBLE;

class ComboBoxTest : public ::testing::Test
{
protected:
    Robot robot;
    CControlTestParent parent;
    // Declared last, so it is destroyed first, while the parent object still exists.
    CSampleComboBox combo;
};

TEST_F(ComboBoxTest, CreatedBoxMeasuresThroughTheObjectAndDrawsTheFieldWithItsState)
{
    ASSERT_TRUE(combo.Create(kStyle, CRect(20, 20, 200, 160), &parent, kId));
    ASSERT_EQ(combo.measured.size(), 2u);  // the field and the items, while the box was being created
    EXPECT_EQ(combo.measured[0].itemID, kField);
    EXPECT_EQ(combo.measured[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(combo.measured[0].CtlID, static_cast<UINT>(kId));
    // Index -1 asks for the height of the field, 0 for that of the items.
    EXPECT_EQ(combo.GetItemHeight(-1), 24);
    EXPECT_EQ(combo.GetItemHeight(0), 19);

    combo.Fill();
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    robot.Pump();
    const DRAWITEMSTRUCT* field = combo.LastField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->itemID, 1u);
    EXPECT_EQ(field->hwndItem, combo.m_hWnd);
    EXPECT_EQ(field->itemState & ODS_SELECTED, 0u);  // no focus yet

    combo.SetFocus();
    // Cleared after the focus change, so the field found next must come from the pump's repaint
    // and not from an earlier one.
    combo.drawn.clear();
    robot.Pump();
    field = combo.LastField();
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->itemState & ODS_FOCUS, 0u);

    combo.SetCurSel(-1);
    combo.drawn.clear();
    robot.Pump();
    field = combo.LastField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->itemID, kField);  // nothing selected
}

TEST_F(ComboBoxTest, SubclassedBoxDrawsItsOpenListAndReportsTheUsersChoice)
{
    parent.AddChild(WC_COMBOBOX, kStyle, CRect(20, 20, 200, 160), kId);
    // The box is already there, as after loading a dialog template. Fill has to wait for this
    // call, because the object has no window before it.
    ASSERT_TRUE(combo.SubclassDlgItem(kId, &parent));
    combo.Fill();
    MessageRecorder recorder(parent);

    robot.Click(combo);
    ASSERT_TRUE(combo.GetDroppedState());
    COMBOBOXINFO info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    robot.Pump();
    // Rows of the open list come without ODS_COMBOBOXEDIT. A row may be drawn more than once,
    // hence at least three and not exactly three.
    std::vector<UINT> listItems;
    for (const DRAWITEMSTRUCT& dis : combo.drawn)
        if (!(dis.itemState & ODS_COMBOBOXEDIT))
            listItems.push_back(dis.itemID);
    EXPECT_GE(listItems.size(), 3u);
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_GT(dropped.Height(), combo.GetItemHeight(-1));

    RECT item;
    // The list is a window of its own, and the item's rectangle is in that window's client
    // coordinates. The click therefore goes to the list's handle and not to the combo box.
    ASSERT_NE(::SendMessage(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    robot.Click(info.hwndList, CRect(item).CenterPoint());
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_EQ(text, L"Dotted");
    std::vector<UINT> codes;
    for (const RecordedMessage& m : recorder.Messages())
        if (m.message == WM_COMMAND && m.from == static_cast<UINT_PTR>(kId))
            codes.push_back(m.code);
    // The order matters: the first click brings the focus and opens the list, the second accepts
    // the row and closes the list before the change of selection is reported.
    EXPECT_EQ(codes, (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    ASSERT_NE(combo.LastField(), nullptr);
    EXPECT_EQ(combo.LastField()->itemID, 2u);
}

TEST_F(ComboBoxTest, DeletedItemsReachTheObjectThroughItsParent)
{
    ASSERT_TRUE(combo.Create(kStyle, CRect(20, 20, 200, 160), &parent, kId));
    combo.Fill();
    combo.SetItemData(0, 7);
    combo.SetItemData(2, 9);
    combo.DeleteString(0);
    combo.ResetContent();
    // DeleteString(0) reports 7. ResetContent then reports the two items left: "Dashed", whose
    // data was never set and is 0, and "Dotted" with 9.
    EXPECT_EQ(combo.deleted, (std::vector<ULONG_PTR>{7, 0, 9}));
}

TEST_F(ComboBoxTest, BadIndexesAnswerTheErrorValue)
{
    ASSERT_TRUE(combo.Create(kStyle, CRect(20, 20, 200, 160), &parent, kId));
    combo.Fill();
    // Filled beforehand, so the check shows that a bad index empties the string and does not
    // merely leave it alone.
    CString text = L"unchanged";
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(combo.GetLBTextLen(-2), CB_ERR);
    EXPECT_EQ(combo.GetItemDataPtr(9), nullptr);
    EXPECT_EQ(combo.FindStringExact(-1, L"dashed"), 1);  // case does not matter
    // The exact search needs the whole text, while SelectString below accepts a beginning and so
    // finds "Dotted" by "Dot". Starting after -1 searches from the first item.
    EXPECT_EQ(combo.FindStringExact(-1, L"Dash"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, L"Dot"), 2);
    EXPECT_EQ(combo.DeleteString(5), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 3);
}

}  // namespace
