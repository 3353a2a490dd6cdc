#pragma once
// The host's plot-configuration manager: the library's own, remembering which table files
// it wrote, so that the host can name the file a modal editor saved (a conversion or a
// Save As may have chosen another than the one opened).
//
// It also keeps a new table from overwriting a file it did not create: the new table's
// file did not exist when the editor started on it, so a file found there when saving
// was made by someone else meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"

class CHostManager : public VX_Plot_Config_Manager_Imp
{
public:
    using ConfirmReplace = std::function<bool(const std::wstring& path)>;

    // Raises a silent VX_Exception (nothing written, nothing more to report) when the
    // guarded new file has appeared and the user keeps it.
    VX_Config_Return save_sty(const VX_String& from, const VX_String& to, long kind) override;

    // The files written since the last call, in the order they were written.
    std::vector<std::wstring> TakeWrittenFiles();

    // Until this manager first writes path, a file found there is replaced only when
    // confirmReplace answers true.
    void GuardNewFile(const std::wstring& path, ConfirmReplace confirmReplace);

private:
    bool KeepsAppearedFile(const std::wstring& path) const;

    std::vector<std::wstring> m_astrWritten;
    std::wstring m_strGuardedKey;
    ConfirmReplace m_confirmReplace;
};
