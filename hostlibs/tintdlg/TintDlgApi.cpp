/*
 * Passes the caller's arguments to a TintDialog as settings and copies its result back after OK.
 * The window classes are registered first, because the dialog's template refers to them by name.
 */
#include "hostlibs/tintdlg/TintDlgApi.h"

#include "hostlibs/tintdlg/IndexColors.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialog.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"

namespace
{

// Gives null for a null DC as well as for one without a current palette.
HPALETTE PaletteOf(HDC dc)
{
    CDC* cdc = dc ? CDC::FromHandle(dc) : nullptr;
    CPalette* palette = cdc ? cdc->GetCurrentPalette() : nullptr;
    return palette ? static_cast<HPALETTE>(*palette) : nullptr;
}

}  // namespace

extern "C" void InitColorDLL() { RegisterTintControls(); }

extern "C" int DoColorDialogTrueColor(HDC paletteDC, ZrCmDialogColor* result, const ZrCmDialogColor* start,
                                      const ZrCmDialogColor* cursorColor, COLORREF fieldColor, int firstPage,
                                      HWND owner, const wchar_t* /*bookFolder*/, int pages)
{
    if (!result || !start)
        return 0;
    RegisterTintControls();
    TintDialogSettings settings;
    settings.palette = PaletteOf(paletteDC);
    // A copy, so `result` and `start` may point to the same object.
    settings.start = *start;
    // Otherwise cursorIndex stays empty and the dialog sends the grid no keyboard cell.
    if (cursorColor && cursorColor->isByIndex() && cursorColor->colorIndex() >= 0 &&
        cursorColor->colorIndex() < kIndexColorCount)
        settings.cursorIndex = cursorColor->colorIndex();
    settings.fieldColor = fieldColor;
    settings.firstPage = firstPage;
    settings.pages = pages;
    TintDialog dialog(settings);
    // Covers both IDCANCEL and the -1 of a failed start.
    if (dialog.Run(owner) != IDOK)
        return 0;
    *result = dialog.Result();
    return 1;
}
