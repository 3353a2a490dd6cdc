/*
 * Shows the index colours as a grid of square cells and lets the user choose one by mouse or
 * keyboard. The selection is the chosen colour, or -1 for none; the cursor is the cell the
 * keyboard moves from, and stays a valid cell when the selection is cleared. User input goes
 * through Choose, which moves both and notifies the parent if the selection changed, while the
 * parent's messages set them without a notification. Painting and hit testing share CellSize and
 * GridOrigin, so they agree on where a cell lies.
 */
#include "hostlibs/tintdlg/SwatchGrid.h"

#include <algorithm>

#include "hostlibs/tintdlg/IndexColors.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "platform/base/Color.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr int kCellCount = SwatchGrid::kColumns * SwatchGrid::kRows;

bool IsCell(int number) { return number >= 0 && number < kCellCount; }

}  // namespace

LRESULT SwatchGrid::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<SwatchGrid>(hwnd, msg, wParam, lParam);
}

LRESULT SwatchGrid::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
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
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(m_hwnd);
        const int number = HitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        // HitTest gives -1 for a click in the margin, which changes nothing but the focus.
        if (IsCell(number))
            Choose(number);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const int number = HitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (!IsCell(number))
            return 0;
        // The choice comes first, so that the parent finds the new selection when the IDOK command
        // reaches it.
        Choose(number);
        HWND parent = GetParent(m_hwnd);
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(IDOK, 0), reinterpret_cast<LPARAM>(GetDlgItem(parent, IDOK)));
        return 0;
    }
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case TSG_SETCURSEL: {
        const int number = static_cast<int>(wParam);
        // A number outside the grid clears the selection but leaves the cursor, so the arrow keys
        // still have a place to start from.
        m_selected = IsCell(number) ? number : -1;
        if (IsCell(number))
            m_cursor = number;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return m_selected;
    }
    case TSG_GETCURSEL:
        return m_selected;
    case TSG_SETCURSOR: {
        const int number = static_cast<int>(wParam);
        if (!IsCell(number))
            return -1;
        // Moves the cursor alone; the selection stays until a key or click chooses.
        m_cursor = number;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return m_cursor;
    }
    case TSG_GETCURSOR:
        return m_cursor;
    case TSG_GETCELLRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const int number = static_cast<int>(wParam);
        if (!rect || !IsCell(number))
            return FALSE;
        *rect = CellRect(number);
        return TRUE;
    }
    case TSG_SETPALETTE:
        m_palette = reinterpret_cast<HPALETTE>(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case TSG_SETFIELDCOLOR:
        m_fieldColor = static_cast<COLORREF>(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

// The smaller of the two fits keeps the cells square and the whole grid inside the client area.
// The minimum of 4 wins in a tiny window, where the grid is then cut off, and keeps HitTest from
// dividing by 0.
int SwatchGrid::CellSize() const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    return std::max(4, std::min(client.Width() / kColumns, client.Height() / kRows));
}

CPoint SwatchGrid::GridOrigin() const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    const int cell = CellSize();
    // Centres the grid: 9 spare pixels leave 4 on the left. A grid larger than the window starts
    // at 0, so its first cells stay in view.
    return CPoint(std::max(0, (client.Width() - cell * kColumns) / 2),
                  std::max(0, (client.Height() - cell * kRows) / 2));
}

CRect SwatchGrid::CellRect(int number) const
{
    const int cell = CellSize();
    const CPoint origin = GridOrigin();
    const int left = origin.x + (number % kColumns) * cell, top = origin.y + (number / kColumns) * cell;
    return CRect(left, top, left + cell, top + cell);
}

