#pragma once
// The host's 256 index colours by colour number (0x00BBGGRR), as the colour dialog names
// them. The graphics kernel owns the table; the dialog only reads it (a header of constants,
// so the dialog's library needs nothing of the kernel's at run time).
#include <array>

#include "hostlibs/vexgfx/VX_Palette_Table.h"
#include "platform/base/Types.h"

constexpr int kIndexColorCount = VX_Palette_Table::size;

inline constexpr const std::array<COLORREF, kIndexColorCount>& kIndexColors = VX_Palette_Table::colors;
