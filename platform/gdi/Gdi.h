#pragma once
// The flat drawing calls, for code that holds handles (custom draw, colour messages).
#include <type_traits>

#include "platform/gdi/GdiDefs.h"

// The typed handles of drawing objects, which the object calls take as HGDIOBJ.
template <class H>
concept GdiObjectHandle = std::is_same_v<H, HPEN> || std::is_same_v<H, HBRUSH> || std::is_same_v<H, HFONT> ||
    std::is_same_v<H, HBITMAP> || std::is_same_v<H, HPALETTE>;
template <GdiObjectHandle H>
HGDIOBJ AsGdiObject(H handle)
{
    return reinterpret_cast<HGDIOBJ>(handle);
}

// Stock objects are permanent: DeleteObject refuses them. Null for unknown indexes.
HGDIOBJ GetStockObject(int index);
// The 1 x 1 bitmap a new memory DC holds.
HBITMAP GetDefaultBitmap();

BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* out);
DWORD GetObjectType(HGDIOBJ object);
template <GdiObjectHandle H>
BOOL DeleteObject(H object)
{
    return DeleteObject(AsGdiObject(object));
}
template <GdiObjectHandle H>
int GetObject(H object, int size, void* out)
{
    return GetObject(AsGdiObject(object), size, out);
}
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);

// The calls below refuse (answer 0, null or CLR_INVALID) a handle that names no DC.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
template <GdiObjectHandle H>
HGDIOBJ SelectObject(HDC dc, H object)
{
    return SelectObject(dc, AsGdiObject(object));
}
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
int DrawText(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
// 0 on a display without a palette.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
int GetDeviceCaps(HDC dc, int index);
