/*
 * Hands out one style table and keeps it in m_spTable, so later calls return the same pointer; a
 * read that throws leaves it empty.
 */
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"

#include "hostlibs/plotcfg/TableReader.h"

VX_Style_Sheet_Source_Imp::VX_Style_Sheet_Source_Imp(std::wstring path) : m_strPath(std::move(path)) {}

VX_Style_Sheet_Source_Imp::VX_Style_Sheet_Source_Imp(VX_Smart_Pointer<VX_Style_Sheet_Configuration> table)
    : m_spTable(std::move(table))
{}

VX_Style_Sheet_Configuration* VX_Style_Sheet_Source_Imp::get_style_sheet()
{
    if (!m_spTable)
        m_spTable = CTableReader::read(m_strPath);
    return m_spTable.get();
}
