// Styles dragged from one editor's Table View onto another's, in one process, as a user
// drags them by their header buttons; and drops of data from other programs.
#include "tests/src/tableview/StyleTransferFixture.h"

#include "platform/ole/Clipboard.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/OleDataSource.h"
#include "platform/ole/Stream.h"
#include "src/tableview/GridDragScroll.h"

#include <cstring>

namespace editor_test
{
namespace
{

class TableStyleDrop : public StyleTransferFixture
{
protected:
    // Drags the selected styles of from, held at column's header button, onto to's grid.
    // The button goes down on the button, the pointer moves a little on it (the drag
    // starts), then on over the target grid, where the button is released.
    void DragStyles(const View& from, int column, const View& to) { DragStyles(from, column, to.Grid().GetSafeHwnd()); }
    void DragStyles(const View& from, int column, HWND target)
    {
        robot.OnModal(kDragLoopTitle, [target](HWND, Robot& r) {
            r.MoveTo(target, CPoint(300, 60));
            r.MoveTo(target, CPoint(400, 60));
            r.ButtonUp(target, CPoint(400, 60));
        });
        HWND header = from.page->m_header.GetSafeHwnd();
        const CPoint at = HeaderPoint(from, column);
        robot.ButtonDown(header, at);
        robot.MoveTo(header, at + CPoint(4, 0));
        if (IsDragLoopRunning() || GetCapture())
            robot.ButtonUp(target);  // no drag started: let go
        robot.ButtonUp(header, at + CPoint(4, 0));
    }
    // The bytes dropped on view's grid by another program: the button pressed on an empty
    // spot of the editor, the drag loop run with the data, the button released on the grid.
    void DropBytes(const View& to, const std::vector<unsigned char>& bytes)
    {
        auto* data = new COleDataSource;
        IStream* stream = nullptr;
        CreateStreamOnHGlobal(nullptr, TRUE, &stream);
        stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
        STGMEDIUM medium;
        medium.tymed = TYMED_ISTREAM;
        medium.pstm = stream;
        FORMATETC format;
        format.cfFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormat(L"CF_PLOTSTYLES"));
        format.tymed = TYMED_ISTREAM;
        data->CacheData(format.cfFormat, &medium, &format);
        HWND grid = to.Grid().GetSafeHwnd();
        robot.OnModal(kDragLoopTitle, [grid](HWND, Robot& r) {
            r.MoveTo(grid, CPoint(400, 60));
            r.ButtonUp(grid, CPoint(400, 60));
        });
        robot.ButtonDown(to.page->GetSafeHwnd(), CPoint(3, 3));
        data->DoDragDrop(DROPEFFECT_COPY);
        data->Release();
        robot.Pump();
    }
    static void Put32(std::vector<unsigned char>& out, std::uint32_t v)
    {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<unsigned char>(v >> shift));
    }
    // A style record of the stream with the given name and screening.
    static void PutStyle(std::vector<unsigned char>& out, const std::u16string& name, int screening)
    {
        Put32(out, 0xFFFFFF);
        for (int i = 0; i < 11; ++i)
            Put32(out, i == 4 ? static_cast<std::uint32_t>(screening) : 0);
        Put32(out, 1);  // empty description
        Put32(out, static_cast<std::uint32_t>(name.size() + 1));
        for (char16_t unit : name + u'\0')
        {
            out.push_back(static_cast<unsigned char>(unit & 0xFF));
            out.push_back(static_cast<unsigned char>(unit >> 8));
        }
    }
    static std::vector<unsigned char> Styles(const std::vector<std::pair<std::u16string, int>>& styles, int count = -1)
    {
        std::vector<unsigned char> out;
        Put32(out, count < 0 ? static_cast<std::uint32_t>(styles.size()) : static_cast<std::uint32_t>(count));
        Put32(out, 0xFFFFFFFF);
        Put32(out, 0xFFFFFFFF);
        for (const auto& [name, screening] : styles)
            PutStyle(out, name, screening);
        return out;
    }
};

