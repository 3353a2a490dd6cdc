// The Table View page's commands and life: adding and deleting styles, leaving and
// coming back, storing the records as a new style list, the lineweight dialog, Save &
// Close and the tab strip's keys.
#include "TableViewFixture.h"

namespace tableview_test
{
namespace
{

// Follows edits from the grid's records into the editor's style table and on into the saved file.
// The records are the page's own working copy: typing in cells or pressing the page's buttons
// changes them, and they replace the table's style list when the tab is left, a dialog needs the
// table or the file is saved. The tests therefore look at the records before such a step and at
// the table or file after it. Tests that set a record directly skip the cell editors and check
// only what follows.
class TablePageTest : public TableViewFixture
{
protected:
    // Reads the table, not the page, so it shows edits only once they are stored. With object set
    // it returns the object names, otherwise the names the user sees, both in list order.
    std::vector<std::wstring> StyleNames(const VX_Smart_Pointer<VX_Style_Sheet_Configuration>& table, bool object)
    {
        VX_Named_Object_List<VX_Plot_Style> list;
        table->get_styles(list);
        std::vector<std::wstring> names;
        for (const auto& style : list)
            names.push_back((object ? style->get_object_name() : style->get_name()).c_str());
        return names;
    }
    // The names as the columns show them now, stored or not.
    std::vector<std::wstring> RecordNames()
    {
        std::vector<std::wstring> names;
        for (int i = 0; i < page->GetRecordCount(); ++i)
            names.push_back(Record(i).m_strName.GetString());
        return names;
    }
};

TEST_F(TablePageTest, AddStyleCopiesTheFirstTheSelectedOrNoStyle)
{
    Open("named.stb", NamedTable(3));
    Record(0).m_strDescription = L"standard";
    Record(2).m_strDescription = L"second";
    Record(2).m_nPen = 9;
    struct Case
    {
        std::vector<int> selected;
        std::wstring description;
        // With nothing selected the first style is copied, with one selected that one, and with
        // several none, which leaves an empty description and pen 0.
        int pen;
    } cases[] = {{{}, L"standard", 0}, {{2}, L"second", 9}, {{1, 2}, L"", 0}};
    int columns = 3;
    for (const Case& c : cases)
    {
        // Each case starts from an empty selection, otherwise the columns marked by the case
        // before would count as well.
        grid->ClearColumnSelection();
        for (int column : c.selected)
            Record(column).m_bSelected = true;
        robot.ClickControl(page->m_hWnd, kAddStyle);
        // The count goes up before it is compared, so the first round expects 4 records and the
        // new style is record 3. The test stops on a mismatch, since the next line reads that
        // record.
        ASSERT_EQ(page->GetRecordCount(), ++columns);
        const CFormStyle& added = Record(columns - 1);
        EXPECT_EQ(added.m_strDescription, c.description);
        EXPECT_EQ(added.m_nPen, c.pen);
        EXPECT_FALSE(added.m_bSelected);
        // The header has one item more than there are styles, for the filler.
        EXPECT_EQ(grid->GetHeaderCtrl()->GetItemCount(), columns + 1);
        EXPECT_EQ(grid->GetColumnWidth(columns - 1), page->m_nDefaultColumnWidth);
    }
    // Copies of "Normal" are renamed after their column; the others by their numbers.
    EXPECT_EQ(RecordNames(),
              (std::vector<std::wstring>{L"Normal", L"Style 1", L"Style 2", L"Style 3", L"Style 4", L"Style 5"}));
    EXPECT_TRUE(page->IsDirty());
}

TEST_F(TablePageTest, DeleteStyleKeepsTheStandardStyleAndHandsHiddenNamesToTheNeighbour)
{
    Open("named.stb", NamedTable(5));  // Normal, Style 1..4
    // The hidden names sit on a style that is about to be deleted, so they would be lost with it
    // unless a neighbour took them over.
    Record(2).m_aHiddenNames = {L"Hidden A"};
    ClickHeaderItem(1);
    ClickHeaderItem(2, kShift);
    robot.ClickControl(page->m_hWnd, kDeleteStyle);
    EXPECT_EQ(RecordNames(), (std::vector<std::wstring>{L"Normal", L"Style 3", L"Style 4"}));
    EXPECT_EQ(Record(1).m_aHiddenNames, std::vector<CString>{L"Hidden A"}) << "the next visible column takes them";
    // Three styles and the filler.
    EXPECT_EQ(grid->GetHeaderCtrl()->GetItemCount(), 4);
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle)));
    // With the standard style in the selection only the others go; a run with no visible
    // column beside it stays.
    grid->SelectColumn(0, FALSE);
    grid->SelectColumn(1, TRUE);
    page->UpdateCommands();
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle)));
    // The button is disabled here, so the command is called directly to see that it protects the
    // standard style by itself.
    page->DeleteSelectedStyles();
    EXPECT_EQ(RecordNames(), (std::vector<std::wstring>{L"Normal", L"Style 4"}));
    grid->SelectColumn(0, FALSE);
    grid->SelectColumn(1, TRUE);
    page->DeleteSelectedStyles();
    // Normal and Style 4 are both selected and no other style is left, so no unselected column
    // stands beside Style 4 and it is kept.
    EXPECT_EQ(RecordNames(), (std::vector<std::wstring>{L"Normal", L"Style 4"}));
}

