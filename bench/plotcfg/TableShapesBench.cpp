// Reading 1.2 MB table files of the shapes that once made reading slow or large: many
// keys in one unknown object, long arrays, deep nesting, long strings, many styles.
// Each reports its time and the peak heap it needed per byte of file.

#include "hostlibs/plotcfg/TableReader.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace
{
// Bytes asked for and not yet freed, without the block headers. Both counters are
// constant-initialised, so they are ready when static objects such as the style string below
// allocate before main.
std::atomic<std::size_t> live_bytes{0};
std::atomic<std::size_t> peak_bytes{0};

void note_allocation(std::size_t bytes)
{
    // fetch_add returns the value before the addition, so the block's own bytes are added again to
    // get the total it led to.
    const std::size_t now = live_bytes.fetch_add(bytes) + bytes;
    std::size_t peak = peak_bytes.load();
    // A failed exchange loads the current peak into the variable, so the loop ends as soon as this
    // thread has stored its value or another one has stored a higher one.
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now))
    {}
}

constexpr std::size_t file_bytes = 1200 * 1000;

const std::string style =
    R"({"object_name": "S", "name": "S", "description": "",
       "color": {"red": 255, "green": 255, "blue": 255, "method": 195}, "color_policy": 1,
       "physical_pen": 0, "virtual_pen": 0, "screening": 100, "linetype": 31, "adaptive": true,
       "lineweight": 0, "end_style": 4, "join_style": 5, "fill_style": 73})";

// Wraps the given parts in a complete table. A non-empty extra must begin with a comma, since it
// follows the lineweights' closing bracket directly. The lineweights are 27 zeros: the first one
// and 26 from the loop.
std::string table_with(const std::string& extra, const std::string& styles = style)
{
    std::string lineweights = "0";
    for (int i = 1; i < 27; ++i)
        lineweights += ",0";
    return R"({"format_version": 1, "table_type": "stb", "description": "", "scale_factor": 1.0,
  "apply_scale_factor": false, "lineweight_units": 0, "lineweights": [)" +
           lineweights + "]" + extra + R"(, "styles": [)" + styles + "]}\n";
}

std::string many_keys()
{
    std::string keys;
    // The size is tested before each key is added, so the text ends with the first key that
    // reaches file_bytes and runs over by a few bytes at most. The keys are all different.
    for (int i = 0; keys.size() < file_bytes; ++i)
        keys += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i % 10);
    return table_with(", \"many\": {" + keys + "}");
}

std::string long_array()
{
    // One byte and then two for each further value: 600,001 values when the loop stops.
    std::string values = "0";
    while (values.size() < file_bytes)
        values += ",1";
    return table_with(", \"values\": [" + values + "]");
}

std::string deep_nesting()
{
    // Each piece is 60 arrays inside one another, 120 characters. With the enclosing list and the
    // root object the depth reaches 62, however many pieces follow.
    const std::string deep = std::string(60, '[') + std::string(60, ']');
    std::string list = deep;
    while (list.size() < file_bytes)
        list += "," + deep;
    return table_with(", \"deep\": [" + list + "]");
}

std::string long_string() { return table_with(", \"text\": \"" + std::string(file_bytes, 'x') + "\""); }

std::string many_styles()
{
    std::string styles = style;
    while (styles.size() < file_bytes)
        styles += "," + style;
    return table_with("", styles);
}

void read_shape(benchmark::State& state, std::string (*make)())
{
    const std::string bytes = make();
    std::size_t peak = 0;
    for (auto _ : state)
    {
        // The heap already in use, the file's text included, is the base line. Resetting the peak
        // to it leaves only what the parse adds: a base of 2 MB and a peak of 7 MB count as 5 MB.
        const std::size_t before = live_bytes.load();
        peak_bytes.store(before);
        benchmark::DoNotOptimize(CTableReader::parse(L"shape.stb", bytes));
        peak = std::max(peak, peak_bytes.load() - before);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["peak_heap_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}
}  // namespace

// Counts the heap for the peak figures; the sized and aligned forms come back here too.
// The compiler cannot see that the block free() gets is the one malloc() gave.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t bytes)
{
    // The extra room in front holds the size for operator delete. It is a whole max_align_t, not
    // just a size_t, so that the address handed out keeps malloc's alignment.
    void* block = std::malloc(bytes + sizeof(std::max_align_t));
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = bytes;
    note_allocation(bytes);
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    // Steps back to the address malloc gave. The size stored there has to be read before the block
    // is freed.
    void* start = static_cast<char*>(block) - sizeof(std::max_align_t);
    live_bytes.fetch_sub(*static_cast<std::size_t*>(start));
    std::free(start);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

BENCHMARK_CAPTURE(read_shape, many_keys, many_keys)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_shape, long_array, long_array)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_shape, deep_nesting, deep_nesting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_shape, long_string, long_string)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_shape, many_styles, many_styles)->Unit(benchmark::kMillisecond);
