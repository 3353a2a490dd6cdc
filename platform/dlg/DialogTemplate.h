#pragma once
// Dialog templates as a resource library stores them: geometry in dialog units, the font
// the units come from, and one entry per control.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"
#include "platform/win/Messages.h"

struct DialogItemTemplate
{
    std::wstring className;  // L"Button", L"Edit", ... or any registered class
    std::wstring text;
    int id = 0;
    DWORD style = 0;  // WS_CHILD is implied
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// One control of a dialog template, visible and a child of its dialog; units are dialog units.
inline DialogItemTemplate DialogItem(std::wstring_view className, int id, DWORD style, short x, short y, short cx,
                                     short cy, std::wstring_view text = {}, DWORD exStyle = 0)
{
    DialogItemTemplate item;
    item.className = className;
    item.text = text;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.exStyle = exStyle;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

struct DialogTemplate
{
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::wstring title;
    // Empty: the default GUI font; point size 0: the default size.
    std::wstring fontName;
    int pointSize = 0;
    std::vector<DialogItemTemplate> items;
};

// The dialog template `id` of a module (nullptr: the current resource module); the
// resource entry's data points at a DialogTemplate. Null when there is none.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id);
