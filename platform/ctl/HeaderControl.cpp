/*
 * Runs a header window: it stores columns, paints them and turns mouse input into clicks and width
 * drags reported to the owner. Messages enter through WindowProc and Handle dispatches them. Items
 * are stored by index in m_items, while m_order lists those indices from left to right for all
 * geometry, so it must stay a permutation of them. A press sets m_mode and takes the capture;
 * releasing the button or losing the capture returns it to Idle. Notifications can re-enter the
 * control or destroy its window, which is why window and index are tested again after many of
 * them.
 */
#include "platform/ctl/HeaderControl.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr int kTextPadding = 6;

// Read from the window at each use, so a style changed at run time takes effect without any cached
// copy to update.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }

void RegisterHeaderClass()
{
    WNDCLASS wc;
    // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and the double-click
    // notifications would not be sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &HeaderControl::WindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_HEADER;
    RegisterClass(&wc);
}

const ControlClassRegistrar kRegistrar(&RegisterHeaderClass);

}  // namespace

HeaderControl::HeaderControl(HWND hwnd) : m_hwnd(hwnd) {}

LRESULT HeaderControl::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<HeaderControl>(hwnd, msg, wParam, lParam);
}

LRESULT HeaderControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case HDM_GETITEMCOUNT:
        return ItemCount();
    case HDM_INSERTITEM:
        return InsertItem(static_cast<int>(wParam), reinterpret_cast<const HDITEM*>(lParam));
    case HDM_DELETEITEM:
        return DeleteItem(static_cast<int>(wParam));
    case HDM_GETITEM:
        return GetItem(static_cast<int>(wParam), reinterpret_cast<HDITEM*>(lParam));
    case HDM_SETITEM:
        return SetItem(static_cast<int>(wParam), reinterpret_cast<const HDITEM*>(lParam));
    case HDM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !ValidIndex(static_cast<int>(wParam)))
            return FALSE;
        *rect = ItemRect(static_cast<int>(wParam));
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        info->flags = HitTest(CPoint(info->pt.x, info->pt.y), &info->iItem);
        return info->iItem;
    }
    case HDM_LAYOUT:
        return Layout(reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_ORDERTOINDEX: {
        const int position = static_cast<int>(wParam);
        // A position outside the list is handed back unchanged instead of failing.
        return position >= 0 && position < ItemCount() ? IndexAt(position) : position;
    }
    case HDM_GETORDERARRAY:
        return GetOrderArray(static_cast<int>(wParam), reinterpret_cast<int*>(lParam));
    case HDM_SETORDERARRAY:
        return SetOrderArray(static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
    case WM_SETFONT:
        // Only the handle is stored. WM_GETFONT returns this raw value, not the font that Font()
        // picks for measuring and drawing.
        m_font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_ERASEBKGND:
        return 1;  // painting covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(m_hwnd, &ps);
        if (CDC* dc = CDC::FromHandle(hdc))
            Paint(*dc);
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN,
    // so it too has to be able to start a drag or a press.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(CPoint::FromLParam(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint::FromLParam(lParam), wParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(CPoint::FromLParam(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_CAPTURECHANGED:
        // Reached with a mode other than Idle when the capture is lost in mid-gesture, since
        // OnButtonUp goes Idle before releasing it. A drag then ends without applying its width,
        // and a press ends without a click.
        if (reinterpret_cast<HWND>(lParam) != m_hwnd && m_mode != Mode::Idle)
        {
            if (m_mode == Mode::Tracking)
                EndTrack(false);
            m_mode = Mode::Idle;
            m_pressed = -1;
            InvalidateRect(m_hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_KEYDOWN:
        // Cancelling goes through the capture: ReleaseCapture sends WM_CAPTURECHANGED, and that
        // handler resets the state.
        if (wParam == VK_ESCAPE && m_mode != Mode::Idle)
            ReleaseCapture();
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == m_hwnd && OnSetCursor(lParam))
            return TRUE;
        break;
    case WM_RBUTTONUP: {
        int item = -1;
        HitTest(CPoint::FromLParam(lParam), &item);
        if (Notify(NM_RCLICK, item))
            return 0;
        break;
    }
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// ---- items ------------------------------------------------------------------------

void HeaderControl::CopyIn(Item& target, const HDITEM& source) const
{
    // Only fields named in the mask are taken, and the others keep their values. HDI_ORDER is left
    // to the callers because the position lives in m_order, not in the item.
    if (source.mask & HDI_WIDTH)
        target.width = std::max(0, source.cxy);
    if (source.mask & HDI_TEXT)
        target.text = source.pszText ? source.pszText : L"";
    if (source.mask & HDI_FORMAT)
        target.fmt = source.fmt;
    if (source.mask & HDI_LPARAM)
        target.lParam = source.lParam;
    if (source.mask & HDI_IMAGE)
        target.image = source.iImage;
}

LRESULT HeaderControl::InsertItem(int index, const HDITEM* item)
{
    if (!item || index < 0)
        return -1;
    index = std::min(index, ItemCount());
    Item fresh;
    CopyIn(fresh, *item);
    m_items.insert(m_items.begin() + index, fresh);
    // Items from index on have moved up by one, so their entries must follow before the new index
    // goes in. Inserting at index 1 into order {1, 0} first gives {2, 0}, then {2, 1, 0} at
    // position 1.
    for (int& i : m_order)
        if (i >= index)
            ++i;
    // Without HDI_ORDER the display position equals the index, even if the columns have been
    // reordered.
    int position = (item->mask & HDI_ORDER) ? item->iOrder : index;
    position = std::clamp(position, 0, static_cast<int>(m_order.size()));
    m_order.insert(m_order.begin() + position, index);
    if (m_hot >= index)
        m_hot = -1;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return index;
}

LRESULT HeaderControl::DeleteItem(int index)
{
    if (!ValidIndex(index))
        return FALSE;
    // Ends a drag or press through WM_CAPTURECHANGED while the stored indices still match the
    // items.
    if (m_mode != Mode::Idle)
        ReleaseCapture();
    m_items.erase(m_items.begin() + index);
    // The entry must be looked up before the renumbering below, which may give another item this
    // index. Deleting item 0 from order {2, 0, 1} leaves {2, 1}, which becomes {1, 0}.
    m_order.erase(m_order.begin() + PositionOf(index));
    for (int& i : m_order)
        if (i > index)
            --i;
    m_hot = -1;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}

LRESULT HeaderControl::GetItem(int index, HDITEM* item) const
{
    if (!item || !ValidIndex(index))
        return FALSE;
    const Item& it = m_items[index];
    if (item->mask & HDI_WIDTH)
        item->cxy = it.width;
    if (item->mask & HDI_TEXT)
    {
        if (!item->pszText || item->cchTextMax <= 0)
            return FALSE;
        // cchTextMax counts the terminator, so "Name" with a limit of 3 is returned as "Na". A
        // limit of 1 yields an empty string.
        const size_t n = std::min(it.text.size(), static_cast<size_t>(item->cchTextMax - 1));
        std::wmemcpy(item->pszText, it.text.data(), n);
        item->pszText[n] = L'\0';
    }
    if (item->mask & HDI_FORMAT)
        item->fmt = it.fmt;
    if (item->mask & HDI_LPARAM)
        item->lParam = it.lParam;
    if (item->mask & HDI_IMAGE)
        item->iImage = it.image;
    if (item->mask & HDI_ORDER)
        item->iOrder = PositionOf(index);
    return TRUE;
}

LRESULT HeaderControl::SetItem(int index, const HDITEM* item)
{
    if (!item || !ValidIndex(index))
        return FALSE;
    return ChangeItem(index, *item) ? TRUE : FALSE;
}

bool HeaderControl::ChangeItem(int index, const HDITEM& item)
{
    // The owner sees a copy, so fields it overwrites there are not applied; a nonzero answer
    // rejects the whole change.
    HDITEM proposed = item;
    if (Notify(HDN_ITEMCHANGING, index, &proposed))
        return false;
    // The handler may have destroyed the window or deleted items, so the index is tested again
    // before use.
    if (!IsWindow(m_hwnd) || !ValidIndex(index))
        return false;
    CopyIn(m_items[index], item);
    if (item.mask & HDI_ORDER)
    {
        const int from = PositionOf(index);
        // The target is the position after removal, hence the limit of ItemCount() - 1. Moving
        // item 0 to position 2 in {0, 1, 2} goes through {1, 2} to {1, 2, 0}.
        const int to = std::clamp(item.iOrder, 0, ItemCount() - 1);
        m_order.erase(m_order.begin() + from);
        m_order.insert(m_order.begin() + to, index);
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
    HDITEM changed = item;
    Notify(HDN_ITEMCHANGED, index, &changed);
    return true;
}

int HeaderControl::PositionOf(int index) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), index);
    // Would give ItemCount() for an index not in the list; for a valid one the permutation rule
    // excludes that.
    return static_cast<int>(it - m_order.begin());
}

LRESULT HeaderControl::SetOrderArray(int count, const int* order)
{
    if (!order || count != ItemCount())
        return FALSE;
    // Sorting a copy proves that each index occurs exactly once: {0, 0, 2} fails at i = 1. A
    // duplicate let through would hide one column and break the position lookups.
    std::vector<int> sorted(order, order + count);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < count; ++i)
        if (sorted[i] != i)
            return FALSE;
    m_order.assign(order, order + count);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}

