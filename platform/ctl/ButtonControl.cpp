/*
 * Implements the button window class, covering push, check, radio, group-box and owner-drawn
 * buttons, with the type in the window style selecting the behaviour. Mouse and space-bar messages
 * reach Handle, which tracks a press in progress; a completed press goes to Click, which updates
 * the check state of the automatic types and then tells the parent. State changes only invalidate
 * the window, and Paint later picks the drawing routine. Messages to the parent are synchronous
 * and may destroy the button, so code that continues after one keeps a copy of the handle and
 * tests it with IsWindow before using members.
 */
#include "platform/ctl/ButtonControl.h"

#include <algorithm>
#include <string>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlGlyphs.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{
constexpr int kBoxSize = 13;
constexpr int kBoxGap = 4;

void Register() { ButtonControl::RegisterClass(); }
const ControlClassRegistrar kRegistrar(&Register);

HFONT FontOf(HWND hwnd) { return ControlFontOrDefault(reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0))); }
}  // namespace

void ButtonControl::RegisterClass()
{
    WNDCLASS wc;
    // Without this style the second press of a double click arrives as an ordinary WM_LBUTTONDOWN,
    // and BN_DOUBLECLICKED would never be sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &ButtonControl::Proc;
    wc.lpszClassName = WC_BUTTON;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    ::RegisterClass(&wc);
}

LRESULT ButtonControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<ButtonControl>(hwnd, msg, wParam, lParam);
}

DWORD ButtonControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

bool ButtonControl::IsPushType() const
{
    const DWORD t = Type();
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_PUSHBOX || t == BS_USERBUTTON;
}
bool ButtonControl::IsCheckType() const
{
    const DWORD t = Type();
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool ButtonControl::IsRadioType() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }
bool ButtonControl::IsFocused() const { return GetFocus() == m_hwnd; }

// The parent gets the control ID in the low word and the code in the high word, so ID 100 with
// code 5 arrives as 0x50064. The call returns only after the parent has handled it, by which time
// this button may no longer exist.
void ButtonControl::Notify(WORD code)
{
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                reinterpret_cast<LPARAM>(m_hwnd));
}

