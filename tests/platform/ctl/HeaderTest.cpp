// The header control: item geometry, hit testing and divider tracking by the mouse.
#include <gtest/gtest.h>

#include "ListViewTestParent.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/testkit/Robot.h"

namespace
{

// Starts each test with three items of 100 pixels in a header 400 wide: dividers lie at 100, 200
// and 300, and the last 100 pixels belong to no item.
class HeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommonControls();
        header =
            CreateWindowEx(0, WC_HEADER, L"", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HOTTRACK, 0, 0, 400, 24,
                           parent.Hwnd(), reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(7)), nullptr, nullptr);
        for (int i = 0; i < 3; ++i)
            Insert(i, 100);
        // Drops whatever creation and insertion reported, so a test sees only the notifications it
        // causes.
        parent.Clear();
    }
    void Insert(int index, int width)
    {
        HDITEM item;
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cxy = width;
        // The structure takes a non-const pointer even for inserting, hence the cast of the
        // literal.
        item.pszText = const_cast<LPWSTR>(L"Title");
        item.fmt = HDF_CENTER | HDF_STRING;
        SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    int Width(int index) const
    {
        HDITEM item;
        // The mask names the fields to be filled in, so only the width is asked for.
        item.mask = HDI_WIDTH;
        SendMessage(header, HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        return item.cxy;
    }
    // Lists the notifications in order of arrival, for tests that check a sequence and not just a
    // count.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> out;
        for (const SeenNotify& s : parent.Seen())
            out.push_back(s.code);
        return out;
    }

    Robot robot;
    NotifyParent parent{CRect(0, 0, 500, 300)};
    HWND header = nullptr;
};

TEST_F(HeaderTest, ItemRectsAndHitTests)
{
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), 3);
    RECT r;
    ASSERT_TRUE(SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    EXPECT_EQ(CRect(r), CRect(100, 0, 200, 24));
    // Indexes run from 0 to 2, so 3 is the first one refused.
    EXPECT_FALSE(SendMessage(header, HDM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)));
    struct Case
    {
        // A divider can be hit from both sides: 199 and 202 both find the one at 200, and it
        // belongs to item 1 on its left.
        CPoint p;
        UINT flags;
        int item;
    } cases[] = {{{150, 10}, HHT_ONHEADER, 1}, {{199, 10}, HHT_ONDIVIDER, 1}, {{202, 10}, HHT_ONDIVIDER, 1},
                 {{350, 10}, HHT_NOWHERE, -1}, {{10, -5}, HHT_ABOVE, -1},     {{450, 10}, HHT_TORIGHT, -1}};
    for (const Case& c : cases)
    {
        HDHITTESTINFO info;
        info.pt = c.p;
        SendMessage(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.flags, c.flags) << c.p.x << "," << c.p.y;
        EXPECT_EQ(info.iItem, c.item) << c.p.x << "," << c.p.y;
    }
    EXPECT_TRUE(SendMessage(header, HDM_DELETEITEM, 0, 0));
    EXPECT_FALSE(SendMessage(header, HDM_DELETEITEM, 5, 0));
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(HeaderTest, WithFullDragDraggingADividerResizesTheItemLive)
{
    SetWindowLongPtr(header, GWL_STYLE, GetWindowLongPtr(header, GWL_STYLE) | HDS_FULLDRAG);
    // Grabs the divider at 100, which is the right edge of item 0. Moving to 120 makes that item
    // 120 wide.
    robot.ButtonDown(header, CPoint(100, 10));
    robot.MoveTo(header, CPoint(120, 10));
    EXPECT_EQ(Width(0), 120);
    robot.MoveTo(header, CPoint(140, 10));
    robot.ButtonUp(header, CPoint(140, 10));
    EXPECT_EQ(Width(0), 140);
    const std::vector<UINT> codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), HDN_BEGINTRACK);
    EXPECT_EQ(codes.back(), HDN_ENDTRACK);
    EXPECT_FALSE(parent.SeenOf(HDN_TRACK).empty());
    EXPECT_FALSE(parent.SeenOf(HDN_ITEMCHANGED).empty());
    // In the recorded notification, newState carries the item's width in pixels.
    EXPECT_EQ(parent.SeenOf(HDN_ENDTRACK)[0].newState, 140u);
}

