/*
 * Drives a report-style list view window: Handle routes window messages, and LVM_ requests go on
 * to HandleListMessage. Rows and columns live in m_items, with m_top counting scrolled rows and
 * m_scrollX scrolled pixels, and geometry is worked out from these on demand. Row state changes by
 * user or message run through ChangeState and ApplyState, which ask the owner first and report
 * afterwards. Owner code runs inside such notifications and may delete rows or destroy the window,
 * hence the repeated IsWindow and ValidItem checks. Column widths go through the child header and
 * come back by notification, and changes to size, font, rows or columns must be followed by
 * Relayout.
 */
#include "platform/ctl/ListViewControl.h"

#include <algorithm>
#include <cmath>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/Header.h"
#include "platform/ctl/ListViewLabelEdit.h"
#include "platform/ctl/ListViewPainter.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{

// Id of the timer that delays label editing after a click; OnTimer ignores other ids.
constexpr UINT_PTR kEditTimer = 0x4C45;
// Child id given to the header. Its notifications are recognised by window handle, and the id is
// only passed on to the owner.
constexpr int kHeaderId = 0;
constexpr int kLineScroll = 16;  // pixels per horizontal line step
// Rows moved for each wheel notch.
constexpr int kWheelRows = 3;
// What DeselectAllExcept clears. The focus bit is left out, so dropping a selection does not move
// the focus.
constexpr UINT kSelectionBits = LVIS_SELECTED;

void RegisterListViewClass()
{
    WNDCLASS wc;
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK,
    // and NM_DBLCLK would never be sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &ListViewControl::WindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_LISTVIEW;
    RegisterClass(&wc);
}

// Hands the registration function to the registrar during static initialisation, so no explicit
// call is needed in this code.
const ControlClassRegistrar kRegistrar(&RegisterListViewClass);

// The high bit of GetKeyState means "down", which makes the signed result negative. The low bit is
// the toggle state and must not count.
bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

// Modifier keys in the form NMITEMACTIVATE carries. They are read from the keyboard because the
// MK_ flags of a mouse message have no bit for Alt.
UINT KeyFlags()
{
    return (KeyDown(VK_MENU) ? LVKF_ALT : 0) | (KeyDown(VK_CONTROL) ? LVKF_CONTROL : 0) |
           (KeyDown(VK_SHIFT) ? LVKF_SHIFT : 0);
}

}  // namespace

// Takes the system colours as starting values; the LVM_SET...COLOR messages replace them later.
// The header child is not made here but on WM_CREATE.
ListViewControl::ListViewControl(HWND hwnd)
    : m_hwnd(hwnd),
      m_bkColor(GetSysColor(COLOR_WINDOW)),
      m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_textBkColor(GetSysColor(COLOR_WINDOW))
{}

// Defaulted here, where ListViewLabelEdit is a complete type, because the owning pointers to label
// editors need that to delete them.
ListViewControl::~ListViewControl() = default;

LRESULT ListViewControl::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ListViewControl>(hwnd, msg, wParam, lParam);
}

// Read from the window on each call, so a style changed after creation takes effect with no cached
// copy to keep in step.
DWORD ListViewControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

// Text is measured with this font, while WM_GETFONT reports the raw m_font that was set.
HFONT ListViewControl::Font() const { return ControlFontOrDefault(m_font); }

// Returns the owner's answer, whose meaning depends on the code: nonzero refuses an
// LVN_ITEMCHANGING, and after LVN_DELETEALLITEMS it turns off the notices for single rows. The
// owner runs inside this call, so window and indexes need checking again before further use.
LRESULT ListViewControl::SendListNotify(UINT code, NMHDR& header) const { return SendNotify(m_hwnd, header, code); }

