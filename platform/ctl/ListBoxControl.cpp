/*
 * Runs a list box window, either standing alone or as the drop-down list of a combo box, which
 * then acts as its host. Handle offers each message first to HandleListMessage for the LB_
 * requests and deals with the window messages itself. Single-selection lists keep their choice in
 * m_singleSel, while multiple-selection lists use the selected flag of each item; both share
 * m_caret, m_anchor and m_top, which have to be adjusted whenever items come or go. User input
 * goes through SelectByUser, which can notify the parent, whereas requests from the program change
 * the selection silently. SetTop is the usual way to scroll, and painting draws the rows from
 * m_top down.
 */
#include "platform/ctl/ListBoxControl.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr int kWheelLines = 3;
constexpr int kTextIndent = 2;

// Compares character by character after lowering the case, without any language-aware collation.
// When one string is the beginning of the other the shorter comes first, so "ab" against "ABC"
// gives -1 and "AB" against "ab" gives 0.
int CompareNoCase(const std::wstring& a, const std::wstring& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const wint_t ca = std::towlower(a[i]), cb = std::towlower(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The length test comes first so that a text shorter than the prefix fails outright. An empty
// prefix matches every text.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

ListBoxControl* ListBoxControl::FromHandle(HWND hwnd) { return WindowStateOf<ListBoxControl>(hwnd); }

LRESULT ListBoxControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ListBoxControl>(hwnd, msg, wParam, lParam);
}

// Takes a copy of the creation style, which the rest of the class tests instead of asking the
// window. The creation parameter arrives as a plain void pointer, so whoever creates the combo
// list has to pass exactly a ListBoxHost pointer; a pointer to another base or to the derived
// object may not convert correctly.
ListBoxControl::ListBoxControl(HWND hwnd, const CREATESTRUCT& cs)
    : m_hwnd(hwnd),
      m_style(static_cast<DWORD>(cs.style)),
      m_font(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))
{
    // Both multiple-selection styles at once behave as the simple one.
    if ((m_style & LBS_EXTENDEDSEL) && (m_style & LBS_MULTIPLESEL))
        m_style &= ~LBS_EXTENDEDSEL;
    // A combo box's list is created with the combo box as its host.
    if (cs.lpszClass && std::wstring_view(cs.lpszClass) == kComboListClass)
        m_host = static_cast<ListBoxHost*>(cs.lpCreateParams);
}

