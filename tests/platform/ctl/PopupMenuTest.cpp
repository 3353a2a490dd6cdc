// Menu objects and popup menus tracked in their nested loop, answered through the robot.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "AnsweringParent.h"
#include "platform/ctl/Menu.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"

namespace
{

constexpr UINT kCopy = 32771, kPaste = 32772, kDelete = 32776, kHide = 32777, kShow = 32778;

constexpr MenuTemplateItem kColumns[] = {MenuCommand(kHide, L"&Hide columns"), MenuCommand(kShow, L"&Show columns")};
// Tests address these entries by position as well as by command: 0 Copy, 1 Paste, 2 separator, 3
// Columns, 4 Delete. Reordering them breaks the key sequences and every use of position 3.
constexpr MenuTemplateItem kContext[] = {
    MenuCommand(kCopy, L"&Copy\tCtrl+C"), MenuCommand(kPaste, L"&Paste", MF_GRAYED), MenuSeparator(),
    MenuPopup(L"Colu&mns", kColumns),     MenuCommand(kDelete, L"&Delete"),
};
// The bar exists only to hold the context menu as its first popup, which SetUp takes out with
// GetSubMenu.
constexpr MenuTemplateItem kMenuBar[] = {MenuPopup(L"Context", kContext)};
constexpr MenuTemplate kMenuTemplate = MakeMenuTemplate(kMenuBar);

// Loads the template afresh for each test, so state changes such as greying do not carry over. A
// test registers a script with robot.OnModal, then calls Track, which blocks in the menu's own
// loop while the script acts on the open menu. What the owner window received is read from rec
// afterwards.
class PopupMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = LoadMenuIndirect(&kMenuTemplate);
        menu = GetSubMenu(bar, 0);
        ASSERT_NE(menu, nullptr);
    }
    // Destroying the bar also destroys the popups it owns, so menu needs no call of its own.
    void TearDown() override { DestroyMenu(bar); }

    // Tracks the context menu at a point; the owner's messages from then on are recorded.
    BOOL Track(UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, CPoint at = CPoint(200, 200))
    {
        // The call returns only once the menu has closed, so the script that closes it must be
        // registered beforehand. With TPM_RETURNCMD the result is the chosen command, or 0 on
        // cancel; without it the result only tells success.
        return TrackPopupMenu(menu, flags, at.x, at.y, 0, owner.Handle(), nullptr);
    }
    std::vector<UINT> Commands() const
    {
        std::vector<UINT> out;
        for (const auto& m : rec.Messages())
            if (m.message == WM_COMMAND)
                out.push_back(LOWORD(m.wParam));
        return out;
    }
    // Looks the command up among the menu levels open at this moment, so a submenu must be open
    // before one of its items can be clicked. A failed assertion leaves only this helper, not the
    // calling test.
    static void ClickCommand(Robot& r, UINT id)
    {
        HWND level = nullptr;
        CRect item;
        ASSERT_TRUE(FindOpenMenuItem(id, &level, &item)) << id;
        r.Click(level, item.CenterPoint());
    }

    Robot robot;
    AnsweringParent owner;
    // Must stay declared after owner, because its initialiser asks owner for the window handle.
    MessageRecorder rec{owner.Handle()};
    HMENU bar = nullptr, menu = nullptr;
};

TEST_F(PopupMenuTest, ClickChoosesAndTheCommandArrivesAfterTheMenuHasClosed)
{
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) { ClickCommand(r, kCopy); });
    EXPECT_TRUE(Track());
    EXPECT_TRUE(OpenMenuLevels().empty());
    EXPECT_TRUE(Commands().empty());  // posted, not sent
    // The posted WM_COMMAND stays in the queue until messages are pumped; before this the list of
    // commands has to be empty.
    robot.Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{kCopy}));
    // The order matters to owners: WM_COMMAND comes after WM_EXITMENULOOP, so a command handler
    // runs with the menu already gone.
    EXPECT_EQ(rec.MessagesOf({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND}),
              (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND}));
    // The last menu-select says the menu closed.
    const auto selects = rec.MessagesOf({WM_MENUSELECT});
    ASSERT_FALSE(selects.empty());
    // Walks backwards to the last WM_MENUSELECT and checks only that one. Flags of 0xFFFF with a
    // null menu handle are the documented sign that the menu has closed.
    for (auto it = rec.Messages().rbegin(); it != rec.Messages().rend(); ++it)
    {
        if (it->message != WM_MENUSELECT)
            continue;
        EXPECT_EQ(HIWORD(it->wParam), 0xFFFF);
        EXPECT_EQ(it->lParam, 0);
        break;
    }
}