TEST_F(TablePageTest, LeavingTheTabStoresChangesInColumnOrderUnderObjectNamesAndKeepsTheWidths)
{
    Open("named.stb", NamedTable(3));
    ClickCell(CTableListCtrl::kRowName, 1);
    robot.Press('A', kCtrl);
    // The blanks tell two rules apart: those at the ends are trimmed, while the three inside stay
    // in the name and become three underscores in the object name.
    robot.Type(L"  Thin   line ");
    ClickCell(CTableListCtrl::kRowDescription, 1);
    robot.Type(L"For hatches");
    grid->SetColumnWidth(2, 60);
    ClickTab(dialog, CTabrixDlg::kTabGeneral, robot);
    // The table is fetched after the tab is left, because leaving is what stores the records.
    const auto table = editor->GetTable();
    EXPECT_EQ(StyleNames(table, true), (std::vector<std::wstring>{L"Normal", L"Thin___line", L"Style_2"}));
    EXPECT_EQ(StyleNames(table, false), (std::vector<std::wstring>{L"Normal", L"Thin   line", L"Style 2"}));
    VX_Named_Object_List<VX_Plot_Style> list;
    table->get_styles(list);
    EXPECT_EQ(std::wstring(list.at(1)->get_description().c_str()), L"For hatches");
    EXPECT_EQ(page->GetRecordCount(), 0) << "the records go with the page";
    EXPECT_TRUE(editor->HasUnsavedChangesFlag());

    ClickTab(dialog, CTabrixDlg::kTabTableView, robot);
    EXPECT_EQ(grid->GetColumnWidth(2), 60);
    EXPECT_EQ(Record(1).m_strName, L"Thin   line");
    // The records were read afresh from the table, so they count as unmodified even though the
    // editor still has changes to save.
    EXPECT_FALSE(page->HasModifiedRecords());
    EXPECT_FALSE(page->IsDirty());
}

TEST_F(TablePageTest, LeavingWithoutChangesWritesNothing)
{
    Open("named.stb", NamedTable(3));
    ClickTab(dialog, CTabrixDlg::kTabGeneral, robot);
    // Storing records that nobody changed would mark the file as changed and show up here.
    EXPECT_FALSE(editor->HasUnsavedChangesFlag());
}

TEST_F(TablePageTest, EditLineweightsStoresPendingChangesBeforeTheDialogOpens)
{
    Open("named.stb", NamedTable(3));
    ClickCell(CTableListCtrl::kRowDescription, 2);
    robot.Type(L"pending");
    Record(1).m_nLineweight = 4;
    std::wstring seen;
    // The answer runs while the dialog is open, so what it reads from the table was stored before
    // the dialog appeared. Reading after the click could not tell the order.
    robot.OnModal(L"Edit Lineweights", [&](HWND box, Robot& r) {
        VX_Named_Object_List<VX_Plot_Style> list;
        editor->GetTable()->get_styles(list);
        seen = list.at(2)->get_description().c_str();
        r.ClickControl(box, IDCANCEL);
    });
    robot.ClickControl(page->m_hWnd, kEditLineweights);
    EXPECT_EQ(robot.AnswersRun(), 1);
    EXPECT_EQ(seen, L"pending");
    // Storing and cancelling must both leave the lineweight as it was.
    EXPECT_EQ(Record(1).m_nLineweight, 4);
}

