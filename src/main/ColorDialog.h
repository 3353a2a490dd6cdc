#pragma once
// The editor's colour dialog: the host's colour-dialog library, loaded by name at its
// first use and held until FreeColorDialogLibrary.
#include "platform/base/String.h"
#include "platform/base/Types.h"

class ZrCmDialogColor;

// The folder of colour books handed to the colour dialog; every TabrixEx call sets it.
extern CString g_strColorBookLocation;

// Lets the user pick a colour (0x00BBGGRR). True when the user chose one, which is then
// in color; false on Cancel or when the library or its dialog is missing, with color
// unchanged.
bool RunColorDialog(HWND hOwner, COLORREF& color);

// The colour a dialog result stands for: an index colour is the palette table entry of
// its number (white for a number outside the table), a true colour its red, green, blue.
COLORREF ColorFromDialogResult(const ZrCmDialogColor& result);

// Frees the colour-dialog library if the colour dialog loaded it; safe to call again.
void FreeColorDialogLibrary();

// The name the library is loaded by (default "tintdlg.dll"); takes effect at the next
// load, so tests can point it at another library or one that does not exist.
void SetColorDialogLibraryName(const CString& strName);
