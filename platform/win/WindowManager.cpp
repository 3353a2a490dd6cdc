/*
 * Moves, sizes, shows and hides windows, and keeps the focus, activation, capture and key state in
 * step with that. Most steps send messages synchronously, and a handler may destroy windows or
 * change the same state again. The code therefore stores new state before it sends, keeps handles
 * across the calls, and looks windows up or compares state afterwards. Activation and focus call
 * each other: focusing a window first activates its top-level window, and activating a window
 * gives it the focus if nothing inside it has it.
 */
#include "platform/win/WindowManager.h"

#include "platform/gdi/Surface.h"
#include "platform/win/Display.h"
#include "platform/win/Painting.h"
#include "platform/win/WindowRegistry.h"

WindowManager& WindowManager::Get()
{
    static WindowManager manager;
    return manager;
}

namespace
{

void SendSizeMove(Window* w, bool sized, bool moved)
{
    const HWND hwnd = w->handle;
    if (sized)
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(w->clientRect.Width()), static_cast<WORD>(w->clientRect.Height())));
    // The WM_SIZE handler may have destroyed the window, so the record is looked up again by
    // handle before its position is read.
    if (moved && (w = FindWnd(hwnd)))
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
}

// True when a child's place among its siblings changed.
bool Reorder(Window* w, HWND insertAfter)
{
    if (!w->IsChild())
    {
        WindowRegistry::Get().RaiseTopLevel(w);
        return false;
    }
    auto& list = w->parent->children;
    // The old index has to be taken before the erase. With siblings A, B, C, putting A after C
    // gives B, C, A: its place goes from 0 to 2 and the result is true.
    const auto oldPlace = std::find(list.begin(), list.end(), w) - list.begin();
    Painting::ChildrenChanged(w->parent);
    std::erase(list, w);
    if (insertAfter == HWND_BOTTOM)
    {
        list.push_back(w);
    }
    else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
    {
        list.insert(list.begin(), w);
    }
    else
    {
        auto it = std::find_if(list.begin(), list.end(), [&](Window* c) { return c->handle == insertAfter; });
        // A handle that isn't among the remaining siblings puts the window at the top.
        list.insert(it == list.end() ? list.begin() : it + 1, w);
    }
    return std::find(list.begin(), list.end(), w) - list.begin() != oldPlace;
}

}  // namespace

