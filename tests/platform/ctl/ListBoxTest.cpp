// The list box driven as a user clicks and types: selection and its notifications,
// sorting and searching, scrolling, owner drawing and refused requests.
#include <gtest/gtest.h>

#include "ListTestParent.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

using namespace listtest;

namespace
{

// Codes accepts commands from this id only.
constexpr int kId = 33;

// Drives one list box through real input and reads the results from its messages, from the
// recorder, and from state, where the parent keeps its owner-draw requests.
class ListBoxTest : public ::testing::Test
{
protected:
    // Called by each test rather than from SetUp, because the style differs and the parent's
    // answers must be set before the box is created. The recorder comes last, so filling the list
    // leaves no trace in it.
    void Create(DWORD style, int items = 5, CRect place = CRect(10, 10, 160, 110))
    {
        parent = MakeParent(CRect(100, 100, 500, 400), &state);
        box = MakeControl(WC_LISTBOX, style, place, parent, kId);
        for (int i = 0; i < items; ++i)
        {
            const std::wstring text = L"Item " + std::to_wstring(i);
            SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        recorder = std::make_unique<MessageRecorder>(parent);
    }
    // The rectangle is in the box's client coordinates and follows scrolling, so it must be asked
    // for again after the list has moved.
    CPoint ItemCentre(int index) const
    {
        RECT r;
        EXPECT_NE(SendMessage(box, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
        return CRect(r).CenterPoint();
    }
    int CurSel() const { return static_cast<int>(SendMessage(box, LB_GETCURSEL)); }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const RecordedMessage& m : recorder->Messages())
            if (m.message == WM_COMMAND && m.from == kId)
                codes.push_back(m.code);
        return codes;
    }

    // The handler may capture a test's locals; the windows outlive the test body.
    void TearDown() override { state.handler = nullptr; }

    ParentState state;  // outlives the robot, which destroys the windows
    Robot robot;
    HWND parent = nullptr;
    HWND box = nullptr;
    // Declared last and so destroyed first, while the window it records still exists.
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(ListBoxTest, MouseSelectionNotifiesOnlyChanges)
{
    Create(LBS_NOTIFY);
    robot.Click(box, ItemCentre(2));
    EXPECT_EQ(CurSel(), 2);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(Codes(), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
    recorder->Clear();
    // Clicking the item that is already selected changes nothing, so nothing is reported.
    robot.Click(box, ItemCentre(2));
    EXPECT_TRUE(Codes().empty());
    // The first click moves the selection from 2 to 3 and reports it, the second reports only the
    // double click.
    robot.DoubleClick(box, ItemCentre(3));
    EXPECT_EQ(CurSel(), 3);
    EXPECT_EQ(Codes(), (std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}));

    recorder->Clear();
    robot.Drag(box, ItemCentre(0), box, ItemCentre(4));  // the selection follows a held button
    EXPECT_EQ(CurSel(), 4);
    EXPECT_EQ(Codes().back(), static_cast<UINT>(LBN_SELCHANGE));
    // The box holds the mouse during the drag and must give it back on release.
    EXPECT_EQ(GetCapture(), nullptr);

    recorder->Clear();
    SendMessage(box, LB_SETCURSEL, 1);
    EXPECT_EQ(CurSel(), 1);
    EXPECT_TRUE(Codes().empty());  // program changes are silent
}

TEST_F(ListBoxTest, WithoutNotifyStyleOnlyFocusIsReported)
{
    Create(0);
    robot.Click(box, ItemCentre(1));
    EXPECT_EQ(CurSel(), 1);
    // The selection still moves; without LBS_NOTIFY the parent just isn't told of it.
    EXPECT_EQ(Codes(), (std::vector<UINT>{LBN_SETFOCUS}));
}

TEST_F(ListBoxTest, KeyboardMovesTheSelection)
{
    Create(LBS_NOTIFY, 20);
    SetFocus(box);
    recorder->Clear();
    // Number of rows in the 100-pixel box, with 1 as a fallback so that a height of 0 isn't
    // divided by.
    const int rows =
        static_cast<int>(SendMessage(box, LB_GETITEMHEIGHT) > 0 ? 100 / SendMessage(box, LB_GETITEMHEIGHT) : 1);
    struct Step
    {
        UINT vk;
        int expected;
    };
    // Nothing is selected at first, so the first Down picks item 0. Page Down from the top goes to
    // the last visible row, rows - 1, and not a full page further.
    const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1},        {VK_UP, 0},    {VK_END, 19},
                          {VK_HOME, 0}, {VK_NEXT, rows - 1}, {VK_PRIOR, 0}, {VK_UP, 0}};
    for (const Step& step : steps)
    {
        robot.Press(step.vk);
        EXPECT_EQ(CurSel(), step.expected) << "key " << step.vk;
    }
    EXPECT_EQ(Codes().size(), 7u);  // the last Up changes nothing
    // The search starts behind the current item 0, so it finds item 1 although item 0 matches as
    // well.
    robot.Type(L"i");
    EXPECT_EQ(CurSel(), 1);  // the next item starting with the letter
    robot.Press(VK_END);
    EXPECT_GT(SendMessage(box, LB_GETTOPINDEX), 0);  // scrolled to show the last item
}

TEST_F(ListBoxTest, SortedInsertionAndSearching)
{
    Create(LBS_SORT, 0);
    // Mixed case in the input shows that sorting ignores it: "Apple" comes before "apricot", and
    // "fig" before the longer "Fig tree".
    for (const wchar_t* text : {L"pear", L"Apple", L"fig", L"apricot", L"Fig tree"})
        SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    std::vector<std::wstring> order;
    for (int i = 0; i < SendMessage(box, LB_GETCOUNT); ++i)
    {
        wchar_t buffer[32];
        const LRESULT n = SendMessage(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        // The copied length and the length asked for separately must agree, without the
        // terminator.
        EXPECT_EQ(n, SendMessage(box, LB_GETTEXTLEN, static_cast<WPARAM>(i)));
        order.emplace_back(buffer);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Apple", L"apricot", L"fig", L"Fig tree", L"pear"}));
    // Inserting at a position does not sort.
    EXPECT_EQ(SendMessage(box, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"zebra")), 0);
    // An index of -1 appends. With "zebra" in front there are six items already, so the new one
    // gets index 6.
    EXPECT_EQ(SendMessage(box, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ant")), 6);

    auto find = [&](UINT msg, int start, const wchar_t* text) {
        return SendMessage(box, msg, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text));
    };
    // The list now reads zebra, Apple, apricot, fig, Fig tree, pear, ant. A start of -1 searches
    // from the top, by prefix and regardless of case.
    EXPECT_EQ(find(LB_FINDSTRING, -1, L"AP"), 1);
    EXPECT_EQ(find(LB_FINDSTRING, 1, L"ap"), 2);  // searching starts after `start`
    EXPECT_EQ(find(LB_FINDSTRING, 2, L"ap"), 1);  // and wraps around
    EXPECT_EQ(find(LB_FINDSTRINGEXACT, -1, L"FIG"), 3);
    // Two items begin with "fi", but an exact search needs the whole text.
    EXPECT_EQ(find(LB_FINDSTRINGEXACT, -1, L"fi"), LB_ERR);
    EXPECT_EQ(find(LB_SELECTSTRING, -1, L"pe"), 5);
    EXPECT_EQ(CurSel(), 5);
    // A failed search must leave the earlier selection at 5 alone.
    EXPECT_EQ(find(LB_SELECTSTRING, -1, L"kiwi"), LB_ERR);
    EXPECT_EQ(CurSel(), 5);
}

TEST_F(ListBoxTest, BadIndexesAreRefusedAndChangeNothing)
{
    Create(0, 3);
    SendMessage(box, LB_SETCURSEL, 1);
    SendMessage(box, LB_SETITEMDATA, 1, 77);
    // The buffer and the rectangle start with known contents, so the checks at the end can tell
    // whether a refused request wrote to them.
    wchar_t buffer[16] = L"same";
    RECT rect{1, 2, 3, 4};
    struct Case
    {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    // With three items the valid indexes are 0 to 2. Inserting at 3 would append, so 4 is the
    // first bad place there. The second entry has a good index but no buffer, and the two heights
    // are below and above what is accepted.
    const Case cases[] = {
        {LB_GETTEXT, 3, reinterpret_cast<LPARAM>(buffer)},
        {LB_GETTEXT, 0, 0},
        {LB_GETTEXTLEN, static_cast<WPARAM>(-1), 0},
        {LB_GETITEMDATA, 3, 0},
        {LB_SETITEMDATA, 5, 1},
        {LB_DELETESTRING, 3, 0},
        {LB_INSERTSTRING, 4, reinterpret_cast<LPARAM>(L"x")},
        {LB_SETCURSEL, 3, 0},
        {LB_GETSEL, 3, 0},
        {LB_SETTOPINDEX, 9, 0},
        {LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect)},
        {LB_SETITEMHEIGHT, 0, 0},
        {LB_SETITEMHEIGHT, 0, 300},
        {LB_SETSEL, TRUE, 0},  // single selection has no SETSEL
        {LB_GETSELCOUNT, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(box, c.msg, c.wParam, c.lParam), LB_ERR) << std::hex << c.msg << " " << c.wParam;
    EXPECT_STREQ(buffer, L"same");
    EXPECT_EQ(CRect(rect), CRect(1, 2, 3, 4));
    EXPECT_EQ(SendMessage(box, LB_GETCOUNT), 3);
    EXPECT_EQ(CurSel(), 1);
    EXPECT_EQ(SendMessage(box, LB_GETITEMDATA, 1), 77);
}

TEST_F(ListBoxTest, ScrollingByBarWheelAndTopIndex)
{
    Create(WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 30);
    const int height = static_cast<int>(SendMessage(box, LB_GETITEMHEIGHT));
    RECT client;
    GetClientRect(box, &client);
    // Whole rows only. The box may show part of another one, since LBS_NOINTEGRALHEIGHT keeps its
    // size as given.
    const int rows = client.bottom / height;
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(box, SB_VERT, &si));
    // The range ends at the last index, not at the count of 30, and the page is the number of
    // whole rows.
    EXPECT_EQ(si.nMax, 29);
    EXPECT_EQ(static_cast<int>(si.nPage), rows);

    SetFocus(box);  // the wheel goes to the focus
    robot.Wheel(box, -WHEEL_DELTA);
    // One notch of the wheel moves three lines, and the line down that follows makes it 4.
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX), 3);
    SendMessage(box, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX), 4);
    si.fMask = SIF_POS;
    GetScrollInfo(box, SB_VERT, &si);
    EXPECT_EQ(si.nPos, 4);
    // Rectangles and hit tests follow the scroll position.
    RECT r;
    SendMessage(box, LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
    // Item 4 is at the top now, so item 5 is the second row and starts one row height down.
    EXPECT_EQ(r.top, height);
    EXPECT_EQ(SendMessage(box, LB_ITEMFROMPOINT, 0, MAKELPARAM(3, static_cast<WORD>(height + 1))), 5);
    // The high word is 1 for a point outside the client area, here 500 pixels down.
    EXPECT_EQ(HIWORD(static_cast<DWORD>(SendMessage(box, LB_ITEMFROMPOINT, 0, MAKELPARAM(3, 500)))), 1);

    // The request succeeds although the list can't scroll that far; the position is cut to 30 -
    // rows.
    EXPECT_EQ(SendMessage(box, LB_SETTOPINDEX, 29), LB_OKAY);
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX), 30 - rows);  // never past the last page
    SendMessage(box, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX), 0);
}

