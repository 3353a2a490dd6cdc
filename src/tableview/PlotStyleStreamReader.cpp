/*
 * Decodes a stream of plot styles: Read collects the bytes and Parse takes them apart through a
 * FieldCursor. The data starts with a count, a row and a column, followed by that many style
 * records or, when the count is 0, by one cell value whose form depends on the row. Both entry
 * points reset the results first and store new ones only after the last field has been read, so a
 * return of false leaves the reader in its reset state.
 */
#include "src/tableview/PlotStyleStreamReader.h"

#include "platform/base/Utf.h"
#include "platform/ole/Stream.h"
#include "src/tableview/PlotStyleStreamWriter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace
{

// Reads fields off the bytes; every read fails once the bytes run out.
class FieldCursor
{
public:
    explicit FieldCursor(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    std::size_t Left() const { return m_bytes.size() - m_nPosition; }

    std::optional<std::uint32_t> UInt32()
    {
        // A failed read leaves the position where it was.
        if (Left() < 4)
            return std::nullopt;
        const unsigned char* p = m_bytes.data() + m_nPosition;
        m_nPosition += 4;
        // Assembled byte by byte as little-endian, so neither the host's byte order nor the
        // alignment of p matters.
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    std::optional<int> Int32()
    {
        const std::optional<std::uint32_t> value = UInt32();
        if (!value)
            return std::nullopt;
        return static_cast<int>(static_cast<std::int32_t>(*value));
    }

    // Length n, then n code units when n > 1: the text and its terminating zero. The text
    // ends at the first zero unit and never takes the terminator's place, even when a
    // writer put something else there.
    std::optional<CString> String()
    {
        const std::optional<std::uint32_t> length = UInt32();
        if (!length)
            return std::nullopt;
        // For lengths 0 and 1 no code units follow, so only the four length bytes are consumed.
        if (*length <= 1)
            return CString();
        // Doubled in 64 bits: in 32 bits a length of 0x80000001 would wrap to 2 and pass the check
        // below.
        const std::uint64_t nBytes = std::uint64_t{*length} * 2;
        if (nBytes > Left())
            return std::nullopt;
        std::u16string units;
        units.reserve(*length);
        const unsigned char* p = m_bytes.data() + m_nPosition;
        // The last unit is left out as the terminator: length 3 with A, B, 0 gives "AB".
        for (std::uint32_t i = 0; i + 1 < *length; ++i)
        {
            const auto unit = static_cast<char16_t>(p[2 * i] | p[2 * i + 1] << 8);
            if (unit == 0)
                break;
            units.push_back(unit);
        }
        // Moves past the full declared length even if the loop stopped at an early zero; otherwise
        // the next field would be read from the middle of this one.
        m_nPosition += static_cast<std::size_t>(nBytes);
        const std::wstring wide = Utf16ToWide(units);
        return CString(wide.c_str());
    }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_nPosition = 0;
};

std::unique_ptr<CFormStyle> ReadStyle(FieldCursor& cursor)
{
    auto style = std::make_unique<CFormStyle>();
    const std::optional<std::uint32_t> color = cursor.UInt32();
    if (!color)
        return nullptr;
    style->m_crColor = *color;
    // The order of s_aPropertyValues is the order of these fields in the stream, so rearranging
    // that table changes the format read here.
    for (CFormStyle::PropertyValue value : CFormStyle::s_aPropertyValues)
    {
        const std::optional<int> read = cursor.Int32();
        if (!read)
            return nullptr;
        style.get()->*value = *read;
    }
    // The description comes before the name in the record.
    std::optional<CString> description = cursor.String();
    if (!description)
        return nullptr;
    std::optional<CString> name = cursor.String();
    if (!name)
        return nullptr;
    style->m_strDescription = *description;
    style->m_strName = *name;
    return style;
}

}  // namespace

bool CPlotStyleStreamReader::Read(IStream* pStream)
{
    Reset();
    // Rewinds first, because the stream may arrive positioned anywhere.
    if (pStream == nullptr || FAILED(pStream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr)))
        return false;
    std::vector<unsigned char> bytes;
    constexpr ULONG kChunk = 64 * 1024;
    while (true)
    {
        const std::size_t nHeld = bytes.size();
        bytes.resize(nHeld + kChunk);
        ULONG nRead = 0;
        // A reported count above the chunk size is refused, as the resize below relies on it to
        // mark how much of the buffer was filled.
        if (FAILED(pStream->Read(bytes.data() + nHeld, kChunk, &nRead)) || nRead > kChunk)
            return false;
        bytes.resize(nHeld + nRead);
        // Tested after every chunk, so an oversized stream is given up at most one chunk past the
        // limit.
        if (bytes.size() > kMaxStreamBytes)
            return false;
        // A short chunk marks the end. A stream of exactly 64 KB takes a second read, which
        // returns 0 bytes.
        if (nRead < kChunk)
            break;
    }
    return Parse(bytes);
}

bool CPlotStyleStreamReader::Parse(std::span<const unsigned char> bytes)
{
    Reset();
    if (bytes.size() > kMaxStreamBytes)
        return false;
    FieldCursor cursor(bytes);
    const std::optional<std::uint32_t> count = cursor.UInt32();
    const std::optional<int> row = cursor.Int32();
    const std::optional<int> column = cursor.Int32();
    if (!count || !row || !column)
        return false;
    // Bounds the count by the bytes really left before anything is reserved for it. Dividing
    // avoids the overflow that multiplying a huge count could cause.
    if (*count > cursor.Left() / kMinStyleRecordBytes)
        return false;

    // Collected locally, so a bad record halfway through discards the earlier ones too.
    std::vector<std::unique_ptr<CFormStyle>> styles;
    styles.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i)
    {
        std::unique_ptr<CFormStyle> style = ReadStyle(cursor);
        if (!style)
            return false;
        styles.push_back(std::move(style));
    }

    // Only data without styles carries a cell value: text for the description row, a colour for
    // the colour row and a signed number for any other, where 0xFFFFFFFF reads as -1.
    if (*count == 0)
    {
        if (*row == CPlotStyleStreamWriter::kDescriptionRow)
        {
            std::optional<CString> text = cursor.String();
            if (!text)
                return false;
            m_strCellText = *text;
        }
        else
        {
            const std::optional<std::uint32_t> value = cursor.UInt32();
            if (!value)
                return false;
            if (*row == CPlotStyleStreamWriter::kColorRow)
                m_crCellColor = *value;
            else
                m_nCellValue = static_cast<int>(static_cast<std::int32_t>(*value));
        }
    }

    // Nothing can be refused from here on, so the results are stored together.
    m_nCount = *count;
    m_nRow = *row;
    m_nColumn = *column;
    m_aStyles = std::move(styles);
    return true;
}

void CPlotStyleStreamReader::Reset()
{
    m_nCount = 0;
    m_nRow = -1;
    m_nColumn = -1;
    m_aStyles.clear();
    m_strCellText.Empty();
    m_crCellColor = 0;
    m_nCellValue = 0;
}
