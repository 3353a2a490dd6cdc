// Scrolling the Table View's grid by its scroll bar and by opening cells: every step ends
// on a column boundary, the open editor follows its cell or closes, the filler column
// fills short tables and lets the last style reach the left edge, and while the thumb
// is dragged only the names are painted. A drag resting at an edge scrolls too.
#include "TableViewFixture.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/OleDataSource.h"
#include "src/tableview/GridDragScroll.h"

#include <cstring>
#include <functional>

namespace tableview_test
{
namespace
{

class TableScrollingTest : public TableViewFixture
{
protected:
    void SetUp() override
    {
        TableViewFixture::SetUp();
        Open("wide.stb", NamedTable(kStyles));
        width = page->m_nDefaultColumnWidth;
        ASSERT_GT(width, 20);
        GetClientRect(grid->m_hWnd, &client);
        ASSERT_LT(client.Width(), 3 * width) << "the tests expect a few columns to fit";
    }
    bool OnBoundary(int pos)
    {
        for (int c = 0; c <= kStyles; ++c)
            if (Boundary(c) == pos)
                return true;
        return false;
    }
    int Filler() { return grid->GetColumnWidth(kStyles); }
    // Pixels darker than mid grey in a cell: its text and image.
    int InkIn(int row, int column)
    {
        const CRect cell = Cell(row, column);
        int ink = 0;
        for (int x = std::max(cell.left + 2, 0); x < std::min<int>(cell.right - 2, client.right); ++x)
            for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
            {
                const COLORREF c = robot.PixelAt(grid->m_hWnd, CPoint(x, y));
                ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
            }
        return ink;
    }

    // A drag of some text from another program, held over the grid while duringDrag runs
    // inside the drag loop, then let go on the page beside the grid, where nothing drops.
    void DragTextOverGrid(const std::function<void(Robot&)>& duringDrag)
    {
        auto* data = new COleDataSource;
        const char16_t text[] = u"text";
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(text));
        std::memcpy(GlobalLock(block), text, sizeof(text));
        GlobalUnlock(block);
        data->CacheGlobalData(CF_UNICODETEXT, block);
        robot.OnModal(kDragLoopTitle, [&](HWND, Robot& r) {
            duringDrag(r);
            r.MoveTo(page->m_hWnd, CPoint(3, 3));
            r.ButtonUp(page->m_hWnd, CPoint(3, 3));
        });
        robot.ButtonDown(page->m_hWnd, CPoint(3, 3));
        data->DoDragDrop(DROPEFFECT_COPY);
        data->Release();
        robot.Pump();
    }
    // Where the pointer rests: in the left band, the middle or the right band of the grid.
    CPoint AtLeftEdge() const { return CPoint(client.left + 3, client.CenterPoint().y); }
    CPoint InTheMiddle() const { return client.CenterPoint(); }
    CPoint AtRightEdge() const { return CPoint(client.right - 4, client.CenterPoint().y); }

    static constexpr int kStyles = 30;
    static constexpr int kStep = static_cast<int>(CGridDragScroll::kStepMs);
    int width = 0;
    CRect client;
};

TEST_F(TableScrollingTest, ShortTablesAreFilledByTheFillerColumn)
{
    EndEditor(editor, 2);
    robot.Pump();
    editor = nullptr;
    Open("short.stb", NamedTable(2));
    CRect window;
    GetWindowRect(grid->m_hWnd, &window);
    EXPECT_EQ(grid->ColumnOffset(2) + grid->GetColumnWidth(2), window.Width());
    EXPECT_EQ(ScrollPos(), 0);
}

TEST_F(TableScrollingTest, ResizingTheEditorWidensTheGridAndRealignsTheView)
{
    EndEditor(editor, 2);
    robot.Pump();
    editor = nullptr;
    Open("short.stb", NamedTable(2));
    CRect before;
    GetWindowRect(grid->m_hWnd, &before);
    CRect frame;
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, frame.Width() + 300, frame.Height() + 100, SWP_NOMOVE | SWP_NOZORDER);
    robot.Pump();
    CRect after;
    GetWindowRect(grid->m_hWnd, &after);
    EXPECT_EQ(after.Width(), before.Width() + 300);
    EXPECT_EQ(grid->ColumnOffset(2) + grid->GetColumnWidth(2), after.Width()) << "the filler fills the new width";
    CRect headerRect;
    GetWindowRect(header->m_hWnd, &headerRect);
    EXPECT_EQ(headerRect.left, after.left);
    EXPECT_EQ(headerRect.right, after.right);
    EXPECT_EQ(headerRect.bottom, after.top);
}