TEST_F(TablePageTest, SaveAndCloseWritesTheGridEditsIntoTheFile)
{
    Open("named.stb", NamedTable(3));
    ClickCell(CTableListCtrl::kRowPen, 1);
    robot.Type(L"12");
    ClickCell(CTableListCtrl::kRowDescription, 2);
    robot.Type(L"Saved text");
    // The fixture's pointer is cleared once the editor closes, but the editor still has to be
    // ended by hand, so a copy is kept.
    CTabrixDlg* closed = editor;
    // The description cell is still open for editing at this point, so saving has to take over its
    // text first. The pen was already taken when the second cell was clicked.
    robot.ClickControl(dialog, IDOK);
    editor = nullptr;
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(closed, 1);
    robot.Pump();
    // The file is read back from disk, so the checks do not depend on what the editor holds in
    // memory.
    const auto table = ReadTable(path);
    VX_Named_Object_List<VX_Plot_Style> list;
    table->get_styles(list);
    ASSERT_EQ(list.count(), 3u);
    EXPECT_EQ(list.at(1)->get_physical_pen(), 12);
    EXPECT_EQ(std::wstring(list.at(2)->get_description().c_str()), L"Saved text");
    const std::string shown = ShowTableFile(path);
    EXPECT_NE(shown.find("description: Saved text"), std::string::npos) << shown;
    EXPECT_NE(shown.find("pen 12,"), std::string::npos) << shown;
}

TEST_F(TablePageTest, SaveAsWritesTheRecordsUnderTheNewNameAndACancelledOneStoresNothing)
{
    Open("named.stb", NamedTable(3));
    ClickCell(CTableListCtrl::kRowDescription, 1);
    robot.Type(L"Under a new name");
    robot.OnModal(L"Save As", [](HWND box, Robot& r) { r.ClickControl(box, IDCANCEL); });
    robot.ClickControl(page->m_hWnd, kSaveAs);
    VX_Named_Object_List<VX_Plot_Style> list;
    editor->GetTable()->get_styles(list);
    EXPECT_EQ(std::wstring(list.at(1)->get_description().c_str()), L"") << "a cancelled Save As stores nothing";

    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"copy.stb");
        r.Press(VK_RETURN);
    });
    // Nothing is typed again after the cancelled attempt, so the text that reaches the new file
    // must have survived in the page.
    robot.ClickControl(page->m_hWnd, kSaveAs);
    // The editor goes on with the new file: its path and title change and no changes are left to
    // save.
    EXPECT_EQ(std::wstring(editor->GetTablePath().GetString()), PathOf("copy.stb"));
    EXPECT_EQ(WindowText(dialog), L"Plot Style Table Editor - copy.stb");
    EXPECT_FALSE(editor->HasUnsavedChangesFlag());
    ReadTable(PathOf("copy.stb"))->get_styles(list);
    EXPECT_EQ(std::wstring(list.at(1)->get_description().c_str()), L"Under a new name");
    EXPECT_FALSE(page->HasModifiedRecords());
}

TEST_F(TablePageTest, CtrlTabTurnsThePageFromTheGridAndFromTheTabStrip)
{
    Open("named.stb", NamedTable(3));
    EnterGridFromTabs();
    ASSERT_EQ(Focus(), page->m_editName.m_hWnd);
    robot.Press('A', kCtrl);
    robot.Type(L"Renamed");
    // The name editor is still open and has the keyboard, so this key press must both store the
    // name and turn the page.
    robot.Press(VK_TAB, kCtrl);
    EXPECT_EQ(ActiveTab(dialog), CTabrixDlg::kTabFormView);
    EXPECT_TRUE(Focus() == nullptr || IsWindowVisible(Focus())) << "the keyboard is not left in the hidden page";
    VX_Named_Object_List<VX_Plot_Style> list;
    editor->GetTable()->get_styles(list);
    EXPECT_EQ(std::wstring(list.at(1)->get_name().c_str()), L"Renamed") << "the name typed last is kept";
    // The second half starts from the tab strip, so the focus is put there directly;
    // Ctrl+Shift+Tab then goes back one page.
    SetFocus(GetDlgItem(dialog, kTabControl));
    robot.Pump();
    robot.Press(VK_TAB, kCtrl | kShift);
    EXPECT_EQ(ActiveTab(dialog), CTabrixDlg::kTabTableView);
    robot.Press(VK_TAB);
    EXPECT_EQ(Focus(), page->m_editName.m_hWnd) << "Tab on the tab strip enters the grid";
}