TEST_F(TableStyleDrop, NewStylesDraggedToAnotherEditorAreAppendedInOrder)
{
    View from = OpenTableView(WriteNamed("from.stb", {L"Normal", L"X", L"Y", L"Z"}));
    const std::wstring toPath = WriteNamed("to.stb", {L"Normal", L"P"});
    View to = OpenTableView(toPath, kEditorHeight);
    ASSERT_NE(from.page, nullptr);
    ASSERT_NE(to.page, nullptr);
    BringForward(from.hwnd, robot);
    SelectColumns(from, 2, 3);
    DragStyles(from, 3, to);

    EXPECT_EQ(to.Names(), (std::vector<std::wstring>{L"Normal", L"P", L"Y", L"Z"}));
    EXPECT_EQ(to.Style(2).m_nScreening, 30);
    EXPECT_FALSE(to.Style(2).m_bSelected);
    EXPECT_EQ(to.Grid().GetColumnWidth(3), to.page->m_nDefaultColumnWidth);
    EXPECT_EQ(to.Grid().GetHeaderCtrl()->GetItemCount(), 5);  // the filler still last
    EXPECT_EQ(from.Names(), (std::vector<std::wstring>{L"Normal", L"X", L"Y", L"Z"}));
    EXPECT_FALSE(IsDragLoopRunning());

    // The header that started the drag is idle again: a click selects as usual.
    ClickColumn(from, 1);
    EXPECT_TRUE(from.Style(1).m_bSelected);
    EXPECT_FALSE(from.Style(2).m_bSelected);
    SaveAndClose(to);
    EXPECT_EQ(StyleNamesOf(ReadTable(toPath)), (std::vector<std::wstring>{L"Normal", L"P", L"Y", L"Z"}));
    CancelAndClose(from);
}

TEST_F(TableStyleDrop, ADroppedNameThatExistsIsReplacedOnlyWhenTheUserAgrees)
{
    View from = OpenTableView(WriteNamed("from.stb", {L"Normal", L"Q", L"P"}));
    View to = OpenTableView(WriteNamed("to.stb", {L"Normal", L"P", L"R", L"S"}), kEditorHeight);
    ASSERT_NE(to.page, nullptr);
    // A hidden column in the target, to see that a replacing drop shows it again.
    to.Grid().SetColumnWidth16(3, 0);
    to.Style(2).m_aHiddenNames.push_back(L"S");

    BringForward(from.hwnd, robot);
    SelectColumns(from, 0, 2);  // the standard style, a new name and an existing one
    AnswerMessages(IDNO);
    DragStyles(from, 1, to);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(L"Normal,P"), std::wstring::npos) << m_messages[0];
    EXPECT_EQ(to.Names(), (std::vector<std::wstring>{L"Normal", L"P", L"R", L"S"}));
    EXPECT_EQ(to.Style(1).m_nScreening, 20);
    EXPECT_FALSE(to.page->IsDirty());

    AnswerMessages(IDYES);
    DragStyles(from, 1, to);
    EXPECT_EQ(to.Names(), (std::vector<std::wstring>{L"Normal", L"P", L"R", L"S", L"Q"}));
    EXPECT_EQ(to.Style(0).m_nScreening, 10);  // the standard style stays
    EXPECT_EQ(to.Style(1).m_nScreening, 30);  // replaced in place
    EXPECT_EQ(to.Style(4).m_nScreening, 20);
    EXPECT_EQ(to.Grid().GetColumnWidth(3), to.page->m_nDefaultColumnWidth);
    EXPECT_TRUE(to.Style(2).m_aHiddenNames.empty());
    EXPECT_TRUE(to.page->IsDirty());
    CancelAndClose(to);
    CancelAndClose(from);
}

