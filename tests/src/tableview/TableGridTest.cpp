// The Table View's grid driven as a user clicks and types: which cell an editor opens on,
// what the editors write into the styles, names refused and reopened, keyboard moves at
// the edges, Escape in each kind of editor.
#include "TableViewFixture.h"

#include "hostlibs/tintdlg/TintDialogIds.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"

namespace tableview_test
{
namespace
{

class TableGridTest : public TableViewFixture
{};

TEST_F(TableGridTest, ColourNumberedTableStartsAtTheFirstDescriptionWithAddAndDeleteDisabled)
{
    Open("numbered.ctb", TableOf(true, 255));
    EXPECT_EQ(CellText(CTableListCtrl::kRowName, 6), L"Colour 7");
    EXPECT_FALSE(IsWindowEnabled(Button(kAddStyle)));
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle)));
    EXPECT_TRUE(IsWindowEnabled(Button(kSaveAs)));
    EnterGridFromTabs();
    EXPECT_EQ(Edited(), std::make_pair(1, 0));
    EXPECT_EQ(Focus(), page->m_editDescription.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(page->m_editDescription.m_hWnd));
    // The name row of a colour-dependent table never opens an editor; Up stays in row 1.
    robot.Press(VK_UP);
    EXPECT_EQ(Edited(), std::make_pair(1, 0));
    ClickCell(CTableListCtrl::kRowName, 2);
    EXPECT_EQ(Edited(), std::make_pair(0, 2));
    EXPECT_FALSE(IsWindowVisible(page->m_editName.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(page->m_editDescription.m_hWnd));
}

