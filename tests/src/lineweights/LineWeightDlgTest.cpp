// The Edit Lineweights dialog through the robot: values typed in place in either unit,
// refused ones reopened, sorting, and what OK and Cancel leave in the table.
#include "src/lineweights/LineWeightDlg.h"

#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/regkit/HelpViewer.h"
#include "platform/base/Utf.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/dlg/MessageBox.h"
#include "platform/mfc/Edit.h"
#include "platform/testkit/Robot.h"
#include "tests/platform/mfc/ControlTestParent.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace
{

constexpr const wchar_t* kTitle = L"Edit Lineweights";
constexpr const wchar_t* kRefusalCaption = L"Lineweight";

// Runs the real dialog modally on a table in memory, with the robot acting inside the dialog's
// loop. The table lives for a whole test, so a second Run starts from what the first one's OK
// stored.
class LineWeightDlg : public ResourceLibrary
{
protected:
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        m_parent = std::make_unique<CControlTestParent>();
        m_spTable = VX_Smart_Pointer<VX_Style_Sheet_Imp>(new VX_Style_Sheet_Imp(false));
        // Registered once for the whole test: a refusal box is counted, its text kept, and closed
        // with OK so that the dialog's loop can go on.
        m_robot.OnModal(kRefusalCaption, [this](HWND box, Robot& robot) {
            ++m_nRefusals;
            wchar_t text[512] = {};
            GetWindowText(GetDlgItem(box, kMessageBoxTextId), text, 512);
            m_refusalText = text;
            robot.ClickControl(box, IDOK);
        });
    }
    void TearDown() override
    {
        m_parent.reset();
        ResourceLibrary::TearDown();
    }

    // Styles named after their lineweight positions.
    void AddStyles(std::initializer_list<int> lineweights)
    {
        VX_Named_Object_List<VX_Plot_Style> list;
        m_spTable->get_styles(list);
        for (int nLineweight : lineweights)
        {
            VX_Smart_Pointer<VX_Plot_Style> spStyle(new VX_Plot_Style_Imp(L"Weight " + std::to_wstring(nLineweight)));
            // The stored number is one above the zero-based row in the list: 9 means row 8, and 0
            // means use object lineweight, which belongs to no row.
            spStyle->set_lineweight(nLineweight);
            list.append(spStyle);
        }
        m_spTable->set_styles(list);
    }
    int LineweightOf(std::size_t nStyle) const
    {
        VX_Named_Object_List<VX_Plot_Style> list;
        m_spTable->get_styles(list);
        return list.at(nStyle)->get_lineweight();
    }
    double Value(int nPosition) const
    {
        // Stays at -1, which no lineweight can be, if the table does not fill it in for this
        // position.
        double dValue = -1;
        m_spTable->get_value_of_lineweight(nPosition, dValue);
        return dValue;
    }
    std::array<double, 27> Values() const
    {
        std::array<double, 27> values{};
        for (int i = 0; i < 27; ++i)
            values[i] = Value(i);
        return values;
    }

    // Runs the dialog; input acts in it and ends it with input that is left unpumped,
    // for the dialog's own loop to handle.
    INT_PTR Run(const std::function<void(CLineWeightDlg&, HWND, Robot&)>& input, int nInitialPosition = 0)
    {
        CLineWeightDlg dialog(m_spTable, nInitialPosition, m_parent.get());
        m_robot.OnModal(kTitle, [&](HWND hDialog, Robot& robot) { input(dialog, hDialog, robot); });
        // Blocks until the input has ended the dialog, so the answer must be registered first, and
        // m_bChanged has to be copied before the dialog object goes out of scope.
        const INT_PTR nResult = dialog.DoModal();
        m_bChanged = dialog.m_bChanged;
        return nResult;
    }

    static void ClickItem(CLineWeightDlg& dialog, int nItem, Robot& robot)
    {
        CRect rcItem;
        // Scrolls the row into view first, as the rectangle of a row out of view would put the
        // click outside the list. A failing ASSERT_TRUE leaves just this helper, so the caller
        // carries on.
        dialog.m_list.EnsureVisible(nItem, FALSE);
        ASSERT_TRUE(dialog.m_list.GetItemRect(nItem, rcItem, LVIR_LABEL));
        robot.Click(dialog.m_list.GetSafeHwnd(), rcItem.CenterPoint());
        robot.Pump();
    }
    static void ClickAndPump(HWND hDialog, int nID, Robot& robot)
    {
        robot.ClickControl(hDialog, nID);
        robot.Pump();
    }
    // Edits item nItem with F2, types text and ends with Return; 50 ms pass afterwards.
    static void EditItem(CLineWeightDlg& dialog, int nItem, const std::wstring& text, Robot& robot)
    {
        // The click gives the list the focus and marks the row that F2 then opens. Typing replaces
        // the old text because a label edit starts with its text selected.
        ClickItem(dialog, nItem, robot);
        robot.Press(VK_F2);
        robot.Type(text);
        robot.Press(VK_RETURN);
        robot.Pump();
        robot.Advance(50);
    }
    static std::wstring EditorText(CLineWeightDlg& dialog)
    {
        // A marker text is returned when no editor is open, so that this differs from an editor
        // that is open and empty.
        CEdit* pEditor = dialog.m_list.GetEditControl();
        if (!pEditor)
            return L"(no editor)";
        CString strText;
        pEditor->GetWindowText(strText);
        return strText.Str();
    }
    static std::wstring ItemText(CLineWeightDlg& dialog, int nItem)
    {
        return dialog.m_list.GetItemText(nItem, 0).Str();
    }

    Robot m_robot;
    std::unique_ptr<CControlTestParent> m_parent;
    VX_Smart_Pointer<VX_Style_Sheet_Imp> m_spTable;
    int m_nRefusals = 0;
    std::wstring m_refusalText;
    BOOL m_bChanged = FALSE;
};

