// The controls demo's dialogs under the robot: each part does what a person trying it
// would see.
#include "apps/tabrix-controls-demo/ComboDemoDialog.h"
#include "apps/tabrix-controls-demo/EditDemoDialog.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialogIds.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/testkit/Robot.h"
#include "src/host/ReservedNames.h"
#include "src/main/ColorDialog.h"
#include "src/main/PaletteTable.h"
#include "src/model/FormAddDlg.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

namespace
{

// Drives the edit demo dialog, and in one test the combo demo dialog, with simulated mouse and
// keyboard input, then checks the texts, values and windows that result. The fixture loads the
// resources and reserved names before it creates the modeless dialog, and takes the dialog down
// before them. A modal dialog holds up the click that opens it, so a test registers its answer
// with OnModal first; the answer runs while the dialog is open and stores what it saw for the
// checks that follow.
constexpr const wchar_t* kAddStyleTitle = L"Add Plot Style";
constexpr const wchar_t* kColourTitle = L"Select Colour";

CString TextOf(HWND hWnd)
{
    CString strText;
    CWnd::FromHandle(hWnd)->GetWindowText(strText);
    return strText;
}

class ControlsDemo : public ResourceLibrary
{
protected:
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        InitCommonControls();
        // The Add Plot Style test relies on the third name: it types "normal" in lower case and
        // still expects a refusal.
        g_reservedNames.Build(L"ByLayer", L"ByBlock", L"Normal");
        ASSERT_TRUE(m_dialog.CreateModeless());
        m_dialog.ShowWindow(SW_SHOW);
        m_robot.Pump();
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        FreeColorDialogLibrary();
        g_reservedNames.Clear();
        ResourceLibrary::TearDown();
    }
    CString Line(int nID) const { return TextOf(::GetDlgItem(m_dialog.m_hWnd, nID)); }
    // Gives a point 20 pixels in from the cell's left edge and halfway down the row, so a
    // description column wider than the grid is still hit near its start.
    CPoint DescriptionCellPoint(int nRow)
    {
        CRect rc;
        m_dialog.Grid().GetSubItemRect(nRow, CDescriptionGrid::kDescriptionColumn, LVIR_BOUNDS, rc);
        return CPoint(rc.left + 20, rc.CenterPoint().y);
    }

    Robot m_robot;
    CEditDemoDialog m_dialog;
};

TEST_F(ControlsDemo, MoreControlsOpensTheOtherDialog)
{
    m_dialog.ShowWindow(SW_HIDE);  // the dialog opened on top has its title and place
    CComboDemoDialog combos(VX_Smart_Pointer<VX_Style_Sheet_Configuration>(new VX_Style_Sheet_Imp(true)));
    ASSERT_TRUE(combos.CreateModeless());
    combos.ShowWindow(SW_SHOW);
    m_robot.Pump();
    bool bOpened = false;
    m_robot.OnModal(CEditDemoDialog::Title(), [&](HWND hDialog, Robot& robot) {
        bOpened = true;
        // Closing the inner dialog lets the click on the More Controls button return.
        robot.ClickControl(hDialog, IDCANCEL);
    });
    m_robot.ClickControl(combos.m_hWnd, CComboDemoDialog::kMoreControlsID);
    m_robot.Pump();
    EXPECT_TRUE(bOpened);
    combos.DestroyWindow();
}

TEST_F(ControlsDemo, NumberEditsStepAndShowTheOwnersReading)
{
    m_robot.Click(m_dialog.Edit(0, 0).m_hWnd, CPoint(5, 5));
    m_robot.Press(VK_UP);
    EXPECT_EQ(TextOf(m_dialog.Edit(0, 0).m_hWnd), CString(L"8"));
    EXPECT_EQ(Line(CEditDemoDialog::kValueLineID), CString(L"Pen number (In a dialog): value 8"));

    // Screening steps by 5 from its spin button; the varies field starts empty.
    CRect rcSpin;
    m_dialog.Spin(2, 0).GetClientRect(&rcSpin);
    // Three quarters of the way down falls on the lower arrow: in a spin button 20 pixels high, y
    // is 15. One step down to 95 means the field held 100.
    m_robot.Click(m_dialog.Spin(2, 0).m_hWnd, CPoint(rcSpin.Width() / 2, rcSpin.Height() * 3 / 4));
    EXPECT_EQ(m_dialog.Edit(2, 0).GetValue(), 95);
    EXPECT_EQ(m_dialog.Edit(1, 1).GetValue(), CFormEdit::kVariesValue);
    m_robot.Click(m_dialog.Edit(1, 1).m_hWnd, CPoint(5, 5));
    // "3" and "30" are accepted and the second 0 is refused, so the text stays at 30.
    m_robot.Type(L"300");  // the last digit would leave the range
    EXPECT_EQ(TextOf(m_dialog.Edit(1, 1).m_hWnd), CString(L"30"));
}

