#pragma once
// A modeless editor on a copy of a bundled example, shown on its Form View, with the
// page's controls at hand for clicking and typing as a user does.
#include <cstdio>
#include <string>

#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/MenuData.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/ctl/MenuTracker.h"
#include "platform/ctl/PopupMenuWindow.h"
#include "src/formview/FormPage.h"
#include "tests/src/main/EditorFixture.h"

namespace form_test
{

using namespace editor_test;

// Styles of the named example, by list position.
enum : int
{
    kNormal = 0,
    kOutline,
    kHidden,
    kCentre,
    kHatch,
    kPen7,
    kGreys,
    kExampleStyles
};

// The colour-dependent example with a standard style lists Pen 1 to Pen 255, then it.
constexpr int kNormalAfterPens = 255;

class FormView : public EditorFixture
{
protected:
    void TearDown() override
    {
        if (m_pDialog)
            CloseEditor(IDCANCEL, IDNO);
        EditorFixture::TearDown();
    }

    std::wstring CopyExample(const std::string& name)
    {
        const std::wstring path = PathOf(name);
        fs::copy_file(fs::path(TABRIX_EXAMPLES) / name, fs::path(WideToUtf8(path)));
        return path;
    }

    // Opens a modeless editor on path and shows its Form View.
    void Open(const std::wstring& path)
    {
        m_path = path;
        m_pDialog = OpenModeless(path);
        ASSERT_NE(m_pDialog, nullptr);
        ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabFormView, robot);
        robot.Advance(50);
        ASSERT_EQ(ActiveTab(m_pDialog->m_hWnd), CTabrixDlg::kTabFormView);
        m_pPage =
            DYNAMIC_DOWNCAST(CFormPage, CWnd::FromHandlePermanent(::GetParent(Control(CFormPage::IDC_STYLE_LIST))));
        ASSERT_NE(m_pPage, nullptr);
    }
    void OpenExample(const std::string& name) { Open(CopyExample(name)); }

    // Presses Save & Close or Cancel (answering a question with answer) and ends the editor.
    void CloseEditor(int button, int answer = IDNO)
    {
        robot.OnModal(TitleFor(m_path), [this, answer](HWND box, Robot& r) {
            ++m_nQuestions;
            r.ClickControl(box, answer);
        });
        robot.ClickControl(m_pDialog->m_hWnd, button);
        const std::optional<MSG> end = TakeEndMessage();
        ASSERT_TRUE(end.has_value()) << "the editor closed";
        EndEditor(m_pDialog, end->wParam);
        m_pDialog = nullptr;
        m_pPage = nullptr;
    }

    // A control of the Form View (the Table View has buttons of the same ids).
    HWND Control(int id) const
    {
        return m_pPage ? GetDlgItem(m_pPage->m_hWnd, id) : PageControl(m_pDialog->m_hWnd, id);
    }
    CFormListCtrl& List() { return m_pPage->GetStyleList(); }
    CFormStyle& Record(int nItem) { return *reinterpret_cast<CFormStyle*>(List().GetItemData(nItem)); }
    std::wstring ItemText(int nItem) { return List().GetItemText(nItem, 0).Str(); }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    std::vector<int> SelectedItems()
    {
        std::vector<int> items;
        for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List().GetNextItem(i, LVNI_SELECTED))
            items.push_back(i);
        return items;
    }

    // Clicks a style (with Ctrl or Shift held) and lets the page's refresh run.
    void ClickStyle(int nItem, unsigned modifiers = kNoModifier)
    {
        CRect rcItem;
        List().EnsureVisible(nItem, FALSE);
        ASSERT_TRUE(List().GetItemRect(nItem, rcItem, LVIR_LABEL));
        robot.Click(List().m_hWnd, rcItem.CenterPoint(), MouseButton::Left, modifiers);
        robot.Advance(50);
    }

    // The item data of the combo box's selection; kNoValue when nothing is selected.
    int ComboValue(int id) const
    {
        const LRESULT nSel = SendMessage(Control(id), CB_GETCURSEL, 0, 0);
        if (nSel < 0)
            return CFormComboBox::kNoValue;
        return static_cast<int>(SendMessage(Control(id), CB_GETITEMDATA, static_cast<WPARAM>(nSel), 0));
    }
    // Opens a combo box's list and clicks the item with value nValue.
    void Choose(int id, int nValue)
    {
        HWND combo = Control(id);
        const int nCount = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
        int nIndex = -1;
        for (int i = 0; i < nCount && nIndex < 0; ++i)
            if (static_cast<int>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == nValue)
                nIndex = i;
        ASSERT_GE(nIndex, 0) << "no item " << nValue << " in " << id;
        robot.Click(combo);
        COMBOBOXINFO info;
        SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        SendMessage(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex), 0);  // the user scrolls to it
        RECT rcItem{};
        SendMessage(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&rcItem));
        robot.Click(info.hwndList, CRect(rcItem).CenterPoint());
        robot.Pump();
    }
    std::wstring Text(int id) const { return WindowText(Control(id)); }
    // Clicks an edit of the page (which selects its text) and types.
    void TypeInto(int id, const std::wstring& text)
    {
        robot.Click(Control(id));
        robot.Type(text);
        robot.Pump();
    }

    // Right-clicks the style list and answers its context menu with answer.
    void WithContextMenu(int nItem, const std::function<void(Robot&)>& answer)
    {
        robot.OnModal(kPopupMenuClass, [answer](HWND, Robot& r) { answer(r); });
        CRect rcItem;
        ASSERT_TRUE(List().GetItemRect(nItem, rcItem, LVIR_LABEL));
        robot.RightClick(List().m_hWnd, rcItem.CenterPoint());
        robot.Pump();
    }
    static void ClickMenuCommand(Robot& r, UINT id)
    {
        HWND level = nullptr;
        CRect rcItem;
        ASSERT_TRUE(FindOpenMenuItem(id, &level, &rcItem)) << id;
        r.Click(level, rcItem.CenterPoint());
    }
    // Whether the open menu shows command id enabled.
    static bool MenuItemEnabled(UINT id)
    {
        MenuTracker* tracker = MenuTracker::Active();
        if (!tracker)
            return false;
        for (PopupMenuWindow* level : tracker->Levels())
        {
            MenuData* data = level->Data();
            for (int i = 0; data && i < data->Count(); ++i)
            {
                const MenuItem& item = data->Items()[static_cast<std::size_t>(i)];
                if (!item.IsSeparator() && !item.IsPopup() && item.id == id)
                    return item.IsEnabled();
            }
        }
        ADD_FAILURE() << "no open menu item " << id;
        return false;
    }

    // The named example's style of that name, as the file now holds it.
    VX_Smart_Pointer<VX_Plot_Style> StyleInFile(const std::wstring& name)
    {
        VX_Named_Object_List<VX_Plot_Style> styles;
        ReadTable(m_path)->get_styles(styles);
        for (const auto& style : styles)
            if (style->get_name() == VX_String(name))
                return style;
        return nullptr;
    }

    // What "tabrix-table show" prints for the table file.
    std::string ShowTable() const { return ShowTableFile(m_path); }

    CTabrixDlg* m_pDialog = nullptr;
    CFormPage* m_pPage = nullptr;
    std::wstring m_path;
    int m_nQuestions = 0;
};

}  // namespace form_test
