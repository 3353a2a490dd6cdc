/*
 * Works out and draws the part of a window around its client area: frame, caption, close button,
 * edges and scroll bars. Insets turns the styles into thicknesses, and the rectangles for caption,
 * button and bars are shared by HitTest and Paint, so a click lands on what was drawn. Everything
 * is in window coordinates, with 0,0 at the window's top left corner. The bars are painted through
 * replaceable hooks, with a plain fill when none are set.
 */
#include "platform/win/NonClient.h"

#include "platform/base/Color.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/ScrollBarHooks.h"
#include "platform/win/WindowRegistry.h"

namespace
{
// The thickest matching style wins; the widths are not added up.
int FrameThickness(DWORD style, DWORD exStyle)
{
    if (style & WS_THICKFRAME)
        return 4;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return 3;
    if (style & WS_BORDER)
        return 1;
    return 0;
}
}  // namespace

// The result holds four thicknesses, not an area. A thick frame with a client edge gives 4 + 2 = 6
// on each side; a caption then adds its height to the top, and scroll bars add to the right and
// bottom.
CRect NonClient::Insets(DWORD style, DWORD exStyle)
{
    int edge = FrameThickness(style, exStyle);
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += 2;
    if (exStyle & WS_EX_STATICEDGE)
        edge += 1;
    CRect r(edge, edge, edge, edge);
    if (HasCaption(style))
        r.top += kCaptionHeight;
    if (style & WS_VSCROLL)
        r.right += kScrollBarSize;
    if (style & WS_HSCROLL)
        r.bottom += kScrollBarSize;
    return r;
}

CRect NonClient::CaptionRect(const Window* w)
{
    if (!HasCaption(w->style))
        return CRect();
    // Only the frame counts here. Client and static edges lie below the caption, around the client
    // area.
    const int f = FrameThickness(w->style, w->exStyle);
    return CRect(f, f, w->rect.Width() - f, f + kCaptionHeight);
}

CRect NonClient::CloseButtonRect(const Window* w)
{
    if (!HasCaption(w->style) || !(w->style & WS_SYSMENU))
        return CRect();
    const CRect cap = CaptionRect(w);
    // A square that leaves 2 pixels above, below and to the right of it.
    const int side = kCaptionHeight - 4;
    return CRect(cap.right - side - 2, cap.top + 2, cap.right - 2, cap.top + 2 + side);
}

