#include "apps/tabrix/HostManager.h"

VX_Config_Return CHostManager::save_sty(const VX_String& from, const VX_String& to, long kind)
{
    // A failure raises before anything is recorded.
    const VX_Config_Return result = VX_Plot_Config_Manager_Imp::save_sty(from, to, kind);
    if (result == vx_config_ok)
        m_astrWritten.push_back(to.str());
    return result;
}

std::vector<std::wstring> CHostManager::TakeWrittenFiles()
{
    std::vector<std::wstring> written;
    written.swap(m_astrWritten);
    return written;
}
