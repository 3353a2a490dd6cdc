/*
 * Provides the colour dialog library's exports without a dialog, all working on one global record.
 * A caller fetches the record through GetColorDialogProbe, sets the answer and result, and reads
 * the arguments back after the call. Nothing resets the record between calls: the counters keep
 * adding up, while the arguments are overwritten.
 */
#include "ColorDialogProbe.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"

namespace
{
ColorDialogProbe g_probe;
}  // namespace

extern "C" ColorDialogProbe* GetColorDialogProbe() { return &g_probe; }

extern "C" void InitColorDLL() { ++g_probe.initCalls; }

extern "C" int DoColorDialogTrueColor(HDC dc, ZrCmDialogColor* result, const ZrCmDialogColor* start,
                                      const ZrCmDialogColor* cursor, COLORREF fieldColor, int firstPage, HWND owner,
                                      const wchar_t* bookFolder, int pages)
{
    ++g_probe.dialogCalls;
    CDC* cdc = CDC::FromHandle(dc);
    g_probe.gotDC = cdc != nullptr;
    CPalette* palette = cdc ? cdc->GetCurrentPalette() : nullptr;
    g_probe.dcPalette = palette ? static_cast<HPALETTE>(*palette) : nullptr;
    // Copied, because the caller's colours need not outlive the call. A null pointer is recorded
    // as a default colour.
    g_probe.start = start ? *start : ZrCmDialogColor();
    g_probe.cursor = cursor ? *cursor : ZrCmDialogColor();
    g_probe.fieldColor = fieldColor;
    g_probe.firstPage = firstPage;
    g_probe.owner = owner;
    // Keeps a null folder apart from an empty one.
    g_probe.bookFolder = bookFolder ? bookFolder : L"<null>";
    g_probe.pages = pages;
    // An answer of 0 means cancelled and leaves the caller's colour alone.
    if (g_probe.answer != 0 && result)
        *result = g_probe.result;
    return g_probe.answer;
}
