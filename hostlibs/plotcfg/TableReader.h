#pragma once

#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include <cstddef>
#include <string>

// Reads table files (docs/table-format.md). Reading is strict: any fault raises a
// VX_Exception whose message names the file, the line and column, and what was expected.
class CTableReader
{
public:
    // Arrays and objects nest at most this deep in a table file, its own levels included.
    static constexpr std::size_t max_nesting = 64;
    // Files larger than this are refused unread (docs/table-format.md).
    static constexpr std::size_t max_file_bytes = std::size_t{64} << 20;

    static VX_Smart_Pointer<VX_Style_Sheet_Imp> read(const std::wstring& path);
    // The same from bytes already in memory; fileName only names them in messages.
    static VX_Smart_Pointer<VX_Style_Sheet_Imp> parse(const std::wstring& fileName, std::string bytes);
    // The format version a table file declares, read without checking the rest.
    static double read_version(const std::wstring& path);
    // The bytes of a regular file (links followed) of at most max_file_bytes.
    static std::string read_file(const std::wstring& path);
};
