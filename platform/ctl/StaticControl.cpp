/*
 * Draws a window whose style picks what it shows: text, an icon or bitmap, or a filled, framed or
 * etched shape. Handle answers the messages, Paint lays the background where one is needed and
 * passes on to PaintText, PaintImage or PaintShape by kind, and SetImage stores a picture, fits
 * the window to it and asks for a repaint. Style, text, font and enabled state are read afresh for
 * each paint, so a change shows once the window is invalidated. Clicks and enable changes are
 * reported to the parent through Notify when the style has SS_NOTIFY.
 */
#include "platform/ctl/StaticControl.h"

#include <string>

#include "platform/ctl/ControlFont.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/Icon.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{
void Register() { StaticControl::RegisterClass(); }
const ControlClassRegistrar kRegistrar(&Register);

HFONT FontOf(HWND hwnd) { return ControlFontOrDefault(reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0))); }
}  // namespace

void StaticControl::RegisterClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &StaticControl::Proc;
    wc.lpszClassName = WC_STATIC;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    ::RegisterClass(&wc);
}

LRESULT StaticControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<StaticControl>(hwnd, msg, wParam, lParam);
}

DWORD StaticControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

void StaticControl::Notify(WORD code)
{
    if (!(Style() & SS_NOTIFY))
        return;
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                reinterpret_cast<LPARAM>(m_hwnd));
}

