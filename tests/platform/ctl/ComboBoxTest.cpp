// The drop-down list combo box driven as a user clicks and types: notification order,
// silent program changes, owner drawing and the drop-down popup.
#include <gtest/gtest.h>

#include "ListTestParent.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

using namespace listtest;

namespace
{

constexpr int kId = 41;

// Each test calls Create first, since the window handles and the recorder are unset until then.
// The robot plays the user, SendMessage plays the program, and Codes shows what the owner was
// told.
class ComboBoxTest : public ::testing::Test
{
protected:
    void Create(DWORD style = 0, CRect place = CRect(20, 20, 180, 140))
    {
        parent = MakeParent(CRect(100, 100, 500, 400), &state);
        combo = MakeControl(WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL | CBS_HASSTRINGS | style, place, parent, kId);
        // The indexes used throughout follow from this order: Red 0, Yellow 1, Green 2, Cyan 3,
        // Blue 4, Magenta 5, Black 6.
        for (const wchar_t* text : {L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"Black"})
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        list = ListOf(combo);
        // The recorder comes last, so notifications sent while the box is created and filled are
        // not recorded.
        recorder = std::make_unique<MessageRecorder>(parent);
    }
    // The drop-down list is a window of its own, and the combo box gives out its handle. Tests
    // need it to click items and to read the highlight apart from the selection.
    static HWND ListOf(HWND box)
    {
        COMBOBOXINFO info;
        EXPECT_TRUE(SendMessage(box, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
        return info.hwndList;
    }
    int CurSel() const { return static_cast<int>(SendMessage(combo, CB_GETCURSEL)); }
    bool Dropped() const { return SendMessage(combo, CB_GETDROPPEDSTATE) != 0; }
    // The point is in the list's coordinates and is asked for anew at each call, so it follows
    // scrolling.
    CPoint ItemCentre(int index) const
    {
        RECT r;
        SendMessage(list, 0x0198 /* LB_GETITEMRECT */, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return CRect(r).CenterPoint();
    }
    // The combo box's notifications to the parent, in order.
    std::vector<UINT> Codes() const
    {
        // Filtering by id keeps out the commands of other controls that some tests put in the same
        // parent.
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
    HWND combo = nullptr;
    HWND list = nullptr;
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(ComboBoxTest, MouseChoiceEndsTheDropDownBeforeTheSelectionChange)
{
    Create();
    robot.Click(combo);
    ASSERT_TRUE(Dropped());
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), combo);  // the popup list never takes the focus
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN}));
    recorder->Clear();