void ButtonControl::SetPushed(bool pushed)
{
    // Mouse moves during a drag call this constantly; only a real change costs a repaint.
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

// Stores a check state after fitting it to the type: push buttons ignore it, and BST_INDETERMINATE
// on a two-state button becomes BST_CHECKED. The parent is not notified, so setting the state by
// message does not look like a click.
void ButtonControl::SetCheck(WPARAM check)
{
    if (!IsCheckType() && !IsRadioType())
        return;
    if (check == BST_INDETERMINATE && Type() != BS_3STATE && Type() != BS_AUTO3STATE)
        check = BST_CHECKED;
    check = std::min<WPARAM>(check, BST_INDETERMINATE);
    if (m_check == check)
        return;
    m_check = check;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

// Clears the other automatic radio buttons of the group, then checks this one. With siblings A
// (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A, clears A and B, and stops at D.
void ButtonControl::CheckInGroup()
{
    // The group runs from the nearest WS_GROUP sibling at or before this one to the next.
    HWND first = m_hwnd;
    while (!(GetWindowLongPtr(first, GWL_STYLE) & WS_GROUP))
    {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev)
            break;
        first = prev;
    }
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT))
    {
        // The first window usually carries WS_GROUP itself, so it has to be exempt or the walk
        // would end before clearing anything.
        if (h != first && (GetWindowLongPtr(h, GWL_STYLE) & WS_GROUP))
            break;
        if (h == m_hwnd || GetClassNameOf(h) != WC_BUTTON)
            continue;
        // Radio buttons of the non-automatic type keep their state, because the parent manages
        // those.
        if ((GetWindowLongPtr(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SetCheck(BST_CHECKED);
}

// The check state changes before BN_CLICKED goes out, so a parent that asks for BM_GETCHECK in its
// handler sees the new value. Types without automatic behaviour only notify and leave the state to
// the parent.
void ButtonControl::Click()
{
    const HWND hwnd = m_hwnd;
    switch (Type())
    {
    case BS_AUTOCHECKBOX:
        // An indeterminate box goes to checked, not to unchecked.
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles unchecked, checked, indeterminate and back to unchecked: 0, 1, 2, 0.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        CheckInGroup();
        break;
    default:
        break;
    }
    if (IsWindow(hwnd))
        Notify(BN_CLICKED);
}

// Tells the dialog keyboard handling what kind of control this is. The two push-button codes let
// it move the default-button role as focus changes, and owner-drawn buttons take part in that as
// ordinary push buttons.
LRESULT ButtonControl::DialogCode() const
{
    switch (Type())
    {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

void ButtonControl::OnButtonDown(bool doubleClick)
{
    const HWND hwnd = m_hwnd;
    // Radio and owner-drawn buttons report double clicks unasked; the other types do so only with
    // BS_NOTIFY. The press then continues as usual, because this message replaces the second
    // button-down and rapid clicking would otherwise lose every other click.
    if (doubleClick && (IsRadioType() || Type() == BS_OWNERDRAW || (Style() & BS_NOTIFY)))
    {
        Notify(BN_DOUBLECLICKED);
        if (!IsWindow(hwnd))
            return;
    }
    // Moving the focus runs the handlers of both windows involved, and those can destroy this one.
    SetFocus(m_hwnd);
    if (!IsWindow(hwnd))
        return;
    // Capture brings the button-up here even when the mouse is released outside, so a press cannot
    // be left hanging.
    SetCapture(m_hwnd);
    m_mouseDown = true;
    SetPushed(true);
}

void ButtonControl::OnButtonUp(CPoint client)
{
    if (!m_mouseDown)
        return;
    // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise be treated as an
    // interrupted press.
    m_mouseDown = false;
    CRect r;
    GetClientRect(m_hwnd, r);
    const bool inside = r.PtInRect(client);
    SetPushed(false);
    ReleaseCapture();
    // Comes last because the parent may destroy the button while handling it. Releasing outside
    // the client area cancels the press without a click.
    if (inside)
        Click();
}

LRESULT ButtonControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const bool groupBox = Type() == BS_GROUPBOX;
    switch (msg)
    {
    case WM_NCHITTEST:
        // Lets the mouse through to whatever lies beneath, so controls framed by a group box stay
        // clickable.
        if (groupBox)
            return HTTRANSPARENT;
        break;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the erase is done, which avoids a flash before painting; the paint routines fill
        // what they need.
        return TRUE;
    case WM_GETDLGCODE:
        return DialogCode();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!groupBox)
            OnButtonDown(msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        if (m_mouseDown)
        {
            CRect r;
            GetClientRect(m_hwnd, r);
            // Dragging off the button pops it up and dragging back presses it again, while the
            // press itself stays active.
            SetPushed(r.PtInRect(CPoint::FromLParam(lParam)));
        }
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(CPoint::FromLParam(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Something else took the capture, so the press is dropped without a click.
        if (m_mouseDown)
        {
            m_mouseDown = false;
            SetPushed(false);
        }
        return 0;
    case WM_KEYDOWN:
        // Bit 30 is set when the key was already down, which filters out auto-repeat. A space
        // press is also refused during a mouse press, so the two cannot overlap.
        if (wParam == VK_SPACE && !groupBox && !m_mouseDown && !(lParam & (1 << 30)))
        {
            m_spaceDown = true;
            SetPushed(true);
            return 0;
        }
        break;
    case WM_KEYUP:
        // Acts only if the key went down here; a space pressed in another control and released
        // after focus moved does nothing.
        if (wParam == VK_SPACE && m_spaceDown)
        {
            m_spaceDown = false;
            SetPushed(false);
            Click();
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L' ')
            return 0;  // the space key acts on key up
        break;
    case WM_SETFOCUS:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        if (Style() & BS_NOTIFY)
            Notify(BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS: {
        // Losing focus abandons a space press. The handle is copied because BN_KILLFOCUS may
        // destroy the button before the capture check.
        const HWND hwnd = m_hwnd;
        if (m_spaceDown)
        {
            m_spaceDown = false;
            SetPushed(false);
        }
        InvalidateRect(m_hwnd, nullptr, FALSE);
        if (Style() & BS_NOTIFY)
            Notify(BN_KILLFOCUS);
        // Giving up the capture also ends a mouse press, through WM_CAPTURECHANGED.
        if (IsWindow(hwnd) && GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    }
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        // The default handler must store the new text first, since the repaint reads it back from
        // the window.
        const LRESULT r = DefWindowProc(m_hwnd, msg, wParam, lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return r;
    }
    case BM_GETCHECK:
        return static_cast<LRESULT>(m_check);
    case BM_SETCHECK:
        SetCheck(wParam);
        return 0;
    case BM_GETSTATE:
        return static_cast<LRESULT>(m_check | (m_pushed ? BST_PUSHED : 0) | (IsFocused() ? BST_FOCUS : 0));
    case BM_SETSTATE:
        SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // Only the low 16 bits, which hold the button styles, are replaced; the general window
        // styles above them survive. Style 0x50010000 with wParam 1 becomes 0x50010001.
        const DWORD style = (Style() & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFFu);
        SetWindowLongPtr(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        if (lParam)
            InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case BM_CLICK:
        // Clicks directly, with no pressed look and no change of focus or capture.
        if (IsWindowEnabled(m_hwnd) && !groupBox)
            Click();
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// Asks the parent for a background brush, which also gives it the chance to set colours in the DC.
// With no parent, or a null answer, the default handler supplies the brush.
HBRUSH ButtonControl::Background(CDC& dc, UINT ctlColorMsg)
{
    HWND parent = GetParent(m_hwnd);
    LRESULT brush = 0;
    if (parent)
        brush = SendMessage(parent, ctlColorMsg, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                            reinterpret_cast<LPARAM>(m_hwnd));
    if (!brush)
        brush = DefWindowProc(m_hwnd, ctlColorMsg, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                              reinterpret_cast<LPARAM>(m_hwnd));
    return reinterpret_cast<HBRUSH>(brush);
}

void ButtonControl::DrawLabel(CDC& dc, CRect rect, UINT format, bool focusRect)
{
    const std::wstring text = GetWindowTextString(m_hwnd);
    dc.SetBkMode(TRANSPARENT);
    // Set after the parent has had its say about colours, so a disabled label is grey regardless.
    if (!IsWindowEnabled(m_hwnd))
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    if (Style() & BS_MULTILINE)
        format = (format & ~DT_SINGLELINE) | DT_WORDBREAK;
    dc.DrawText(text.c_str(), -1, rect, format);
    if (focusRect && IsFocused() && !text.empty())
    {
        // The second DrawText only measures. The focus frame then hugs the text: a 13-pixel line
        // in a 20-pixel rectangle starts 3 pixels down, matching the vertical centring.
        CRect measured = rect;
        dc.DrawText(text.c_str(), -1, measured, format | DT_CALCRECT);
        CRect focus = rect;
        if (!(format & DT_CENTER))
            focus.right = std::min(rect.right, measured.right);
        else
            focus.DeflateRect(std::max(0, (rect.Width() - measured.Width()) / 2), 0);
        focus.top = rect.top + std::max(0, (rect.Height() - measured.Height()) / 2);
        focus.bottom = focus.top + measured.Height();
        focus.InflateRect(1, 1);
        // Growing by a pixel can push the frame to -1, so it is cut at the client origin; 32767
        // leaves the far sides alone in practice.
        focus &= CRect(0, 0, 32767, 32767);
        dc.DrawFocusRect(focus);
    }
}

void ButtonControl::Paint()
{
    PAINTSTRUCT ps;
    // BeginPaint validates the update region and must be paired with EndPaint even when no DC
    // wrapper is available.
    HDC hdc = BeginPaint(m_hwnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    if (dc)
    {
        CRect client;
        GetClientRect(m_hwnd, client);
        // Selected before the choice of routine because text is measured as well as drawn with it.
        dc->SelectObject(FontOf(m_hwnd));
        if (Type() == BS_OWNERDRAW)
            PaintOwnerDrawn(hdc, client);
        else if (Type() == BS_GROUPBOX)
            PaintGroup(*dc, client);
        else if ((IsCheckType() || IsRadioType()) && !(Style() & BS_PUSHLIKE))
            PaintCheckOrRadio(*dc, client);
        else
            PaintPush(*dc, client);
    }
    EndPaint(m_hwnd, &ps);
}

void ButtonControl::PaintPush(CDC& dc, const CRect& client)
{
    // The returned brush is ignored and the text colour is set again below, so the parent cannot
    // recolour a push button this way.
    Background(dc, WM_CTLCOLORBTN);
    // A push-like check or radio button stays down for as long as it is checked or indeterminate.
    const bool down = m_pushed || ((Style() & BS_PUSHLIKE) && m_check != BST_UNCHECKED);
    dc.FillSolidRect(client, GetSysColor(down ? COLOR_3DLIGHT : COLOR_BTNFACE));
    const bool isDefault = Type() == BS_DEFPUSHBUTTON;
    const COLORREF edge = GetSysColor(isDefault ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
    CRect frame = client;
    dc.Draw3dRect(frame, edge, edge);
    if (isDefault)
    {
        frame.DeflateRect(1, 1);
        dc.Draw3dRect(frame, edge, edge);
    }
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect text = client;
    text.DeflateRect(4, 2);
    if (down)
        text.OffsetRect(1, 1);
    DrawLabel(dc, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false);
    if (IsFocused())
    {
        CRect focus = client;
        focus.DeflateRect(3, 3);
        dc.DrawFocusRect(focus);
    }
}

void ButtonControl::PaintCheckOrRadio(CDC& dc, const CRect& client)
{
    HBRUSH brush = Background(dc, WM_CTLCOLORSTATIC);
    if (brush)
        FillRect(dc.GetSafeHdc(), client, brush);
    const bool leftText = (Style() & BS_LEFTTEXT) != 0;
    // Centres the box vertically: in a client area 20 pixels high it covers 3 to 16.
    const int top = client.top + (client.Height() - kBoxSize) / 2;
    const int left = leftText ? client.right - kBoxSize : client.left;
    const CRect box(left, top, left + kBoxSize, top + kBoxSize);
    const bool enabled = IsWindowEnabled(m_hwnd);
    // The box turns grey while pressed, showing the press before the check state changes.
    const COLORREF paper = GetSysColor(m_pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (IsRadioType())
    {
        // The ring is made of stacked discs: 13 pixels in the edge colour, 11 of paper on top, and
        // a 5-pixel dot when checked.
        DrawDiscGlyph(dc, box, GetSysColor(COLOR_BTNSHADOW));
        CRect inner = box;
        inner.DeflateRect(1, 1);
        DrawDiscGlyph(dc, inner, paper);
        if (m_check)
        {
            CRect dot = box;
            dot.DeflateRect(4, 4);
            DrawDiscGlyph(dc, dot, ink);
        }
    }
    else
    {
        dc.FillSolidRect(box, paper);
        const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
        dc.Draw3dRect(box, frame, frame);
        CRect mark = box;
        mark.DeflateRect(2, 2);
        if (m_check == BST_CHECKED)
            DrawCheckGlyph(dc, mark, ink);
        else if (m_check == BST_INDETERMINATE)
            dc.FillSolidRect(CRect(mark.left + 1, mark.top + 1, mark.right - 1, mark.bottom - 1),
                             GetSysColor(COLOR_GRAYTEXT));
    }
    // The label takes the side the box leaves free. With the box on the left, text starts 18
    // pixels in: 13 for the box, 4 for the gap and 1 for the inset.
    CRect text = client;
    if (leftText)
        text.right = box.left - kBoxGap;
    else
        text.left = box.right + kBoxGap;
    text.DeflateRect(1, 0);
    const UINT align = leftText ? DT_RIGHT : DT_LEFT;
    DrawLabel(dc, text, align | DT_VCENTER | DT_SINGLELINE, true);
}

void ButtonControl::PaintGroup(CDC& dc, const CRect& client)
{
    HBRUSH brush = Background(dc, WM_CTLCOLORSTATIC);
    const std::wstring text = GetWindowTextString(m_hwnd);
    TEXTMETRICW tm;
    dc.GetTextMetrics(&tm);
    // The frame starts halfway down the title line, so the title sits across its top edge; a
    // 16-pixel font puts the edge at 8.
    const int half = tm.tmHeight / 2;
    CRect frame(client.left, client.top + half, client.right, client.bottom);
    const COLORREF edge = GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(frame, edge, edge);
    if (text.empty())
        return;
    CRect label(client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight);
    CRect measured = label;
    dc.DrawText(text.c_str(), -1, measured, DT_SINGLELINE | DT_CALCRECT);
    // A short title ends 2 pixels past its text, while a long one stops at the right margin and is
    // drawn with an ellipsis.
    label.right = std::min(label.right, measured.right + 2);
    // Widened by 2 pixels only while the frame line is erased behind the title, then restored so
    // that the text starts at its proper place. The frame must already be drawn by then.
    label.left -= 2;
    if (brush)
        FillRect(dc.GetSafeHdc(), label, brush);
    label.left += 2;
    DrawLabel(dc, label, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS, false);
}

// Leaves all drawing to the parent, and without one nothing appears. The structure lives on the
// stack and the DC belongs to the current paint, so the parent may use both only during the
// message.
void ButtonControl::PaintOwnerDrawn(HDC hdc, const CRect& client)
{
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(m_hwnd));
    dis.itemID = 0;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (m_pushed ? ODS_SELECTED : 0) | (IsFocused() ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(m_hwnd) ? 0 : ODS_DISABLED) | (m_check ? ODS_CHECKED : 0);
    dis.hwndItem = m_hwnd;
    dis.hDC = hdc;
    dis.rcItem = client;
    SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}
