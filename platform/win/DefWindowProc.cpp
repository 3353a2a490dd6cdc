// What a window does with a message its procedure leaves to the system.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/Display.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBarHooks.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

namespace
{

// Sends the message to the parent's own procedure. If that leaves it to DefWindowProc too, the
// message climbs on, until a top-level window ends it with 0. The parameters stay as they are, so
// the wParam of WM_CONTEXTMENU still names the window where it began.
LRESULT PassToParent(Window* w, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (w->IsChild() && w->parent)
        return SendMessage(w->parent->handle, msg, wParam, lParam);
    return 0;
}

HBRUSH ClassBackground(const Window* w)
{
    if (!w->cls)
        return nullptr;
    return w->cls->wc.hbrBackground;
}

// Returns 1 when the background was filled and 0 when there was no brush or no device context,
// which tells the caller that erasing is still to be done.
LRESULT EraseBackground(Window* w, HDC hdc)
{
    HBRUSH brush = ClassBackground(w);
    if (!brush)
        return 0;
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc)
        return 0;
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    CRect r(0, 0, w->clientRect.Width(), w->clientRect.Height());
    // A class may give a system colour number plus one in place of a brush handle. COLOR_WINDOW +
    // 1 is 6, which becomes GetSysColor(5); larger values are real handles.
    if (value > 0 && value <= 31)
        dc->FillSolidRect(r, GetSysColor(static_cast<int>(value) - 1));
    else
        dc->FillRect(r, CBrush::FromHandle(brush));
    return 1;
}

bool SetCursorForHit(Window* w, LRESULT hit)
{
    UINT shape = IDC_ARROW;
    switch (hit)
    {
    case HTCLIENT:
        // A class without a cursor falls through to the arrow.
        if (w->cls && w->cls->wc.hCursor)
        {
            SetCursor(w->cls->wc.hCursor);
            return true;
        }
        break;
    case HTLEFT:
    case HTRIGHT:
        shape = IDC_SIZEWE;
        break;
    case HTTOP:
    case HTBOTTOM:
        shape = IDC_SIZENS;
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        shape = IDC_SIZENWSE;
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        shape = IDC_SIZENESW;
        break;
    default:
        break;
    }
    SetCursor(LoadCursor(nullptr, shape));
    return true;
}

