// Focus, activation, capture, keyboard state and cursors.
#include <map>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/win/Display.h"
#include "platform/win/PixelArt.h"
#include "platform/win/Resource.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

namespace
{
// A disabled window, or a child inside a disabled parent, takes neither focus nor keys.
bool CanTakeFocus(HWND hwnd)
{
    // The walk climbs only while the window is a child. For an overlapped or popup window
    // GetParent returns the owner, and a modal dialog's owner is usually disabled, so following it
    // would deny the dialog the focus.
    for (HWND h = hwnd; h; h = (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : nullptr)
    {
        if (!IsWindowEnabled(h))
            return false;
    }
    return true;
}
}  // namespace

HWND SetFocus(HWND hwnd)
{
    // Null passes the check and goes on to SetFocusTo. A rejected window returns before the window
    // manager is reached, so the present focus stays as it is.
    if (hwnd && (!IsWindow(hwnd) || !CanTakeFocus(hwnd)))
        return nullptr;
    return WindowManager::Get().SetFocusTo(hwnd);
}
HWND GetFocus() { return WindowManager::Get().Focus(); }

HWND SetActiveWindow(HWND hwnd)
{
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    return WindowManager::Get().Activate(hwnd, WA_ACTIVE);
}
HWND GetActiveWindow() { return WindowManager::Get().Active(); }
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd) && SetActiveWindow(hwnd) != hwnd ? TRUE : IsWindow(hwnd); }
HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd)
{
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    return WindowManager::Get().SetCaptureTo(hwnd);
}
HWND GetCapture() { return WindowManager::Get().Capture(); }
BOOL ReleaseCapture()
{
    WindowManager::Get().SetCaptureTo(nullptr);
    return TRUE;
}

// Both key functions read the same state, which InputRouter updates as it translates an event. A
// key change still waiting in the queue is not seen by either.
short GetKeyState(int vk) { return WindowManager::Get().KeyState(vk); }
short GetAsyncKeyState(int vk) { return WindowManager::Get().KeyState(vk); }

BOOL GetCursorPos(POINT* pt)
{
    if (!pt)
        return FALSE;
    *pt = WindowManager::Get().CursorPos();
    return TRUE;
}

// The position lasts until the next mouse event is translated, because InputRouter::MouseMessage
// overwrites it with that event's point.
BOOL SetCursorPos(int x, int y)
{
    WindowManager::Get().SetCursorPos(CPoint(x, y));
    return TRUE;
}

// A request is used up by one leave: InputRouter::UpdateMouseLeave clears it before posting
// WM_MOUSELEAVE, so a window must ask again each time the pointer returns.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme)
{
    if (!tme)
        return FALSE;
    if (tme->dwFlags & TME_CANCEL)
    {
        // Only the window being tracked can cancel. Another window's cancel still returns TRUE but
        // leaves the tracking alone.
        if (WindowManager::Get().MouseTracked() == tme->hwndTrack)
            WindowManager::Get().TrackLeave(nullptr);
        return TRUE;
    }
    if (!(tme->dwFlags & TME_LEAVE) || !IsWindow(tme->hwndTrack))
        return FALSE;
    // Leaving is reported at once when the pointer is not over the window any more.
    const POINT p = WindowManager::Get().CursorPos();
    // A window holding the capture counts as still under the pointer, matching MouseTarget, which
    // sends it the mouse wherever the pointer is.
    if (WindowFromPoint(p) != tme->hwndTrack && GetCapture() != tme->hwndTrack)
    {
        PostMessage(tme->hwndTrack, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    WindowManager::Get().TrackLeave(tme->hwndTrack);
    return TRUE;
}

// Keep equal to kDoubleClickTimeMs in InputRouter.cpp, which does the actual timing.
UINT GetDoubleClickTime() { return 500; }

namespace
{
HCURSOR g_cursor = nullptr;

struct ResourceCursor
{
    Surface image;
    std::vector<bool> opaque;
    POINT hot;
};
// Resource cursors get handles above every system shape number.
constexpr std::uintptr_t kFirstResourceCursor = 0x40000;
std::map<std::uintptr_t, ResourceCursor>& ResourceCursors()
{
    static std::map<std::uintptr_t, ResourceCursor> cursors;
    return cursors;
}

HCURSOR LoadResourceCursor(HINSTANCE instance, UINT id)
{
    static std::map<std::pair<HINSTANCE, UINT>, HCURSOR> loaded;
    const auto key = std::make_pair(instance, id);
    if (auto it = loaded.find(key); it != loaded.end())
        return it->second;
    const ResourceEntry* e = FindResourceEntry(instance, ResourceType::Cursor, id);
    if (!e || !e->data)
        return nullptr;
    const auto& art = *static_cast<const PixelArtImage*>(e->data);
    ResourceCursor cursor;
    if (!DecodePixelArt(art, cursor.image, &cursor.opaque))
        return nullptr;
    cursor.hot = POINT{art.hotX, art.hotY};
    // The map's size serves as the next number: the first cursor gets 0x40000, the second 0x40001.
    // This stays unique only because entries are never erased.
    const std::uintptr_t value = kFirstResourceCursor + ResourceCursors().size();
    ResourceCursors().emplace(value, std::move(cursor));
    HCURSOR h = reinterpret_cast<HCURSOR>(value);
    loaded[key] = h;
    return h;
}
}  // namespace

// System cursors are their shape numbers; resource cursors are handles of their own.
HCURSOR LoadCursor(HINSTANCE instance, UINT id)
{
    if (instance)
        return LoadResourceCursor(instance, id);
    return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id));
}

// Gives back the shape number of a system cursor, or the 0x40000-based value of a resource cursor.
UINT CursorId(HCURSOR cursor) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(cursor)); }

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = g_cursor;
    // Mouse moves lead to repeated WM_SETCURSOR messages, so an unchanged cursor is not sent to
    // the display again.
    if (cursor != g_cursor)
    {
        g_cursor = cursor;
        const auto value = reinterpret_cast<std::uintptr_t>(cursor);
        // Being in the map is what tells a resource cursor from a system shape.
        auto it = ResourceCursors().find(value);
        if (it != ResourceCursors().end())
            CurrentDisplay().SetCursorImage(CursorId(cursor), it->second.image, it->second.opaque, it->second.hot);
        else
            CurrentDisplay().SetCursorShape(cursor ? CursorId(cursor) : 0);
    }
    return old;
}

HCURSOR GetCursor() { return g_cursor; }
