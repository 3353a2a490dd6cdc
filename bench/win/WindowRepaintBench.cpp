// A full repaint through the window system: invalidate, WM_ERASEBKGND, WM_PAINT drawing
// 400 cells of text into a 1024 x 768 window, and handing the pixels to the display.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

// Global because the window procedure is given no other way to reach them; filled before the
// window exists, since painting reads them.
std::wstring g_labels[400];

void PaintCells(HWND hwnd)
{
    PAINTSTRUCT ps;
    // BeginPaint also marks the window as painted. Without it and its EndPaint the window would go
    // on asking for WM_PAINT.
    CDC* dc = CDC::FromHandle(BeginPaint(hwnd, &ps));
    CBrush frame(RGB(0, 0, 0));
    dc->SelectStockObject(DEFAULT_GUI_FONT);
    dc->SetBkMode(TRANSPARENT);
    for (int row = 0; row < 20; ++row)
    {
        for (int col = 0; col < 20; ++col)
        {
            // Cells are 50 x 37 at steps of 51 and 38, leaving a one-pixel gap. The last one ends
            // at 1019, 759, inside the window.
            CRect cell(col * 51, row * 38, col * 51 + 50, row * 38 + 37);
            dc->FillSolidRect(&cell, GetSysColor((row + col) % 2 ? COLOR_WINDOW : COLOR_BTNFACE));
            dc->FrameRect(&cell, &frame);
            // Shrunk only after the fill and the frame, so that the text stays clear of the frame.
            cell.DeflateRect(2, 2);
            dc->DrawText(g_labels[row * 20 + col].c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        }
    }
    EndPaint(hwnd, &ps);
}

LRESULT CellsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT)
    {
        PaintCells(hwnd);
        return 0;
    }
    // The erasing is left to the default procedure, which fills with the class brush.
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void BM_WindowFullRepaint400Cells(benchmark::State& state)
{
    for (int i = 0; i < 400; ++i)
        g_labels[i] = L"Style " + std::to_wstring(1000 + i);
    WNDCLASS wc;
    wc.lpfnWndProc = &CellsProc;
    // A system colour is given as its index plus one, so that index 0 is not taken for a null
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = L"BenchCells";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, L"BenchCells", L"cells", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr,
                               nullptr, nullptr);
    // Gets the first paint done before the timing starts.
    UpdateAllWindows();
    for (auto _ : state)
    {
        // TRUE asks for the background to be erased too, so every iteration includes
        // WM_ERASEBKGND.
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateAllWindows();
    }
    DestroyWindow(hwnd);
}
BENCHMARK(BM_WindowFullRepaint400Cells)->Unit(benchmark::kMillisecond);

}  // namespace
