#pragma once
// A modeless editor on a table, switched to the Table View, with its grid, header and
// page at hand and helpers that click and type on cells as a user does.
#include <string>
#include <vector>

#include "../main/EditorFixture.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/mfc/Wnd.h"
#include "src/controls/TableListCtrl.h"
#include "src/controls/TableListHeader.h"
#include "src/model/FormStyle.h"
#include "src/tableview/TablePage.h"

namespace tableview_test
{

using namespace editor_test;

constexpr int kGridId = 1332;
constexpr int kAddStyle = 1200;
constexpr int kDeleteStyle = 1201;
constexpr int kSaveAs = 1203;
constexpr int kEditLineweights = 1601;
constexpr wchar_t kNameCaption[] = L"Plot Style Name";

// A named table of the standard style and styles "Style 1".."Style n-1".
inline VX_Smart_Pointer<VX_Style_Sheet_Imp> NamedTable(int styles)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(false));
    VX_Named_Object_List<VX_Plot_Style> list;
    list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Normal")));
    for (int i = 1; i < styles; ++i)
    {
        VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(L"Style_" + std::to_wstring(i)));
        style->set_name(L"Style " + std::to_wstring(i));
        list.append(style);
    }
    table->set_styles(list);
    return table;
}

class TableViewFixture : public EditorFixture
{
protected:
    // Opens the table written under name and shows its Table View.
    void Open(const std::string& name, const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table)
    {
        path = WriteTable(name, table);
        editor = OpenModeless(path);
        ASSERT_NE(editor, nullptr);
        dialog = editor->m_hWnd;
        ClickTab(dialog, CTabrixDlg::kTabTableView, robot);
        HWND hGrid = PageControl(dialog, kGridId);
        ASSERT_NE(hGrid, nullptr);
        grid = DYNAMIC_DOWNCAST(CTableListCtrl, CWnd::FromHandlePermanent(hGrid));
        ASSERT_NE(grid, nullptr);
        page = grid->m_pPage;
        header = &page->m_header;
    }

    void TearDown() override
    {
        if (editor)
        {
            EndEditor(editor, 2);
            robot.Pump();
        }
        EditorFixture::TearDown();
    }

    CRect Cell(int row, int column)
    {
        CRect rc;
        grid->GetSubItemRect(row, column, rc);
        return rc;
    }
    void ClickCell(int row, int column, unsigned modifiers = kNoModifier)
    {
        robot.Click(grid->m_hWnd, Cell(row, column).CenterPoint(), MouseButton::Left, modifiers);
    }
    CFormStyle& Record(int column) { return *page->GetRecord(column); }
    std::wstring CellText(int row, int column)
    {
        CString text;
        page->GetCellText(row, column, text);
        return text.GetString();
    }
    // The edited cell as the grid records it.
    std::pair<int, int> Edited() const { return {grid->m_nEditRow, grid->m_nEditColumn}; }
    // The window that has the keyboard, or null.
    static HWND Focus() { return GetFocus(); }
    HWND Button(int id) const { return PageControl(dialog, id); }
    int ScrollPos() const { return GetScrollPos(grid->m_hWnd, SB_HORZ); }
    // The left edge of every column, as offsets from the first.
    int Boundary(int column) { return grid->ColumnOffset(column); }
    void ClickHeaderItem(int item, unsigned modifiers = kNoModifier)
    {
        CRect rc;
        header->GetItemRect(item, rc);
        robot.Click(header->m_hWnd, rc.CenterPoint(), MouseButton::Left, modifiers);
    }
    std::vector<short> Selected()
    {
        std::vector<short> columns;
        grid->GetSelectedColumns(columns);
        return columns;
    }
    // Focuses the tab control and presses Tab, as a user enters the grid from the tabs.
    void EnterGridFromTabs()
    {
        SetFocus(GetDlgItem(dialog, kTabControl));
        robot.Pump();
        robot.Press(VK_TAB);
    }
    // Points on the grid's horizontal scroll bar, which lies below its client area.
    CPoint BarPoint(int x) const
    {
        CRect client;
        GetClientRect(grid->m_hWnd, &client);
        return CPoint(x < 0 ? client.right + x : x, client.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2);
    }
    void ClickBar(int x) { robot.Click(grid->m_hWnd, BarPoint(x)); }
    int ArrowWidth() const { return GetSystemMetrics(SM_CXHSCROLL); }

    std::wstring path;
    CTabrixDlg* editor = nullptr;
    HWND dialog = nullptr;
    CTableListCtrl* grid = nullptr;
    CTablePage* page = nullptr;
    CTableListHeader* header = nullptr;
};

}  // namespace tableview_test
