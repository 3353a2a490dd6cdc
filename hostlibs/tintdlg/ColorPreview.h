#pragma once
// A swatch showing one colour (the old or the new one), crossed out when there is none.
// Messages in TintControls.h.
#include "platform/gdi/GdiDefs.h"
#include "platform/win/WinApi.h"

class CDC;

class ColorPreview
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    explicit ColorPreview(HWND hwnd) : m_hwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void Paint(CDC& dc);

    HWND m_hwnd;
    bool m_hasColor = false;
    COLORREF m_color = 0;
    COLORREF m_fieldColor = 0xFFFFFF;
    HPALETTE m_palette = nullptr;
};