// Carries out a placement in a fixed order: old area exposed, new rectangle, client area, Z order,
// visibility flag, display, repainting, focus and activation, then the notifications. Returns
// false only when the window is destroyed during WM_NCCALCSIZE; if it goes later, the placement
// has been applied and the result is true.
bool WindowManager::ApplyWindowPos(Window* w, WINDOWPOS& pos)
{
    const HWND hwnd = w->handle;
    const CRect oldRect = w->rect;
    // The old place and visibility are recorded now, because the steps below overwrite the fields
    // they are computed from.
    const CRect oldScreen(WindowScreenOrigin(w), w->rect.Size());
    const bool wasVisible = IsShown(w);
    const CRect newRect(pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy);
    const bool moved = newRect.TopLeft() != oldRect.TopLeft();
    const bool sized = newRect.Size() != oldRect.Size();

    if (wasVisible && !(pos.flags & SWP_NOREDRAW) && (moved || sized || (pos.flags & SWP_HIDEWINDOW)))
        Painting::ExposeArea(w, oldScreen);

    w->rect = newRect;
    if (newRect != oldRect)
        Painting::ChildPlaced(w);
    // A plain move skips this: clientRect is relative to the window's own corner, so it stays
    // right wherever the window goes.
    if (sized || (pos.flags & SWP_FRAMECHANGED))
    {
        NCCALCSIZE_PARAMS params;
        params.rgrc[0] = CRect(0, 0, newRect.Width(), newRect.Height());
        SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (!(w = FindWnd(hwnd)))
            return false;
        CRect client(params.rgrc[0]);
        client.NormalizeRect();
        if (client != w->clientRect)
            Painting::RecheckCovered(w);  // its children may show more or less of themselves
        w->clientRect = client;
        // The surface is kept at least 1 by 1, even for a window sized to nothing.
        if (w->surface && sized)
            w->surface->Resize(std::max(1, newRect.Width()), std::max(1, newRect.Height()));
    }
    // A child lowered under siblings leaves its pixels where they now lie on top.
    if (!(pos.flags & SWP_NOZORDER) && Reorder(w, pos.hwndInsertAfter) && wasVisible && !moved && !sized &&
        !(pos.flags & (SWP_NOREDRAW | SWP_HIDEWINDOW)))
        Painting::ExposeArea(w, oldScreen);
    if (pos.flags & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW)
        w->style &= ~WS_VISIBLE;
    if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
        Painting::ChildPlaced(w);
    // Counts the ancestors too: a child given WS_VISIBLE under a hidden parent is still not shown,
    // so it isn't invalidated here.
    const bool nowVisible = IsShown(w);

    if (!w->IsChild() && (moved || sized))
        CurrentDisplay().TopLevelMoved(hwnd, w->rect);
    if (!w->IsChild() && wasVisible != nowVisible)
        CurrentDisplay().TopLevelShown(hwnd, nowVisible);
    if (nowVisible && !(pos.flags & SWP_NOREDRAW) &&
        (moved || sized || !wasVisible || (pos.flags & SWP_FRAMECHANGED) || !(pos.flags & SWP_NOZORDER)))
        Painting::InvalidateTree(w);

    if (!nowVisible && wasVisible)
    {
        // Hidden windows lose focus and capture; a hidden active window hands activation on.
        if (m_focus && (m_focus == hwnd || IsChild(hwnd, m_focus)))
        {
            HWND parent = w->IsChild() ? w->parent->handle : nullptr;
            // The focus goes to the parent of a hidden child if that parent is visible, otherwise
            // to no window.
            SetFocusTo(parent && IsWindowVisible(parent) ? parent : nullptr);
        }
        if (m_capture && (m_capture == hwnd || IsChild(hwnd, m_capture)))
            SetCaptureTo(nullptr);
        if (!w->IsChild() && m_active == hwnd)
            ActivateNextAfter(w);
    }
    // The focus, capture and activation changes above send messages, so the window may be gone by
    // now.
    if (!(w = FindWnd(hwnd)))
        return true;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if ((w = FindWnd(hwnd)))
        SendSizeMove(w, sized, moved);
    // Only the change from hidden to shown activates a top-level window; showing one that is
    // already visible doesn't.
    if ((w = FindWnd(hwnd)) && !w->IsChild() && nowVisible && !wasVisible && !(pos.flags & SWP_NOACTIVATE) &&
        !(w->exStyle & WS_EX_NOACTIVATE))
        Activate(hwnd, WA_ACTIVE);
    return true;
}

