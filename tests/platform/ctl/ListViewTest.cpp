// The list view in report view, driven as a user clicks and types.
#include <gtest/gtest.h>

#include <tuple>

#include "ListViewTestParent.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

using Change = std::tuple<int, UINT, UINT>;  // item, old state, new state
constexpr UINT S = LVIS_SELECTED, F = LVIS_FOCUSED;

// Fixture with a recording parent and, once MakeList has run, one report-view list inside it.
// Tests drive the list by messages or through the robot and compare what the parent saw. The
// helpers send to list, which is null until MakeList sets it, so that call comes first.
class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override { InitCommonControls(); }

    // Column 0 is 120 wide and each further one 80, so the default two columns fill 200 of the 300
    // pixel width. Several tests calculate edges and scroll limits from these numbers. The
    // parent's log is cleared last, so a test does not count notifications caused by the setup.
    HWND MakeList(DWORD style, int columns = 2, int items = 10, CRect rect = CRect(10, 10, 310, 210))
    {
        list = CreateWindowEx(0, WC_LISTVIEW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, rect.left, rect.top,
                              rect.Width(), rect.Height(), parent.Hwnd(),
                              reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(100)), nullptr, nullptr);
        for (int c = 0; c < columns; ++c)
            AddColumn(c, c == 0 ? 120 : 80, L"Column");
        for (int i = 0; i < items; ++i)
            AddItem(i, L"Item " + std::to_wstring(i));
        parent.Clear();
        return list;
    }
    void AddColumn(int index, int width, const std::wstring& text)
    {
        LVCOLUMN c;
        c.mask = LVCF_WIDTH | LVCF_TEXT;
        c.cx = width;
        c.pszText = const_cast<LPWSTR>(text.c_str());
        SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c));
    }
    // Returns the index the list reports, or -1 on failure. The data value lets the find and
    // delete tests tell items apart without their text.
    int AddItem(int index, const std::wstring& text, LPARAM data = 0)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = index;
        item.pszText = const_cast<LPWSTR>(text.c_str());
        item.lParam = data;
        return static_cast<int>(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    }
    // LVM_GETITEMRECT reads the wanted portion from the left field of the same RECT it then fills,
    // so r goes in as {portion, 0, 0, 0} and comes back in client coordinates.
    CRect ItemRect(int item, int portion = LVIR_BOUNDS) const
    {
        RECT r{portion, 0, 0, 0};
        SendMessage(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
        return CRect(r);
    }
    // As in ItemRect, but the top field also carries the sub-item index on the way in:
    // SubItemRect(1, 2) sends {LVIR_BOUNDS, 2, 0, 0}.
    CRect SubItemRect(int item, int subItem, int portion = LVIR_BOUNDS) const
    {
        RECT r{portion, subItem, 0, 0};
        SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
        return CRect(r);
    }
    // Ten pixels into the label at mid height, so a click hits the row whatever its height. The
    // rectangle is read on each call, so the point follows scrolling.
    CPoint LabelPoint(int item) const
    {
        const CRect r = ItemRect(item, LVIR_LABEL);
        return CPoint(r.left + 10, r.CenterPoint().y);
    }
    // The mask keeps other state bits out of the result, so tests can compare it exactly with S,
    // F, both or 0.
    UINT State(int item) const
    {
        return static_cast<UINT>(SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), S | F));
    }
    // Reduces the logged LVN_ITEMCHANGED notifications to tuples that compare in one step. The
    // vectors are compared in order, so a test that uses this also fixes the sequence of the
    // changes since the last parent.Clear().
    std::vector<Change> Changes() const
    {
        std::vector<Change> out;
        for (const SeenNotify& s : parent.SeenOf(LVN_ITEMCHANGED))
            out.emplace_back(s.item, s.oldState, s.newState);
        return out;
    }
    std::wstring Text(int item) const
    {
        // Zeroed, so a request that writes nothing reads back as an empty string. Labels are cut
        // at 63 characters plus the terminator.
        wchar_t buffer[64] = {};
        LVITEM info;
        info.pszText = buffer;
        info.cchTextMax = 64;
        SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
        return buffer;
    }
    SCROLLINFO ScrollInfo(int bar) const
    {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(list, bar, &info);
        return info;
    }

    Robot robot;
    // Created with the fixture object, so its window exists before SetUp and before MakeList asks
    // for its handle.
    NotifyParent parent{CRect(0, 0, 500, 400)};
    HWND list = nullptr;
};