// Moving or sizing a top-level window with the mouse: a nested loop under capture.
void TrackMoveSize(Window* w, LRESULT hit, CPoint start)
{
    // The handle and rectangle are copied before any message is sent, because a handler may
    // destroy the window and leave w dangling.
    const HWND hwnd = w->handle;
    const CRect original = w->rect;
    // The window may ask for a larger smallest size than the frame's own.
    MINMAXINFO limits{};
    limits.ptMinTrackSize = POINT{80, 40};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // A window can raise the minimum of 80 by 40 through WM_GETMINMAXINFO but cannot lower it.
    const int minWidth = std::max<int>(80, limits.ptMinTrackSize.x);
    const int minHeight = std::max<int>(40, limits.ptMinTrackSize.y);
    // The capture brings mouse messages here from outside the window and also keeps the loop
    // alive: whoever takes or releases it ends the drag.
    SetCapture(hwnd);
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    MSG msg;
    while (IsWindow(hwnd) && GetCapture() == hwnd)
    {
        // GetMessage returns zero for WM_QUIT, which is posted again so that the program's outer
        // loop sees it too.
        if (!GetMessage(&msg, nullptr, 0, 0))
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
        {
            // Mouse positions are relative to a client area that moves during the drag, so they
            // are converted to the screen coordinates that start uses.
            CPoint now = CPoint::FromLParam(msg.lParam);
            ClientToScreen(msg.hwnd, &now);
            const CPoint d = now - start;
            // Each position is worked out from the original rectangle and the whole distance, so
            // clamping in one step leaves no error in the next.
            CRect r = original;
            if (hit == HTCAPTION)
                r.OffsetRect(d);
            // The dragged edge stops at the minimum size while the opposite one stays put: with
            // left 100, right 300 and a minimum of 80, a move of 150 gives min(250, 220) = 220. A
            // corner passes one horizontal and one vertical test.
            if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT)
                r.left = std::min(r.left + d.x, r.right - minWidth);
            if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT)
                r.right = std::max(r.right + d.x, r.left + minWidth);
            if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT)
                r.top = std::min(r.top + d.y, r.bottom - minHeight);
            if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT)
                r.bottom = std::max(r.bottom + d.y, r.top + minHeight);
            SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            // Checked after the window is placed, so the release position counts as well.
            if (msg.message == WM_LBUTTONUP)
                break;
            continue;
        }
        // Escape abandons the drag and puts the original rectangle back.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
        {
            SetWindowPos(hwnd, nullptr, original.left, original.top, original.Width(), original.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The capture may have passed to another window by now, and that one must keep it.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// The close button reacts on release over itself, like a push button.
void TrackCloseButton(Window* w)
{
    const HWND hwnd = w->handle;
    SetCapture(hwnd);
    MSG msg;
    while (IsWindow(hwnd) && GetCapture() == hwnd)
    {
        if (!GetMessage(&msg, nullptr, 0, 0))
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_LBUTTONUP)
        {
            ReleaseCapture();
            CPoint p = CPoint::FromLParam(msg.lParam);
            ClientToScreen(msg.hwnd, &p);
            // Looked up again because messages dispatched in the loop may have destroyed the
            // window.
            Window* cur = FindWnd(hwnd);
            // Posted rather than sent, so the window closes after this handler has returned.
            if (cur && NonClient::HitTest(cur, p) == HTCLOSE)
                PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            break;
        // Mouse moves are dropped, while other messages are dispatched so that painting and timers
        // go on during the press.
        if (msg.message != WM_MOUSEMOVE)
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

LRESULT KeyDown(Window* w, UINT msg, WPARAM wParam)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // Shift+F10 and the menu key ask for the context menu at the keyboard's point (-1, -1).
    if ((wParam == VK_F10 && shift) || wParam == VK_APPS)
    {
        // The coordinates 0xFFFF,0xFFFF read as signed 16-bit values are -1,-1, which tells the
        // handler that no mouse position is given.
        SendMessage(w->handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(0xFFFF, 0xFFFF));
        return 0;
    }
    if (msg == WM_KEYDOWN && wParam == VK_F1)
    {
        HELPINFO info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = static_cast<int>(w->id);
        info.hItemHandle = w->handle;
        info.MousePos = WindowManager::Get().CursorPos();
        // The message is sent, not posted, because info lives on this stack frame. If unhandled it
        // climbs through PassToParent, still naming this window in hItemHandle.
        SendMessage(w->handle, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return 0;
    }
    if (msg == WM_SYSKEYDOWN && wParam == VK_F4 && (GetKeyState(VK_MENU) < 0))
    {
        // Alt+F4 in a child closes the top-level window around it. The command is posted, so the
        // key handler finishes before anything is destroyed.
        Window* top = TopLevelOf(w);
        PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

}  // namespace

// The default for messages a window procedure does not handle; a handle that names no window gives
// 0. Follow-up messages are sent to the window itself, so its own procedure sees them first and
// can replace the default.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return 0;
    switch (msg)
    {
    case WM_NCCREATE:
        // Zero here would make the creation of the window fail.
        return TRUE;
    case WM_NCCALCSIZE: {
        auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        if (!params)
            return 0;
        // The first rectangle arrives as the whole window and leaves as its client area, shrunk by
        // the frame.
        CRect& r = *reinterpret_cast<CRect*>(&params->rgrc[0]);
        const CRect in = NonClient::Insets(w->style, w->exStyle);
        r.DeflateRect(in.left, in.top, in.right, in.bottom);
        // A window smaller than its frame gets an empty client area, not an inverted one: a width
        // of 6 with insets of 4 gives left 4 and right 2, and right becomes 4.
        if (r.right < r.left)
            r.right = r.left;
        if (r.bottom < r.top)
            r.bottom = r.top;
        return 0;
    }
    case WM_NCHITTEST:
        return NonClient::HitTest(w, CPoint::FromLParam(lParam));
    case WM_NCPAINT:
        NonClient::Paint(w, WindowManager::Get().Active() == TopLevelOf(w)->handle);
        return 0;
    case WM_NCACTIVATE:
        // Marks the caption for repainting later instead of drawing it now; TRUE lets the
        // activation change proceed.
        w->frameNeeded = true;
        Painting::NoteWork(w);
        return TRUE;
    case WM_ERASEBKGND:
        return EraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair validates the update region even though nothing is drawn between them;
        // otherwise WM_PAINT would keep coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        w->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        // A child's text is just stored, while a top-level window also shows it in its caption and
        // reports it to the display.
        if (!w->IsChild())
        {
            CurrentDisplay().TopLevelTitleChanged(hwnd, w->text);
            w->frameNeeded = true;
            Painting::NoteWork(w);
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buf = reinterpret_cast<LPWSTR>(lParam);
        if (!buf || wParam == 0)
            return 0;
        // wParam counts the terminator: a buffer of 4 receives "Hel" from "Hello", and 3 is
        // returned. A size of zero has returned above, so the subtraction cannot wrap.
        const size_t n = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
        std::wmemcpy(buf, w->text.data(), n);
        buf[n] = L'\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam says whether the sender wants a repaint straight away.
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    case WM_SETICON: {
        const int which = wParam ? 1 : 0;
        HICON old = w->icons[which];
        // The previous icon is handed back and not destroyed, so it remains the sender's to deal
        // with.
        w->icons[which] = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(w->icons[wParam ? 1 : 0]);
    case WM_SETREDRAW:
        // Redraw off hides the window from painting without telling anybody, as the platform does.
        if (wParam)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        Painting::ChildPlaced(w);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_WINDOWPOSCHANGING: {
        // A top-level window is never sized below the smallest size it asks for, whoever
        // sizes it; the defaults leave windows that ask nothing as they are.
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // With SWP_NOSIZE set, cx and cy carry no meaning and must not be adjusted.
        if (w->IsChild() || !pos || (pos->flags & SWP_NOSIZE))
            return 0;
        // Starts from zero, so a window that sets no minimum keeps the size it was given; one that
        // asks for 120 turns a cx of 50 into 120.
        MINMAXINFO limits{};
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        pos->cx = std::max<int>(pos->cx, limits.ptMinTrackSize.x);
        pos->cy = std::max<int>(pos->cy, limits.ptMinTrackSize.y);
        return 0;
    }
    case WM_SYSCOMMAND:
        // The low four bits of the command are reserved for the system and are masked off first.
        // WM_CLOSE is sent to the window so that its own procedure may refuse to close.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_MOUSEACTIVATE: {
        if (w->IsChild() && w->parent)
        {
            // The parent decides first, so a nonzero reply such as MA_NOACTIVATE overrides the
            // default for its children.
            const LRESULT r = SendMessage(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    }
    case WM_SETCURSOR: {
        if (w->IsChild() && w->parent && SendMessage(w->parent->handle, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        // The cast to short restores negative hit codes: HTERROR is -2 and arrives in the low word
        // as 0xFFFE.
        const auto hit = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        if (hit == HTERROR)
        {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return FALSE;
        }
        if (w->IsChild() && hit != HTCLIENT)
            return FALSE;
        return SetCursorForHit(w, hit) ? TRUE : FALSE;
    }
    case WM_NCLBUTTONDOWN: {
        // The codes from HTLEFT to HTBOTTOMRIGHT are consecutive and cover the four edges and four
        // corners.
        if (wParam == HTCAPTION || (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT))
        {
            // Runs a nested message loop and returns when the drag is over; w may be gone by then.
            if (!w->IsChild())
                TrackMoveSize(w, static_cast<LRESULT>(wParam), CPoint::FromLParam(lParam));
        }
        else if (wParam == HTCLOSE)
        {
            TrackCloseButton(w);
        }
        else if (wParam == HTHSCROLL || wParam == HTVSCROLL)
        {
            const NonClientScrollBarHooks* hooks = GetNonClientScrollBarHooks();
            // The bars are tracked by whoever installed the hooks; without them the press does
            // nothing.
            if (hooks && hooks->track)
                hooks->track(hwnd, static_cast<LRESULT>(wParam), CPoint::FromLParam(lParam));
        }
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        // A quick second press on a scroll bar is one more press.
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            return DefWindowProc(hwnd, WM_NCLBUTTONDOWN, wParam, lParam);
        return 0;
    case WM_RBUTTONUP: {
        CPoint p = CPoint::FromLParam(lParam);
        // WM_CONTEXTMENU carries screen coordinates and WM_RBUTTONUP client ones; the non-client
        // message below is already in screen coordinates and passes unchanged.
        ClientToScreen(hwnd, &p);
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), p.ToLParam());
        return 0;
    }
    case WM_NCRBUTTONUP:
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
        return 0;
    case WM_CONTEXTMENU:
    case WM_HELP:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        return PassToParent(w, msg, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return KeyDown(w, msg, wParam);
    case WM_ACTIVATE:
        // An earlier handler may have activated another window meanwhile, and the focus must not
        // be pulled back from it.
        if (LOWORD(wParam) != WA_INACTIVE && WindowManager::Get().Active() == hwnd)
        {
            const HWND focus = GetFocus();
            // Focus already on this window or a control inside it stays there.
            if (!focus || (focus != hwnd && !IsChild(hwnd, focus)))
                SetFocus(hwnd);
        }
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        const bool edit = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
        if (dc)
        {
            dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc->SetBkColor(GetSysColor(edit ? COLOR_WINDOW : COLOR_BTNFACE));
        }
        // The brush matches the text background set above, so text blends with the area around it.
        // It is a shared system brush that the receiver must not delete.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(edit ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    default:
        return 0;
    }
}
