/*
 * Turns a menu's items into a column of rows, then paints and hit-tests against those stored rows.
 * Create measures first, because the window needs its size, and WindowProc ties the new handle to
 * its object through a map. Mouse, key and timer messages are passed on to the tracker, which
 * calls back through SetHot, Show and Destroy. The object lives as long as its window:
 * WM_NCDESTROY deletes it, whoever destroyed the window.
 */
#include "platform/ctl/PopupMenuWindow.h"

#include <algorithm>
#include <map>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlGlyphs.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/MenuData.h"
#include "platform/ctl/MenuTracker.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

// Live windows by handle, entered at WM_NCCREATE and erased at WM_NCDESTROY. A local static is
// built on first use, so it does not depend on the order of static initialization.
std::map<HWND, PopupMenuWindow*>& Windows()
{
    static std::map<HWND, PopupMenuWindow*> windows;
    return windows;
}
// The object whose CreateWindowEx call is running. WindowProc reads it at WM_NCCREATE, since no
// creation parameter is passed; it is null at other times, so a later window cannot be bound to an
// old object.
PopupMenuWindow* g_creating = nullptr;

void RegisterPopupMenuClass()
{
    WNDCLASS wc;
    wc.style = CS_SAVEBITS | CS_DROPSHADOW;
    wc.lpfnWndProc = &PopupMenuWindow::WindowProc;
    wc.lpszClassName = kPopupMenuClass;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(&wc);
}

const ControlClassRegistrar kRegistrar(&RegisterPopupMenuClass);

HFONT MenuFont() { return ControlFontOrDefault(nullptr); }

// The default item is drawn in the bold form of the menu font.
HFONT DefaultItemFont()
{
    // Made once on the first call and then shared by all menus, so callers must not delete it.
    static HFONT bold = [] {
        LOGFONTW lf = CFont::DefaultGuiLogFont();
        lf.lfWeight = FW_BOLD;
        return CFont::MakeHandle(lf, true);
    }();
    return bold;
}

// The macros keep the sign, so with the mouse captured a point left of or above the window stays
// negative and still converts correctly. Screen points let the tracker compare one position with
// several levels.
CPoint ScreenPointOf(HWND hwnd, LPARAM lParam)
{
    CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    ClientToScreen(hwnd, &p);
    return p;
}

}  // namespace

PopupMenuWindow* PopupMenuWindow::Create(MenuTracker* tracker, HMENU menu, HWND owner)
{
    InitCommonControls();
    auto* window = new PopupMenuWindow(tracker, menu);
    // Must come before CreateWindowEx, which takes m_size; it needs no window handle.
    window->Layout();
    g_creating = window;
    const HWND hwnd =
        CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kPopupMenuClass, L"", WS_POPUP, 0, 0,
                       window->m_size.cx, window->m_size.cy, owner, nullptr, nullptr, nullptr);
    g_creating = nullptr;
    if (!hwnd)
    {
        delete window;
        return nullptr;
    }
    return window;
}

PopupMenuWindow* PopupMenuWindow::FromHandle(HWND hwnd)
{
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second;
}

LRESULT PopupMenuWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE && g_creating)
    {
        g_creating->m_hwnd = hwnd;
        Windows()[hwnd] = g_creating;
    }
    // Messages that arrive before WM_NCCREATE find no object and get the default handling.
    PopupMenuWindow* window = FromHandle(hwnd);
    if (!window)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY)
    {
        // The order matters: the map entry goes first so that FromHandle no longer finds the
        // object, then the tracker drops its pointer, then the object is deleted. After that only
        // the handle may be used.
        Windows().erase(hwnd);
        if (window->m_tracker)
            window->m_tracker->OnWindowGone(window);
        delete window;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    return window->Handle(msg, wParam, lParam);
}

MenuData* PopupMenuWindow::Data() const { return MenuData::FromHandle(m_menu); }

