/*
 * Runs a drop-down combo box as two windows: a closed box that paints its own selection field and
 * arrow button, and a popup list box that holds the items, the selection and the item data. Handle
 * is the hub: messages about items are translated and sent on to the list, while input, sizing,
 * focus and painting are dealt with here. WM_CREATE has to run first, because it creates the list
 * and works out the heights the rest depends on. DropDown and CloseUp open and close the list and
 * keep m_dropped in step with it. The list reports back through the OnList... methods, and the
 * parent hears of changes through WM_COMMAND notifications.
 */
#include "platform/ctl/ComboBoxControl.h"

#include <algorithm>

#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr int kFrame = 1;       // the flat border
constexpr int kFieldInset = 3;  // border plus padding around the selection field
constexpr int kTextIndent = 2;

// The list box message that stands for a combo box message (0: none).
UINT ListMessageFor(UINT msg)
{
    // Each pair takes the same wParam and lParam, so Handle can pass both on untouched. The item
    // height messages are left out on purpose: there index -1 means the selection field, which the
    // list knows nothing about, so Handle deals with them itself.
    switch (msg)
    {
    case CB_ADDSTRING:
        return LB_ADDSTRING;
    case CB_INSERTSTRING:
        return LB_INSERTSTRING;
    case CB_DELETESTRING:
        return LB_DELETESTRING;
    case CB_RESETCONTENT:
        return LB_RESETCONTENT;
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_SETCURSEL:
        return LB_SETCURSEL;
    case CB_GETCURSEL:
        return LB_GETCURSEL;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_SELECTSTRING:
        return LB_SELECTSTRING;
    case CB_GETTOPINDEX:
        return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
        return LB_SETTOPINDEX;
    default:
        return 0;
    }
}

}  // namespace

ComboBoxControl* ComboBoxControl::FromHandle(HWND hwnd) { return WindowStateOf<ComboBoxControl>(hwnd); }

LRESULT ComboBoxControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ComboBoxControl>(hwnd, msg, wParam, lParam);
}

// m_style keeps the style as requested at creation. OnCreate reads WS_VSCROLL from it to build the
// list, so clearing the bits on the window itself loses nothing.
ComboBoxControl::ComboBoxControl(HWND hwnd, const CREATESTRUCT& cs)
    : m_hwnd(hwnd),
      m_style(static_cast<DWORD>(cs.style)),
      m_font(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))
{
    // The scroll bar styles belong to the drop-down list; the closed box has none.
    SetWindowLongPtr(hwnd, GWL_STYLE,
                     GetWindowLongPtr(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VSCROLL | WS_HSCROLL));
}

bool ComboBoxControl::OwnerDrawn() const { return (m_style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// The list owns the selection and no second copy is kept as the current one. Callers treat a
// negative value as "nothing selected", which also covers a box without a list.
int ComboBoxControl::CurSel() const
{
    const ListBoxControl* list = List();
    return list ? list->CurSel() : -1;
}

// The send is synchronous: the parent's handler runs to its end before this returns, and may
// change the selection, refill the list or destroy this window. Code after a call must not rely on
// values read before it.
void ComboBoxControl::Notify(WORD code)
{
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId()), code), reinterpret_cast<LPARAM>(m_hwnd));
}

std::wstring ComboBoxControl::ItemText(int index) const
{
    // An owner-drawn box without CBS_HASSTRINGS stores only a data value per item, so it has no
    // text to fetch and yields an empty string.
    if (index < 0 || !m_list || !(m_style & CBS_HASSTRINGS || !OwnerDrawn()))
        return {};
    const LRESULT length = SendMessage(m_list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    // The extra element is room for the terminator that LB_GETTEXT writes. For "abc" the length is
    // 3, the buffer 4, and the resize below cuts it back to the 3 characters copied; an error
    // result becomes an empty string.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT n =
        SendMessage(m_list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(n, 0)));
    return text;
}