TEST_F(LineWeightDlg, ValuesAreTakenOnlyAsPlainDecimalsFromZeroTo200Millimetres)
{
    // The limit applies in millimetres and 200 itself is allowed: 7.874 inches times 25.4 is
    // 199.9996 and passes, 7.9 times 25.4 is 200.66 and is refused. Blanks around a number and a
    // leading point are accepted; a trailing point, a sign, an exponent, a comma or an inner blank
    // is not.
    struct Case
    {
        bool bInches;
        const wchar_t* typed;
        const wchar_t* shown;  // null: refused
    } const cases[] = {
        {false, L"200", L"200.0000"}, {false, L"200.0001", nullptr}, {false, L".5", L"0.5000"},
        {false, L"5.", nullptr},      {false, L"-1", nullptr},       {false, L"0", L"0.0000"},
        {false, L" 0.3 ", L"0.3000"}, {false, L"1e2", nullptr},      {false, L"0,5", nullptr},
        {false, L"1 2", nullptr},     {false, L"+1", nullptr},       {true, L"0.0394", L"0.0394"},
        {true, L"7.9", nullptr},      {true, L"7.874", L"7.8740"},
    };
    // The cases end in Cancel, so the next dialog starts from the default values in millimetres
    // again.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.bInches ? "inches " : "mm ") << CString(c.typed).ToUtf8());
        m_nRefusals = 0;
        std::wstring reopened;
        std::wstring shown;
        double dStored = -1;
        const INT_PTR nResult = Run([&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
            // The unit has to be switched before the edit, since typed text is read in the unit
            // shown at that time.
            if (c.bInches)
                ClickAndPump(hDialog, CLineWeightDlg::IDC_INCHES, robot);
            EditItem(dialog, 5, c.typed, robot);
            reopened = EditorText(dialog);
            // After a refusal the editor is open again with the typed text. It is cancelled here
            // so that the row shows its own value again and the click on Cancel finds no edit in
            // progress.
            if (dialog.m_list.GetEditControl())
            {
                robot.Press(VK_ESCAPE);  // cancels the reopened edit
                robot.Pump();
            }
            shown = ItemText(dialog, 5);
            dStored = dialog.m_aEntries[5].dValue;
            robot.ClickControl(hDialog, IDCANCEL);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        if (c.shown)
        {
            EXPECT_EQ(m_nRefusals, 0);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(reopened, L"(no editor)");
        }
        else
        {
            EXPECT_EQ(m_nRefusals, 1);
            EXPECT_EQ(reopened, c.typed);  // reopened with the text as typed
            EXPECT_DOUBLE_EQ(dStored, 0.15);
            // The refusal names the limit in both units, 200 / 25.4 being 7.8740, whichever unit
            // is shown.
            EXPECT_NE(m_refusalText.find(L"200"), std::wstring::npos) << WideToUtf8(m_refusalText);
            EXPECT_NE(m_refusalText.find(L"7.8740"), std::wstring::npos) << WideToUtf8(m_refusalText);
        }
    }
    EXPECT_EQ(Values(), VX_Style_Sheet_Imp::default_lineweights());
}

TEST_F(LineWeightDlg, AnInchValueIsStoredInMillimetres)
{
    EXPECT_EQ(Run([](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
                  ClickAndPump(hDialog, CLineWeightDlg::IDC_INCHES, robot);
                  EditItem(dialog, 26, L"0.0394", robot);
                  robot.ClickControl(hDialog, IDOK);
              }),
              IDOK);
    EXPECT_TRUE(m_bChanged);
    EXPECT_EQ(m_spTable->get_units_of_lineweights(), 1);
    // 0.0394 times 25.4 gives 1.00076. It was typed into the last row, yet OK sorts before
    // storing: it lands in row 21, and 1.06 moves from row 21 to 22.
    EXPECT_DOUBLE_EQ(Value(20), 1.0);
    EXPECT_NEAR(Value(21), 1.00076, 1e-12);  // sorted between 1.00 and 1.06
    EXPECT_DOUBLE_EQ(Value(22), 1.06);
}

TEST_F(LineWeightDlg, UnitsChangeOnlyWhatIsShown)
{
    std::wstring inches;
    std::wstring millimetres;
    Run([&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
        ClickAndPump(hDialog, CLineWeightDlg::IDC_INCHES, robot);
        // Row 8 holds 0.25 mm, and 0.25 / 25.4 shows as 0.0098. Going back gives 0.2500 again;
        // converting the rounded text back would have given 0.2489.
        inches = ItemText(dialog, 8);
        ClickAndPump(hDialog, CLineWeightDlg::IDC_MILLIMETRES, robot);
        millimetres = ItemText(dialog, 8);
        robot.ClickControl(hDialog, IDOK);
    });
    EXPECT_EQ(inches, L"0.0098");
    EXPECT_EQ(millimetres, L"0.2500");
    EXPECT_FALSE(m_bChanged);
    EXPECT_EQ(m_spTable->get_units_of_lineweights(), 0);
}

TEST_F(LineWeightDlg, OkWithoutChangeWritesNothingAndUnitsAloneAreAChange)
{
    AddStyles({3, 9});
    Run([](CLineWeightDlg&, HWND hDialog, Robot& robot) { robot.ClickControl(hDialog, IDOK); });
    EXPECT_FALSE(m_bChanged);

    // Edited back to exactly its loaded value: unchanged.
    Run([](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
        // A change is judged by comparing with the loaded values, not by whether an edit took
        // place: 7 goes in, then 0.13 again, and nothing counts as changed.
        EditItem(dialog, 4, L"7", robot);
        EditItem(dialog, 4, L"0.13", robot);
        robot.ClickControl(hDialog, IDOK);
    });
    EXPECT_FALSE(m_bChanged);

    Run([](CLineWeightDlg&, HWND hDialog, Robot& robot) {
        ClickAndPump(hDialog, CLineWeightDlg::IDC_INCHES, robot);
        robot.ClickControl(hDialog, IDOK);
    });
    EXPECT_TRUE(m_bChanged);
    EXPECT_EQ(m_spTable->get_units_of_lineweights(), 1);
    // Switching the unit stores the flag 1 but leaves the values in millimetres, and the styles
    // keep their numbers.
    EXPECT_EQ(Values(), VX_Style_Sheet_Imp::default_lineweights());
    EXPECT_EQ(LineweightOf(0), 3);
    EXPECT_EQ(LineweightOf(1), 9);
}

TEST_F(LineWeightDlg, OkSortsTheValuesAndStylesFollowTheirValues)
{
    // Positions 3 (0.10), 4 (0.13) and 26 (2.11); a style on use object lineweight.
    AddStyles({4, 5, 27, 0});
    Run([](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
        // Row 3 changes from 0.10 to 1.5 and sorts into row 23, which is number 24. The rows it
        // passes slide down by one, so 0.13 goes from row 4 to row 3, number 4, while 2.11 stays
        // in row 26.
        EditItem(dialog, 3, L"1.5", robot);
        robot.ClickControl(hDialog, IDOK);
    });
    EXPECT_TRUE(m_bChanged);
    const auto values = Values();
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_DOUBLE_EQ(Value(LineweightOf(0) - 1), 1.5);
    EXPECT_DOUBLE_EQ(Value(LineweightOf(1) - 1), 0.13);
    EXPECT_DOUBLE_EQ(Value(LineweightOf(2) - 1), 2.11);
    EXPECT_EQ(LineweightOf(0), 24);  // after 1.40
    EXPECT_EQ(LineweightOf(1), 4);
    EXPECT_EQ(LineweightOf(3), 0);
}

TEST_F(LineWeightDlg, SortKeepsTheFocusedValueSelectedAndCancelWritesNothing)
{
    AddStyles({3});
    int nSelected = -1;
    std::wstring shown;
    EXPECT_EQ(Run([&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
                  // 3 mm is above the largest default, 2.11, so sorting moves it from row 2 to the
                  // last row, 26. The second click puts the focus on that row again before the
                  // sort.
                  EditItem(dialog, 2, L"3", robot);
                  ClickItem(dialog, 2, robot);
                  ClickAndPump(hDialog, CLineWeightDlg::IDC_SORT_LINEWEIGHTS, robot);
                  nSelected = dialog.m_list.GetNextItem(-1, LVNI_SELECTED);
                  shown = ItemText(dialog, 26);
                  robot.ClickControl(hDialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(nSelected, 26);
    EXPECT_EQ(shown, L"3.0000");
    EXPECT_FALSE(m_bChanged);
    EXPECT_EQ(Values(), VX_Style_Sheet_Imp::default_lineweights());
    EXPECT_EQ(LineweightOf(0), 3);
}

TEST_F(LineWeightDlg, StartsOnTheStylesLineweightWithInUseImages)
{
    AddStyles({9, 0});
    // Differs from the -1 that GetNextItem gives for no selection.
    int nSelected = -2;
    int nImage = -1;
    int nOtherImage = -1;
    Run(
        [&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
            nSelected = dialog.m_list.GetNextItem(-1, LVNI_SELECTED);
            LVITEM item;
            // The in-use mark is an image in column 1: row 8 belongs to the style with number 9
            // and has image 1, while the unused row 0 has image 0.
            item.mask = LVIF_IMAGE;
            item.iItem = 8;
            item.iSubItem = 1;
            dialog.m_list.GetItem(&item);
            nImage = item.iImage;
            item.iItem = 0;
            dialog.m_list.GetItem(&item);
            nOtherImage = item.iImage;
            robot.ClickControl(hDialog, IDCANCEL);
        },
        8);
    EXPECT_EQ(nSelected, 8);
    EXPECT_EQ(nImage, 1);
    EXPECT_EQ(nOtherImage, 0);
    EXPECT_TRUE(CLineWeightDlg::IsLineweightInUse(*m_spTable, 8));
    // The style with number 0 does not use row 0, whose number would be 1. Row 27 lies past the
    // last one, 26, and simply answers false.
    EXPECT_FALSE(CLineWeightDlg::IsLineweightInUse(*m_spTable, 0));
    EXPECT_FALSE(CLineWeightDlg::IsLineweightInUse(*m_spTable, 27));

    // Use object lineweight (-1) selects nothing.
    Run(
        [&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
            nSelected = dialog.m_list.GetNextItem(-1, LVNI_SELECTED);
            robot.ClickControl(hDialog, IDCANCEL);
        },
        -1);
    EXPECT_EQ(nSelected, -1);
}

TEST_F(LineWeightDlg, TheEditButtonAndReturnEditWithoutClosingTheDialog)
{
    bool bOpenAfterReturn = false;
    EXPECT_EQ(Run([&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
                  ClickItem(dialog, 1, robot);
                  ClickAndPump(hDialog, CLineWeightDlg::IDC_EDIT_LINEWEIGHT, robot);
                  robot.Type(L"0.06");
                  // Return inside an edit ends it, and Return on the list opens one; neither may
                  // close the dialog. The stored 0.07 shows that the second edit took place as
                  // well.
                  robot.Press(VK_RETURN);  // ends the edit
                  robot.Pump();
                  robot.Advance(50);
                  bOpenAfterReturn = IsWindowVisible(hDialog) != FALSE;
                  robot.Press(VK_RETURN);  // on the list: edits again
                  robot.Type(L"0.07");
                  robot.Press(VK_RETURN);
                  robot.Pump();
                  robot.Advance(50);
                  robot.ClickControl(hDialog, IDOK);
              }),
              IDOK);
    EXPECT_TRUE(bOpenAfterReturn);
    EXPECT_DOUBLE_EQ(Value(1), 0.07);
}

TEST_F(LineWeightDlg, TheContextMenuSortsTheList)
{
    std::wstring last;
    // The menu runs a loop of its own while it is open, so the choice must be registered before
    // the right click brings it up.
    m_robot.OnModal(kPopupMenuClass, [](HWND, Robot& robot) {
        HWND hLevel = nullptr;
        CRect rcItem;
        ASSERT_TRUE(FindOpenMenuItem(CLineWeightDlg::IDC_SORT_LINEWEIGHTS, &hLevel, &rcItem));
        robot.Click(hLevel, rcItem.CenterPoint());
    });
    Run([&](CLineWeightDlg& dialog, HWND hDialog, Robot& robot) {
        EditItem(dialog, 0, L"9", robot);
        robot.RightClick(dialog.m_list.GetSafeHwnd());
        robot.Pump();
        last = ItemText(dialog, 26);
        robot.ClickControl(hDialog, IDCANCEL);
    });
    EXPECT_EQ(last, L"9.0000");
}

TEST_F(LineWeightDlg, HelpOpensTheDialogsTopic)
{
    // A request left over from another test could otherwise satisfy the check below.
    ClearLastHelpRequest();
    Run([](CLineWeightDlg&, HWND hDialog, Robot& robot) {
        ClickAndPump(hDialog, CLineWeightDlg::kHelpCommand, robot);
        robot.ClickControl(hDialog, IDCANCEL);
    });
    const std::vector<std::string> request = GetLastHelpRequest();
    ASSERT_FALSE(request.empty());
    EXPECT_NE(request.back().find("EditLineweightsDialog"), std::string::npos);
}

}  // namespace