TEST_F(ListViewTest, ItemsInsertedBeforeTheFirstColumnKeepTheirLabels)
{
    // No columns yet, so the three rows are inserted first and their labels must survive until
    // AddColumn gives them a place to show.
    MakeList(0, 0, 3);
    AddColumn(0, 100, L"Only");
    EXPECT_EQ(Text(0), L"Item 0");
    EXPECT_EQ(Text(2), L"Item 2");
}

TEST_F(ListViewTest, CommandsOfChildrenOtherThanTheLabelEditorStayWithTheList)
{
    MakeList(0);
    HWND button = CreateWindowEx(0, WC_BUTTON, L"Child", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 60, 60, 20, list,
                                 reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(5)), nullptr, nullptr);
    // Both recorders start after the button exists, so its creation is not in them. The button
    // sends WM_COMMAND to the list as its parent, and the list must not pass it on.
    MessageRecorder listMessages(list);
    MessageRecorder parentMessages(parent.Hwnd());
    robot.Click(button);
    EXPECT_FALSE(listMessages.MessagesOf({WM_COMMAND}).empty());
    EXPECT_TRUE(parentMessages.MessagesOf({WM_COMMAND}).empty());
}

TEST_F(ListViewTest, PlainClickDeselectsTheOldItemBeforeSelectingTheNew)
{
    MakeList(0);
    robot.Click(list, LabelPoint(1));
    // Nothing was selected or focused before, so a single change from 0 to both bits is enough.
    EXPECT_EQ(Changes(), (std::vector<Change>{{1, 0, S | F}}));
    parent.Clear();
    robot.Click(list, LabelPoint(3));
    // The selected bit of item 1 goes first, its focus next, then item 3 gains both.
    EXPECT_EQ(Changes(), (std::vector<Change>{{1, S | F, F}, {1, F, 0}, {3, 0, S | F}}));
    for (const SeenNotify& s : parent.SeenOf(LVN_ITEMCHANGED))
        EXPECT_EQ(s.changed, LVIF_STATE);
    // Matches the three changes above: the owner is asked once before each step, not once for the
    // whole click.
    EXPECT_EQ(parent.SeenOf(LVN_ITEMCHANGING).size(), 3u);
    ASSERT_EQ(parent.SeenOf(NM_CLICK).size(), 1u);
    EXPECT_EQ(parent.SeenOf(NM_CLICK)[0].item, 3);
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 3);
}

TEST_F(ListViewTest, CtrlClickTogglesAndShiftClickSelectsFromTheAnchor)
{
    MakeList(0);
    robot.Click(list, LabelPoint(1));
    robot.Click(list, LabelPoint(4), MouseButton::Left, kCtrl);
    EXPECT_EQ(State(1), S);
    EXPECT_EQ(State(4), S | F);
    parent.Clear();
    robot.Click(list, LabelPoint(1), MouseButton::Left, kCtrl);  // off again; the anchor moves to 1
    // Focus leaves item 4, which stays selected, before item 1 swaps its selected bit for the
    // focus: S | F to S, then S to F.
    EXPECT_EQ(Changes(), (std::vector<Change>{{4, S | F, S}, {1, S, F}}));
    // With the anchor on 1 the range is 1 to 3. It replaces the old selection, so item 4 drops out
    // and the count is 3.
    robot.Click(list, LabelPoint(3), MouseButton::Left, kShift);
    EXPECT_EQ(State(1), S);
    EXPECT_EQ(State(2), S);
    EXPECT_EQ(State(3), S | F);
    EXPECT_EQ(State(4), 0u);  // outside the new range
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 3);
}

TEST_F(ListViewTest, RefusedItemChangingKeepsTheState)
{
    MakeList(0);
    // TRUE in answer to LVN_ITEMCHANGING vetoes that change. Here it covers item 2 alone, and
    // since no state is applied, no LVN_ITEMCHANGED may follow.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT {
        if (h.code != LVN_ITEMCHANGING)
            return 0;
        return reinterpret_cast<const NMLISTVIEW&>(h).iItem == 2 ? TRUE : FALSE;
    });
    robot.Click(list, LabelPoint(2));
    EXPECT_EQ(State(2), 0u);
    EXPECT_TRUE(parent.SeenOf(LVN_ITEMCHANGED).empty());
}