// CB_ERR and LB_ERR are both -1, so a failure in the list can be returned to the caller of the
// combo box message as it is.
LRESULT ComboBoxControl::Forward(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_list)
        return CB_ERR;
    return SendMessage(m_list, msg, wParam, lParam);
}

// ---- Creation and sizes ---------------------------------------------------------------

void ComboBoxControl::OnCreate(const CREATESTRUCT& cs)
{
    // The list's size is computed in DroppedRect, so LBS_NOINTEGRALHEIGHT stops the list from
    // rounding it to whole rows.
    DWORD listStyle = WS_POPUP | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_COMBOBOX;
    if (m_style & WS_VSCROLL)
        listStyle |= WS_VSCROLL;
    if (m_style & CBS_OWNERDRAWFIXED)
        listStyle |= LBS_OWNERDRAWFIXED;
    if (m_style & CBS_OWNERDRAWVARIABLE)
        listStyle |= LBS_OWNERDRAWVARIABLE;
    if (m_style & CBS_HASSTRINGS)
        listStyle |= LBS_HASSTRINGS;
    if (m_style & CBS_SORT)
        listStyle |= LBS_SORT;
    if (m_style & CBS_DISABLENOSCROLL)
        listStyle |= LBS_DISABLENOSCROLL;
    // The creation parameter travels as a void pointer, so it must be converted to ListBoxHost*
    // before it is passed; a plain "this" could point to the wrong base when read back as a host.
    m_list = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kComboListClass, L"", listStyle, 0, 0,
                            std::max(cs.cx, 1), 1, m_hwnd, nullptr, nullptr, static_cast<ListBoxHost*>(this));
    // The order matters: the font gives a default field height, MeasureItems may replace it, and
    // only then is ClosedHeight final. With a field height of 18 the closed box is 24 high, so a
    // box created 200 high leaves 176 for the open list.
    m_fieldHeight = ControlLineHeight(m_font) + 2;
    MeasureItems();
    m_droppedHeight = std::max(0, cs.cy - ClosedHeight());
    // Marks the resize as the control's own, so that WM_WINDOWPOSCHANGING does not take it for a
    // new height of the open list.
    m_sizing = true;
    SetWindowPos(m_hwnd, nullptr, 0, 0, cs.cx, ClosedHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_sizing = false;
}

// An owner-drawn box asks its parent for the field's height (item -1) and the items' (0).
void ComboBoxControl::MeasureItems()
{
    if (!OwnerDrawn())
        return;
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    CRect client;
    GetClientRect(m_hwnd, &client);
    const int fontHeight = ControlLineHeight(m_font);
    for (const UINT item : {static_cast<UINT>(-1), 0u})
    {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = ControlId();
        mis.itemID = item;
        mis.itemWidth = static_cast<UINT>(client.Width());
        // The parent finds the defaults already filled in, so one that ignores the message keeps
        // them. The field's default is 2 more than the font height, as in OnCreate.
        mis.itemHeight = static_cast<UINT>(item == 0 ? fontHeight : fontHeight + 2);
        SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        // Only heights from 1 to 255 are accepted, the same range as in CB_SETITEMHEIGHT. Anything
        // else leaves the earlier value in force.
        if (mis.itemHeight == 0 || mis.itemHeight > 255)
            continue;
        if (item == 0)
            SendMessage(m_list, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(mis.itemHeight));
        else
            m_fieldHeight = static_cast<int>(mis.itemHeight);
    }
}

int ComboBoxControl::ClosedHeight() const { return m_fieldHeight + 2 * kFieldInset; }