LRESULT StaticControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_NCHITTEST:
        // A label without SS_NOTIFY lets the mouse through to the window beneath, so the button
        // messages below do not normally reach it.
        return (Style() & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        Notify(STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        Notify(STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        Notify(wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_SETTEXT: {
        // The default handler stores the text first; PaintText reads it back from the window.
        const LRESULT r = DefWindowProc(m_hwnd, msg, wParam, lParam);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return r;
    }
    case STM_SETICON:
        return SetImage(IMAGE_ICON, static_cast<LPARAM>(wParam));
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(m_icon);
    case STM_SETIMAGE:
        return SetImage(wParam, lParam);
    case STM_GETIMAGE:
        if (wParam == IMAGE_ICON || wParam == IMAGE_CURSOR)
            return reinterpret_cast<LRESULT>(m_icon);
        if (wParam == IMAGE_BITMAP)
            return reinterpret_cast<LRESULT>(m_bitmap);
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// Swaps the handle and answers the previous one, so that the caller can free it; neither is
// destroyed here. Icons and cursors share one slot. The type is not compared with the control's
// kind: a bitmap given to an SS_ICON control is kept and can be read back, but is not drawn.
LRESULT StaticControl::SetImage(WPARAM type, LPARAM handle)
{
    LRESULT old = 0;
    if (type == IMAGE_ICON || type == IMAGE_CURSOR)
    {
        old = reinterpret_cast<LRESULT>(m_icon);
        m_icon = reinterpret_cast<HICON>(handle);
    }
    else if (type == IMAGE_BITMAP)
    {
        old = reinterpret_cast<LRESULT>(m_bitmap);
        m_bitmap = reinterpret_cast<HBITMAP>(handle);
    }
    else
    {
        return 0;
    }
    FitToImage();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return old;
}

CSize StaticControl::ImageSize() const
{
    if (Kind() == SS_ICON && m_icon)
    {
        int cx = 0, cy = 0;
        if (GetIconSize(m_icon, &cx, &cy))
            return CSize(cx, cy);
    }
    if (Kind() == SS_BITMAP && m_bitmap)
    {
        if (CBitmap* bitmap = CBitmap::FromHandle(m_bitmap))
            return bitmap->GetSize();
    }
    return CSize(0, 0);
}

// An icon or bitmap control takes its image's size unless it centres the image in itself.
void StaticControl::FitToImage()
{
    if (Style() & (SS_CENTERIMAGE | SS_REALSIZECONTROL))
        return;
    const CSize size = ImageSize();
    // A null or unreadable image measures (0, 0); the window then keeps its size and does not
    // shrink to nothing.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    SetWindowPos(m_hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StaticControl::Paint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    if (dc)
    {
        CRect client;
        GetClientRect(m_hwnd, client);
        dc->SelectObject(FontOf(m_hwnd));
        const DWORD kind = Kind();
        // Filled and framed kinds, 4 to 9, do not ask the parent for a background. The etched
        // ones, 0x10 to 0x12, draw only thin lines and so need one around them.
        const bool ownBackground = kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME;
        if (!ownBackground)
        {
            // The parent chooses colours and background; a hollow brush leaves the parent's pixels.
            LRESULT brush = 0;
            // The parent may also set the text colour on this device context while it answers, so
            // the question has to come before PaintText.
            if (HWND parent = GetParent(m_hwnd))
                brush = SendMessage(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc),
                                    reinterpret_cast<LPARAM>(m_hwnd));
            if (!brush)
                brush = DefWindowProc(m_hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc),
                                      reinterpret_cast<LPARAM>(m_hwnd));
            if (brush)
                FillRect(hdc, client, reinterpret_cast<HBRUSH>(brush));
        }
        CRect inner = client;
        if (Style() & SS_SUNKEN)
        {
            dc->Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            inner.DeflateRect(1, 1);
        }
        if (kind == SS_ICON || kind == SS_BITMAP)
            PaintImage(*dc, inner);
        else if (ownBackground || (kind >= SS_ETCHEDHORZ && kind <= SS_ETCHEDFRAME))
            PaintShape(*dc, client);
        else if (kind != SS_OWNERDRAW && kind != SS_USERITEM && kind != SS_ENHMETAFILE)
            PaintText(*dc, inner);
    }
    EndPaint(m_hwnd, &ps);
}

void StaticControl::PaintText(CDC& dc, const CRect& rect)
{
    const DWORD style = Style();
    UINT format = DT_EXPANDTABS;
    switch (Kind())
    {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format |= DT_LEFT | DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        format |= DT_LEFT;
        break;
    default:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    // DT_VCENTER works only with DT_SINGLELINE, so centring gives up wrapping.
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
    // A two-bit field and not separate flags: 0x4000, 0x8000 and 0xC000 are three choices, and
    // testing single bits would take SS_WORDELLIPSIS for both of the others. Wrapping is dropped,
    // as wrapped text would move to the next line where the dots are wanted.
    switch (style & SS_ELLIPSISMASK)
    {
    case SS_ENDELLIPSIS:
        format = (format & ~DT_WORDBREAK) | DT_END_ELLIPSIS;
        break;
    case SS_PATHELLIPSIS:
        format = (format & ~DT_WORDBREAK) | DT_PATH_ELLIPSIS;
        break;
    case SS_WORDELLIPSIS:
        format = (format & ~DT_WORDBREAK) | DT_WORD_ELLIPSIS;
        break;
    default:
        break;
    }
    // Comes after the parent has chosen its colours, so grey wins for a disabled control.
    if (!IsWindowEnabled(m_hwnd))
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.SetBkMode(TRANSPARENT);
    const std::wstring text = GetWindowTextString(m_hwnd);
    CRect r = rect;
    dc.DrawText(text.c_str(), -1, r, format);
}

void StaticControl::PaintImage(CDC& dc, const CRect& rect)
{
    const CSize size = ImageSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    CPoint at = rect.TopLeft();
    // An image 32 wide in a width of 100 starts 34 from the left; in a width of 20 it starts at
    // -6, so both sides lose the same amount.
    if (Style() & SS_CENTERIMAGE)
        at = CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    // Width and height 0 without DI_DEFAULTSIZE draw the icon at its own size.
    if (Kind() == SS_ICON)
        DrawIconEx(dc.GetSafeHdc(), at.x, at.y, m_icon, 0, 0, 0, nullptr, DI_NORMAL);
    else
        dc.DrawState(at, size, m_bitmap, DST_BITMAP | DSS_NORMAL);
}

void StaticControl::PaintShape(CDC& dc, const CRect& rect)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    switch (Kind())
    {
    case SS_BLACKRECT:
        dc.FillSolidRect(rect, GetSysColor(COLOR_WINDOWFRAME));
        break;
    case SS_GRAYRECT:
        dc.FillSolidRect(rect, shadow);
        break;
    case SS_WHITERECT:
        dc.FillSolidRect(rect, light);
        break;
    case SS_BLACKFRAME:
        dc.Draw3dRect(rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        break;
    case SS_GRAYFRAME:
        dc.Draw3dRect(rect, shadow, shadow);
        break;
    case SS_WHITEFRAME:
        dc.Draw3dRect(rect, light, light);
        break;
    case SS_ETCHEDHORZ:
        // A dark row above a light one reads as a groove; the pair is two pixels high whatever the
        // height of the control.
        dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        dc.FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
        break;
    case SS_ETCHEDVERT:
        dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        dc.FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), light);
        break;
    case SS_ETCHEDFRAME: {
        // Two nested one-pixel frames with their colours swapped, dark outside and light inside at
        // the top left, give the same groove all round.
        dc.Draw3dRect(rect, shadow, light);
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        dc.Draw3dRect(inner, light, shadow);
        break;
    }
    default:
        break;
    }
}
