// A colour-dependent table saved after an edit maps every colour to a style it holds:
// the styles come back under object names without blanks, and the mapping follows them,
// whichever page stored them, however often, and whatever names the file had.
#include "tests/src/main/EditorFixture.h"

#include "src/controls/TableListCtrl.h"
#include "src/formview/FormPage.h"

namespace
{

using namespace editor_test;

constexpr int kGridId = 1332;

// Styles "Pen 1".."Pen 255" held under "Pen" + objectSeparator + k and mapped from colour k
// by "Pen" + mappingSeparator + k; with the standard style after them when withNormal.
VX_Smart_Pointer<VX_Style_Sheet_Imp> PenTable(const std::wstring& objectSeparator, const std::wstring& mappingSeparator,
                                              bool withNormal)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(true));
    VX_Named_Object_List<VX_Plot_Style> list;
    for (int k = 1; k <= VX_Style_Sheet_Configuration::color_count; ++k)
    {
        VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(L"Pen" + objectSeparator + std::to_wstring(k)));
        style->set_name(L"Pen " + std::to_wstring(k));
        list.append(style);
        table->set_color_style_name(L"Pen" + mappingSeparator + std::to_wstring(k), static_cast<std::int16_t>(k));
    }
    if (withNormal)
        list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Normal")));
    table->set_styles(list);
    return table;
}

class ColourMappingSave : public EditorFixture
{
protected:
    void SaveAndClose()
    {
        robot.ClickControl(m_pEditor->m_hWnd, IDOK);
        const std::optional<MSG> end = TakeEndMessage();
        ASSERT_TRUE(end.has_value()) << "the editor closed";
        EndEditor(m_pEditor, end->wParam);
        m_pEditor = nullptr;
    }

    void Open(const std::wstring& path, int tab)
    {
        m_pEditor = OpenModeless(path);
        ASSERT_NE(m_pEditor, nullptr);
        ClickTab(m_pEditor->m_hWnd, tab, robot);
        robot.Advance(50);
    }

    // Types into the first style's description on the page shown, as a user edits it.
    void EditFirstDescription(int tab, const std::wstring& text)
    {
        const HWND dialog = m_pEditor->m_hWnd;
        if (tab == CTabrixDlg::kTabFormView)
        {
            ReplaceText(dialog, CFormPage::IDC_DESCRIPTION, text, robot);
            return;
        }
        ClickGridCell(CTableListCtrl::kRowDescription, 0);
        robot.Type(text);
    }

    // Clicks the style in the Form View's list, then F2, the name and Return.
    void RenameInList(int nItem, const std::wstring& name)
    {
        auto* pList = DYNAMIC_DOWNCAST(
            CFormListCtrl, CWnd::FromHandlePermanent(PageControl(m_pEditor->m_hWnd, CFormPage::IDC_STYLE_LIST)));
        ASSERT_NE(pList, nullptr);
        CRect rcItem;
        ASSERT_TRUE(pList->GetItemRect(nItem, rcItem, LVIR_LABEL));
        robot.Click(pList->m_hWnd, rcItem.CenterPoint());
        robot.Advance(50);
        robot.Press(VK_F2);
        robot.Type(name);
        robot.Press(VK_RETURN);
        robot.Advance(50);
    }

    void ClickGridCell(int row, int column)
    {
        auto* pGrid =
            DYNAMIC_DOWNCAST(CTableListCtrl, CWnd::FromHandlePermanent(PageControl(m_pEditor->m_hWnd, kGridId)));
        ASSERT_NE(pGrid, nullptr);
        CRect rcCell;
        pGrid->GetSubItemRect(row, column, rcCell);
        robot.Click(pGrid->m_hWnd, rcCell.CenterPoint());
    }

    // Colour k of the saved table maps to its k-th style, under that style's object name,
    // and the table tool finds nothing unresolved.
    void ExpectColoursMappedToTheirStyles(const std::wstring& path, const std::string& what)
    {
        const auto table = ReadTable(path);
        VX_Named_Object_List<VX_Plot_Style> styles;
        table->get_styles(styles);
        ASSERT_GE(styles.count(), static_cast<std::size_t>(VX_Style_Sheet_Configuration::color_count)) << what;
        int nWrong = 0;
        for (int k = 1; k <= VX_Style_Sheet_Configuration::color_count; ++k)
        {
            VX_String mapped;
            table->get_color_style_name(mapped, static_cast<std::int16_t>(k));
            const VX_String objectName = styles.at(static_cast<std::size_t>(k - 1))->get_object_name();
            if (mapped != objectName && ++nWrong <= 3)
                ADD_FAILURE() << what << ": colour " << k << " maps to '" << WideToUtf8(mapped.str())
                              << "', its style is held as '" << WideToUtf8(objectName.str()) << "'";
        }
        EXPECT_EQ(nWrong, 0) << what;
        const std::string check = RunTableTool("check", path);
        EXPECT_NE(check.find(": valid ctb table"), std::string::npos) << what << "\n" << check;
    }

    CTabrixDlg* m_pEditor = nullptr;
};

TEST_F(ColourMappingSave, EveryColourMapsToAStyleOfTheTableAfterSavingFromEitherPage)
{
    struct Case
    {
        const char* what;
        VX_Smart_Pointer<VX_Style_Sheet_Imp> table;
    } cases[] = {
        {"object names with blanks", PenTable(L" ", L" ", false)},
        {"mapping left behind by an earlier save", PenTable(L"_", L" ", false)},
        {"with the standard style", PenTable(L" ", L" ", true)},
        {"a new table", VX_Style_Sheet_Imp::new_color_dependent()},
    };
    for (const Case& c : cases)
    {
        for (int tab : {CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView})
        {
            const std::string what =
                std::string(c.what) + (tab == CTabrixDlg::kTabFormView ? ", Form View" : ", Table View");
            const std::wstring path = WriteTable("pens.ctb", c.table);
            Open(path, tab);
            EditFirstDescription(tab, L"Edited");
            SaveAndClose();
            const auto saved = ReadTable(path);
            VX_Named_Object_List<VX_Plot_Style> styles;
            saved->get_styles(styles);
            EXPECT_EQ(styles.at(0)->get_description().str(), L"Edited") << what;
            EXPECT_EQ(styles.at(254)->get_object_name().str(), L"Pen_255") << what;
            EXPECT_EQ(styles.at(254)->get_name().str(), L"Pen 255") << what;
            ExpectColoursMappedToTheirStyles(path, what);
        }
    }
    EXPECT_TRUE(robot.Unanswered().empty());
}

// Only the Form View renames the styles of a colour-dependent table; the Table View
// stores them in between, each page from records it loaded after the other stored.
TEST_F(ColourMappingSave, AStyleRenamedAgainAfterTheOtherPageStoredKeepsItsColours)
{
    const std::wstring path = WriteTable("convertible.ctb", PenTable(L"_", L"_", true));
    Open(path, CTabrixDlg::kTabFormView);
    RenameInList(1, L"Dark Red");
    ClickTab(m_pEditor->m_hWnd, CTabrixDlg::kTabTableView, robot);
    EditFirstDescription(CTabrixDlg::kTabTableView, L"Edited");
    ClickTab(m_pEditor->m_hWnd, CTabrixDlg::kTabFormView, robot);
    robot.Advance(50);
    RenameInList(1, L"Wine Red");
    SaveAndClose();

    const auto saved = ReadTable(path);
    VX_String mapped;
    saved->get_color_style_name(mapped, 2);
    EXPECT_EQ(mapped.str(), L"Wine_Red");
    ExpectColoursMappedToTheirStyles(path, "renamed twice");
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
