// CMenu: menus owned by their objects, temporary objects for other handles, and popup
// menus tracked with the robot answering them.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "ControlTestParent.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/mfc/Menu.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"

namespace
{

// Builds a menu from a constant template and checks it through menu objects: tracking, reading,
// changing and ownership. The fixture loads the menu afresh for each of its tests, so a change
// made in one does not reach the next. Tracking runs its own modal loop, which is why the robot's
// answer is set before TrackPopupMenu, and the chosen command arrives in the owner's message map
// only when messages are pumped. The MenuObjects tests work without the fixture, on handles and a
// resource table of their own.
constexpr UINT kCopy = 32771, kPaste = 32772, kDelete = 32776, kHide = 32777, kShow = 32778;
constexpr UINT kMenuId = 140;

constexpr MenuTemplateItem kColumns[] = {MenuCommand(kHide, L"&Hide columns"), MenuCommand(kShow, L"&Show columns")};
// The tests address these items by position as well: Copy 0, Paste 1, the separator 2, the Columns
// submenu 3 and Delete 4.
constexpr MenuTemplateItem kContext[] = {
    MenuCommand(kCopy, L"&Copy\tCtrl+C"), MenuCommand(kPaste, L"&Paste", MF_GRAYED), MenuSeparator(),
    MenuPopup(L"Colu&mns", kColumns),     MenuCommand(kDelete, L"&Delete"),
};
constexpr MenuTemplateItem kMenuBar[] = {MenuPopup(L"Context", kContext)};
constexpr MenuTemplate kMenuTemplate = MakeMenuTemplate(kMenuBar);

// Records the commands that reach its map, in order. Only Copy and Delete have entries, so
// choosing another item would leave the vector empty.
class CMenuOwner : public CControlTestParent
{
public:
    std::vector<UINT> m_commands;

protected:
    void OnCopy() { m_commands.push_back(kCopy); }
    void OnDelete() { m_commands.push_back(kDelete); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CControlTestParent)
    ON_COMMAND(kCopy, &CMenuOwner::OnCopy)
    ON_COMMAND(kDelete, &CMenuOwner::OnDelete)
END_MESSAGE_MAP()

void ClickCommand(Robot& robot, UINT id)
{
    HWND level = nullptr;
    CRect item;
    // Searches the menu levels that are open now, so this works only from inside a tracking loop;
    // it yields the level's window and the item's rectangle in it.
    ASSERT_TRUE(FindOpenMenuItem(id, &level, &item)) << id;
    robot.Click(level, item.CenterPoint());
}

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(bar.LoadMenuIndirect(&kMenuTemplate)); }

    Robot robot;
    CMenuOwner owner;
    CMenu bar;
};

TEST_F(MenuTest, ChosenCommandReachesTheOwnersMapAfterTheMenuHasClosed)
{
    // The bar holds a single item, whose popup is the context menu.
    CMenu* context = bar.GetSubMenu(0);
    ASSERT_NE(context, nullptr);
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) { ClickCommand(r, kDelete); });
    EXPECT_TRUE(context->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 300, 300, &owner));
    EXPECT_EQ(robot.AnswersRun(), 1);
    EXPECT_TRUE(OpenMenuLevels().empty());
    EXPECT_TRUE(owner.m_commands.empty());  // posted, not sent
    robot.Pump();
    EXPECT_EQ(owner.m_commands, (std::vector<UINT>{kDelete}));
}

TEST_F(MenuTest, ReturnCommandAnswersTheChoiceAndPostsNothing)
{
    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) {
        r.Press(VK_DOWN);  // Copy
        r.Press(VK_RETURN);
    });
    // TPM_RETURNCMD turns the answer from a success flag into the id of the chosen command.
    const BOOL chosen = bar.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 300, 300, &owner);
    EXPECT_EQ(chosen, static_cast<BOOL>(kCopy));
    robot.Pump();
    EXPECT_TRUE(owner.m_commands.empty());

    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    // Escape closes the menu without a choice, which reads as command 0.
    EXPECT_EQ(bar.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 300, 300, &owner), 0);
    EXPECT_FALSE(bar.GetSubMenu(0)->TrackPopupMenu(0, 300, 300, nullptr));  // no owner
}