TEST_F(ListViewTest, KeyboardMovesSelectionShiftExtendsCtrlMovesFocusOnly)
{
    MakeList(0);
    robot.Click(list, LabelPoint(0));
    parent.Clear();
    robot.Press(VK_DOWN);
    // The same order as for a plain click: the old item loses its selection, then its focus, and
    // then the new one gains both.
    EXPECT_EQ(Changes(), (std::vector<Change>{{0, S | F, F}, {0, F, 0}, {1, 0, S | F}}));
    ASSERT_FALSE(parent.SeenOf(LVN_KEYDOWN).empty());
    // The plain Down left the anchor on 1, so Shift extends the selection to 1 and 2 and the focus
    // moves to 2.
    robot.Press(VK_DOWN, kShift);
    EXPECT_EQ(State(1), S);
    EXPECT_EQ(State(2), S | F);
    // With Ctrl the focus moves on to 3 while 1 and 2 stay selected; Space then selects the
    // focused item.
    robot.Press(VK_DOWN, kCtrl);
    EXPECT_EQ(State(2), S);
    EXPECT_EQ(State(3), F);
    robot.Press(VK_SPACE);
    EXPECT_EQ(State(3), S | F);
    // Without a modifier End collapses the selection to the last item, so the count falls back to
    // 1.
    robot.Press(VK_END);
    EXPECT_EQ(State(9), S | F);
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    // The focused row was scrolled into view.
    const int top = static_cast<int>(SendMessage(list, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_GE(9, top);
    EXPECT_LT(9, top + perPage);
    robot.Press(VK_HOME);
    EXPECT_EQ(State(0), S | F);
    EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListViewTest, SingleSelectionKeepsOneItemSelected)
{
    MakeList(LVS_SINGLESEL);
    robot.Click(list, LabelPoint(1));
    // In a multiple-selection list this would select 1 to 3; LVS_SINGLESEL must reduce it to one
    // item.
    robot.Click(list, LabelPoint(3), MouseButton::Left, kShift);
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    LVITEM state;
    // stateMask names the bits to change and state gives their new values, so the focus bit is
    // left alone.
    state.stateMask = S;
    state.state = S;
    // Selection by message obeys the style too: item 5 takes over and the previously selected item
    // is dropped.
    SendMessage(list, LVM_SETITEMSTATE, 5, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 5);
}

TEST_F(ListViewTest, SetItemStateOnAllItemsAndBadIndexes)
{
    MakeList(0);
    LVITEM state;
    state.stateMask = S;
    state.state = S;
    // Index -1 addresses all items. The ten were unselected, so each one changes and is reported
    // once.
    EXPECT_EQ(SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state)), TRUE);
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), 10);
    EXPECT_EQ(parent.SeenOf(LVN_ITEMCHANGED).size(), 10u);
    // Valid indexes run from 0 to 9, so 10 is the first bad one. This and the null item below must
    // fail without touching the list, as the unchanged item count confirms.
    EXPECT_EQ(SendMessage(list, LVM_SETITEMSTATE, 10, reinterpret_cast<LPARAM>(&state)), FALSE);
    EXPECT_EQ(SendMessage(list, LVM_SETITEMSTATE, 0, 0), FALSE);
    EXPECT_EQ(SendMessage(list, LVM_DELETEITEM, 10, 0), FALSE);
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 10);
    // Failure is -1 because 0 would be a valid index for the new item.
    EXPECT_EQ(SendMessage(list, LVM_INSERTITEM, 0, 0), -1);
    EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, 7, 0), 0);
}

