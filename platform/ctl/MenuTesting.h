#pragma once
// Helpers for tests that answer a popup menu. A menu runs a nested loop; the test robot
// answers it by its window class:
//
//   robot.OnModal(kPopupMenuClass, [](HWND menu, Robot& r) {
//     r.Press(VK_DOWN);
//     r.Press(VK_RETURN);
//   });
//
// or clicks an item by command:
//
//   robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) {
//     HWND level; CRect item;
//     if (FindOpenMenuItem(32771, &level, &item)) r.Click(level, item.CenterPoint());
//   });
//
// Keys reach the deepest open level whichever window has the focus. A submenu opens on
// Right or Return, or after the pointer rests on its item (r.MoveTo, then r.Advance(500)).
#include <vector>

#include "platform/base/Rect.h"
#include "platform/ctl/Menu.h"

// The open level that shows the item with command `id` and the item's rectangle in that
// window's client coordinates; false when no open menu shows it.
bool FindOpenMenuItem(UINT id, HWND* window, CRect* rect);
// The rectangle of the item at `position` of an open level (empty for a bad position).
CRect OpenMenuItemRect(HWND levelWindow, int position);
// The open levels of the menu being tracked, the menu first (empty when none is open).
std::vector<HWND> OpenMenuLevels();
// The menu an open level shows (null for a window that is none), e.g. to read item states.
HMENU OpenMenuOfLevel(HWND levelWindow);
