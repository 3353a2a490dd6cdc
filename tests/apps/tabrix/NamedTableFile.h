/*
 * Builds a named table in memory and saves it, with Normal at index 0 and the given styles after
 * it in their order, so the first given style is at index 1, where tests look for its column.
 */
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "platform/base/Utf.h"

// Writes a named table of the standard style and the given styles, screening as given.
inline void WriteNamedTable(const std::filesystem::path& file, const std::vector<std::pair<std::wstring, int>>& styles)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(false));
    VX_Named_Object_List<VX_Plot_Style> list;
    list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Normal")));
    for (const auto& [name, screening] : styles)
    {
        VX_Plot_Style_Values values;
        // Both names are set alike, so a style can be found by either.
        values.strObjectName = values.strName = name;
        values.nScreening = screening;
        list.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(values)));
    }
    table->set_styles(list);
    CTableWriter::save(*table, Utf8ToWide(file.string()));
}
