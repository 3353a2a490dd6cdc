#pragma once
// Menus as the resource library stores them: nested items with flags, command and text.
// A menu resource entry's data points at a MenuTemplate; LoadMenu builds menus from it.
#include <cstddef>

#include "platform/ctl/Menu.h"

struct MenuTemplateItem
{
    UINT flags = MF_STRING;  // MF_STRING, MF_SEPARATOR, MF_POPUP, with MF_GRAYED, MF_CHECKED...
    UINT id = 0;
    const wchar_t* text = nullptr;
    const MenuTemplateItem* children = nullptr;  // the submenu's items, for MF_POPUP
    std::size_t childCount = 0;
};

struct MenuTemplate
{
    const MenuTemplateItem* items = nullptr;
    std::size_t count = 0;
};

constexpr MenuTemplateItem MenuCommand(UINT id, const wchar_t* text, UINT flags = 0)
{
    return MenuTemplateItem{MF_STRING | flags, id, text, nullptr, 0};
}
constexpr MenuTemplateItem MenuSeparator() { return MenuTemplateItem{MF_SEPARATOR, 0, nullptr, nullptr, 0}; }
template <std::size_t N>
constexpr MenuTemplateItem MenuPopup(const wchar_t* text, const MenuTemplateItem (&children)[N], UINT flags = 0)
{
    return MenuTemplateItem{MF_POPUP | flags, 0, text, children, N};
}
template <std::size_t N>
constexpr MenuTemplate MakeMenuTemplate(const MenuTemplateItem (&items)[N])
{
    return MenuTemplate{items, N};
}
