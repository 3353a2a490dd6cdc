#pragma once
// The "Button" class: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons, with their documented styles, messages and notifications.
#include "platform/base/Types.h"

inline constexpr const wchar_t* WC_BUTTON = L"Button";

// Button types (the low four bits of the style) and options.
constexpr DWORD BS_PUSHBUTTON = 0x0000, BS_DEFPUSHBUTTON = 0x0001, BS_CHECKBOX = 0x0002, BS_AUTOCHECKBOX = 0x0003,
                BS_RADIOBUTTON = 0x0004, BS_3STATE = 0x0005, BS_AUTO3STATE = 0x0006, BS_GROUPBOX = 0x0007,
                BS_USERBUTTON = 0x0008, BS_AUTORADIOBUTTON = 0x0009, BS_PUSHBOX = 0x000A, BS_OWNERDRAW = 0x000B,
                BS_TYPEMASK = 0x000F, BS_LEFTTEXT = 0x0020, BS_RIGHTBUTTON = BS_LEFTTEXT, BS_TEXT = 0x0000,
                BS_ICON = 0x0040, BS_BITMAP = 0x0080, BS_LEFT = 0x0100, BS_RIGHT = 0x0200, BS_CENTER = 0x0300,
                BS_TOP = 0x0400, BS_BOTTOM = 0x0800, BS_VCENTER = 0x0C00, BS_PUSHLIKE = 0x1000, BS_MULTILINE = 0x2000,
                BS_NOTIFY = 0x4000, BS_FLAT = 0x8000;

// Check and highlight states.
constexpr WPARAM BST_UNCHECKED = 0x0000, BST_CHECKED = 0x0001, BST_INDETERMINATE = 0x0002, BST_PUSHED = 0x0004,
                 BST_FOCUS = 0x0008;

// Messages.
constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_SETSTATE = 0x00F3,
               BM_SETSTYLE = 0x00F4, BM_CLICK = 0x00F5, BM_GETIMAGE = 0x00F6, BM_SETIMAGE = 0x00F7,
               BM_SETDONTCLICK = 0x00F8;

// Notifications (WM_COMMAND, HIWORD of wParam).
constexpr WORD BN_CLICKED = 0, BN_PAINT = 1, BN_HILITE = 2, BN_PUSHED = 2, BN_UNHILITE = 3, BN_UNPUSHED = 3,
               BN_DISABLE = 4, BN_DOUBLECLICKED = 5, BN_DBLCLK = 5, BN_SETFOCUS = 6, BN_KILLFOCUS = 7;
