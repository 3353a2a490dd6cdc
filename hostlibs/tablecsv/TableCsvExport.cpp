/*
 * Turns a style table into CSV text held in one growing string. The header and every style row
 * come from CStyleCsvColumns, asked with the same table, and go through append_row, which quotes
 * only the cells that need it. Each style's name and description are checked for a UTF-8 form just
 * before its row is written; a failure raises an exception, so the caller never receives a partial
 * text.
 */
#include "hostlibs/tablecsv/TableCsvExport.h"

#include "hostlibs/tablecsv/StyleCsvColumns.h"
#include "src/service/VX_Exception.h"

#include <csv.h>

namespace
{

// Quoted only where RFC 4180 needs it, and where blanks at either end would otherwise be
// trimmed by a spreadsheet.
bool needs_quotes(const std::string& cell)
{
    if (cell.empty())
        return false;
    return cell.find_first_of(",\"\r\n") != std::string::npos || cell.front() == ' ' || cell.back() == ' ' ||
           cell.front() == '\t' || cell.back() == '\t';
}

void append_cell(std::string& out, const std::string& cell)
{
    if (!needs_quotes(cell))
    {
        out += cell;
        return;
    }
    // Every quote doubled plus the two around it.
    std::string quoted(2 * cell.size() + 2, '\0');
    // csv_write adds the outer quotes itself and returns the length used, to which the buffer is
    // cut: the 3 bytes a"b get 8 bytes of room and end as the 6 bytes "a""b".
    quoted.resize(csv_write(quoted.data(), quoted.size(), cell.data(), cell.size()));
    out += quoted;
}

void append_row(std::string& out, const CStyleCsvColumns::Row& row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        if (i > 0)
            out += ',';
        append_cell(out, row[i]);
    }
    out += "\r\n";
}

void check_texts(const VX_Plot_Style& style, std::size_t number)
{
    for (const VX_String& text : {style.get_name(), style.get_description()})
    {
        if (!VX_String::to_utf8(text.str()))
            throw VX_Exception(vx_exception_unrepresentable, L"CSV",
                               L"style " + std::to_wstring(number) + L" holds a text with no UTF-8 form");
    }
}

}  // namespace

std::string CTableCsvExport::to_csv(const VX_Style_Sheet_Configuration& table)
{
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    std::string out;
    append_row(out, CStyleCsvColumns::header(table));
    std::size_t number = 0;
    for (const auto& style : styles)
    {
        check_texts(*style, ++number);
        append_row(out, CStyleCsvColumns::cells(*style, table));
    }
    return out;
}