// The chosen command shows where the keys ended up: kShow is reached only if the second Down skips
// both Paste and the separator, and Right selects the first entry of the submenu.
TEST_F(PopupMenuTest, KeyboardSkipsGreyedItemsAndSeparatorsAndWalksIntoSubmenus)
{
    std::vector<std::pair<WPARAM, LPARAM>> initPopups;
    owner.SetAnswer([&](UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_INITMENUPOPUP)
            initPopups.emplace_back(wParam, lParam);
        return std::nullopt;
    });
    std::vector<int> levelsSeen;
    robot.OnModal(kPopupMenuClass, [&](HWND, Robot& r) {
        r.Press(VK_DOWN);   // Copy
        r.Press(VK_DOWN);   // past Paste (greyed) and the separator: Columns
        r.Press(VK_RIGHT);  // into the submenu: Hide columns
        r.Pump();
        // The count is taken while the menu is open, since after Track returns no level is left to
        // count.
        levelsSeen.push_back(static_cast<int>(OpenMenuLevels().size()));
        r.Press(VK_DOWN);  // Show columns
        r.Press(VK_RETURN);
    });
    EXPECT_TRUE(Track());
    robot.Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{kShow}));
    EXPECT_EQ(levelsSeen, (std::vector<int>{2}));
    ASSERT_EQ(initPopups.size(), 2u);
    // wParam is the popup about to open, so the context menu must be announced first and its
    // Columns submenu second.
    EXPECT_EQ(reinterpret_cast<HMENU>(initPopups[0].first), menu);
    EXPECT_EQ(reinterpret_cast<HMENU>(initPopups[1].first), GetSubMenu(menu, 3));
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(initPopups[1].second)), 3);  // the item that opened it
}

// The handler swaps the states of the first two items: Copy becomes grey and Paste enabled. One
// Down then has to land on Paste, which works only if the owner is asked before the menu handles
// its first key.
TEST_F(PopupMenuTest, TheOwnerPreparesTheMenuWhenItOpens)
{
    owner.SetAnswer([&](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wParam) == menu)
        {
            EnableMenuItem(menu, kCopy, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, kPaste, MF_BYCOMMAND | MF_ENABLED);
        }
        return std::nullopt;
    });
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) {
        r.Press(VK_DOWN);
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(Track(TPM_RETURNCMD), static_cast<BOOL>(kPaste));
}

// A click on a greyed item must neither close the menu nor choose anything, so the script still
// needs Escape to end the loop.
TEST_F(PopupMenuTest, GreyedItemCannotBeChosenAndEscapeCancelsWithoutACommand)
{
    bool stillOpenAfterClick = false;
    robot.OnModal(kPopupMenuClass, [&](HWND, Robot& r) {
        ClickCommand(r, kPaste);
        r.Pump();
        stillOpenAfterClick = !OpenMenuLevels().empty();
        r.Press(VK_ESCAPE);
    });
    // Cancelling is not a failure: without TPM_RETURNCMD the call answers TRUE even though no
    // command follows.
    EXPECT_TRUE(Track());
    robot.Pump();
    EXPECT_TRUE(stillOpenAfterClick);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(rec.MessagesOf({WM_EXITMENULOOP}).size(), 1u);
}

// The first Escape takes the open levels from 2 to 1, and the second closes the context menu
// itself, which makes Track return 0.
TEST_F(PopupMenuTest, EscapeInASubmenuClosesOnlyThatLevel)
{
    std::vector<int> levels;
    robot.OnModal(kPopupMenuClass, [&](HWND, Robot& r) {
        r.Press(VK_DOWN);
        r.Press(VK_DOWN);
        r.Press(VK_RIGHT);
        r.Pump();
        levels.push_back(static_cast<int>(OpenMenuLevels().size()));
        r.Press(VK_ESCAPE);
        r.Pump();
        levels.push_back(static_cast<int>(OpenMenuLevels().size()));
        r.Press(VK_ESCAPE);
    });
    EXPECT_EQ(Track(TPM_RETURNCMD), 0);
    EXPECT_EQ(levels, (std::vector<int>{2, 1}));
}

// The letter matches the ampersand in "&Delete". With TPM_RETURNCMD the choice is only returned,
// so even after pumping no WM_COMMAND may show up.
TEST_F(PopupMenuTest, ReturnCmdAnswersTheMnemonicsCommandAndPostsNothing)
{
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) { r.Type(L"d"); });
    EXPECT_EQ(Track(TPM_RETURNCMD), static_cast<BOOL>(kDelete));
    robot.Pump();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PopupMenuTest, SubmenuOpensAfterThePointerRestsOnItsItem)
{
    std::vector<int> levels;
    robot.OnModal(kPopupMenuClass, [&](HWND menuWindow, Robot& r) {
        const CRect columns = OpenMenuItemRect(menuWindow, 3);
        r.MoveTo(menuWindow, columns.CenterPoint());
        // The two steps bracket the hover delay: after 100 the submenu must still be closed, after
        // 500 in total it must be open.
        r.Advance(100);
        levels.push_back(static_cast<int>(OpenMenuLevels().size()));
        r.Advance(400);
        levels.push_back(static_cast<int>(OpenMenuLevels().size()));
        ClickCommand(r, kHide);
    });
    EXPECT_EQ(Track(TPM_RETURNCMD), static_cast<BOOL>(kHide));
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
}

