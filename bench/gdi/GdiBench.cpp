#include <benchmark/benchmark.h>

#include <string>

#include "bench/gdi/GridOfCells.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"

namespace
{

// A 20 x 20 grid of cells on a 1024 x 768 window, each filled, framed and labelled.
void BM_RepaintGridOf400Cells(benchmark::State& state)
{
    Surface surface(1024, 768);
    const Region clip(CRect(0, 0, 1024, 768));
    CBrush frame(RGB(0, 0, 0));
    const GridOfCells grid;
    for (auto _ : state)
    {
        CDC dc(&surface, CPoint(0, 0), clip);
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        for (int i = 0; i < GridOfCells::kCells; ++i)
        {
            CRect cell = GridOfCells::Cell(i);
            dc.FillSolidRect(&cell, GetSysColor(GridOfCells::Shaded(i) ? COLOR_WINDOW : COLOR_BTNFACE));
            dc.FrameRect(&cell, &frame);
            cell.DeflateRect(2, 2);
            dc.DrawText(grid.Label(i).c_str(), -1, &cell, GridOfCells::kFormat);
        }
        benchmark::DoNotOptimize(surface.GetPixel(10, 10));
    }
}
BENCHMARK(BM_RepaintGridOf400Cells)->Unit(benchmark::kMicrosecond);

// The same 400 labels alone, on a background painted once.
void BM_TextOnlyRepaint400Cells(benchmark::State& state)
{
    Surface surface(1024, 768, 0xFFFFFF);
    const Region clip(CRect(0, 0, 1024, 768));
    const GridOfCells grid;
    for (auto _ : state)
    {
        CDC dc(&surface, CPoint(0, 0), clip);
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        for (int i = 0; i < GridOfCells::kCells; ++i)
        {
            CRect cell = GridOfCells::Cell(i);
            cell.DeflateRect(2, 2);
            dc.DrawText(grid.Label(i).c_str(), -1, &cell, GridOfCells::kFormat);
        }
        benchmark::DoNotOptimize(surface.GetPixel(10, 10));
    }
}
BENCHMARK(BM_TextOnlyRepaint400Cells)->Unit(benchmark::kMicrosecond);

// The reference: FreeType's glyph images, rendered once, blended straight into a 32-bit
// buffer at the positions DrawText chose for the same labels. The ratio of the two
// repaints above to this is what the drawing path costs on top of the bare work.
void BM_BareFreeTypeGlyphLoop400Cells(benchmark::State& state)
{
    Surface surface(1024, 768, 0xFFFFFF);
    const GridOfCells grid;
    BareGlyphLoop loop(grid);
    if (!loop.Ready())
    {
        state.SkipWithError("the sans font could not be opened with FreeType");
        return;
    }
    for (auto _ : state)
    {
        loop.Draw(surface, 0x000000);
        benchmark::DoNotOptimize(surface.GetPixel(10, 10));
    }
}
BENCHMARK(BM_BareFreeTypeGlyphLoop400Cells)->Unit(benchmark::kMicrosecond);

void BM_TextExtentOf60Characters(benchmark::State& state)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    const std::wstring text = L"Plot style table: Color_1 lineweight 0.2500 mm, screening 100";
    const std::wstring sixty = text.substr(0, 60);
    for (auto _ : state)
        benchmark::DoNotOptimize(dc.GetTextExtent(sixty.c_str(), 60));
}
BENCHMARK(BM_TextExtentOf60Characters);

}  // namespace
