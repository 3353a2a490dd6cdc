// CListBox over a real multiple-selection list: items selected and deselected and the
// selection read back, texts, and points on items.
#include <gtest/gtest.h>

#include <vector>

#include "ControlTestParent.h"
#include "platform/mfc/ListBox.h"
#include "platform/testkit/Robot.h"

namespace
{

// Fills an extended-selection list and checks selection, texts, search and geometry in one run on
// the same control. The steps build on each other: inserting at 0 moves each earlier name down by
// one, and the later indexes count from that order. The robot's click comes last, to compare a
// selection made by input with the one set by calls.
TEST(ListBoxTest, ExtendedSelectionTextsAndPoints)
{
    Robot robot;
    CControlTestParent parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_HASSTRINGS,
                            CRect(10, 10, 200, 200), &parent, 70));
    for (const wchar_t* name : {L"Normal", L"Style 1", L"Style 2", L"Style 3", L"Style 4", L"Style 5"})
        list.AddString(name);
    EXPECT_EQ(list.InsertString(0, L"First"), 0);
    EXPECT_EQ(list.GetCount(), 7);

    for (int index : {2, 3, 4, 6})
        EXPECT_NE(list.SetSel(index), LB_ERR);
    EXPECT_NE(list.SetSel(3, FALSE), LB_ERR);
    // One place more than the seven items; the answer says how many places were filled, and the
    // vector is cut to that.
    std::vector<int> selected(8, -1);
    ASSERT_EQ(list.GetSelItems(8, selected.data()), 3);
    selected.resize(3);
    EXPECT_EQ(selected, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(list.GetSelCount(), 3);
    EXPECT_GT(list.GetSel(4), 0);
    EXPECT_EQ(list.GetSel(3), 0);

    CString text;
    EXPECT_EQ(list.GetText(1, text), 6);
    EXPECT_EQ(text, L"Normal");
    EXPECT_EQ(list.GetText(9, text), LB_ERR);
    EXPECT_TRUE(text.IsEmpty());
    // -1 searches from the top, and case is ignored.
    EXPECT_EQ(list.FindStringExact(-1, L"style 3"), 4);

    CRect item;
    ASSERT_NE(list.GetItemRect(2, item), LB_ERR);
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(item.CenterPoint(), outside), 2u);
    EXPECT_FALSE(outside);
    EXPECT_EQ(list.GetItemHeight(0), item.Height());

    robot.Click(list, item.CenterPoint());  // a plain click keeps only that item
    EXPECT_EQ(list.GetSelCount(), 1);
    EXPECT_EQ(list.GetCaretIndex(), 2);
    // DeleteString answers the count that remains: 7 - 1 = 6.
    EXPECT_EQ(list.DeleteString(0), 6);
    EXPECT_EQ(list.DeleteString(10), LB_ERR);
}

}  // namespace