// Moves the focus and tells both windows. The new value is stored before WM_KILLFOCUS goes out, so
// a handler that asks for the focus already sees the new owner.
HWND WindowManager::SetFocusTo(HWND hwnd)
{
    const HWND old = m_focus;
    if (hwnd == old)
        return old;
    if (hwnd)
    {
        Window* w = FindWnd(hwnd);
        if (!w)
            return nullptr;
        Window* top = TopLevelOf(w);
        // Activation runs handlers that may destroy hwnd or focus it themselves, hence the two
        // checks after it.
        if (top->handle != m_active)
        {
            Activate(top->handle, WA_ACTIVE);
            if (!IsWindow(hwnd))
                return old;
            if (m_focus == hwnd)
                return old;
        }
    }
    m_focus = hwnd;
    if (old && IsWindow(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // If the WM_KILLFOCUS handler moved the focus elsewhere, that choice stands and hwnd gets no
    // WM_SETFOCUS.
    if (m_focus == hwnd && hwnd && IsWindow(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return IsWindow(old) ? old : nullptr;
}

// Makes the top-level window of hwnd active, or none for null. The old window hears of it first,
// then the new one is raised and told.
HWND WindowManager::Activate(HWND hwnd, WORD how)
{
    const HWND old = m_active;
    if (hwnd == old)
        return old;
    if (hwnd)
    {
        Window* w = FindWnd(hwnd);
        if (!w)
            return nullptr;
        hwnd = TopLevelOf(w)->handle;
        // A child of the active window resolves to that same window, so nothing is sent or raised.
        if (hwnd == old)
            return old;
    }
    m_active = hwnd;
    if (old && IsWindow(old))
    {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    }
    // A handler of the old window activated something else; going on would raise a window that is
    // no longer active.
    if (m_active != hwnd)
        return old;
    if (hwnd)
    {
        if (Window* w = FindWnd(hwnd))
            WindowRegistry::Get().RaiseTopLevel(w);
        CurrentDisplay().TopLevelActivated(hwnd);
        Painting::InvalidateTree(FindWnd(hwnd));
        SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
        // A window activated without taking the focus itself gets it, as the platform does.
        if (m_active == hwnd && IsWindow(hwnd) && !(m_focus && (m_focus == hwnd || IsChild(hwnd, m_focus))))
            SetFocusTo(hwnd);
    }
    else if (m_focus)
    {
        // With no active window, no window may keep the focus either.
        SetFocusTo(nullptr);
    }
    return IsWindow(old) ? old : nullptr;
}

HWND WindowManager::SetCaptureTo(HWND hwnd)
{
    const HWND old = m_capture;
    if (old == hwnd)
        return old;
    // Stored before the message, so a WM_CAPTURECHANGED handler that queries the capture sees the
    // new holder.
    m_capture = hwnd;
    if (old && IsWindow(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

void WindowManager::ActivateNextAfter(Window* w)
{
    // The owner first, then the topmost other visible, enabled top-level window.
    Window* next = nullptr;
    if (w->owner && IsShown(w->owner) && !w->owner->IsDisabledFlag())
        next = w->owner;
    if (!next)
    {
        // The list runs from the top down, so the first window that passes the tests is the
        // topmost candidate.
        for (Window* t : WindowRegistry::Get().TopLevels())
        {
            if (t == w || !t->IsVisibleFlag() || t->IsDisabledFlag() || t->destroying)
                continue;
            if (t->exStyle & WS_EX_NOACTIVATE)
                continue;
            next = t;
            break;
        }
    }
    Activate(next ? next->handle : nullptr, WA_ACTIVE);
}

// Activation moves before the focus is looked at, because activating the next window normally
// takes the focus along; the last block handles a focus still left inside.
void WindowManager::WindowGoingAway(Window* w)
{
    const HWND hwnd = w->handle;
    if (m_capture && (m_capture == hwnd || IsChild(hwnd, m_capture)))
        SetCaptureTo(nullptr);
    if (!w->IsChild() && m_active == hwnd)
        ActivateNextAfter(w);
    if (m_focus && (m_focus == hwnd || IsChild(hwnd, m_focus)))
    {
        // The focus leaves quietly towards nothing; WM_KILLFOCUS still reaches the window.
        const HWND old = m_focus;
        m_focus = nullptr;
        if (IsWindow(old))
            SendMessage(old, WM_KILLFOCUS, 0, 0);
    }
}

// A disabled window loses the focus even when a child holds it, but loses the capture only when it
// holds that itself. Activation is left alone.
void WindowManager::WindowDisabled(Window* w)
{
    const HWND hwnd = w->handle;
    if (m_focus && (m_focus == hwnd || IsChild(hwnd, m_focus)))
        SetFocusTo(nullptr);
    if (m_capture == hwnd)
        SetCaptureTo(nullptr);
}

// Clears whatever still names the window without sending messages, unlike WindowGoingAway.
void WindowManager::Forget(Window* w)
{
    const HWND hwnd = w->handle;
    if (m_focus == hwnd)
        m_focus = nullptr;
    if (m_active == hwnd)
        m_active = nullptr;
    if (m_capture == hwnd)
        m_capture = nullptr;
    if (m_tracked == hwnd)
        m_tracked = nullptr;
}

short WindowManager::KeyState(int vk) const
{
    if (vk < 0 || vk > 255)
        return 0;
    const BYTE s = m_keys[static_cast<size_t>(vk)];
    // The down bit lands in the sign bit, so a held key gives a negative value; bit 0 carries the
    // toggle.
    short r = (s & 0x80) ? static_cast<short>(0x8000) : 0;
    if (s & 0x01)
        r |= 1;
    return r;
}

void WindowManager::SetKeyDown(UINT vk, bool down)
{
    if (vk > 255)
        return;
    BYTE& s = m_keys[vk];
    // Only the change from up to down flips the toggle, so auto-repeat leaves it alone. From 0x00,
    // a press gives 0x81, a repeat 0x81, the release 0x01 and the next press 0x80.
    if (down && !(s & 0x80))
        s ^= 0x01;
    s = static_cast<BYTE>(down ? (s | 0x80) : (s & ~0x80));
    // The generic modifier keys follow their left and right keys.
    auto both = [&](UINT generic, UINT l, UINT r) {
        if (vk == l || vk == r)
        {
            // Releasing left Shift while right Shift is held keeps VK_SHIFT down.
            const bool any = (m_keys[l] & 0x80) || (m_keys[r] & 0x80);
            m_keys[generic] = static_cast<BYTE>(any ? (m_keys[generic] | 0x80) : (m_keys[generic] & ~0x80));
        }
    };
    both(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    both(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    both(VK_MENU, VK_LMENU, VK_RMENU);
}
