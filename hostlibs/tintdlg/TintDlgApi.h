#pragma once
// The colour dialog library's exports, looked up by name after the library is loaded.
#include "hostlibs/tintdlg/ZrCmDialogColor.h"
#include "platform/base/Types.h"

// Bits of DoColorDialogTrueColor's `pages`: which pages the dialog offers.
constexpr int kTintIndexPage = 1;
constexpr int kTintTrueColorPage = 2;
// Colour books have no page yet; the bit is accepted and the book folder kept.
constexpr int kTintColorBookPage = 4;
constexpr int kTintAllPages = kTintIndexPage | kTintTrueColorPage | kTintColorBookPage;

// DoColorDialogTrueColor's `firstPage`: 0 opens the page that fits the start colour
// (index colours on the index page, true colours on the true-colour page).
constexpr int kTintPageForStartColor = 0;

// Prepares the library: registers the dialog's window classes. Optional; the dialog
// does it itself when needed. Calling it again does nothing.
using InitColorDLLFn = void (*)();

// Runs the modal colour dialog. Answers non-zero for OK with `result` set, 0 for Cancel
// (or when the dialog could not be shown) with `result` untouched.
//   paletteDC     the swatches are painted with the palette selected into it (may be null)
//   result        out: the chosen colour
//   start         the colour the dialog opens with, shown as the old colour
//   cursorColor   the index cell the keyboard starts on when the start is no index colour
//   fieldColor    the colour the swatch grid and previews are laid on
//   firstPage     kTintPageForStartColor, kTintIndexPage or kTintTrueColorPage
//   owner         the dialog's owner; null: the active window
//   bookFolder    the folder of colour books (may be null or empty)
//   pages         kTint...Page bits; a page that is not offered is not shown
using DoColorDialogTrueColorFn = int (*)(HDC paletteDC, ZrCmDialogColor* result, const ZrCmDialogColor* start,
                                         const ZrCmDialogColor* cursorColor, COLORREF fieldColor, int firstPage,
                                         HWND owner, const wchar_t* bookFolder, int pages);

extern "C"
{
    void InitColorDLL();
    int DoColorDialogTrueColor(HDC paletteDC, ZrCmDialogColor* result, const ZrCmDialogColor* start,
                               const ZrCmDialogColor* cursorColor, COLORREF fieldColor, int firstPage, HWND owner,
                               const wchar_t* bookFolder, int pages);
}
