/*
 * Runs a tab control as one row of tabs above a framed page, keeping the tabs in a vector and
 * answering TCM_ messages about them. Program calls change items or selection directly, while
 * mouse and keyboard changes go through SelectByUser, which asks the parent before and tells it
 * after. m_curSel and m_curFocus are indexes into m_tabs, or -1, so inserts and deletes have to
 * shift them. Tab positions are not stored: painting and hit testing compute them from the same
 * geometry methods and so agree.
 */
#include "platform/ctl/TabControlWindow.h"

#include <algorithm>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{

// Resizing redraws the whole window because the page frame follows the client edges. CS_DBLCLKS
// turns the second press of a fast pair into WM_LBUTTONDBLCLK, which Handle treats as a plain
// press.
void RegisterTabControlClass()
{
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = &TabControlWindow::WindowProc;
    wc.lpszClassName = WC_TABCONTROL;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(&wc);
}

const ControlClassRegistrar kRegistrar(&RegisterTabControlClass);

CSize IconSize(HIMAGELIST images)
{
    int cx = 0, cy = 0;
    if (images)
        ImageList_GetIconSize(images, &cx, &cy);
    return CSize(cx, cy);
}

}  // namespace

LRESULT TabControlWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<TabControlWindow>(hwnd, msg, wParam, lParam);
}

DWORD TabControlWindow::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