    // Moving over an item changes the highlight in the list without any notification. The owner
    // hears of the choice when the button is clicked.
    robot.MoveTo(list, ItemCentre(2));
    EXPECT_EQ(SendMessage(list, 0x0188 /* LB_GETCURSEL */), 2);  // the highlight follows the pointer
    EXPECT_TRUE(Codes().empty());
    robot.Click(list, ItemCentre(2));
    EXPECT_FALSE(Dropped());
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(CurSel(), 2);
    // The list is closed before CBN_SELCHANGE arrives, so an owner that opens a window or moves
    // the focus in answer to it does not meet an open list.
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(GetWindowTextString(combo), L"Green");
}

TEST_F(ComboBoxTest, PressOnTheBoxAndReleaseOnAnItemChooses)
{
    Create();
    // One press opens the list, moves over it and ends on an item. Passing over item 1 commits
    // nothing; item 4, under the release, is chosen.
    robot.ButtonDown(combo);
    robot.MoveTo(list, ItemCentre(1));
    robot.ButtonUp(list, ItemCentre(4));
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(CurSel(), 4);
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, ReleaseOfTheOpeningClickKeepsTheListOpen)
{
    Create();
    robot.ButtonDown(combo);
    // This release belongs to the click that opened the list, so it must neither choose nor
    // cancel. The list holds the capture, through which it can notice a click outside itself.
    robot.ButtonUp(combo);
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(GetCapture(), list);
}

TEST_F(ComboBoxTest, KeyboardOpensMovesAndChoosesWithReturn)
{
    Create();
    SetFocus(combo);
    SendMessage(combo, CB_SETCURSEL, 1);
    // Drops the CBN_SETFOCUS that came from giving the box the focus, so the list below starts
    // with the opening.
    recorder->Clear();
    robot.Press(VK_F4);
    ASSERT_TRUE(Dropped());
    robot.Press(VK_DOWN);
    EXPECT_EQ(CurSel(), 2);
    robot.Press(VK_RETURN);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(CurSel(), 2);
    // The first CBN_SELCHANGE comes from the Down key while the list is open, the second from
    // accepting with Return.
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));

    recorder->Clear();
    robot.Press(VK_DOWN, kAlt);
    EXPECT_TRUE(Dropped());
    robot.Press(VK_UP, kAlt);
    EXPECT_FALSE(Dropped());
    // Alt+Up accepts like Return. CBN_SELCHANGE is sent although the selection stayed at 2 from
    // opening to closing.
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, EscapeCancelsAndPutsTheSelectionBack)
{
    Create();
    SendMessage(combo, CB_SETCURSEL, 3);
    robot.Click(combo);
    // The pointer moves only the highlight to 5. The owner was told of no change, so Escape sends
    // no CBN_SELCHANGE.
    robot.MoveTo(list, ItemCentre(5));
    recorder->Clear();
    robot.Press(VK_ESCAPE);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(CurSel(), 3);
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, EscapeAfterKeyMovesTellsTheOwnerTheSelectionWentBack)
{
    Create();
    SendMessage(combo, CB_SETCURSEL, 3);
    SetFocus(combo);
    robot.Press(VK_F4);
    // Unlike the pointer, the Down key has already moved the selection from 3 to 4 and announced
    // it. When Escape restores 3, the owner needs another CBN_SELCHANGE, or it would go on working
    // with 4.
    robot.Press(VK_DOWN);
    recorder->Clear();
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(CurSel(), 3);
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, ClickOutsideCancelsAndIsNotPassedOn)
{
    Create();
    HWND other = MakeControl(L"ListBox", 0, CRect(250, 200, 350, 260), parent, 7);
    MessageRecorder otherRecorder(other);
    robot.Click(combo);
    recorder->Clear();
    // This click serves to close the list and is used up by that. The other control must not see
    // the press, or dismissing a list would also act on whatever lies below the pointer.
    robot.Click(other);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_TRUE(otherRecorder.MessagesOf({WM_LBUTTONDOWN}).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, ClickOnTheOpenBoxClosesIt)
{
    Create();
    robot.Click(combo);
    recorder->Clear();
    // A second click on the box cancels rather than accepts: there is CBN_SELENDCANCEL and no
    // CBN_SELCHANGE.
    robot.Click(combo);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, LosingTheFocusWhileOpenCancels)
{
    Create();
    HWND other = MakeControl(L"ListBox", 0, CRect(250, 200, 350, 260), parent, 7);
    robot.Click(combo);
    recorder->Clear();
    // The list is cancelled and closed before the owner hears of the lost focus, so at
    // CBN_KILLFOCUS nothing is left open.
    SetFocus(other);
    EXPECT_FALSE(Dropped());
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, KeysOnTheClosedBoxChangeTheSelectionAtOnce)
{
    Create();
    SetFocus(combo);
    recorder->Clear();
    struct Step
    {
        UINT vk;
        int expected;
    };
    // The box starts with no selection, so the first Down goes to 0. Page Down moves from 0 to the
    // last item, 6. Left at item 0 has nowhere to go.
    const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_RIGHT, 2}, {VK_UP, 1},  {VK_END, 6},
                          {VK_HOME, 0}, {VK_NEXT, 6}, {VK_PRIOR, 0}, {VK_LEFT, 0}};
    int changes = 0;
    int last = -1;
    for (const Step& step : steps)
    {
        robot.Press(step.vk);
        EXPECT_EQ(CurSel(), step.expected) << "key " << step.vk;
        // Counts the keys that really move the selection, starting from -1. Eight of the nine do;
        // the last one stays at 0 and must send nothing.
        if (step.expected != last)
            ++changes;
        last = step.expected;
    }
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Codes(), std::vector<UINT>(static_cast<std::size_t>(changes), CBN_SELCHANGE));

    recorder->Clear();
    robot.Type(L"c");
    EXPECT_EQ(CurSel(), 3);  // typing jumps to the next item starting with the letter
    // One notch towards the user moves down one item, from 3 to 4.
    robot.Wheel(combo, -WHEEL_DELTA);
    EXPECT_EQ(CurSel(), 4);
    EXPECT_EQ(Codes(), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, ProgramChangesAreSilentAndBadIndexesAreRefused)
{
    Create();
    recorder->Clear();
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2), 2);
    // The search starts before the first item, ignores case and matches beginnings, so "bl" finds
    // Blue at 4 before Black at 6.
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"bl")), 4);
    EXPECT_EQ(CurSel(), 4);
    EXPECT_TRUE(Codes().empty());

    // The known content shows that a refused CB_GETLBTEXT writes nothing into the caller's buffer.
    wchar_t buffer[32] = L"untouched";
    // With seven items the last index is 6, so 7 is the first invalid one.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 7), CB_ERR);
    EXPECT_EQ(CurSel(), 4);
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 7, reinterpret_cast<LPARAM>(buffer)), CB_ERR);
    EXPECT_STREQ(buffer, L"untouched");
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(-2)), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 7), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 7, 5), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 7), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(L"x")), CB_ERR);
    // The exact search refuses a mere beginning such as "Blu", which CB_SELECTSTRING would accept.
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Blu")),
              CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"zz")), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, 0, 0), CB_ERR);
    // The refused calls have changed neither the number of items nor the selection.
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT), 7);
    EXPECT_EQ(CurSel(), 4);

    // CB_ERR is also the result of a successful clearing, so here the return value cannot tell
    // success from failure.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);  // clears, as documented
    EXPECT_EQ(CurSel(), -1);
    EXPECT_EQ(GetWindowTextString(combo), L"");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ComboBoxTest, OwnerChangingTheSelectionDuringCloseUpSeesItAtSelChange)
{
    Create();
    SendMessage(combo, CB_SETCURSEL, 1);
    std::vector<int> seenAt;
    // Notes the selection at two moments. At CBN_SELENDOK it is the clicked item, 5. The owner
    // then sets 0 during CBN_CLOSEUP, and at CBN_SELCHANGE reads 0, so the control must not put
    // the clicked item back after closing.
    state.handler = [&](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_COMMAND || LOWORD(wParam) != kId)
            return std::nullopt;
        const int sel = static_cast<int>(SendMessage(combo, CB_GETCURSEL));
        if (HIWORD(wParam) == CBN_SELENDOK)
            seenAt.push_back(sel);
        if (HIWORD(wParam) == CBN_CLOSEUP)
        {
            EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE));
            SendMessage(combo, CB_SETCURSEL, 0);
        }
        if (HIWORD(wParam) == CBN_SELCHANGE)
            seenAt.push_back(sel);
        return std::nullopt;
    };
    robot.Click(combo);
    robot.Click(list, ItemCentre(5));
    EXPECT_EQ(seenAt, (std::vector<int>{5, 0}));
    EXPECT_EQ(CurSel(), 0);
}

