/*
 * Paints a grid of colours and keeps one of them selected. The selected index lives in the
 * window's GWLP_USERDATA, and once WM_CREATE has set it, changes go through Select, which also
 * asks for a repaint. Clicks are turned into an index by SwatchAt, arrow keys by OnKey. Drawing
 * and hit testing share SwatchRect, so they agree on the positions.
 */
#include "apps/tabrix-gallery/SwatchPanel.h"

#include <cstdio>
#include <string>

#include "apps/tabrix-gallery/PanelFrame.h"
#include "platform/base/Color.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

struct Swatch
{
    COLORREF color;
    const wchar_t* name;
};
// Indices 0 to 7 form the upper row and 8 to 15 the lower; loops and range checks use the literal
// 16 as well.
constexpr Swatch kSwatches[16] = {
    {RGB(0, 0, 0), L"Black"},       {RGB(128, 0, 0), L"Maroon"},     {RGB(0, 128, 0), L"Green"},
    {RGB(128, 128, 0), L"Olive"},   {RGB(0, 0, 128), L"Navy"},       {RGB(128, 0, 128), L"Purple"},
    {RGB(0, 128, 128), L"Teal"},    {RGB(192, 192, 192), L"Silver"}, {RGB(128, 128, 128), L"Gray"},
    {RGB(255, 0, 0), L"Red"},       {RGB(0, 255, 0), L"Lime"},       {RGB(255, 255, 0), L"Yellow"},
    {RGB(0, 0, 255), L"Blue"},      {RGB(255, 0, 255), L"Fuchsia"},  {RGB(0, 255, 255), L"Aqua"},
    {RGB(255, 255, 255), L"White"},
};
constexpr int kColumns = 8, kRows = 2, kCell = 30, kGap = 6;

int Selected(HWND hwnd) { return static_cast<int>(GetWindowLongPtr(hwnd, GWLP_USERDATA)); }

void Select(HWND hwnd, int index)
{
    // Out-of-range indices are dropped here, and callers count on it: SwatchAt answers -1 between
    // swatches, and Up from swatch 3 gives 3 - 8 = -5.
    if (index < 0 || index >= 16 || index == Selected(hwnd))
        return;
    SetWindowLongPtr(hwnd, GWLP_USERDATA, index);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The grid sits where the frame leaves room for content.
CPoint GridOrigin(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return CPoint(rc.left + 12, rc.top + 22 + 10);
}

// Swatch 12 is in column 4 of row 1: with the origin at (12, 32), x = 12 + 4 * 36 = 156 and y = 32
// + 36 = 68.
CRect SwatchRect(HWND hwnd, int index)
{
    const CPoint o = GridOrigin(hwnd);
    const int x = o.x + (index % kColumns) * (kCell + kGap);
    const int y = o.y + (index / kColumns) * (kCell + kGap);
    return CRect(x, y, x + kCell, y + kCell);
}

int SwatchAt(HWND hwnd, CPoint p)
{
    for (int i = 0; i < 16; ++i)
        if (SwatchRect(hwnd, i).PtInRect(p))
            return i;
    return -1;
}

void PaintSwatches(CDC& dc, HWND hwnd)
{
    const int selected = Selected(hwnd);
    for (int i = 0; i < 16; ++i)
    {
        CRect r = SwatchRect(hwnd, i);
        if (i == selected)
        {
            // Leaves a black ring two pixels wide and a white one of one pixel around the swatch.
            // It reaches 3 pixels out, half of kGap, so it does not touch the neighbours.
            CRect ring = r;
            ring.InflateRect(3, 3);
            dc.FillSolidRect(&ring, RGB(0, 0, 0));
            ring.DeflateRect(2, 2);
            dc.FillSolidRect(&ring, RGB(255, 255, 255));
        }
        dc.FillSolidRect(&r, kSwatches[i].color);
        dc.Draw3dRect(&r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    }
    const Swatch& s = kSwatches[selected];
    wchar_t label[96];
    std::swprintf(label, 96, L"Selected: %ls  RGB(%d, %d, %d)", s.name, GetRValue(s.color), GetGValue(s.color),
                  GetBValue(s.color));
    const CRect last = SwatchRect(hwnd, 15);
    CRect text(SwatchRect(hwnd, 0).left, last.bottom + 12, last.right, last.bottom + 32);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(label, -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void OnKey(HWND hwnd, WPARAM vk)
{
    const int s = Selected(hwnd);
    switch (vk)
    {
    case VK_LEFT:
        // Left and Right stop at the ends of a row: from 8, 8 % 8 is 0 and the selection stays,
        // rather than jumping to 7.
        Select(hwnd, s % kColumns ? s - 1 : s);
        break;
    case VK_RIGHT:
        Select(hwnd, s % kColumns != kColumns - 1 ? s + 1 : s);
        break;
    case VK_UP:
        Select(hwnd, s - kColumns);
        break;
    case VK_DOWN:
        Select(hwnd, s + kColumns);
        break;
    default:
        break;
    }
}

LRESULT SwatchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (auto r = HandlePanelFrame(hwnd, msg, wParam, lParam))
        return *r;
    switch (msg)
    {
    case WM_CREATE:
        SetWindowLongPtr(hwnd, GWLP_USERDATA, 12);
        return 0;  // blue
    case WM_LBUTTONDOWN:
        Select(hwnd, SwatchAt(hwnd, CPoint::FromLParam(lParam)));
        return 0;
    case WM_KEYDOWN:
        OnKey(hwnd, wParam);
        return 0;
    case WM_GETDLGCODE:
        // Asks a dialog-style message loop to leave the arrow keys to this window.
        return DLGC_WANTARROWS;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        CDC& dc = *CDC::FromHandle(BeginPaint(hwnd, &ps));
        PaintPanelFrame(dc, hwnd);
        PaintSwatches(dc, hwnd);
        PaintPanelFocus(dc, hwnd);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterSwatchPanel()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &SwatchProc;
    wc.hCursor = LoadCursor(nullptr, IDC_HAND);
    wc.lpszClassName = kSwatchPanelClass;
    RegisterClass(&wc);
}