TEST_F(ListViewTest, FindItemIsExactAndIgnoresCase)
{
    MakeList(0, 1, 0);
    AddItem(0, L"Normal", 10);
    AddItem(1, L"Style 1", 11);
    AddItem(2, L"STYLE 1 copy", 12);
    // The search begins after start, so -1 takes in item 0. The message returns the index found or
    // -1.
    auto find = [&](UINT flags, LPCWSTR text, int start = -1, LPARAM data = 0) {
        LVFINDINFO info;
        info.flags = flags;
        info.psz = text;
        info.lParam = data;
        return SendMessage(list, LVM_FINDITEM, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(&info));
    };
    EXPECT_EQ(find(LVFI_STRING, L"style 1"), 1);
    EXPECT_EQ(find(LVFI_STRING, L"NORMAL"), 0);
    EXPECT_EQ(find(LVFI_STRING, L"Style"), -1);  // exact, not a prefix
    // Items 1 and 2 both begin with this text; the lower index wins when the search starts from
    // the top.
    EXPECT_EQ(find(LVFI_PARTIAL, L"style 1"), 1);
    EXPECT_EQ(find(LVFI_PARTIAL, L"style 1", 1), 2);  // starts after the given item
    // Starting after 0 skips the only match. LVFI_WRAP in the next check carries the search round
    // to the start and finds item 0.
    EXPECT_EQ(find(LVFI_STRING, L"normal", 0), -1);
    EXPECT_EQ(find(LVFI_STRING | LVFI_WRAP, L"normal", 0), 0);
    // LVFI_PARAM compares the item data, so no text is needed; a string search without text finds
    // nothing.
    EXPECT_EQ(find(LVFI_PARAM, nullptr, -1, 12), 2);
    EXPECT_EQ(find(LVFI_STRING, nullptr), -1);
}

TEST_F(ListViewTest, DeleteAllItemsNotifiesEachItemUnlessTheOwnerDeclines)
{
    MakeList(0, 1, 3);
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    ASSERT_EQ(parent.SeenOf(LVN_DELETEALLITEMS).size(), 1u);
    // -1 stands for the list as a whole; the three items are then announced one by one through
    // LVN_DELETEITEM.
    EXPECT_EQ(parent.SeenOf(LVN_DELETEALLITEMS)[0].item, -1);
    const auto each = parent.SeenOf(LVN_DELETEITEM);
    ASSERT_EQ(each.size(), 3u);
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);

    for (int i = 0; i < 3; ++i)
        AddItem(i, L"again");
    parent.Clear();
    // TRUE here tells the list to leave out the LVN_DELETEITEM messages. It is no veto: the items
    // are removed all the same.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT { return h.code == LVN_DELETEALLITEMS ? TRUE : 0; });
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(parent.SeenOf(LVN_DELETEALLITEMS).size(), 1u);
    EXPECT_TRUE(parent.SeenOf(LVN_DELETEITEM).empty());
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, ItemDataCanBeClearedWhileTheItemIsBeingDeleted)
{
    MakeList(0, 1, 0);
    AddItem(0, L"a", 111);
    AddItem(1, L"b", 222);
    std::vector<LPARAM> seenData;
    // Runs inside the deletion and calls back into the list for the item's data, as an owner does
    // that frees what it attached. The item must therefore still be reachable at its index while
    // LVN_DELETEITEM is being sent.
    parent.SetAnswer([&](const NMHDR& h) -> LRESULT {
        if (h.code != LVN_DELETEITEM)
            return 0;
        const int item = reinterpret_cast<const NMLISTVIEW&>(h).iItem;
        LVITEM get;
        get.mask = LVIF_PARAM;
        get.iItem = item;
        SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&get));
        seenData.push_back(get.lParam);
        LVITEM clear;
        clear.mask = LVIF_PARAM;
        clear.iItem = item;
        SendMessage(list, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&clear));
        return 0;
    });
    SendMessage(list, LVM_DELETEITEM, 1, 0);
    // Item 1 is already gone, so only item 0 is left to report: 222 was logged first, then 111.
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(seenData, (std::vector<LPARAM>{222, 111}));
}

