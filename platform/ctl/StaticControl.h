#pragma once
// State and drawing of one "Static" window. Icons are the window system's HICONs
// (platform/win/Icon.h), drawn with DrawIconEx; bitmaps are HBITMAPs drawn as they are.
// The control only keeps the handles: whoever set an image still owns it.
#include "platform/base/Rect.h"
#include "platform/ctl/Static.h"

class CDC;

class StaticControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static void RegisterClass();

private:
    explicit StaticControl(HWND hwnd) : m_hwnd(hwnd) {}
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    DWORD Style() const;
    DWORD Kind() const { return Style() & SS_TYPEMASK; }
    void Notify(WORD code);
    LRESULT SetImage(WPARAM type, LPARAM handle);
    void FitToImage();
    CSize ImageSize() const;

    void Paint();
    void PaintText(CDC& dc, const CRect& rect);
    void PaintImage(CDC& dc, const CRect& rect);
    void PaintShape(CDC& dc, const CRect& rect);

    HWND m_hwnd;
    HICON m_icon = nullptr;
    HBITMAP m_bitmap = nullptr;
};