// Resting at the target grid's right edge brings its far columns into view; the drop
// that follows is the same as anywhere on the grid.
TEST_F(TableStyleDrop, ADragRestingAtTheTargetsRightEdgeScrollsItAndStillDrops)
{
    std::vector<std::wstring> names = {L"Normal"};
    for (int i = 1; i < 20; ++i)
        names.push_back(L"T" + std::to_wstring(i));
    View from = OpenTableView(WriteNamed("from.stb", {L"Normal", L"X"}));
    View to = OpenTableView(WriteNamed("to.stb", names), kEditorHeight);
    ASSERT_NE(to.page, nullptr);
    BringForward(from.hwnd, robot);
    ClickColumn(from, 1);
    const HWND target = to.Grid().GetSafeHwnd();
    CRect client;
    GetClientRect(target, &client);
    int scrolled = -1;
    robot.OnModal(kDragLoopTitle, [&](HWND, Robot& r) {
        r.MoveTo(target, CPoint(client.right - 4, 60));
        r.Advance(static_cast<int>(2 * CGridDragScroll::kStepMs + CGridDragScroll::kStepMs / 2));
        scrolled = GetScrollPos(target, SB_HORZ);
        r.MoveTo(target, CPoint(client.CenterPoint().x, 60));
        r.ButtonUp(target, CPoint(client.CenterPoint().x, 60));
    });
    HWND header = from.page->m_header.GetSafeHwnd();
    const CPoint at = HeaderPoint(from, 1);
    robot.ButtonDown(header, at);
    robot.MoveTo(header, at + CPoint(4, 0));
    robot.ButtonUp(header, at + CPoint(4, 0));

    EXPECT_EQ(scrolled, to.Grid().ColumnOffset(2)) << "two whole columns";
    EXPECT_EQ(to.Names().back(), L"X");
    EXPECT_EQ(to.page->GetRecordCount(), 21);
    EXPECT_FALSE(IsDragLoopRunning());
    CancelAndClose(to);
    CancelAndClose(from);
}

TEST_F(TableStyleDrop, NoDropOnTheDragsOwnPageNorOnAColourDependentTable)
{
    View named = OpenTableView(WriteNamed("own.stb", {L"Normal", L"A", L"B"}));
    View ctb = OpenTableView(WriteNamed("colours.ctb", {L"Color_1", L"Color_2"}, true), kEditorHeight);
    ASSERT_NE(named.page, nullptr);
    ASSERT_NE(ctb.page, nullptr);
    BringForward(named.hwnd, robot);
    SelectColumns(named, 1, 2);
    DragStyles(named, 2, named.Grid().GetSafeHwnd());
    EXPECT_EQ(named.Names(), (std::vector<std::wstring>{L"Normal", L"A", L"B"}));
    EXPECT_FALSE(named.page->IsDirty());

    DragStyles(named, 2, ctb);
    EXPECT_EQ(ctb.Names(), (std::vector<std::wstring>{L"Color_1", L"Color_2"}));
    DropBytes(ctb, Styles({{u"New", 50}}));
    EXPECT_EQ(ctb.page->GetRecordCount(), 2);

    // Nor can a colour-dependent table's styles be dragged anywhere.
    BringForward(ctb.hwnd, robot);
    SelectColumns(ctb, 0, 1);
    BringForward(named.hwnd, robot);
    BringForward(ctb.hwnd, robot);
    DragStyles(ctb, 1, named);
    EXPECT_EQ(named.page->GetRecordCount(), 3);
    CancelAndClose(ctb);
    CancelAndClose(named);
}

TEST_F(TableStyleDrop, DataFromOtherProgramsIsTakenWholeOrNotAtAll)
{
    View to = OpenTableView(WriteNamed("to.stb", {L"Normal", L"A"}));
    ASSERT_NE(to.page, nullptr);
    std::vector<unsigned char> cell;
    Put32(cell, 0);
    Put32(cell, 7);
    Put32(cell, 3);
    Put32(cell, 55);
    DropBytes(to, cell);  // a cell record: nothing to add
    EXPECT_EQ(to.page->GetRecordCount(), 2);
    EXPECT_TRUE(to.page->IsDirty());

    std::vector<unsigned char> cut = Styles({{u"B", 1}, {u"C", 2}});
    cut.resize(cut.size() - 3);
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
    } refused[] = {
        {"count beyond the records", Styles({{u"B", 1}}, 1000)}, {"second record cut short", cut},
        {"a name twice", Styles({{u"B", 1}, {u"b", 2}})},        {"an empty name", Styles({{u"B", 1}, {u"  ", 2}})},
        {"a forbidden character", Styles({{u"B;C", 1}})},        {"a reserved name", Styles({{u"ByLayer", 1}})},
    };
    for (const auto& c : refused)
    {
        DropBytes(to, c.bytes);
        EXPECT_EQ(to.Names(), (std::vector<std::wstring>{L"Normal", L"A"})) << c.what;
    }
    EXPECT_TRUE(m_messages.empty());
    DropBytes(to, Styles({{u"B", 1}}));
    EXPECT_EQ(to.Names(), (std::vector<std::wstring>{L"Normal", L"A", L"B"}));
    CancelAndClose(to);
}

}  // namespace
}  // namespace editor_test
