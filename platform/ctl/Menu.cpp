// The menu handle functions over MenuData.
#include "platform/ctl/Menu.h"

#include <algorithm>

#include "platform/ctl/MenuData.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/win/Resource.h"

namespace
{

// The MF_ bits an item keeps. Bits that only steer a call, such as MF_BYPOSITION, are masked off,
// and so is MF_DEFAULT, because the default mark lives in MenuItem::isDefault.
constexpr UINT kStoredFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK;

// The item a call describes; false when a submenu handle is not a menu.
bool MakeItem(UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text, MenuItem* out)
{
    MenuItem item;
    item.flags = flags & kStoredFlags;
    if (flags & MF_POPUP)
    {
        item.submenu = reinterpret_cast<HMENU>(idOrSubmenu);
        // The handle must name a live menu. A null or destroyed one makes the calling function
        // fail before it has changed any menu.
        if (!MenuData::FromHandle(item.submenu))
            return false;
    }
    else
    {
        item.id = static_cast<UINT>(idOrSubmenu);
    }
    if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    if (item.IsSeparator())
        item.flags &= ~static_cast<UINT>(MF_POPUP);
    *out = std::move(item);
    return true;
}

// Rebuilds the flag word that GetMenuState returns. A submenu adds MF_POPUP and its item count in
// the high byte: three items on an otherwise plain entry give 0x0010 | 0x0300 = 0x0310. The count
// is capped at 255 to fit that byte.
UINT ItemState(const MenuItem& item)
{
    UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK);
    if (item.isDefault)
        state |= MF_DEFAULT;
    if (item.IsPopup())
    {
        const MenuData* sub = MenuData::FromHandle(item.submenu);
        state |= MF_POPUP | (static_cast<UINT>(sub ? std::min(sub->Count(), 255) : 0) << 8);
    }
    return state;
}

// Appends the entries in template order and builds each submenu before its parent entry, because
// AppendMenu accepts only a live submenu handle. The caller owns the returned menu, and destroying
// it destroys the submenus attached here.
HMENU BuildFromTemplate(const MenuTemplateItem* items, std::size_t count, bool popup)
{
    HMENU menu = MenuData::Create(popup);
    for (std::size_t i = 0; i < count; ++i)
    {
        const MenuTemplateItem& t = items[i];
        if (t.flags & MF_POPUP)
        {
            // A null children pointer forces the count to 0, so the popup entry gets an empty
            // submenu and the loop does not index a null array.
            HMENU sub = BuildFromTemplate(t.children, t.children ? t.childCount : 0, true);
            AppendMenu(menu, t.flags, reinterpret_cast<UINT_PTR>(sub), t.text);
        }
        else
        {
            AppendMenu(menu, t.flags, t.id, t.text);
        }
    }
    return menu;
}

}  // namespace

HMENU CreateMenu() { return MenuData::Create(false); }
HMENU CreatePopupMenu() { return MenuData::Create(true); }
BOOL DestroyMenu(HMENU menu) { return MenuData::Destroy(menu) ? TRUE : FALSE; }
BOOL IsMenu(HMENU menu) { return MenuData::FromHandle(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text)
{
    MenuData* data = MenuData::FromHandle(menu);
    MenuItem item;
    if (!data || !MakeItem(flags, idOrSubmenu, text, &item))
        return FALSE;
    // A menu cannot be its own direct submenu. Commands pass this test, since their submenu is
    // null and a live menu handle is not.
    if (item.submenu == menu)
        return FALSE;
    data->Items().push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text)
{
    MenuData* data = MenuData::FromHandle(menu);
    MenuItem item;
    if (!data || !MakeItem(flags, idOrSubmenu, text, &item) || item.submenu == menu)
        return FALSE;
    // By position, -1 or any index past the last item appends: position 9 in a menu of four items
    // adds a fifth. Without MF_BYPOSITION the number is a command id and must be found.
    if ((flags & MF_BYPOSITION) && (position == static_cast<UINT>(-1) || position >= data->Items().size()))
    {
        data->Items().push_back(std::move(item));
        return TRUE;
    }
    MenuData* holder = nullptr;
    int index = -1;
    if (!data->Find(position, flags, &holder, &index))
        return FALSE;
    // A search by command descends into submenus, so the insertion goes into the menu that index
    // belongs to, which need not be the one passed in.
    holder->Items().insert(holder->Items().begin() + index, std::move(item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data)
        return FALSE;
    MenuItem* target = data->Find(position, flags);
    MenuItem item;
    // The target and its replacement are both checked before anything changes, so a failed call
    // leaves the old item and its submenu intact.
    if (!target || !MakeItem(flags, idOrSubmenu, text, &item) || item.submenu == menu)
        return FALSE;
    // A submenu that the item no longer opens goes with it.
    if (target->submenu && target->submenu != item.submenu)
        MenuData::Destroy(target->submenu);
    // The default mark is not part of the caller's flags, so it is carried over before the whole
    // item is overwritten.
    item.isDefault = target->isDefault;
    *target = std::move(item);
    return TRUE;
}

namespace
{
BOOL TakeOut(HMENU menu, UINT position, UINT flags, bool destroySubmenu)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data)
        return FALSE;
    MenuData* holder = nullptr;
    int index = -1;
    MenuItem* item = data->Find(position, flags, &holder, &index);
    if (!item)
        return FALSE;
    // The handle is copied first because the erase invalidates item. Detaching before destroying
    // also means the parent does not list a submenu that is already gone.
    const HMENU submenu = item->submenu;
    holder->Items().erase(holder->Items().begin() + index);
    if (destroySubmenu && submenu)
        MenuData::Destroy(submenu);
    return TRUE;
}
}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, false); }