LRESULT HeaderControl::GetOrderArray(int count, int* order) const
{
    if (!order || count != ItemCount())
        return FALSE;
    std::copy(m_order.begin(), m_order.end(), order);
    return TRUE;
}

// ---- geometry ---------------------------------------------------------------------

CRect HeaderControl::ItemRect(int index) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    int left = 0;
    // Left edges are not stored but summed in display order, so a change of width or order needs
    // no further update. Cost grows with the number of columns.
    for (int position = 0; position < ItemCount(); ++position)
    {
        const int i = IndexAt(position);
        if (i == index)
            return CRect(left, 0, left + m_items[i].width, client.bottom);
        left += m_items[i].width;
    }
    return CRect();
}

int HeaderControl::Height() const
{
    // The 8 extra pixels are shared above and below the vertically centred text: a font height of
    // 16 gives 24.
    const TEXTMETRICW tm = ControlFontMetrics(Font());
    return tm.tmHeight + 8;
}

int HeaderControl::DividerAt(CPoint p) const
{
    // From the right, so that a zero-width item after a divider can be pulled open again.
    int right = 0;
    for (int position = 0; position < ItemCount(); ++position)
        right += m_items[IndexAt(position)].width;
    for (int position = ItemCount() - 1; position >= 0; --position)
    {
        // The zone reaches to both sides of the edge, so a divider can be grabbed from the next
        // column too. With widths 50 and 0 both edges lie at 50, and the second item, tested
        // first, wins.
        const int i = IndexAt(position);
        if (p.x >= right - kDividerZone && p.x < right + kDividerZone)
            return i;
        right -= m_items[i].width;
    }
    return -1;
}

