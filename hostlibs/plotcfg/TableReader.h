#pragma once

#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include <string>

// Reads table files (docs/table-format.md). Reading is strict: any fault raises a
// VX_Exception whose message names the file, the line and column, and what was expected.
class CTableReader
{
public:
    static VX_Smart_Pointer<VX_Style_Sheet_Imp> read(const std::wstring& path);
    // The same from bytes already in memory; fileName only names them in messages.
    static VX_Smart_Pointer<VX_Style_Sheet_Imp> parse(const std::wstring& fileName, std::string bytes);
    // The format version a table file declares, read without checking the rest.
    static double read_version(const std::wstring& path);
    static std::string read_file(const std::wstring& path);
};
