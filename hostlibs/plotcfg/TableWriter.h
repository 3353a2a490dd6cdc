#pragma once

#include "hostlibs/plotcfg/AtomicFile.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <string>

// Writes tables in the table file format (docs/table-format.md). Works through the
// table's interface, so any implementation can be written; fields kept from a file
// (unknown to this library) are written back when the objects are the library's own.
class CTableWriter
{
public:
    // The file's bytes. Raises VX_Exception (unrepresentable) for a value the format
    // cannot hold; fileName only names the file in that message.
    static std::string to_bytes(const VX_Style_Sheet_Configuration& table, const std::wstring& fileName);
    // Writes the table to path atomically.
    static void save(const VX_Style_Sheet_Configuration& table, const std::wstring& path,
                     const CAtomicFile::Fault_Hook& fault = {});
};
