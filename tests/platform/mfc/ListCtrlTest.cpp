// CListCtrl over a real report list: the selection walked by position as the user left
// it, item text of any length, label editing through the edit object, and owner-drawn
// rows drawn by the object.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ControlTestParent.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/HeaderCtrl.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/testkit/Robot.h"

namespace
{

// Checks a report list through its class-library object, with the robot clicking and typing as a
// user would. Make builds a two-column list under a parent whose message map decides whether an
// edited label is kept, and the small helpers turn items into click points and the selection into
// a vector. The owner-draw test leaves Make aside and attaches an object to a list window that
// already exists, so that the drawing requests can be collected.
constexpr int kId = 77;

// Stands in for the dialog that owns the list: the answer to the end of a label edit is a flag
// that a test can switch before it presses Return.
class CListParent : public CControlTestParent
{
public:
    BOOL m_acceptLabels = TRUE;

protected:
    // The result goes back to the list: TRUE keeps the edited text, FALSE leaves the old one.
    void OnEndLabelEdit(NMHDR*, LRESULT* result) { *result = m_acceptLabels; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListParent, CControlTestParent)
    ON_NOTIFY(LVN_ENDLABELEDIT, kId, &CListParent::OnEndLabelEdit)
END_MESSAGE_MAP()

class ListCtrlTest : public ::testing::Test
{
protected:
    // Rows are predictable from their index: row 3 reads "Item 3" and "30". The extra style is
    // added to the report style, so a test can ask for label editing.
    void Make(DWORD style = 0, int items = 6)
    {
        ASSERT_TRUE(
            list.Create(LVS_REPORT | LVS_SHOWSELALWAYS | WS_VISIBLE | style, CRect(10, 10, 310, 250), &parent, kId));
        EXPECT_EQ(list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120), 0);
        EXPECT_EQ(list.InsertColumn(1, L"Value", LVCFMT_RIGHT, 80), 1);
        for (int i = 0; i < items; ++i)
        {
            EXPECT_EQ(list.InsertItem(i, (L"Item " + std::to_wstring(i)).c_str()), i);
            EXPECT_TRUE(list.SetItemText(i, 1, std::to_wstring(i * 10).c_str()));
        }
    }
    // Ten pixels in from the label's left edge and halfway down the row, so that a click lands on
    // the label itself.
    CPoint LabelPoint(int item) const
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(item, rect, LVIR_LABEL));
        return CPoint(rect.left + 10, rect.CenterPoint().y);
    }
    // GetNextSelectedItem answers the item at the position and moves the position on; it becomes
    // null after the last one, which ends the loop.
    std::vector<int> SelectedByPosition() const
    {
        std::vector<int> items;
        for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
            items.push_back(list.GetNextSelectedItem(pos));
        return items;
    }

    Robot robot;
    CListParent parent;
    CListCtrl list;
};

