/*
 * Holds the table of named colours and draws or describes single entries of it. The table has
 * static storage, so the span from GalleryColors stays valid for the whole run and an index into
 * it keeps naming the same colour. PaintColorCell fills the cell, draws its swatch through
 * PaintSwatch and then sets the name beside it.
 */
#include "apps/tabrix-gallery/GalleryColors.h"

#include <cstdio>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

constexpr NamedColor kColors[] = {
    {RGB(255, 0, 0), L"Red"},       {RGB(255, 255, 0), L"Yellow"},   {RGB(0, 255, 0), L"Green"},
    {RGB(0, 255, 255), L"Cyan"},    {RGB(0, 0, 255), L"Blue"},       {RGB(255, 0, 255), L"Magenta"},
    {RGB(255, 255, 255), L"White"}, {RGB(128, 128, 128), L"Gray"},   {RGB(192, 192, 192), L"Silver"},
    {RGB(128, 0, 0), L"Maroon"},    {RGB(0, 128, 0), L"Dark green"}, {RGB(0, 0, 128), L"Navy"},
    {RGB(255, 165, 0), L"Orange"},  {RGB(0, 0, 0), L"Black"},
};

}  // namespace

std::span<const NamedColor> GalleryColors() { return kColors; }

void PaintSwatch(CDC& dc, const CRect& rect, COLORREF color)
{
    dc.FillSolidRect(&rect, color);
    dc.Draw3dRect(&rect, RGB(64, 64, 64), RGB(64, 64, 64));
}

void PaintColorCell(CDC& dc, const CRect& cell, const NamedColor& color, bool selected, bool listHasFocus)
{
    const bool highlighted = selected && listHasFocus;
    dc.FillSolidRect(&cell, GetSysColor(selected ? (listHasFocus ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW));
    // In a cell 20 pixels high, side is 14: the swatch runs from 4 to 24 across and from 3 to 17
    // down, and the name starts at 30, six pixels after it.
    const int side = cell.Height() - 6;
    PaintSwatch(dc, CRect(cell.left + 4, cell.top + 3, cell.left + 4 + side + 6, cell.top + 3 + side), color.color);
    CRect text(cell.left + side + 16, cell.top, cell.right - 2, cell.bottom);
    dc.SetBkMode(TRANSPARENT);
    // A selected cell in a list without the focus has the button face behind it, so its name keeps
    // the ordinary window text colour.
    dc.SetTextColor(GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.DrawText(color.name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

std::wstring DescribeColor(const NamedColor& color)
{
    wchar_t text[96];
    std::swprintf(text, 96, L"%ls, RGB(%d, %d, %d)", color.name, GetRValue(color.color), GetGValue(color.color),
                  GetBValue(color.color));
    return text;
}
