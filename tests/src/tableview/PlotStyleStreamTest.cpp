// The "CF_PLOTSTYLES" stream: exact bytes written, and what the reader accepts and refuses.
#include "src/tableview/PlotStyleStreamReader.h"
#include "src/tableview/PlotStyleStreamWriter.h"

#include "platform/ole/Stream.h"
#include "src/model/FormStyle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// Writes the low byte first on any machine: 0x00332211 becomes 11 22 33 00. Negative fields come
// in as their bits, so -1 gives four FF bytes.
void Put32(Bytes& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// Length in code units + 1, the units, a zero unit; an empty text is the length 1 alone.
void PutText(Bytes& out, const std::u16string& text)
{
    // The length includes the final zero: "Ab" has length 3, followed by six bytes.
    Put32(out, static_cast<std::uint32_t>(text.size() + 1));
    if (text.empty())
        return;
    for (char16_t unit : text + u'\0')
    {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    }
}

// Owns one memory stream. Copying is ruled out because both copies would release the same pointer.
class StreamHolder
{
public:
    // TRUE ties the memory to the stream, so the Release in the destructor frees both.
    StreamHolder() { CreateStreamOnHGlobal(nullptr, TRUE, &m_pStream); }
    ~StreamHolder() { m_pStream->Release(); }
    StreamHolder(const StreamHolder&) = delete;
    StreamHolder& operator=(const StreamHolder&) = delete;

    IStream* Get() { return m_pStream; }
    // Reads the whole stream from its start and leaves the position at the end. A reader that gets
    // the stream next has to go back by itself.
    Bytes All()
    {
        STATSTG stat;
        m_pStream->Stat(&stat, STATFLAG_NONAME);
        Bytes bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
        m_pStream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        ULONG read = 0;
        m_pStream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
        bytes.resize(read);
        return bytes;
    }
    void Fill(const Bytes& bytes) { m_pStream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr); }

private:
    IStream* m_pStream = nullptr;
};

// Numbers the values upwards from base in table order. No two are equal, so a value in the wrong
// place shows.
void FillStyle(CFormStyle& style, const wchar_t* name, const wchar_t* description, COLORREF color, int base)
{
    style.m_strName = name;
    style.m_strDescription = description;
    style.m_crColor = color;
    int n = base;
    for (CFormStyle::PropertyValue value : CFormStyle::s_aPropertyValues)
        style.*value = n++;
}

// Builds the expected record without using the writer: colour, integer values, description, then
// name. It matches a style from FillStyle only if both get the same base.
Bytes StyleBytes(std::uint32_t color, int base, const std::u16string& description, const std::u16string& name)
{
    Bytes out;
    Put32(out, color);
    for (int i = 0; i < CFormStyle::kPropertyValueCount; ++i)
        Put32(out, static_cast<std::uint32_t>(base + i));
    PutText(out, description);
    PutText(out, name);
    return out;
}