TEST_F(ListViewTest, SubItemRectanglesFollowColumnWidthsAndTheScrollOffset)
{
    MakeList(0, 4, 3);
    const CRect bounds = ItemRect(1);
    // Columns of 120, 80, 80 and 80 put the left edge of column 2 at 120 + 80 = 200 and its right
    // edge at 280.
    EXPECT_EQ(SubItemRect(1, 2), CRect(200, bounds.top, 280, bounds.bottom));
    EXPECT_EQ(SubItemRect(1, 0, LVIR_LABEL), CRect(0, bounds.top, 120, bounds.bottom));
    EXPECT_EQ(SubItemRect(1, 0), bounds);  // sub-item 0 with LVIR_BOUNDS is the whole row
    EXPECT_EQ(bounds.Width(), 120 + 3 * 80);
    // Narrowing column 1 from 80 to 50 shifts column 2 to 120 + 50 = 170.
    SendMessage(list, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(50, 0));
    EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, 1, 0), 50);
    EXPECT_EQ(SubItemRect(1, 2).left, 170);
    // The columns now total 330 in a window 300 wide, which leaves room for a scroll of 30. Column
    // 2 moves from 170 to 140 and the row's left edge to -30.
    SendMessage(list, LVM_SCROLL, 30, 0);
    EXPECT_EQ(SubItemRect(1, 2).left, 140);
    EXPECT_EQ(ItemRect(1).left, -30);
    // The header moved with the columns.
    HWND header = reinterpret_cast<HWND>(SendMessage(list, LVM_GETHEADER, 0, 0));
    RECT headerItem;
    SendMessage(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&headerItem));
    POINT p{headerItem.left, 0};
    // The header answers in its own client coordinates. Mapping them to the list makes the two
    // edges comparable whichever way the header follows the scroll.
    MapWindowPoints(header, list, &p, 1);
    EXPECT_EQ(p.x, 140);
    EXPECT_EQ(SendMessage(list, LVM_GETSUBITEMRECT, 1, 0), FALSE);
    // Four columns are numbered 0 to 3, so 4 is the first bad sub-item.
    RECT bad{LVIR_BOUNDS, 4, 0, 0};
    EXPECT_EQ(SendMessage(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&bad)), FALSE);
}

TEST_F(ListViewTest, HorizontalScrollInfoFollowsLineAndPageAndThumbAndLvmScroll)
{
    MakeList(0, 1, 3);
    for (int c = 1; c <= 8; ++c)
        AddColumn(c, 100, L"wide");
    RECT client;
    GetClientRect(list, &client);
    SCROLLINFO h = ScrollInfo(SB_HORZ);
    EXPECT_EQ(h.nMin, 0);
    // One column of 120 and eight of 100 make 920 pixels. nMax is inclusive, hence 919.
    EXPECT_EQ(h.nMax, 120 + 800 - 1);
    EXPECT_EQ(static_cast<int>(h.nPage), client.right);
    EXPECT_EQ(h.nPos, 0);
    // At the far right the last page ends at pixel 920, so the highest position is the total less
    // one page; a client width of 300 would give 620.
    const int limit = 920 - client.right;

    SendMessage(list, WM_HSCROLL, SB_LINERIGHT, 0);
    // The line step is left open; what counts is that the row moves by exactly the reported
    // position.
    const int line = ScrollInfo(SB_HORZ).nPos;
    EXPECT_GT(line, 0);
    EXPECT_EQ(ItemRect(0).left, -line);
    SendMessage(list, WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, 0);
    SendMessage(list, WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, client.right);
    SendMessage(list, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, limit);
    SendMessage(list, WM_HSCROLL, SB_PAGERIGHT, 0);  // stops at the limit
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, limit);
    SendMessage(list, WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, 0);
    // LVM_SCROLL takes a relative distance in pixels: 0 + 250 gives 250, and -1000 from there
    // stops at 0.
    SendMessage(list, LVM_SCROLL, 250, 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, 250);
    SendMessage(list, LVM_SCROLL, static_cast<WPARAM>(-1000), 0);
    EXPECT_EQ(ScrollInfo(SB_HORZ).nPos, 0);
}

TEST_F(ListViewTest, ThumbDraggedOnTheFrameBarScrollsToTheTrackPosition)
{
    MakeList(0, 1, 3);
    for (int c = 1; c <= 8; ++c)
        AddColumn(c, 100, L"wide");
    RECT client;
    GetClientRect(list, &client);
    // The thumb sits at the left end; drag it to the right along the bar below the client area.
    const int barY = client.bottom + 8;
    // barY lies outside the client area, so the press has to be handled by the list's own frame
    // bar. The start at x = 30 must fall on the thumb, beyond the left arrow.
    robot.Drag(list, CPoint(30, barY), list, CPoint(client.right / 2, barY));
    const SCROLLINFO h = ScrollInfo(SB_HORZ);
    // The exact position depends on the bar's metrics, so the test asks for some movement and for
    // rows that agree with it.
    EXPECT_GT(h.nPos, 0);
    EXPECT_EQ(ItemRect(0).left, -h.nPos);
}

