#pragma once
// The index page's grid of the 256 index colours: one cell per colour number, a chosen
// cell framed, a keyboard cell with the focus rectangle. Messages in TintControls.h.
#include "platform/base/Rect.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/win/WinApi.h"

class CDC;

class SwatchGrid
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    explicit SwatchGrid(HWND hwnd) : m_hwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    int CellSize() const;
    CPoint GridOrigin() const;
    CRect CellRect(int number) const;
    int HitTest(CPoint point) const;
    void Paint(CDC& dc);
    void PaintCell(CDC& dc, int number);
    void OnKeyDown(UINT vk);
    // The user chose `number`: it becomes the chosen and the keyboard cell.
    void Choose(int number);
    void NotifyParent(WORD code);

    HWND m_hwnd;
    int m_selected = -1;
    int m_cursor = 0;
    HPALETTE m_palette = nullptr;
    COLORREF m_fieldColor = 0xFFFFFF;
};
