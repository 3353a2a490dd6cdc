#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"

namespace {

// A 20 x 20 grid of cells on a 1024 x 768 window, each filled, framed and labelled.
void BM_RepaintGridOf400Cells(benchmark::State& state) {
  Surface surface(1024, 768);
  const Region clip(CRect(0, 0, 1024, 768));
  CBrush frame(RGB(0, 0, 0));
  std::wstring labels[400];
  for (int i = 0; i < 400; ++i) labels[i] = L"Style " + std::to_wstring(1000 + i);
  for (auto _ : state) {
    CDC dc(&surface, CPoint(0, 0), clip);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    for (int row = 0; row < 20; ++row) {
      for (int col = 0; col < 20; ++col) {
        CRect cell(col * 51, row * 38, col * 51 + 50, row * 38 + 37);
        dc.FillSolidRect(&cell, GetSysColor((row + col) % 2 ? COLOR_WINDOW : COLOR_BTNFACE));
        dc.FrameRect(&cell, &frame);
        cell.DeflateRect(2, 2);
        dc.DrawText(labels[row * 20 + col].c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      }
    }
    benchmark::DoNotOptimize(surface.GetPixel(10, 10));
  }
}
BENCHMARK(BM_RepaintGridOf400Cells)->Unit(benchmark::kMillisecond);

void BM_TextExtentOf60Characters(benchmark::State& state) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  const std::wstring text = L"Plot style table: Color_1 lineweight 0.2500 mm, screening 100";
  const std::wstring sixty = text.substr(0, 60);
  for (auto _ : state) benchmark::DoNotOptimize(dc.GetTextExtent(sixty.c_str(), 60));
}
BENCHMARK(BM_TextExtentOf60Characters);

}  // namespace
