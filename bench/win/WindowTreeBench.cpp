// The window system's cost for many child windows: the first paint after creating them
// (every child needs WM_NCPAINT, WM_ERASEBKGND and WM_PAINT once) and destroying them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

LRESULT ChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT)
    {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterClasses()
{
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &DefWindowProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        wc.lpszClassName = L"BenchTreeParent";
        RegisterClass(&wc);
        wc.lpfnWndProc = &ChildProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = L"BenchTreeChild";
        RegisterClass(&wc);
        return true;
    }();
    (void)registered;
}

// A 1024 x 768 dialog-like parent with `count` bordered 24 x 12 children in rows; the
// children beyond the client area overlap, as the many controls of a big page would.
HWND MakeTree(int count)
{
    RegisterClasses();
    HWND parent = CreateWindowEx(0, L"BenchTreeParent", L"tree", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1024,
                                 768, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i)
    {
        const int x = (i % 40) * 25, y = ((i / 40) % 60) * 12 + (i / 2400) * 3;
        CreateWindowEx(WS_EX_CLIENTEDGE, L"BenchTreeChild", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, 24, 12,
                       parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(1000 + i)), nullptr, nullptr);
    }
    return parent;
}

void BM_FirstPaintOfChildWindows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        HWND parent = MakeTree(count);
        state.ResumeTiming();
        UpdateAllWindows();
        state.PauseTiming();
        DestroyWindow(parent);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_FirstPaintOfChildWindows)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The same first paint as a program's message loop takes it: one WM_PAINT at a time,
// each time the window system finding the next window that needs one.
void BM_FirstPaintThroughMessageLoop(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        HWND parent = MakeTree(count);
        state.ResumeTiming();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        state.PauseTiming();
        DestroyWindow(parent);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintThroughMessageLoop)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_DestroyChildWindows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        HWND parent = MakeTree(count);
        UpdateAllWindows();
        state.ResumeTiming();
        DestroyWindow(parent);
    }
}
BENCHMARK(BM_DestroyChildWindows)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
