/*
 * Offers the flat, handle-based GDI functions on top of the wrapper classes. Functions that take
 * an HDC find its CDC through DcOf and forward the call; functions on objects look up the handle's
 * data and use its virtual methods. A handle that is not found yields the function's failure value
 * instead of a call on null. Stock objects are built together at the first request and handed out
 * from one table after that.
 */
#include "platform/gdi/Gdi.h"

#include <array>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysMetrics.h"

namespace
{

// For BS_NULL and similar styles the colour has no effect, so callers may pass 0.
HGDIOBJ StockBrush(COLORREF color, UINT style = BS_SOLID)
{
    LOGBRUSH brush;
    brush.lbStyle = style;
    brush.lbColor = color;
    return reinterpret_cast<HGDIOBJ>(CBrush::MakeHandle(brush, true));
}

HGDIOBJ StockPen(COLORREF color, int style = PS_SOLID)
{
    LOGPEN pen;
    pen.lopnStyle = static_cast<UINT>(style);
    pen.lopnColor = color;
    return reinterpret_cast<HGDIOBJ>(CPen::MakeHandle(pen, true));
}

HGDIOBJ StockFont(bool fixedPitch)
{
    LOGFONTW font = CFont::DefaultGuiLogFont();
    if (fixedPitch)
    {
        // The pitch bits and the name both ask for the monospaced family; FontEngine::StyleOf
        // would be content with either.
        font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        SetFaceName(font, L"DejaVu Sans Mono");
    }
    return reinterpret_cast<HGDIOBJ>(CFont::MakeHandle(font, true));
}

HGDIOBJ StockPalette()
{
    // Copied into a vector because the new palette holds its own list of entries.
    const auto& statics = CPalette::StaticColors();
    return reinterpret_cast<HGDIOBJ>(
        CPalette::MakeHandle(std::vector<PALETTEENTRY>(statics.begin(), statics.end()), true));
}

// The system font and the fixed fonts are ours too: DejaVu at the dialog size.
std::array<HGDIOBJ, STOCK_LAST + 1> MakeStockObjects()
{
    // The braces set each slot to null, so an index in range that is not filled below gives a null
    // handle.
    std::array<HGDIOBJ, STOCK_LAST + 1> stock{};
    stock[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192));
    stock[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64));
    stock[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0));
    stock[NULL_BRUSH] = StockBrush(0, BS_NULL);
    stock[WHITE_PEN] = StockPen(RGB(255, 255, 255));
    stock[BLACK_PEN] = StockPen(RGB(0, 0, 0));
    stock[NULL_PEN] = StockPen(0, PS_NULL);
    // Each font index gets a handle of its own, yet equal descriptions lead to the same FontFace
    // in the engine.
    stock[OEM_FIXED_FONT] = StockFont(true);
    stock[ANSI_FIXED_FONT] = StockFont(true);
    stock[ANSI_VAR_FONT] = StockFont(false);
    stock[SYSTEM_FONT] = StockFont(false);
    stock[DEVICE_DEFAULT_FONT] = StockFont(false);
    stock[DEFAULT_PALETTE] = StockPalette();
    stock[SYSTEM_FIXED_FONT] = StockFont(true);
    stock[DEFAULT_GUI_FONT] = StockFont(false);
    return stock;
}

CDC* DcOf(HDC dc) { return CDC::FromHandle(dc); }

}  // namespace

HGDIOBJ GetStockObject(int index)
{
    // Built at the first call, whatever the index, and only once even with several threads. Making
    // the fonts opens no file, so a missing font shows up later, when a face is needed.
    static const std::array<HGDIOBJ, STOCK_LAST + 1> stock = MakeStockObjects();
    // STOCK_LAST is itself a valid index, which is why the array has one element more.
    if (index < 0 || index > STOCK_LAST)
        return nullptr;
    return stock[index];
}

HBITMAP GetDefaultBitmap()
{
    // One 1 by 1 bitmap serves every caller, so the handle is the same each time.
    static const HBITMAP bitmap = CBitmap::MakeHandle(Surface(1, 1), 1, true);
    return bitmap;
}

BOOL DeleteObject(HGDIOBJ object) { return CGdiObject::Destroy(object) ? TRUE : FALSE; }

int GetObject(HGDIOBJ object, int size, void* out)
{
    CGdiObject::Data* data = CGdiObject::Lookup(object);
    // The meaning of size and out is left to the object's type. For a font, a null out returns the
    // size of a LOGFONTW, and 0 means a short buffer or an unknown handle.
    return data ? data->Describe(size, out) : 0;
}

DWORD GetObjectType(HGDIOBJ object)
{
    CGdiObject::Data* data = CGdiObject::Lookup(object);
    return data ? data->Type() : 0;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    LOGBRUSH brush;
    brush.lbColor = color;
    // Passes false where the stock brushes pass true: this brush belongs to the caller, who ends
    // it with DeleteObject.
    return CBrush::MakeHandle(brush, false);
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    LOGPEN pen;
    pen.lopnStyle = static_cast<UINT>(style);
    // A pen's width sits in the x of a point. Negative widths become 0: -3 gives 0, and 5 stays 5.
    pen.lopnWidth.x = width < 0 ? 0 : width;
    pen.lopnColor = color;
    return CPen::MakeHandle(pen, false);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->SelectObject(object) : nullptr;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    CDC* cdc = DcOf(dc);
    // CLR_INVALID is no value that RGB can make, so failure differs from black, which is 0.
    return cdc ? cdc->SetTextColor(color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->GetTextColor() : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->SetBkColor(color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->GetBkColor() : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    CDC* cdc = DcOf(dc);
    // 0 is neither TRANSPARENT nor OPAQUE, so it can stand for failure.
    return cdc ? cdc->SetBkMode(mode) : 0;
}

int GetBkMode(HDC dc)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->GetBkMode() : 0;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    CDC* cdc = DcOf(dc);
    // The brush is resolved first, so a dead handle or one of another kind ends here and never
    // reaches the drawing code.
    if (!cdc || !rect || !CBrush::Resolve(brush))
        return 0;
    cdc->FillRect(rect, CBrush::FromHandle(brush));
    // Reports that the call was passed on; an empty rectangle also gives 1.
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    CDC* cdc = DcOf(dc);
    // The same three conditions as in FillRect, since the brush is again turned into an object for
    // the CDC.
    if (!cdc || !rect || !CBrush::Resolve(brush))
        return 0;
    cdc->FrameRect(rect, CBrush::FromHandle(brush));
    return 1;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    CDC* cdc = DcOf(dc);
    if (!cdc || !rect)
        return FALSE;
    cdc->DrawFocusRect(rect);
    return TRUE;
}

int DrawText(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->DrawText(text, count, rect, format) : 0;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground)
{
    CDC* cdc = DcOf(dc);
    return cdc ? cdc->SelectPalette(palette, forceBackground) : nullptr;
}

UINT RealizePalette(HDC dc)
{
    CDC* cdc = DcOf(dc);
    // Not 0, because realizing a palette may rightly change no entries.
    return cdc ? cdc->RealizePalette() : GDI_ERROR;
}

UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries)
{
    // The DC is only checked for existence: the entries come from CPalette and do not depend on
    // which DC is given. Without a palette display there are none to report.
    if (!DcOf(dc) || !IsPaletteDisplay())
        return 0;
    return CPalette::GetSystemPaletteEntries(start, count, entries);
}

int GetDeviceCaps(HDC dc, int index)
{
    CDC* cdc = DcOf(dc);
    // A caller cannot tell this 0 from a capability whose value is 0.
    return cdc ? cdc->GetDeviceCaps(index) : 0;
}