// An owner-drawn list without LBS_HASSTRINGS stores just the caller's value for each item and
// leaves the text empty. Inserting, sorting, searching and reading text all branch on this.
bool ListBoxControl::HasStrings() const { return !OwnerDrawn() || (m_style & LBS_HASSTRINGS); }
bool ListBoxControl::OwnerDrawn() const { return (m_style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool ListBoxControl::MultiSelect() const { return (m_style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

// With a host, owner-draw messages, item window and control id all come from the combo box, so its
// owner sees the combo box as their source and not the inner list.
HWND ListBoxControl::NotifyWindow() const { return m_host ? m_host->NotifyWindow() : GetParent(m_hwnd); }
HWND ListBoxControl::ItemWindow() const { return m_host ? m_host->ItemWindow() : m_hwnd; }
UINT ListBoxControl::ControlId() const
{
    return m_host ? m_host->ControlId() : static_cast<UINT>(GetDlgCtrlID(m_hwnd));
}
UINT ListBoxControl::OwnerDrawType() const { return m_host ? ODT_COMBOBOX : ODT_LISTBOX; }

void ListBoxControl::Notify(WORD code)
{
    if (m_host)
        return;  // the combo box speaks for its list
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId()), code), reinterpret_cast<LPARAM>(m_hwnd));
}

// Called after changes made by the user. LB_SETCURSEL, LB_SELECTSTRING and LB_SETSEL do not come
// here, so a program that sets the selection gets no notification back.
void ListBoxControl::NotifySelChange()
{
    if (m_style & LBS_NOTIFY)
        Notify(LBN_SELCHANGE);
}

// ---- Messages -------------------------------------------------------------------------

LRESULT ListBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Stays true unless HandleListMessage reaches its default case, so a list message that answers
    // 0 or LB_ERR still counts as handled.
    bool handled = true;
    const LRESULT r = HandleListMessage(msg, wParam, lParam, handled);
    if (handled)
        return r;

    switch (msg)
    {
    case WM_CREATE:
        // The order matters: the font gives a first height, the parent of an owner-drawn list may
        // then replace it, and the scroll bar needs the final height to work out its page size.
        UpdateItemHeightFromFont();
        MeasureFixedItems();
        SyncScrollBar();
        if (!(m_style & LBS_NOINTEGRALHEIGHT) && !m_host)
        {
            CRect window;
            GetWindowRect(m_hwnd, &window);
            // Setting the window to the size it already has sends WM_WINDOWPOSCHANGING, where the
            // height is rounded to whole rows now that the row height is known.
            SetWindowPos(m_hwnd, nullptr, 0, 0, window.Width(), window.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // Rounds the client height down to whole rows. With a frame of 4, rows of 16 and a
        // requested height of 104, the client part of 100 holds 6 rows, so the height becomes 4 +
        // 96 = 100. A client area lower than one row is left as asked, and a hosted list is never
        // rounded.
        if (!(pos->flags & SWP_NOSIZE) && !(m_style & LBS_NOINTEGRALHEIGHT) && !m_host && m_itemHeight > 0)
        {
            CRect window, client;
            GetWindowRect(m_hwnd, &window);
            GetClientRect(m_hwnd, &client);
            const int frame = window.Height() - client.Height();
            const int clientHeight = std::max(0, pos->cy - frame);
            if (clientHeight >= m_itemHeight)
                pos->cy = frame + clientHeight / m_itemHeight * m_itemHeight;
        }
        return 0;
    }
    case WM_SIZE:
        // A taller window lowers the largest allowed top row, so the current one is clamped again.
        // SetTop returns early when the row stays the same, hence the separate scroll bar update
        // for the new page size.
        SetTop(m_top);
        SyncScrollBar();
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        if (!m_font)
            m_font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        UpdateItemHeightFromFont();
        SyncScrollBar();
        if (LOWORD(static_cast<WPARAM>(lParam)))
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painting fills everything
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_SETFOCUS:
        m_focused = true;
        InvalidateItem(m_caret);
        Notify(LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        InvalidateItem(m_caret);
        Notify(LBN_KILLFOCUS);
        return 0;
    case WM_MOUSEACTIVATE:
        // Keeps a click on the drop-down list from activating it and so taking activation away
        // from the window it belongs to.
        if (m_host)
            return MA_NOACTIVATE;
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
        if (m_dropped)
            OnDroppedButtonDown(CPoint::FromLParam(lParam));
        else
            OnButtonDown(CPoint::FromLParam(lParam), wParam);
        return 0;
    // The second press of a double click arrives as this message instead of WM_LBUTTONDOWN, so it
    // is first treated as an ordinary press. In a LBS_MULTIPLESEL list it therefore toggles the
    // item a second time before LBN_DBLCLK goes out.
    case WM_LBUTTONDBLCLK:
        if (m_dropped)
        {
            OnDroppedButtonDown(CPoint::FromLParam(lParam));
            return 0;
        }
        OnButtonDown(CPoint::FromLParam(lParam), wParam);
        if (m_style & LBS_NOTIFY)
            Notify(LBN_DBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint::FromLParam(lParam), wParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(CPoint::FromLParam(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        m_tracking = false;
        // Tells the host only about a real loss of capture. m_capturing covers the changes this
        // class makes itself, and m_inScrollTrack covers the time when the frame holds the capture
        // to track the scroll bar.
        if (m_dropped && !m_capturing && !m_inScrollTrack && reinterpret_cast<HWND>(lParam) != m_hwnd && m_host)
            m_host->OnListCaptureLost();
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam));
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    case WM_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return 0;
    case WM_DESTROY:
        // Empties the list while the window still exists, so that owners receive WM_DELETEITEM and
        // can free what they attached to the items.
        Reset();
        return 0;
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT ListBoxControl::HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    // The signed conversion lets a caller's -1 arrive as -1. Some messages use it for "append" or
    // "no item", and LB_GETSELITEMS uses the same value as the capacity of its buffer.
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (msg)
    {
    // Sorting applies just to lists that hold text, and just to LB_ADDSTRING; LB_INSERTSTRING puts
    // the item where it is told even in a sorted list.
    case LB_ADDSTRING:
        return Insert(Count(), lParam, (m_style & LBS_SORT) && HasStrings());
    case LB_INSERTSTRING:
        if (index < -1 || index > Count())
            return LB_ERR;
        return Insert(index == -1 ? Count() : index, lParam, false);
    case LB_DELETESTRING:
        return ValidIndex(wParam) ? Delete(index) : LB_ERR;
    case LB_RESETCONTENT:
        Reset();
        return 0;
    case LB_GETCOUNT:
        return Count();
    case LB_GETTEXT:
        return ValidIndex(wParam) && lParam ? GetText(index, reinterpret_cast<LPWSTR>(lParam)) : LB_ERR;
    case LB_GETTEXTLEN:
        return ValidIndex(wParam) ? TextLength(index) : LB_ERR;
    case LB_GETITEMDATA:
        return ValidIndex(wParam) ? static_cast<LRESULT>(m_items[index].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!ValidIndex(wParam))
            return LB_ERR;
        m_items[index].data = static_cast<ULONG_PTR>(lParam);
        return LB_OKAY;
    case LB_SETCURSEL:
        if (MultiSelect() || index < -1 || index >= Count())
            return LB_ERR;
        SelectOnly(index);
        // Clearing the selection with -1 answers LB_ERR even though it has been carried out.
        return index == -1 ? LB_ERR : index;
    case LB_GETCURSEL:
        return MultiSelect() ? m_caret : m_singleSel;
    case LB_SETSEL: {
        if (!MultiSelect() || index < -1 || index >= Count())
            return LB_ERR;
        const int target = static_cast<int>(lParam);
        if (target < -1 || target >= Count())
            return LB_ERR;
        if (target == -1)
            SelectRange(0, Count() - 1, wParam != 0);
        else
        {
            SelectRange(target, target, wParam != 0);
            if (wParam)
                SetCaret(target);
        }
        return LB_OKAY;
    }
    case LB_GETSEL:
        if (!ValidIndex(wParam))
            return LB_ERR;
        return MultiSelect() ? (m_items[index].selected ? 1 : 0) : (index == m_singleSel ? 1 : 0);
    case LB_GETSELCOUNT:
        if (!MultiSelect())
            return LB_ERR;
        return std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; });
    case LB_GETSELITEMS: {
        if (!MultiSelect() || !lParam)
            return LB_ERR;
        // The caller's buffer must hold as many ints as wParam says. Filling stops there, so with
        // five items selected and room for two, the two lowest indices are written and 2 is
        // returned.
        int* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < Count() && n < index; ++i)
            if (m_items[i].selected)
                out[n++] = i;
        return n;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(wParam, reinterpret_cast<LPCWSTR>(lParam), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (MultiSelect())
            return LB_ERR;
        const LRESULT found = Find(wParam, reinterpret_cast<LPCWSTR>(lParam), false);
        if (found != LB_ERR)
            SelectOnly(static_cast<int>(found));
        return found;
    }
    case LB_GETTOPINDEX:
        return m_top;
    case LB_SETTOPINDEX:
        // An empty list has no valid index but still accepts 0 as its top row.
        if (!ValidIndex(wParam))
            return Count() == 0 && index == 0 ? LB_OKAY : LB_ERR;
        SetTop(index);
        return LB_OKAY;
    case LB_GETCARETINDEX:
        return m_caret;
    case LB_SETCARETINDEX:
        if (!ValidIndex(wParam))
            return LB_ERR;
        SetCaret(index);
        EnsureVisible(index);
        return LB_OKAY;
    case LB_GETANCHORINDEX:
        return m_anchor;
    case LB_SETANCHORINDEX:
        if (!ValidIndex(wParam))
            return LB_ERR;
        m_anchor = index;
        return LB_OKAY;
    case LB_GETITEMHEIGHT:
        return m_itemHeight;
    case LB_SETITEMHEIGHT: {
        // The new height is in lParam and must be 1 to 255. Once it is set this way, a later
        // WM_SETFONT no longer derives the height from the font.
        const int height = static_cast<int>(LOWORD(static_cast<WPARAM>(lParam)));
        if (height <= 0 || height > 255)
            return LB_ERR;
        m_itemHeight = height;
        m_itemHeightSet = true;
        SetTop(m_top);
        SyncScrollBar();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_GETITEMRECT: {
        // For an empty list, index 0 is accepted and gives the rectangle the first row would have.
        // Rows scrolled out of view get coordinates outside the client area, for example a
        // negative top.
        if (!lParam || (!ValidIndex(wParam) && !(Count() == 0 && index == 0)))
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = ItemRect(index);
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        bool outside = false;
        const int hit = ItemAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), &outside);
        // The low word is the nearest item and the high word tells whether the point missed. An
        // empty list has no item at all, so its -1 is raised to 0 and the high word is 1.
        return MAKELRESULT(static_cast<WORD>(std::max(hit, 0)), outside ? 1 : 0);
    }
    default:
        handled = false;
        return 0;
    }
}

// ---- Items ----------------------------------------------------------------------------

LRESULT ListBoxControl::Insert(int index, LPARAM value, bool sorted)
{
    Item item;
    // The same parameter is either a pointer to text, which is copied, or the item's data value. A
    // null pointer makes an item with empty text.
    if (HasStrings())
    {
        if (value)
            item.text = reinterpret_cast<LPCWSTR>(value);
    }
    else
    {
        item.data = static_cast<ULONG_PTR>(value);
    }
    if (sorted)
    {
        // Walks past all items that sort before or equal to the new one, so equal texts keep the
        // order in which they were added. With "apple" and "Pear" present, "pear" goes in at index
        // 2. This relies on the list being in order already.
        index = 0;
        while (index < Count() && CompareNoCase(m_items[index].text, item.text) <= 0)
            ++index;
    }
    m_items.insert(m_items.begin() + index, std::move(item));
    // Items from the insertion point on have moved down by one, and the stored indices must follow
    // them. With item 2 selected, inserting at 1 or at 2 makes it 3, while inserting at 3 changes
    // nothing; -1 stays -1. The top row keeps its index.
    if (m_singleSel >= index)
        ++m_singleSel;
    if (m_caret >= index)
        ++m_caret;
    if (m_anchor >= index)
        ++m_anchor;
    SyncScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return index;
}

// Must run while the item is still in m_items, since it reads the data by index. Owner-drawn lists
// report each item, others just those whose data is not zero.
void ListBoxControl::SendDeleteItem(int index)
{
    const Item& item = m_items[index];
    if (!OwnerDrawn() && item.data == 0)
        return;
    HWND target = NotifyWindow();
    // The notified window may already be gone when the list is being destroyed.
    if (!target || !IsWindow(target))
        return;
    DELETEITEMSTRUCT dis;
    dis.CtlType = OwnerDrawType();
    dis.CtlID = ControlId();
    dis.itemID = static_cast<UINT>(index);
    dis.hwndItem = ItemWindow();
    dis.itemData = item.data;
    SendMessage(target, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

LRESULT ListBoxControl::Delete(int index)
{
    SendDeleteItem(index);
    m_items.erase(m_items.begin() + index);
    // Adjusts an index after the removal: with item 2 deleted, 5 becomes 4, 1 stays, and 2 itself
    // becomes -1 because what it referred to no longer exists.
    auto shift = [index](int& at) {
        if (at == index)
            at = -1;
        else if (at > index)
            --at;
    };
    shift(m_singleSel);
    // Unlike the selection, the caret stays in place and lands on the item that moved up, or on
    // the new last one. Deleting item 2 of three leaves it at 1, and deleting the sole item gives
    // -1.
    if (m_caret == index)
        m_caret = std::min(index, Count() - 1);
    else if (m_caret > index)
        --m_caret;
    shift(m_anchor);
    // The shorter list may no longer reach as far as the old top row.
    SetTop(m_top);
    SyncScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return Count();
}

void ListBoxControl::Reset()
{
    // All items are reported before any is removed, so the indices sent to the owner are those it
    // knows.
    for (int i = 0; i < Count(); ++i)
        SendDeleteItem(i);
    m_items.clear();
    m_singleSel = m_caret = m_anchor = -1;
    m_top = 0;
    SyncScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

LRESULT ListBoxControl::Find(WPARAM start, LPCWSTR text, bool exact) const
{
    if (!text || Count() == 0)
        return LB_ERR;
    const std::wstring wanted(text);
    // The search starts after this item. Values outside the list are treated as -1, which makes it
    // start at item 0.
    int first = static_cast<int>(static_cast<LONG_PTR>(start));
    if (first < -1 || first >= Count())
        first = -1;
    // Goes once round the list and looks at the starting item last. With five items and a start of
    // 3 the order is 4, 0, 1, 2, 3, so repeating a search from the last hit moves on to the next
    // match.
    for (int n = 1; n <= Count(); ++n)
    {
        const int i = (first + n) % Count();
        if (!HasStrings())
        {
            // Without strings the item data is what is searched for.
            if (m_items[i].data == reinterpret_cast<ULONG_PTR>(text))
                return i;
            continue;
        }
        const std::wstring& t = m_items[i].text;
        if (exact ? CompareNoCase(t, wanted) == 0 : StartsWithNoCase(t, wanted))
            return i;
    }
    return LB_ERR;
}

// The caller must provide room for the text and its terminating null, that is one more than
// TextLength reports. For items without strings the buffer receives the data value, and the result
// is its size in bytes.
LRESULT ListBoxControl::GetText(int index, LPWSTR buffer) const
{
    if (!HasStrings())
    {
        *reinterpret_cast<ULONG_PTR*>(buffer) = m_items[index].data;
        return static_cast<LRESULT>(sizeof(ULONG_PTR));
    }
    const std::wstring& t = m_items[index].text;
    std::copy(t.begin(), t.end(), buffer);
    buffer[t.size()] = L'\0';
    return static_cast<LRESULT>(t.size());
}

LRESULT ListBoxControl::TextLength(int index) const
{
    if (!HasStrings())
        return static_cast<LRESULT>(sizeof(ULONG_PTR));
    return static_cast<LRESULT>(m_items[index].text.size());
}

void ListBoxControl::UpdateItemHeightFromFont()
{
    // A height from the owner or from LB_SETITEMHEIGHT takes precedence over the font.
    if (OwnerDrawn() || m_itemHeightSet)
        return;
    m_itemHeight = ControlLineHeight(m_font);
}

void ListBoxControl::MeasureFixedItems()
{
    // The parent is asked once, for item 0, and the answer applies to all rows; even with
    // LBS_OWNERDRAWVARIABLE there is one common height. A hosted list does not ask here.
    if (!(m_style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || m_host)
        return;
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = ControlId();
    mis.itemID = 0;
    CRect client;
    GetClientRect(m_hwnd, &client);
    mis.itemWidth = static_cast<UINT>(client.Width());
    // Filled in beforehand, so a parent that ignores the message leaves the font's line height in
    // place.
    mis.itemHeight = static_cast<UINT>(ControlLineHeight(m_font));
    SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    if (mis.itemHeight > 0 && mis.itemHeight <= 255)
        m_itemHeight = static_cast<int>(mis.itemHeight);
}

// ---- Selection ------------------------------------------------------------------------

int ListBoxControl::CurSel() const { return MultiSelect() ? m_caret : m_singleSel; }

// Selects one item, or none with -1, and brings caret and view along without notifying anyone. The
// last two steps also run when the selection is unchanged, because the item may have been scrolled
// out of view.
void ListBoxControl::SelectOnly(int index)
{
    if (MultiSelect())
        return;
    if (index != m_singleSel)
    {
        InvalidateItem(m_singleSel);
        m_singleSel = index;
        InvalidateItem(m_singleSel);
    }
    SetCaret(index);
    if (index >= 0)
        EnsureVisible(index);
}

void ListBoxControl::SetCaret(int index)
{
    if (index == m_caret)
        return;
    // Both the old and the new row need repainting, as the focus rectangle leaves one and appears
    // on the other.
    InvalidateItem(m_caret);
    m_caret = index;
    InvalidateItem(m_caret);
}

bool ListBoxControl::SelectRange(int from, int to, bool select)
{
    bool changed = false;
    // The ends may come in either order and may lie outside the list. For an empty list,
    // ClearSelection passes 0 and -1; they are swapped to -1 and 0, and the loop ends at once
    // because there are no items.
    if (from > to)
        std::swap(from, to);
    for (int i = std::max(from, 0); i <= to && i < Count(); ++i)
    {
        if (m_items[i].selected == select)
            continue;
        m_items[i].selected = select;
        InvalidateItem(i);
        changed = true;
    }
    return changed;
}

void ListBoxControl::ClearSelection() { SelectRange(0, Count() - 1, false); }

// A click or a key moved to `index`; modifiers decide what happens to the selection.
void ListBoxControl::SelectByUser(int index, WPARAM keys)
{
    if (index < 0 || index >= Count())
        return;
    bool changed = false;
    // A click toggles its item and leaves the others alone. Without MK_LBUTTON, as when a typed
    // letter leads here, just the caret and the anchor move.
    if (m_style & LBS_MULTIPLESEL)
    {
        if (keys & MK_LBUTTON)
        {
            m_items[index].selected = !m_items[index].selected;
            InvalidateItem(index);
            changed = true;
        }
        m_anchor = index;
    }
    else if (m_style & LBS_EXTENDEDSEL)
    {
        // The anchor stays where it is, so the range can grow and shrink around it. With the
        // anchor at 2, going to 5 selects 2 to 5, and then going to 3 clears 4 and 5 again. With
        // Ctrl held as well, items outside the range keep their state.
        if ((keys & MK_SHIFT) && m_anchor >= 0)
        {
            for (int i = 0; i < Count(); ++i)
            {
                const bool inRange = (i >= std::min(m_anchor, index) && i <= std::max(m_anchor, index));
                if (inRange != m_items[i].selected && (inRange || !(keys & MK_CONTROL)))
                {
                    m_items[i].selected = inRange;
                    InvalidateItem(i);
                    changed = true;
                }
            }
        }
        else if (keys & MK_CONTROL)
        {
            // A Ctrl click toggles the item and makes it the anchor for a later Shift click.
            if (keys & MK_LBUTTON)
            {
                m_items[index].selected = !m_items[index].selected;
                InvalidateItem(index);
                changed = true;
            }
            m_anchor = index;
        }
        else
        {
            for (int i = 0; i < Count(); ++i)
            {
                const bool want = (i == index);
                if (m_items[i].selected != want)
                {
                    m_items[i].selected = want;
                    InvalidateItem(i);
                    changed = true;
                }
            }
            m_anchor = index;
        }
    }
    else
    {
        // Has to be worked out before SelectOnly overwrites the old selection.
        changed = index != m_singleSel;
        SelectOnly(index);
    }
    SetCaret(index);
    EnsureVisible(index);
    // Comes last, so a parent that queries the list from its handler finds selection, caret and
    // scroll position already updated.
    if (changed)
        NotifySelChange();
}

// ---- Scrolling ------------------------------------------------------------------------

int ListBoxControl::VisibleRows() const
{
    // Counts whole rows only, so 100 pixels with rows of 16 give 6. The result is at least 1,
    // which keeps paging and scrolling working in a very low window.
    CRect client;
    GetClientRect(m_hwnd, &client);
    return m_itemHeight > 0 ? std::max(1, client.Height() / m_itemHeight) : 1;
}

// The top row at which the last item sits at the bottom: 20 items with 6 visible rows give 14. A
// list that fits entirely gives 0.
int ListBoxControl::MaxTop() const { return std::max(0, Count() - VisibleRows()); }

void ListBoxControl::SetTop(int index)
{
    // Clamping here lets callers pass any value, such as one row above the first. When the row
    // stays the same nothing is updated, so callers that change the item count or the page size
    // update the scroll bar themselves.
    const int top = std::clamp(index, 0, MaxTop());
    if (top == m_top)
        return;
    m_top = top;
    SyncScrollBar();
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void ListBoxControl::EnsureVisible(int index)
{
    if (index < 0)
        return;
    // Scrolls no further than needed. With 6 rows and the top at 0, item 9 brings the top to 4,
    // which makes it the last whole row.
    if (index < m_top)
        SetTop(index);
    else if (index >= m_top + VisibleRows())
        SetTop(index - VisibleRows() + 1);
}

void ListBoxControl::SyncScrollBar()
{
    // The bar hides itself (taking WS_VSCROLL away) while there is nothing to scroll.
    if (!(m_style & WS_VSCROLL))
        return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((m_style & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    si.nMin = 0;
    // The range ends at the last item, not at the last top row, because the scroll bar subtracts
    // the page itself: with 20 items and 6 rows the furthest position is 19 - 6 + 1 = 14, the same
    // as MaxTop.
    si.nMax = std::max(0, Count() - 1);
    si.nPage = static_cast<UINT>(VisibleRows());
    si.nPos = m_top;
    SetScrollInfo(m_hwnd, SB_VERT, &si, TRUE);
}

void ListBoxControl::OnVScroll(WORD code)
{
    switch (code)
    {
    case SB_LINEUP:
        SetTop(m_top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(m_top + 1);
        break;
    case SB_PAGEUP:
        // Paging keeps one row of the previous view, so 6 visible rows move by 5.
        SetTop(m_top - std::max(1, VisibleRows() - 1));
        break;
    case SB_PAGEDOWN:
        SetTop(m_top + std::max(1, VisibleRows() - 1));
        break;
    case SB_TOP:
        SetTop(0);
        break;
    case SB_BOTTOM:
        SetTop(MaxTop());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        // Asks for the position because the one packed into the message has only 16 bits. During
        // the drag the live position is in nTrackPos.
        si.fMask = SIF_TRACKPOS | SIF_POS;
        if (GetScrollInfo(m_hwnd, SB_VERT, &si))
            SetTop(code == SB_THUMBTRACK ? si.nTrackPos : si.nPos);
        break;
    }
    default:
        break;
    }
}

void ListBoxControl::OnWheel(short delta)
{
    // Multiplying before dividing lets part of a notch count: a delta of 120 scrolls up 3 rows and
    // 40 scrolls up 1, while anything smaller rounds to zero and is dropped.
    const int lines = -delta * kWheelLines / WHEEL_DELTA;
    if (lines != 0)
        SetTop(m_top + lines);
}

// ---- Mouse and keyboard ---------------------------------------------------------------

int ListBoxControl::ItemAt(CPoint client, bool* outside) const
{
    // Finds the nearest item even for a point that misses, and reports the miss separately. Clicks
    // use that report to ignore blank space, while a drag ignores it and so keeps following the
    // pointer.
    CRect rect;
    GetClientRect(m_hwnd, &rect);
    bool out = !rect.PtInRect(client);
    // Points above the client area are handled apart, since integer division would round -5 / 16
    // to 0 and hit the top row. They give the row just above the view instead, which lets a drag
    // scroll upwards.
    int index = m_itemHeight > 0 ? m_top + (client.y >= 0 ? client.y / m_itemHeight : -1) : -1;
    if (index >= Count())
    {
        out = true;
        index = Count() - 1;
    }
    if (index < 0)
    {
        out = true;
        index = Count() > 0 ? 0 : -1;
    }
    if (outside)
        *outside = out;
    return index;
}

void ListBoxControl::SetDropped(bool dropped, bool buttonHeld)
{
    m_dropped = dropped;
    // Remembers that the button which opened the list is still down, so that releasing it over an
    // item chooses it without a second click.
    m_heldSinceDrop = dropped && buttonHeld;
    m_tracking = false;
    // WM_CAPTURECHANGED can arrive during the calls below. The flag stops it from being taken for
    // a loss of capture and reported to the host.
    m_capturing = true;
    if (dropped)
        SetCapture(m_hwnd);
    else if (GetCapture() == m_hwnd)
        ReleaseCapture();
    m_capturing = false;
}

void ListBoxControl::OnButtonDown(CPoint client, WPARAM keys)
{
    if (GetFocus() != m_hwnd && !m_host)
        SetFocus(m_hwnd);
    bool outside = false;
    const int index = ItemAt(client, &outside);
    // A click below the last item changes neither the selection nor the caret.
    if (outside || index < 0)
        return;
    // The capture keeps the drag going outside the window. m_tracking is set after it, because a
    // WM_CAPTURECHANGED reaching this window clears that flag.
    SetCapture(m_hwnd);
    m_tracking = true;
    SelectByUser(index, keys | MK_LBUTTON);
}

// A dropped list holds the capture, so presses anywhere may arrive here and have to be sorted by
// position: on an item area, on the list's own frame, or elsewhere, which is left to the host.
void ListBoxControl::OnDroppedButtonDown(CPoint client)
{
    CRect rect;
    GetClientRect(m_hwnd, &rect);
    POINT screen = client;
    ClientToScreen(m_hwnd, &screen);
    if (rect.PtInRect(client))
    {
        // The press merely moves the selection; the choice is made when the button is released.
        m_tracking = true;
        OnMouseMove(client, MK_LBUTTON);
        return;
    }
    CRect window;
    GetWindowRect(m_hwnd, &window);
    if (window.PtInRect(screen))
    {
        // The list's own scroll bar: let the frame track it, then take the capture back.
        const LRESULT hit = SendMessage(m_hwnd, WM_NCHITTEST, 0, CPoint(screen).ToLParam());
        if (hit == HTVSCROLL)
        {
            // Scroll bar tracking takes the capture for itself and returns when the button is
            // released. Without the flag the host would be told that the list had lost it.
            m_inScrollTrack = true;
            DefWindowProc(m_hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), CPoint(screen).ToLParam());
            m_inScrollTrack = false;
            // The list may have been closed while the scroll bar was tracked, in which case the
            // capture must not be taken again.
            if (m_dropped && GetCapture() != m_hwnd)
            {
                m_capturing = true;
                SetCapture(m_hwnd);
                m_capturing = false;
            }
        }
        return;
    }
    if (m_host)
        m_host->OnListClickOutside(screen);
}

void ListBoxControl::OnMouseMove(CPoint client, WPARAM keys)
{
    // While dropped, the selection follows the pointer with no button pressed and the parent is
    // not notified.
    if (m_dropped)
    {
        bool outside = false;
        const int index = ItemAt(client, &outside);
        if (!outside && index >= 0)
            SelectOnly(index);
        return;
    }
    if (!m_tracking || !(keys & MK_LBUTTON))
        return;
    const int index = ItemAt(client);
    // Acts just when the pointer reaches another row, so small movements within one do not repeat
    // the change. Ctrl is removed because it would toggle each row passed over; in an
    // LBS_EXTENDEDSEL list the drag then selects the row under the pointer, or a range from the
    // anchor with Shift.
    if (index >= 0 && index != m_caret)
        SelectByUser(index, (keys & ~MK_CONTROL) | MK_LBUTTON);
}

void ListBoxControl::OnButtonUp(CPoint client)
{
    if (m_dropped)
    {
        // Read before the flags are cleared. A release counts as a choice only if the press began
        // in the list or was held since it opened; otherwise, or when it lands off the items, the
        // list stays as it is.
        const bool wasTracking = m_tracking || m_heldSinceDrop;
        m_tracking = false;
        m_heldSinceDrop = false;
        bool outside = false;
        const int index = ItemAt(client, &outside);
        if (wasTracking && !outside && index >= 0 && m_host)
            m_host->OnListChosen(index);
        return;
    }
    if (m_tracking)
    {
        m_tracking = false;
        if (GetCapture() == m_hwnd)
            ReleaseCapture();
    }
}

// Works out where a key leads without moving anything. It gives -1 for an empty list and for keys
// that do not navigate, and item 0 when an arrow or page key finds no current item. A positive
// pageRows replaces the window's own row count.
int ListBoxControl::IndexForKey(UINT vk, int pageRows) const
{
    if (Count() == 0)
        return -1;
    const int from = CurSel();
    // One row less than the page, to keep some context: with 6 rows, Page Down from item 2 goes to
    // 7, or to the last item if that comes first.
    const int page = std::max(1, (pageRows > 0 ? pageRows : VisibleRows()) - 1);
    switch (vk)
    {
    case VK_UP:
    case VK_LEFT:
        return from < 0 ? 0 : std::max(0, from - 1);
    case VK_DOWN:
    case VK_RIGHT:
        return from < 0 ? 0 : std::min(Count() - 1, from + 1);
    case VK_PRIOR:
        return from < 0 ? 0 : std::max(0, from - page);
    case VK_NEXT:
        return from < 0 ? 0 : std::min(Count() - 1, from + page);
    case VK_HOME:
        return 0;
    case VK_END:
        return Count() - 1;
    default:
        return -1;
    }
}

bool ListBoxControl::OnKeyDown(UINT vk)
{
    // The space bar is how a multiple-selection list changes an item from the keyboard, since
    // arrow keys in LBS_MULTIPLESEL lists move just the caret.
    if (vk == VK_SPACE && MultiSelect() && m_caret >= 0)
    {
        m_items[m_caret].selected = !m_items[m_caret].selected;
        InvalidateItem(m_caret);
        m_anchor = m_caret;
        NotifySelChange();
        return true;
    }
    const int target = IndexForKey(vk);
    if (target < 0)
        return false;
    // The key message does not carry the modifiers, so they are read from the keyboard state.
    // MK_LBUTTON stays clear, which tells SelectByUser that no click is involved.
    WPARAM keys = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        keys |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        keys |= MK_CONTROL;
    if ((m_style & LBS_MULTIPLESEL) || ((m_style & LBS_EXTENDEDSEL) && (keys & MK_CONTROL) && !(keys & MK_SHIFT)))
    {
        SetCaret(target);  // moves the focus rectangle only
        EnsureVisible(target);
        return true;
    }
    SelectByUser(target, keys);
    return true;
}

// Looks at the first character only, beginning after the given item and looking at that item last.
// With "Ant", "Bee" and "Bat" and the caret on "Bee", typing b goes to "Bat" and typing it again
// returns to "Bee".
int ListBoxControl::PrefixMatch(int after, wchar_t ch) const
{
    if (!HasStrings() || Count() == 0)
        return -1;
    const wint_t wanted = std::towlower(ch);
    for (int n = 1; n <= Count(); ++n)
    {
        const int i = ((after < 0 ? -1 : after) + n) % Count();
        const std::wstring& t = m_items[i].text;
        if (!t.empty() && std::towlower(t[0]) == wanted)
            return i;
    }
    return -1;
}

void ListBoxControl::OnChar(wchar_t ch)
{
    // Leaves out control characters such as Enter, Tab, Escape and Backspace, which also arrive as
    // WM_CHAR.
    if (ch < L' ')
        return;
    const int target = PrefixMatch(m_caret, ch);
    if (target >= 0)
        SelectByUser(target, 0);
}

// ---- Painting -------------------------------------------------------------------------

CRect ListBoxControl::ItemRect(int index) const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    // Relative to the top row: with rows of 16 and the top at 4, item 7 starts at 48.
    const int top = (index - m_top) * m_itemHeight;
    return CRect(0, top, client.right, top + m_itemHeight);
}

void ListBoxControl::InvalidateItem(int index)
{
    // Accepts -1, so callers can pass an unset caret or selection without checking it.
    if (index < 0 || index >= Count())
        return;
    const CRect rect = ItemRect(index);
    InvalidateRect(m_hwnd, &rect, TRUE);
}

UINT ListBoxControl::ItemState(int index) const
{
    UINT state = 0;
    const bool selected = MultiSelect() ? m_items[index].selected : index == m_singleSel;
    if (selected)
        state |= ODS_SELECTED;
    // A dropped list does not have the focus itself, but an owner drawing its items still needs to
    // know which one is current.
    if ((m_focused || m_dropped) && index == m_caret)
        state |= ODS_FOCUS;
    if (!IsWindowEnabled(m_hwnd))
        state |= ODS_DISABLED;
    return state;
}

void ListBoxControl::DrawItem(HDC hdc, int index, const CRect& rect)
{
    const UINT state = ItemState(index);
    // The owner draws the whole row, including its selected, focused and disabled looks. Nothing
    // is added afterwards.
    if (OwnerDrawn())
    {
        DRAWITEMSTRUCT dis;
        dis.CtlType = OwnerDrawType();
        dis.CtlID = ControlId();
        dis.itemID = static_cast<UINT>(index);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = ItemWindow();
        dis.hDC = hdc;
        dis.rcItem = rect;
        dis.itemData = m_items[index].data;
        SendMessage(NotifyWindow(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    CDC* dc = CDC::FromHandle(hdc);
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & ODS_DISABLED) != 0;
    if (selected && !disabled)
    {
        dc->FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else
    {
        // Also used for a selected row in a disabled list, which gets grey text and no highlight.
        // The background is the one Paint has already filled.
        dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    }
    dc->SetBkMode(TRANSPARENT);
    CRect text = rect;
    text.left += kTextIndent;
    // DT_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
    // character.
    dc->DrawText(m_items[index].text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Narrower than ODS_FOCUS, which is also set for a dropped list; there the highlight alone
    // marks the current row.
    if (state & ODS_FOCUS && m_focused)
        dc->DrawFocusRect(rect);
}

void ListBoxControl::Paint()
{
    PAINTSTRUCT ps;
    // EndPaint follows in every case, even when there is no device context to draw on, because
    // otherwise the area would stay invalid and WM_PAINT would keep coming.
    HDC hdc = BeginPaint(m_hwnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    if (dc)
    {
        CRect client;
        GetClientRect(m_hwnd, &client);
        HGDIOBJ oldFont = dc->SelectObject(m_font);
        HBRUSH brush = nullptr;
        // The notified window can supply the background brush; without one the system window
        // colour is used. The fill precedes the rows because unselected ones draw text only.
        if (HWND target = NotifyWindow())
            brush = reinterpret_cast<HBRUSH>(SendMessage(target, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(hdc),
                                                         reinterpret_cast<LPARAM>(m_hwnd)));
        if (brush)
            FillRect(hdc, &client, brush);
        else
            dc->FillSolidRect(client, GetSysColor(COLOR_WINDOW));
        // One more than the whole rows, to include a row cut off at the bottom edge: 100 pixels
        // with rows of 16 show 6 rows and a part of the seventh.
        const int rows = VisibleRows() + 1;
        for (int i = m_top; i < Count() && i < m_top + rows; ++i)
            DrawItem(hdc, i, ItemRect(i));
        // An empty list still shows where the focus is.
        if (Count() == 0 && m_focused && !OwnerDrawn())
        {
            CRect first(0, 0, client.right, m_itemHeight);
            dc->DrawFocusRect(first);
        }
        dc->SelectObject(oldFont);
    }
    EndPaint(m_hwnd, &ps);
}

// ---- Class ----------------------------------------------------------------------------

namespace
{
// Registers both window classes with the same procedure and reuses the structure, so the second
// differs only in style and name. The constructor tells them apart by that name.
void RegisterListBoxClasses()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &ListBoxControl::Proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_LISTBOX;
    RegisterClass(&wc);
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_DROPSHADOW;
    wc.lpszClassName = kComboListClass;
    RegisterClass(&wc);
}
// Its construction during static initialisation hands the function to the registrar; nothing else
// here refers to it.
const ControlClassRegistrar kRegistrar(&RegisterListBoxClasses);
}  // namespace
