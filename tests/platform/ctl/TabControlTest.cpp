// The tab control: items, user selection with the parent's consent, geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnsweringParent.h"
#include "platform/ctl/TabControl.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kTabId = 1000;

// Builds a control with three tabs and a parent that answers TCN_SELCHANGING from the refuse flag.
// Tests set the flag, act on the tabs, then compare the selection with the notifications recorded.
class TabControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabs = parent.AddChild(WC_TABCONTROL, WS_TABSTOP, CRect(10, 10, 390, 290), kTabId);
        // The index equals the current count, so each tab is appended: 0, 1, then 2.
        for (const wchar_t* name : {L"General", L"Table View", L"Form View"})
            Insert(Count(), name);
        parent.SetAnswer([this](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (msg != WM_NOTIFY)
                return std::nullopt;
            const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
            if (nm->code == TCN_SELCHANGING)
            {
                // Asked from inside the notification, while the control is still waiting for the
                // answer, to catch a selection that moves too early.
                selectionWhileChanging = static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0));
                // TRUE forbids the change and FALSE allows it.
                return refuse ? TRUE : FALSE;
            }
            return std::nullopt;
        });
    }
    int Count() const { return static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)); }
    int CurSel() const { return static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
    // Returns the index the tab got, or -1 when it was refused. The text is copied because pszText
    // points to writable characters, and the copy lives until SendMessage has returned.
    LRESULT Insert(int index, const wchar_t* text, LPARAM param = 0)
    {
        std::wstring copy = text;
        TCITEM item;
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = copy.data();
        item.lParam = param;
        return SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    std::wstring Text(int index) const
    {
        wchar_t buffer[64] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = 64;
        if (!SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
            return L"<none>";
        return buffer;
    }
    // The item rectangle is in the tab control's client coordinates, which is what Click is given
    // together with the control's handle.
    CPoint TabCentre(int index) const
    {
        RECT r{};
        SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return CRect(r).CenterPoint();
    }
    // Filters by control id as well as by message, so that notifications from another child of the
    // parent would not disturb the sequence.
    std::vector<UINT> Codes(const MessageRecorder& rec) const
    {
        std::vector<UINT> out;
        for (const auto& m : rec.Messages())
            if (m.message == WM_NOTIFY && m.from == kTabId)
                out.push_back(m.code);
        return out;
    }

    Robot robot;
    AnsweringParent parent;
    HWND tabs = nullptr;
    bool refuse = false;
    // Starts at -2, which is neither a tab index nor the -1 for no selection, so a parent that was
    // never asked shows up in the comparison.
    int selectionWhileChanging = -2;
};

TEST_F(TabControlTest, ClickingATabAsksThenChangesThenReportsTheClick)
{
    EXPECT_EQ(CurSel(), 0);  // the first tab inserted is selected
    MessageRecorder rec(parent.Handle());
    robot.Click(tabs, TabCentre(2));
    EXPECT_EQ(CurSel(), 2);
    EXPECT_EQ(selectionWhileChanging, 0);  // the parent still sees the old tab while asked
    // The question comes first, the change is reported once it has been made, and the click is
    // reported last.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));

    // Clicking the selected tab changes nothing.
    rec.Clear();
    robot.Click(tabs, TabCentre(2));
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{NM_CLICK}));
}

TEST_F(TabControlTest, RefusingSelChangingKeepsTheTab)
{
    refuse = true;
    MessageRecorder rec(parent.Handle());
    robot.Click(tabs, TabCentre(1));
    EXPECT_EQ(CurSel(), 0);
    // A refusal removes TCN_SELCHANGE from the sequence, but the click itself is still reported.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{TCN_SELCHANGING, NM_CLICK}));

    SetFocus(tabs);
    rec.Clear();
    // The keyboard must ask the parent too. From tab 0 either key would lead to tab 1 if it were
    // allowed.
    robot.Press(VK_RIGHT);
    robot.Press(VK_TAB, kCtrl);
    EXPECT_EQ(CurSel(), 0);
    for (UINT code : Codes(rec))
        EXPECT_NE(code, TCN_SELCHANGE);
}

TEST_F(TabControlTest, ArrowKeysAndForwardedCtrlTabMoveTheSelection)
{
    SetFocus(tabs);
    MessageRecorder rec(parent.Handle());
    robot.Press(VK_RIGHT);
    EXPECT_EQ(CurSel(), 1);
    // The key is reported before the question and the change. No NM_CLICK follows, since the mouse
    // took no part.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
    // The first press goes from 1 to 2, the last tab, and the second stays there.
    robot.Press(VK_RIGHT);
    robot.Press(VK_RIGHT);  // no wrap with arrows
    EXPECT_EQ(CurSel(), 2);
    robot.Press(VK_TAB, kCtrl);  // Ctrl+Tab wraps round
    EXPECT_EQ(CurSel(), 0);
    // Shift reverses the direction, so the step back from 0 wraps to 2.
    robot.Press(VK_TAB, kCtrl | kShift);
    EXPECT_EQ(CurSel(), 2);
    robot.Press(VK_HOME);
    EXPECT_EQ(CurSel(), 0);
    // A plain Tab is left to the dialog manager.
    EXPECT_EQ(SendMessage(tabs, WM_GETDLGCODE, 0, 0), 0x0001);  // DLGC_WANTARROWS only
}

