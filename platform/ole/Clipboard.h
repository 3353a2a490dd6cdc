#pragma once
// The clipboard of the process, shared with the desktop for Unicode text.
//
// The clipboard owns every block given to SetClipboardData and frees it when it is
// emptied or the format is set again. EmptyClipboard sends WM_DESTROYCLIPBOARD to the
// owner it replaces. CF_UNICODETEXT blocks hold UTF-16 code units (two bytes each, not
// wchar_t) ending in a zero unit; that text also goes to the desktop clipboard, and when
// another program changes the desktop text the clipboard is taken over: the owner gets
// WM_DESTROYCLIPBOARD and the desktop's text becomes the only content. A destroyed window
// holds neither ownership nor an open clipboard.
#include <string>

#include "platform/ole/OleTypes.h"

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The block, now the clipboard's; nullptr when the clipboard is not open or has no owner
// (emptied while opened without a window), the format is 0 or the handle is not a live
// block (delayed rendering is not offered).
HGLOBAL SetClipboardData(UINT format, HGLOBAL mem);
// The clipboard's own block (do not free it); the clipboard must be open.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The format after `format` (0 starts), 0 after the last one.
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
// Shares the name table of registered window messages; 0 for an empty name.
UINT RegisterClipboardFormat(LPCWSTR name);
// Copies the registered name (at most max - 1 characters); 0 for a standard or unknown format.
int GetClipboardFormatName(UINT format, LPWSTR buffer, int max);

// The OLE clipboard: a data object offered on the clipboard, its formats rendered into
// blocks when asked for through GetClipboardData. OLE's own hidden window owns it.
HRESULT OleSetClipboard(IDataObject* dataObject);
// The data object on the clipboard, or one over the plain clipboard's blocks. The caller
// releases it.
HRESULT OleGetClipboard(IDataObject** dataObject);
// S_OK when dataObject is the one OleSetClipboard put there, S_FALSE otherwise.
HRESULT OleIsCurrentClipboard(IDataObject* dataObject);
// Renders the data object's formats into blocks and lets the data object go.
HRESULT OleFlushClipboard();
