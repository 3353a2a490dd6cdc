// Styles and cell values of the Table View through the clipboard, as a user copies and
// pastes them with the context menu.
#include "tests/src/tableview/StyleTransferFixture.h"

#include "platform/ole/Clipboard.h"
#include "platform/ole/OleDataObject.h"
#include "platform/ole/Stream.h"
#include "src/tableview/PlotStyleStreamReader.h"

namespace editor_test
{
namespace
{

// Drives the table grid through its context menu and checks what a copy puts on the clipboard and
// what a paste then changes. The tests build a table file, open it, copy columns or one cell,
// paste elsewhere, and compare the records in memory, some of them also after saving and reading
// the file back. The clipboard is shared state, so a paste depends on the latest copy before it.
// ClipboardStream fetches the raw private format and Field decodes its 32-bit numbers.
class TableStyleTransfer : public StyleTransferFixture
{
protected:
    // What the clipboard holds in "CF_PLOTSTYLES", as raw bytes.
    static std::vector<unsigned char> ClipboardStream()
    {
        COleDataObject data;
        data.AttachClipboard();
        IStream* stream = data.GetStream(static_cast<CLIPFORMAT>(RegisterClipboardFormat(L"CF_PLOTSTYLES")));
        // An absent format gives an empty vector, so callers assert the size before reading
        // fields.
        if (!stream)
            return {};
        STATSTG stat;
        stream->Stat(&stat, STATFLAG_NONAME);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
        // Reading starts at the stream's current position, so it is rewound first to match the
        // full size taken from Stat.
        stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        ULONG read = 0;
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
        stream->Release();
        return bytes;
    }
    static std::uint32_t Field(const std::vector<unsigned char>& bytes, std::size_t at)
    {
        // Little-endian: bytes 7, 0, 0, 0 give 7. The top byte is made unsigned before the shift,
        // because 0xFF << 24 does not fit a signed int. There is no bounds check, so at + 3 must
        // lie inside the vector.
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    }
};

TEST_F(TableStyleTransfer, TwoCopiedStylesOverwriteTwoOthersButKeepTheirNames)
{
    const std::wstring path = WriteNamed("copy.stb", {L"Normal", L"A", L"B", L"C", L"D"});
    View view = OpenTableView(path);
    ASSERT_NE(view.page, nullptr);
    view.Style(1).m_strDescription = L"first";
    SelectColumns(view, 1, 2);
    HeaderCommand(view, 2, kCopy);  // over a selected style: the selection stays

    const std::vector<unsigned char> bytes = ClipboardStream();
    ASSERT_GE(bytes.size(), 12u);
    // A copy of whole styles starts with their count, here 2, and has 0xFFFFFFFF in the two fields
    // where a cell copy has its row and column.
    EXPECT_EQ(Field(bytes, 0), 2u);
    EXPECT_EQ(Field(bytes, 4), 0xFFFFFFFFu);
    EXPECT_EQ(Field(bytes, 8), 0xFFFFFFFFu);
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"A\nB"));  // for other programs

    SelectColumns(view, 3, 4);
    HeaderCommand(view, 3, kPaste);
    EXPECT_EQ(view.Names(), (std::vector<std::wstring>{L"Normal", L"A", L"B", L"C", L"D"}));
    // The screenings start at 10 times the column plus one, so columns 3 and 4 held 40 and 50
    // before taking 20 and 30 from A and B.
    EXPECT_EQ(view.Style(3).m_nScreening, 20);
    EXPECT_EQ(view.Style(3).m_strDescription, L"first");
    EXPECT_EQ(view.Style(4).m_nScreening, 30);
    SaveAndClose(view);
    const auto table = ReadTable(path);
    EXPECT_EQ(StyleOf(table, L"C")->get_screening(), 20);
    EXPECT_EQ(StyleOf(table, L"D")->get_screening(), 30);
}

TEST_F(TableStyleTransfer, AScreeningCellPastesIntoScreeningCellsOnly)
{
    const std::wstring path = WriteNamed("cell.stb", {L"Normal", L"A", L"B", L"C"});
    View view = OpenTableView(path);
    ASSERT_NE(view.page, nullptr);
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 7, 1), kCopy);  // opens the cell first
    EXPECT_EQ(view.Grid().m_nEditRow, 7);
    const std::vector<unsigned char> bytes = ClipboardStream();
    ASSERT_EQ(bytes.size(), 16u);
    // A cell copy has a style count of 0, then row 7, column 1 and the value 20, which makes four
    // fields or 16 bytes.
    EXPECT_EQ(Field(bytes, 0), 0u);
    EXPECT_EQ(Field(bytes, 4), 7u);
    EXPECT_EQ(Field(bytes, 8), 1u);
    EXPECT_EQ(Field(bytes, 12), 20u);
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"20"));

    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 7, 3), kPaste);
    EXPECT_EQ(view.Style(3).m_nScreening, 20);
    // The right click has opened this cell too, so the paste must refresh the edit control as well
    // as the record.
    EXPECT_EQ(WindowText(view.page->m_editScreening.GetSafeHwnd()), L"20");  // the open editor shows it

    AnswerMessages(IDOK);
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 5, 2), kPaste);  // a pen cell
    ASSERT_EQ(m_messages.size(), 1u);
    CString fits;
    {
        // The expected text is loaded under the editor's module state, so that the string comes
        // from its resources.
        ScopedModuleState scope(EditorState());
        fits.LoadString(102);
    }
    EXPECT_EQ(m_messages[0], fits.GetString());
    EXPECT_EQ(view.Style(2).m_nPen, 0);
    // Column 2 still has its initial 30, so the refused value of 20 reached neither the pen nor
    // the screening.
    EXPECT_EQ(view.Style(2).m_nScreening, 30);
    SaveAndClose(view);
    EXPECT_EQ(StyleOf(ReadTable(path), L"C")->get_screening(), 20);
}