TEST_F(ComboBoxTest, OwnerDrawnFieldAndItems)
{
    // Set before Create, because the parent is asked for the heights while the combo box is being
    // created.
    state.measureHeight = 20;
    Create(CBS_OWNERDRAWFIXED, CRect(20, 20, 180, 220));  // room for the whole list
    ASSERT_EQ(state.measured.size(), 2u);
    // The field and the list rows are measured separately: the index -1 stands for the field, and
    // the answer for item 0 serves the rows.
    EXPECT_EQ(state.measured[0].itemID, static_cast<UINT>(-1));
    EXPECT_EQ(state.measured[1].itemID, 0u);
    EXPECT_EQ(state.measured[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), 20);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0), 20);
    // A recognisable value on item 1, which must come back in the draw and delete messages.
    SendMessage(combo, CB_SETITEMDATA, 1, 0xBEEF);

    // Forgets earlier drawing and then paints what is pending. Nothing is selected yet, so the
    // field is drawn with the index -1.
    state.drawn.clear();
    UpdateAllWindows();
    ASSERT_FALSE(state.drawn.empty());
    const DRAWITEMSTRUCT empty = state.drawn.back();
    EXPECT_EQ(empty.itemID, static_cast<UINT>(-1));
    EXPECT_TRUE(empty.itemState & ODS_COMBOBOXEDIT);
    EXPECT_EQ(empty.hwndItem, combo);
    EXPECT_EQ(empty.CtlID, static_cast<UINT>(kId));

    SetFocus(combo);
    SendMessage(combo, CB_SETCURSEL, 1);
    state.drawn.clear();
    UpdateAllWindows();
    ASSERT_FALSE(state.drawn.empty());
    const DRAWITEMSTRUCT field = state.drawn.back();
    EXPECT_EQ(field.itemID, 1u);
    EXPECT_EQ(field.itemData, 0xBEEFu);
    EXPECT_EQ(field.itemState & (ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS),
              ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(CRect(field.rcItem).Height(), 20);

    robot.Click(combo);
    state.drawn.clear();
    // The whole list is made invalid so that every row is drawn again, not just those that
    // changed.
    InvalidateRect(list, nullptr, TRUE);
    UpdateAllWindows();
    std::vector<DRAWITEMSTRUCT> items;
    // The field may be painted in the same pass. ODS_COMBOBOXEDIT marks it, and what remains are
    // the list's rows.
    for (const DRAWITEMSTRUCT& d : state.drawn)
        if (!(d.itemState & ODS_COMBOBOXEDIT))
            items.push_back(d);
    ASSERT_EQ(items.size(), 7u);  // the open list shows every item
    for (const DRAWITEMSTRUCT& d : items)
    {
        EXPECT_EQ(d.CtlType, ODT_COMBOBOX);
        EXPECT_EQ(d.CtlID, static_cast<UINT>(kId));
        // The rows are painted in the popup window, but the owner is given the combo box's handle
        // and id, so it need not know the popup.
        EXPECT_EQ(d.hwndItem, combo);
        EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, d.itemID == 1u) << d.itemID;
        EXPECT_EQ(CRect(d.rcItem).Height(), 20);
    }
    robot.Press(VK_ESCAPE);

    state.deleted.clear();
    // CB_DELETESTRING returns how many items remain. The deleted item still hands its data to the
    // owner, which can release what belongs to it. As it was the selected one, no selection is
    // left.
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 1), 6);
    ASSERT_EQ(state.deleted.size(), 1u);
    EXPECT_EQ(state.deleted[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(state.deleted[0].itemID, 1u);
    EXPECT_EQ(state.deleted[0].itemData, 0xBEEFu);
    EXPECT_EQ(CurSel(), -1);
}

TEST_F(ComboBoxTest, ListOpensBelowOrAboveWhenTheScreenHasNoRoom)
{
    Create();
    CRect box;
    GetWindowRect(combo, &box);
    EXPECT_LT(box.Height(), 40);  // the creation height is the open list's, not the box's
    robot.Click(combo);
    CRect below;
    GetWindowRect(list, &below);
    // Both rectangles are in screen coordinates, so the list's top can be compared directly with
    // the bottom of the box.
    EXPECT_EQ(below.top, box.bottom);
    EXPECT_EQ(below.left, box.left);
    EXPECT_GE(below.Width(), box.Width());
    RECT dropped;
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)));
    EXPECT_EQ(CRect(dropped).bottom, below.bottom);
    robot.Press(VK_ESCAPE);

    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The parent now begins 120 pixels above the bottom of the screen, which leaves too little
    // room for the list below the box. It must end at the top of the box instead of covering it.
    SetWindowPos(parent, nullptr, 100, screenHeight - 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(combo, &box);
    robot.Click(combo);
    CRect above;
    GetWindowRect(list, &above);
    EXPECT_EQ(above.bottom, box.top);
    EXPECT_LE(above.bottom, screenHeight);
}

