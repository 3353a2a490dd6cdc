#pragma once
// The colour dialog's own controls: the swatch grid of the index colours, the
// hue/saturation field and the colour previews. Their messages and notifications.
#include "platform/base/Types.h"
#include "platform/win/Messages.h"

inline constexpr const wchar_t* kSwatchGridClass = L"TintSwatchGrid";
inline constexpr const wchar_t* kHueSatFieldClass = L"TintHueSatField";
inline constexpr const wchar_t* kColorPreviewClass = L"TintColorPreview";

// Swatch grid: 16 x 16 cells, colour number = row * 16 + column.
// SETCURSEL wParam = colour number or -1 for none (anything else: none); answers it.
// GETCURSEL answers the chosen number, -1 when none. SETCURSOR/GETCURSOR: the keyboard
// cell (0..255; SETCURSOR refuses others with -1). GETCELLRECT wParam = number, lParam =
// RECT* in client coordinates; FALSE for a number outside 0..255. SETPALETTE lParam =
// HPALETTE selected before painting. SETFIELDCOLOR lParam = COLORREF behind the cells.
constexpr UINT TSG_SETCURSEL = WM_USER + 1, TSG_GETCURSEL = WM_USER + 2, TSG_SETCURSOR = WM_USER + 3,
               TSG_GETCURSOR = WM_USER + 4, TSG_GETCELLRECT = WM_USER + 5, TSG_SETPALETTE = WM_USER + 6,
               TSG_SETFIELDCOLOR = WM_USER + 7;
// WM_COMMAND to the parent when the user chooses a cell (click or keyboard).
constexpr WORD TSGN_SELCHANGE = 1;
// A double click chooses the cell and then sends the parent WM_COMMAND IDOK.

// Hue/saturation field: hue runs left to right (0 to 360 degrees), saturation bottom to
// top (0 to 100 %), all at half luminance. The marker shows the current hue and
// saturation. SETMARKER wParam = hue in degrees, lParam = saturation in per mille;
// CLEARMARKER hides it; GETMARKER answers MAKELONG(hue, saturation per mille), -1 without a
// marker. POINTOF wParam = hue, lParam = saturation per mille: answers the client point
// as MAKELONG(x, y).
constexpr UINT THS_SETMARKER = WM_USER + 1, THS_CLEARMARKER = WM_USER + 2, THS_GETMARKER = WM_USER + 3,
               THS_POINTOF = WM_USER + 4;
// WM_COMMAND to the parent when the user moves the marker (mouse or arrows).
constexpr WORD THSN_CHANGE = 1;

// Colour preview: a swatch showing a colour, or crossed out when there is none.
// SETCOLOR wParam = TRUE with lParam = COLORREF, FALSE for none. SETFIELDCOLOR as above.
// SETPALETTE as above.
constexpr UINT TCP_SETCOLOR = WM_USER + 1, TCP_SETFIELDCOLOR = WM_USER + 2, TCP_SETPALETTE = WM_USER + 3;

// Registers the three classes (again after UnregisterTintControls); safe to repeat.
void RegisterTintControls();
void UnregisterTintControls();
