#pragma once
// The object behind a menu handle: its items in order, each a command, a separator or
// a submenu.
#include <string>
#include <vector>

#include "platform/ctl/Menu.h"

struct MenuItem
{
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, breaks
    UINT id = 0;
    std::wstring text;
    HMENU submenu = nullptr;
    bool isDefault = false;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return submenu != nullptr; }
    bool IsEnabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
    // The label before a tab, and the shortcut text after it.
    std::wstring Label() const;
    std::wstring Shortcut() const;
    // The character after a single '&' in the label, upper-cased (0: none).
    wchar_t Mnemonic() const;
};

class MenuData
{
public:
    static HMENU Create(bool popup);
    static MenuData* FromHandle(HMENU menu);  // null for a handle that names no menu
    // Destroys the menu and every submenu it holds.
    static bool Destroy(HMENU menu);

    HMENU Handle() const { return reinterpret_cast<HMENU>(const_cast<MenuData*>(this)); }
    bool IsPopup() const { return m_popup; }
    std::vector<MenuItem>& Items() { return m_items; }
    const std::vector<MenuItem>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }

    // The item named by position (MF_BYPOSITION) or by command, looking into submenus
    // for commands. Null when there is none; `owner` gets the menu that holds it.
    MenuItem* Find(UINT item, UINT flags, MenuData** owner = nullptr, int* index = nullptr);

private:
    explicit MenuData(bool popup) : m_popup(popup) {}

    bool m_popup;
    std::vector<MenuItem> m_items;
};
