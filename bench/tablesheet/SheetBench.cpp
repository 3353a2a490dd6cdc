// A 255-style colour-dependent table printed to PDF, exported to CSV and a CSV that
// changes every style imported.

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tablecsv/TableCsvExport.h"
#include "hostlibs/tablecsv/TableCsvImport.h"
#include "hostlibs/tablesheet/StyleSheetRenderer.h"

#include <benchmark/benchmark.h>

namespace
{

// Every style with a colour of its own, a linetype, a lineweight and a fill.
VX_Smart_Pointer<VX_Style_Sheet_Imp> varied_table()
{
    auto table = VX_Style_Sheet_Imp::new_color_dependent();
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    int i = 0;
    for (const auto& style : styles)
    {
        // The increment comes first, so the numbers start at 1 and every value below uses the same
        // i.
        style->set_description(L"Colour number " + std::to_wstring(++i) + L", for the sheet");
        // Red and green wrap at 256, but blue is i itself, which stays below 256 for 255 styles
        // and so makes each colour unique. Style 100 gets 244, 44, 100.
        style->set_color(VX_Color(static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i * 3),
                                  static_cast<std::uint8_t>(i), VX_Color::method_true_color));
        style->set_color_policy(4);
        style->set_linetype(static_cast<std::uint16_t>(i % 31));
        style->set_lineweight(i % 28);
        style->set_end_style(i % 5);
        // Runs from 64 to 73. Style 100 gets fill 64, with linetype 7, lineweight 16 and end style
        // 0.
        style->set_fill_style(64 + i % 10);
    }
    return table;
}

// The export with every style's screening changed.
std::string edited_csv(const VX_Style_Sheet_Configuration& table)
{
    std::string csv = CTableCsvExport::to_csv(table);
    // The commas on both sides make sure that a whole field is matched, not part of a longer
    // number. The replacement is four characters long, so the search goes on right behind it.
    for (std::size_t at = csv.find(",100,"); at != std::string::npos; at = csv.find(",100,", at + 4))
        csv.replace(at, 5, ",75,");
    return csv;
}

void BM_RenderPdf(benchmark::State& state)
{
    // The table and the options are made before the loop, so only the rendering is timed.
    const auto table = varied_table();
    CStyleSheetRenderer::Options options;
    options.strFileName = "varied.ctb";
    for (auto _ : state)
        benchmark::DoNotOptimize(CStyleSheetRenderer::render(*table, options, CStyleSheetRenderer::Format::pdf));
}
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state)
{
    const auto table = varied_table();
    for (auto _ : state)
        benchmark::DoNotOptimize(CTableCsvExport::to_csv(*table));
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State& state)
{
    const auto original = varied_table();
    // The bytes and the CSV come from the same table, so the rows of the CSV match the styles of
    // each table parsed below.
    const std::string bytes = CTableWriter::to_bytes(*original, L"varied.ctb");
    const std::string csv = edited_csv(*original);
    for (auto _ : state)
    {
        // The import changes the table it is given, so a second one on the same table would find
        // the values already set. Each iteration therefore parses a fresh table, with the clock
        // stopped meanwhile.
        state.PauseTiming();
        auto table = CTableReader::parse(L"varied.ctb", bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(CTableCsvImport::apply(*table, csv, "edited.csv"));
    }
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

}  // namespace
