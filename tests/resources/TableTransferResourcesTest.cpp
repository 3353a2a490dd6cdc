// The Table View's context menu and transfer messages in the resource library.
#include <set>

#include "platform/base/String.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/win/Resource.h"
#include "tests/resources/ResourceLibraryFixture.h"

namespace
{

TEST_F(ResourceLibrary, TableViewContextMenuCarriesEveryPageCommand)
{
    const ResourceEntry* entry = FindResourceEntry(m_module, ResourceType::Menu, 129);
    ASSERT_NE(entry, nullptr);
    const auto* menu = static_cast<const MenuTemplate*>(entry->data);
    // The first item is read next, so an empty menu has to end the test here.
    ASSERT_GE(menu->count, 1u);
    const MenuTemplateItem& popup = menu->items[0];
    ASSERT_EQ(popup.flags & MF_POPUP, static_cast<UINT>(MF_POPUP));
    std::set<UINT> commands;
    for (std::size_t i = 0; i < popup.childCount; ++i)
    {
        const MenuTemplateItem& item = popup.children[i];
        if (item.flags & MF_SEPARATOR)
            continue;
        // The second member is false for an id seen before, so no command may appear twice.
        EXPECT_TRUE(commands.insert(item.id).second) << item.id;
        EXPECT_NE(CString(item.text).Find(L'&'), -1) << item.id;  // reachable by a key
    }
    // Comparing whole sets fails for a missing command as well as for an extra one; 32773 is not
    // among the ids.
    EXPECT_EQ(commands, (std::set<UINT>{32771, 32772, 32774, 32775, 32776, 32777, 32778}));
}

TEST_F(ResourceLibrary, TransferMessagesTakeTheirInserts)
{
    ScopedModuleState scope(&m_state);
    CString fits, clash, question;
    ASSERT_TRUE(fits.LoadString(102));
    // This text is used without arguments, so it may hold no percent sign.
    EXPECT_EQ(fits.Find(L'%'), -1);
    ASSERT_TRUE(clash.LoadString(125));
    question.FormatMessage(clash, L"Thin Red,Kante");
    // The argument must arrive in one piece, with its blank and comma.
    EXPECT_NE(question.Find(L"Thin Red,Kante"), -1);
    EXPECT_EQ(question.Find(L'%'), -1);
}

}  // namespace