TEST_F(TableStyleTransfer, DescriptionCellsCopyAsTextAndNameCellsNotAtAll)
{
    const std::wstring path = WriteNamed("text.stb", {L"Normal", L"A", L"B"});
    View view = OpenTableView(path);
    ASSERT_NE(view.page, nullptr);
    view.Style(2).m_strDescription = L"Hatch";
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 1, 1), kCopy);
    // Style 1 has an empty description: count 0, row 1, column 1 and a last field of 1, with no
    // text after it.
    EXPECT_EQ(ClipboardStream(), (std::vector<unsigned char>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 1, 2), kPaste);
    EXPECT_EQ(view.Style(2).m_strDescription, L"");

    const std::vector<unsigned char> before = ClipboardStream();
    RightClickAndChoose(view.Grid().GetSafeHwnd(), CellPoint(view, 0, 2), kCopy);  // a name
    // Copying a name must leave the previous stream in place, not clear or replace it.
    EXPECT_EQ(ClipboardStream(), before);
    CancelAndClose(view);
}

TEST_F(TableStyleTransfer, PastingOntoARunFromTheStandardStyleLeavesItAlone)
{
    const std::wstring path = WriteNamed("normal.stb", {L"Normal", L"A", L"B", L"C"});
    View view = OpenTableView(path);
    ASSERT_NE(view.page, nullptr);
    SelectColumns(view, 1, 3);
    HeaderCommand(view, 1, kCopy);
    SelectColumns(view, 0, 2);
    HeaderCommand(view, 0, kPaste);
    EXPECT_EQ(view.Style(0).m_nScreening, 10);
    // The records 20, 30 and 40 line up with columns 0 to 2. The one that falls on the standard
    // style is dropped, not shifted along, so column 1 gets 30 rather than 20.
    EXPECT_EQ(view.Style(1).m_nScreening, 30);  // the second record
    EXPECT_EQ(view.Style(2).m_nScreening, 40);  // the third

    AnswerMessages(IDOK);
    SelectColumns(view, 2, 3);  // two styles for three records
    HeaderCommand(view, 2, kPaste);
    EXPECT_EQ(m_messages.size(), 1u);
    // The mismatch is refused as a whole. Pasting just the records that fit would have put 30
    // here.
    EXPECT_EQ(view.Style(3).m_nScreening, 40);
    CancelAndClose(view);
}

TEST_F(TableStyleTransfer, AStyleCopiedInOneEditorPastesIntoAnotherUntilAnotherProgramCopiesText)
{
    View from = OpenTableView(WriteNamed("from.stb", {L"Normal", L"Kante", L"Fein"}));
    const std::wstring toPath = WriteNamed("to.stb", {L"Normal", L"Dick"});
    View to = OpenTableView(toPath, kEditorHeight);
    ASSERT_NE(from.page, nullptr);
    ASSERT_NE(to.page, nullptr);
    // Both editors are open at once, so the one about to be clicked is brought to the front first.
    BringForward(from.hwnd, robot);
    ClickColumn(from, 2);
    HeaderCommand(from, 2, kCopy);
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"Fein"));

    BringForward(to.hwnd, robot);
    ClickColumn(to, 1);
    HeaderCommand(to, 1, kPaste);
    EXPECT_EQ(to.Style(1).m_strName, L"Dick");
    EXPECT_EQ(to.Style(1).m_nScreening, 30);

    robot.Display().SetClipboardText(L"from a text editor");
    // Command 0 picks nothing from the menu; just the state of its paste entry is read. Plain text
    // has replaced the copied style, so pasting is no longer offered.
    EXPECT_FALSE(HeaderCommand(to, 1, 0).at(kPaste));
    SaveAndClose(to);
    EXPECT_EQ(StyleOf(ReadTable(toPath), L"Dick")->get_screening(), 30);
    CancelAndClose(from);
}

}  // namespace
}  // namespace editor_test