// Applies a changed field height to the window while keeping its width. The height of the open
// list stays as it was, since m_sizing is set during the call.
void ComboBoxControl::UpdateHeights()
{
    CRect window;
    GetWindowRect(m_hwnd, &window);
    m_sizing = true;
    SetWindowPos(m_hwnd, nullptr, 0, 0, window.Width(), ClosedHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_sizing = false;
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Gives the number of rows to show, from the height left for the list. With 100 pixels and rows of
// 16 that is 6, but a list of 4 items gets 4. The minimum counts if a program has set it, or if
// not even one row fits. An empty list still opens one row high.
int ComboBoxControl::ListRows() const
{
    const ListBoxControl* list = List();
    if (!list)
        return 1;
    const int itemHeight = std::max(1, list->ItemHeight());
    int rows = m_droppedHeight / itemHeight;
    if (m_minVisibleSet || rows < 1)
        rows = std::max(rows, m_minVisible);
    return std::clamp(rows, 1, std::max(1, list->Count()));
}

CRect ComboBoxControl::DroppedRect() const
{
    CRect combo;
    GetWindowRect(m_hwnd, &combo);
    const ListBoxControl* list = List();
    CRect rect(0, 0, std::max(m_droppedWidth, combo.Width()), list ? list->ClientHeightFor(ListRows()) : 0);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(m_list, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtr(m_list, GWL_EXSTYLE));
    // Only the height of this rectangle is used: it starts as the height of the list's client area
    // and grows by the borders that the list's styles call for.
    CRect frame(0, 0, 0, rect.Height());
    AdjustWindowRectEx(&frame, style & ~WS_VSCROLL, FALSE, exStyle);
    int height = frame.Height();
    // Without integral height the list takes the extent it was given, not whole rows.
    if ((GetWindowLongPtr(m_hwnd, GWL_STYLE) & CBS_NOINTEGRALHEIGHT) && m_droppedHeight > 0)
        height = m_droppedHeight;
    // The list opens below the box and flips above it only if it would pass the bottom of the
    // screen and fits above. On a screen 1080 high, a box from 1000 to 1024 with a list of 176
    // opens at 824. If neither side has room, it stays below.
    int top = combo.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && combo.top - height >= 0)
        top = combo.top - height;
    // A list wider than its box moves left rather than run off the screen's right edge.
    int left = combo.left;
    // On a screen 1920 wide, a list 300 wide under a box at 1700 moves to 1620. The lower limit of
    // 0 keeps the left edge visible when the list is wider than the screen.
    if (rect.Width() > combo.Width())
        left = std::max(0, std::min(left, GetSystemMetrics(SM_CXSCREEN) - rect.Width()));
    return CRect(left, top, left + rect.Width(), top + height);
}

// ---- Dropping down and closing --------------------------------------------------------

void ComboBoxControl::DropDown(bool buttonHeld)
{
    if (m_dropped || !m_list)
        return;
    // Sent before anything is measured, so that an owner can fill the list in its handler and
    // DroppedRect counts the new items. The handler may also destroy the box or open the list
    // itself, hence the second check below.
    Notify(CBN_DROPDOWN);
    if (!IsWindow(m_hwnd) || m_dropped)
        return;
    ListBoxControl* list = List();
    // Two values that start equal and can drift apart: m_selAtDrop is what a cancel goes back to,
    // m_notifiedSel is the last selection the owner knows of. Moving through the open list with
    // the keys changes only the second.
    m_selAtDrop = m_notifiedSel = list->CurSel();
    const CRect rect = DroppedRect();
    SetWindowPos(m_list, HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    list->SelectOnly(m_selAtDrop);
    m_dropped = true;
    list->SetDropped(true, buttonHeld);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// A choice ends the drop-down first and notifies afterwards: an owner that changes the
// selection while handling CBN_CLOSEUP sees its own selection when CBN_SELCHANGE arrives.
void ComboBoxControl::CloseUp(CloseReason reason)
{
    // Closing sends notifications and takes the list out of its dropped state, either of which can
    // lead back here, for instance through OnListCaptureLost. m_closing turns such nested calls
    // into no-ops, so each notification goes out once per closing.
    if (!m_dropped || m_closing)
        return;
    m_closing = true;
    ListBoxControl* list = List();
    if (reason == CloseReason::Chosen)
        Notify(CBN_SELENDOK);
    if (reason == CloseReason::Cancelled)
    {
        Notify(CBN_SELENDCANCEL);
        if (list)
            list->SelectOnly(m_selAtDrop);
    }
    // Cleared before the list is hidden and CBN_CLOSEUP is sent, so a handler that asks for
    // CB_GETDROPPEDSTATE gets FALSE.
    m_dropped = false;
    if (list)
        list->SetDropped(false, false);
    if (m_list)
        ShowWindow(m_list, SW_HIDE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    Notify(CBN_CLOSEUP);
    const int now = CurSel();
    // A choice is reported even if the same item was picked again. A cancel is reported only if it
    // took back something the owner had been told: opened at item 2, moved by key to 5, then
    // Escape restores 2, and the owner needs to hear of it. Closing by program sends no
    // CBN_SELCHANGE.
    if (reason == CloseReason::Chosen || (reason == CloseReason::Cancelled && now != m_notifiedSel))
    {
        m_notifiedSel = now;
        Notify(CBN_SELCHANGE);
    }
    m_closing = false;
}

// The selection must be set before CloseUp, whose notifications lead the owner to read the current
// item.
void ComboBoxControl::OnListChosen(int index)
{
    if (ListBoxControl* list = List())
        list->SelectOnly(index);
    CloseUp(CloseReason::Chosen);
}

// A click elsewhere counts as a cancel, so the selection from the time of opening returns.
void ComboBoxControl::OnListClickOutside(POINT) { CloseUp(CloseReason::Cancelled); }

void ComboBoxControl::OnListCaptureLost() { CloseUp(CloseReason::Cancelled); }

// The user moved the selection with a key or the wheel.
void ComboBoxControl::SelectByUser(int index)
{
    // A negative index and the current index are both ignored, so callers can pass on a failed
    // search or a clamped position without testing it, and the owner is not told of a change that
    // did not happen.
    ListBoxControl* list = List();
    if (!list || index < 0 || index == list->CurSel())
        return;
    list->SelectOnly(index);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    // Recorded before the notification, so that a cancel coming from within the handler already
    // compares against the value being reported.
    m_notifiedSel = index;
    Notify(CBN_SELCHANGE);
}

// ---- Input ----------------------------------------------------------------------------

bool ComboBoxControl::OnKeyDown(UINT vk, bool alt)
{
    // F4 and Alt with Up or Down both open and close the list; closing it this way accepts the
    // selection, as Enter does. A return of false sends the key on to DefWindowProc.
    const bool toggle = vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP));
    if (m_dropped)
    {
        if (toggle || vk == VK_RETURN)
        {
            CloseUp(CloseReason::Chosen);
            return true;
        }
        if (vk == VK_ESCAPE)
        {
            CloseUp(CloseReason::Cancelled);
            return true;
        }
    }
    else if (toggle)
    {
        DropDown(false);
        return true;
    }
    // Other Alt combinations are left to DefWindowProc, which handles system keys such as Alt+F4.
    if (alt)
        return false;
    const ListBoxControl* list = List();
    // The number of visible rows goes along for keys that move by a page. This path serves the
    // closed box too, so keys can change the selection without opening the list.
    const int target = list ? list->IndexForKey(vk, ListRows()) : -1;
    if (target < 0)
        return false;
    SelectByUser(target);
    return true;
}

void ComboBoxControl::OnChar(wchar_t ch)
{
    // Enter, Escape, Tab and Backspace also arrive as WM_CHAR with codes below the space; they
    // must not start a text search.
    if (ch < L' ')
        return;
    if (const ListBoxControl* list = List())
        SelectByUser(list->PrefixMatch(list->CurSel(), ch));
}

void ComboBoxControl::OnWheel(short delta)
{
    if (m_dropped)
    {
        // The delta travels in the high word as an unsigned WORD; its bits are unchanged, so the
        // list reads the same signed value back.
        SendMessage(m_list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return;
    }
    const ListBoxControl* list = List();
    if (!list || list->Count() == 0 || delta == 0)
        return;
    const int from = list->CurSel();
    const int step = delta > 0 ? -1 : 1;
    // A closed box moves one item per message, whatever the size of the delta: from item 3, a
    // positive delta gives 2 and a negative one 4. With nothing selected, either direction picks
    // item 0. At the ends the clamp yields the current index, which SelectByUser ignores.
    SelectByUser(std::clamp(from < 0 ? 0 : from + step, 0, list->Count() - 1));
}

void ComboBoxControl::OnButtonDown()
{
    if (m_dropped)
    {
        CloseUp(CloseReason::Cancelled);
        return;
    }
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    // Setting the focus runs handlers in other windows, which may destroy this one or move the
    // focus on. The list opens only if the box still exists and really has the focus.
    if (!IsWindow(m_hwnd) || GetFocus() != m_hwnd)
        return;
    DropDown(true);
}

// ---- Messages -------------------------------------------------------------------------

LRESULT ComboBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (const UINT listMsg = ListMessageFor(msg))
    {
        // The box is repainted only if the selected index moved, or for the two messages that may
        // change the shown text without moving it. Adding strings that leave the index alone costs
        // no repaint. Changes made through these messages send no CBN_SELCHANGE from here.
        const int before = CurSel();
        const LRESULT r = Forward(listMsg, wParam, lParam);
        if (CurSel() != before || msg == CB_SETCURSEL || msg == CB_RESETCONTENT)
            InvalidateRect(m_hwnd, nullptr, TRUE);
        return r;
    }
    switch (msg)
    {
    case WM_CREATE:
        OnCreate(*reinterpret_cast<CREATESTRUCT*>(lParam));
        // Returning -1 from WM_CREATE makes window creation fail, so no box stays alive without
        // its list.
        return m_list ? 0 : -1;
    case WM_DESTROY:
        if (m_list)
        {
            // CloseUp is bypassed here, so a box destroyed while open sends its parent no closing
            // notifications.
            if (m_dropped)
            {
                m_dropped = false;
                List()->SetDropped(false, false);
            }
            DestroyWindow(m_list);
            m_list = nullptr;
        }
        return 0;
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // With a closed height of 24, a request for 150 leaves the box at 24 and gives the list
        // 126. A request for exactly 24 is not touched, so an owner that sets the box to its
        // present size does not shrink the open list to nothing.
        if (!(pos->flags & SWP_NOSIZE) && !m_sizing && pos->cy != ClosedHeight())
        {
            // The height given beyond the box is the height of the open list.
            m_droppedHeight = std::max(0, pos->cy - ClosedHeight());
            pos->cy = ClosedHeight();
        }
        return 0;
    }
    case WM_SETFONT:
        m_font = wParam ? reinterpret_cast<HFONT>(wParam) : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        if (m_list)
            SendMessage(m_list, WM_SETFONT, wParam, 0);
        // The font decides the field height only while nobody else has: a height measured by the
        // parent or set with CB_SETITEMHEIGHT survives a change of font.
        if (!OwnerDrawn() && !m_fieldHeightSet)
            m_fieldHeight = ControlLineHeight(m_font) + 2;
        UpdateHeights();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_GETTEXT: {
        // The size in wParam includes the terminator. For "abcdef" and a size of 4, "abc" is
        // copied and 3 returned. A size of 0 must stop here, because wParam - 1 would wrap around
        // to a huge count.
        if (!lParam || wParam == 0)
            return 0;
        const std::wstring text = ItemText(CurSel());
        const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
        auto* out = reinterpret_cast<LPWSTR>(lParam);
        std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(copied), out);
        out[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(ItemText(CurSel()).size());
    case WM_SETTEXT: {
        // The box has no free text, so setting its text means selecting the item that matches it
        // exactly; without a match nothing changes. A start of -1 searches the whole list.
        const LRESULT found = Forward(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
        if (found == LB_ERR)
            return CB_ERR;
        Forward(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_GETDLGCODE:
        // While the list is open the box claims every key message, so that Enter and Escape close
        // the list instead of pressing the dialog's default or cancel button.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_dropped ? DLGC_WANTMESSAGE : 0);
    case WM_SETFOCUS:
        m_focused = true;
        InvalidateRect(m_hwnd, nullptr, TRUE);
        Notify(CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Closing comes first, so the owner receives the closing notifications before
        // CBN_KILLFOCUS.
        CloseUp(CloseReason::Cancelled);
        m_focused = false;
        InvalidateRect(m_hwnd, nullptr, TRUE);
        Notify(CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        if (!wParam)
            CloseUp(CloseReason::Cancelled);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case WM_CANCELMODE:
        CloseUp(CloseReason::Cancelled);
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown();
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam), false))
            return 0;
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    case WM_SYSKEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam), true))
            return 0;
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    case WM_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself; erasing beforehand would only add flicker.
        return 1;
    // Closing with CB_SHOWDROPDOWN keeps the current selection and sends CBN_CLOSEUP alone, since
    // the program, not the user, ended the drop-down.
    case CB_SHOWDROPDOWN:
        if (wParam)
            DropDown(false);
        else
            CloseUp(CloseReason::Program);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        if (!lParam)
            return FALSE;
        CRect combo;
        GetWindowRect(m_hwnd, &combo);
        const CRect list = DroppedRect();
        // The smallest rectangle around box and open list, whether the list lies below or above.
        // It is computed from DroppedRect, so it also answers while the list is closed.
        CRect both(combo.left, std::min(combo.top, list.top), std::max(combo.right, list.right),
                   std::max(combo.bottom, list.bottom));
        *reinterpret_cast<RECT*>(lParam) = both;
        return TRUE;
    }
    case CB_SETITEMHEIGHT: {
        const int height = static_cast<int>(LOWORD(static_cast<WPARAM>(lParam)));
        const auto index = static_cast<LONG_PTR>(wParam);
        if (height <= 0 || height > 255 || index < -1)
            return CB_ERR;
        // Index -1 sets the height of the selection field and from then on shields it from font
        // changes. Any index from 0 up is sent to the list as index 0.
        if (index == -1)
        {
            m_fieldHeight = height;
            m_fieldHeightSet = true;
            UpdateHeights();
            return CB_OKAY;
        }
        return Forward(LB_SETITEMHEIGHT, 0, height);
    }
    case CB_GETITEMHEIGHT: {
        const auto index = static_cast<LONG_PTR>(wParam);
        if (index < -1)
            return CB_ERR;
        return index == -1 ? m_fieldHeight : Forward(LB_GETITEMHEIGHT, 0, 0);
    }
    // Both messages answer with the width in effect, which is never below that of the box: 80 set
    // on a box 120 wide returns 120. The value is next used when DroppedRect runs.
    case CB_SETDROPPEDWIDTH:
    case CB_GETDROPPEDWIDTH: {
        if (msg == CB_SETDROPPEDWIDTH)
        {
            if (static_cast<LONG_PTR>(wParam) < 0)
                return CB_ERR;
            m_droppedWidth = static_cast<int>(wParam);
        }
        CRect combo;
        GetWindowRect(m_hwnd, &combo);
        return std::max(m_droppedWidth, combo.Width());
    }
    case CB_SETMINVISIBLE:
        if (static_cast<LONG_PTR>(wParam) <= 0)
            return FALSE;
        m_minVisible = static_cast<int>(wParam);
        m_minVisibleSet = true;
        return TRUE;
    case CB_GETMINVISIBLE:
        return m_minVisible;
    case CB_GETCOMBOBOXINFO: {
        auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
        if (!info || info->cbSize != sizeof(COMBOBOXINFO))
            return FALSE;
        info->rcItem = FieldRect();
        info->rcButton = ButtonRect();
        info->stateButton = m_dropped ? STATE_SYSTEM_PRESSED : 0;
        info->hwndCombo = m_hwnd;
        // There is no edit child, so the box names itself as the item window.
        info->hwndItem = m_hwnd;
        info->hwndList = m_list;
        return TRUE;
    }
    case CB_SETEXTENDEDUI:
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return FALSE;
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

// ---- Painting -------------------------------------------------------------------------

CRect ComboBoxControl::ButtonRect() const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    // With a client area of 120 by 24 and a scroll bar width of 17, the button spans 102 to 119
    // across and 1 to 23 down. The maximum keeps its left edge inside the border when the box is
    // narrower than the button.
    return CRect(std::max(client.left + kFrame, client.right - kFrame - width), client.top + kFrame,
                 client.right - kFrame, client.bottom - kFrame);
}

CRect ComboBoxControl::FieldRect() const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    const CRect button = ButtonRect();
    // Continuing that example, the field runs from 3 to 101, one pixel short of the button, and
    // with a field height of 18 from 3 to 21 down. In a very narrow box its width becomes 0, not
    // negative.
    return CRect(client.left + kFieldInset, client.top + kFieldInset,
                 std::max(client.left + kFieldInset, button.left - 1), client.top + kFieldInset + m_fieldHeight);
}

