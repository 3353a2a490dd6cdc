// The Form View with a full colour-dependent table (255 styles) in an editor of
// 1024 x 768 on the default headless display: activation (list filled, edit record built,
// controls written, first paint), selecting all 255 styles (one merge per notification)
// with the refresh that follows 50 ms later, storing the records back into the table,
// and a full repaint of the page.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchEditor.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "platform/win/WinApi.h"
#include "src/formview/FormPage.h"
#include "src/formview/ListSelection.h"
#include "src/main/TabrixDlg.h"

namespace
{

constexpr int kStyles = 255;

// The editor on a table of 255 styles whose values differ from style to style, so that
// merging them leaves varies markers behind; its Form View shown.
VX_Named_Object_List<VX_Plot_Style> VariedStyles()
{
    VX_Named_Object_List<VX_Plot_Style> list;
    for (int i = 1; i <= kStyles; ++i)
    {
        VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(L"Pen_" + std::to_wstring(i)));
        style->set_lineweight(i % 28);
        style->set_screening(i % 101);
        style->set_description(L"Style number " + std::to_wstring(i));
        list.append(style);
    }
    return list;
}

class Editor : public CBenchEditor
{
public:
    Editor() : CBenchEditor(VariedStyles())
    {
        ShowTab(CTabrixDlg::kTabFormView);
        m_page = DYNAMIC_DOWNCAST(CFormPage, CWnd::FromHandlePermanent(FindPageHolding(CFormPage::IDC_STYLE_LIST)));
    }
    CFormPage& Page() { return *m_page; }

private:
    CFormPage* m_page = nullptr;
};

Editor& TheEditor()
{
    static Editor editor;
    return editor;
}

void BM_ActivateFormView255(benchmark::State& state)
{
    Editor& editor = TheEditor();
    for (auto _ : state)
    {
        state.PauseTiming();
        editor.ShowTab(CTabrixDlg::kTabGeneral);
        state.ResumeTiming();
        editor.ShowTab(CTabrixDlg::kTabFormView);
    }
    benchmark::DoNotOptimize(editor.Page().GetStyleList().GetItemCount());
}
BENCHMARK(BM_ActivateFormView255)->Unit(benchmark::kMillisecond);

// Every item's selected state goes on, one notification (and one merge) each; then the
// page's 50 ms timer writes the merged record into the controls and everything repaints.
void BM_SelectAll255WithRefresh(benchmark::State& state)
{
    Editor& editor = TheEditor();
    CFormPage& page = editor.Page();
    CFormListCtrl& list = page.GetStyleList();
    for (auto _ : state)
    {
        state.PauseTiming();
        SelectSingleItem(list, 0);
        page.OnFenuiTimer(CFormPage::kTimerId);
        UpdateAllWindows();
        state.ResumeTiming();
        list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        page.OnFenuiTimer(CFormPage::kTimerId);
        UpdateAllWindows();
    }
    benchmark::DoNotOptimize(page.GetSelection().size());
}
BENCHMARK(BM_SelectAll255WithRefresh)->Unit(benchmark::kMillisecond);

void BM_StoreStyleList255(benchmark::State& state)
{
    Editor& editor = TheEditor();
    for (auto _ : state)
        editor.Page().StoreStyleList();
}
BENCHMARK(BM_StoreStyleList255)->Unit(benchmark::kMillisecond);

void BM_RepaintFormView1024x768(benchmark::State& state)
{
    Editor& editor = TheEditor();
    CFormPage& page = editor.Page();
    for (auto _ : state)
    {
        page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        UpdateAllWindows();
    }
}
BENCHMARK(BM_RepaintFormView1024x768)->Unit(benchmark::kMillisecond);

}  // namespace
