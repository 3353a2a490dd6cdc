#pragma once
// A CSV text (RFC 4180: commas, double quotes, line breaks inside quoted fields) read into
// records of cells, with bounds on size and counts so that no input can exhaust memory.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault at a record and a cell, both counted from 1 (column 0: the record as a whole).
class CCsvFault : public std::runtime_error
{
public:
    CCsvFault(std::size_t row, std::size_t column, const std::string& message)
        : std::runtime_error(message),
          m_nRow(row),
          m_nColumn(column)
    {}
    std::size_t row() const { return m_nRow; }
    std::size_t column() const { return m_nColumn; }

private:
    std::size_t m_nRow;
    std::size_t m_nColumn;
};

class CCsvRecords
{
public:
    static constexpr std::size_t max_bytes = 16u << 20;
    static constexpr std::size_t max_records = 100000;
    static constexpr std::size_t max_cells = 64;

    using Record = std::vector<std::string>;

    // The records of text; a leading UTF-8 byte order mark is skipped, blank lines are
    // not records. Raises CCsvFault for malformed quoting or text beyond the bounds.
    static std::vector<Record> parse(std::string_view text);
};
