// CTabCtrl over a real tab control: items by text, image and parameter, the selection
// changed by the program without notifications, and geometry.
#include <gtest/gtest.h>

#include "ControlTestParent.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

// Takes one tab control through its life: filling, reading back, selecting, measuring and
// emptying. The order matters, since the selection and the rectangles are checked while all three
// tabs exist, and the deletions come last. A recorder is attached to the parent just before the
// selection changes, to show that a change made by the program sends no notification.
TEST(TabCtrlTest, ItemsSelectionAndGeometry)
{
    Robot robot;
    CControlTestParent parent;
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(10, 10, 390, 250), &parent, 90));
    EXPECT_EQ(tabs.InsertItem(0, L"General"), 0);
    EXPECT_EQ(tabs.InsertItem(1, L"Table View"), 1);
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, L"Form View", 0, 77), 2);
    EXPECT_EQ(tabs.GetItemCount(), 3);

    TCHAR text[32] = {};
    TCITEM item;
    // The mask names the fields to fill; the text is copied into the caller's buffer, limited by
    // cchTextMax.
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.cchTextMax = 32;
    ASSERT_TRUE(tabs.GetItem(2, &item));
    EXPECT_STREQ(text, L"Form View");
    EXPECT_EQ(item.lParam, 77);
    EXPECT_FALSE(tabs.GetItem(5, &item));

    MessageRecorder recorder(parent);
    // Answers the tab selected before, which is the first.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_TRUE(recorder.NotificationCodes().empty());

    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, second));
    TCHITTESTINFO hit;
    hit.pt = second.CenterPoint();
    EXPECT_EQ(tabs.HitTest(&hit), 1);
    EXPECT_NE(hit.flags & TCHT_ONITEM, 0u);

    CRect page(0, 0, 380, 240);
    tabs.AdjustRect(FALSE, page);
    EXPECT_GE(page.top, second.bottom);  // the display area lies below the tabs
    CRect window = page;
    // TRUE is the inverse of FALSE, so the round trip gives back the starting rectangle.
    tabs.AdjustRect(TRUE, window);
    EXPECT_EQ(window, CRect(0, 0, 380, 240));

    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetCurSel(), -1);
}

}  // namespace
