// The Table View with a full colour-dependent table (255 styles) in an editor of
// 1024 x 768 on the default headless display: activation (loading the records and the
// first paint), a full repaint of the grid, a page scroll with its repaint, the names-only
// paint while the thumb is dragged, and storing the records back into the table.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "platform/base/Utf.h"
#include "platform/win/Module.h"
#include "platform/win/WinApi.h"
#include "src/controls/TableListCtrl.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/main/TabrixDlg.h"
#include "src/tableview/TablePage.h"

namespace
{

constexpr int kStyles = 255;
constexpr int kGridId = 1332;

void Pump()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UpdateAllWindows();
}

// One modeless editor on a table of 255 styles, with its Table View shown.
class Editor
{
public:
    Editor()
    {
        char pattern[] = "/tmp/tabrix-bench-XXXXXX";
        m_folder = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", pattern, 1);
        RunProgramModuleEntries(true);
        VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(true));
        VX_Named_Object_List<VX_Plot_Style> list;
        for (int i = 1; i <= kStyles; ++i)
            list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Color_" + std::to_wstring(i))));
        table->set_styles(list);
        const std::wstring path = Utf8ToWide((m_folder / "bench.ctb").string());
        CTableWriter::save(*table, path);
        VX_Smart_Pointer<VX_Plot_Config_Manager> manager(new VX_Plot_Config_Manager_Imp);
        VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> services(new VX_Thin_Plot_Config_Manager_Imp);
        VX_Smart_Pointer<VX_Style_Sheet_Source> source(new VX_Style_Sheet_Source_Imp(path));
        m_dialog =
            reinterpret_cast<CTabrixDlg*>(TabrixEx(path.c_str(), manager, source, services, false, CString(), L""));
        m_dialog->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOMOVE);
        Pump();
        ShowTab(CTabrixDlg::kTabTableView);
        for (HWND child = GetWindow(m_dialog->m_hWnd, GW_CHILD); child && !m_grid;
             child = GetWindow(child, GW_HWNDNEXT))
            if (HWND grid = GetDlgItem(child, kGridId))
                m_grid = DYNAMIC_DOWNCAST(CTableListCtrl, CWnd::FromHandlePermanent(grid));
    }
    ~Editor()
    {
        VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
        CString path;
        EndStyDialog(m_dialog, table, path, 2);
        Pump();
        RunProgramModuleEntries(false);
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    void ShowTab(int index)
    {
        m_dialog->GetTab().SetActiveTab(index);
        UpdateAllWindows();
    }
    CTableListCtrl& Grid() { return *m_grid; }
    CTablePage& Page() { return *m_grid->m_pPage; }
    void RepaintGrid()
    {
        m_grid->Invalidate();
        m_grid->UpdateWindow();
    }

private:
    std::filesystem::path m_folder;
    CTabrixDlg* m_dialog = nullptr;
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
