#pragma once
// The "ScrollBar" control class: a bar of its own (SBS_HORZ or SBS_VERT) that reports to
// its parent with WM_HSCROLL / WM_VSCROLL, lParam = the control.
#include "platform/ctl/ScrollBarState.h"

class ScrollBarControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static void RegisterClass();
    // Null for a window that is not a scroll bar control.
    static ScrollBarControl* From(HWND hwnd);

    ScrollBarState& State() { return m_state; }

private:
    explicit ScrollBarControl(HWND hwnd) : m_hwnd(hwnd) {}
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    int SetInfo(const SCROLLINFO& info, bool redraw);
    void Paint();
    void Key(WPARAM vk);
    bool Vertical() const;

    HWND m_hwnd;
    ScrollBarState m_state;
};