TEST_F(ListViewTest, VerticalScrollInfoIsInRows)
{
    MakeList(0, 1, 40);
    const int perPage = static_cast<int>(SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_GT(perPage, 0);
    SCROLLINFO v = ScrollInfo(SB_VERT);
    // Forty rows numbered 0 to 39; the vertical bar counts rows where the horizontal one counts
    // pixels.
    EXPECT_EQ(v.nMax, 39);
    EXPECT_EQ(static_cast<int>(v.nPage), perPage);
    SendMessage(list, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(ScrollInfo(SB_VERT).nPos, 1);
    EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 1);
    SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(ScrollInfo(SB_VERT).nPos, 1 + perPage);
    SendMessage(list, WM_VSCROLL, SB_BOTTOM, 0);
    // The last full page starts at 40 - perPage, so with 10 rows to a page the top row would be
    // 30.
    EXPECT_EQ(ScrollInfo(SB_VERT).nPos, 40 - perPage);
    const int rowHeight = ItemRect(0).Height();
    SendMessage(list, WM_VSCROLL, SB_TOP, 0);
    // The distance is in pixels even though the bar counts rows, so three row heights move the top
    // index to 3.
    SendMessage(list, LVM_SCROLL, 0, 3 * rowHeight);
    EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 3);
    EXPECT_TRUE(SendMessage(list, LVM_ENSUREVISIBLE, 0, FALSE));
    EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 0);
    EXPECT_FALSE(SendMessage(list, LVM_ENSUREVISIBLE, 40, FALSE));
}

TEST_F(ListViewTest, SmallImageListSetsTheRowHeightAndViewRectCoversAllRows)
{
    MakeList(LVS_NOCOLUMNHEADER, 1, 14);
    CImageList images;
    // The images are 20 pixels high, and with no text taller than that they set the row height.
    images.Create(1, 20, ILC_COLOR32, 1, 1);
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    EXPECT_EQ(ItemRect(0).Height(), 20);
    EXPECT_EQ(ItemRect(0).top, 0);  // no header
    // An item count of -1 means all items, and 0xFFFF keeps the current width or height as the
    // proposal. The height is in the high word: 14 rows of 20 make 280, more than the window's
    // 200.
    const LRESULT size =
        SendMessage(list, LVM_APPROXIMATEVIEWRECT, static_cast<WPARAM>(-1), MAKELPARAM(0xFFFF, 0xFFFF));
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(size)), 14 * 20);  // no frame, columns fit: no bar
    // images is destroyed at the end of this scope, before the fixture's windows, so the list has
    // to let go of it first.
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
}

