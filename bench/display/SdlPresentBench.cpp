// Showing pixels on a real screen through SDL (an X server such as Xvfb): a caret blink,
// a full frame and a resize step of a 1024 x 768 window of 400 labelled cells. Skips
// when there is no screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display/SdlDisplay.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

// Paints all 400 cells on every WM_PAINT, whatever part is invalid, so a repaint costs the same
// each time.
LRESULT CellsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    CDC* dc = CDC::FromHandle(BeginPaint(hwnd, &ps));
    CBrush frame(RGB(0, 0, 0));
    dc->SelectStockObject(DEFAULT_GUI_FONT);
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < 400; ++i)
    {
        // Cells are 50 x 37 with a gap of one pixel: cell 21 is column 1, row 1, at (51, 38) to
        // (101, 75). The last one ends at (1019, 759), inside 1024 x 768.
        CRect cell(i % 20 * 51, i / 20 * 38, i % 20 * 51 + 50, i / 20 * 38 + 37);
        dc->FillSolidRect(&cell, GetSysColor((i % 20 + i / 20) % 2 ? COLOR_WINDOW : COLOR_BTNFACE));
        dc->FrameRect(&cell, &frame);
        cell.DeflateRect(2, 2);
        const std::wstring label = L"Style " + std::to_wstring(1000 + i);
        dc->DrawText(label.c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

// The screen and one shown window of cells, for the whole run of a benchmark.
struct Screen
{
    // Null when no screen could be opened; error then holds the reason and hwnd stays null.
    // Benchmarks must test this before using the window.
    std::unique_ptr<SdlDisplay> display;
    HWND hwnd = nullptr;
    std::string error;

    Screen()
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        {
            error = "no screen (DISPLAY is not set)";
            return;
        }
        try
        {
            display = std::make_unique<SdlDisplay>();
        }
        catch (const std::exception& e)
        {
            error = e.what();
            return;
        }
        SetDisplay(display.get());
        // The library may run a benchmark function several times and each run builds a Screen, but
        // a class name can be registered only once per process.
        static const bool registered = [] {
            WNDCLASS wc;
            wc.lpfnWndProc = &CellsProc;
            wc.lpszClassName = L"BenchScreenCells";
            return RegisterClass(&wc) != 0;
        }();
        (void)registered;
        hwnd = CreateWindowEx(0, L"BenchScreenCells", L"cells", WS_POPUP | WS_DLGFRAME | WS_VISIBLE, 0, 0, 1024, 768,
                              nullptr, nullptr, nullptr, nullptr);
        UpdateAllWindows();
    }
    // The window goes while its display is still set, and the display is unset before the member
    // is freed, so the global pointer never dangles.
    ~Screen()
    {
        if (hwnd)
            DestroyWindow(hwnd);
        SetDisplay(nullptr);
    }
};

void Report(benchmark::State& state, const SdlDisplay& display, std::int64_t before)
{
    // Counts from before, which leaves out the window's first paint, and divides by the
    // iterations: 1400 more pixels after 100 rounds are reported as 14.
    state.counters["pixels_sent"] =
        benchmark::Counter(static_cast<double>(display.PixelsSent() - before), benchmark::Counter::kAvgIterations);
}

void BM_SdlPresentCaretBlink(benchmark::State& state)
{
    Screen screen;
    if (!screen.display)
        return state.SkipWithError(screen.error.c_str());
    // One pixel wide and 14 high. Nothing is repainted between the rounds, so only the presenting
    // is timed.
    const CRect caret(200, 300, 201, 314);
    const std::int64_t before = screen.display->PixelsSent();
    for (auto _ : state)
        screen.display->Present(screen.hwnd, caret);
    Report(state, *screen.display, before);
}
BENCHMARK(BM_SdlPresentCaretBlink)->Unit(benchmark::kMicrosecond);

void BM_SdlPresentFullFrame(benchmark::State& state)
{
    Screen screen;
    if (!screen.display)
        return state.SkipWithError(screen.error.c_str());
    const CRect all(0, 0, 1024, 768);
    const std::int64_t before = screen.display->PixelsSent();
    for (auto _ : state)
        screen.display->Present(screen.hwnd, all);
    Report(state, *screen.display, before);
}
BENCHMARK(BM_SdlPresentFullFrame)->Unit(benchmark::kMicrosecond);

// One step of a user dragging the window's size: a new size, the repaint, the present.
void BM_SdlResizeStep(benchmark::State& state)
{
    Screen screen;
    if (!screen.display)
        return state.SkipWithError(screen.error.c_str());
    int step = 0;
    for (auto _ : state)
    {
        // Sizes go from 1000 x 740 to 1060 x 800 in 16 steps of 4 pixels and then start over, so
        // every round really changes the size.
        const int grow = (step++ % 16) * 4;
        SetWindowPos(screen.hwnd, nullptr, 0, 0, 1000 + grow, 740 + grow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateAllWindows();
    }
}
BENCHMARK(BM_SdlResizeStep)->Unit(benchmark::kMillisecond);

}  // namespace