HMENU GetSubMenu(HMENU menu, int position)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data || position < 0)
        return nullptr;
    const MenuItem* item = data->Find(static_cast<UINT>(position), MF_BYPOSITION);
    return item ? item->submenu : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    const MenuData* data = MenuData::FromHandle(menu);
    return data ? data->Count() : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data || position < 0)
        return static_cast<UINT>(-1);
    const MenuItem* item = data->Find(static_cast<UINT>(position), MF_BYPOSITION);
    if (!item || item->IsPopup())
        return static_cast<UINT>(-1);
    return item->id;
}

int GetMenuString(HMENU menu, UINT item, LPWSTR buffer, int max, UINT flags)
{
    MenuData* data = MenuData::FromHandle(menu);
    const MenuItem* found = data ? data->Find(item, flags) : nullptr;
    if (!found)
        return 0;
    if (!buffer)
        return static_cast<int>(found->text.size());
    if (max <= 0)
        return 0;
    // One place is kept for the terminator. With max 5, "Delete" gives min(6, 4) = 4: the buffer
    // gets "Dele" and a null, and 4 is returned.
    const std::size_t n = std::min(found->text.size(), static_cast<std::size_t>(max - 1));
    std::copy_n(found->text.begin(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

// The enable argument does two jobs: its MF_BYPOSITION bit tells Find how to read item, and its
// MF_GRAYED and MF_DISABLED bits replace the old ones. Passing MF_ENABLED, which is 0, turns flags
// 0x0009 into 0x0008 with the check mark kept, and returns 0x0001.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    MenuData* data = MenuData::FromHandle(menu);
    MenuItem* found = data ? data->Find(item, enable) : nullptr;
    if (!found)
        return static_cast<UINT>(-1);
    const UINT previous = found->flags & (MF_GRAYED | MF_DISABLED);
    found->flags = (found->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    MenuData* data = MenuData::FromHandle(menu);
    MenuItem* found = data ? data->Find(item, check) : nullptr;
    if (!found)
        return static_cast<DWORD>(-1);
    const DWORD previous = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuData* data = MenuData::FromHandle(menu);
    const MenuItem* found = data ? data->Find(item, flags) : nullptr;
    return found ? ItemState(*found) : static_cast<UINT>(-1);
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data)
        return FALSE;
    MenuItem* target = nullptr;
    if (item != static_cast<UINT>(-1))
    {
        // Only the menu's own items can be its default.
        if (byPosition)
        {
            if (item >= data->Items().size())
                return FALSE;
            target = &data->Items()[item];
        }
        else
        {
            for (MenuItem& candidate : data->Items())
                if (!candidate.IsPopup() && !candidate.IsSeparator() && candidate.id == item)
                    target = &candidate;
            if (!target)
                return FALSE;
        }
    }
    // The old mark is cleared only once the new target is known, so a failed lookup leaves the
    // default as it was. With item -1 the target is null and this loop simply removes the default.
    for (MenuItem& candidate : data->Items())
        candidate.isDefault = false;
    if (target)
        target->isDefault = true;
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags)
{
    MenuData* data = MenuData::FromHandle(menu);
    if (!data)
        return static_cast<UINT>(-1);
    for (int i = 0; i < data->Count(); ++i)
    {
        const MenuItem& item = data->Items()[static_cast<std::size_t>(i)];
        if (!item.isDefault)
            continue;
        if (!item.IsEnabled() && !(flags & GMDI_USEDISABLED))
            return static_cast<UINT>(-1);
        if (item.IsPopup() && (flags & GMDI_GOINTOPOPUPS))
        {
            // The submenu's own default wins. If it yields none, the answer falls back to this
            // entry: its position, or -1 when asked by command, because a submenu has no command
            // id.
            const UINT inner = GetMenuDefaultItem(item.submenu, byPosition, flags);
            if (inner != static_cast<UINT>(-1))
                return inner;
        }
        return byPosition ? static_cast<UINT>(i) : (item.IsPopup() ? static_cast<UINT>(-1) : item.id);
    }
    return static_cast<UINT>(-1);
}

HMENU LoadMenuIndirect(const MenuTemplate* menuTemplate)
{
    if (!menuTemplate || (!menuTemplate->items && menuTemplate->count))
        return nullptr;
    return BuildFromTemplate(menuTemplate->items, menuTemplate->count, false);
}

HMENU LoadMenu(HINSTANCE instance, UINT id)
{
    const ResourceEntry* entry = FindResourceEntry(instance, ResourceType::Menu, id);
    // The data pointer is untyped, so the size must match before it is read as a MenuTemplate.
    if (!entry || !entry->data || entry->size != sizeof(MenuTemplate))
        return nullptr;
    return LoadMenuIndirect(static_cast<const MenuTemplate*>(entry->data));
}
