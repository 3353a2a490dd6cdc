#pragma once
// A table as CSV (RFC 4180, UTF-8, CRLF line ends): a header row of property names, then
// one row per style in table order, each value written as CStyleCsvColumns says.
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <string>

class CTableCsvExport
{
public:
    // Raises VX_Exception (unrepresentable) for a text with no UTF-8 form.
    static std::string to_csv(const VX_Style_Sheet_Configuration& table);
};