TEST_F(TableScrollingTest, OpeningAPartlyHiddenCellScrollsByWholeColumns)
{
    EnterGridFromTabs();
    ASSERT_EQ(Edited(), std::make_pair(0, 1));
    robot.Press(VK_RIGHT);
    robot.Press(VK_RIGHT);
    ASSERT_EQ(Edited(), std::make_pair(0, 3));
    EXPECT_TRUE(OnBoundary(ScrollPos())) << ScrollPos();
    const CRect cell = Cell(0, 3);
    EXPECT_GE(cell.left, 0);
    EXPECT_LE(cell.right, client.right);
    CRect editorRect;
    GetWindowRect(page->m_editName.m_hWnd, &editorRect);
    ScreenToClient(grid->m_hWnd, reinterpret_cast<POINT*>(&editorRect.left));
    EXPECT_EQ(editorRect.left, cell.left);
    // Back to the left: the column comes to the left edge.
    robot.Press(VK_LEFT);
    robot.Press(VK_LEFT);
    EXPECT_EQ(ScrollPos(), Boundary(1));
}

TEST_F(TableScrollingTest, ArrowsAndShaftScrollByWholeColumnsAndTheEditorFollowsOrCloses)
{
    ClickCell(CTableListCtrl::kRowDescription, 1);
    ASSERT_EQ(Edited(), std::make_pair(1, 1));
    ClickBar(-ArrowWidth() / 2);  // line right
    EXPECT_EQ(ScrollPos(), Boundary(1));
    EXPECT_EQ(Edited(), std::make_pair(1, 1)) << "column 1 now stands at the left edge";
    CRect editorRect;
    GetWindowRect(page->m_editDescription.m_hWnd, &editorRect);
    POINT topLeft{editorRect.left, editorRect.top};
    ScreenToClient(grid->m_hWnd, &topLeft);
    EXPECT_EQ(topLeft.x, 0);
    ClickBar(ArrowWidth() / 2);  // line left
    EXPECT_EQ(ScrollPos(), 0);

    ClickBar(-ArrowWidth() - 3);  // page right
    const int afterPage = ScrollPos();
    EXPECT_GT(afterPage, 0);
    EXPECT_LE(afterPage, client.Width());
    EXPECT_TRUE(OnBoundary(afterPage)) << afterPage;
    EXPECT_EQ(Edited(), std::make_pair(-1, -1)) << "column 1 went out of view: its editor closed";
    EXPECT_FALSE(IsWindowVisible(page->m_editDescription.m_hWnd));
    ClickBar(ArrowWidth() + 2);  // page left
    EXPECT_EQ(ScrollPos(), 0);
}

TEST_F(TableScrollingTest, TheLastStyleReachesTheLeftEdgeAndTheFillerNarrowsOnTheWayBack)
{
    const int fillerAtStart = Filler();
    for (int i = 0; i < kStyles + 5; ++i)
        ClickBar(-ArrowWidth() / 2);
    EXPECT_EQ(ScrollPos(), Boundary(kStyles - 1));
    EXPECT_EQ(grid->m_nFirstColumn, kStyles - 1);
    EXPECT_EQ(Filler(), client.Width() - width);
    for (int i = 0; i < 3; ++i)
        ClickBar(ArrowWidth() / 2);
    EXPECT_EQ(ScrollPos(), Boundary(kStyles - 4));
    EXPECT_LE(Filler(), std::max(fillerAtStart, client.Width() - width));
    for (int i = 0; i < kStyles + 5; ++i)
        ClickBar(ArrowWidth() / 2);
    EXPECT_EQ(ScrollPos(), 0);
}

