#pragma once
// Focus, activation, capture, key state and window placement: the state that ties
// windows together. Internal to platform/win.
#include <array>

#include "platform/win/Window.h"

class WindowManager
{
public:
    static WindowManager& Get();

    bool ApplyWindowPos(Window* w, WINDOWPOS& pos);

    HWND Focus() const { return m_focus; }
    HWND SetFocusTo(HWND hwnd);
    HWND Active() const { return m_active; }
    HWND Activate(HWND hwnd, WORD how);
    HWND Capture() const { return m_capture; }
    HWND SetCaptureTo(HWND hwnd);

    // A window is being destroyed or disabled: focus, activation and capture move off it.
    void WindowGoingAway(Window* w);
    void WindowDisabled(Window* w);
    void Forget(Window* w);

    short KeyState(int vk) const;
    void SetKeyDown(UINT vk, bool down);
    CPoint CursorPos() const { return m_cursor; }
    void SetCursorPos(CPoint p) { m_cursor = p; }
    HWND MouseTracked() const { return m_tracked; }
    void TrackLeave(HWND hwnd) { m_tracked = hwnd; }

private:
    void ActivateNextAfter(Window* w);

    HWND m_focus = nullptr;
    HWND m_active = nullptr;
    HWND m_capture = nullptr;
    HWND m_tracked = nullptr;
    std::array<BYTE, 256> m_keys{};  // bit 7 down, bit 0 toggled
    CPoint m_cursor{-1, -1};
};