TEST_F(TableGridTest, NamedTableStartsAtTheFirstNameAndKeepsTheStandardStyleClosed)
{
    Open("named.stb", NamedTable(3));
    EXPECT_TRUE(IsWindowEnabled(Button(kAddStyle)));
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle)));
    EXPECT_EQ(CellText(CTableListCtrl::kRowName, 0), L"Normal");
    EnterGridFromTabs();
    EXPECT_EQ(Edited(), std::make_pair(0, 1));
    EXPECT_EQ(Focus(), page->m_editName.m_hWnd);
    ClickCell(CTableListCtrl::kRowColor, 0);
    EXPECT_EQ(Edited(), std::make_pair(0, 1)) << "the standard style cannot be edited";
    // Its texts are grey, the others' in the window text colour.
    const CRect standard = Cell(CTableListCtrl::kRowScreening, 0);
    const CRect other = Cell(CTableListCtrl::kRowScreening, 1);
    auto darkest = [&](const CRect& cell) {
        COLORREF best = RGB(255, 255, 255);
        for (int x = cell.left + 2; x < cell.left + 40; ++x)
            for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
            {
                const COLORREF c = robot.PixelAt(grid->m_hWnd, CPoint(x, y));
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < GetRValue(best) + GetGValue(best) + GetBValue(best))
                    best = c;
            }
        return best;
    };
    EXPECT_EQ(darkest(other), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_NE(darkest(standard), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(TableGridTest, KeysMoveTheEditorAndStopAtTheEdges)
{
    Open("named.stb", NamedTable(4));  // columns 0..3, the filler 4
    struct Step
    {
        UINT key;
        unsigned modifiers;
        std::pair<int, int> cell;
    } steps[] = {
        {VK_DOWN, kNoModifier, {1, 1}},  {VK_RETURN, kNoModifier, {2, 1}},  {VK_NEXT, kNoModifier, {13, 1}},
        {VK_DOWN, kNoModifier, {13, 1}}, {VK_RETURN, kNoModifier, {13, 1}}, {VK_PRIOR, kNoModifier, {0, 1}},
        {VK_UP, kNoModifier, {0, 1}},    {VK_RIGHT, kNoModifier, {0, 2}},   {VK_TAB, kNoModifier, {0, 3}},
        {VK_RIGHT, kNoModifier, {0, 3}}, {VK_LEFT, kNoModifier, {0, 2}},    {VK_TAB, kShift, {0, 1}},
        {VK_LEFT, kNoModifier, {0, 1}},
    };
    EnterGridFromTabs();
    for (const Step& step : steps)
    {
        robot.Press(step.key, step.modifiers);
        EXPECT_EQ(Edited(), step.cell) << "key " << step.key << " modifiers " << step.modifiers;
    }
    // Shift+Tab in the first editable column goes on to the dialog: the focus leaves the grid.
    robot.Press(VK_TAB, kShift);
    EXPECT_NE(Focus(), page->m_editName.m_hWnd);
    // Tab in the last style column goes to the page's next control.
    page->StartEditing();
    robot.Press(VK_RIGHT);
    robot.Press(VK_RIGHT);
    ASSERT_EQ(Edited(), std::make_pair(0, 3));
    robot.Press(VK_TAB);
    EXPECT_EQ(Focus(), Button(kAddStyle));
}

TEST_F(TableGridTest, ColourDependentTableStartsPageUpAtTheDescriptionAndTabsOutAfterTheLastStyle)
{
    Open("few.ctb", TableOf(true, 3));
    EnterGridFromTabs();
    robot.Press(VK_NEXT);
    robot.Press(VK_PRIOR);
    EXPECT_EQ(Edited(), std::make_pair(1, 0));
    robot.Press(VK_TAB);
    robot.Press(VK_TAB);
    ASSERT_EQ(Edited(), std::make_pair(1, 2));
    robot.Press(VK_TAB);
    // Add and Delete are disabled in a colour-dependent table: Edit Lineweights is next.
    EXPECT_EQ(Focus(), Button(kEditLineweights));
}

TEST_F(TableGridTest, EditorsWriteTheirValuesAndEscapePutsTheOpeningValueBack)
{
    Open("named.stb", NamedTable(3));
    // Description: typed text is stored at once; Escape restores the opening text.
    ClickCell(CTableListCtrl::kRowDescription, 1);
    robot.Type(L"Thin lines");
    EXPECT_EQ(Record(1).m_strDescription, L"Thin lines");
    EXPECT_TRUE(Record(1).m_bModified);
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(Record(1).m_strDescription, L"");
    // A combo box: a choice in its open list is stored; Escape goes back. (Up and Down on
    // the closed box move to the next cell.)
    ClickCell(CTableListCtrl::kRowDither, 2);
    ASSERT_EQ(Focus(), page->m_comboDither.m_hWnd);
    const int dither = Record(2).m_nDither;
    robot.Press(VK_F4);
    robot.Press(dither ? VK_UP : VK_DOWN);
    robot.Press(VK_RETURN);
    EXPECT_EQ(Record(2).m_nDither, dither ? 0 : 1);
    EXPECT_EQ(Edited(), std::make_pair(3, 2));
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(Record(2).m_nDither, dither);
    // A number edit: digits are appended; Escape puts back the opening number.
    ClickCell(CTableListCtrl::kRowPen, 2);
    ASSERT_EQ(Focus(), page->m_editPen.m_hWnd);
    robot.Type(L"7");
    EXPECT_EQ(Record(2).m_nPen, 7);
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(Record(2).m_nPen, 0);
    // The name: a new name is stored, trimmed, when the editor loses the focus.
    ClickCell(CTableListCtrl::kRowName, 2);
    robot.Press('A', kCtrl);
    robot.Type(L"  Wide  pen ");
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(WindowText(page->m_editName.m_hWnd), L"Style 2");
    robot.Press('A', kCtrl);
    robot.Type(L"  Wide  pen ");
    ClickCell(CTableListCtrl::kRowDescription, 2);
    EXPECT_EQ(Record(2).m_strName, L"Wide  pen");
    EXPECT_EQ(CellText(CTableListCtrl::kRowName, 2), L"Wide  pen");
}

TEST_F(TableGridTest, AColourPickedInTheColourDialogIsStored)
{
    Open("named.stb", NamedTable(2));
    robot.OnModal(L"Select Colour", [](HWND box, Robot& r) {
        HWND tabs = GetDlgItem(box, kTintTabsId);
        RECT tab{};
        SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
        r.Click(tabs, CRect(tab).CenterPoint());
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!IsDialogMessage(box, &msg))
            {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        for (int id : {kTintRedId, kTintGreenId, kTintBlueId})
            SetDlgItemText(box, id, L"");
        SetFocus(GetDlgItem(box, kTintRedId));
        r.Type(L"10");
        r.Press(VK_TAB);
        r.Type(L"20");
        r.Press(VK_TAB);
        r.Type(L"30");
        r.Press(VK_RETURN);
    });
    ClickCell(CTableListCtrl::kRowColor, 1);
    ASSERT_EQ(Focus(), page->m_comboColor.m_hWnd);
    robot.Press(VK_F4);
    robot.Press(VK_END);  // the last item opens the colour dialog
    robot.Press(VK_RETURN);
    EXPECT_EQ(robot.AnswersRun(), 1) << "the colour dialog opens once";
    EXPECT_EQ(Record(1).m_crColor, RGB(10, 20, 30));
    EXPECT_TRUE(Record(1).m_bModified);
    EXPECT_EQ(CellText(CTableListCtrl::kRowColor, 1), L"10,20,30");
}

TEST_F(TableGridTest, ScreeningBelowFullSwitchesDitherOnOnce)
{
    Open("named.stb", NamedTable(2));
    Record(1).m_nScreening = 100;
    Record(1).m_nDither = 0;
    ClickCell(CTableListCtrl::kRowScreening, 1);
    HWND spin = page->m_spinScreening.m_hWnd;
    ASSERT_TRUE(IsWindowVisible(spin));
    CRect arrows;
    GetClientRect(spin, &arrows);
    const CPoint down(arrows.Width() / 2, arrows.Height() * 3 / 4);
    robot.Click(spin, down);  // one line step below 100
    EXPECT_EQ(Record(1).m_nScreening, 95);
    EXPECT_EQ(Record(1).m_nDither, 1);
    Record(1).m_nDither = 0;
    robot.Click(spin, down);
    EXPECT_EQ(Record(1).m_nScreening, 90);
    EXPECT_EQ(Record(1).m_nDither, 0) << "only the step from 100 switches dither on";
}

TEST_F(TableGridTest, RefusedNamesAreExplainedAndTheEditorReopensOnTheStoredName)
{
    Open("named.stb", NamedTable(3));
    struct Case
    {
        std::wstring typed;
        std::wstring messageStart;
    } cases[] = {
        {L"   ", L"A plot style needs a name"},
        {L"a<b", L"\"a<b\" cannot be used"},
        {L"style 1", L"There is already a plot style named \"style 1\""},
        {L"STYLE 2", L"There is already a plot style named \"STYLE 2\""},  // its own name in other letters
        {L"ByLayer", L"\"ByLayer\" cannot be used"},
    };
    for (const Case& c : cases)
    {
        std::wstring shown;
        robot.OnModal(kNameCaption, [&](HWND box, Robot& r) {
            shown = WindowText(GetDlgItem(box, 0xFFFF));
            r.ClickControl(box, IDOK);
        });
        ClickCell(CTableListCtrl::kRowName, 2);
        robot.Press('A', kCtrl);
        robot.Type(c.typed);
        ClickCell(CTableListCtrl::kRowDescription, 2);
        EXPECT_EQ(shown.rfind(c.messageStart, 0), 0u)
            << "typed \"" << WideToUtf8(c.typed) << "\": " << WideToUtf8(shown);
        EXPECT_EQ(Record(2).m_strName, L"Style 2");
        robot.Advance(20);
        EXPECT_EQ(Edited(), std::make_pair(0, 2));
        EXPECT_EQ(Focus(), page->m_editName.m_hWnd);
        EXPECT_EQ(WindowText(page->m_editName.m_hWnd), L"Style 2");
    }
    EXPECT_EQ(robot.AnswersRun(), static_cast<int>(std::size(cases)));
}

TEST_F(TableGridTest, MakeUniqueStyleNameFallsBackToTheNumberedNames)
{
    Open("named.stb", NamedTable(3));  // Normal, Style 1, Style 2
    struct Case
    {
        std::wstring proposed;
        int column;
        std::wstring result;
    } cases[] = {
        {L"  Fresh ", 3, L"Fresh"},
        {L"style 1", 5, L"Style 5"},
        {L"", 3, L"Style 3"},
        {L"Normal", 2, L"Style 3"},
    };
    ScopedModuleState state(EditorState());  // the numbered names are the editor's strings
    for (const Case& c : cases)
    {
        CString name(c.proposed.c_str());
        grid->MakeUniqueStyleName(c.column, name);
        EXPECT_EQ(std::wstring(name.GetString()), c.result) << WideToUtf8(c.proposed);
    }
}

TEST_F(TableGridTest, ClickingACellClearsTheColumnSelection)
{
    Open("named.stb", NamedTable(4));
    ClickHeaderItem(2);
    ASSERT_EQ(Selected(), std::vector<short>{2});
    EXPECT_TRUE(IsWindowEnabled(Button(kDeleteStyle)));
    ClickCell(CTableListCtrl::kRowColor, 1);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(page->m_nSelectionAnchor, -1);
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle)));
    EXPECT_EQ(Edited(), std::make_pair(2, 1));
    // With no cell open, Tab takes the keyboard on from the grid.
    ClickHeaderItem(2);
    ASSERT_EQ(Edited(), std::make_pair(-1, -1));
    ASSERT_EQ(Focus(), grid->m_hWnd);
    robot.Press(VK_TAB);
    EXPECT_NE(Focus(), grid->m_hWnd);
}

}  // namespace
}  // namespace tableview_test