LRESULT TabControlWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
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
    // Paint fills the whole client area, so erasing first would just add flicker.
    case WM_ERASEBKGND:
        return 1;
    // The handle is kept but not deleted here. The low word of lParam asks for an immediate
    // redraw; tab sizes need no update, as they are computed from the font when used.
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_hasFocus = msg == WM_SETFOCUS;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    // Without this a dialog would use the arrow keys to move between controls, and OnKeyDown would
    // not see them.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    // NM_CLICK needs an earlier press on a tab. The flag is cleared before sending, because the
    // parent may destroy the window while handling it.
    case WM_LBUTTONUP:
        if (m_clickPending)
        {
            m_clickPending = false;
            NMHDR nm;
            SendNotify(m_hwnd, nm, NM_CLICK);
        }
        return 0;
    case WM_RBUTTONUP: {
        NMHDR nm;
        // An unanswered right click goes on as a context-menu request.
        if (!SendNotify(m_hwnd, nm, NM_RCLICK))
            break;
        return 0;
    }
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        break;
    case TCM_GETITEMCOUNT:
        return Count();
    case TCM_INSERTITEM:
        return InsertItem(static_cast<int>(wParam), reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM:
        return DeleteItem(static_cast<int>(wParam));
    case TCM_DELETEALLITEMS:
        DeleteAllItems();
        return TRUE;
    case TCM_GETITEM:
        return GetItem(static_cast<int>(wParam), reinterpret_cast<TCITEM*>(lParam));
    case TCM_SETITEM:
        return SetItem(static_cast<int>(wParam), reinterpret_cast<const TCITEM*>(lParam));
    case TCM_GETCURSEL:
        return m_curSel;
    case TCM_SETCURSEL:
        return SetCurSel(static_cast<int>(wParam));
    case TCM_GETCURFOCUS:
        return m_curFocus;
    case TCM_SETCURFOCUS: {
        const int index = static_cast<int>(wParam);
        if (!Valid(index))
            return 0;
        // Without buttons the focused tab is the selected one, and moving it is a user change.
        if (!(Style() & TCS_BUTTONS))
            SelectByUser(index);
        else
            m_curFocus = index;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case TCM_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        const int index = static_cast<int>(wParam);
        if (!out || !Valid(index))
            return FALSE;
        *out = ItemRect(index);
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        return HitTest(CPoint(info->pt), &info->flags);
    }
    case TCM_ADJUSTRECT:
        AdjustRect(static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
        return 0;
    case TCM_GETROWCOUNT:
        return Count() ? 1 : 0;
    case TCM_SETIMAGELIST: {
        HIMAGELIST previous = m_images;
        m_images = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(m_images);
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// --- Items --------------------------------------------------------------------------

LRESULT TabControlWindow::InsertItem(int index, const TCITEM* item)
{
    // A negative index is refused, while one past the end appends: with three tabs, 10 becomes 3.
    if (!item || index < 0)
        return -1;
    index = std::min(index, Count());
    Tab tab;
    if ((item->mask & TCIF_TEXT) && item->pszText)
        tab.text = item->pszText;
    if (item->mask & TCIF_IMAGE)
        tab.image = item->iImage;
    if (item->mask & TCIF_PARAM)
        tab.param = item->lParam;
    if (item->mask & TCIF_STATE)
        tab.state = item->dwState & item->dwStateMask;
    m_tabs.insert(m_tabs.begin() + index, tab);
    // Both indexes follow the tab they name: with tab 1 selected, an insert at 1 makes it tab 2. A
    // -1 stays, since index is at least 0.
    if (m_curSel >= index)
        ++m_curSel;
    if (m_curFocus >= index)
        ++m_curFocus;
    // The first tab of an empty control becomes the selected one.
    if (Count() == 1)
        m_curSel = m_curFocus = 0;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return index;
}

// Deleting the selected or focused tab sets that index to -1; no neighbour takes over and the
// parent is not told. Higher indexes drop by one, so a selected tab 3 becomes 2 when tab 1 goes.
BOOL TabControlWindow::DeleteItem(int index)
{
    if (!Valid(index))
        return FALSE;
    m_tabs.erase(m_tabs.begin() + index);
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    if (m_curFocus == index)
        m_curFocus = -1;
    else if (m_curFocus > index)
        --m_curFocus;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}

void TabControlWindow::DeleteAllItems()
{
    m_tabs.clear();
    m_curSel = m_curFocus = -1;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

// Fills in the fields named by the mask. Text comes first, so an unusable buffer fails the call
// before other fields are written.
BOOL TabControlWindow::GetItem(int index, TCITEM* item) const
{
    if (!item || !Valid(index))
        return FALSE;
    const Tab& tab = m_tabs[static_cast<std::size_t>(index)];
    if (item->mask & TCIF_TEXT)
    {
        if (!item->pszText || item->cchTextMax <= 0)
            return FALSE;
        // One place is kept for the terminator: with cchTextMax 5, "General" comes back as "Gene".
        const std::size_t n = std::min(tab.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
        std::copy_n(tab.text.begin(), n, item->pszText);
        item->pszText[n] = L'\0';
    }
    if (item->mask & TCIF_IMAGE)
        item->iImage = tab.image;
    if (item->mask & TCIF_PARAM)
        item->lParam = tab.param;
    if (item->mask & TCIF_STATE)
        item->dwState = tab.state & item->dwStateMask;
    return TRUE;
}

BOOL TabControlWindow::SetItem(int index, const TCITEM* item)
{
    if (!item || !Valid(index))
        return FALSE;
    Tab& tab = m_tabs[static_cast<std::size_t>(index)];
    if (item->mask & TCIF_TEXT)
        tab.text = item->pszText ? item->pszText : L"";
    if (item->mask & TCIF_IMAGE)
        tab.image = item->iImage;
    if (item->mask & TCIF_PARAM)
        tab.param = item->lParam;
    // Bits outside dwStateMask survive: state 3 with mask 2 and dwState 0 becomes 1.
    if (item->mask & TCIF_STATE)
        tab.state = (tab.state & ~item->dwStateMask) | (item->dwState & item->dwStateMask);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}

// --- Selection ----------------------------------------------------------------------

int TabControlWindow::SetCurSel(int index)
{
    // This is the program's route, so no notification is sent. A bad index changes nothing and
    // returns -1, which is also the answer when no tab was selected before.
    if (!Valid(index))
        return -1;
    const int previous = m_curSel;
    m_curSel = m_curFocus = index;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return previous;
}

// True means the tab is selected, even if it already was, in which case nothing is sent. False
// means a bad index, a refusal by the parent, or a window destroyed while the parent was asked.
bool TabControlWindow::SelectByUser(int index)
{
    if (!Valid(index))
        return false;
    if (index == m_curSel)
    {
        m_curFocus = index;
        return true;
    }
    // The parent's handler may destroy this window, so a local copy of the handle is tested
    // afterwards instead of a member.
    const HWND self = m_hwnd;
    NMHDR nm;
    if (SendNotify(m_hwnd, nm, TCN_SELCHANGING) != 0 || !IsWindow(self))
        return false;
    m_curSel = m_curFocus = index;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    NMHDR changed;
    SendNotify(m_hwnd, changed, TCN_SELCHANGE);
    return true;
}

// Steps from the focused tab, else the selected one, else tab 0. Returning early when empty also
// keeps the modulo from dividing by zero.
void TabControlWindow::MoveByUser(int step, bool wrap)
{
    if (Count() == 0)
        return;
    const int from = Valid(m_curFocus) ? m_curFocus : (Valid(m_curSel) ? m_curSel : 0);
    int to = from + step;
    // Adding Count() turns a negative remainder positive: with three tabs, one step back from 0
    // gives -1 and then 2.
    if (wrap)
        to = (to % Count() + Count()) % Count();
    else
        to = std::clamp(to, 0, Count() - 1);
    // A step that ends where it began is dropped, unless no tab is selected yet; then it selects
    // that one.
    if (to != from || !Valid(m_curSel))
        SelectByUser(to);
}

// --- Geometry -----------------------------------------------------------------------

int TabControlWindow::TabHeight() const
{
    // The taller of text and icon plus 6: a 14-pixel font with 16-pixel icons gives 22, and a
    // strip of 24 with kRaise.
    const int text = ControlFontMetrics(m_font).tmHeight;
    return std::max(text, static_cast<int>(IconSize(m_images).cy)) + 6;
}

// Text 40 wide with a 16-pixel icon gives 12 + 40 + 16 + 3 = 71, and short labels still get 24.
// PaintTab uses the same padding and icon gap, so they must change together.
int TabControlWindow::TabWidth(const Tab& tab) const
{
    int width = 2 * kPaddingX + ControlTextWidth(m_font, tab.text);
    if (m_images && tab.image >= 0)
        width += IconSize(m_images).cx + 3;
    return std::max(width, 2 * kPaddingX + 12);
}

// Adds up the widths of the tabs before it, so index must be valid. The row starts at kRaise to
// leave room for the raised tab: with widths 50 and 60, tab 1 spans 52 to 112.
CRect TabControlWindow::ItemRect(int index) const
{
    int x = kRaise;
    for (int i = 0; i < index; ++i)
        x += TabWidth(m_tabs[static_cast<std::size_t>(i)]);
    return CRect(x, kRaise, x + TabWidth(m_tabs[static_cast<std::size_t>(index)]), kRaise + TabHeight());
}

CRect TabControlWindow::DrawnRect(int index) const
{
    CRect r = ItemRect(index);
    // The extra pixel at the bottom covers the page's top frame line, which opens the selected tab
    // to the page.
    if (index == m_curSel)
        r.InflateRect(kRaise, kRaise, kRaise, 1);
    return r;
}

int TabControlWindow::HitTest(CPoint client, UINT* flags) const
{
    // The raised selected tab wins where it overlaps its neighbours.
    if (Valid(m_curSel) && DrawnRect(m_curSel).PtInRect(client))
    {
        if (flags)
            *flags = TCHT_ONITEM;
        return m_curSel;
    }
    for (int i = 0; i < Count(); ++i)
    {
        if (ItemRect(i).PtInRect(client))
        {
            if (flags)
                *flags = TCHT_ONITEM;
            return i;
        }
    }
    if (flags)
        *flags = TCHT_NOWHERE;
    return -1;
}

// Turns a window rectangle into its display area, or back if larger is set. With a strip of 24,
// top is 28 and (0, 0, 200, 100) becomes (4, 28, 196, 96).
void TabControlWindow::AdjustRect(BOOL larger, RECT* rect) const
{
    if (!rect)
        return;
    const int top = StripHeight() + kPageMargin;
    const int sign = larger ? -1 : 1;
    rect->left += sign * kPageMargin;
    rect->right -= sign * kPageMargin;
    rect->top += sign * top;
    rect->bottom -= sign * kPageMargin;
}

// --- Input --------------------------------------------------------------------------

void TabControlWindow::OnButtonDown(CPoint client)
{
    const int hit = HitTest(client, nullptr);
    if (hit < 0)
        return;
    if ((Style() & TCS_FOCUSONBUTTONDOWN) && !(Style() & TCS_FOCUSNEVER) && GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    const HWND self = m_hwnd;
    SelectByUser(hit);
    // The click counts even if the parent refused the change, since it did land on a tab.
    if (IsWindow(self))
        m_clickPending = true;
}

// True means the key is used up. The parent gets TCN_KEYDOWN before the control acts; if that
// destroys the window, true keeps Handle from passing a dead handle to DefWindowProc.
bool TabControlWindow::OnKeyDown(UINT vk)
{
    const HWND self = m_hwnd;
    NMTCKEYDOWN nm;
    nm.wVKey = static_cast<WORD>(vk);
    SendNotify(m_hwnd, nm.hdr, TCN_KEYDOWN);
    if (!IsWindow(self))
        return true;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    switch (vk)
    {
    case VK_LEFT:
        MoveByUser(-1, false);
        return true;
    case VK_RIGHT:
        MoveByUser(1, false);
        return true;
    // A step of the full count overshoots from wherever it starts, and MoveByUser clamps it to the
    // end tab.
    case VK_HOME:
        MoveByUser(-Count(), false);
        return true;
    case VK_END:
        MoveByUser(Count(), false);
        return true;
    case VK_TAB:
        // Ctrl+Tab reaches the control when its dialog forwards it as a key-down.
        if (!ctrl)
            return false;
        MoveByUser(shift ? -1 : 1, true);
        return true;
    default:
        return false;
    }
}

// --- Painting -----------------------------------------------------------------------

void TabControlWindow::Paint(CDC& dc) const
{
    RECT cr{};
    GetClientRect(m_hwnd, &cr);
    const CRect client(cr);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(CRect(client.left, client.top, client.right, StripHeight()), face);
    const CRect page(client.left, StripHeight(), client.right, client.bottom);
    dc.FillSolidRect(page, face);
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(page, frame, frame);

    HGDIOBJ oldFont = dc.SelectObject(ControlFontOrDefault(m_font));
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < Count(); ++i)
        if (i != m_curSel)
            PaintTab(dc, i);
    if (Valid(m_curSel))
        PaintTab(dc, m_curSel);  // last, over its neighbours and the frame line
    if (oldFont)
        dc.SelectObject(oldFont);
}

void TabControlWindow::PaintTab(CDC& dc, int index) const
{
    const Tab& tab = m_tabs[static_cast<std::size_t>(index)];
    const bool selected = index == m_curSel;
    const CRect r = DrawnRect(index);
    dc.FillSolidRect(r, GetSysColor(selected ? COLOR_BTNFACE : COLOR_3DLIGHT));
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    const int bottom = selected ? r.bottom : r.bottom - 1;
    dc.FillSolidRect(r.left, r.top, r.Width(), 1, frame);
    dc.FillSolidRect(r.left, r.top, 1, bottom - r.top, frame);
    dc.FillSolidRect(r.right - 1, r.top, 1, bottom - r.top, frame);

    // Contents are placed from ItemRect, not the raised outline, so selecting a tab lifts its
    // label by one pixel without moving it sideways.
    CRect content = ItemRect(index);
    if (selected)
        content.OffsetRect(0, -1);
    content.DeflateRect(kPaddingX, 0);
    if (m_images && tab.image >= 0)
    {
        const CSize icon = IconSize(m_images);
        ImageList_Draw(m_images, tab.image, dc.GetSafeHdc(), content.left,
                       content.top + (content.Height() - icon.cy) / 2, 0);
        content.left += icon.cx + 3;
    }
    dc.SetTextColor(GetSysColor(IsWindowEnabled(m_hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    CRect text = content;
    dc.DrawText(tab.text.c_str(), -1, text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // With TCS_BUTTONS the focused tab can differ from the selected one, so the mark follows
    // m_curFocus.
    if (m_hasFocus && index == m_curFocus)
    {
        CRect focus = r;
        focus.DeflateRect(3, 3, 3, 2);
        dc.DrawFocusRect(focus);
    }
}