TEST_F(ListCtrlTest, SelectedItemsAreWalkedByPositionInOrder)
{
    Make();
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
    robot.Click(list, LabelPoint(4));
    robot.Click(list, LabelPoint(1), MouseButton::Left, kCtrl);
    robot.Click(list, LabelPoint(5), MouseButton::Left, kCtrl);
    // The walk goes by index and not by the order of the clicks, which was 4, 1, 5.
    EXPECT_EQ(SelectedByPosition(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(list.GetSelectedCount(), 3u);
    // The focus stays with the item clicked last.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 5);

    robot.Click(list, LabelPoint(4), MouseButton::Left, kCtrl);  // off again
    EXPECT_EQ(SelectedByPosition(), (std::vector<int>{1, 5}));
    // Item -1 addresses all items, so this single call clears the whole selection.
    EXPECT_TRUE(list.SetItemState(-1, 0, LVIS_SELECTED));
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
    POSITION end = nullptr;
    EXPECT_EQ(list.GetNextSelectedItem(end), -1);
    EXPECT_EQ(end, nullptr);
}

TEST_F(ListCtrlTest, ItemsAnswerTextDataAndPlaces)
{
    Make();
    const std::wstring longText(700, L'x');
    ASSERT_TRUE(list.SetItemText(2, 1, longText.c_str()));
    EXPECT_EQ(list.GetItemText(2, 1).Str(), longText);  // longer than any first guess at the room
    EXPECT_EQ(list.GetItemText(3, 0), L"Item 3");
    EXPECT_EQ(list.GetItemText(3, 1), L"30");
    EXPECT_TRUE(list.GetItemText(99, 0).IsEmpty());

    EXPECT_TRUE(list.SetItemData(3, 0xBEEF));
    EXPECT_EQ(list.GetItemData(3), 0xBEEFu);
    EXPECT_EQ(list.GetItemData(99), 0u);
    LVFINDINFO find;
    // With LVFI_PARAM the search compares the item data set above and not the text.
    find.flags = LVFI_PARAM;
    find.lParam = 0xBEEF;
    EXPECT_EQ(list.FindItem(&find), 3);

    EXPECT_EQ(list.HitTest(LabelPoint(2)), 2);
    UINT flags = 0;
    // The point lies inside the list but below its six rows.
    EXPECT_EQ(list.HitTest(CPoint(5, 235), &flags), -1);
    EXPECT_NE(flags & LVHT_NOWHERE, 0u);
    CRect value;
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, value));
    EXPECT_EQ(value.Width(), list.GetColumnWidth(1));
    CRect row;
    ASSERT_TRUE(list.GetItemRect(2, row, LVIR_BOUNDS));
    EXPECT_EQ(value.top, row.top);
    EXPECT_FALSE(list.GetSubItemRect(2, 5, LVIR_BOUNDS, value));

    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, list.GetHeaderCtrl());
    EXPECT_EQ(header->GetItemCount(), 2);
    CRect headerItem;
    ASSERT_TRUE(header->GetItemRect(1, headerItem));
    EXPECT_EQ(headerItem.Width(), 80);
    // The header and any other fixed part cancel out in the difference, which leaves the height of
    // one row.
    EXPECT_EQ(list.ApproximateViewRect(CSize(-1, -1), 4).cy - list.ApproximateViewRect(CSize(-1, -1), 3).cy,
              row.Height());
}

TEST_F(ListCtrlTest, LabelIsEditedThroughTheEditObject)
{
    Make(LVS_EDITLABELS, 3);
    CEdit* edit = list.EditLabel(1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit, list.GetEditControl());
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, L"Item 1");
    // Selects the whole label, so that ReplaceSel overwrites it instead of inserting into it.
    edit->SetSel(0, -1);
    edit->ReplaceSel(L"Renamed");
    // Return goes to the edit window, which has the focus; the edit ends, the parent accepts, and
    // the edit object is no longer there to be fetched.
    robot.Press(VK_RETURN);
    EXPECT_EQ(list.GetEditControl(), nullptr);
    EXPECT_EQ(list.GetItemText(1, 0), L"Renamed");

    parent.m_acceptLabels = FALSE;
    edit = list.EditLabel(2);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(L"Refused");
    robot.Press(VK_RETURN);
    EXPECT_EQ(list.GetItemText(2, 0), L"Item 2");

    ASSERT_NE(list.EditLabel(0), nullptr);
    list.CancelEditLabel();
    EXPECT_EQ(list.GetEditControl(), nullptr);
    EXPECT_EQ(list.GetItemText(0, 0), L"Item 0");
}

class CRowList : public CListCtrl
{
public:
    // Copies, because the structure passed to DrawItem is valid only during the call.
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(*dis); }
};

TEST_F(ListCtrlTest, OwnerDrawnRowsOfASubclassedListAreDrawnByTheObject)
{
    // The list is created as a plain window first, so the object joins it by subclassing. Drawing
    // requests are sent to a control's parent, and the class library has to lead them back to the
    // object's DrawItem.
    parent.AddChild(WC_LISTVIEW, LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS, CRect(10, 10, 310, 250), kId);
    CRowList rows;
    ASSERT_TRUE(rows.SubclassDlgItem(kId, &parent));
    rows.InsertColumn(0, L"Label", LVCFMT_LEFT, 150);
    for (int i = 0; i < 4; ++i)
        rows.InsertItem(i, L"Row");
    rows.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    robot.Pump();
    // A set, since a row may be drawn more than once before the pump returns.
    std::set<UINT> items;
    for (const DRAWITEMSTRUCT& dis : rows.drawn)
    {
        EXPECT_EQ(dis.CtlType, ODT_LISTVIEW);
        EXPECT_EQ(dis.hwndItem, rows.m_hWnd);
        EXPECT_EQ((dis.itemState & ODS_SELECTED) != 0, dis.itemID == 2) << dis.itemID;
        items.insert(dis.itemID);
    }
    EXPECT_EQ(items, (std::set<UINT>{0, 1, 2, 3}));
}

}  // namespace
