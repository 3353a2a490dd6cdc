/*
 * Keeps tables in memory under a path until they are saved or deleted. A table goes in through
 * sty_to_pm3, save_sty looks it up and writes it to a possibly different path, and delete_path
 * drops the entry without touching any file. Entries are matched by the exact path text, so two
 * spellings of one path are two entries. The version query looks at files on disk, not at the
 * entries.
 */
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "src/service/VX_Exception.h"

#include <filesystem>
#include <system_error>

namespace
{
bool file_exists(const VX_String& path)
{
    const std::string narrow = CFileName::to_bytes(path.str());
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; a path with an
    // empty byte form also counts as absent.
    return !narrow.empty() && std::filesystem::exists(std::filesystem::path(narrow), error);
}

bool kind_fits(long kind, bool colorDependent) { return colorDependent ? (kind == 2 || kind == 4) : kind == 1; }
}  // namespace

double VX_Plot_Config_Manager_Imp::get_version(const VX_String& path)
{
    if (!file_exists(path))
        return 0.0;
    return CTableReader::read_version(path.str());
}

bool VX_Plot_Config_Manager_Imp::delete_path(const VX_String& path) { return m_mapEntries.erase(path.str()) > 0; }

VX_Config_Return VX_Plot_Config_Manager_Imp::sty_to_pm3(VX_Smart_Pointer<VX_Style_Sheet_Configuration> table,
                                                        const VX_String& path, bool replace)
{
    // Refusing null here is what lets save_sty dereference an entry unchecked.
    if (!table)
        throw VX_Exception(vx_exception_invalid_argument, path,
                           L"no table was given for the scratch entry " + path.str());
    // Passes a copy, so table is still intact for the replacement below. A second call for the
    // same path with replace false keeps the first table.
    auto [entry, inserted] = m_mapEntries.try_emplace(path.str(), table);
    if (inserted)
        return vx_config_ok;
    if (!replace)
        return vx_config_entry_kept;
    entry->second = std::move(table);
    return vx_config_ok;
}

VX_Config_Return VX_Plot_Config_Manager_Imp::save_sty(const VX_String& from, const VX_String& to, long kind)
{
    const auto entry = m_mapEntries.find(from.str());
    if (entry == m_mapEntries.end())
        throw VX_Exception(vx_exception_missing_entry, to, L"there is no scratch entry " + from.str() + L" to save");
    const VX_Style_Sheet_Configuration& table = *entry->second;
    // Checked before writing, so a mismatch such as kind 1 with a colour-dependent table leaves
    // the target alone.
    if (!kind_fits(kind, table.is_color_dependent()))
        throw VX_Exception(vx_exception_invalid_argument, to,
                           to.str() + L": not saved: table kind " + std::to_wstring(kind) + L" does not fit a " +
                               (table.is_color_dependent() ? L"colour-dependent" : L"named") + L" table");
    // The entry stays in the map and can be saved again.
    CTableWriter::save(table, to.str());
    return vx_config_ok;
}

bool VX_Plot_Config_Manager_Imp::has_entry(const VX_String& path) const { return m_mapEntries.contains(path.str()); }