TEST_F(ListBoxTest, IntegralHeightShowsWholeItems)
{
    Create(0, 3, CRect(10, 10, 160, 110));
    const int height = static_cast<int>(SendMessage(box, LB_GETITEMHEIGHT));
    RECT client;
    GetClientRect(box, &client);
    // The height must be a multiple of the row height, and the two checks after it make it the
    // largest one that fits in 100 pixels.
    EXPECT_EQ(client.bottom % height, 0);
    EXPECT_LE(client.bottom, 100);
    EXPECT_GT(client.bottom, 100 - height);
}

TEST_F(ListBoxTest, OwnerDrawnItemsAreMeasuredOnceDrawnAndDeleted)
{
    // Set before Create because the parent is asked for the height while the box is being set up,
    // once for all items.
    state.measureHeight = 18;
    Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 3);
    ASSERT_EQ(state.measured.size(), 1u);
    EXPECT_EQ(state.measured[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(state.measured[0].CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(SendMessage(box, LB_GETITEMHEIGHT), 18);
    SendMessage(box, LB_SETITEMDATA, 2, 0x1234);

    // Gives item 2 both the selection and the focus, which the loop below expects of that item
    // alone.
    robot.Click(box, ItemCentre(2));
    state.drawn.clear();
    // Invalidating the whole box makes all three items draw again, so the cleared list holds
    // exactly one full pass.
    InvalidateRect(box, nullptr, TRUE);
    UpdateAllWindows();
    ASSERT_EQ(state.drawn.size(), 3u);
    for (const DRAWITEMSTRUCT& d : state.drawn)
    {
        EXPECT_EQ(d.CtlType, ODT_LISTBOX);
        EXPECT_EQ(d.hwndItem, box);
        EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
        EXPECT_EQ(CRect(d.rcItem).Height(), 18);
        const UINT expected = d.itemID == 2 ? (ODS_SELECTED | ODS_FOCUS) : 0;
        EXPECT_EQ(d.itemState & (ODS_SELECTED | ODS_FOCUS | ODS_DISABLED), expected) << d.itemID;
    }
    EXPECT_EQ(state.drawn[2].itemData, 0x1234u);

    // Disabling must repaint by itself: this time the test invalidates nothing.
    EnableWindow(box, FALSE);
    state.drawn.clear();
    UpdateAllWindows();
    ASSERT_FALSE(state.drawn.empty());
    EXPECT_TRUE(state.drawn[0].itemState & ODS_DISABLED);

    // The deletion is reported with the index and data the item had, so the owner can release what
    // belongs to it.
    SendMessage(box, LB_DELETESTRING, 2);
    ASSERT_EQ(state.deleted.size(), 1u);
    EXPECT_EQ(state.deleted[0].itemID, 2u);
    EXPECT_EQ(state.deleted[0].itemData, 0x1234u);
    SendMessage(box, LB_RESETCONTENT);
    // One report from the single deletion and one for each of the two items left make three.
    EXPECT_EQ(state.deleted.size(), 3u);
    EXPECT_EQ(SendMessage(box, LB_GETCOUNT), 0);
}

TEST_F(ListBoxTest, ExtendedSelectionWithControlAndShift)
{
    Create(LBS_NOTIFY | LBS_EXTENDEDSEL, 6);
    robot.Click(box, ItemCentre(1));
    // Ctrl adds item 3 to item 1 and also makes it the anchor for the next range.
    robot.Click(box, ItemCentre(3), MouseButton::Left, kCtrl);
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT), 2);
    robot.Click(box, ItemCentre(5), MouseButton::Left, kShift);  // the range from the anchor (3)
    // Room for all six items. The returned count says how many were filled in, and the rest is cut
    // off before comparing. Item 1 is gone, as the range replaced the earlier selection.
    std::vector<int> selected(6);
    EXPECT_EQ(SendMessage(box, LB_GETSELITEMS, 6, reinterpret_cast<LPARAM>(selected.data())), 3);
    selected.resize(3);
    EXPECT_EQ(selected, (std::vector<int>{3, 4, 5}));
    // A plain click drops the range and leaves just the clicked item.
    robot.Click(box, ItemCentre(0));
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT), 1);
    EXPECT_EQ(SendMessage(box, LB_GETSEL, 0), 1);
    // An index of -1 applies to every item.
    EXPECT_EQ(SendMessage(box, LB_SETSEL, TRUE, -1), LB_OKAY);
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT), 6);
    EXPECT_EQ(SendMessage(box, LB_SETCURSEL, 0), LB_ERR);  // not for multiple selection
}

}  // namespace
