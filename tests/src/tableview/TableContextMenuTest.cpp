// The Table View's context menu: where it opens, what a right click selects or opens
// first, which commands it offers, and applying a cell's value to every style.
#include "tests/src/tableview/StyleTransferFixture.h"

namespace editor_test
{
namespace
{

// The menu is opened by right clicks on header buttons, cells and the grid's corner, or by
// Shift+F10, and the tests then check the item states, the column selection and the open cell.
// Passing 0 as the command closes the menu with Escape, which reads the states without running
// anything. Each test opens its own editors and has to end them itself, by cancelling or by
// saving.
class TableContextMenu : public StyleTransferFixture
{};

TEST_F(TableContextMenu, RightClicksOnTheHeaderSelectOrKeepAndTheFillerShowsNoMenu)
{
    View view = OpenTableView(WriteNamed("menu.stb", {L"Normal", L"A", L"B", L"C"}));
    ASSERT_NE(view.page, nullptr);
    const int answered = robot.AnswersRun();
    CRect filler;
    // Four styles fill columns 0 to 3, so column 4 is the filler. Header items count from the
    // first column scrolled into view, hence the subtraction.
    view.page->m_header.GetItemRect(4 - view.Grid().m_nFirstColumn, &filler);
    robot.RightClick(view.page->m_header.GetSafeHwnd(), filler.CenterPoint());
    EXPECT_EQ(robot.AnswersRun(), answered);

    SelectColumns(view, 1, 2);
    HeaderCommand(view, 2, 0);  // selected: the run stays
    EXPECT_TRUE(view.Style(1).m_bSelected);
    EXPECT_TRUE(view.Style(2).m_bSelected);
    HeaderCommand(view, 3, 0);  // unselected: it alone
    EXPECT_FALSE(view.Style(1).m_bSelected);
    EXPECT_TRUE(view.Style(3).m_bSelected);
    EXPECT_EQ(view.page->m_nSelectionAnchor, 3);

    ClickCell(view, 5, 2);
    EXPECT_EQ(view.Grid().m_nEditRow, 5);
    HeaderCommand(view, 1, 0);  // selecting closes the open cell
    EXPECT_EQ(view.Grid().m_nEditRow, -1);
    CancelAndClose(view);
}

TEST_F(TableContextMenu, ARightClickOnACellOpensItAndTheMenuOffersWhatFits)
{
    View view = OpenTableView(WriteNamed("cells.stb", {L"Normal", L"A", L"B"}));
    ASSERT_NE(view.page, nullptr);
    // Command right-clicks the grid at (2, 2), which opens no cell, so only adding a style is
    // possible here.
    std::map<UINT, bool> enabled = Command(view, 0);  // nothing selected, no cell open
    EXPECT_EQ(enabled, (std::map<UINT, bool>{{kCopy, false},
                                             {kPaste, false},
                                             {kApplyToAll, false},
                                             {kAddStyle, true},
                                             {kDeleteStyle, false},
                                             {kHide, false},
                                             {kShow, false}}));
    SelectColumns(view, 1, 2);
    enabled = RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 7, 2), 0);
    EXPECT_FALSE(view.Style(1).m_bSelected);  // the selection went
    EXPECT_EQ(view.Grid().m_nEditRow, 7);
    EXPECT_EQ(view.Grid().m_nEditColumn, 2);
    EXPECT_TRUE(enabled.at(kCopy));
    EXPECT_TRUE(enabled.at(kApplyToAll));
    EXPECT_FALSE(enabled.at(kPaste));  // nothing in the format on the clipboard yet
    EXPECT_FALSE(enabled.at(kDeleteStyle));
    // The click at the corner leaves cell (7, 2) open, so Copy has a value to take and Paste is
    // offered afterwards.
    Command(view, kCopy);
    EXPECT_TRUE(Command(view, 0).at(kPaste));
    CancelAndClose(view);

    View colours = OpenTableView(WriteNamed("colours.ctb", {L"Color_1", L"Color_2"}, true));
    ASSERT_NE(colours.page, nullptr);
    // Hide is greyed because both columns are selected and none would stay visible. Add and Delete
    // are greyed because the table is colour-dependent.
    SelectColumns(colours, 0, 1);
    enabled = HeaderCommand(colours, 1, 0);
    EXPECT_FALSE(enabled.at(kAddStyle));
    EXPECT_FALSE(enabled.at(kDeleteStyle));
    EXPECT_FALSE(enabled.at(kHide));  // every style selected
    CancelAndClose(colours);
}

TEST_F(TableContextMenu, FromTheKeyboardTheMenuOpensAtTheOpenCellOrTheGridsCorner)
{
    View view = OpenTableView(WriteNamed("keys.stb", {L"Normal", L"A", L"B"}));
    ASSERT_NE(view.page, nullptr);
    CPoint menuAt(-1, -1);
    // Registered once, this answer serves both menus below; menuAt holds the corner of the latest
    // one in screen coordinates.
    robot.OnModal(kPopupMenuClass, [&](HWND, Robot& r) {
        RECT rect{};
        GetWindowRect(OpenMenuLevels().front(), &rect);
        menuAt = CPoint(rect.left, rect.top);
        r.Press(VK_ESCAPE);
    });
    ClickCell(view, 7, 2);  // the screening edit has the focus now
    robot.Press(VK_F10, kShift);
    CRect cell;
    view.Grid().GetSubItemRect(7, 2, cell);
    // The cell's rectangle is in grid coordinates and has to be converted before it can match
    // menuAt.
    CPoint corner = cell.TopLeft();
    view.Grid().ClientToScreen(&corner);
    EXPECT_EQ(menuAt, corner);

    // With the cell closed and the focus on the grid itself, the menu has no cell to open at and
    // falls back to the client origin.
    view.Grid().HideCellEditor(view.Grid().m_nEditRow);
    SetFocus(view.Grid().GetSafeHwnd());
    robot.Press(VK_F10, kShift);
    CPoint origin(0, 0);
    view.Grid().ClientToScreen(&origin);
    EXPECT_EQ(menuAt, origin);
    CancelAndClose(view);
}

TEST_F(TableContextMenu, ApplyingACellToAllStylesSkipsTheStandardStyle)
{
    const std::wstring path = WriteNamed("apply.stb", {L"Normal", L"A", L"B", L"C"});
    View view = OpenTableView(path);
    ASSERT_NE(view.page, nullptr);
    // The screenings start as 10, 20, 30 and 40. The right click opens column 2, so its 30 goes to
    // columns 1 and 3, while Normal in column 0 keeps 10.
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 7, 2), kApplyToAll);
    EXPECT_EQ(view.Style(0).m_nScreening, 10);
    EXPECT_EQ(view.Style(1).m_nScreening, 30);
    EXPECT_EQ(view.Style(3).m_nScreening, 30);
    EXPECT_TRUE(view.page->IsDirty());
    ClickTab(view.hwnd, 0, robot);  // leaving the page stores the styles
    SaveAndClose(view);
    // Reading the file back shows that the applied values reached the saved table, not just the
    // page's records.
    const auto table = ReadTable(path);
    EXPECT_EQ(StyleOf(table, L"Normal")->get_screening(), 10);
    EXPECT_EQ(StyleOf(table, L"A")->get_screening(), 30);
    EXPECT_EQ(StyleOf(table, L"C")->get_screening(), 30);
}

}  // namespace
}  // namespace editor_test
