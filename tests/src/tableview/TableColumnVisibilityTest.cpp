// Hiding and showing style columns of the Table View through its context menu.
#include "tests/src/tableview/StyleTransferFixture.h"

namespace editor_test
{
namespace
{

// Each test drives one editor on a ten-column named table, where columns 0 to 9 are Normal and A
// to I. Columns are hidden through the header menu and then checked from two sides: the grid
// width, zero for a hidden column, and the names that a visible neighbour keeps in m_aHiddenNames.
// TearDown cancels the editor, so the tests leave it open.
class TableColumnVisibility : public StyleTransferFixture
{
protected:
    void SetUp() override
    {
        StyleTransferFixture::SetUp();
        view = OpenTableView(WriteNamed("ten.stb", {L"Normal", L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I"}));
        ASSERT_NE(view.page, nullptr);
    }
    void TearDown() override
    {
        // A failed assertion in SetUp still leads here, and page is null if the Table View never
        // opened.
        if (view.page)
            CancelAndClose(view);
        StyleTransferFixture::TearDown();
    }
    void Hide(int first, int last)
    {
        // A right click on a selected header keeps the whole run, so Hide acts on first to last,
        // not on one column.
        SelectColumns(view, first, last);
        HeaderCommand(view, first, kHide);
    }
    std::vector<int> HiddenColumns() const
    {
        std::vector<int> hidden;
        for (int i = 0; i < view.page->GetRecordCount(); ++i)
            if (view.Grid().GetColumnWidth(i) == 0)
                hidden.push_back(i);
        return hidden;
    }
    std::vector<std::wstring> Parked(int column) const
    {
        std::vector<std::wstring> names;
        for (const CString& name : view.Style(column).m_aHiddenNames)
            names.push_back(name.GetString());
        return names;
    }

    View view;
};

TEST_F(TableColumnVisibility, HiddenColumnsAreParkedOnTheNextVisibleOneAndShownFromIt)
{
    Hide(3, 5);
    EXPECT_EQ(HiddenColumns(), (std::vector<int>{3, 4, 5}));
    // Column 6 is the nearest visible one to the right of the run.
    EXPECT_EQ(Parked(6), (std::vector<std::wstring>{L"C", L"D", L"E"}));
    EXPECT_FALSE(view.Style(3).m_bSelected);
    EXPECT_EQ(view.page->m_nSelectionAnchor, -1);

    ClickColumn(view, 7);
    EXPECT_FALSE(HeaderCommand(view, 7, 0)[kShow]);  // nothing parked there
    ClickColumn(view, 6);
    const std::map<UINT, bool> enabled = HeaderCommand(view, 6, kShow);
    EXPECT_TRUE(enabled.at(kShow));
    EXPECT_TRUE(HiddenColumns().empty());
    EXPECT_EQ(view.Grid().GetColumnWidth(4), view.page->m_nDefaultColumnWidth);
    EXPECT_TRUE(Parked(6).empty());
    EXPECT_TRUE(view.Style(6).m_bSelected);  // the selection stays
}

TEST_F(TableColumnVisibility, ARunAtTheEndIsParkedBeforeItAndHidingAColumnMovesItsParkedNames)
{
    // Nothing visible lies to the right of column 9, so the names go left, to column 7.
    Hide(8, 9);
    EXPECT_EQ(Parked(7), (std::vector<std::wstring>{L"H", L"I"}));
    Hide(7, 7);  // what 7 kept goes on with it
    EXPECT_EQ(Parked(6), (std::vector<std::wstring>{L"G", L"H", L"I"}));
    ClickColumn(view, 6);
    HeaderCommand(view, 6, kShow);
    EXPECT_TRUE(HiddenColumns().empty());
}

TEST_F(TableColumnVisibility, HiddenColumnsStayHiddenAcrossATabSwitch)
{
    Hide(3, 5);
    Hide(9, 9);
    ClickTab(view.hwnd, 0, robot);
    ClickTab(view.hwnd, 1, robot);
    EXPECT_EQ(HiddenColumns(), (std::vector<int>{3, 4, 5, 9}));
    EXPECT_EQ(Parked(6), (std::vector<std::wstring>{L"C", L"D", L"E"}));
    EXPECT_EQ(Parked(8), (std::vector<std::wstring>{L"I"}));
}

TEST_F(TableColumnVisibility, HidingIsRefusedWhenNoVisibleColumnWouldBeLeft)
{
    // Columns 5 to 9 stay visible, so selecting all five must grey Hide, while 6 to 8 would still
    // leave 5 and 9.
    Hide(0, 4);
    SelectColumns(view, 5, 9);
    EXPECT_FALSE(HeaderCommand(view, 5, 0).at(kHide));
    ClickCell(view, 1, 6);  // clears the selection
    SelectColumns(view, 6, 8);
    EXPECT_TRUE(HeaderCommand(view, 6, 0).at(kHide));
}

}  // namespace
}  // namespace editor_test
