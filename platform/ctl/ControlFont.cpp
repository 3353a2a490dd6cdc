/*
 * Measures text by selecting a font into one shared memory DC, asking the DC, and putting the
 * previous font back. A null font stands for the stock GUI font throughout.
 */
#include "platform/ctl/ControlFont.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"

namespace
{
// One memory DC for measuring; measuring never draws.
CDC& MeasuringDC()
{
    static CDC dc;
    static bool created = false;
    // A failed creation leaves the flag false, so the next call tries again.
    if (!created)
        created = dc.CreateCompatibleDC(nullptr) != FALSE;
    return dc;
}
}  // namespace

HFONT ControlFontOrDefault(HFONT font)
{
    return font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

TEXTMETRICW ControlFontMetrics(HFONT font)
{
    CDC& dc = MeasuringDC();
    HGDIOBJ old = dc.SelectObject(ControlFontOrDefault(font));
    TEXTMETRICW tm;
    dc.GetTextMetrics(&tm);
    // The DC outlives the caller's font, so that font must not stay selected.
    if (old)
        dc.SelectObject(old);
    return tm;
}

int ControlLineHeight(HFONT font)
{
    const int height = ControlFontMetrics(font).tmHeight;
    return height > 0 ? height : 13;
}

int ControlTextWidth(HFONT font, std::wstring_view text)
{
    if (text.empty())
        return 0;
    CDC& dc = MeasuringDC();
    HGDIOBJ old = dc.SelectObject(ControlFontOrDefault(font));
    const int width = dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx;
    if (old)
        dc.SelectObject(old);
    return width;
}