TEST_F(TableScrollingTest, DraggingTheThumbPaintsOnlyNamesUntilItRestsAndSnapsOnRelease)
{
    const int names = InkIn(CTableListCtrl::kRowName, 1);
    const int pens = InkIn(CTableListCtrl::kRowPen, 1);
    ASSERT_GT(names, 0);
    ASSERT_GT(pens, 0);
    const CPoint thumb = BarPoint(ArrowWidth() + 3);
    robot.ButtonDown(grid->m_hWnd, thumb);
    robot.MoveTo(grid->m_hWnd, CPoint(thumb.x + 25, thumb.y));
    EXPECT_TRUE(grid->m_bFastDraw);
    EXPECT_GT(ScrollPos(), 0);
    EXPECT_TRUE(OnBoundary(ScrollPos())) << ScrollPos();
    const int first = grid->m_nFirstColumn;
    EXPECT_GT(InkIn(CTableListCtrl::kRowName, first), 0);
    EXPECT_EQ(InkIn(CTableListCtrl::kRowPen, first), 0);
    robot.Advance(60);  // the thumb rests: everything is painted again
    EXPECT_FALSE(grid->m_bFastDraw);
    EXPECT_GT(InkIn(CTableListCtrl::kRowPen, first), 0);
    robot.MoveTo(grid->m_hWnd, CPoint(thumb.x + 41, thumb.y));
    robot.ButtonUp(grid->m_hWnd, CPoint(thumb.x + 41, thumb.y));
    EXPECT_FALSE(grid->m_bFastDraw);
    EXPECT_TRUE(OnBoundary(ScrollPos())) << ScrollPos();
    EXPECT_EQ(grid->m_nFirstHidden, 0);
}

// Each column goes by once the pointer has rested a step's time in the band (the first
// one within a rest tick of 50 ms more), so resting k steps and a half shows k columns.
TEST_F(TableScrollingTest, ADragRestingAtAnEdgeScrollsOneWholeColumnAtATimeAndStopsAtTheEnds)
{
    int scrolled = -1;
    DragTextOverGrid([&](Robot& r) {
        r.MoveTo(grid->m_hWnd, InTheMiddle());
        r.Advance(10 * kStep);
        EXPECT_EQ(ScrollPos(), 0) << "away from the edges nothing scrolls";

        // Moving about in the band does not hurry it.
        for (int i = 0; i < 15; ++i)
        {
            r.MoveTo(grid->m_hWnd, AtRightEdge() - CPoint(i % 3, i % 2));
            r.Advance(10);
        }
        EXPECT_EQ(ScrollPos(), 0) << "the pointer came to the edge less than a step ago";
        r.Advance(3 * kStep + kStep / 2 - 150);
        EXPECT_EQ(ScrollPos(), Boundary(3));
        EXPECT_EQ(grid->m_nFirstHidden, 0);

        r.Advance((kStyles + 5) * kStep);
        EXPECT_EQ(ScrollPos(), Boundary(kStyles - 1)) << "the last style at the left edge ends it";

        r.MoveTo(grid->m_hWnd, AtLeftEdge());
        r.Advance(2 * kStep + kStep / 2);
        EXPECT_EQ(ScrollPos(), Boundary(kStyles - 3));
        r.Advance((kStyles + 5) * kStep);
        scrolled = ScrollPos();
    });
    EXPECT_EQ(scrolled, 0) << "the first column ends it on the left";
    EXPECT_TRUE(robot.Unanswered().empty());
    EXPECT_EQ(ScrollPos(), 0);
}

}  // namespace
}  // namespace tableview_test