TEST_F(ComboBoxTest, AWiderListKeepsItsWidthAndStaysOnTheScreen)
{
    Create();
    CRect box;
    GetWindowRect(combo, &box);
    // The box is 160 pixels wide, so 260 makes the list wider than the box. The message returns
    // the width now in force.
    EXPECT_EQ(SendMessage(combo, CB_SETDROPPEDWIDTH, 260), 260);
    robot.Click(combo);
    CRect wide;
    GetWindowRect(list, &wide);
    EXPECT_EQ(wide.left, box.left);
    EXPECT_EQ(wide.Width(), 260);
    robot.Press(VK_ESCAPE);

    // Near the screen's right edge the list moves left as far as it must.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    // At most 200 pixels remain from the left edge of the box to the screen's edge, so a list of
    // 260 has to start further left. It is moved, not narrowed.
    SetWindowPos(parent, nullptr, screenWidth - 220, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(combo, &box);
    robot.Click(combo);
    GetWindowRect(list, &wide);
    EXPECT_EQ(wide.right, screenWidth);
    EXPECT_EQ(wide.Width(), 260);
    EXPECT_LT(wide.left, box.left);
    robot.Press(VK_ESCAPE);
}

TEST_F(ComboBoxTest, OpenListHeightIsWholeRowsUnlessNoIntegralHeight)
{
    // The extent given at creation is the field plus the open list; 37 pixels of list are
    // not a whole number of rows.
    const int listExtent = 37;
    for (const bool integral : {true, false})
    {
        // Created with no height for the list, so the window rectangle gives the height of the
        // closed box alone. Adding the extent to that measured height makes the result independent
        // of the font.
        Create(integral ? 0 : CBS_NOINTEGRALHEIGHT, CRect(20, 20, 180, 20));
        CRect box;
        GetWindowRect(combo, &box);
        SetWindowPos(combo, nullptr, 0, 0, box.Width(), box.Height() + listExtent, SWP_NOMOVE | SWP_NOZORDER);
        robot.Click(combo);
        CRect open;
        GetWindowRect(list, &open);
        RECT client;
        GetClientRect(list, &client);
        const int itemHeight = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
        if (integral)
        {
            // The client area is checked because the list's border is not part of the rows.
            // Without rounding, the whole window has the requested 37 pixels.
            EXPECT_EQ(client.bottom % itemHeight, 0) << client.bottom;
        }
        else
        {
            EXPECT_EQ(open.Height(), listExtent);
        }
        robot.Press(VK_ESCAPE);
        // Clears the way for the second pass, which creates a new parent and combo box.
        DestroyWindow(parent);
    }
}

TEST_F(ComboBoxTest, ScrollBarStylesGoToTheListNotTheClosedBox)
{
    Create();
    RECT window{}, client{};
    GetWindowRect(combo, &window);
    GetClientRect(combo, &client);
    // Create asks for WS_VSCROLL on the combo box, but the bit ends up on the list.
    EXPECT_EQ(GetWindowLongPtr(combo, GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_GT(CRect(client).Width(), CRect(window).Width() - 17);  // no room taken by a bar
    EXPECT_NE(GetWindowLongPtr(list, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(ComboBoxTest, TheOpenListScrollsByItsBarWithoutClosing)
{
    Create();
    // With the seven items from Create this makes 27, more than the open list shows at once, so
    // the bar has something to scroll.
    for (int i = 0; i < 20; ++i)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"More"));
    robot.Click(combo);
    ASSERT_TRUE(Dropped());
    RECT client;
    GetClientRect(list, &client);
    recorder->Clear();
    // The bar lies outside the client area, so the point is to the right of client.right. One
    // click on the arrow scrolls by one row.
    robot.Click(list, CPoint(client.right + 4, client.bottom - 4));  // the bar's down arrow
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(SendMessage(list, 0x018E /* LB_GETTOPINDEX */), 1);
    // Working the bar must leave the capture with the list, or a later click outside would no
    // longer close it.
    EXPECT_EQ(GetCapture(), list);
    EXPECT_TRUE(Codes().empty());
    // Item 3 has moved up by one row, and ItemCentre asks for its present place.
    robot.Click(list, ItemCentre(3));
    EXPECT_EQ(CurSel(), 3);
    EXPECT_FALSE(Dropped());
}

TEST_F(ComboBoxTest, DialogCodeAsksForReturnAndEscapeOnlyWhileOpen)
{
    Create();
    // While closed, the box claims arrows and characters but leaves Return and Escape to the
    // dialog, whose default and cancel buttons need them. While open it asks for the messages
    // itself, because those keys then accept or cancel the list.
    const LRESULT closed = SendMessage(combo, WM_GETDLGCODE);
    EXPECT_EQ(closed & (DLGC_WANTARROWS | DLGC_WANTCHARS), DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_FALSE(closed & DLGC_WANTMESSAGE);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE);
    EXPECT_TRUE(SendMessage(combo, WM_GETDLGCODE) & DLGC_WANTMESSAGE);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE);
    EXPECT_FALSE(Dropped());
}

}  // namespace
