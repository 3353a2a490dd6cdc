#pragma once
// Menus: menu handles and their items, and popup menus tracked in a nested loop.
#include "platform/base/Rect.h"
#include "platform/win/Messages.h"

struct MenuTemplate;

// Item flags (AppendMenu, InsertMenu, ModifyMenu) and states.
constexpr UINT MF_INSERT = 0x0000, MF_CHANGE = 0x0080, MF_APPEND = 0x0100, MF_DELETE = 0x0200, MF_REMOVE = 0x1000,
               MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400, MF_SEPARATOR = 0x0800, MF_ENABLED = 0x0000,
               MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_UNCHECKED = 0x0000, MF_CHECKED = 0x0008,
               MF_USECHECKBITMAPS = 0x0200, MF_STRING = 0x0000, MF_BITMAP = 0x0004, MF_OWNERDRAW = 0x0100,
               MF_POPUP = 0x0010, MF_MENUBARBREAK = 0x0020, MF_MENUBREAK = 0x0040, MF_UNHILITE = 0x0000,
               MF_HILITE = 0x0080, MF_DEFAULT = 0x1000, MF_SYSMENU = 0x2000, MF_HELP = 0x4000, MF_RIGHTJUSTIFY = 0x4000,
               MF_MOUSESELECT = 0x8000, MF_END = 0x0080;
constexpr UINT MFS_GRAYED = 0x0003, MFS_DISABLED = MFS_GRAYED, MFS_CHECKED = MF_CHECKED, MFS_HILITE = MF_HILITE,
               MFS_ENABLED = MF_ENABLED, MFS_UNCHECKED = MF_UNCHECKED, MFS_UNHILITE = MF_UNHILITE,
               MFS_DEFAULT = MF_DEFAULT;
// GetMenuDefaultItem.
constexpr UINT GMDI_USEDISABLED = 0x0001, GMDI_GOINTOPOPUPS = 0x0002;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000, TPM_RIGHTBUTTON = 0x0002, TPM_LEFTALIGN = 0x0000, TPM_CENTERALIGN = 0x0004,
               TPM_RIGHTALIGN = 0x0008, TPM_TOPALIGN = 0x0000, TPM_VCENTERALIGN = 0x0010, TPM_BOTTOMALIGN = 0x0020,
               TPM_HORIZONTAL = 0x0000, TPM_VERTICAL = 0x0040, TPM_NONOTIFY = 0x0080, TPM_RETURNCMD = 0x0100,
               TPM_RECURSE = 0x0001, TPM_NOANIMATION = 0x4000;

struct TPMPARAMS
{
    UINT cbSize = sizeof(TPMPARAMS);
    RECT rcExclude{};  // screen area the menu must not cover
};

// Menu messages the window system's list does not carry.
constexpr UINT WM_MENUCHAR = 0x0120, WM_UNINITMENUPOPUP = 0x0125;
// Answers to WM_MENUCHAR (high word).
constexpr WORD MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2, MNC_SELECT = 3;

// Menu objects.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);  // and its submenus
BOOL IsMenu(HMENU menu);
// idOrSubmenu is the command id, or the submenu's handle with MF_POPUP.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
// Inserts before the item named by position (MF_BYPOSITION; -1 appends) or by command.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // destroys a submenu
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // leaves a submenu alive
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);              // -1 for a bad handle
UINT GetMenuItemID(HMENU menu, int position);  // -1 for a submenu or a bad position
// Characters copied, without the terminator; a null buffer asks for the length.
int GetMenuString(HMENU menu, UINT item, LPWSTR buffer, int max, UINT flags);
// Previous MF_GRAYED / MF_DISABLED bits, or -1 when the item does not exist.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// Previous MF_CHECKED bit, or -1 when the item does not exist.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// The item's flags (a submenu's item count in the high byte), or -1.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);  // item -1: none
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);

// A menu built from the in-memory template the resource library stores.
HMENU LoadMenuIndirect(const MenuTemplate* menuTemplate);
// Menu resource `id` of `instance` (null: the current module's resources).
HMENU LoadMenu(HINSTANCE instance, UINT id);

// Shows a popup menu at a screen point and runs its loop until a choice or a cancel.
// Without TPM_RETURNCMD the chosen command is posted to the owner as WM_COMMAND after
// the menu has closed and the answer is TRUE; with it the answer is the command (0 for
// none) and nothing is posted. FALSE when the menu cannot be shown (bad handle, no
// items, no owner, another menu already tracking).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
// Closes the menu being tracked, as a cancel.
BOOL EndMenu();

// The class name of popup menu windows (the test robot answers menus by it).
inline constexpr const wchar_t* kPopupMenuClass = L"#32768";
