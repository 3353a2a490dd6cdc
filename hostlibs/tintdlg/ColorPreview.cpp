/*
 * Shows one colour in a framed box, or a diagonal line on the field colour when there is none. The
 * parent drives it by messages alone: each setter stores its value and invalidates the window, and
 * the next WM_PAINT draws from the stored state. A palette, once set, changes how the colour is
 * passed to GDI.
 */
#include "hostlibs/tintdlg/ColorPreview.h"

#include "hostlibs/tintdlg/TintControls.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WindowState.h"

LRESULT ColorPreview::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ColorPreview>(hwnd, msg, wParam, lParam);
}

LRESULT ColorPreview::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(m_hwnd, &ps);
        Paint(*CDC::FromHandle(hdc));
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Paint covers the whole client area, so erasing first would only flicker.
        return 1;
    case TCP_SETCOLOR:
        m_hasColor = wParam != 0;
        m_color = StripPaletteFlags(static_cast<COLORREF>(lParam));
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case TCP_SETFIELDCOLOR:
        m_fieldColor = static_cast<COLORREF>(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case TCP_SETPALETTE:
        m_palette = reinterpret_cast<HPALETTE>(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

void ColorPreview::Paint(CDC& dc)
{
    HPALETTE previous = m_palette ? dc.SelectPalette(m_palette, FALSE) : nullptr;
    if (m_palette)
        dc.RealizePalette();
    CRect rect;
    GetClientRect(m_hwnd, &rect);
    dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    rect.DeflateRect(1, 1);
    if (m_hasColor)
    {
        // PALETTERGB makes GDI match the colour against the palette selected above; without a
        // palette the plain value is used.
        const COLORREF color =
            m_palette ? PALETTERGB(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)) : m_color;
        dc.FillSolidRect(&rect, color);
    }
    else
    {
        dc.FillSolidRect(&rect, m_fieldColor);
        CPen pen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
        CPen* old = dc.SelectObject(&pen);
        // LineTo leaves out its end point, so the line aims one pixel beyond the top right corner.
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.right, rect.top - 1);
        dc.SelectObject(old);
    }
    // Puts the old palette back before EndPaint takes the DC.
    if (m_palette)
        dc.SelectPalette(previous, FALSE);
}
