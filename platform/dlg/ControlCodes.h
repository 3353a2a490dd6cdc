#pragma once
// The few button and edit messages the dialog manager sends, by their documented values.
// Internal to platform/dlg.
#include "platform/base/Types.h"

namespace dlgcodes {
constexpr UINT kBmGetCheck = 0x00F0, kBmSetCheck = 0x00F1, kBmSetStyle = 0x00F4, kBmClick = 0x00F5;
constexpr DWORD kBsPushButton = 0x0, kBsDefPushButton = 0x1, kBsAutoRadioButton = 0x9, kBsTypeMask = 0xF;
constexpr UINT kEmSetSel = 0x00B1;
constexpr WORD kBnClicked = 0;
}  // namespace dlgcodes
