/*
 * Records which files the editors saved and guards the path of a new table against a file that has
 * appeared there. GuardNewFile sets the guard before the editor opens, save_sty consults it before
 * each save, and TakeWrittenFiles hands over the record.
 */
#include "apps/tabrix/HostManager.h"

#include <filesystem>

#include "hostlibs/plotcfg/FileName.h"
#include "src/service/VX_Exception.h"

VX_Config_Return CHostManager::save_sty(const VX_String& from, const VX_String& to, long kind)
{
    // Asked before the base class writes, so a refusal leaves the file untouched and the record
    // unchanged.
    if (KeepsAppearedFile(to.str()))
        throw VX_Exception(vx_exception_silent, to, to.str() + L": kept; the new table was not written");
    // A failure raises before anything is recorded.
    const VX_Config_Return result = VX_Plot_Config_Manager_Imp::save_sty(from, to, kind);
    if (result == vx_config_ok)
    {
        m_astrWritten.push_back(to.str());
        // After the first save the file is the new table's own, so later saves to it no longer
        // ask.
        if (CFileName::same_file_key(to.str()) == m_strGuardedKey)
            m_strGuardedKey.clear();
    }
    return result;
}

bool CHostManager::KeepsAppearedFile(const std::wstring& path) const
{
    // An empty key means that no guard is set; a save to any other file passes without a question.
    if (m_strGuardedKey.empty() || CFileName::same_file_key(path) != m_strGuardedKey)
        return false;
    std::error_code error;
    // A link counts as a file, dangling or not: saving would write where it points.
    const auto status = std::filesystem::symlink_status(CFileName::to_bytes(path), error);
    if (error || status.type() == std::filesystem::file_type::not_found)
        return false;
    // With no callback to ask, the file is kept.
    return !m_confirmReplace || !m_confirmReplace(path);
}

std::vector<std::wstring> CHostManager::TakeWrittenFiles()
{
    std::vector<std::wstring> written;
    written.swap(m_astrWritten);
    return written;
}

void CHostManager::GuardNewFile(const std::wstring& path, ConfirmReplace confirmReplace)
{
    m_strGuardedKey = CFileName::same_file_key(path);
    m_confirmReplace = std::move(confirmReplace);
}