UINT HeaderControl::HitTest(CPoint p, int* item) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    *item = -1;
    UINT flags = 0;
    if (p.y < 0)
        flags |= HHT_ABOVE;
    if (p.y >= client.bottom)
        flags |= HHT_BELOW;
    if (p.x < 0)
        flags |= HHT_TOLEFT;
    if (p.x >= client.right)
        flags |= HHT_TORIGHT;
    // Outside the client area the direction flags are the whole answer, and two can combine at a
    // corner; the item stays -1.
    if (flags)
        return flags;
    // Dividers go first because their zones overlap the items; tested later, they would be
    // reported as HHT_ONHEADER.
    const int divider = DividerAt(p);
    if (divider >= 0)
    {
        *item = divider;
        return HHT_ONDIVIDER;
    }
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemRect(i).PtInRect(p))
        {
            *item = i;
            return HHT_ONHEADER;
        }
    return HHT_NOWHERE;
}

LRESULT HeaderControl::Layout(HDLAYOUT* layout) const
{
    if (!layout || !layout->prc || !layout->pwpos)
        return FALSE;
    RECT& r = *layout->prc;
    const int height = (StyleOf(m_hwnd) & HDS_HIDDEN) ? 0 : Height();
    *layout->pwpos = WINDOWPOS{m_hwnd, nullptr, r.left, r.top, r.right - r.left, height, SWP_NOZORDER};
    // Done after *pwpos has taken the old top. A hidden header has height 0 and leaves the
    // rectangle as it was.
    r.top += height;
    return TRUE;
}

// ---- mouse ------------------------------------------------------------------------

LRESULT HeaderControl::Notify(UINT code, int item, HDITEM* data, int button) const
{
    NMHEADER nm;
    nm.iItem = item;
    nm.iButton = button;
    nm.pitem = data;
    // Only hdr is passed; as the first member it lets the owner cast back to NMHEADER. Callers
    // treat a nonzero result as a veto for the changing, begin-track and track codes.
    return SendNotify(m_hwnd, nm.hdr, code);
}