// Three ways to cancel are tried in turn: a click far from the menu, EndMenu from inside the loop,
// and WM_CANCELMODE sent to the menu window. None of them may leave a command in the queue.
TEST_F(PopupMenuTest, ClickOutsideOrEndMenuCancels)
{
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) { r.ClickScreen(CPoint(1000, 700)); });
    EXPECT_TRUE(Track());
    robot.OnModal(kPopupMenuClass, [](HWND, Robot&) { EXPECT_TRUE(EndMenu()); });
    EXPECT_TRUE(Track());
    robot.OnModal(kPopupMenuClass, [](HWND menuWindow, Robot&) { SendMessage(menuWindow, WM_CANCELMODE, 0, 0); });
    EXPECT_TRUE(Track());
    robot.Pump();
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(EndMenu());  // nothing left to end
}

TEST_F(PopupMenuTest, AlignmentFlagsPlaceTheMenuAndItStaysOnTheScreen)
{
    struct Case
    {
        UINT flags;
        CPoint at;
    };
    std::vector<CRect> placed;
    // One script serves all four Track calls: it notes the window rectangle and closes the menu,
    // so placed has the same order as the cases.
    robot.OnModal(kPopupMenuClass, [&](HWND menuWindow, Robot& r) {
        RECT wr{};
        GetWindowRect(menuWindow, &wr);
        placed.emplace_back(wr);
        r.Press(VK_ESCAPE);
    });
    for (const Case& c :
         {Case{TPM_LEFTALIGN | TPM_TOPALIGN, {300, 200}}, Case{TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 200}},
          Case{TPM_CENTERALIGN | TPM_VCENTERALIGN, {300, 200}}, Case{TPM_LEFTALIGN, {1275, 795}}})
        Track(c.flags, c.at);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].TopLeft(), CPoint(300, 200));
    EXPECT_EQ(placed[1].BottomRight(), CPoint(300, 200));
    EXPECT_EQ(placed[2].CenterPoint().x, 300);
    // Centring halves the menu's height, which can be off by one pixel when the height is odd.
    EXPECT_LE(std::abs(placed[2].CenterPoint().y - 200), 1);
    // The point is so close to the screen's corner that the menu cannot extend right and down from
    // it. It opens to the other side on both axes, with its bottom right corner at the point.
    EXPECT_EQ(placed[3].BottomRight(), CPoint(1275, 795));  // flipped to fit
    EXPECT_LE(placed[3].right, 1280);
}

// Covers a menu without items, a missing owner window and a destroyed menu handle. No script is
// registered to close a menu, so each call has to fail at once and not enter the loop.
TEST_F(PopupMenuTest, TrackingRefusesWhatCannotBeShown)
{
    HMENU empty = CreatePopupMenu();
    EXPECT_FALSE(TrackPopupMenu(empty, 0, 10, 10, 0, owner.Handle(), nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 10, 10, 0, nullptr, nullptr));
    DestroyMenu(empty);
    EXPECT_FALSE(TrackPopupMenu(empty, 0, 10, 10, 0, owner.Handle(), nullptr));
    EXPECT_EQ(robot.AnswersRun(), 0);
}

// --- Menu objects -------------------------------------------------------------------