// A stream of styles has their number here and -1 for row and column; a cell stream has the count
// 0 and the cell's position.
Bytes Header(std::uint32_t count, int row, int column)
{
    Bytes out;
    Put32(out, count);
    Put32(out, static_cast<std::uint32_t>(row));
    Put32(out, static_cast<std::uint32_t>(column));
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PlotStyleStream, TwoStylesAreAHeaderThenTheirRecordsInOrder)
{
    CFormStyle first, second;
    FillStyle(first, L"Thin Red", L"for hatching", 0x000000FF, 1);
    FillStyle(second, L"Kante", L"", CFormStyle::kObjectColor, 20);
    second.m_nVirtualPen = -7;  // written as the field's bits
    StreamHolder stream;
    CPlotStyleStreamWriter writer(stream.Get());
    writer.WriteHeader(2, -1, -1);
    writer.WriteStyle(first);
    writer.WriteStyle(second);
    ASSERT_TRUE(writer.Succeeded());

    Bytes secondBytes = StyleBytes(0xFFFFFF, 20, u"", u"Kante");
    const Bytes minusSeven = {0xF9, 0xFF, 0xFF, 0xFF};
    // Skips the colour and three values to byte 16, where the virtual pen stands, and replaces 20
    // + 3 = 23 by the bits of -7.
    std::copy(minusSeven.begin(), minusSeven.end(), secondBytes.begin() + 4 + 3 * 4);
    const Bytes expected = Join({{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                 StyleBytes(0xFF, 1, u"for hatching", u"Thin Red"),
                                 secondBytes});
    EXPECT_EQ(stream.All(), expected);

    CPlotStyleStreamReader reader;
    ASSERT_TRUE(reader.Read(stream.Get()));
    ASSERT_EQ(reader.GetCount(), 2u);
    const CFormStyle& back = *reader.GetStyles()[1];
    EXPECT_EQ(back.m_strName, L"Kante");
    EXPECT_EQ(back.m_strDescription, L"");
    EXPECT_EQ(back.m_crColor, CFormStyle::kObjectColor);
    EXPECT_EQ(back.m_nVirtualPen, -7);
    // Fill style is at index 10 of the table, hence 20 + 10.
    EXPECT_EQ(back.m_nFillStyle, 30);
    EXPECT_EQ(reader.GetStyles()[0]->m_strDescription, L"for hatching");
    EXPECT_EQ(back.m_nColorNumber, -1);  // what the stream does not carry keeps its default
    EXPECT_FALSE(back.m_bSelected);
}

// The row alone decides the shape: 1 is a text, 2 a colour, 7 and 13 are 4-byte integers. The
// stream carries no type mark, so writer and reader must agree on the rows.
TEST(PlotStyleStream, CellRecordsHoldOneValueShapedByTheRow)
{
    struct Case
    {
        int row;
        CString text;
        COLORREF color;
        int value;
        Bytes payload;
    };
    const Case cases[] = {
        {7, L"", 0, 60, {60, 0, 0, 0}},                        // screening
        {1, L"", 0, 0, {1, 0, 0, 0}},                          // empty description: the length alone
        {1, L"Ab", 0, 0, {3, 0, 0, 0, 'A', 0, 'b', 0, 0, 0}},  // description
        {2, L"", 0x00332211, 0, {0x11, 0x22, 0x33, 0}},        // colour
        {13, L"", 0, -1, {0xFF, 0xFF, 0xFF, 0xFF}},            // fill style
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        StreamHolder stream;
        CPlotStyleStreamWriter writer(stream.Get());
        writer.WriteHeader(0, c.row, 4);
        writer.WriteCell(c.row, c.text, c.color, c.value);
        ASSERT_TRUE(writer.Succeeded());
        EXPECT_EQ(stream.All(), Join({Header(0, c.row, 4), c.payload}));

        CPlotStyleStreamReader reader;
        ASSERT_TRUE(reader.Read(stream.Get()));
        EXPECT_TRUE(reader.HoldsCell());
        EXPECT_EQ(reader.GetRow(), c.row);
        EXPECT_EQ(reader.GetColumn(), 4);
        // The getters that do not fit the row have to return empty or 0, which is what the cases
        // hold for them.
        EXPECT_EQ(reader.GetCellText(), c.text);
        EXPECT_EQ(reader.GetCellColor(), c.color);
        EXPECT_EQ(reader.GetCellValue(), c.value);
    }
}

// Row 0 is the name, and 14 and -1 lie just outside the grid, whose last row 13 is written above.
// The writer reports the refusal through Succeeded.
TEST(PlotStyleStream, TheNameRowAndRowsOutsideTheGridAreNotWrittenAsCells)
{
    for (int row : {0, 14, -1})
    {
        StreamHolder stream;
        CPlotStyleStreamWriter writer(stream.Get());
        writer.WriteCell(row, L"Thin Red", 0, 0);
        EXPECT_FALSE(writer.Succeeded()) << row;
    }
    // A writer without a stream counts as failed from the start.
    EXPECT_FALSE(CPlotStyleStreamWriter(nullptr).Succeeded());
}

TEST(PlotStyleStream, TextAndNamesTravelAsUtf16AndEndAtTheFirstZeroUnit)
{
    CFormStyle style;
    // The last character lies above U+FFFF and needs two units. A length counted in characters
    // would be 9 instead of 10.
    FillStyle(style, L"Stra\u00DFe \U0001F58A", L"", 0, 0);
    StreamHolder stream;
    CPlotStyleStreamWriter writer(stream.Get());
    writer.WriteHeader(1, -1, -1);
    writer.WriteStyle(style);
    const Bytes bytes = stream.All();
    // "Straße " is 7 units, the pen a surrogate pair: 9 units and the zero.
    const Bytes nameLength(bytes.end() - 4 - 20, bytes.end() - 20);
    // The name ends the record, so its 10 units are the last 20 bytes and the length is the 4
    // before them.
    EXPECT_EQ(nameLength, (Bytes{10, 0, 0, 0}));
    CPlotStyleStreamReader reader;
    ASSERT_TRUE(reader.Read(stream.Get()));
    EXPECT_EQ(reader.GetStyles()[0]->m_strName, L"Stra\u00DFe \U0001F58A");

    // A length that covers more than the text: the rest after the zero is skipped.
    Bytes padded = Header(0, 1, 0);
    // All four promised units are present, so the stream is accepted, but only the part before the
    // zero is kept.
    Put32(padded, 4);
    padded.insert(padded.end(), {'H', 0, 0, 0, 'x', 0, 'y', 0});
    ASSERT_TRUE(reader.Parse(padded));
    EXPECT_EQ(reader.GetCellText(), L"H");
    // The last unit is the terminator's, whatever it holds.
    Bytes unterminated = Header(0, 1, 0);
    Put32(unterminated, 3);
    unterminated.insert(unterminated.end(), {'a', 0, 'b', 0, 'c', 0});
    ASSERT_TRUE(reader.Parse(unterminated));
    EXPECT_EQ(reader.GetCellText(), L"ab");
    // A length of 0 reads as an empty text with nothing after it.
    Bytes zero = Header(0, 1, 0);
    // Taking one off for the terminator must not wrap around when the length is 0.
    Put32(zero, 0);
    ASSERT_TRUE(reader.Parse(zero));
    EXPECT_EQ(reader.GetCellText(), L"");
}

TEST(PlotStyleStream, StreamsThatDoNotHoldWhatTheyPromiseAreRefusedWhole)
{
    const Bytes record = StyleBytes(0xFF, 1, u"desc", u"Thin Red");
    Bytes longText = Header(0, 1, 0);
    Put32(longText, 5);  // five units promised, two there
    longText.insert(longText.end(), {'a', 0, 0, 0});
    Bytes hugeText = Header(0, 1, 0);
    // A size check in 32 bits would wrap: position 16 plus twice this length gives 14, which looks
    // as if it fitted.
    Put32(hugeText, 0xFFFFFFFFu);
    const struct
    {
        const char* what;
        Bytes bytes;
    } refused[] = {
        {"empty", {}},
        {"short header", {1, 0, 0, 0, 0xFF, 0xFF}},
        {"count beyond what the size holds", Join({Header(3, -1, -1), record, record})},
        {"count of four billion", Join({Header(0xFFFFFFFFu, -1, -1), record})},
        {"ends inside a record", Join({Header(1, -1, -1), Bytes(record.begin(), record.end() - 3)})},
        {"ends inside the second record's name",
         Join({Header(2, -1, -1), record, Bytes(record.begin(), record.end() - 1)})},
        {"string longer than what is left", longText},
        {"string length near the limit", hugeText},
        {"cell value missing", Header(0, 7, 0)},
        {"colour cut short", Join({Header(0, 2, 0), {1, 2}})},
    };
    for (const auto& c : refused)
    {
        CPlotStyleStreamReader reader;
        // Puts a good style into the reader first, so the checks below show that a failed parse
        // clears it.
        ASSERT_TRUE(reader.Parse(Join({Header(1, -1, -1), record})));
        EXPECT_FALSE(reader.Parse(c.bytes)) << c.what;
        EXPECT_TRUE(reader.GetStyles().empty()) << c.what;  // nothing kept of the earlier stream either
        EXPECT_EQ(reader.GetCount(), 0u) << c.what;
    }

    CPlotStyleStreamReader reader;
    // The count decides how much is read, so surplus bytes are ignored and not treated as an
    // error.
    EXPECT_TRUE(reader.Parse(Join({Header(2, -1, -1), record, record, {9, 9, 9}})));  // bytes after the records
    EXPECT_EQ(reader.GetStyles().size(), 2u);
}

TEST(PlotStyleStream, TheReaderStartsAtTheBeginningAndStopsAtItsSizeLimit)
{
    StreamHolder stream;
    stream.Fill(Join({Header(0, 7, 2), {25, 0, 0, 0}}));  // the position is at the end now
    CPlotStyleStreamReader reader;
    ASSERT_TRUE(reader.Read(stream.Get()));
    EXPECT_EQ(reader.GetCellValue(), 25);

    StreamHolder big;
    Bytes bytes = Join({Header(0, 1, 0)});
    // The text alone fills the limit, and the 12 header bytes and 4 length bytes push the stream
    // beyond it.
    const std::uint32_t units = static_cast<std::uint32_t>(CPlotStyleStreamReader::kMaxStreamBytes / 2);
    Put32(bytes, units);
    // All the promised text is there, so only the size can cause the refusal. The factor is
    // widened first to keep the product out of 32-bit arithmetic.
    bytes.resize(bytes.size() + std::size_t{units} * 2, 'a');
    big.Fill(bytes);
    EXPECT_FALSE(reader.Read(big.Get()));
    EXPECT_FALSE(reader.Read(nullptr));
}

}  // namespace
