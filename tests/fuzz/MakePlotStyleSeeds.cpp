// Writes the seed corpus of the style transfer stream's fuzz target: streams the editor's
// writer makes of the example tables' styles (all styles, two styles, one cell of every
// row) and two that promise more than they hold. The output is committed; run it as
//   make_plot_style_seeds OUTPUT_FOLDER TABLE_FILE...
#include "hostlibs/plotcfg/TableReader.h"
#include "platform/ole/Stream.h"
#include "src/model/FormStyle.h"
#include "src/service/VX_Exception.h"
#include "src/tableview/PlotStyleStreamWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Records = std::vector<std::unique_ptr<CFormStyle>>;

Records LoadRecords(const fs::path& table)
{
    Records records;
    VX_Named_Object_List<VX_Plot_Style> styles;
    CTableReader::read(table.wstring())->get_styles(styles);
    for (const VX_Smart_Pointer<VX_Plot_Style>& style : styles)
    {
        auto record = std::make_unique<CFormStyle>();
        record->LoadFromStyle(*style);
        records.push_back(std::move(record));
    }
    return records;
}

void Save(IStream* stream, const fs::path& path)
{
    STATSTG stat;
    stream->Stat(&stat, STATFLAG_NONAME);
    std::vector<char> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    std::ofstream(path, std::ios::binary).write(bytes.data(), read);
    stream->Release();
}

IStream* NewStream()
{
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    return stream;
}

void WriteStyles(const Records& records, std::size_t count, const fs::path& path)
{
    IStream* stream = NewStream();
    CPlotStyleStreamWriter writer(stream);
    writer.WriteHeader(static_cast<UINT>(count), -1, -1);
    for (std::size_t i = 0; i < count; ++i)
        writer.WriteStyle(*records[i]);
    Save(stream, path);
}

// The value a cell of the row shows, as the page reads it off the record.
void WriteCell(const CFormStyle& style, int row, int column, const fs::path& path)
{
    IStream* stream = NewStream();
    CPlotStyleStreamWriter writer(stream);
    writer.WriteHeader(0, row, column);
    const int value = row > CPlotStyleStreamWriter::kColorRow ? style.*CFormStyle::s_aPropertyValues[row - 3] : 0;
    writer.WriteCell(row, style.m_strDescription, style.m_crColor, value);
    Save(stream, path);
}

// A stream that promises more than it holds: the first record, then a count raised by one.
void WriteOverpromise(const CFormStyle& style, const fs::path& path)
{
    IStream* stream = NewStream();
    CPlotStyleStreamWriter writer(stream);
    writer.WriteHeader(2, -1, -1);
    writer.WriteStyle(style);
    Save(stream, path);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: make_plot_style_seeds OUTPUT_FOLDER TABLE_FILE...\n";
        return 2;
    }
    const fs::path output = argv[1];
    fs::create_directories(output);
    try
    {
        for (int i = 2; i < argc; ++i)
        {
            const fs::path table = argv[i];
            const Records records = LoadRecords(table);
            const std::string stem = table.stem().string();
            WriteStyles(records, records.size(), output / (stem + "-all-styles.bin"));
            if (records.size() >= 2)
                WriteStyles(records, 2, output / (stem + "-two-styles.bin"));
            if (i == 2 && !records.empty())
            {
                const CFormStyle& last = *records.back();
                for (int row = CPlotStyleStreamWriter::kDescriptionRow; row <= CPlotStyleStreamWriter::kLastRow; ++row)
                    WriteCell(last, row, static_cast<int>(records.size()) - 1,
                              output / (stem + "-cell-row-" + std::to_string(row) + ".bin"));
                WriteOverpromise(*records.front(), output / (stem + "-count-beyond-records.bin"));
            }
        }
    }
    catch (const VX_Exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
