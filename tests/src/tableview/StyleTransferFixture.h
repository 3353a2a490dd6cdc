#pragma once
// Editors opened on the Table View, driven through the robot: header buttons clicked to
// select styles, cells clicked to open them, context-menu commands chosen with the mouse.
#include "platform/ctl/MenuTesting.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/dlg/MessageBox.h"
#include "platform/mfc/Wnd.h"
#include "src/model/FormStyle.h"
#include "src/tableview/TablePage.h"
#include "tests/src/main/EditorFixture.h"

#include <map>

namespace editor_test
{

// Styles named as given, the first one's screening 10, the next 20, ...; named tables
// lead with the standard style "Normal".
inline VX_Smart_Pointer<VX_Style_Sheet_Imp> TableNamed(bool colorDependent, const std::vector<std::wstring>& names)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(colorDependent));
    VX_Named_Object_List<VX_Plot_Style> list;
    int screening = 10;
    for (const std::wstring& name : names)
    {
        VX_Plot_Style_Values values;
        values.strObjectName = values.strName = name;
        values.nScreening = screening;
        screening += 10;
        list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(values)));
    }
    table->set_styles(list);
    return table;
}

inline std::vector<std::wstring> StyleNamesOf(const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table)
{
    std::vector<std::wstring> names;
    VX_Named_Object_List<VX_Plot_Style> list;
    table->get_styles(list);
    for (const VX_Smart_Pointer<VX_Plot_Style>& style : list)
        names.push_back(style->get_name().str());
    return names;
}

inline const VX_Plot_Style* StyleOf(const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table, const std::wstring& name)
{
    VX_Named_Object_List<VX_Plot_Style> list;
    table->get_styles(list);
    for (const VX_Smart_Pointer<VX_Plot_Style>& style : list)
        if (style->get_name().str() == name)
            return style.get();
    return nullptr;
}

class StyleTransferFixture : public EditorFixture
{
protected:
    static constexpr const wchar_t* kMessageTitle = L"Plot Style Table Editor";
    static constexpr int kEditorHeight = 400;
    static constexpr UINT kCopy = 32771, kPaste = 32772, kApplyToAll = 32774, kAddStyle = 32775, kDeleteStyle = 32776,
                          kHide = 32777, kShow = 32778;

    struct View
    {
        CTabrixDlg* dialog = nullptr;
        HWND hwnd = nullptr;
        CTablePage* page = nullptr;
        std::wstring path;
        CTableListCtrl& Grid() const { return page->m_grid; }
        CFormStyle& Style(int column) const { return *page->GetRecord(column); }
        std::vector<std::wstring> Names() const
        {
            std::vector<std::wstring> names;
            for (int i = 0; i < page->GetRecordCount(); ++i)
                names.push_back(page->GetRecord(i)->m_strName.GetString());
            return names;
        }
    };

    // A modeless editor on the table, on its Table View tab, at the top of the screen or,
    // for a second editor, below the first.
    View OpenTableView(const std::wstring& path, int top = 0)
    {
        View view;
        view.path = path;
        view.dialog = OpenModeless(path);
        if (!view.dialog)
            return view;
        view.hwnd = view.dialog->m_hWnd;
        BringForward(view.hwnd, robot);
        // Wide enough for ten style columns side by side.
        SetWindowPos(view.hwnd, nullptr, 0, top, 1270, kEditorHeight, SWP_NOZORDER);
        robot.Pump();
        ClickTab(view.hwnd, 1, robot);
        HWND grid = PageControl(view.hwnd, CTablePage::IDC_GRID);
        if (auto* control = static_cast<CTableListCtrl*>(CWnd::FromHandlePermanent(grid)))
            view.page = control->m_pPage;
        return view;
    }

    // Save & Close, then the host's end of the editor.
    void SaveAndClose(const View& view)
    {
        robot.ClickControl(view.hwnd, IDOK);
        const std::optional<MSG> end = TakeEndMessage();
        ASSERT_TRUE(end.has_value());
        EndEditor(view.dialog, end->wParam);
    }
    void CancelAndClose(const View& view)
    {
        robot.OnModal(TitleFor(view.path), [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
        robot.ClickControl(view.hwnd, IDCANCEL);
        const std::optional<MSG> end = TakeEndMessage();
        ASSERT_TRUE(end.has_value());
        EndEditor(view.dialog, end->wParam);
    }

    // The header button of a style column (it must be in view).
    CPoint HeaderPoint(const View& view, int column)
    {
        CRect item;
        view.page->m_header.GetItemRect(column - view.Grid().m_nFirstColumn, &item);
        return item.CenterPoint();
    }
    void ClickColumn(const View& view, int column, unsigned modifiers = kNoModifier)
    {
        robot.Click(view.page->m_header.GetSafeHwnd(), HeaderPoint(view, column), MouseButton::Left, modifiers);
    }
    // Selects the run of columns first..last as a user does: a click, then Shift+click.
    void SelectColumns(const View& view, int first, int last)
    {
        ClickColumn(view, first);
        if (last != first)
            ClickColumn(view, last, kShift);
    }
    CPoint CellPoint(const View& view, int row, int column)
    {
        CRect cell;
        view.Grid().GetSubItemRect(row, column, cell);
        return cell.CenterPoint();
    }
    void ClickCell(const View& view, int row, int column)
    {
        robot.Click(view.Grid().GetSafeHwnd(), CellPoint(view, row, column));
    }

    // The context menu opened by a right click on window at point; choose answers it with
    // the command to pick, or 0 to close it again. The states of the items as shown.
    std::map<UINT, bool> RightClickAndChoose(HWND window, CPoint point, UINT choose)
    {
        std::map<UINT, bool> enabled;
        robot.OnModal(kPopupMenuClass, [&](HWND, Robot& r) {
            const std::vector<HWND> levels = OpenMenuLevels();
            if (!levels.empty())
            {
                HMENU menu = OpenMenuOfLevel(levels.front());
                for (UINT id : {kCopy, kPaste, kApplyToAll, kAddStyle, kDeleteStyle, kHide, kShow})
                    enabled[id] = (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0;
            }
            HWND level = nullptr;
            CRect item;
            if (choose != 0 && FindOpenMenuItem(choose, &level, &item))
                r.Click(level, item.CenterPoint());
            else
                r.Press(VK_ESCAPE);
        });
        robot.RightClick(window, point);
        return enabled;
    }
    std::map<UINT, bool> Command(const View& view, UINT command)
    {
        return RightClickAndChoose(view.Grid().GetSafeHwnd(), CPoint(2, 2), command);
    }
    // A context-menu command chosen over a style's header button.
    std::map<UINT, bool> HeaderCommand(const View& view, int column, UINT command)
    {
        return RightClickAndChoose(view.page->m_header.GetSafeHwnd(), HeaderPoint(view, column), command);
    }

    // Answers the next message boxes with button and keeps their texts.
    void AnswerMessages(int button)
    {
        robot.OnModal(kMessageTitle, [this, button](HWND box, Robot& r) {
            m_messages.push_back(WindowText(GetDlgItem(box, kMessageBoxTextId)));
            r.ClickControl(box, button);
        });
    }

    std::wstring WriteNamed(const std::string& file, const std::vector<std::wstring>& names,
                            bool colorDependent = false)
    {
        const std::wstring path = WriteTable(file, TableNamed(colorDependent, names));
        return path;
    }

    std::vector<std::wstring> m_messages;
};

}  // namespace editor_test
