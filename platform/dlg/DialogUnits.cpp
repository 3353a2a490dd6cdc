// Dialog units: a quarter of the average character width, an eighth of the height.
#include <algorithm>

#include "platform/dlg/Dialog.h"
#include "platform/dlg/DialogState.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"

CSize DialogBaseUnitsOf(HFONT font)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (font)
        dc.SelectObject(font);
    TEXTMETRICW metrics;
    dc.GetTextMetrics(&metrics);
    // The average over the alphabet, rounded, as the platform measures it.
    const CSize extent = dc.GetTextExtent(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52);
    // Halves the width of 26 letter pairs with rounding: an extent of 338 gives 338 / 26 = 13,
    // then (13 + 1) / 2 = 7 pixels.
    const int width = (extent.cx / 26 + 1) / 2;
    return CSize(std::max(1, width), std::max<int>(1, metrics.tmHeight));
}

LONG GetDialogBaseUnits()
{
    const CSize base = DialogBaseUnitsOf(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy)));
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    if (!rect || !IsWindow(dialog))
        return FALSE;
    // A dialog that answers WM_GETFONT with null is measured in the default font of the new DC,
    // since no font is selected then.
    const CSize base = DialogBaseUnitsOf(reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    // Rounds halves away from zero, with a 64-bit product so that large coordinates do not
    // overflow. With a base width of 7, 10 units give (70 + 2) / 4 = 18 and -10 units give -18.
    auto scale = [](LONG v, int units, int per) {
        const long long p = static_cast<long long>(v) * units;
        return static_cast<LONG>(p >= 0 ? (p + per / 2) / per : (p - per / 2) / per);
    };
    rect->left = scale(rect->left, base.cx, 4);
    rect->right = scale(rect->right, base.cx, 4);
    rect->top = scale(rect->top, base.cy, 8);
    rect->bottom = scale(rect->bottom, base.cy, 8);
    return TRUE;
}