void ComboBoxControl::DrawField(HDC hdc, const CRect& field)
{
    CDC* dc = CDC::FromHandle(hdc);
    const int sel = CurSel();
    const bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    // While the list is open it shows the selection itself, so the field drops its highlight and
    // focus rectangle.
    const bool highlighted = m_focused && !m_dropped && enabled;
    if (OwnerDrawn())
    {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = ControlId();
        // With nothing selected the parent is still asked to draw, with item -1 and data 0, so
        // that it can paint an empty field.
        dis.itemID = sel >= 0 ? static_cast<UINT>(sel) : static_cast<UINT>(-1);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        dis.hwndItem = m_hwnd;
        dis.hDC = hdc;
        dis.rcItem = field;
        dis.itemData = sel >= 0 ? static_cast<ULONG_PTR>(Forward(LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)) : 0;
        SendMessage(GetParent(m_hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    if (highlighted)
        dc->FillSolidRect(field, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(!enabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    const std::wstring text = ItemText(sel);
    if (!text.empty())
    {
        CRect textRect = field;
        textRect.left += kTextIndent;
        dc->DrawText(text.c_str(), static_cast<int>(text.size()), &textRect,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (highlighted)
        dc->DrawFocusRect(field);
}

void ComboBoxControl::DrawButton(HDC hdc, const CRect& button)
{
    CDC* dc = CDC::FromHandle(hdc);
    dc->FillSolidRect(button, GetSysColor(m_dropped ? COLOR_3DLIGHT : COLOR_BTNFACE));
    dc->FillSolidRect(button.left, button.top, 1, button.Height(), GetSysColor(COLOR_BTNSHADOW));
    // A small solid triangle pointing down.
    const COLORREF color = GetSysColor(IsWindowEnabled(m_hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const CPoint c = button.CenterPoint();
    constexpr int kRows = 4;
    for (int i = 0; i < kRows; ++i)
    {
        // The half width runs 3, 2, 1, 0, which gives rows 7, 5, 3 and 1 pixels wide, centred on
        // the middle of the button.
        const int half = kRows - 1 - i;
        dc->FillSolidRect(c.x - half, c.y - kRows / 2 + i, 2 * half + 1, 1, color);
    }
}

void ComboBoxControl::Paint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwnd, &ps);
    if (CDC* dc = CDC::FromHandle(hdc))
    {
        CRect client;
        GetClientRect(m_hwnd, &client);
        const bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
        dc->FillSolidRect(client, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
        dc->Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        // The font is selected before DrawField because an owner-drawn field is painted by the
        // parent on this same device context. The old font goes back in before EndPaint releases
        // the context.
        HGDIOBJ oldFont = dc->SelectObject(m_font);
        DrawField(hdc, FieldRect());
        dc->SelectObject(oldFont);
        DrawButton(hdc, ButtonRect());
    }
    EndPaint(m_hwnd, &ps);
}

// ---- Class ----------------------------------------------------------------------------

namespace
{
void RegisterComboBoxClass()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &ComboBoxControl::Proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_COMBOBOX;
    RegisterClass(&wc);
}
// Being a namespace-scope object, it hands over the registration function during static
// initialisation, without a call from other code.
const ControlClassRegistrar kRegistrar(&RegisterComboBoxClass);
}  // namespace
