// The header above the Table View's grid: clicks, Shift+clicks and sweeps select style
// columns, a press on a selected style keeps the selection, and dragging a divider
// resizes the column to its left with the filler taking up the change at the right end.
#include "TableViewFixture.h"
#include "platform/ole/DragLoop.h"

namespace tableview_test
{
namespace
{

// Drives the header with simulated mouse input and reads the outcome from the selected flags in
// the page's records, the grid's column widths, the scroll position, the mouse capture and the
// cursor. Header items count from the grid's first visible column, so an item's number is its
// column's number only while the grid stands at its left end. The filler is the last item and
// belongs to no style. Tests that open a cell first do so to see its editor close with a selection
// or move with a resized column.
class TableHeaderTest : public TableViewFixture
{
protected:
    // The rectangle is in the header's client coordinates, as the robot's clicks on the header
    // need. It must be read again after each scroll or width change, since both move the items.
    CRect Item(int item)
    {
        CRect rc;
        header->GetItemRect(item, rc);
        return rc;
    }
    bool IsSelected(int column) { return Record(column).m_bSelected; }
};

TEST_F(TableHeaderTest, ClickShiftClickAndSweepSelectColumns)
{
    Open("named.stb", NamedTable(6));
    EnterGridFromTabs();
    ClickHeaderItem(1);
    EXPECT_EQ(Selected(), std::vector<short>{1});
    EXPECT_EQ(page->m_nSelectionAnchor, 1);
    // EnterGridFromTabs had opened the name cell of column 1, so there is an editor for the click
    // to close.
    EXPECT_EQ(Edited(), std::make_pair(-1, -1)) << "selecting a column closes the editor";
    EXPECT_FALSE(IsWindowVisible(page->m_editName.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(Button(kDeleteStyle)));
    EXPECT_EQ(grid->GetSelectedColumn(), 1);

    // Shift extends from the anchor the plain click left at 1, which gives 1 to 2.
    ClickHeaderItem(2, kShift);
    EXPECT_EQ(Selected(), (std::vector<short>{1, 2}));
    ClickHeaderItem(0);  // a plain click selects one column alone
    EXPECT_EQ(Selected(), std::vector<short>{0});
    EXPECT_FALSE(IsWindowEnabled(Button(kDeleteStyle))) << "the standard style cannot be deleted";

    // A sweep from item 1 to item 2 adds what it passes; moving back removes nothing.
    ClickCell(CTableListCtrl::kRowColor, 1);  // clears the selection
    // A column 0 still selected from the last click would turn up in the result of the sweep,
    // which only ever adds.
    ASSERT_TRUE(Selected().empty());
    const int y = Item(1).CenterPoint().y;
    robot.ButtonDown(header->m_hWnd, CPoint(Item(1).CenterPoint().x, y));
    robot.MoveTo(header->m_hWnd, CPoint(Item(2).CenterPoint().x, y));
    robot.MoveTo(header->m_hWnd, CPoint(Item(1).CenterPoint().x, y));
    robot.ButtonUp(header->m_hWnd, CPoint(Item(1).CenterPoint().x, y));
    EXPECT_EQ(Selected(), (std::vector<short>{1, 2}));
    // The sweep holds the mouse from press to release and has to give it back.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TableHeaderTest, ShiftClickWithoutAnAnchorOnlySetsIt)
{
    Open("named.stb", NamedTable(4));
    ASSERT_EQ(page->m_nSelectionAnchor, -1);
    // TRUE asks for the same extension as a Shift+click. With the anchor at -1 there is nothing to
    // extend from, so the call selects nothing and only moves the anchor to 2.
    grid->SelectColumn(2, TRUE);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(page->m_nSelectionAnchor, 2);
    // The range may run backwards: from anchor 2 to column 1 it covers 1 and 2.
    grid->SelectColumn(1, TRUE);
    EXPECT_EQ(Selected(), (std::vector<short>{1, 2}));
}

TEST_F(TableHeaderTest, PressingASelectedColumnKeepsTheSelectionForADrag)
{
    Open("named.stb", NamedTable(5));
    ClickHeaderItem(0);
    ClickHeaderItem(2, kShift);
    ASSERT_EQ(Selected(), (std::vector<short>{0, 1, 2}));
    // Column 1 is the middle of the selection 0 to 2, so a press treated as a plain click would
    // show at once by leaving only {1}.
    const CPoint on2 = Item(1).CenterPoint();
    robot.ButtonDown(header->m_hWnd, on2);
    EXPECT_TRUE(header->m_bDragPending);
    EXPECT_EQ(GetCapture(), nullptr) << "a pending drag does not capture the mouse";
    // The move starts the drag; released where it started, it drops nothing.
    robot.OnModal(kDragLoopTitle, [&](HWND, Robot& r) { r.ButtonUp(header->m_hWnd, CPoint(on2.x + 8, on2.y)); });
    // The drag loop runs inside this call and returns only when the button is released, so the
    // answer that releases it has to be in place beforehand.
    robot.MoveTo(header->m_hWnd, CPoint(on2.x + 8, on2.y));
    // Without this check the test would also pass if no drag had started, because the selection
    // would be unchanged then too.
    EXPECT_EQ(robot.AnswersRun(), 1);
    EXPECT_EQ(Selected(), (std::vector<short>{0, 1, 2}));
    EXPECT_FALSE(header->m_bDragPending);
}

TEST_F(TableHeaderTest, PressesOnTheFillerAndTheFirstItemsLeftEdgeChangeNothing)
{
    Open("named.stb", NamedTable(2));  // the filler shows beside two styles
    const int fillerItem = header->GetItemCount() - 1;
    // Styles 0 and 1 are followed by the filler as column 2. If it were scrolled or missing, the
    // presses below would hit a style.
    ASSERT_EQ(grid->m_nFirstColumn + fillerItem, 2);
    const int widths[] = {grid->GetColumnWidth(0), grid->GetColumnWidth(1), grid->GetColumnWidth(2)};
    robot.Click(header->m_hWnd, Item(fillerItem).CenterPoint());
    EXPECT_TRUE(Selected().empty());
    // Column 0 has no neighbour on its left, so a drag from its left edge has nothing to resize.
    robot.Drag(header->m_hWnd, CPoint(Item(0).left + 2, 8), header->m_hWnd, CPoint(Item(0).left + 40, 8));
    // This drag starts 20 pixels inside the filler, clear of the divider that would resize column
    // 1.
    robot.Drag(header->m_hWnd, CPoint(Item(fillerItem).left + 20, 8), header->m_hWnd,
               CPoint(Item(fillerItem).left + 60, 8));
    EXPECT_EQ(grid->GetColumnWidth(0), widths[0]);
    EXPECT_EQ(grid->GetColumnWidth(1), widths[1]);
    EXPECT_EQ(grid->GetColumnWidth(2), widths[2]);
}

TEST_F(TableHeaderTest, DraggingADividerResizesTheColumnAndTheFillerAbsorbsItAtTheRightEnd)
{
    Open("named.stb", NamedTable(8));
    const int width = page->m_nDefaultColumnWidth;
    ClickCell(CTableListCtrl::kRowDescription, 1);
    // The right edge of item 0 is the divider of column 0 while the grid is not scrolled.
    const int divider = Item(0).right;
    robot.Drag(header->m_hWnd, CPoint(divider, 8), header->m_hWnd, CPoint(divider + 30, 8), 3);
    EXPECT_EQ(grid->GetColumnWidth(0), width + 30);
    EXPECT_EQ(GetCapture(), nullptr);
    // The open editor moved with its column.
    CRect editorRect;
    GetWindowRect(page->m_editDescription.m_hWnd, &editorRect);
    POINT topLeft{editorRect.left, editorRect.top};
    // The window rectangle is in screen coordinates and Cell gives grid coordinates, so the corner
    // is converted before the two are compared.
    ScreenToClient(grid->m_hWnd, &topLeft);
    EXPECT_EQ(topLeft.x, Cell(CTableListCtrl::kRowDescription, 1).left);

    // At the right end: the last style stands at the left edge beside the filler.
    for (int i = 0; i < 12; ++i)
        ClickBar(-ArrowWidth() / 2);
    // Twelve clicks are more than the seven needed; the grid stops with column 7, the last of
    // eight styles, at the left edge, and item 0 now stands for it.
    ASSERT_EQ(grid->m_nFirstColumn, 7);
    const int filler = grid->GetColumnWidth(8);
    const int scroll = ScrollPos();
    const int lastDivider = Item(0).right;
    robot.Drag(header->m_hWnd, CPoint(lastDivider, 8), header->m_hWnd, CPoint(lastDivider - 20, 8), 2);
    // What the style loses the filler gains: 20 pixels move from column 7 to column 8, the total
    // width stays the same, and so the scroll position can stay too.
    EXPECT_EQ(grid->GetColumnWidth(7), width - 20);
    EXPECT_EQ(grid->GetColumnWidth(8), filler + 20);
    EXPECT_EQ(ScrollPos(), scroll) << "the columns to the left do not jump";
    EXPECT_EQ(grid->m_nFirstHidden, 0);
}

TEST_F(TableHeaderTest, DoubleClickOnADividerGivesTheColumnTheDefaultWidthAgain)
{
    Open("named.stb", NamedTable(2));
    const int width = page->m_nDefaultColumnWidth;
    // The width is set directly, so the grid is repainted and the messages are run before the
    // divider is looked up and clicked.
    grid->SetColumnWidth(0, width + 40);
    grid->Invalidate();
    robot.Pump();
    ClickCell(CTableListCtrl::kRowDescription, 1);
    const int divider = Item(0).right;
    robot.DoubleClick(header->m_hWnd, CPoint(divider, 8));
    EXPECT_EQ(grid->GetColumnWidth(0), width);
    EXPECT_EQ(GetCapture(), nullptr) << "the header's own tracking does not start";
    CRect window;
    GetWindowRect(grid->m_hWnd, &window);
    // The filler had been fitted to other widths; once column 0 is 40 pixels narrower it must
    // again end exactly at the grid's right side.
    EXPECT_EQ(grid->ColumnOffset(2) + grid->GetColumnWidth(2), window.Width()) << "the filler fits again";
    CRect editorRect;
    GetWindowRect(page->m_editDescription.m_hWnd, &editorRect);
    POINT topLeft{editorRect.left, editorRect.top};
    ScreenToClient(grid->m_hWnd, &topLeft);
    EXPECT_EQ(topLeft.x, Cell(CTableListCtrl::kRowDescription, 1).left) << "the open editor follows its cell";
}

TEST_F(TableHeaderTest, HoverChoosesTheSelectAndResizeCursors)
{
    Open("named.stb", NamedTable(4));
    // Column 2 is selected so that both cases can be hovered: an unselected column shows the
    // select cursor, a selected one the arrow.
    ClickHeaderItem(2);
    // The cursor is chosen as the pointer moves and shown at the next set-cursor message.
    auto hover = [&](CPoint p) {
        robot.MoveTo(header->m_hWnd, p);
        robot.MoveTo(header->m_hWnd, CPoint(p.x + 1, p.y));
        return GetCursor();
    };
    const int y = Item(1).CenterPoint().y;
    EXPECT_EQ(hover(Item(1).CenterPoint()), header->m_hSelectCursor);
    EXPECT_EQ(hover(Item(2).CenterPoint()), header->m_hArrowCursor);
    // The divider can be grabbed from a little inside the column, here 2 pixels left of its right
    // edge.
    EXPECT_EQ(hover(CPoint(Item(1).right - 2, y)), header->m_hResizeCursor);
    // If a cursor had failed to load, null would equal null above and those checks would prove
    // nothing.
    EXPECT_NE(header->m_hSelectCursor, nullptr);
    EXPECT_NE(header->m_hResizeCursor, nullptr);
}

}  // namespace
}  // namespace tableview_test