TEST_F(MenuTest, ItemsAreReadAndChangedThroughTheObject)
{
    CMenu* context = bar.GetSubMenu(0);
    EXPECT_EQ(context->GetMenuItemCount(), 5u);
    CString text;
    // The length counts the ampersand and the tab: "&Copy" is 5, the tab 1 and "Ctrl+C" 6, which
    // makes 12.
    EXPECT_EQ(context->GetMenuString(kCopy, text, MF_BYCOMMAND), 12);
    EXPECT_EQ(text, L"&Copy\tCtrl+C");
    EXPECT_EQ(context->GetMenuString(99, text, MF_BYCOMMAND), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(context->GetMenuState(kPaste, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    // EnableMenuItem answers the state before the change, so it still says grayed here; the next
    // line reads the new state. CheckMenuItem follows the same rule.
    EXPECT_EQ(context->EnableMenuItem(kPaste, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(context->GetMenuState(kPaste, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(context->CheckMenuItem(kCopy, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    // An unknown item has no previous state, and -1 tells this apart from a state of 0.
    EXPECT_EQ(context->EnableMenuItem(99, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));

    CMenu* columns = context->GetSubMenu(3);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns, context->GetSubMenu(3));  // one temporary object per menu
    EXPECT_EQ(columns->GetMenuItemID(1), kShow);
    EXPECT_EQ(context->GetMenuItemID(3), static_cast<UINT>(-1));  // a submenu has no command
    EXPECT_EQ(context->GetSubMenu(0), nullptr);

    EXPECT_TRUE(context->InsertMenu(0, MF_BYPOSITION | MF_STRING, 40001, L"&Rename"));
    // The item keeps its place while its id changes from 40001 to 40002, so the old id can't be
    // used from here on.
    EXPECT_TRUE(context->ModifyMenu(40001, MF_BYCOMMAND | MF_STRING, 40002, L"Re&name"));
    EXPECT_EQ(context->GetMenuItemID(0), 40002u);
    EXPECT_TRUE(context->SetDefaultItem(40002));
    EXPECT_EQ(context->GetDefaultItem(0), 40002u);
    EXPECT_TRUE(context->DeleteMenu(40002, MF_BYCOMMAND));
    EXPECT_EQ(context->GetMenuItemCount(), 5u);
}

TEST(MenuObjects, AnObjectDestroysItsMenuATemporaryOneNever)
{
    HMENU owned = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        // The handle is copied out so that it can be tested after the object has gone.
        owned = menu;
        EXPECT_TRUE(menu.AppendMenu(MF_STRING, 5, L"Five"));
        EXPECT_EQ(CMenu::FromHandle(owned), &menu);
        EXPECT_FALSE(menu.CreatePopupMenu());  // holds one already
    }
    EXPECT_FALSE(IsMenu(owned));

    HMENU other = CreatePopupMenu();
    CMenu* temporary = CMenu::FromHandle(other);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hMenu, other);
    // Drops the temporary objects but not their menus. The pointer in temporary must not be used
    // after this.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(IsMenu(other));
    {
        CMenu first, second;
        EXPECT_TRUE(first.Attach(other));
        EXPECT_FALSE(second.Attach(other));  // one object per menu
        // Detach gives up ownership; without it the destructor of first would destroy the menu at
        // the end of this block.
        EXPECT_EQ(first.Detach(), other);
    }
    EXPECT_TRUE(IsMenu(other));
    EXPECT_TRUE(DestroyMenu(other));
    CMenu::DeleteTempMap();
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);
}

TEST(MenuObjects, LoadMenuReadsTheResourceModule)
{
    // Static, so that the entries and the table outlive the registration of their address below.
    static const ResourceEntry entries[] = {{ResourceType::Menu, kMenuId, &kMenuTemplate, sizeof(MenuTemplate)}};
    static const ResourceTable table{entries, std::size(entries)};
    SetProgramResourceTable(&table);
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kMenuId));
        ASSERT_NE(menu.GetSubMenu(0), nullptr);
        EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(4), kDelete);
        CMenu missing;
        EXPECT_FALSE(missing.LoadMenu(kMenuId + 1));
        EXPECT_EQ(missing.m_hMenu, nullptr);
    }
    // The registration is program-wide, so it is withdrawn for the tests that follow, after the
    // menus loaded from it are gone.
    SetProgramResourceTable(nullptr);
}

}  // namespace