void HeaderControl::OnButtonDown(CPoint p, bool doubleClick)
{
    int item = -1;
    const UINT hit = HitTest(p, &item);
    if (hit == HHT_ONDIVIDER)
    {
        if (doubleClick)
        {
            Notify(HDN_DIVIDERDBLCLICK, item);
            if (!IsWindow(m_hwnd))
                return;
        }
        BeginTrack(item, p);
        return;
    }
    if (hit != HHT_ONHEADER)
        return;
    if (doubleClick)
    {
        Notify(HDN_ITEMDBLCLICK, item);
        if (!IsWindow(m_hwnd))
            return;
    }
    // Without HDS_BUTTONS no press begins, so HDN_ITEMCLICK is not sent, though a double click has
    // been reported by now.
    if (!(StyleOf(m_hwnd) & HDS_BUTTONS))
        return;
    m_mode = Mode::Pressing;
    m_pressed = item;
    m_pressedIn = true;
    SetCapture(m_hwnd);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool HeaderControl::BeginTrack(int item, CPoint p)
{
    HDITEM data;
    data.mask = HDI_WIDTH;
    data.cxy = m_items[item].width;
    if (Notify(HDN_BEGINTRACK, item, &data))
        return false;  // the owner keeps the width
    // The owner may have removed the item or the window while answering.
    if (!IsWindow(m_hwnd) || !ValidIndex(item))
        return false;
    m_mode = Mode::Tracking;
    m_tracked = item;
    m_trackWidth = m_items[item].width;
    // Distance from the divider to the grab point, kept so that the edge does not jump to the
    // pointer. An edge at 100 grabbed at 97 gives -3.
    m_trackOffset = p.x - ItemRect(item).right;
    SetCapture(m_hwnd);
    return true;
}

// With HDS_FULLDRAG the width follows the pointer; without it the drag only reports the
// proposed width, and EndTrack applies it.
void HeaderControl::TrackTo(CPoint p)
{
    // With offset -3, a left edge at 40 and the pointer at 120, the width is 83. Dragging left of
    // the item's start stops at 0.
    const int width = std::max(0, p.x - m_trackOffset - ItemRect(m_tracked).left);
    if (width == m_trackWidth)
        return;
    HDITEM data;
    data.mask = HDI_WIDTH;
    data.cxy = width;
    if (Notify(HDN_TRACK, m_tracked, &data))
    {
        // During a mouse move this runs EndTrack(false) by way of WM_CAPTURECHANGED. From
        // OnButtonUp the mode is already Idle, so its own EndTrack(true) follows with the last
        // width accepted.
        ReleaseCapture();
        return;
    }
    if (!ValidIndex(m_tracked))
        return;
    m_trackWidth = width;
    // ChangeItem sends its own changing and changed notifications, so with full drag the owner
    // hears of each step twice over: as tracking and as an item change.
    if (StyleOf(m_hwnd) & HDS_FULLDRAG)
        ChangeItem(m_tracked, data);
    else
        InvalidateRect(m_hwnd, nullptr, FALSE);
}

void HeaderControl::EndTrack(bool apply)
{
    const int item = m_tracked;
    // Cleared before notifying, so that a nested loss of capture finds no valid item and cannot
    // end the same drag twice.
    m_tracked = -1;
    if (!ValidIndex(item))
        return;
    HDITEM data;
    data.mask = HDI_WIDTH;
    data.cxy = m_trackWidth;
    Notify(HDN_ENDTRACK, item, &data);
    // After a full drag the item usually has this width already, and the test spares the owner
    // another pair of change notifications.
    if (apply && IsWindow(m_hwnd) && ValidIndex(item) && m_items[item].width != m_trackWidth)
        ChangeItem(item, data);
}

void HeaderControl::OnMouseMove(CPoint p, WPARAM keys)
{
    if (m_mode == Mode::Tracking)
    {
        if (keys & MK_LBUTTON)
            TrackTo(p);
        return;
    }
    if (m_mode == Mode::Pressing)
    {
        // Leaving the pressed item only lifts its pressed look. The press itself goes on, and
        // moving back in restores it.
        const bool in = ValidIndex(m_pressed) && ItemRect(m_pressed).PtInRect(p);
        if (in != m_pressedIn)
        {
            m_pressedIn = in;
            InvalidateRect(m_hwnd, nullptr, FALSE);
        }
        return;
    }
    if (!(StyleOf(m_hwnd) & HDS_HOTTRACK))
        return;
    int item = -1;
    SetHot(HitTest(p, &item) == HHT_ONHEADER ? item : -1);
    // TrackMouseEvent reports one leave per request, so the flag avoids repeating the request on
    // each move and OnMouseLeave clears it for the next entry.
    if (!m_leaveTracked)
    {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = m_hwnd;
        m_leaveTracked = TrackMouseEvent(&tme) != FALSE;
    }
}

void HeaderControl::OnMouseLeave()
{
    m_leaveTracked = false;
    SetHot(-1);
}

void HeaderControl::SetHot(int item)
{
    if (item == m_hot)
        return;
    m_hot = item;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void HeaderControl::OnButtonUp(CPoint p)
{
    // The state is copied and reset before the capture is released. Otherwise WM_CAPTURECHANGED
    // would take the release for a cancelled gesture and end the drag without applying its width.
    const Mode mode = m_mode;
    const int pressed = m_pressed;
    const bool in = m_pressedIn;
    m_mode = Mode::Idle;
    m_pressed = -1;
    if (mode == Mode::Tracking)
    {
        TrackTo(p);
        EndTrack(true);
    }
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    if (!IsWindow(m_hwnd))
        return;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // The click comes last because its handler may change items or destroy the window. It counts
    // only if the last move seen was inside the item.
    if (mode == Mode::Pressing && in && ValidIndex(pressed))
        Notify(HDN_ITEMCLICK, pressed);
}

bool HeaderControl::OnSetCursor(LPARAM lParam)
{
    // The low word is the hit-test code, which can be negative, hence the signed cast. Borders are
    // left to default handling.
    if (static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))) != HTCLIENT)
        return false;
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(m_hwnd, &p);
    int item = -1;
    // WM_SETCURSOR carries no coordinates, so the cursor position was fetched above. While
    // tracking, the sizing cursor stays even when the pointer is off the divider.
    if (m_mode != Mode::Tracking && HitTest(CPoint(p.x, p.y), &item) != HHT_ONDIVIDER)
        return false;
    SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    return true;
}

