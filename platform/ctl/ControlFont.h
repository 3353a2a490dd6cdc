#pragma once
// Fonts of the controls: the default (the stock GUI font) and measurements in a font.
#include <string_view>

#include "platform/gdi/GdiDefs.h"

// The font a control draws with: `font`, or the stock GUI font when it is null.
HFONT ControlFontOrDefault(HFONT font);
TEXTMETRICW ControlFontMetrics(HFONT font);
// The height of a line of text in the font (13 when the font reports none).
int ControlLineHeight(HFONT font);
int ControlTextWidth(HFONT font, std::wstring_view text);
