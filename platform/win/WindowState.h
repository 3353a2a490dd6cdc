#pragma once
// A window procedure that gives each window of a class an object of its own: made on
// WM_NCCREATE (from the window, and its CREATESTRUCT when T takes one), asked to
// Handle every later message, deleted after WM_NCDESTROY. The object lives in the
// window's first extra slot, as the platform's controls keep their state in window
// extra bytes, so GWLP_USERDATA stays free for whoever owns the window.
#include <type_traits>

#include "platform/win/WinApi.h"

constexpr int kWindowStateSlot = 0;

template <class T>
T* WindowStateOf(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtr(hwnd, kWindowStateSlot));
}

template <class T>
LRESULT StateWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
    {
        T* made = nullptr;
        if constexpr (std::is_constructible_v<T, HWND, const CREATESTRUCT&>)
            made = new T(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        else
            made = new T(hwnd);
        SetWindowLongPtr(hwnd, kWindowStateSlot, reinterpret_cast<LONG_PTR>(made));
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    T* self = WindowStateOf<T>(hwnd);
    if (!self)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY)
    {
        SetWindowLongPtr(hwnd, kWindowStateSlot, 0);
        delete self;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    return self->Handle(msg, wParam, lParam);
}