// ---- painting ---------------------------------------------------------------------

HFONT HeaderControl::Font() const { return ControlFontOrDefault(m_font); }

void HeaderControl::Paint(CDC& dc) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Fills the area right of the last column as well, which nothing else paints because
    // WM_ERASEBKGND is answered without erasing.
    dc.FillSolidRect(CRect(client), GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldFont = dc.SelectObject(Font());
    for (int i = 0; i < ItemCount(); ++i)
        PaintItem(dc, i);
    // Drawn after the items, whose rectangles reach the client bottom and would cover the line.
    dc.FillSolidRect(CRect(client.left, client.bottom - 1, client.right, client.bottom), GetSysColor(COLOR_BTNSHADOW));
    if (m_mode == Mode::Tracking && ValidIndex(m_tracked) && !(StyleOf(m_hwnd) & HDS_FULLDRAG))
    {
        // Where the divider will go once the drag ends.
        const int x = ItemRect(m_tracked).left + m_trackWidth;
        dc.FillSolidRect(CRect(x - 1, client.top, x + 1, client.bottom), GetSysColor(COLOR_WINDOWTEXT));
    }
    // The control's font must not stay selected in a device context that is about to be given
    // back.
    if (oldFont)
        dc.SelectObject(oldFont);
}

void HeaderControl::PaintItem(CDC& dc, int index) const
{
    const CRect rect = ItemRect(index);
    // Zero-width columns have nothing to draw, but they stay in the order and their dividers can
    // still be grabbed.
    if (rect.IsRectEmpty())
        return;
    const Item& item = m_items[index];
    const bool pressed = m_mode == Mode::Pressing && m_pressed == index && m_pressedIn;
    const bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    // The owner gets only the plain background: face colour, separator and text below are all
    // skipped for such an item.
    if (item.fmt & HDF_OWNERDRAW)
    {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_HEADER;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(m_hwnd));
        dis.itemID = static_cast<UINT>(index);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (pressed ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_DISABLED);
        dis.hwndItem = m_hwnd;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = static_cast<ULONG_PTR>(item.lParam);
        // Sent, not posted, because dis lives on this stack frame and must be valid while the
        // owner draws.
        SendMessage(GetParent(m_hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Pressed takes precedence over hot, and a disabled header shows no hot item.
    if (pressed)
        face = GetSysColor(COLOR_3DLIGHT);
    else if (m_hot == index && enabled)
        face = GetSysColor(COLOR_BTNHIGHLIGHT);
    dc.FillSolidRect(rect, face);
    dc.FillSolidRect(CRect(rect.right - 1, rect.top + 3, rect.right, rect.bottom - 3), GetSysColor(COLOR_BTNSHADOW));
    // A format with neither bitmap nor image shows its text even without HDF_STRING; HDF_IMAGE
    // alone suppresses it, and HDF_IMAGE with HDF_STRING shows it.
    const bool showsText = (item.fmt & HDF_STRING) || !(item.fmt & (HDF_BITMAP | HDF_IMAGE));
    if (!showsText || item.text.empty())
        return;
    CRect text = rect;
    text.DeflateRect(kTextPadding, 0);
    if (pressed)
        text.OffsetRect(1, 1);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Justification is a two-bit value, not a set of flags, so it is masked before comparing. Left
    // is 0 and adds nothing to the format.
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        format |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        format |= DT_RIGHT;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc.DrawText(item.text.c_str(), static_cast<int>(item.text.size()), text, format);
}