TEST_F(ControlsDemo, DescriptionTipShowsAndTheEditorWritesTheCellBack)
{
    CDescriptionGrid& grid = m_dialog.Grid();
    m_robot.MoveTo(grid.m_hWnd, DescriptionCellPoint(0));
    // Moves the robot's time 10 ms past the tip delay; the mouse move alone does not bring the tip
    // up.
    m_robot.Advance(CPropTooltip::kTipDelayMs + 10);
    EXPECT_TRUE(::IsWindowVisible(grid.m_editor.m_wndTip.m_hWnd));
    EXPECT_EQ(TextOf(grid.m_editor.m_wndTip.m_hWnd), grid.GetItemText(0, CDescriptionGrid::kDescriptionColumn));

    m_robot.Click(grid.m_hWnd, DescriptionCellPoint(2));
    EXPECT_EQ(grid.EditedRow(), 2);
    EXPECT_TRUE(::IsWindowVisible(grid.m_editor.m_hWnd));
    m_robot.Type(L"Hairlines");  // replaces the text, which starts selected
    // A click on another control takes the focus from the editor, which ends the edit and stores
    // the text. Afterwards EditedRow is -1, meaning no row is being edited.
    m_robot.Click(m_dialog.StyleList().m_hWnd, CPoint(5, 5));
    EXPECT_EQ(grid.EditedRow(), -1);
    EXPECT_FALSE(::IsWindowVisible(grid.m_editor.m_hWnd));
    EXPECT_EQ(grid.GetItemText(2, CDescriptionGrid::kDescriptionColumn), CString(L"Hairlines"));
}

TEST_F(ControlsDemo, AddStyleRefusesAReservedNameAndAddsAnAcceptedOne)
{
    CString strRefusal;
    // Starts as true, as the refusal text starts empty, so that an answer that never ran fails the
    // checks below.
    bool bOkWhileReserved = true;
    m_robot.OnModal(kAddStyleTitle, [&](HWND hDialog, Robot& robot) {
        robot.Type(L"normal");
        // Lets the dialog act on the typed name before its message and OK button are read.
        robot.Pump();
        strRefusal = TextOf(::GetDlgItem(hDialog, IDC_FORM_ADD_MESSAGE));
        bOkWhileReserved = ::IsWindowEnabled(::GetDlgItem(hDialog, IDOK)) != FALSE;
        robot.Press(VK_HOME, kShift);  // selects the typed name, which the next one replaces
        robot.Type(L"Dashed");
        robot.Press(VK_RETURN);
    });
    m_robot.ClickControl(m_dialog.m_hWnd, CEditDemoDialog::kAddStyleID);
    m_robot.Pump();
    EXPECT_EQ(m_robot.AnswersRun(), 1);
    EXPECT_FALSE(strRefusal.IsEmpty());
    EXPECT_FALSE(bOkWhileReserved);
    CFormListCtrl& list = m_dialog.StyleList();
    // Three styles were there before, so the new one is the fourth, at index 3. The assertion
    // stops the test before a row that does not exist is read.
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(3, 0), CString(L"Dashed"));
    EXPECT_NE(Line(CEditDemoDialog::kAddedLineID).Find(L"Dashed"), -1);
}

TEST_F(ControlsDemo, ColourDialogChoiceIsShown)
{
    m_robot.OnModal(kColourTitle, [](HWND hDialog, Robot& robot) {
        // The dialog opens on the true colour page for a true colour; the swatches are on the first.
        HWND hTabs = ::GetDlgItem(hDialog, kTintTabsId);
        RECT rcTab{};
        ::SendMessage(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rcTab));
        robot.Click(hTabs, CRect(rcTab).CenterPoint());
        // The first page must be showing before the swatch grid is asked for a cell and clicked.
        robot.Pump();
        RECT rc{};
        ::SendDlgItemMessage(hDialog, kTintGridId, TSG_GETCELLRECT, 40, reinterpret_cast<LPARAM>(&rc));
        // No OK is pressed, so the double click must both choose the colour and close the dialog.
        robot.DoubleClick(::GetDlgItem(hDialog, kTintGridId), CRect(rc).CenterPoint());
    });
    m_robot.ClickControl(m_dialog.m_hWnd, CEditDemoDialog::kColourID);
    m_robot.Pump();
    EXPECT_EQ(m_robot.AnswersRun(), 1);
    // Grid cell and palette table share one numbering: cell 40 must give entry 40.
    const COLORREF expected = GetPaletteTableColor(40);
    EXPECT_EQ(m_dialog.Colour(), expected);
    CString strLine;
    strLine.Format(L"Red %d, green %d, blue %d", GetRValue(expected), GetGValue(expected), GetBValue(expected));
    EXPECT_EQ(Line(CEditDemoDialog::kColourLineID), strLine);
}

}  // namespace
