/*
 * Looks into the menu being tracked, through the active tracker and its level windows, and answers
 * with empty results when no menu is open.
 */
#include "platform/ctl/MenuTesting.h"

#include "platform/ctl/MenuData.h"
#include "platform/ctl/MenuTracker.h"
#include "platform/ctl/PopupMenuWindow.h"

// Searches from the root level to the deepest and stops at the first match, disabled items
// included. Either output may be null, and neither is written when the answer is false.
bool FindOpenMenuItem(UINT id, HWND* window, CRect* rect)
{
    MenuTracker* tracker = MenuTracker::Active();
    if (!tracker)
        return false;
    for (PopupMenuWindow* level : tracker->Levels())
    {
        MenuData* data = level->Data();
        if (!data)
            continue;
        for (int i = 0; i < data->Count(); ++i)
        {
            const MenuItem& item = data->Items()[static_cast<std::size_t>(i)];
            if (item.IsSeparator() || item.IsPopup() || item.id != id)
                continue;
            if (window)
                *window = level->Handle();
            if (rect)
                *rect = level->ItemRect(i);
            return true;
        }
    }
    return false;
}

CRect OpenMenuItemRect(HWND levelWindow, int position)
{
    // The handle is looked up first, so a window that is no menu level gives an empty rectangle.
    PopupMenuWindow* level = PopupMenuWindow::FromHandle(levelWindow);
    return level ? level->ItemRect(position) : CRect();
}

std::vector<HWND> OpenMenuLevels()
{
    std::vector<HWND> out;
    if (MenuTracker* tracker = MenuTracker::Active())
        for (PopupMenuWindow* level : tracker->Levels())
            out.push_back(level->Handle());
    return out;
}

HMENU OpenMenuOfLevel(HWND levelWindow)
{
    PopupMenuWindow* level = PopupMenuWindow::FromHandle(levelWindow);
    return level ? level->Menu() : nullptr;
}