TEST_F(TablePageTest, EditsPassBetweenTheTableViewAndTheFormView)
{
    constexpr int kStyleList = 1312, kFormDescription = 1316;
    Open("named.stb", NamedTable(3));
    ClickCell(CTableListCtrl::kRowDescription, 1);
    robot.Type(L"From the grid");
    ClickTab(dialog, CTabrixDlg::kTabFormView, robot);
    HWND list = PageControl(dialog, kStyleList);
    ASSERT_NE(list, nullptr);
    // LVM_GETITEMRECT reads the wanted part of the item from the left member, so LVIR_LABEL goes
    // in there and the label's rectangle comes back.
    RECT item{LVIR_LABEL, 0, 0, 0};
    SendMessage(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    robot.Click(list, CRect(item).CenterPoint());
    robot.Advance(60);  // the Form View takes up a new selection after a short delay
    HWND description = PageControl(dialog, kFormDescription);
    EXPECT_EQ(WindowText(description), L"From the grid");
    robot.Click(description);
    // Selecting all first makes the typed text replace the old description instead of adding to
    // it.
    robot.Press('A', kCtrl);
    robot.Type(L"From the form");
    ClickTab(dialog, CTabrixDlg::kTabTableView, robot);
    EXPECT_EQ(CellText(CTableListCtrl::kRowDescription, 1), L"From the form");
}

TEST_F(TablePageTest, ColourMappingFollowsRenamedStylesOfAConvertibleTable)
{
    auto table = TableOf(true, 3);
    AddStyle(table, L"Normal");
    // Colour 9 is mapped to a style by name, so renaming that style would leave the mapping
    // pointing at nothing unless storing updates it.
    table->set_color_style_name(L"Color_2", 9);
    Open("mapped.ctb", table);
    ASSERT_FALSE(page->m_bColourNumbered);
    Record(1).m_strName = L"Second style";
    // The name is set without a cell editor, so the record is marked as modified by hand.
    Record(1).m_bModified = 1;
    page->StoreStyles();
    VX_String mapped;
    editor->GetTable()->get_color_style_name(mapped, 9);
    // The mapping holds the object name, in which the blank is an underscore.
    EXPECT_EQ(std::wstring(mapped.c_str()), L"Second_style");
}

// The smallest editor is the size its pages were laid out for, whether the user drags a
// corner or the host sizes the window; there the Table View's buttons clear the grid.
TEST_F(TablePageTest, TheEditorMadeSmallStaysWhereEveryControlFits)
{
    Open("named.stb", NamedTable(40));
    CRect before;
    GetWindowRect(dialog, &before);
    CRect client;
    GetClientRect(dialog, &client);
    // Two pixels beyond the client area lies the window's frame, where a drag resizes the editor.
    const CPoint corner(client.right + 2, client.bottom + 2);
    // The drag ends at client coordinates, so the height of caption and frame is taken off the 400
    // pixels meant for the whole window: with 40 of them the pointer would stop at 360.
    robot.Drag(dialog, corner, dialog, CPoint(corner.x - 200, 400 - (before.Height() - client.Height())));
    CRect after;
    GetWindowRect(dialog, &after);
    // The size is the same as before, so the editor already opens at its smallest.
    EXPECT_EQ(after.Size(), before.Size());

    // The same size is asked for without the mouse, as a host would do it.
    MoveWindow(dialog, before.left, before.top, before.Width() - 200, 400, TRUE);
    robot.Pump();
    GetWindowRect(dialog, &after);
    EXPECT_EQ(after.Size(), before.Size());

    // Screen coordinates let the grid and the buttons be compared directly.
    auto rectOf = [&](int id) {
        CRect rc;
        GetWindowRect(Button(id), &rc);
        return rc;
    };
    const int ids[] = {kGridId, kAddStyle, kDeleteStyle, kEditLineweights, kSaveAs};
    for (int a : ids)
        for (int b : ids)
        {
            CRect overlap;
            // Skips a control paired with itself and the second order of each pair, so the five
            // controls give 10 comparisons instead of 25.
            if (a >= b)
                continue;
            // IntersectRect returns zero when the rectangles share no area, so controls that
            // merely touch pass.
            EXPECT_FALSE(overlap.IntersectRect(rectOf(a), rectOf(b))) << a << " overlaps " << b;
        }
}

}  // namespace
}  // namespace tableview_test
