#pragma once
// The host's plot-configuration manager: the library's own, remembering which table files
// it wrote, so that the host can name the file a modal editor saved (a conversion or a
// Save As may have chosen another than the one opened).
#include <string>
#include <vector>

#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"

class CHostManager : public VX_Plot_Config_Manager_Imp
{
public:
    VX_Config_Return save_sty(const VX_String& from, const VX_String& to, long kind) override;

    // The files written since the last call, in the order they were written.
    std::vector<std::wstring> TakeWrittenFiles();

private:
    std::vector<std::wstring> m_astrWritten;
};
