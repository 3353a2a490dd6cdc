/*
 * Imports a CSV in two phases: the text is parsed and every row is checked into a plan, and only
 * then does the plan write to the table. A CCsvFault from any of these steps ends in refuse, which
 * turns it into a VX_Exception naming the CSV and the position.
 */
#include "hostlibs/tablecsv/TableCsvImport.h"

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/tablecsv/CsvRecords.h"
#include "hostlibs/tablecsv/StyleCsvImportPlan.h"
#include "src/service/VX_Exception.h"

namespace
{

[[noreturn]] void refuse(const std::string& csvName, const CCsvFault& fault)
{
    std::string where = csvName;
    // A row or column of 0 is left out of the position: row 3 with column 0 reads "a.csv:3:
    // message".
    if (fault.row() > 0)
        where += ":" + std::to_string(fault.row());
    if (fault.column() > 0)
        where += ":" + std::to_string(fault.column());
    const std::string message = where + ": " + fault.what();
    // Cells quoted in the message may be cut short or not be UTF-8: their bytes are kept.
    throw VX_Exception(vx_exception_file_format, CFileName::from_bytes(csvName), CFileName::from_bytes(message));
}

}  // namespace

CTableCsvImport::Summary CTableCsvImport::apply(VX_Style_Sheet_Configuration& table, std::string_view csvText,
                                                const std::string& csvName)
{
    try
    {
        const std::vector<CCsvRecords::Record> records = CCsvRecords::parse(csvText);
        if (records.empty())
            throw CCsvFault(1, 0, "the CSV is empty; its first row must name the columns");
        CStyleCsvImportPlan plan(table, records.front());
        // The header is records[0] but row 1, hence i + 1: records[1] is reported as row 2.
        for (std::size_t i = 1; i < records.size(); ++i)
            plan.add_row(i + 1, records[i]);
        Summary summary;
        summary.nChanged = plan.changed_count();
        summary.nAdded = plan.added_count();
        plan.apply();
        return summary;
    }
    catch (const CCsvFault& fault)
    {
        refuse(csvName, fault);
    }
}
