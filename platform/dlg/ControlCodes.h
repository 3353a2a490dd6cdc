#pragma once
// The edit message the dialog manager sends, by its documented value. Internal to
// platform/dlg.
#include "platform/base/Types.h"

namespace dlgcodes {
constexpr UINT kEmSetSel = 0x00B1;
}  // namespace dlgcodes