TEST(MenuObjects, ItemsAreFoundByPositionOrByCommandAlsoInSubmenus)
{
    // After the insertions below, the menu holds Five (5), Ten (10), a separator and Sub at
    // positions 0 to 3, and Sub holds Fifteen (15) and Twenty (20). The position checks further
    // down rest on this layout.
    HMENU menu = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 10, L"&Ten"));
    ASSERT_TRUE(AppendMenu(menu, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(sub, MF_STRING, 20, L"Twenty"));
    ASSERT_TRUE(AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Sub"));
    // Inserting at position 0 moves the three existing items up by one, which puts the submenu at
    // 3.
    ASSERT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, 5, L"Five"));
    ASSERT_TRUE(InsertMenu(menu, 20, MF_BYCOMMAND | MF_STRING, 15, L"Fifteen"));  // into the submenu
    // No item has command 99, and an unknown command makes the insertion fail and not append.
    EXPECT_FALSE(InsertMenu(menu, 99, MF_BYCOMMAND, 1, L"x"));
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    EXPECT_EQ(GetMenuItemCount(sub), 2);
    EXPECT_EQ(GetMenuItemID(menu, 0), 5u);
    EXPECT_EQ(GetMenuItemID(menu, 3), static_cast<UINT>(-1));  // opens a submenu
    EXPECT_EQ(GetMenuItemID(menu, 9), static_cast<UINT>(-1));
    EXPECT_EQ(GetSubMenu(menu, 3), sub);
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
    EXPECT_EQ(GetMenuItemID(sub, 0), 15u);

    wchar_t text[5] = {};
    // The buffer size includes the terminator: 5 characters leave room for 4, so "Twenty" is cut
    // to "Twen" and 4 is returned.
    EXPECT_EQ(GetMenuString(menu, 20, text, 5, MF_BYCOMMAND), 4);
    EXPECT_EQ(std::wstring(text), L"Twen");
    // Without a buffer the call gives the length of the full text, ampersand included.
    EXPECT_EQ(GetMenuString(menu, 1, nullptr, 0, MF_BYPOSITION), 4);  // "&Ten"
    EXPECT_EQ(GetMenuString(menu, 77, text, 5, MF_BYCOMMAND), 0);

    // The return value is the state before the call, so the second call reports the grey set by
    // the first. An unknown command gives -1.
    EXPECT_EQ(EnableMenuItem(menu, 10, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, 10, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu, 77, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));
    EXPECT_EQ(CheckMenuItem(menu, 15, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(menu, 15, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    // For an item that opens a submenu, the low byte holds the flags and the next byte the number
    // of items in the submenu, here 2.
    EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (2u << 8)));
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(menu, 99, MF_BYPOSITION), static_cast<UINT>(-1));

    EXPECT_TRUE(SetMenuDefaultItem(menu, 10, FALSE));
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 10u);
    // With TRUE the answer is a position, not a command: item 10 sits at 1.
    EXPECT_EQ(GetMenuDefaultItem(menu, TRUE, 0), 1u);
    EXPECT_FALSE(SetMenuDefaultItem(menu, 20, FALSE));  // in a submenu, not this menu's own
    // An item of -1 clears the default, after which the query answers -1 as well.
    EXPECT_TRUE(SetMenuDefaultItem(menu, static_cast<UINT>(-1), FALSE));
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(-1));

    // Modifying replaces the command id along with text and state, so from here on the item is
    // found as 6, not 5.
    EXPECT_TRUE(ModifyMenu(menu, 5, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 6, L"Six"));
    EXPECT_EQ(GetMenuItemID(menu, 0), 6u);
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), static_cast<UINT>(MF_GRAYED));

    // Remove leaves the submenu alive; Delete destroys it.
    EXPECT_TRUE(RemoveMenu(menu, 3, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(sub));
    // Three items are left after the removal, so the submenu comes back at position 3, where
    // DeleteMenu then finds it.
    EXPECT_TRUE(AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Sub"));
    EXPECT_TRUE(DeleteMenu(menu, 3, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_FALSE(DeleteMenu(menu, 3, MF_BYPOSITION));
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Gone"));

    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
    // A destroyed handle yields -1, which sets it apart from an empty menu with 0 items.
    EXPECT_EQ(GetMenuItemCount(menu), -1);
}

TEST(MenuObjects, LoadMenuBuildsTheResourceLibrarysTemplate)
{
    // Both entries point at the same template, but 130 claims a size of only 3 bytes. It is there
    // to show that the loader rejects data whose size does not fit a template.
    static const ResourceEntry entries[] = {{ResourceType::Menu, 129, &kMenuTemplate, sizeof(MenuTemplate)},
                                            {ResourceType::Menu, 130, &kMenuTemplate, 3}};
    static const ResourceTable table{entries, std::size(entries)};
    SetProgramResourceTable(&table);
    HMENU bar = LoadMenu(nullptr, 129);
    ASSERT_NE(bar, nullptr);
    HMENU context = GetSubMenu(bar, 0);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(GetMenuItemCount(context), 5);
    EXPECT_EQ(GetMenuState(context, kPaste, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(context, 3), 1), kShow);
    EXPECT_TRUE(DestroyMenu(bar));
    // The popup belonged to the bar, so its handle must be invalid once the bar is destroyed.
    EXPECT_FALSE(IsMenu(context));
    EXPECT_EQ(LoadMenu(nullptr, 130), nullptr);  // not a menu template
    EXPECT_EQ(LoadMenu(nullptr, 131), nullptr);
    // The table is set for the whole program; clearing it keeps these entries from later tests.
    SetProgramResourceTable(nullptr);
}

}  // namespace
