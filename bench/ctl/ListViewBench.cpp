// List view repaints on the default headless display: the style grid's shape (14 rows,
// 256 columns) repainted and scrolled a page, and a long list filled and repainted.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/ImageList.h"
#include "platform/win/WinApi.h"

namespace
{

struct Fixture
{
    HWND top = nullptr;
    HWND list = nullptr;
    CImageList rowHeight;

    explicit Fixture(DWORD style)
    {
        InitCommonControls();
        top = CreateWindowEx(0, L"Static", L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 420, nullptr, nullptr, nullptr,
                             nullptr);
        list = CreateWindowEx(0, WC_LISTVIEW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, 0, 0, 1000, 420, top,
                              nullptr, nullptr, nullptr);
        // The first value is the mask of bits to change, the second their new state, so other
        // extended styles stay as they are.
        SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
        // A report row is at least as high as the small image list's images, so this list, which
        // never gets a picture, sets the row height to 20 pixels.
        rowHeight.Create(1, 20, ILC_COLOR32, 1, 1);
        SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rowHeight.GetSafeHandle()));
    }
    // Destroying the parent destroys the list too, and this happens before the member rowHeight
    // goes, so the list never outlives its image list.
    ~Fixture() { DestroyWindow(top); }

    void AddColumns(int count, int width)
    {
        for (int c = 0; c < count; ++c)
        {
            LVCOLUMN column;
            column.mask = LVCF_WIDTH | LVCF_TEXT;
            column.cx = width;
            column.pszText = const_cast<LPWSTR>(L"Style");
            SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        }
    }
    void AddItems(int count, int columns)
    {
        // This only reserves room; the items still have to be inserted one by one.
        SendMessage(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), 0);
        for (int i = 0; i < count; ++i)
        {
            const std::wstring label = L"Row " + std::to_wstring(i);
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = const_cast<LPWSTR>(label.c_str());
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            // Column 0 is the item's own label, so the subitems start at 1. Each cell gets its own
            // number: row 2, column 3 of 256 columns reads "Value 515".
            for (int c = 1; c < columns; ++c)
            {
                const std::wstring text = L"Value " + std::to_wstring(i * columns + c);
                LVITEM sub;
                sub.iSubItem = c;
                sub.pszText = const_cast<LPWSTR>(text.c_str());
                SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sub));
            }
        }
    }
    // Invalidating only marks the list as due; the update makes the painting happen inside the
    // timed loop.
    void Repaint() const
    {
        InvalidateRect(list, nullptr, TRUE);
        UpdateAllWindows();
    }
};

void BM_Grid14x256Repaint(benchmark::State& state)
{
    Fixture f(LVS_NOCOLUMNHEADER);
    f.AddColumns(256, 80);
    f.AddItems(14, 256);
    // The first paint stays outside the loop, so that one-time costs are not measured.
    f.Repaint();
    for (auto _ : state)
        f.Repaint();
}
BENCHMARK(BM_Grid14x256Repaint)->Unit(benchmark::kMillisecond);

void BM_Grid14x256ScrollPageAndRepaint(benchmark::State& state)
{
    Fixture f(LVS_NOCOLUMNHEADER);
    f.AddColumns(256, 80);
    f.AddItems(14, 256);
    f.Repaint();
    for (auto _ : state)
    {
        // The columns are 20480 pixels wide and 1000 are visible, so the last page starts near
        // 19480. From 19400 on, one column short of that, the view jumps back to the left,
        // otherwise paging right would stop moving and there would be nothing to scroll.
        if (GetScrollPos(f.list, SB_HORZ) >= 255 * 80 - 1000)
            SendMessage(f.list, WM_HSCROLL, SB_LEFT, 0);
        SendMessage(f.list, WM_HSCROLL, SB_PAGERIGHT, 0);
        UpdateAllWindows();
    }
}
BENCHMARK(BM_Grid14x256ScrollPageAndRepaint)->Unit(benchmark::kMillisecond);

void BM_List10000Fill(benchmark::State& state)
{
    Fixture f(0);
    f.AddColumns(2, 200);
    for (auto _ : state)
    {
        // Each round must start empty, so the time includes deleting the previous 10000 items; the
        // columns stay.
        SendMessage(f.list, LVM_DELETEALLITEMS, 0, 0);
        f.AddItems(10000, 2);
    }
}
BENCHMARK(BM_List10000Fill)->Unit(benchmark::kMillisecond);

void BM_List10000Repaint(benchmark::State& state)
{
    Fixture f(0);
    f.AddColumns(2, 200);
    f.AddItems(10000, 2);
    // Repaints from the middle, so that any cost that grows with the index of the first visible
    // row shows up.
    SendMessage(f.list, LVM_ENSUREVISIBLE, 5000, FALSE);
    f.Repaint();
    for (auto _ : state)
        f.Repaint();
}
BENCHMARK(BM_List10000Repaint)->Unit(benchmark::kMillisecond);

}  // namespace
