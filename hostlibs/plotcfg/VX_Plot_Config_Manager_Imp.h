#pragma once

#include "src/service/VX_Plot_Config_Manager.h"

#include <map>
#include <string>

// The manager: scratch entries live in memory; only save_sty writes a file.
class VX_Plot_Config_Manager_Imp : public VX_Plot_Config_Manager
{
public:
    // Answers 0.0 for a path where no file exists yet (a table not saved so far);
    // raises VX_Exception when the file is there but its version cannot be read.
    double get_version(const VX_String& path) override;
    bool delete_path(const VX_String& path) override;
    VX_Config_Return sty_to_pm3(VX_Smart_Pointer<VX_Style_Sheet_Configuration> table, const VX_String& path,
                                bool replace) override;
    // kind must agree with the table: 1 for a named table, 2 or 4 for a colour-dependent one.
    VX_Config_Return save_sty(const VX_String& from, const VX_String& to, long kind) override;

    bool has_entry(const VX_String& path) const;

private:
    std::map<std::wstring, VX_Smart_Pointer<VX_Style_Sheet_Configuration>> m_mapEntries;
};
