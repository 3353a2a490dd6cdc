#pragma once
// The changes an imported CSV makes to a table, gathered and checked row by row before
// any of them is applied.
#include "hostlibs/plotcfg/VX_Plot_Style_Values.h"
#include "hostlibs/tablecsv/CsvRecords.h"
#include "hostlibs/tablecsv/StyleCsvColumns.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

class CStyleCsvImportPlan
{
public:
    // Reads the header row (row 1); raises CCsvFault for an unknown, repeated or missing column.
    CStyleCsvImportPlan(VX_Style_Sheet_Configuration& table, const CCsvRecords::Record& header);

    // Checks one data row and records what it changes; raises CCsvFault at the first bad cell.
    void add_row(std::size_t row, const CCsvRecords::Record& cells);

    std::size_t changed_count() const;
    std::size_t added_count() const;
    // Writes the recorded changes into the table.
    void apply();

private:
    using Changes = std::bitset<CStyleCsvColumns::column_count>;

    struct Target
    {
        VX_Smart_Pointer<VX_Plot_Style> spStyle;  // null for a new style
        VX_Plot_Style_Values values;
        Changes changes;
    };

    void read_header(const CCsvRecords::Record& header);
    Target& target_for(std::size_t row, std::size_t column, const std::string& cell);
    Target& new_target(std::size_t row, std::size_t column, const std::wstring& name);
    void check_new_name(std::size_t row, std::size_t column, const std::wstring& name) const;
    void read_cell(Target& target, CStyleCsvColumns::Column column, const std::string& cell);
    void read_color(Target& target, CStyleCsvColumns::Column column, const std::string& cell);
    void read_lineweight(Target& target, const std::string& cell) const;
    static void apply_to(VX_Plot_Style& style, const Target& target);

    VX_Style_Sheet_Configuration& m_table;
    VX_Named_Object_List<VX_Plot_Style> m_styles;
    std::vector<CStyleCsvColumns::Column> m_aColumns;
    bool m_bInches = false;
    std::map<std::wstring, std::vector<std::size_t>> m_styleIndexByName;
    std::map<std::wstring, std::size_t> m_rowByName;
    // Every name of the table and of the new styles, in the form two names clash in.
    std::map<std::wstring, std::wstring> m_clashKeys;
    std::vector<Target> m_aTargets;
};