TEST_F(TabControlTest, ProgramChangesSendNoNotifications)
{
    MessageRecorder rec(parent.Handle());
    // TCM_SETCURSEL answers the tab selected before, here 0, not the new one.
    EXPECT_EQ(SendMessage(tabs, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(CurSel(), 2);
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURFOCUS, 0, 0), 2);
    // With three tabs, 7 is out of range: the answer is -1 and the selection stays at 2.
    EXPECT_EQ(SendMessage(tabs, TCM_SETCURSEL, 7, 0), -1);
    EXPECT_EQ(CurSel(), 2);
    EXPECT_TRUE(Codes(rec).empty());
    // Moving the focus of a tab control without buttons is a user change.
    SendMessage(tabs, TCM_SETCURFOCUS, 1, 0);
    EXPECT_EQ(CurSel(), 1);
    // The parent is asked and told as for a user's choice, but without a key or click
    // notification.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
}

TEST_F(TabControlTest, ItemsInsertDeleteAndAnswerBadIndexes)
{
    // There are three tabs, so index 99 is cut down to 3. A negative index is refused instead.
    EXPECT_EQ(Insert(99, L"Last", 7), 3);  // past the end appends
    EXPECT_EQ(Insert(-1, L"Bad"), -1);
    SendMessage(tabs, TCM_SETCURSEL, 1, 0);
    EXPECT_EQ(Insert(0, L"First"), 0);
    // "Table View" was selected at 1, and inserting before it moves it to 2. The order is now
    // First, General, Table View, Form View, Last.
    EXPECT_EQ(CurSel(), 2);  // the selected tab moved along
    EXPECT_EQ(Text(2), L"Table View");

    TCITEM item;
    item.mask = TCIF_PARAM;
    // "Last" was inserted at 3 and now stands at 4, and its parameter 7 has moved with it.
    EXPECT_TRUE(SendMessage(tabs, TCM_GETITEM, 4, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.lParam, 7);
    EXPECT_FALSE(SendMessage(tabs, TCM_GETITEM, 5, reinterpret_cast<LPARAM>(&item)));
    // A null item pointer is answered with FALSE.
    EXPECT_FALSE(SendMessage(tabs, TCM_GETITEM, 0, 0));
    std::wstring renamed = L"Renamed";
    item.mask = TCIF_TEXT;
    item.pszText = renamed.data();
    EXPECT_TRUE(SendMessage(tabs, TCM_SETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(Text(1), L"Renamed");
    EXPECT_FALSE(SendMessage(tabs, TCM_SETITEM, 9, reinterpret_cast<LPARAM>(&item)));

    // A short buffer gets as much as fits.
    wchar_t small[4] = {};
    TCITEM get;
    get.mask = TCIF_TEXT;
    get.pszText = small;
    // The size includes the terminating null, so 4 leaves room for three characters of "Renamed".
    get.cchTextMax = 4;
    SendMessage(tabs, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&get));
    EXPECT_EQ(std::wstring(small), L"Ren");

    // Deleting a tab before the selected one moves the selection from 2 down to 1. The next call
    // deletes index 1, the selected tab itself, and no neighbour takes its place.
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(CurSel(), 1);
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEITEM, 1, 0));
    EXPECT_EQ(CurSel(), -1);  // the selected tab went
    EXPECT_FALSE(SendMessage(tabs, TCM_DELETEITEM, 5, 0));
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(CurSel(), -1);
}

TEST_F(TabControlTest, HitTestItemRectsAndAdjustRectAgree)
{
    RECT r0{}, r1{};
    ASSERT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r0)));
    ASSERT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r1)));
    // Neighbouring tabs share an edge, with no gap or overlap.
    EXPECT_EQ(r0.right, r1.left);
    EXPECT_GT(r1.right - r1.left, r0.right - r0.left);  // "Table View" is wider than "General"
    EXPECT_FALSE(SendMessage(tabs, TCM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r0)));

    TCHITTESTINFO hit;
    hit.pt = CRect(r1).CenterPoint();
    EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.flags, TCHT_ONITEM);
    // The control is 380 by 280, so this point is inside it but down in the page area, where no
    // tab is.
    hit.pt = CPoint(200, 200);
    EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, TCHT_NOWHERE);

    // The display area lies below the tabs, and the larger rectangle gives back the window.
    RECT window{10, 10, 390, 290};
    RECT display = window;
    SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // Item rectangles count from the control's own corner, while this window rectangle starts at
    // 10, so 10 is added before comparing.
    EXPECT_GE(display.top, 10 + r0.bottom);
    EXPECT_GT(display.left, window.left);
    EXPECT_LT(display.bottom, window.bottom);
    // TRUE runs the calculation the other way, from display area to window, and must undo the
    // first call exactly.
    SendMessage(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(CRect(display), CRect(window));
}

TEST_F(TabControlTest, SelectedTabIsJoinedToThePageAndTheOthersAreShaded)
{
    RECT r0{}, r1{};
    SendMessage(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r0));
    SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r1));
    // Just above the page frame line, under each tab's text.
    const CPoint belowSelected(r0.left + 3, r0.bottom), belowOther(r1.left + 3, r1.bottom);
    // The selected tab covers the frame line with the face colour, while under another tab the
    // line shows as shadow.
    EXPECT_EQ(robot.PixelAt(tabs, belowSelected), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(robot.PixelAt(tabs, belowOther), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(robot.PixelAt(tabs, CPoint(r1.left + 3, r1.bottom - 3)), GetSysColor(COLOR_3DLIGHT));
    robot.Click(tabs, TabCentre(1));
    // The same two points are read again after the click, and their colours must have changed
    // places.
    EXPECT_EQ(robot.PixelAt(tabs, belowOther), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(robot.PixelAt(tabs, belowSelected), GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace
