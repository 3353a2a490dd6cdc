/*
 * Turns raw input events into window messages. The Input functions at the end only queue events;
 * Translate later makes at most one message from an event, and false means the event yields none.
 * On the way it updates the cursor position and key state in WindowManager, even for events that
 * are then dropped. Mouse routing also sends messages straight to window procedures, which may
 * destroy windows, so handles are checked again after such calls. TakeReady separately hands out
 * messages waiting in m_ready.
 */
#include "platform/win/InputRouter.h"

#include <cstdlib>

#include "platform/win/Clock.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

namespace
{
// Must agree with the value GetDoubleClickTime returns in Focus.cpp.
constexpr int kDoubleClickTimeMs = 500;
// The distance allowed in each direction on each axis, counted from the first click.
constexpr int kDoubleClickSize = 4;

UINT DownMessage(MouseButton b)
{
    return b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}
UINT UpMessage(MouseButton b)
{
    return b == MouseButton::Left ? WM_LBUTTONUP : b == MouseButton::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
}
UINT ButtonVk(MouseButton b)
{
    return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}
// Non-client messages follow the client ones at a fixed distance.
UINT ToNonClient(UINT m) { return m - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }

// A window filter also admits messages for the window's children; min and max both 0 admit every
// message.
bool Matches(const MSG& m, HWND hwnd, UINT min, UINT max)
{
    if (hwnd && m.hwnd != hwnd && !IsChild(hwnd, m.hwnd))
        return false;
    return (min == 0 && max == 0) || (m.message >= min && m.message <= max);
}

}  // namespace

InputRouter& InputRouter::Get()
{
    static InputRouter router;
    return router;
}

bool InputRouter::TakeReady(MSG* out, HWND hwnd, UINT min, UINT max, bool remove)
{
    for (auto it = m_ready.begin(); it != m_ready.end(); ++it)
    {
        // Messages of destroyed windows are passed over here and removed after the loop, once no
        // match was found.
        if (!IsWindow(it->hwnd))
            continue;
        if (!Matches(*it, hwnd, min, max))
            continue;
        *out = *it;
        if (remove)
            m_ready.erase(it);
        return true;
    }
    std::erase_if(m_ready, [](const MSG& m) { return !IsWindow(m.hwnd); });
    return false;
}

bool InputRouter::Translate(const RawInputEvent& e, MSG* out)
{
    *out = MSG{};
    out->time = static_cast<DWORD>(e.time);
    switch (e.kind)
    {
    case RawInputEvent::Kind::Move:
    case RawInputEvent::Kind::Button:
    case RawInputEvent::Kind::Wheel:
        return MouseMessage(e, out);
    case RawInputEvent::Kind::Key:
    case RawInputEvent::Kind::Char:
        return KeyMessage(e, out);
    }
    return false;
}

// A negative key state means the key is down. The state must already include the current event, so
// that a left press carries MK_LBUTTON and its release does not.
WPARAM InputRouter::MouseKeyFlags() const
{
    const WindowManager& wm = WindowManager::Get();
    WPARAM f = 0;
    if (wm.KeyState(VK_LBUTTON) < 0)
        f |= MK_LBUTTON;
    if (wm.KeyState(VK_RBUTTON) < 0)
        f |= MK_RBUTTON;
    if (wm.KeyState(VK_MBUTTON) < 0)
        f |= MK_MBUTTON;
    if (wm.KeyState(VK_SHIFT) < 0)
        f |= MK_SHIFT;
    if (wm.KeyState(VK_CONTROL) < 0)
        f |= MK_CONTROL;
    return f;
}

HWND InputRouter::MouseTarget(CPoint screen, LRESULT* hit)
{
    const HWND capture = WindowManager::Get().Capture();
    // Capture skips the hit test and reports HTCLIENT, so the capturing window gets client
    // messages even when the pointer is outside it.
    if (capture)
    {
        *hit = HTCLIENT;
        return capture;
    }
    // The window found has already let windows answering HTTRANSPARENT pass the point on.
    const HWND target = WindowFromPoint(screen);
    *hit = target ? SendMessage(target, WM_NCHITTEST, 0, CPoint(screen).ToLParam()) : HTNOWHERE;
    return target;
}

// A null target counts as leaving too, which is why MouseMessage calls this before giving up on a
// point with no window.
void InputRouter::UpdateMouseLeave(HWND target)
{
    WindowManager& wm = WindowManager::Get();
    const HWND tracked = wm.MouseTracked();
    if (tracked && tracked != target)
    {
        // Cleared first so that one request produces one WM_MOUSELEAVE.
        wm.TrackLeave(nullptr);
        if (IsWindow(tracked))
            PostMessage(tracked, WM_MOUSELEAVE, 0, 0);
    }
}

// Decides whether a press may go on to the window, activating its top-level window if needed.
// False means the press is swallowed.
bool InputRouter::MouseActivate(HWND target, LRESULT hit, UINT message)
{
    Window* w = FindWnd(target);
    if (!w)
        return false;
    Window* top = TopLevelOf(w);
    if (top->IsDisabledFlag())
        return false;  // a modal window owns the input
    if (top->handle == WindowManager::Get().Active() || (top->exStyle & WS_EX_NOACTIVATE))
        return true;
    const LRESULT r = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                                  MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    // A reply of 0 is treated like MA_ACTIVATE, so a window that gives no real answer is still
    // activated.
    if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0)
        WindowManager::Get().Activate(top->handle, WA_CLICKACTIVE);
    // Activation and delivery are separate: MA_NOACTIVATE delivers the press without activating,
    // MA_ACTIVATEANDEAT activates without delivering.
    return r != MA_ACTIVATEANDEAT && r != MA_NOACTIVATEANDEAT;
}

bool InputRouter::MouseMessage(const RawInputEvent& e, MSG* out)
{
    WindowManager& wm = WindowManager::Get();
    wm.SetCursorPos(e.screen);
    // Recorded before any routing, so a release over no window or over a blocked one still clears
    // the button.
    if (e.kind == RawInputEvent::Kind::Button)
        wm.SetKeyDown(ButtonVk(e.button), e.down);

    if (e.kind == RawInputEvent::Kind::Wheel)
    {
        // The wheel follows the focus, not the pointer; the window under the pointer is only the
        // fallback.
        HWND target = wm.Focus();
        if (!target)
            target = WindowFromPoint(e.screen);
        if (!target)
            return false;
        Window* top = TopLevelOf(FindWnd(target));
        if (top && top->IsDisabledFlag())
            return false;
        out->hwnd = target;
        out->message = WM_MOUSEWHEEL;
        // The low word holds the key flags and the high word the signed distance: a delta of -120
        // is stored as 0xFF88.
        out->wParam = MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), static_cast<WORD>(static_cast<short>(e.delta)));
        out->lParam = CPoint(e.screen).ToLParam();
        return true;
    }

    LRESULT hit = HTNOWHERE;
    const HWND target = MouseTarget(e.screen, &hit);
    UpdateMouseLeave(target);
    if (!target)
        return false;
    Window* w = FindWnd(target);
    if (!w)
        return false;
    const bool captured = wm.Capture() == target;

    UINT message = WM_MOUSEMOVE;
    if (e.kind == RawInputEvent::Kind::Button)
        message = e.down ? DownMessage(e.button) : UpMessage(e.button);

    if (!captured)
    {
        Window* top = TopLevelOf(w);
        const bool blocked = top->IsDisabledFlag();
        // The window under the pointer chooses the cursor, even when blocked by a modal window.
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(static_cast<WORD>(blocked ? HTERROR : hit), static_cast<WORD>(message)));
        if (blocked && message != WM_MOUSEMOVE)
            return false;
        if (blocked)
            return false;
    }
    // The WM_SETCURSOR handler may have destroyed the target.
    if (!IsWindow(target))
        return false;

    if (e.kind == RawInputEvent::Kind::Button && e.down)
    {
        // A capturing window gets the press without an activation query.
        if (!captured && !MouseActivate(target, hit, message))
            return false;
        if (!IsWindow(target))
            return false;
        const std::int64_t now = e.time;
        // Two presses pair up only with the same window and button. With the first at time 1000
        // and x 50, a second at 1500 and x 54 still counts; at 1501 or x 55 it does not. Event
        // times are compared, so a delay in translation does not matter.
        const bool dbl = target == m_lastClickWindow && message == m_lastClickMessage &&
                         now - m_lastClickTime <= kDoubleClickTimeMs &&
                         std::abs(e.screen.x - m_lastClickPoint.x) <= kDoubleClickSize &&
                         std::abs(e.screen.y - m_lastClickPoint.y) <= kDoubleClickSize;
        // Looked up again because the handlers called since the first lookup may have changed the
        // windows.
        Window* tw = FindWnd(target);
        const bool classWantsDbl = tw && tw->cls && (tw->cls->wc.style & CS_DBLCLKS);
        // Client double clicks need CS_DBLCLKS; outside the client area they are reported for
        // every class. Without the style, the second press stays an ordinary one and becomes the
        // first of a possible new pair.
        if (dbl && (classWantsDbl || hit != HTCLIENT))
        {
            message += 2;  // WM_xBUTTONDOWN + 2 is WM_xBUTTONDBLCLK
            // Forgetting the window makes a third quick press a single click instead of a second
            // double click.
            m_lastClickWindow = nullptr;
        }
        else
        {
            m_lastClickWindow = target;
            m_lastClickMessage = message;
            m_lastClickTime = now;
            m_lastClickPoint = e.screen;
        }
    }

    out->hwnd = target;
    // Client messages carry client coordinates and key flags; non-client ones carry screen
    // coordinates and the hit code.
    if (captured || hit == HTCLIENT)
    {
        CPoint client = e.screen;
        ScreenToClient(target, &client);
        out->message = message;
        out->wParam = MouseKeyFlags();
        out->lParam = client.ToLParam();
    }
    else
    {
        out->message = ToNonClient(message);
        out->wParam = static_cast<WPARAM>(hit);
        out->lParam = CPoint(e.screen).ToLParam();
    }
    return true;
}