TEST_F(ListViewTest, CustomDrawStagesFollowTheAnswers)
{
    MakeList(0, 2, 3);
    // Finishes the painting still due from creation, so its custom-draw notifications are cleared
    // and not counted below.
    UpdateAllWindows();
    parent.Clear();
    LRESULT prePaint = CDRF_DODEFAULT;
    // prePaint is captured by reference, so the second half changes the answer by assigning it.
    // Sub-item stages are requested for item 1 alone.
    parent.SetAnswer([&](const NMHDR& h) -> LRESULT {
        if (h.code != NM_CUSTOMDRAW)
            return 0;
        const auto& cd = reinterpret_cast<const NMLVCUSTOMDRAW&>(h);
        if (cd.nmcd.dwDrawStage == CDDS_PREPAINT)
            return prePaint;
        if (cd.nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
            return cd.nmcd.dwItemSpec == 1 ? CDRF_NOTIFYSUBITEMDRAW : 0;
        return 0;
    });
    auto stages = [&] {
        std::vector<std::pair<DWORD, int>> out;
        // The item number has no meaning in the stages for the whole control, so those are
        // recorded as -1.
        for (const SeenNotify& s : parent.SeenOf(NM_CUSTOMDRAW))
            out.emplace_back(s.stage, s.stage == CDDS_PREPAINT || s.stage == CDDS_POSTPAINT ? -1 : s.item);
        return out;
    };
    InvalidateRect(list, nullptr, TRUE);
    UpdateAllWindows();
    // CDRF_DODEFAULT asks for nothing further, so the item stages must not be sent.
    EXPECT_EQ(stages(), (std::vector<std::pair<DWORD, int>>{{CDDS_PREPAINT, -1}}));

    parent.Clear();
    prePaint = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    InvalidateRect(list, nullptr, TRUE);
    UpdateAllWindows();
    const DWORD sub = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    // Items come in row order. Item 1 gets one sub-item stage for each of its two columns before
    // item 2 starts, and the post-paint stage closes the cycle.
    EXPECT_EQ(stages(), (std::vector<std::pair<DWORD, int>>{{CDDS_PREPAINT, -1},
                                                            {CDDS_ITEMPREPAINT, 0},
                                                            {CDDS_ITEMPREPAINT, 1},
                                                            {sub, 1},
                                                            {sub, 1},
                                                            {CDDS_ITEMPREPAINT, 2},
                                                            {CDDS_POSTPAINT, -1}}));
}

TEST_F(ListViewTest, SkipDefaultLeavesTheItemToTheOwner)
{
    // The list has no focus in this test, so without LVS_SHOWSELALWAYS item 0 would show no
    // selection and look like the skipped item.
    MakeList(LVS_SHOWSELALWAYS, 1, 3);
    LVITEM state;
    state.stateMask = S;
    state.state = S;
    SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    SendMessage(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    parent.SetAnswer([](const NMHDR& h) -> LRESULT {
        if (h.code != NM_CUSTOMDRAW)
            return 0;
        const auto& cd = reinterpret_cast<const NMLVCUSTOMDRAW&>(h);
        if (cd.nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        return cd.nmcd.dwItemSpec == 1 ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
    });
    InvalidateRect(list, nullptr, TRUE);
    // Twenty pixels right of the label's centre, so that the sample lands on the background past
    // the short text.
    const CPoint in0 = ItemRect(0, LVIR_LABEL).CenterPoint() + CPoint(20, 0);
    const CPoint in1 = ItemRect(1, LVIR_LABEL).CenterPoint() + CPoint(20, 0);
    // Item 0 shows the selection without focus; item 1 was left to the owner, which drew nothing.
    EXPECT_EQ(robot.PixelAt(list, in0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(robot.PixelAt(list, in1), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListViewTest, ClickOnTheHeaderReportsTheColumn)
{
    MakeList(0, 3, 2);
    HWND header = reinterpret_cast<HWND>(SendMessage(list, LVM_GETHEADER, 0, 0));
    // Column 1 spans 120 to 200 in the header, so x = 160 is its middle, well away from the
    // dividers.
    robot.Click(header, CPoint(160, 5));
    const auto clicks = parent.SeenOf(LVN_COLUMNCLICK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].subItem, 1);
}

TEST_F(ListViewTest, StringWidthIsMeasuredInTheListFont)
{
    MakeList(0, 1, 0);
    const LRESULT one = SendMessage(list, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(L"W"));
    const LRESULT three = SendMessage(list, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(L"WWW"));
    EXPECT_GT(one, 0);
    // Exact proportion means that the result is bare text width; a fixed margin would be counted
    // once in each call and break it.
    EXPECT_EQ(three, 3 * one);
    EXPECT_EQ(SendMessage(list, LVM_GETSTRINGWIDTH, 0, 0), 0);
}

// ---- label editing --------------------------------------------------------------

class ListViewLabelEditTest : public ListViewTest
{
protected:
    // Without a registered Edit class there is no editor to test; GTEST_SKIP returns from here and
    // the test body does not run. Otherwise item 1 is clicked once, which makes it the current
    // item, as a later click must find it to start an edit.
    void SetUp() override
    {
        ListViewTest::SetUp();
        WNDCLASS wc;
        if (!GetClassInfo(nullptr, L"Edit", &wc))
            GTEST_SKIP() << "the edit control is not built yet";
        MakeList(LVS_EDITLABELS | LVS_SHOWSELALWAYS, 1, 3);
        robot.Click(list, LabelPoint(1));
    }
    // Asks the list each time because the editor exists just for the length of one edit; null
    // means that none is open.
    HWND EditControl() const { return reinterpret_cast<HWND>(SendMessage(list, LVM_GETEDITCONTROL, 0, 0)); }
    // A click may be the first half of a double click, so the list waits for that time to pass
    // before it opens the editor. Advancing 10 ms beyond it lets the wait run out.
    void StartByClick()
    {
        robot.Click(list, LabelPoint(1));
        robot.Advance(static_cast<int>(GetDoubleClickTime()) + 10);
    }
    // Needs an open editor that has the focus, since the key press goes to the focused window.
    void Retype(const std::wstring& text)
    {
        robot.Press('A', kCtrl);
        SetWindowText(EditControl(), text.c_str());
    }
};

TEST_F(ListViewLabelEditTest, ClickOnTheCurrentItemStartsEditingAndReturnAcceptsTheText)
{
    // TRUE in answer to LVN_ENDLABELEDIT makes the list store the new text.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT { return h.code == LVN_ENDLABELEDIT ? TRUE : 0; });
    StartByClick();
    ASSERT_NE(EditControl(), nullptr);
    EXPECT_EQ(GetFocus(), EditControl());
    ASSERT_EQ(parent.SeenOf(LVN_BEGINLABELEDIT).size(), 1u);
    EXPECT_EQ(parent.SeenOf(LVN_BEGINLABELEDIT)[0].text, L"Item 1");
    Retype(L"Renamed");
    robot.Press(VK_RETURN);
    EXPECT_EQ(EditControl(), nullptr);
    const auto ends = parent.SeenOf(LVN_ENDLABELEDIT);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].hasText);
    EXPECT_EQ(ends[0].text, L"Renamed");
    EXPECT_EQ(Text(1), L"Renamed");
    EXPECT_EQ(GetFocus(), list);
}

TEST_F(ListViewLabelEditTest, FalseFromTheOwnerKeepsTheOldText)
{
    SendMessage(list, LVM_EDITLABEL, 1, 0);
    ASSERT_NE(EditControl(), nullptr);
    Retype(L"Refused");
    // No answer is installed in this test, so the new text is offered to the owner but not
    // accepted, and the label stays as it was.
    SetFocus(parent.Hwnd());  // a focus change ends the edit too
    EXPECT_EQ(EditControl(), nullptr);
    const auto ends = parent.SeenOf(LVN_ENDLABELEDIT);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].text, L"Refused");
    EXPECT_EQ(Text(1), L"Item 1");
}

TEST_F(ListViewLabelEditTest, EscapeCancelsWithoutText)
{
    // The owner would accept any text, so the unchanged label below is due to Escape and not to a
    // refusal.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT { return h.code == LVN_ENDLABELEDIT ? TRUE : 0; });
    SendMessage(list, LVM_EDITLABEL, 1, 0);
    Retype(L"Typed");
    robot.Press(VK_ESCAPE);
    const auto ends = parent.SeenOf(LVN_ENDLABELEDIT);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].hasText);
    EXPECT_EQ(Text(1), L"Item 1");
}