int SwatchGrid::HitTest(CPoint point) const
{
    const int cell = CellSize();
    const CPoint origin = GridOrigin();
    // Tested before the division, which rounds toward zero: 3 pixels left of the grid would
    // otherwise count as column 0.
    if (point.x < origin.x || point.y < origin.y)
        return -1;
    const int column = (point.x - origin.x) / cell, row = (point.y - origin.y) / cell;
    // The margin beyond the last column must be refused here, or its number would belong to a cell
    // in the next row.
    if (column >= kColumns || row >= kRows)
        return -1;
    return row * kColumns + column;
}

void SwatchGrid::Paint(CDC& dc)
{
    // The palette has to be selected and realized before any cell is drawn, since PaintCell's
    // PALETTERGB colours are matched against it.
    HPALETTE previous = m_palette ? dc.SelectPalette(m_palette, FALSE) : nullptr;
    if (m_palette)
        dc.RealizePalette();
    CRect client;
    GetClientRect(m_hwnd, &client);
    dc.FillSolidRect(&client, m_fieldColor);
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    for (int number = 0; number < kCellCount; ++number)
        PaintCell(dc, number);
    if (GetFocus() == m_hwnd)
    {
        // Drawn after the cells, on the outermost pixel that PaintCell leaves free in each of
        // them, so it doesn't cover the choice ring.
        CRect focus = CellRect(m_cursor);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkColor(RGB(255, 255, 255));
        dc.DrawFocusRect(&focus);
    }
    if (m_palette)
        dc.SelectPalette(previous, FALSE);
}

// A cell: the focus ring outside, the choice ring, the swatch's border, its colour.
void SwatchGrid::PaintCell(CDC& dc, int number)
{
    CRect ring = CellRect(number);
    ring.DeflateRect(1, 1);
    const bool chosen = number == m_selected;
    if (chosen)
        dc.Draw3dRect(&ring, RGB(0, 0, 0), RGB(0, 0, 0));
    ring.DeflateRect(1, 1);
    // The chosen cell gets a white border inside its black ring, so that it stands out against
    // both dark and light colours.
    const COLORREF border = chosen ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(&ring, border, border);
    ring.DeflateRect(1, 1);
    // The cell number is the index colour's number, so the grid must not have more cells than the
    // table has colours.
    const COLORREF color = kIndexColors[static_cast<std::size_t>(number)];
    dc.FillSolidRect(&ring, m_palette ? PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)) : color);
}

void SwatchGrid::OnKeyDown(UINT vk)
{
    const int column = m_cursor % kColumns, row = m_cursor / kColumns;
    int target = m_cursor;
    switch (vk)
    {
    case VK_LEFT:
        // Left and Right stop at the ends of the row instead of running on into the next one.
        target = column > 0 ? m_cursor - 1 : m_cursor;
        break;
    case VK_RIGHT:
        target = column < kColumns - 1 ? m_cursor + 1 : m_cursor;
        break;
    case VK_UP:
        target = row > 0 ? m_cursor - kColumns : m_cursor;
        break;
    case VK_DOWN:
        target = row < kRows - 1 ? m_cursor + kColumns : m_cursor;
        break;
    case VK_HOME:
        target = row * kColumns;
        break;
    case VK_END:
        target = row * kColumns + kColumns - 1;
        break;
    // Chooses the cell under the cursor, which TSG_SETCURSOR may have moved away from the
    // selection.
    case VK_SPACE:
        break;
    default:
        return;
    }
    // Also reached when an arrow can't move any further; the cursor's cell is then chosen if it
    // wasn't already.
    Choose(target);
}

void SwatchGrid::Choose(int number)
{
    // Compared before m_selected is overwritten. The parent is told last, so that it reads the new
    // state if it asks from within the notification.
    const bool changed = number != m_selected;
    m_selected = number;
    m_cursor = number;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    if (changed)
        NotifyParent(TSGN_SELCHANGE);
}

// Takes the form of a standard control's notification: the control's id in the low word, the code
// in the high word and the window in lParam.
void SwatchGrid::NotifyParent(WORD code)
{
    SendMessage(GetParent(m_hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                reinterpret_cast<LPARAM>(m_hwnd));
}