bool InputRouter::KeyMessage(const RawInputEvent& e, MSG* out)
{
    WindowManager& wm = WindowManager::Get();
    // Without a focus window, keys go to the active window.
    HWND target = wm.Focus();
    if (!target)
        target = wm.Active();
    // Composed characters leave the key state untouched, as no key belongs to them.
    if (e.kind == RawInputEvent::Kind::Char)
    {
        if (!target)
            return false;
        out->hwnd = target;
        out->message = WM_CHAR;
        out->wParam = static_cast<WPARAM>(e.ch);
        out->lParam = 1;
        return true;
    }
    // Must be read before SetKeyDown, since it tells a held key's repeat from a first press.
    const bool wasDown = wm.KeyState(static_cast<int>(e.vk)) < 0;
    wm.SetKeyDown(e.vk, e.down);
    if (!target)
        return false;
    // Read after the update, so pressing Alt itself already counts as Alt down.
    const bool alt = wm.KeyState(VK_MENU) < 0;
    // Alt with Ctrl gives ordinary key messages. Alt is named on its own because its release no
    // longer finds Alt down.
    const bool sys = (alt && wm.KeyState(VK_CONTROL) >= 0) || e.vk == VK_F10 || e.vk == VK_MENU;
    // The low part is a repeat count of 1. Without Alt, a first press gives 0x00000001, a repeat
    // 0x40000001 and a release 0xC0000001.
    LPARAM lp = 1;
    if (alt)
        lp |= LPARAM{1} << 29;
    if (wasDown)
        lp |= LPARAM{1} << 30;
    if (!e.down)
        lp |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    out->hwnd = target;
    out->message = e.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    out->wParam = e.vk;
    out->lParam = lp;
    // Only a press carries the character, so the release cannot produce it a second time.
    out->keyChar = e.down ? e.ch : 0;
    return true;
}

// --- Raw input entry ---------------------------------------------------------------

void InputMouseMove(CPoint screen)
{
    RawInputEvent e{RawInputEvent::Kind::Move, screen};
    MessageQueue::Get().PushInput(e);
}

void InputMouseButton(MouseButton button, bool down, CPoint screen)
{
    RawInputEvent e{RawInputEvent::Kind::Button, screen};
    e.button = button;
    e.down = down;
    MessageQueue::Get().PushInput(e);
}

void InputMouseWheel(int delta, CPoint screen)
{
    RawInputEvent e{RawInputEvent::Kind::Wheel, screen};
    e.delta = delta;
    MessageQueue::Get().PushInput(e);
}

void InputKey(UINT vk, bool down, wchar_t ch)
{
    // Key events have no position; the empty point only fills the field, and KeyMessage does not
    // read it.
    RawInputEvent e{RawInputEvent::Kind::Key, CPoint()};
    e.vk = vk;
    e.down = down;
    e.ch = ch;
    MessageQueue::Get().PushInput(e);
}

void InputChar(wchar_t ch)
{
    RawInputEvent e{RawInputEvent::Kind::Char, CPoint()};
    e.ch = ch;
    MessageQueue::Get().PushInput(e);
}

bool HasPendingInput() { return MessageQueue::Get().HasInput(); }
