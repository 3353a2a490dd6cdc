#pragma once
// Messages between the editor's pages, its main dialog and the host.
#include "platform/win/Messages.h"

// Sent by a page that has put the table under a new path (lParam: the path text). The
// main dialog marks everything saved under it; answers 0.
constexpr UINT WM_TABRIX_SET_TABLE_PATH = WM_USER + 260;
// Sent by the General page; the main dialog answers the number of styles in the table.
constexpr UINT WM_TABRIX_GET_STYLE_COUNT = WM_USER + 301;

// Registered by name and posted to the thread (no window) by a modeless editor when it
// closes: wParam the close code, lParam the dialog's address.
constexpr const wchar_t* kEndStyDialogMessageName = L"End Plot Style Table Dialog";
enum : WPARAM
{
    kCloseSaved = 1,      // after Save & Close
    kCloseCancelled = 2,  // after Cancel
};
