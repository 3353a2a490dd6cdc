/*
 * Reads CSV text into records through libcsv's callbacks. The text is fed in chunks; on_cell
 * gathers the cells of the open record and on_record_end moves it to the finished ones, both
 * working on one Collector. The callbacks return nothing that could stop the parser, so they only
 * note an overflow, which parse turns into a fault after the chunk.
 */
#include "hostlibs/tablecsv/CsvRecords.h"

#include <csv.h>

#include <memory>

namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kChunk = 64 * 1024;

struct Collector
{
    std::vector<CCsvRecords::Record> records;
    CCsvRecords::Record current;
    bool overflow = false;

    // The record being read: with two finished records, a fault lies in row 3.
    std::size_t row() const { return records.size() + 1; }
};

void on_cell(void* cell, std::size_t length, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    if (collector.current.size() >= CCsvRecords::max_cells)
    {
        collector.overflow = true;
        return;
    }
    collector.current.emplace_back(static_cast<const char*>(cell), length);
}

void on_record_end(int, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    // Nothing is stored after an overflow, so row() stays at the record that broke the bound.
    if (collector.overflow)
        return;
    if (collector.records.size() >= CCsvRecords::max_records)
    {
        collector.overflow = true;
        return;
    }
    collector.records.push_back(std::move(collector.current));
    // A moved-from vector has no specified content; clear makes it empty for the next record.
    collector.current.clear();
}

// Cells are taken as written: blanks around an unquoted cell belong to it.
int no_space(unsigned char) { return 0; }

struct ParserFree
{
    void operator()(csv_parser* parser) const { csv_free(parser); }
};

void check_bounds(const Collector& collector)
{
    if (!collector.overflow)
        return;
    if (collector.current.size() >= CCsvRecords::max_cells)
        throw CCsvFault(collector.row(), CCsvRecords::max_cells + 1,
                        "a record holds more than " + std::to_string(CCsvRecords::max_cells) + " cells");
    throw CCsvFault(collector.row(), 0, "more than " + std::to_string(CCsvRecords::max_records) + " records");
}

// The cell at fault is the one after the finished cells: two finished give column 3.
[[noreturn]] void malformed(const Collector& collector)
{
    throw CCsvFault(collector.row(), collector.current.size() + 1,
                    "malformed quoting: a quote inside an unquoted cell, text after a closing quote, "
                    "or a quoted cell that never ends");
}

}  // namespace

std::vector<CCsvRecords::Record> CCsvRecords::parse(std::string_view text)
{
    if (text.size() > max_bytes)
        throw CCsvFault(0, 0, "larger than " + std::to_string(max_bytes >> 20) + " MB");
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    // The parser itself is on the stack; owner frees only what libcsv allocated for it, also when
    // a fault is thrown.
    std::unique_ptr<csv_parser, ParserFree> owner(&parser);
    csv_set_space_func(&parser, no_space);

    Collector collector;
    for (std::size_t offset = 0; offset < text.size(); offset += kChunk)
    {
        const std::string_view chunk = text.substr(offset, kChunk);
        const std::size_t taken = csv_parse(&parser, chunk.data(), chunk.size(), on_cell, on_record_end, &collector);
        check_bounds(collector);
        if (taken != chunk.size())
        {
            if (csv_error(&parser) == CSV_ENOMEM || csv_error(&parser) == CSV_ETOOBIG)
                throw std::bad_alloc();
            malformed(collector);
        }
    }
    // Text without a final line break has its last record delivered here, so the bounds are
    // checked once more afterwards.
    if (csv_fini(&parser, on_cell, on_record_end, &collector) != 0)
        malformed(collector);
    check_bounds(collector);
    return std::move(collector.records);
}