LRESULT ListViewControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // LVM_FIRST is 0x1000, so 0x1000 to 0x10FF go to the list's own handler. What that leaves
    // unhandled drops through to the switch below and ends in DefWindowProc.
    if (msg >= LVM_FIRST && msg < LVM_FIRST + 0x100)
    {
        bool handled = true;
        const LRESULT result = HandleListMessage(msg, wParam, lParam, handled);
        if (handled)
            return result;
    }
    switch (msg)
    {
    case WM_CREATE: {
        // LVS_NOSORTHEADER takes away HDS_BUTTONS, so the header's items no longer act as buttons.
        // With LVS_NOCOLUMNHEADER the header is still created, only hidden, because column widths
        // are set through it in either case.
        const DWORD headerStyle = WS_CHILD | HDS_HORZ | HDS_FULLDRAG |
                                  ((Style() & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS) |
                                  ((Style() & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE);
        m_header = CreateWindowEx(0, WC_HEADER, L"", headerStyle, 0, 0, 0, 0, m_hwnd,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kHeaderId)), nullptr, nullptr);
        // The header was created with zero size; this gives it its place.
        Relayout();
        return 0;
    }
    case WM_DESTROY:
        // Order matters here: the edit is cancelled while its row exists, then the rows go, with
        // notices that let the owner free what their lParam refers to, and the image lists go
        // last.
        if (m_labelEdit)
            m_labelEdit->End(true);
        DeleteAllItems();
        ReleaseImageLists();
        break;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        // The header shares the list's font. Its height may change with it, as does the row
        // height, so a new layout must follow.
        if (m_header)
            SendMessage(m_header, WM_SETFONT, wParam, 0);
        Relayout();
        // The low word of lParam is the sender's request to redraw at once.
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_SIZE:
    case WM_STYLECHANGED:
        // Lets LVS_NOCOLUMNHEADER be switched while the window is running. SW_SHOWNA shows the
        // header without activating it.
        if (msg == WM_STYLECHANGED && m_header)
            ShowWindow(m_header, (Style() & LVS_NOCOLUMNHEADER) ? SW_HIDE : SW_SHOWNA);
        Relayout();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        break;
    case WM_ERASEBKGND: {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        // CLR_NONE means no background of its own, so nothing is filled. The message counts as
        // handled either way, which keeps a later BeginPaint from reporting an unerased
        // background.
        if (dc && m_bkColor != CLR_NONE)
            dc->FillSolidRect(ClientRect(), m_bkColor);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint must run even when there is no CDC to paint with: they validate
        // the update region, and without that WM_PAINT would keep coming.
        HDC hdc = BeginPaint(m_hwnd, &ps);
        if (CDC* dc = CDC::FromHandle(hdc))
            ListViewPainter(*this, *dc).Paint(CRect(ps.rcPaint));
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The test of m_header keeps a notification with a null sender from matching while the
        // header does not exist yet. Notifications from other children go to DefWindowProc.
        if (header && header->hwndFrom == m_header && m_header)
            return OnHeaderNotify(header);
        break;
    }
    case WM_COMMAND: {
        // The label editor's notifications go on to the owner, as from the list itself;
        // other children placed in the list are the business of whoever placed them.
        const HWND from = reinterpret_cast<HWND>(lParam);
        // Menu and accelerator commands arrive with a null lParam, so `from` is tested first;
        // otherwise it could equal an editor's null window. The retired editor counts too, since
        // it may still be reporting its end.
        const bool fromLabelEdit =
            from && ((m_labelEdit && from == m_labelEdit->Edit()) || (m_retiredEdit && from == m_retiredEdit->Edit()));
        return fromLabelEdit ? SendMessage(GetParent(m_hwnd), WM_COMMAND, wParam, lParam) : 0;
    }
    case WM_GETDLGCODE:
        // Without these codes a dialog would use the arrow keys to move between its controls
        // instead of passing them to the list.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        OnFocus(true);
        return 0;
    case WM_KILLFOCUS:
        OnFocus(false);
        return 0;
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(CPoint::FromLParam(lParam), wParam, msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint::FromLParam(lParam), wParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(CPoint::FromLParam(lParam));
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnRightButtonDown(CPoint::FromLParam(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRightButtonUp(CPoint::FromLParam(lParam), wParam);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window that gains the capture. If it is another one, the button release
        // may never arrive here, so the press is forgotten. ReleaseCapture also leads here, which
        // is why OnMouseMove and OnButtonUp copy what they need from m_press first.
        if (reinterpret_cast<HWND>(lParam) != m_hwnd)
            m_press = Press{};
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(msg == WM_VSCROLL, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // WHEEL_DELTA is 120, so a delta of 240 is 2 notches and scrolls 6 rows towards the top. A
        // delta below 120 divides to 0 and moves nothing.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        if (notches)
            ScrollBy(0, -notches * kWheelRows);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// Answers the LVM_ messages. `handled` is cleared only for a message not listed here, so a result
// of 0 from a listed message is still taken as the answer.
LRESULT ListViewControl::HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    // Going through INT_PTR keeps a wParam of -1 as -1, which several messages use for "all items"
    // or "before the first". LVM_SCROLL uses the same value as a distance in pixels.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg)
    {
    case LVM_GETBKCOLOR:
        return m_bkColor;
    case LVM_SETBKCOLOR:
        m_bkColor = static_cast<COLORREF>(lParam);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return m_textColor;
    case LVM_SETTEXTCOLOR:
        m_textColor = static_cast<COLORREF>(lParam);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return m_textBkColor;
    case LVM_SETTEXTBKCOLOR:
        m_textBkColor = static_cast<COLORREF>(lParam);
        return TRUE;
    case LVM_GETIMAGELIST:
        // Slots 0 to 2 are LVSIL_NORMAL, LVSIL_SMALL and LVSIL_STATE.
        return index >= 0 && index < 3 ? reinterpret_cast<LRESULT>(m_imageLists[index]) : 0;
    case LVM_SETIMAGELIST: {
        if (index < 0 || index >= 3)
            return 0;
        // The old list is handed back, not destroyed, so it belongs to the sender from here on.
        HIMAGELIST old = m_imageLists[index];
        m_imageLists[index] = reinterpret_cast<HIMAGELIST>(lParam);
        // The small icons can set the row height, and with it the number of rows per page and the
        // scroll range.
        Relayout();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETITEMCOUNT:
        return m_items.ItemCount();
    case LVM_SETITEMCOUNT:
        m_items.Reserve(index);
        return TRUE;
    case LVM_INSERTITEM:
        return InsertItem(reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM:
        return DeleteItem(index);
    case LVM_DELETEALLITEMS:
        return DeleteAllItems();
    case LVM_GETITEM:
        return GetItem(reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM:
        return SetItem(reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEMTEXT:
        return GetItemText(index, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMTEXT:
        return SetItemText(index, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEMSTATE:
        return m_items.ValidItem(index) ? static_cast<LRESULT>(m_items.Item(index).state & static_cast<UINT>(lParam))
                                        : 0;
    case LVM_SETITEMSTATE:
        return SetItemStateMessage(index, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETNEXTITEM:
        return GetNextItem(index, LOWORD(static_cast<std::uintptr_t>(lParam)));
    case LVM_GETSELECTEDCOUNT:
        return SelectedCount();
    case LVM_FINDITEM: {
        const auto* info = reinterpret_cast<const LVFINDINFO*>(lParam);
        return info ? m_items.Find(index, *info) : -1;
    }
    case LVM_GETSTRINGWIDTH: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        return text ? ControlTextWidth(Font(), text) : 0;
    }
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On input rect->left holds the wanted LVIR_ portion. It is checked and read here before
        // the result overwrites it.
        if (!rect || !m_items.ValidItem(index) || rect->left < LVIR_BOUNDS || rect->left > LVIR_SELECTBOUNDS)
            return FALSE;
        *rect = ItemPortion(index, rect->left);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On input rect->top is the sub-item and rect->left the portion. The minimum of 1 admits
        // sub-item 0 in a list without columns, while with three columns 0 to 2 pass and 3 is
        // refused. SubItemRect relies on this check for its edge lookup.
        if (!rect || !m_items.ValidItem(index) || rect->top < 0 || rect->top >= std::max(1, m_items.ColumnCount()) ||
            rect->left < LVIR_BOUNDS || rect->left > LVIR_LABEL)
            return FALSE;
        *rect = SubItemRect(index, rect->top, rect->left);
        return TRUE;
    }
    case LVM_HITTEST:
        return HitTest(reinterpret_cast<LVHITTESTINFO*>(lParam), false);
    case LVM_SUBITEMHITTEST:
        return HitTest(reinterpret_cast<LVHITTESTINFO*>(lParam), true);
    case LVM_GETVIEWRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return FALSE;
        *rect = ViewRect();
        return TRUE;
    }
    case LVM_GETORIGIN: {
        auto* point = reinterpret_cast<POINT*>(lParam);
        if (point)
            *point = POINT{0, 0};
        return FALSE;  // report view has no origin
    }
    case LVM_APPROXIMATEVIEWRECT:
        // Both sizes are packed as 16-bit words. The cast to short turns 0xFFFF back into -1,
        // which stands for "not given".
        return ApproximateViewRect(index, static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                                   static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
    case LVM_ENSUREVISIBLE:
        return EnsureVisible(index, lParam != 0);
    case LVM_GETTOPINDEX:
        return m_top;
    case LVM_GETCOUNTPERPAGE:
        return CountPerPage();
    case LVM_SCROLL: {
        const int rowHeight = RowHeight();
        const int dy = static_cast<int>(lParam);
        // The distance comes in pixels but the list scrolls by whole rows, so it is rounded to the
        // nearest: with 20-pixel rows, 30 gives 2 rows, 9 gives none and -30 gives -2.
        const int rows = static_cast<int>(std::lround(static_cast<double>(dy) / rowHeight));
        ScrollBy(index, rows);
        return TRUE;
    }
    case LVM_REDRAWITEMS: {
        const int last = static_cast<int>(lParam);
        // A reversed or negative range is refused, whereas a `last` beyond the end is cut off by
        // the loop.
        if (index < 0 || last < index)
            return FALSE;
        for (int i = index; i <= last && i < m_items.ItemCount(); ++i)
            InvalidateItem(i);
        return TRUE;
    }
    case LVM_UPDATE:
        if (!m_items.ValidItem(index))
            return FALSE;
        InvalidateItem(index);
        return TRUE;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return m_exStyle;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = m_exStyle;
        // A zero wParam means that all bits are to be replaced. With a mask of
        // LVS_EX_FULLROWSELECT only that bit follows lParam and the others stay as they were.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        m_exStyle = (m_exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        if (m_exStyle != old)
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return old;
    }
    case LVM_SETSELECTEDCOLUMN:
        m_selectedColumn = index;
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case LVM_GETSELECTEDCOLUMN:
        return m_selectedColumn;
    case LVM_INSERTCOLUMN:
        return InsertColumn(index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN:
        return DeleteColumn(index);
    case LVM_GETCOLUMN: {
        auto* info = reinterpret_cast<LVCOLUMN*>(lParam);
        return info && m_items.CopyColumnOut(index, *info) ? TRUE : FALSE;
    }
    case LVM_SETCOLUMN:
        return SetColumn(index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_GETCOLUMNWIDTH:
        return m_items.ValidColumn(index) ? m_items.Column(index).width : 0;
    case LVM_SETCOLUMNWIDTH:
        // The cast to short keeps LVSCW_AUTOSIZE (-1) and LVSCW_AUTOSIZE_USEHEADER (-2) negative
        // after the 16-bit packing.
        return SetColumnWidth(index, static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(m_header);
    case LVM_GETCOLUMNORDERARRAY: {
        auto* order = reinterpret_cast<int*>(lParam);
        // The array's length is known only from the count the caller passes, so it must match the
        // column count exactly before anything is written.
        if (!order || index != m_items.ColumnCount())
            return FALSE;
        for (int i = 0; i < index; ++i)
            order[i] = i;
        return TRUE;
    }
    case LVM_SETCOLUMNORDERARRAY:
        return FALSE;  // columns keep their order
    case LVM_EDITLABEL:
        return EditLabel(index);
    case LVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(m_labelEdit ? m_labelEdit->Edit() : nullptr);
    case LVM_CANCELEDITLABEL:
        if (m_labelEdit)
            m_labelEdit->End(true);
        return 0;
    default:
        // Sends the message back through Handle to DefWindowProc.
        handled = false;
        return 0;
    }
}

// ---- columns ----------------------------------------------------------------------

LRESULT ListViewControl::InsertColumn(int column, const LVCOLUMN* info)
{
    if (!info || column < 0)
        return -1;
    // The index the store returns, rather than the requested one, is used from here on, so the
    // header item gets the same position as the column.
    const int index = m_items.InsertColumn(column, *info);
    if (index < 0)
        return -1;
    // Filled from the stored column, not from `info`, so the header shows what was really kept.
    // The text pointer refers into m_items and has to last only for the SendMessage call.
    HDITEM item;
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = m_items.Column(index).width;
    item.pszText = const_cast<LPWSTR>(m_items.Column(index).text.c_str());
    // The justify bits have the same values in LVCFMT_ and HDF_, so they can be copied once
    // masked. HDF_STRING tells the header that the item has text.
    item.fmt = (m_items.Column(index).fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    if (m_header)
        SendMessage(m_header, HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // Keeps the mark on the same column: with column 2 selected, an insertion at 1 makes it 3. A
    // value of -1 for "none" is below every index and stays.
    if (m_selectedColumn >= index)
        ++m_selectedColumn;
    Relayout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return index;
}

// Removes the column from the store and the header at the same index, since the two are matched by
// position alone.
LRESULT ListViewControl::DeleteColumn(int column)
{
    if (!m_items.DeleteColumn(column))
        return FALSE;
    if (m_header)
        SendMessage(m_header, HDM_DELETEITEM, static_cast<WPARAM>(column), 0);
    // Deleting the selected column leaves none selected. Deleting one before it moves the index
    // down, so 3 becomes 2 when column 1 goes.
    if (m_selectedColumn == column)
        m_selectedColumn = -1;
    else if (m_selectedColumn > column)
        --m_selectedColumn;
    Relayout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

LRESULT ListViewControl::SetColumn(int column, const LVCOLUMN* info)
{
    if (!info || !m_items.ValidColumn(column))
        return FALSE;
    // The width is left out of the copy so that it goes through SetColumnWidth, which resolves the
    // autosize values and keeps the header in step. Text is set first, so an autosize that
    // includes the header measures the new caption.
    LVCOLUMN rest = *info;
    rest.mask &= ~LVCF_WIDTH;
    m_items.CopyColumnIn(m_items.Column(column), rest);
    SyncHeaderItem(column, HDI_TEXT | HDI_FORMAT);
    if (info->mask & LVCF_WIDTH)
        return SetColumnWidth(column, info->cx);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

// Returns the widest cell text plus 12 pixels, and in column 0 the icon width too. For widths of
// 40 and 75 with a 16-pixel icon, column 0 gives 75 + 12 + 16 = 103; a 98-pixel caption would
// raise that to 110. Each row is measured, so the cost grows with the list.
int ListViewControl::AutoWidth(int column, bool withHeader) const
{
    int width = 0;
    for (int i = 0; i < m_items.ItemCount(); ++i)
        width = std::max(width, ControlTextWidth(Font(), m_items.Text(i, column)));
    width += 12 + (column == 0 ? IconWidth() : 0);
    if (withHeader)
        width = std::max(width, ControlTextWidth(Font(), m_items.Column(column).text) + 12);
    return width;
}

LRESULT ListViewControl::SetColumnWidth(int column, int width)
{
    if (!m_items.ValidColumn(column))
        return FALSE;
    // The negative autosize values must be resolved before the clamp below, which would turn them
    // into 0.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
        width = AutoWidth(column, width == LVSCW_AUTOSIZE_USEHEADER);
    width = std::max(0, width);
    if (!m_header)
    {
        m_items.Column(column).width = width;
    }
    else
    {
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = width;
        // The header reports the change back (HDN_ITEMCHANGED), which updates the column.
        SendMessage(m_header, HDM_SETITEM, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
    // The stored width has by now been updated through OnHeaderNotify. If the owner refused the
    // change or the header kept another width, the two differ and the caller gets FALSE.
    return m_items.Column(column).width == width ? TRUE : FALSE;
}

// Copies a stored column to its header item. Width, text and format are all filled in, but `mask`
// decides which of them the header takes over.
void ListViewControl::SyncHeaderItem(int column, UINT mask)
{
    if (!m_header)
        return;
    HDITEM item;
    item.mask = mask;
    item.cxy = m_items.Column(column).width;
    item.pszText = const_cast<LPWSTR>(m_items.Column(column).text.c_str());
    item.fmt = (m_items.Column(column).fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    SendMessage(m_header, HDM_SETITEM, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
}

LRESULT ListViewControl::OnHeaderNotify(NMHDR* header)
{
    // The owner sees the header's notifications first and may refuse changes.
    const UINT code = header->code;
    // The owner's answer is returned to the header at the end, so a refusal such as one to
    // HDN_ITEMCHANGING takes effect there.
    const LRESULT answer = SendMessage(GetParent(m_hwnd), WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
    auto* nm = reinterpret_cast<NMHEADER*>(header);
    if (code == HDN_ITEMCHANGED && m_items.ValidColumn(nm->iItem))
    {
        // The width is asked from the header, because the notification may be about text or format
        // only. An unchanged width ends the matter without a new layout.
        HDITEM item;
        item.mask = HDI_WIDTH;
        if (SendMessage(m_header, HDM_GETITEM, static_cast<WPARAM>(nm->iItem), reinterpret_cast<LPARAM>(&item)) &&
            item.cxy != m_items.Column(nm->iItem).width)
        {
            m_items.Column(nm->iItem).width = item.cxy;
            // The editor was placed for the old column width, so the edit is finished before the
            // columns move.
            if (m_labelEdit)
                m_labelEdit->End(false);
            Relayout();
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
    }
    else if (code == HDN_ITEMCLICK && m_items.ValidColumn(nm->iItem))
    {
        NMLISTVIEW lv;
        // A column click concerns no row, hence -1; the column travels in iSubItem.
        lv.iItem = -1;
        lv.iSubItem = nm->iItem;
        SendListNotify(LVN_COLUMNCLICK, lv.hdr);
    }
    else if (code == HDN_DIVIDERDBLCLICK && !answer && m_items.ValidColumn(nm->iItem))
    {
        // Fits the column to its contents and caption unless the owner answered nonzero. The new
        // width goes to the header and comes back here as a nested HDN_ITEMCHANGED.
        SetColumnWidth(nm->iItem, LVSCW_AUTOSIZE_USEHEADER);
    }
    return answer;
}

// ---- items ------------------------------------------------------------------------

LRESULT ListViewControl::InsertItem(const LVITEM* info)
{
    if (!info)
        return -1;
    // The store decides on the final index, and the adjustments below and the return value go by
    // it.
    const int index = m_items.InsertItem(*info);
    if (index < 0)
        return -1;
    ListViewItem& item = m_items.Item(index);
    // At most one row has the focus, so a row inserted with LVIS_FOCUSED takes the bit from the
    // others. The bits are cleared directly, without change notifications.
    if (item.state & LVIS_FOCUSED)
        for (int i = 0; i < m_items.ItemCount(); ++i)
            if (i != index)
                m_items.Item(i).state &= ~LVIS_FOCUSED;
    // Keeps the anchor on its row: anchor 4 becomes 5 after an insertion at 2, and -1 stays -1.
    if (m_anchor >= index)
        ++m_anchor;
    // A row waiting for the edit timer may have moved down too.
    if (m_editCandidate >= index)
        ++m_editCandidate;
    Relayout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.lParam = item.lParam;
    SendListNotify(LVN_INSERTITEM, nm.hdr);
    return index;
}

// Must run while the row is still in the store, as the notice carries its lParam, often the
// owner's last chance to free what it refers to. The index has to be valid.
void ListViewControl::NotifyDeleteItem(int item)
{
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.lParam = m_items.Item(item).lParam;
    SendListNotify(LVN_DELETEITEM, nm.hdr);
}

// Removes one row. The owner is told before the row goes, and the remembered indexes are put right
// afterwards.
LRESULT ListViewControl::DeleteItem(int item)
{
    if (!m_items.ValidItem(item))
        return FALSE;
    // The editor is cancelled, not finished, because its row is about to disappear.
    if (m_labelEdit && m_labelEdit->Item() == item)
        m_labelEdit->End(true);
    NotifyDeleteItem(item);
    // The owner may have destroyed the window or removed rows while handling the notice.
    if (!IsWindow(m_hwnd) || !m_items.ValidItem(item))
        return FALSE;
    m_items.DeleteItem(item);
    if (m_anchor == item)
        m_anchor = -1;
    else if (m_anchor > item)
        --m_anchor;
    // A pending edit is dropped rather than moved to a new index.
    m_editCandidate = -1;
    Relayout();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return TRUE;
}

// Empties the list: the owner hears about the whole deletion first, then about single rows unless
// it declines, and only then are the rows dropped. It also serves WM_DESTROY.
LRESULT ListViewControl::DeleteAllItems()
{
    if (m_labelEdit)
        m_labelEdit->End(true);
    if (m_items.ItemCount() > 0)
    {
        NMLISTVIEW nm;
        // -1 stands for the list as a whole, as no single row is meant.
        nm.iItem = -1;
        // TRUE from the owner means it wants no LVN_DELETEITEM for each item.
        if (!SendListNotify(LVN_DELETEALLITEMS, nm.hdr))
            for (int i = 0; i < m_items.ItemCount(); ++i)
                NotifyDeleteItem(i);
    }
    m_items.DeleteAll();
    m_anchor = -1;
    m_editCandidate = -1;
    m_top = 0;
    // The notices may have ended in the window's destruction; the rows are gone by then, but there
    // is nothing left to lay out.
    if (IsWindow(m_hwnd))
    {
        Relayout();
        InvalidateRect(m_hwnd, nullptr, TRUE);
    }
    return TRUE;
}

// Fills in the fields that the mask asks for. Sub-item 0 is valid even without columns, while
// higher ones need an existing column.
LRESULT ListViewControl::GetItem(LVITEM* info) const
{
    if (!info || !m_items.ValidItem(info->iItem))
        return FALSE;
    const ListViewItem& item = m_items.Item(info->iItem);
    if (info->iSubItem < 0 || (info->iSubItem > 0 && info->iSubItem >= m_items.ColumnCount()))
        return FALSE;
    if (info->mask & LVIF_TEXT)
    {
        // A request for text without a usable buffer fails as a whole, before other fields are
        // written.
        if (!info->pszText || info->cchTextMax <= 0)
            return FALSE;
        ListViewItems::CopyText(m_items.Text(info->iItem, info->iSubItem), info->pszText, info->cchTextMax);
    }
    if (info->mask & LVIF_IMAGE)
        info->iImage = m_items.Image(info->iItem, info->iSubItem);
    // Parameter, state and indent belong to the row, so for a higher sub-item these fields stay
    // untouched even if the mask names them.
    if (info->iSubItem == 0)
    {
        if (info->mask & LVIF_PARAM)
            info->lParam = item.lParam;
        if (info->mask & LVIF_STATE)
            info->state = item.state & info->stateMask;
        if (info->mask & LVIF_INDENT)
            info->iIndent = item.indent;
    }
    return TRUE;
}

// Changes a row in up to two steps: text, image, parameter and indent under one pair of change
// notifications, then the state through ChangeState, which sends its own. A refusal of the first
// step skips the second; a refusal of the state change still returns TRUE.
LRESULT ListViewControl::SetItem(const LVITEM* info)
{
    if (!info || !m_items.ValidItem(info->iItem))
        return FALSE;
    const int index = info->iItem;
    if (info->iSubItem < 0 || (info->iSubItem > 0 && info->iSubItem >= m_items.ColumnCount()))
        return FALSE;
    // Sub-item cells are changed without asking or telling the owner. LPSTR_TEXTCALLBACK is a
    // marker and not a pointer to text, so it must not be read and the cell becomes empty.
    if (info->iSubItem > 0)
    {
        if (info->mask & LVIF_TEXT)
            m_items.SetText(index, info->iSubItem,
                            info->pszText && info->pszText != LPSTR_TEXTCALLBACK ? info->pszText : L"");
        if (info->mask & LVIF_IMAGE)
            m_items.SetImage(index, info->iSubItem, info->iImage);
        InvalidateItem(index);
        return TRUE;
    }
    const UINT other = info->mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT);
    if (other)
    {
        // Old and new state are passed as equal, which tells the owner that this change is not
        // about state.
        const UINT state = m_items.Item(index).state;
        if (NotifyItemChange(LVN_ITEMCHANGING, index, state, state, other))
            return FALSE;
        if (!IsWindow(m_hwnd) || !m_items.ValidItem(index))
            return FALSE;
        // Looked up only after the owner has run, because rows added or removed meanwhile could
        // make an earlier reference stale.
        ListViewItem& item = m_items.Item(index);
        if (info->mask & LVIF_TEXT)
            m_items.SetText(index, 0, info->pszText && info->pszText != LPSTR_TEXTCALLBACK ? info->pszText : L"");
        if (info->mask & LVIF_IMAGE)
            item.image = info->iImage;
        if (info->mask & LVIF_PARAM)
            item.lParam = info->lParam;
        if (info->mask & LVIF_INDENT)
            item.indent = std::max(0, info->iIndent);
        InvalidateItem(index);
        NotifyItemChange(LVN_ITEMCHANGED, index, item.state, item.state, other);
    }
    // Checked again because the owner may have deleted the row while handling LVN_ITEMCHANGED.
    if ((info->mask & LVIF_STATE) && m_items.ValidItem(index))
        ChangeState(index, info->state, info->stateMask);
    return TRUE;
}

// For an invalid row the buffer still receives an empty string, so a caller that ignores the 0
// does not read leftover text.
LRESULT ListViewControl::GetItemText(int item, LVITEM* info) const
{
    if (!info || !info->pszText || info->cchTextMax <= 0)
        return 0;
    if (!m_items.ValidItem(item))
    {
        info->pszText[0] = L'\0';
        return 0;
    }
    return ListViewItems::CopyText(m_items.Text(item, info->iSubItem), info->pszText, info->cchTextMax);
}

// The row comes from the message, and the iItem inside the caller's structure is ignored. SetItem
// does the rest, including the check of the sub-item.
LRESULT ListViewControl::SetItemText(int item, const LVITEM* info)
{
    if (!info || !m_items.ValidItem(item))
        return FALSE;
    LVITEM change;
    change.mask = LVIF_TEXT;
    change.iItem = item;
    change.iSubItem = info->iSubItem;
    change.pszText = info->pszText;
    return SetItem(&change);
}

// Stores the edited label through SetItem, so the owner is notified as for LVM_SETITEM and can
// still refuse the text.
void ListViewControl::SetItemTextFromEdit(int item, const std::wstring& text)
{
    LVITEM change;
    change.mask = LVIF_TEXT;
    change.iItem = item;
    change.pszText = const_cast<LPWSTR>(text.c_str());
    SetItem(&change);
}

// Finds the next row after `start`, or the one before it with LVNI_ABOVE; `start` itself is not
// examined, so -1 begins at row 0. A row must have all requested state bits, and with none
// requested any row matches. Returns -1 when nothing is found.
LRESULT ListViewControl::GetNextItem(int start, UINT flags) const
{
    const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
    const UINT stateBits = ((wanted & LVNI_FOCUSED) ? LVIS_FOCUSED : 0) |
                           ((wanted & LVNI_SELECTED) ? LVIS_SELECTED : 0) | ((wanted & LVNI_CUT) ? LVIS_CUT : 0) |
                           ((wanted & LVNI_DROPHILITED) ? LVIS_DROPHILITED : 0);
    const int count = m_items.ItemCount();
    auto matches = [&](int i) { return (m_items.Item(i).state & stateBits) == stateBits; };
    if (flags & LVNI_ABOVE)
    {
        // A start beyond the end is pulled back first: 50 in a list of 10 rows begins at row 9.
        for (int i = std::min(start, count) - 1; i >= 0; --i)
            if (matches(i))
                return i;
        return -1;
    }
    for (int i = std::max(start + 1, 0); i < count; ++i)
        if (matches(i))
            return i;
    return -1;
}

// Counted on each call, so there is no running total to maintain where states change.
int ListViewControl::SelectedCount() const
{
    int n = 0;
    for (int i = 0; i < m_items.ItemCount(); ++i)
        if (m_items.Item(i).state & LVIS_SELECTED)
            ++n;
    return n;
}

// Returns -1 when no row has the focus.
int ListViewControl::FocusedItem() const { return static_cast<int>(GetNextItem(-1, LVNI_FOCUSED)); }

// Returns true for a nonzero answer. That is a refusal for LVN_ITEMCHANGING, while for
// LVN_ITEMCHANGED the callers ignore it. The parameter is sent as 0 if the row no longer exists.
bool ListViewControl::NotifyItemChange(UINT code, int item, UINT oldState, UINT newState, UINT changed)
{
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = changed;
    nm.lParam = m_items.ValidItem(item) ? m_items.Item(item).lParam : 0;
    return SendListNotify(code, nm.hdr) != 0;
}

// Replaces a row's whole state: ask, store, repaint, report. The index must be valid on entry.
// Returns false if nothing would change, the owner refuses, or the row or window is gone after the
// question.
bool ListViewControl::ApplyState(int item, UINT newState)
{
    const UINT oldState = m_items.Item(item).state;
    if (newState == oldState)
        return false;
    if (NotifyItemChange(LVN_ITEMCHANGING, item, oldState, newState, LVIF_STATE))
        return false;
    if (!IsWindow(m_hwnd) || !m_items.ValidItem(item))
        return false;
    m_items.Item(item).state = newState;
    InvalidateItem(item);
    NotifyItemChange(LVN_ITEMCHANGED, item, oldState, newState, LVIF_STATE);
    return true;
}

// Changes only the bits in `mask` and upholds the rules between rows: one focus, and one selection
// under LVS_SINGLESEL. With FOCUSED as 1 and SELECTED as 2, an old state of 3 with state 0 and
// mask 2 becomes 1.
bool ListViewControl::ChangeState(int item, UINT state, UINT mask)
{
    if (!m_items.ValidItem(item))
        return false;
    const UINT oldState = m_items.Item(item).state;
    const UINT newState = (oldState & ~mask) | (state & mask);
    if (newState == oldState)
        return false;
    const bool gainsFocus = (newState & LVIS_FOCUSED) && !(oldState & LVIS_FOCUSED);
    const bool gainsSelection = (newState & LVIS_SELECTED) && !(oldState & LVIS_SELECTED);
    // The other rows lose the selection first, so the owner is not shown two selected rows at
    // once. The nested ChangeState calls only clear bits and therefore go no deeper.
    if (gainsSelection && (Style() & LVS_SINGLESEL))
        DeselectAllExcept(item);
    if (gainsFocus)
    {
        const int previous = FocusedItem();
        if (previous >= 0 && previous != item)
            ApplyState(previous, m_items.Item(previous).state & ~LVIS_FOCUSED);
    }
    if (!m_items.ValidItem(item))
        return false;
    // Worked out afresh from the current state, because notifications for other rows may have
    // changed this one in the meantime.
    return ApplyState(item, (m_items.Item(item).state & ~mask) | (state & mask));
}

// Applies a state to one row, or to all when the index is -1. TRUE means that the request was
// valid, not that the owner allowed the change.
LRESULT ListViewControl::SetItemStateMessage(int item, const LVITEM* info)
{
    if (!info)
        return FALSE;
    if (item == -1)
    {
        // Focus cannot go to every item at once.
        const UINT mask = info->stateMask & ~LVIS_FOCUSED;
        for (int i = 0; i < m_items.ItemCount(); ++i)
            ChangeState(i, info->state, mask);
        // Taking the focus away from "all" rows does make sense, and concerns only the one that
        // has it.
        if ((info->stateMask & LVIS_FOCUSED) && !(info->state & LVIS_FOCUSED))
        {
            const int focused = FocusedItem();
            if (focused >= 0)
                ChangeState(focused, 0, LVIS_FOCUSED);
        }
        return TRUE;
    }
    if (!m_items.ValidItem(item))
        return FALSE;
    ChangeState(item, info->state, info->stateMask);
    return TRUE;
}

// ---- selection by the user ----------------------------------------------------------

void ListViewControl::DeselectAllExcept(int item)
{
    // Passing -1 matches no row and so clears the whole selection.
    for (int i = 0; i < m_items.ItemCount(); ++i)
        if (i != item && (m_items.Item(i).state & kSelectionBits))
            ChangeState(i, 0, kSelectionBits);
}

// Makes `item` the only selected row, gives it the focus and makes it the anchor for later Shift
// selections.
void ListViewControl::SelectOnly(int item)
{
    DeselectAllExcept(item);
    if (m_items.ValidItem(item))
        ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_anchor = item;
}

// Selects the rows between `from` and `to` in either direction, so 5 and 2 select 2 to 5. The
// anchor is left alone: after anchor 5 was extended to 2, Shift with row 8 selects 5 to 8 instead.
void ListViewControl::SelectRange(int from, int to, bool keepOthers)
{
    if (Style() & LVS_SINGLESEL)
    {
        SelectOnly(to);
        return;
    }
    // Without an anchor the range shrinks to the target row.
    if (from < 0)
        from = to;
    const int low = std::min(from, to), high = std::max(from, to);
    if (!keepOthers)
        for (int i = 0; i < m_items.ItemCount(); ++i)
            if ((i < low || i > high) && (m_items.Item(i).state & LVIS_SELECTED))
                ChangeState(i, 0, LVIS_SELECTED);
    for (int i = low; i <= high && i < m_items.ItemCount(); ++i)
        if (i != to)
            ChangeState(i, LVIS_SELECTED, LVIS_SELECTED);
    // The target comes last and takes the focus in the same change as the selection.
    if (m_items.ValidItem(to))
        ChangeState(to, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Flips the selection of one row. The row gets the focus and becomes the anchor in both
// directions, even when it has just been deselected.
void ListViewControl::ToggleSelection(int item)
{
    if (!m_items.ValidItem(item))
        return;
    const bool selected = (m_items.Item(item).state & LVIS_SELECTED) != 0;
    if (!selected && (Style() & LVS_SINGLESEL))
        DeselectAllExcept(item);
    ChangeState(item, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_anchor = item;
}

// Leaves selection and anchor as they are.
void ListViewControl::MoveFocusTo(int item)
{
    if (m_items.ValidItem(item))
        ChangeState(item, LVIS_FOCUSED, LVIS_FOCUSED);
}

// ---- hit testing ------------------------------------------------------------------

int ListViewControl::ItemAtY(int y) const
{
    // With a 20-pixel header, 18-pixel rows and m_top 5, a y of 60 is 40 pixels into the rows; 40
    // / 18 = 2, so row 7. Points on the header or below the last row give -1.
    const int top = HeaderHeight();
    if (y < top)
        return -1;
    const int row = m_top + (y - top) / RowHeight();
    return m_items.ValidItem(row) ? row : -1;
}

// Fills in `info` and returns the row, or -1. With `subItems` each column of the row counts as a
// hit; without it only the icon and label of column 0 do, unless full-row selection is on.
LRESULT ListViewControl::HitTest(LVHITTESTINFO* info, bool subItems) const
{
    if (!info)
        return -1;
    const CRect client = ClientRect();
    const CPoint p(info->pt.x, info->pt.y);
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = 0;
    // Outside the client area the flags can combine, such as above and to the left, and no row is
    // looked for.
    if (p.y < 0)
        info->flags |= LVHT_ABOVE;
    if (p.y >= client.bottom)
        info->flags |= LVHT_BELOW;
    if (p.x < 0)
        info->flags |= LVHT_TOLEFT;
    if (p.x >= client.right)
        info->flags |= LVHT_TORIGHT;
    if (info->flags)
        return -1;
    const int item = ItemAtY(p.y);
    info->flags = LVHT_NOWHERE;
    if (item < 0)
        return -1;
    if (subItems)
    {
        // The edges are offsets in the unscrolled content, one more than there are columns. An
        // edge at 100 lies at client x 70 after scrolling by 30. The right edge is exclusive, so a
        // point on a border belongs to the next column.
        const std::vector<int> edges = m_items.ColumnEdges();
        for (int c = 0; c < m_items.ColumnCount(); ++c)
            if (p.x >= edges[c] - m_scrollX && p.x < edges[c + 1] - m_scrollX)
            {
                info->iItem = item;
                info->iSubItem = c;
                info->flags = (c == 0 && ItemPortion(item, LVIR_ICON).PtInRect(p)) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
                return item;
            }
        return -1;
    }
    if (ItemPortion(item, LVIR_ICON).PtInRect(p))
        info->flags = LVHT_ONITEMICON;
    else if (ItemPortion(item, LVIR_LABEL).PtInRect(p))
        info->flags = LVHT_ONITEMLABEL;
    else if ((m_exStyle & LVS_EX_FULLROWSELECT) && ItemBounds(item).PtInRect(p))
        info->flags = LVHT_ONITEMLABEL;
    else
        return -1;
    info->iItem = item;
    return item;
}

// ---- geometry ---------------------------------------------------------------------

CRect ListViewControl::ClientRect() const
{
    RECT r;
    GetClientRect(m_hwnd, &r);
    return CRect(r);
}

// Text height plus 4, or the small icon's height if that is greater: a 16-pixel font gives 20, and
// with 32-pixel icons 32. The result is at least 1, because other methods divide by it.
int ListViewControl::RowHeight() const
{
    const TEXTMETRICW tm = ControlFontMetrics(Font());
    int height = tm.tmHeight + 4;
    int cx = 0, cy = 0;
    if (m_imageLists[LVSIL_SMALL] && ImageList_GetIconSize(m_imageLists[LVSIL_SMALL], &cx, &cy))
        height = std::max(height, cy);
    return std::max(height, 1);
}

// Measured from the header window itself, so it is right only once LayoutHeader has sized it. A
// hidden header takes no space.
int ListViewControl::HeaderHeight() const
{
    if (!m_header || (Style() & LVS_NOCOLUMNHEADER))
        return 0;
    RECT r;
    GetWindowRect(m_header, &r);
    return r.bottom - r.top;
}

// Counts fully visible rows only: 100 pixels with a 20-pixel header and 18-pixel rows give 4. It
// can be 0 in a low window, so the scrolling code raises it to 1 where it needs a step.
int ListViewControl::CountPerPage() const
{
    const int height = ClientRect().Height() - HeaderHeight();
    return std::max(0, height / RowHeight());
}

// 0 without a small image list, which makes icon areas and indents vanish.
int ListViewControl::IconWidth() const
{
    int cx = 0, cy = 0;
    if (m_imageLists[LVSIL_SMALL] && ImageList_GetIconSize(m_imageLists[LVSIL_SMALL], &cx, &cy))
        return cx;
    return 0;
}

// Where a row lies in client coordinates, whether visible or not; rows above m_top come out above
// the header's lower edge. With a 20-pixel header, 18-pixel rows and m_top 5, row 7 spans 56 to
// 74.
CRect ListViewControl::ItemBounds(int item) const
{
    const int top = HeaderHeight() + (item - m_top) * RowHeight();
    return CRect(-m_scrollX, top, m_items.TotalWidth() - m_scrollX, top + RowHeight());
}

// Splits column 0 into indent, icon and label, cut off at the column's width. With a 16-pixel icon
// and indent 2 in a 100-pixel column the icon spans 32 to 48 and the label 48 to 100. In a
// 40-pixel column the icon is cut to 32 to 40 and the label is empty.
CRect ListViewControl::ItemPortion(int item, int portion) const
{
    const CRect bounds = ItemBounds(item);
    const int column0 = m_items.ColumnCount() > 0 ? m_items.Column(0).width : bounds.Width();
    const int iconLeft = bounds.left + (m_items.ValidItem(item) ? m_items.Item(item).indent * IconWidth() : 0);
    CRect icon(iconLeft, bounds.top, iconLeft + IconWidth(), bounds.bottom);
    icon.right = std::min<int>(icon.right, bounds.left + column0);
    icon.left = std::min<int>(icon.left, icon.right);
    CRect label(icon.right, bounds.top, std::max<int>(icon.right, bounds.left + column0), bounds.bottom);
    switch (portion)
    {
    case LVIR_ICON:
        return icon;
    case LVIR_LABEL:
        return label;
    case LVIR_SELECTBOUNDS:
        // Both forms start at the icon, so the indent stays outside the selection.
        if (m_exStyle & LVS_EX_FULLROWSELECT)
            return CRect(icon.left, bounds.top, bounds.right, bounds.bottom);
        return CRect(icon.left, bounds.top, label.right, bounds.bottom);
    default:
        return bounds;
    }
}

// The caller must pass an existing column, since the edge after it is read as well.
CRect ListViewControl::SubItemRect(int item, int subItem, int portion) const
{
    // Sub-item 0 with LVIR_BOUNDS is the whole row, as documented.
    if (subItem == 0)
        return ItemPortion(item, portion);
    const CRect bounds = ItemBounds(item);
    const std::vector<int> edges = m_items.ColumnEdges();
    CRect cell(edges[subItem] - m_scrollX, bounds.top, edges[subItem + 1] - m_scrollX, bounds.bottom);
    const bool hasImage = (m_exStyle & LVS_EX_SUBITEMIMAGES) && m_items.Image(item, subItem) >= 0;
    // A cell without an image gets an icon area of zero width, and its label then starts at the
    // left edge.
    const int iconRight = std::min<int>(cell.left + (hasImage ? IconWidth() : 0), cell.right);
    if (portion == LVIR_ICON)
        return CRect(cell.left, cell.top, iconRight, cell.bottom);
    if (portion == LVIR_LABEL)
        return CRect(iconRight, cell.top, cell.right, cell.bottom);
    return cell;
}

// The area of all rows in client coordinates. It moves with scrolling: a 20-pixel header, m_top 5
// and 18-pixel rows put its top at 20 - 90 = -70.
CRect ListViewControl::ViewRect() const
{
    const int top = HeaderHeight() - m_top * RowHeight();
    return CRect(-m_scrollX, top, m_items.TotalWidth() - m_scrollX, top + m_items.ItemCount() * RowHeight());
}

// Estimates the window size needed for `count` rows, where -1 means the present number. The width
// follows from the columns; the proposed height has no influence on the result.
LRESULT ListViewControl::ApproximateViewRect(int count, int cx, int cy) const
{
    if (count < 0)
        count = m_items.ItemCount();
    RECT window, client;
    GetWindowRect(m_hwnd, &window);
    GetClientRect(m_hwnd, &client);
    // The frame without the scroll bars that happen to be shown now.
    const DWORD style = Style();
    // Window size minus client size is borders plus any visible scroll bars, whose share is taken
    // off below.
    int frameX = (window.right - window.left) - client.right;
    int frameY = (window.bottom - window.top) - client.bottom;
    if (style & WS_VSCROLL)
        frameX -= GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL)
        frameY -= GetSystemMetrics(SM_CYHSCROLL);
    const int width = cx >= 0 ? cx : window.right - window.left;
    const int total = m_items.TotalWidth();
    int height = HeaderHeight() + count * RowHeight() + frameY;
    // Columns that do not fit bring up the horizontal bar, which needs height of its own. With 300
    // pixels of columns, a proposed width of 250 and a frame of 4, 300 exceeds 246 and the bar is
    // added.
    if (!(style & LVS_NOSCROLL) && total > width - frameX)
        height += GetSystemMetrics(SM_CYHSCROLL);
    (void)cy;
    return MAKELRESULT(static_cast<WORD>(total + frameX), static_cast<WORD>(height));
}

// Covers the full client width, so the space to the right of the last column is repainted too.
// Rows outside the client area cause no repaint.
void ListViewControl::InvalidateItem(int item) const
{
    CRect r = ItemBounds(item);
    const CRect client = ClientRect();
    r.left = client.left;
    r.right = client.right;
    if (r.bottom > client.top && r.top < client.bottom)
        InvalidateRect(m_hwnd, r, TRUE);
}

// ---- scrolling and layout ---------------------------------------------------------

void ListViewControl::Relayout()
{
    // Showing or hiding a scroll bar resizes the client area, and the resulting WM_SIZE calls
    // Relayout again while it is running. The flag stops that recursion, and the loop below picks
    // up the new size.
    if (m_inLayout || !m_hwnd)
        return;
    m_inLayout = true;
    // Showing a bar shrinks the client area, which may call for the other bar.
    for (int pass = 0; pass < 3; ++pass)
    {
        // An unchanged client area after a pass means that the bars have settled. The limit of
        // three passes ends the loop even if they do not.
        const CRect before = ClientRect();
        LayoutHeader();
        ClampScroll();
        UpdateScrollBars();
        if (ClientRect() == before)
            break;
    }
    // Within a pass the header is placed before the scroll position is clamped, so it is placed
    // once more with the final m_scrollX.
    LayoutHeader();
    m_inLayout = false;
}

// Brings both scroll positions back into range after rows, columns or the window have shrunk. With
// 50 rows and 8 per page m_top goes up to 42; if everything fits it is 0.
void ListViewControl::ClampScroll()
{
    const CRect client = ClientRect();
    const int maxX = std::max(0, m_items.TotalWidth() - client.Width());
    m_scrollX = std::clamp(m_scrollX, 0, maxX);
    const int maxTop = std::max(0, m_items.ItemCount() - std::max(1, CountPerPage()));
    m_top = std::clamp(m_top, 0, maxTop);
}

void ListViewControl::UpdateScrollBars()
{
    if (Style() & LVS_NOSCROLL)
        return;
    const CRect client = ClientRect();
    SCROLLINFO h;
    h.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    h.nMin = 0;
    // nMax is inclusive, hence the -1: 300 pixels of columns give 0 to 299, and a page of 300 then
    // covers the range, which hides the bar. The vertical bar below counts in rows in the same
    // way.
    h.nMax = std::max(0, m_items.TotalWidth() - 1);
    h.nPage = static_cast<UINT>(std::max(0, client.Width()));
    h.nPos = m_scrollX;
    SetScrollInfo(m_hwnd, SB_HORZ, &h, TRUE);
    SCROLLINFO v;
    v.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    v.nMin = 0;
    v.nMax = std::max(0, m_items.ItemCount() - 1);
    v.nPage = static_cast<UINT>(CountPerPage());
    v.nPos = m_top;
    SetScrollInfo(m_hwnd, SB_VERT, &v, TRUE);
}

void ListViewControl::LayoutHeader()
{
    if (!m_header)
        return;
    const CRect client = ClientRect();
    // The header is shifted left by m_scrollX, so the area is widened by as much to let it reach
    // the right edge. With a 200-pixel client scrolled by 50 it is 250 wide, from -50 to 200.
    RECT area{client.left, client.top, client.right + m_scrollX, client.bottom};
    WINDOWPOS pos;
    HDLAYOUT layout{&area, &pos};
    SendMessage(m_header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    // At least as wide as all columns together, so that columns scrolled into view still have
    // their header.
    const int width = std::max(pos.cx, m_items.TotalWidth());
    SetWindowPos(m_header, nullptr, -m_scrollX, pos.y, width, (Style() & LVS_NOCOLUMNHEADER) ? 0 : pos.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moves by `dx` pixels and `dyRows` rows. Callers may ask for too much, as the clamp cuts it to
// the valid range; the return value tells whether anything moved.
bool ListViewControl::ScrollBy(int dx, int dyRows)
{
    const int oldX = m_scrollX, oldTop = m_top;
    m_scrollX += dx;
    m_top += dyRows;
    ClampScroll();
    if (m_scrollX == oldX && m_top == oldTop)
        return false;
    // The editor sits over its row's old place, so the edit is finished before the rows move away
    // under it.
    if (m_labelEdit)
        m_labelEdit->End(false);
    if (!(Style() & LVS_NOSCROLL))
    {
        SCROLLINFO info;
        // Scrolling changes neither range nor page, so only the position is sent.
        info.fMask = SIF_POS;
        info.nPos = m_scrollX;
        SetScrollInfo(m_hwnd, SB_HORZ, &info, TRUE);
        info.nPos = m_top;
        SetScrollInfo(m_hwnd, SB_VERT, &info, TRUE);
    }
    LayoutHeader();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return true;
}

// Turns a scroll bar code into a target position and leaves the limits to ScrollBy. Vertical
// positions are rows, horizontal ones pixels.
void ListViewControl::OnScroll(bool vertical, WORD code)
{
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m_hwnd, vertical ? SB_VERT : SB_HORZ, &info);
    const int pos = vertical ? m_top : m_scrollX;
    const int line = vertical ? 1 : kLineScroll;
    const int page = vertical ? std::max(1, CountPerPage()) : std::max(1, ClientRect().Width());
    // Lies beyond the last valid position on purpose of simplicity in SB_BOTTOM: ScrollBy clamps
    // it.
    const int last = vertical ? m_items.ItemCount() : m_items.TotalWidth();
    int target = pos;
    switch (code)
    {
    case SB_LINEUP:
        target = pos - line;
        break;
    case SB_LINEDOWN:
        target = pos + line;
        break;
    case SB_PAGEUP:
        target = pos - page;
        break;
    case SB_PAGEDOWN:
        target = pos + page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // nTrackPos holds the full 32-bit position, whereas the message itself carries only 16
        // bits.
        target = info.nTrackPos;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = last;
        break;
    default:
        return;  // SB_ENDSCROLL
    }
    if (vertical)
        ScrollBy(0, target - pos);
    else
        ScrollBy(target - pos, 0);
}

// Scrolls vertically by the least amount that shows the row; the horizontal position is not
// touched. With 8 rows per page and m_top 5, row 20 gives a top of 20 - 8 + 1 = 13.
LRESULT ListViewControl::EnsureVisible(int item, bool partialOk)
{
    if (!m_items.ValidItem(item))
        return FALSE;
    const int perPage = std::max(1, CountPerPage());
    int top = m_top;
    if (item < top)
        top = item;
    else if (item >= top + perPage)
    {
        // With `partialOk` the row just below the last full one may stay where it is, provided
        // that some of its pixels are on screen.
        const bool partlyShown =
            partialOk && item == top + perPage && HeaderHeight() + perPage * RowHeight() < ClientRect().Height();
        if (!partlyShown)
            top = item - perPage + 1;
    }
    if (top != m_top)
        ScrollBy(0, top - m_top);
    return TRUE;
}

// ---- mouse and keyboard -----------------------------------------------------------

LRESULT ListViewControl::SendItemActivate(UINT code, int item, int subItem, CPoint p, UINT keyFlags) const
{
    NMITEMACTIVATE nm;
    nm.iItem = item;
    nm.iSubItem = subItem;
    nm.ptAction = p;
    nm.uKeyFlags = keyFlags;
    // A click on empty space is reported with item -1, which has neither state nor parameter to
    // pass on.
    if (m_items.ValidItem(item))
    {
        nm.uNewState = nm.uOldState = m_items.Item(item).state;
        nm.lParam = m_items.Item(item).lParam;
    }
    return SendNotify(m_hwnd, nm.hdr, code);
}

// Starts a press. Selection changes at once, except on a row already selected, where the change
// may have to wait for the release. Dragging and label editing are decided later from what m_press
// records.
void ListViewControl::OnButtonDown(CPoint p, WPARAM keys, bool doubleClick)
{
    // The second press of a double click arrives before this timer fires, and so stops the pending
    // label edit.
    KillTimer(m_hwnd, kEditTimer);
    if (m_labelEdit)
        m_labelEdit->End(false);
    // Noted before SetFocus, so a click that merely brings the focus to the list does not start an
    // edit.
    const bool hadFocus = m_hasFocus;
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    if (!IsWindow(m_hwnd))
        return;
    LVHITTESTINFO hit;
    hit.pt = p;
    const int item = static_cast<int>(HitTest(&hit, false));
    const bool ctrl = (keys & MK_CONTROL) != 0, shift = (keys & MK_SHIFT) != 0;
    m_press = Press{};
    if (item < 0)
    {
        // A plain click on empty space clears the selection; with Ctrl or Shift it is kept.
        if (!ctrl && !shift)
            DeselectAllExcept(-1);
    }
    else
    {
        // The state before this click is needed, since only a click on a row already selected and
        // focused can open its label. It must be read before the selection calls below.
        const UINT state = m_items.Item(item).state;
        const bool wasCurrent = (state & LVIS_SELECTED) && (state & LVIS_FOCUSED);
        m_press.editCandidate = !doubleClick && !ctrl && !shift && hadFocus && wasCurrent &&
                                (Style() & LVS_EDITLABELS) && (hit.flags & LVHT_ONITEMLABEL);
        if (shift)
            SelectRange(m_anchor, item, ctrl);
        else if (ctrl)
            ToggleSelection(item);
        else if (state & LVIS_SELECTED)
        {
            // The other selected rows stay for now, so that a drag can take them all along.
            // OnButtonUp reduces the selection to this row if no drag followed.
            MoveFocusTo(item);
            m_anchor = item;
            m_press.deferSelect = true;
        }
        else
        {
            SelectOnly(item);
        }
    }
    if (!IsWindow(m_hwnd))
        return;
    if (doubleClick)
    {
        // A double click is complete with its notification: no press is followed, so the release
        // sends no further NM_CLICK.
        m_press = Press{};
        SendItemActivate(NM_DBLCLK, item, 0, p, KeyFlags());
        return;
    }
    // `item` may be -1 here, as a click on empty space is followed and reported as well.
    m_press.active = true;
    m_press.item = item;
    m_press.point = p;
    SetCapture(m_hwnd);
}

// Turns a press into a drag once the pointer has moved far enough. It works once per press and
// only if the press began on a row.
void ListViewControl::OnMouseMove(CPoint p, WPARAM keys)
{
    if (!m_press.active || !(keys & MK_LBUTTON) || m_press.dragged || m_press.item < 0)
        return;
    // Either axis is enough: with a limit of 4, a move of 3 by 3 is still a click while 4 by 0
    // starts a drag.
    if (std::abs(p.x - m_press.point.x) < GetSystemMetrics(SM_CXDRAG) &&
        std::abs(p.y - m_press.point.y) < GetSystemMetrics(SM_CYDRAG))
        return;
    m_press.dragged = true;
    // Copied first, because ReleaseCapture leads to WM_CAPTURECHANGED, which resets m_press. With
    // the press over, the later button release does nothing and the selection stays as it was
    // dragged.
    const int item = m_press.item;
    const CPoint start = m_press.point;
    m_press.active = false;
    ReleaseCapture();
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.ptAction = start;
    nm.lParam = m_items.ValidItem(item) ? m_items.Item(item).lParam : 0;
    SendListNotify(LVN_BEGINDRAG, nm.hdr);
}

// Completes a press that did not become a drag: the postponed selection, then NM_CLICK, then
// possibly the timer for a label edit.
void ListViewControl::OnButtonUp(CPoint p)
{
    if (!m_press.active)
        return;
    // Taken as a copy because m_press is cleared before owner code can run.
    const Press press = m_press;
    m_press = Press{};
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    if (press.deferSelect && m_items.ValidItem(press.item))
        SelectOnly(press.item);
    if (!IsWindow(m_hwnd))
        return;
    LVHITTESTINFO hit;
    hit.pt = p;
    // The row reported is the one pressed, while the sub-item is the one under the pointer at the
    // release.
    HitTest(&hit, true);
    SendItemActivate(NM_CLICK, press.item, press.item >= 0 ? hit.iSubItem : 0, p, KeyFlags());
    if (press.editCandidate && IsWindow(m_hwnd))
    {
        // Editing waits for the double-click time, so a second click can still turn this one into
        // a double click.
        m_editCandidate = press.item;
        SetTimer(m_hwnd, kEditTimer, GetDoubleClickTime(), nullptr);
    }
}

// Right-clicking an unselected row selects it alone. On a selected row only the focus moves, so
// that a context menu can apply to the whole selection.
void ListViewControl::OnRightButtonDown(CPoint p)
{
    if (m_labelEdit)
        m_labelEdit->End(false);
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    if (!IsWindow(m_hwnd))
        return;
    LVHITTESTINFO hit;
    hit.pt = p;
    const int item = static_cast<int>(HitTest(&hit, false));
    if (item >= 0 && !(m_items.Item(item).state & LVIS_SELECTED))
        SelectOnly(item);
    else if (item >= 0)
        MoveFocusTo(item);
    m_rightPressed = true;
}

// Reports the click only if the button also went down here.
void ListViewControl::OnRightButtonUp(CPoint p, WPARAM keys)
{
    if (!m_rightPressed)
        return;
    m_rightPressed = false;
    LVHITTESTINFO hit;
    hit.pt = p;
    HitTest(&hit, true);
    // A nonzero answer means that the owner has dealt with the click. Otherwise DefWindowProc gets
    // the release, from which it makes WM_CONTEXTMENU.
    if (SendItemActivate(NM_RCLICK, hit.iItem, hit.iSubItem, p, KeyFlags()))
        return;
    if (IsWindow(m_hwnd))
        DefWindowProc(m_hwnd, WM_RBUTTONUP, keys, p.ToLParam());
}

void ListViewControl::OnTimer(UINT_PTR id)
{
    if (id != kEditTimer)
        return;
    // A window timer repeats until it is killed, and this one is meant to fire once.
    KillTimer(m_hwnd, kEditTimer);
    const int item = m_editCandidate;
    m_editCandidate = -1;
    // Focus or selection may have changed since the click, so the edit starts only if the row is
    // still the current one.
    if (m_items.ValidItem(item) && m_hasFocus &&
        (m_items.Item(item).state & (LVIS_SELECTED | LVIS_FOCUSED)) == (LVIS_SELECTED | LVIS_FOCUSED))
        EditLabel(item);
}

// Repaints the focused and selected rows, whose look can depend on the focus, before the owner is
// told.
void ListViewControl::OnFocus(bool gained)
{
    m_hasFocus = gained;
    const int focused = FocusedItem();
    if (focused >= 0)
        InvalidateItem(focused);
    for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
        InvalidateItem(i);
    NMHDR nm;
    SendListNotify(gained ? NM_SETFOCUS : NM_KILLFOCUS, nm);
}

// The owner sees the key first, and its answer is not used. The keyboard then moves relative to
// the focused row, or starts at row 0 if there is none.
void ListViewControl::OnKeyDown(UINT vk)
{
    NMLVKEYDOWN nm;
    nm.wVKey = static_cast<WORD>(vk);
    SendListNotify(LVN_KEYDOWN, nm.hdr);
    if (!IsWindow(m_hwnd))
        return;
    const int count = m_items.ItemCount();
    if (count == 0)
        return;
    const bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
    const int focused = FocusedItem();
    const int current = focused >= 0 ? focused : 0;
    const int page = std::max(1, CountPerPage());
    switch (vk)
    {
    case VK_UP:
        NavigateTo(focused < 0 ? 0 : std::max(0, current - 1), shift, ctrl);
        break;
    case VK_DOWN:
        NavigateTo(focused < 0 ? 0 : std::min(count - 1, current + 1), shift, ctrl);
        break;
    case VK_HOME:
        NavigateTo(0, shift, ctrl);
        break;
    case VK_END:
        NavigateTo(count - 1, shift, ctrl);
        break;
    case VK_PRIOR: {
        // First to the top of the page, then a page further.
        const int target = current == m_top ? current - (page - 1) : m_top;
        // With 8 rows per page, m_top 20 and the focus on 24, the first press goes to 20 and the
        // next to 13. The clamp stops at row 0.
        NavigateTo(std::max(0, target), shift, ctrl);
        break;
    }
    case VK_NEXT: {
        // The mirror of the above: with m_top 20 the last full row is 27, so the focus goes from
        // 24 to 27 and then to 34.
        const int bottom = m_top + page - 1;
        const int target = current == bottom ? current + (page - 1) : bottom;
        NavigateTo(std::min(count - 1, target), shift, ctrl);
        break;
    }
    case VK_SPACE:
        if (focused < 0)
            break;
        if (ctrl)
            ToggleSelection(focused);
        else if (shift)
            SelectRange(m_anchor, focused, false);
        else
        {
            // Plain Space adds the focused row to the selection and leaves the other rows alone,
            // except in a single-selection list, where ChangeState clears them.
            ChangeState(focused, LVIS_SELECTED, LVIS_SELECTED);
            m_anchor = focused;
        }
        break;
    case 'A':
        if (ctrl && !(Style() & LVS_SINGLESEL))
            for (int i = 0; i < count; ++i)
                ChangeState(i, LVIS_SELECTED, LVIS_SELECTED);
        break;
    default:
        break;
    }
}

// Shared end of the movement keys: Shift extends from the anchor, Ctrl moves the focus alone, and
// otherwise the row becomes the only selection. The row is scrolled into view afterwards.
void ListViewControl::NavigateTo(int item, bool shift, bool ctrl)
{
    if (!m_items.ValidItem(item))
        return;
    if (shift)
        SelectRange(m_anchor, item, ctrl);
    else if (ctrl)
    {
        MoveFocusTo(item);
    }
    else
    {
        SelectOnly(item);
    }
    if (IsWindow(m_hwnd))
        EnsureVisible(item, false);
}

// ---- label editing ----------------------------------------------------------------

LRESULT ListViewControl::EditLabel(int item)
{
    // A running edit is finished before a new one begins.
    if (m_labelEdit)
        m_labelEdit->End(false);
    // An owner that starts a new edit while the old one reports its end: keep that one alive.
    if (m_labelEdit && m_labelEdit->Ending())
        m_retiredEdit = std::move(m_labelEdit);
    if (!m_items.ValidItem(item) || !IsWindow(m_hwnd))
        return 0;
    // Must come before the new editor exists, because ScrollBy ends whatever edit is in progress.
    EnsureVisible(item, false);
    auto edit = std::make_unique<ListViewLabelEdit>(*this, item);
    ListViewLabelEdit* raw = edit.get();
    // Stored before Begin, so that WM_COMMAND messages from the editor are already recognised
    // while it starts up.
    m_labelEdit = std::move(edit);
    if (!raw->Begin())
    {
        // Owner code may have put another editor in place during Begin; only the one that failed
        // is dropped.
        if (m_labelEdit.get() == raw)
            m_labelEdit.reset();
        return 0;
    }
    return reinterpret_cast<LRESULT>(raw->Edit());
}

void ListViewControl::ReleaseImageLists()
{
    // With LVS_SHAREIMAGELISTS the image lists belong to the application and outlive the control.
    // Without it the control owns them and deletes them here.
    if (Style() & LVS_SHAREIMAGELISTS)
        return;
    for (HIMAGELIST& list : m_imageLists)
    {
        if (CImageList* images = CImageList::FromHandle(list))
            images->DeleteImageList();
        list = nullptr;
    }
}
