// Fuzz entry for the style transfer stream: any bytes a drop or a paste could bring.
#include "tests/fuzz/FuzzEntries.h"

#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"
#include "src/model/FormStyle.h"
#include "src/tableview/PlotStyleStreamReader.h"
#include "src/tableview/PlotStyleStreamWriter.h"

#include <cstring>
#include <vector>

namespace
{
// The bytes in a stream over global memory, as the clipboard and a drag hand them over.
IStream* StreamOf(std::string_view bytes)
{
    // The block is moveable because CreateStreamOnHGlobal needs such a handle. The handle is not a
    // pointer, so the bytes go in between GlobalLock and GlobalUnlock; an empty input skips that,
    // having nothing to copy.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (mem == nullptr)
        return nullptr;
    if (!bytes.empty())
    {
        std::memcpy(GlobalLock(mem), bytes.data(), bytes.size());
        GlobalUnlock(mem);
    }
    IStream* stream = nullptr;
    // TRUE makes the stream the owner of the memory, so the final Release frees it. If the call
    // fails, ownership has not passed and the block must be freed here.
    if (FAILED(CreateStreamOnHGlobal(mem, TRUE, &stream)))
    {
        GlobalFree(mem);
        return nullptr;
    }
    // The position is left behind the last byte, so a reader that counted on starting at the
    // current position would find nothing to read.
    stream->Seek(LARGE_INTEGER{static_cast<std::int64_t>(bytes.size())}, STREAM_SEEK_SET, nullptr);
    return stream;
}

std::vector<unsigned char> Contents(IStream* stream)
{
    STATSTG stat;
    stream->Stat(&stat, STATFLAG_NONAME);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    // Writing left the position at the end, so it goes back to the start before the read.
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    bytes.resize(read);
    return bytes;
}

// What a stream that was taken is written as again.
std::vector<unsigned char> Rewrite(const CPlotStyleStreamReader& reader)
{
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    CPlotStyleStreamWriter writer(stream);
    writer.WriteHeader(reader.GetCount(), reader.GetRow(), reader.GetColumn());
    for (const auto& style : reader.GetStyles())
        writer.WriteStyle(*style);
    if (reader.HoldsCell())
    {
        // Rows that no cell is written for carry their value as a plain field.
        const int row = reader.GetRow();
        // The header keeps the row as it was read; only the row handed to WriteCell is replaced. A
        // row outside kDescriptionRow to kLastRow is passed as kLastRow.
        const bool cellRow = row >= CPlotStyleStreamWriter::kDescriptionRow && row <= CPlotStyleStreamWriter::kLastRow;
        writer.WriteCell(cellRow ? row : CPlotStyleStreamWriter::kLastRow, reader.GetCellText(), reader.GetCellColor(),
                         reader.GetCellValue());
    }
    // The bytes are copied out before Release, which frees the stream's memory. An empty result
    // stands for a failed writer, and the caller reports it as a fault.
    std::vector<unsigned char> bytes = writer.Succeeded() ? Contents(stream) : std::vector<unsigned char>{};
    stream->Release();
    return bytes;
}

// The sizes are compared first, which keeps the index valid in both lists. The properties are
// reached through the member pointers in s_aPropertyValues, so an entry added there is compared as
// well.
bool SameStyles(const CPlotStyleStreamReader& a, const CPlotStyleStreamReader& b)
{
    if (a.GetStyles().size() != b.GetStyles().size())
        return false;
    for (std::size_t i = 0; i < a.GetStyles().size(); ++i)
    {
        const CFormStyle& x = *a.GetStyles()[i];
        const CFormStyle& y = *b.GetStyles()[i];
        if (x.m_strName != y.m_strName || x.m_strDescription != y.m_strDescription || x.m_crColor != y.m_crColor)
            return false;
        for (CFormStyle::PropertyValue value : CFormStyle::s_aPropertyValues)
            if (x.*value != y.*value)
                return false;
    }
    return true;
}
}  // namespace

// An empty answer means no fault. The checks build on each other: count and size must hold before
// the stream is written again and read back.
std::string check_plot_style_stream(std::string_view input)
{
    IStream* stream = StreamOf(input);
    if (stream == nullptr)
        return {};
    CPlotStyleStreamReader reader;
    const bool taken = reader.Read(stream);
    stream->Release();
    if (!taken)
        return reader.GetStyles().empty() && reader.GetCount() == 0 ? std::string{}
                                                                    : "a refused stream left records behind";
    if (reader.GetStyles().size() != reader.GetCount())
        return "the records read differ from the count";
    // The count is widened to size_t before the multiplication. A count of 0 asks for no more than
    // the header.
    if (input.size() < CPlotStyleStreamReader::kHeaderBytes +
                           std::size_t{reader.GetCount()} * CPlotStyleStreamReader::kMinStyleRecordBytes)
        return "more records than the stream's size can hold";

    // Written again, the stream reads back the same and is no larger than what came in.
    const std::vector<unsigned char> again = Rewrite(reader);
    if (again.empty())
        return "a stream that was taken cannot be written again";
    if (again.size() > input.size())
        return "writing a stream that was taken makes it larger";
    CPlotStyleStreamReader back;
    // Read took the first stream and Parse takes plain bytes here, so both ways into the reader
    // are exercised.
    if (!back.Parse(again))
        return "the stream written again is refused";
    if (back.GetCount() != reader.GetCount() || back.GetColumn() != reader.GetColumn() || !SameStyles(reader, back))
        return "the stream written again reads differently";
    if (reader.HoldsCell() &&
        (back.GetCellText() != reader.GetCellText() || back.GetCellColor() != reader.GetCellColor() ||
         back.GetCellValue() != reader.GetCellValue()))
        return "the cell written again reads differently";
    return {};
}