LRESULT NonClient::HitTest(const Window* w, CPoint screen)
{
    const CPoint origin = WindowScreenOrigin(w);
    const CPoint p = screen - origin;
    const CRect whole(0, 0, w->rect.Width(), w->rect.Height());
    if (!whole.PtInRect(p))
        return HTNOWHERE;
    if (w->clientRect.PtInRect(p))
        return HTCLIENT;
    // The button lies inside the caption, so it must be tested first or it would never be hit.
    if (CloseButtonRect(w).PtInRect(p))
        return HTCLOSE;
    if (CaptionRect(w).PtInRect(p))
        return HTCAPTION;
    if (w->style & WS_THICKFRAME)
    {
        // The grip reaches further in than the 4 pixel frame to make the edges easier to catch. At
        // the top it stays at 4, where the caption begins.
        const int grip = 8;
        const bool left = p.x < grip, right = p.x >= whole.right - grip;
        const bool top = p.y < 4, bottom = p.y >= whole.bottom - grip;
        // Corners come before sides, as a corner point passes both side tests. In a window of 200
        // by 100, the point 195,97 is past 192 and 92 and gives HTBOTTOMRIGHT.
        if (bottom && right)
            return HTBOTTOMRIGHT;
        if (bottom && left)
            return HTBOTTOMLEFT;
        if (top && right)
            return HTTOPRIGHT;
        if (top && left)
            return HTTOPLEFT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    const CRect client = w->clientRect;
    // A bar runs only as far as the client area does, so the corner between two bars falls through
    // to HTBORDER.
    if ((w->style & WS_VSCROLL) && p.x >= client.right && p.y < client.bottom)
        return HTVSCROLL;
    if ((w->style & WS_HSCROLL) && p.y >= client.bottom && p.x < client.right)
        return HTHSCROLL;
    return HTBORDER;
}

void NonClient::Paint(Window* w, bool active)
{
    const CRect whole(0, 0, w->rect.Width(), w->rect.Height());
    if (whole.IsRectEmpty())
        return;
    HDC hdc = GetWindowDC(w->handle);
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc)
        return;
    // Without this the frame's fill below, which covers the whole window, would wipe out the
    // client area.
    dc->ExcludeClipRect(w->clientRect);
    const int frame = FrameThickness(w->style, w->exStyle);
    // The area still to be drawn, made smaller from the outside in by the frame, the caption and
    // the edge.
    CRect r = whole;
    if (frame > 0)
    {
        const COLORREF border =
            active && HasCaption(w->style) ? GetSysColor(COLOR_ACTIVECAPTION) : GetSysColor(COLOR_BTNSHADOW);
        dc->FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
        dc->Draw3dRect(r, border, border);
        r.DeflateRect(frame, frame);
    }
    if (HasCaption(w->style))
    {
        const CRect cap = CaptionRect(w);
        dc->FillSolidRect(cap, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        CRect text = cap;
        text.left += 8;
        // The title stops 4 pixels before the close button, or before the caption's end when there
        // is none.
        text.right = CloseButtonRect(w).IsRectEmpty() ? cap.right - 4 : CloseButtonRect(w).left - 4;
        dc->DrawText(w->text.c_str(), -1, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        const CRect close = CloseButtonRect(w);
        if (!close.IsRectEmpty())
        {
            CPen pen(PS_SOLID, 1, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
            CPen* old = dc->SelectObject(&pen);
            CRect x = close;
            x.DeflateRect(6, 6);
            // Two one-pixel strokes side by side read as a crisp, slightly bold cross.
            for (int dx = 0; dx < 2; ++dx)
            {
                dc->MoveTo(x.left + dx, x.top);
                dc->LineTo(x.right + dx, x.bottom);
                // LineTo leaves out its end point, so the rising stroke starts at right - 1 and
                // aims at left - 1. Between 0 and 8 both strokes then cover columns 0 to 7.
                dc->MoveTo(x.right - 1 + dx, x.top);
                dc->LineTo(x.left - 1 + dx, x.bottom);
            }
            // The old pen goes back before pen is destroyed at the end of this block.
            dc->SelectObject(old);
        }
        r.top = cap.bottom;
    }
    if (w->exStyle & WS_EX_CLIENTEDGE)
    {
        // Two nested one-pixel borders make up the 2 pixels that Insets reserves for a client
        // edge.
        dc->Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        r.DeflateRect(1, 1);
        dc->Draw3dRect(r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    else if (w->exStyle & WS_EX_STATICEDGE)
    {
        dc->Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    const NonClientScrollBarHooks* hooks = GetNonClientScrollBarHooks();
    for (bool vertical : {false, true})
    {
        // Empty when the window lacks the style for this bar, so no separate style check is
        // needed.
        const CRect bar = NonClientScrollBarRect(w->handle, vertical);
        if (bar.IsRectEmpty())
            continue;
        if (hooks && hooks->paint)
            hooks->paint(w->handle, hdc, vertical, bar);
        else
            dc->FillSolidRect(bar, GetSysColor(COLOR_SCROLLBAR));
    }
    // The corner between two scroll bars.
    if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL))
    {
        const CRect c = w->clientRect;
        dc->FillSolidRect(CRect(c.right, c.bottom, c.right + kScrollBarSize, c.bottom + kScrollBarSize),
                          GetSysColor(COLOR_BTNFACE));
    }
    ReleaseDC(w->handle, hdc);
}

namespace
{
// Not owned: the hooks must stay alive while they are set. Setting null brings back the plain
// fill.
const NonClientScrollBarHooks* g_scrollHooks = nullptr;
}

void SetNonClientScrollBarHooks(const NonClientScrollBarHooks* hooks) { g_scrollHooks = hooks; }
const NonClientScrollBarHooks* GetNonClientScrollBarHooks() { return g_scrollHooks; }

CRect NonClientScrollBarRect(HWND hwnd, bool vertical)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return CRect();
    // Each bar lies directly against the client area, in the space Insets kept free for it.
    const CRect c = w->clientRect;
    if (vertical && (w->style & WS_VSCROLL))
        return CRect(c.right, c.top, c.right + NonClient::kScrollBarSize, c.bottom);
    if (!vertical && (w->style & WS_HSCROLL))
        return CRect(c.left, c.bottom, c.right, c.bottom + NonClient::kScrollBarSize);
    return CRect();
}
