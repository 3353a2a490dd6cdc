#pragma once
// The "Static" class: labels, icons, bitmaps, frames and etched lines, with their
// documented styles, messages and notifications.
#include "platform/base/Types.h"

inline constexpr const wchar_t* WC_STATIC = L"Static";

// Kinds (the low five bits of the style) and options.
constexpr DWORD SS_LEFT = 0x0000, SS_CENTER = 0x0001, SS_RIGHT = 0x0002, SS_ICON = 0x0003, SS_BLACKRECT = 0x0004,
                SS_GRAYRECT = 0x0005, SS_WHITERECT = 0x0006, SS_BLACKFRAME = 0x0007, SS_GRAYFRAME = 0x0008,
                SS_WHITEFRAME = 0x0009, SS_USERITEM = 0x000A, SS_SIMPLE = 0x000B, SS_LEFTNOWORDWRAP = 0x000C,
                SS_OWNERDRAW = 0x000D, SS_BITMAP = 0x000E, SS_ENHMETAFILE = 0x000F, SS_ETCHEDHORZ = 0x0010,
                SS_ETCHEDVERT = 0x0011, SS_ETCHEDFRAME = 0x0012, SS_TYPEMASK = 0x001F, SS_REALSIZECONTROL = 0x0040,
                SS_NOPREFIX = 0x0080, SS_NOTIFY = 0x0100, SS_CENTERIMAGE = 0x0200, SS_RIGHTJUST = 0x0400,
                SS_REALSIZEIMAGE = 0x0800, SS_SUNKEN = 0x1000, SS_EDITCONTROL = 0x2000, SS_ENDELLIPSIS = 0x4000,
                SS_PATHELLIPSIS = 0x8000, SS_WORDELLIPSIS = 0xC000, SS_ELLIPSISMASK = 0xC000;

// Messages.
constexpr UINT STM_SETICON = 0x0170, STM_GETICON = 0x0171, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;
// Image types of STM_SETIMAGE / STM_GETIMAGE.
constexpr WPARAM IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2, IMAGE_ENHMETAFILE = 3;

// Notifications (WM_COMMAND, SS_NOTIFY only).
constexpr WORD STN_CLICKED = 0, STN_DBLCLK = 1, STN_ENABLE = 2, STN_DISABLE = 3;
