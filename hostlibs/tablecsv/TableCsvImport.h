#pragma once
// Applies a CSV of styles (as CTableCsvExport writes it, any subset of its columns in any
// order, "name" among them) to a table: rows are matched to styles by name, new names in
// a named table become new styles, styles not listed stay as they are, and a cell whose
// text is what the export writes for the style changes nothing. Every value is checked
// against the ranges the editor enforces before anything is changed: one bad cell
// refuses the whole CSV and leaves the table as it was.
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <cstddef>
#include <string>
#include <string_view>

class CTableCsvImport
{
public:
    struct Summary
    {
        std::size_t nChanged = 0;  // existing styles whose values changed
        std::size_t nAdded = 0;
    };

    // Raises VX_Exception (file format) whose message reads "CSV:ROW:COLUMN: message",
    // CSV being csvName, rows and columns counted from 1 with the header as row 1.
    static Summary apply(VX_Style_Sheet_Configuration& table, std::string_view csvText, const std::string& csvName);
};