TEST_F(HeaderTest, WithoutFullDragTheDragOnlyReportsAndTheWidthFollowsOnRelease)
{
    robot.ButtonDown(header, CPoint(100, 10));
    robot.MoveTo(header, CPoint(120, 10));
    robot.MoveTo(header, CPoint(150, 10));
    EXPECT_EQ(Width(0), 100);
    EXPECT_TRUE(parent.SeenOf(HDN_ITEMCHANGING).empty());
    // Each of the two moves is reported once, with the width the item would have, though it still
    // has its old one.
    ASSERT_EQ(parent.SeenOf(HDN_TRACK).size(), 2u);
    EXPECT_EQ(parent.SeenOf(HDN_TRACK)[1].newState, 150u);
    parent.Clear();
    robot.ButtonUp(header, CPoint(150, 10));
    EXPECT_EQ(Width(0), 150);
    const std::vector<UINT> codes = Codes();
    const std::vector<UINT> expected{HDN_ENDTRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED};
    // The end of tracking is reported before the width changes, so the parent hears of the drag's
    // end first.
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(parent.SeenOf(HDN_ENDTRACK)[0].newState, 150u);
}

TEST_F(HeaderTest, WithoutFullDragLosingTheCaptureCancelsTheDrag)
{
    robot.ButtonDown(header, CPoint(100, 10));
    robot.MoveTo(header, CPoint(150, 10));
    // Takes the mouse away in mid-drag. The release that follows must not apply the 150 pixels or
    // report a second end of tracking.
    ReleaseCapture();
    robot.ButtonUp(header, CPoint(150, 10));
    EXPECT_EQ(Width(0), 100);
    EXPECT_EQ(parent.SeenOf(HDN_ENDTRACK).size(), 1u);
    EXPECT_TRUE(parent.SeenOf(HDN_ITEMCHANGED).empty());
}

TEST_F(HeaderTest, BeginTrackAnsweredTrueKeepsTheWidth)
{
    // Answering TRUE to the first notification refuses the drag, so neither tracking nor a change
    // may follow.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT { return h.code == HDN_BEGINTRACK ? TRUE : 0; });
    robot.Drag(header, CPoint(100, 10), header, CPoint(160, 10));
    EXPECT_EQ(Width(0), 100);
    EXPECT_EQ(parent.SeenOf(HDN_BEGINTRACK).size(), 1u);
    EXPECT_TRUE(parent.SeenOf(HDN_TRACK).empty());
    EXPECT_TRUE(parent.SeenOf(HDN_ITEMCHANGED).empty());
}

TEST_F(HeaderTest, ButtonClickNotifiesOnReleaseOverTheSameItem)
{
    robot.Click(header, CPoint(150, 10));
    ASSERT_EQ(parent.SeenOf(HDN_ITEMCLICK).size(), 1u);
    EXPECT_EQ(parent.SeenOf(HDN_ITEMCLICK)[0].item, 1);
    parent.Clear();
    // The press is on item 1 but the release at y = 60 lies below the 24-pixel header, so it
    // doesn't count as a click.
    robot.Drag(header, CPoint(150, 10), header, CPoint(150, 60));  // released outside
    EXPECT_TRUE(parent.SeenOf(HDN_ITEMCLICK).empty());
}

TEST_F(HeaderTest, DoubleClickOnADividerNotifiesThenBeginsTracking)
{
    robot.DoubleClick(header, CPoint(200, 10));
    const std::vector<UINT> codes = Codes();
    const auto dbl = std::find(codes.begin(), codes.end(), HDN_DIVIDERDBLCLICK);
    ASSERT_NE(dbl, codes.end());
    // Searching from the double click onwards proves the order. The first press of the pair may
    // begin tracking too, so finding one anywhere would prove nothing.
    EXPECT_NE(std::find(dbl, codes.end(), HDN_BEGINTRACK), codes.end());
    EXPECT_EQ(parent.SeenOf(HDN_DIVIDERDBLCLICK)[0].item, 1);
}

TEST_F(HeaderTest, PressedAndHotItemsLookDifferent)
{
    // The same pixel is read in all three states, so a difference can come only from the state of
    // item 2.
    const COLORREF normal = robot.PixelAt(header, CPoint(250, 4));
    robot.MoveTo(header, CPoint(250, 12));
    const COLORREF hot = robot.PixelAt(header, CPoint(250, 4));
    EXPECT_NE(hot, normal);
    robot.ButtonDown(header, CPoint(250, 12));
    const COLORREF pressed = robot.PixelAt(header, CPoint(250, 4));
    EXPECT_NE(pressed, hot);
    robot.ButtonUp(header, CPoint(250, 12));
}

TEST_F(HeaderTest, LayoutGivesTheHeaderTheTopOfTheRectangle)
{
    // The rectangle goes in as the space available and comes back without the header's strip: its
    // top moves down by the height placed in pos.
    RECT area{0, 0, 300, 200};
    WINDOWPOS pos;
    HDLAYOUT layout{&area, &pos};
    ASSERT_TRUE(SendMessage(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_GT(pos.cy, 10);
    EXPECT_EQ(area.top, pos.cy);
    EXPECT_EQ(pos.cx, 300);
}

}  // namespace
