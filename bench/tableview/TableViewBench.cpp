// The Table View with a full colour-dependent table (255 styles) in an editor of
// 1024 x 768 on the default headless display: activation (loading the records and the
// first paint), a full repaint of the grid, a page scroll with its repaint, the names-only
// paint while the thumb is dragged, and storing the records back into the table.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchEditor.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "platform/win/WinApi.h"
#include "src/controls/TableListCtrl.h"
#include "src/main/TabrixDlg.h"
#include "src/tableview/TablePage.h"

namespace
{

constexpr int kStyles = 255;
constexpr int kGridId = 1332;

VX_Named_Object_List<VX_Plot_Style> PlainStyles()
{
    VX_Named_Object_List<VX_Plot_Style> list;
    for (int i = 1; i <= kStyles; ++i)
        list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Color_" + std::to_wstring(i))));
    return list;
}

// The editor on a table of 255 styles, with its Table View shown.
class Editor : public CBenchEditor
{
public:
    Editor() : CBenchEditor(PlainStyles())
    {
        ShowTab(CTabrixDlg::kTabTableView);
        m_grid =
            DYNAMIC_DOWNCAST(CTableListCtrl, CWnd::FromHandlePermanent(GetDlgItem(FindPageHolding(kGridId), kGridId)));
    }
    CTableListCtrl& Grid() { return *m_grid; }
    CTablePage& Page() { return *m_grid->m_pPage; }
    void RepaintGrid()
    {
        m_grid->Invalidate();
        m_grid->UpdateWindow();
    }

private:
    CTableListCtrl* m_grid = nullptr;
};

Editor& TheEditor()
{
    static Editor editor;
    return editor;
}

void BM_ActivateTableView255(benchmark::State& state)
{
    Editor& editor = TheEditor();
    for (auto _ : state)
    {
        state.PauseTiming();
        editor.ShowTab(CTabrixDlg::kTabGeneral);
        state.ResumeTiming();
        editor.ShowTab(CTabrixDlg::kTabTableView);
    }
    benchmark::DoNotOptimize(editor.Page().GetRecordCount());
}
BENCHMARK(BM_ActivateTableView255)->Unit(benchmark::kMillisecond);

void BM_RepaintGrid1024x768(benchmark::State& state)
{
    Editor& editor = TheEditor();
    for (auto _ : state)
        editor.RepaintGrid();
}
BENCHMARK(BM_RepaintGrid1024x768)->Unit(benchmark::kMillisecond);

void BM_PageScrollWithRepaint256Columns(benchmark::State& state)
{
    Editor& editor = TheEditor();
    CTableListCtrl& grid = editor.Grid();
    bool right = true;
    for (auto _ : state)
    {
        // Right to the end and back again, one page a step.
        if (GetScrollPos(grid.m_hWnd, SB_HORZ) == 0)
            right = true;
        else if (GetScrollPos(grid.m_hWnd, SB_HORZ) >= grid.GetScrollLimit(SB_HORZ))
            right = false;
        grid.SendMessage(WM_HSCROLL, right ? SB_PAGERIGHT : SB_PAGELEFT, 0);
        grid.SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    }
}
BENCHMARK(BM_PageScrollWithRepaint256Columns)->Unit(benchmark::kMillisecond);

void BM_ThumbTrackPaintNamesOnly(benchmark::State& state)
{
    Editor& editor = TheEditor();
    editor.Grid().m_bFastDraw = true;
    for (auto _ : state)
        editor.RepaintGrid();
    editor.Grid().m_bFastDraw = false;
}
BENCHMARK(BM_ThumbTrackPaintNamesOnly)->Unit(benchmark::kMillisecond);

void BM_StoreStyles255(benchmark::State& state)
{
    Editor& editor = TheEditor();
    for (auto _ : state)
        editor.Page().StoreStyles();
}
BENCHMARK(BM_StoreStyles255)->Unit(benchmark::kMillisecond);

}  // namespace