TEST_F(ListViewLabelEditTest, BeginRefusedByTheOwnerOpensNoEditor)
{
    // TRUE means refusal for LVN_BEGINLABELEDIT, the reverse of its meaning at the end of an edit.
    parent.SetAnswer([](const NMHDR& h) -> LRESULT { return h.code == LVN_BEGINLABELEDIT ? TRUE : 0; });
    EXPECT_EQ(SendMessage(list, LVM_EDITLABEL, 1, 0), 0);
    StartByClick();
    EXPECT_EQ(EditControl(), nullptr);
    // One request came from LVM_EDITLABEL and one from the click; both must ask the owner first.
    EXPECT_EQ(parent.SeenOf(LVN_BEGINLABELEDIT).size(), 2u);
    EXPECT_TRUE(parent.SeenOf(LVN_ENDLABELEDIT).empty());
}

TEST_F(ListViewLabelEditTest, ClickOnAnotherItemOrADoubleClickDoesNotEdit)
{
    // Item 1 was current, so this click just selects item 2 and no edit may follow once the time
    // has passed.
    robot.Click(list, LabelPoint(2));
    robot.Advance(static_cast<int>(GetDoubleClickTime()) + 10);
    EXPECT_EQ(EditControl(), nullptr);
    // Item 2 is current now and a single click would start an edit; the second click has to cancel
    // the one that is pending.
    robot.DoubleClick(list, LabelPoint(2));
    robot.Advance(static_cast<int>(GetDoubleClickTime()) + 10);
    EXPECT_EQ(EditControl(), nullptr);
    EXPECT_EQ(parent.SeenOf(NM_DBLCLK).size(), 1u);
    EXPECT_TRUE(parent.SeenOf(LVN_BEGINLABELEDIT).empty());
}

}  // namespace
