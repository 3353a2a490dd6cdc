// tabrix-table import FILE CSV

#include "apps/tabrix-table/CommandFiles.h"
#include "apps/tabrix-table/SheetCommands.h"
#include "apps/tabrix-table/ToolSupport.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/tablecsv/CsvRecords.h"
#include "hostlibs/tablecsv/TableCsvImport.h"

#include <iostream>

int run_import_command(const std::vector<std::string>& arguments)
{
    const std::vector<std::string> files = tool::operands(arguments, 2, "import");
    const std::string& tableName = files[0];
    const std::string& csvName = files[1];
    const std::wstring tablePath = tool::wide_path(tableName);
    // The table and the CSV are both read in full, and the changes are made in memory only. An
    // exception up to and including apply leaves before the save, so the table file keeps its old
    // contents.
    const auto table = CTableReader::read(tablePath);
    const std::string csv = command_files::read_bounded(csvName, CCsvRecords::max_bytes);
    const CTableCsvImport::Summary summary = CTableCsvImport::apply(*table, csv, csvName);
    // With nothing changed or added the save is skipped, so the file is not rewritten merely to
    // bring its format up to date, and the command still succeeds.
    if (summary.nChanged == 0 && summary.nAdded == 0)
    {
        std::cout << tableName << ": no change; the table was not written\n";
        return tool::exit_ok;
    }
    CTableWriter::save(*table, tablePath);
    std::cout << tableName << ": " << summary.nChanged << (summary.nChanged == 1 ? " style" : " styles") << " changed, "
              << summary.nAdded << " added\n";
    return tool::exit_ok;
}
