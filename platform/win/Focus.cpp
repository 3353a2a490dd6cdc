// Focus, activation, capture, keyboard state and cursors.
#include "platform/win/Display.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

HWND SetFocus(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  return WindowManager::Get().SetFocusTo(hwnd);
}
HWND GetFocus() { return WindowManager::Get().Focus(); }

HWND SetActiveWindow(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  return WindowManager::Get().Activate(hwnd, WA_ACTIVE);
}
HWND GetActiveWindow() { return WindowManager::Get().Active(); }
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd) && SetActiveWindow(hwnd) != hwnd ? TRUE : IsWindow(hwnd); }
HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  return WindowManager::Get().SetCaptureTo(hwnd);
}
HWND GetCapture() { return WindowManager::Get().Capture(); }
BOOL ReleaseCapture() {
  WindowManager::Get().SetCaptureTo(nullptr);
  return TRUE;
}

short GetKeyState(int vk) { return WindowManager::Get().KeyState(vk); }
short GetAsyncKeyState(int vk) { return WindowManager::Get().KeyState(vk); }

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = WindowManager::Get().CursorPos();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  WindowManager::Get().SetCursorPos(CPoint(x, y));
  return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme) return FALSE;
  if (tme->dwFlags & TME_CANCEL) {
    if (WindowManager::Get().MouseTracked() == tme->hwndTrack) WindowManager::Get().TrackLeave(nullptr);
    return TRUE;
  }
  if (!(tme->dwFlags & TME_LEAVE) || !IsWindow(tme->hwndTrack)) return FALSE;
  // Leaving is reported at once when the pointer is not over the window any more.
  const POINT p = WindowManager::Get().CursorPos();
  if (WindowFromPoint(p) != tme->hwndTrack && GetCapture() != tme->hwndTrack) {
    PostMessage(tme->hwndTrack, WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  WindowManager::Get().TrackLeave(tme->hwndTrack);
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

namespace {
HCURSOR g_cursor = nullptr;
}

// System cursors are their shape numbers; resource cursors are handles of their own.
HCURSOR LoadCursor(HINSTANCE instance, UINT id) {
  if (instance) return nullptr;
  return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id));
}

UINT CursorId(HCURSOR cursor) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(cursor)); }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = g_cursor;
  if (cursor != g_cursor) {
    g_cursor = cursor;
    CurrentDisplay().SetCursorShape(cursor ? CursorId(cursor) : 0);
  }
  return old;
}

HCURSOR GetCursor() { return g_cursor; }
