// Reading and writing table files, against bare parsing of the same bytes.

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace
{
// Makes a table of count styles whose values cycle at different lengths, so neighbouring styles
// differ in nearly every field. Style 300, for example, gets colour policy 0, pen 3, screening 98
// and lineweight 20. The table itself is handed its styles in one call, once the list is full.
VX_Smart_Pointer<VX_Style_Sheet_Imp> named_table(int count)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(false));
    VX_Named_Object_List<VX_Plot_Style> styles;
    styles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(L"Style_" + std::to_wstring(i)));
        style->set_description(L"Style number " + std::to_wstring(i));
        // The casts keep the low eight bits, so large indexes wrap: style 300 gets red 44 (300 -
        // 256), green 132 (900 - 768) and blue 52 (2100 - 2048).
        style->set_color(VX_Color(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                                  static_cast<std::uint8_t>(i * 7), VX_Color::method_true_color));
        style->set_color_policy(i % 6);
        style->set_physical_pen(static_cast<std::int16_t>(i % 33));
        style->set_screening(i % 101);
        style->set_lineweight(i % 28);
        styles.append(std::move(style));
    }
    table->set_styles(styles);
    return table;
}

// A path in the temporary folder that is removed at the end of the benchmark. The constructor only
// forms the name and creates nothing. The process id in it keeps two runs at the same time from
// writing to one file.
class CBenchFile
{
public:
    explicit CBenchFile(const char* name)
        : m_path((std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid())))
                     .wstring())
    {}
    // Removing a file that was never written is no error: remove just returns false.
    ~CBenchFile() { std::filesystem::remove(m_path); }
    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_path;
};

// Call this after the timing loop, when iterations() covers all the runs; bytes is the size of the
// text one run handled.
void set_bytes(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
}  // namespace

static void BM_LoadAndSave255StyleTable(benchmark::State& state)
{
    CBenchFile file("plotcfg-bench.ctb");
    // Written once before timing, so that the first read finds a file.
    CTableWriter::save(*VX_Style_Sheet_Imp::new_color_dependent(), file.path());
    for (auto _ : state)
    {
        auto table = CTableReader::read(file.path());
        // Overwrites the file just read, so from the second iteration on the reader gets what this
        // line wrote the time before.
        CTableWriter::save(*table, file.path());
    }
}
BENCHMARK(BM_LoadAndSave255StyleTable)->Unit(benchmark::kMillisecond);

static void BM_Load255StyleTable(benchmark::State& state)
{
    CBenchFile file("plotcfg-bench-load.ctb");
    CTableWriter::save(*VX_Style_Sheet_Imp::new_color_dependent(), file.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(CTableReader::read(file.path()));
}
BENCHMARK(BM_Load255StyleTable)->Unit(benchmark::kMillisecond);

static void BM_Save255StyleTable(benchmark::State& state)
{
    CBenchFile file("plotcfg-bench-save.ctb");
    // The table is built once, outside the loop, so only the saving is timed.
    const auto table = VX_Style_Sheet_Imp::new_color_dependent();
    for (auto _ : state)
        CTableWriter::save(*table, file.path());
}
BENCHMARK(BM_Save255StyleTable)->Unit(benchmark::kMillisecond);

static void BM_Read10000StyleTable(benchmark::State& state)
{
    // The text is made in memory before the loop, which keeps both the writer and the disk out of
    // the time.
    const std::string bytes = CTableWriter::to_bytes(*named_table(10000), L"bench.stb");
    for (auto _ : state)
        benchmark::DoNotOptimize(CTableReader::parse(L"bench.stb", bytes));
    set_bytes(state, bytes.size());
}
BENCHMARK(BM_Read10000StyleTable)->Unit(benchmark::kMillisecond);

static void BM_BareJsonParse10000StyleTable(benchmark::State& state)
{
    // Built from the same input as in BM_Read10000StyleTable, so the gap between the two results
    // is what the table reader costs beyond a plain JSON parse.
    const std::string bytes = CTableWriter::to_bytes(*named_table(10000), L"bench.stb");
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    set_bytes(state, bytes.size());
}
BENCHMARK(BM_BareJsonParse10000StyleTable)->Unit(benchmark::kMillisecond);

static void BM_Write10000StyleTable(benchmark::State& state)
{
    const auto table = named_table(10000);
    // Kept outside the loop because each iteration's text is gone when set_bytes needs its size.
    std::size_t size = 0;
    for (auto _ : state)
    {
        const std::string bytes = CTableWriter::to_bytes(*table, L"bench.stb");
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    set_bytes(state, size);
}
BENCHMARK(BM_Write10000StyleTable)->Unit(benchmark::kMillisecond);

static void BM_Save10000StyleTable(benchmark::State& state)
{
    CBenchFile file("plotcfg-bench-10000.stb");
    const auto table = named_table(10000);
    for (auto _ : state)
        CTableWriter::save(*table, file.path());
}
BENCHMARK(BM_Save10000StyleTable)->Unit(benchmark::kMillisecond);