void PopupMenuWindow::Show(CPoint topLeft)
{
    SetWindowPos(m_hwnd, HWND_TOPMOST, topLeft.x, topLeft.y, m_size.cx, m_size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// The object is deleted before DestroyWindow returns, so the caller must not touch it afterwards.
// Clearing m_tracker first also keeps messages sent during destruction from reaching the tracker
// and spares it the OnWindowGone call.
void PopupMenuWindow::Destroy()
{
    m_tracker = nullptr;  // the tracker already let go of this level
    DestroyWindow(m_hwnd);
}

LRESULT PopupMenuWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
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
    // Paint fills the whole window, so erasing first would only add flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        if (m_tracker)
            m_tracker->OnMouse(msg, ScreenPointOf(m_hwnd, lParam));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m_tracker)
            m_tracker->OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (m_tracker)
            m_tracker->OnChar(static_cast<wchar_t>(wParam));
        return 0;
    // Swallowed because the default handling of a released Alt key would activate a window's menu
    // bar.
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return 0;
    case WM_TIMER:
        if (m_tracker)
            m_tracker->OnTimer(this, wParam);
        return 0;
    // lParam is the window gaining the capture; a move to another window of the same tracker does
    // not cancel the menu.
    case WM_CAPTURECHANGED:
        // Someone else took the mouse: the menu cannot go on.
        if (m_tracker && reinterpret_cast<HWND>(lParam) != m_hwnd &&
            !m_tracker->OwnsWindow(reinterpret_cast<HWND>(lParam)))
            m_tracker->Cancel();
        return 0;
    // Closing goes through the tracker, as the default handling of WM_CLOSE would destroy this
    // level on its own.
    case WM_CANCELMODE:
    case WM_CLOSE:
        if (m_tracker)
            m_tracker->Cancel();
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// --- Layout -------------------------------------------------------------------------

void PopupMenuWindow::Layout()
{
    // Every item gets a row, separators too, so row indexes equal menu indexes. With a text height
    // of 16 a row is 24 high: item, separator, item give 3-27, 27-34 and 34-58, and a window
    // height of 61.
    m_rows.clear();
    MenuData* data = Data();
    const int rowHeight = ControlFontMetrics(MenuFont()).tmHeight + 8;
    int y = kBorder + kPadding, labelWidth = 0, shortcutWidth = 0;
    if (data)
    {
        for (const MenuItem& item : data->Items())
        {
            const int height = item.IsSeparator() ? kSeparatorHeight : rowHeight;
            m_rows.emplace_back(kBorder, y, 0, y + height);
            y += height;
            if (item.IsSeparator())
                continue;
            labelWidth =
                std::max(labelWidth, ControlTextWidth(item.isDefault ? DefaultItemFont() : MenuFont(), item.Label()));
            shortcutWidth = std::max(shortcutWidth, ControlTextWidth(MenuFont(), item.Shortcut()));
        }
    }
    // For a widest label of 100 and shortcut of 40 the width is 1 + 26 + 100 + 64 + 22 + 1 = 214
    // and shortcuts start at 151, which is 24 past the label's end at 127. Under the minimum of
    // 120, the spare room falls between label and shortcut.
    const int shortcutColumn = shortcutWidth ? kShortcutGap + shortcutWidth : 0;
    const int width = std::max(120, kBorder + kCheckGutter + labelWidth + shortcutColumn + kArrowGutter + kBorder);
    m_shortcutX = width - kBorder - kArrowGutter - shortcutWidth;
    // The right edge is known only once all items are measured, so the rows are completed here.
    for (CRect& row : m_rows)
        row.right = width - kBorder;
    m_size = CSize(width, y + kPadding + kBorder);
}

CRect PopupMenuWindow::ItemRect(int index) const
{
    if (index < 0 || index >= ItemCount())
        return CRect();
    return m_rows[static_cast<std::size_t>(index)];
}

bool PopupMenuWindow::ContainsScreen(CPoint screen) const
{
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    return CRect(r).PtInRect(screen);
}

// A disabled item still answers its index; the border and padding answer -1. PtInRect leaves out
// the bottom edge, so a point between two touching rows belongs to the lower one.
int PopupMenuWindow::ItemAtScreen(CPoint screen) const
{
    if (!ContainsScreen(screen))
        return -1;
    CPoint client = screen;
    ScreenToClient(m_hwnd, &client);
    MenuData* data = Data();
    for (int i = 0; i < ItemCount(); ++i)
    {
        if (!m_rows[static_cast<std::size_t>(i)].PtInRect(client))
            continue;
        if (data && i < data->Count() && data->Items()[static_cast<std::size_t>(i)].IsSeparator())
            return -1;
        return i;
    }
    return -1;
}

// Passing -1 clears the highlight: ItemRect is empty for it, so only the old row is repainted. The
// early return avoids repainting on each mouse move within a row.
void PopupMenuWindow::SetHot(int index)
{
    if (index == m_hot)
        return;
    const CRect before = ItemRect(m_hot), after = ItemRect(index);
    m_hot = index;
    if (!before.IsRectEmpty())
        InvalidateRect(m_hwnd, before, FALSE);
    if (!after.IsRectEmpty())
        InvalidateRect(m_hwnd, after, FALSE);
}

// --- Painting -----------------------------------------------------------------------

void PopupMenuWindow::Paint(CDC& dc) const
{
    const CRect all(0, 0, m_size.cx, m_size.cy);
    dc.FillSolidRect(all, GetSysColor(COLOR_MENU));
    dc.Draw3dRect(all, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < ItemCount(); ++i)
        PaintItem(dc, i);
}

void PopupMenuWindow::PaintItem(CDC& dc, int index) const
{
    MenuData* data = Data();
    // Rows date from Layout while the items are read live, so an index past the menu's present
    // count is skipped.
    if (!data || index >= data->Count())
        return;
    const MenuItem& item = data->Items()[static_cast<std::size_t>(index)];
    const CRect row = ItemRect(index);
    if (item.IsSeparator())
    {
        const int y = row.top + row.Height() / 2;
        dc.FillSolidRect(row.left + kCheckGutter, y, row.Width() - kCheckGutter - 4, 1, GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    const bool hot = index == m_hot, enabled = item.IsEnabled();
    COLORREF text = GetSysColor(COLOR_MENUTEXT);
    if (hot && enabled)
    {
        dc.FillSolidRect(row, GetSysColor(COLOR_MENUHILIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    else if (hot)
    {
        CRect frame = row;
        frame.DeflateRect(1, 0);
        dc.Draw3dRect(frame, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DLIGHT));
    }
    // Comes after the highlight choice so that a disabled item stays gray even when hot; it then
    // has a frame but no fill.
    if (!enabled)
        text = GetSysColor(COLOR_GRAYTEXT);

    if (item.flags & MF_CHECKED)
    {
        // Leaves 4 pixels above and below, but never exceeds 16: a row 24 high gives a box of 16,
        // placed 5 in from the left and 4 down.
        const int box = std::min(row.Height() - 8, kCheckGutter - 10);
        const CRect check(row.left + (kCheckGutter - box) / 2, row.top + (row.Height() - box) / 2,
                          row.left + (kCheckGutter - box) / 2 + box, row.top + (row.Height() - box) / 2 + box);
        DrawCheckGlyph(dc, check, text);
    }
    HGDIOBJ oldFont = dc.SelectObject(item.isDefault ? DefaultItemFont() : MenuFont());
    dc.SetTextColor(text);
    // Ends where the shortcuts start, or at the arrow column if the menu has none.
    CRect label(row.left + kCheckGutter, row.top, m_shortcutX, row.bottom);
    dc.DrawText(item.Label().c_str(), -1, label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // Shortcuts use the regular font even on the default item, matching how Layout measured them.
    // DT_NOPREFIX below prints an ampersand as it is, while in the label it marks the underlined
    // letter.
    dc.SelectObject(MenuFont());
    const std::wstring shortcut = item.Shortcut();
    if (!shortcut.empty())
    {
        CRect right(m_shortcutX, row.top, row.right - kArrowGutter, row.bottom);
        dc.DrawText(shortcut.c_str(), -1, right, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    if (item.IsPopup())
    {
        const CRect arrow(row.right - kArrowGutter, row.top, row.right, row.bottom);
        DrawArrowGlyph(dc, arrow, GlyphDirection::Right, 4, text);
    }
    // Puts back the caller's font so the DC does not keep a menu font selected.
    if (oldFont)
        dc.SelectObject(oldFont);
}
