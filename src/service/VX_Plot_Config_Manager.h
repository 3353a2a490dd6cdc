#pragma once

#include "src/service/VX_Config_Return.h"
#include "src/service/VX_Object.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_String.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

// The manager: file facts and saving. Tables are saved in two steps, through a scratch
// entry that lives in memory: sty_to_pm3 puts a table there, save_sty writes it out.
// Failures raise VX_Exception.
class VX_Plot_Config_Manager : public VX_Object
{
public:
    // The format version of the table file at path.
    virtual double get_version(const VX_String& path) = 0;
    // Removes the scratch entry at path; true when there was one.
    virtual bool delete_path(const VX_String& path) = 0;
    // Puts table into the scratch entry at path; an existing entry is replaced when
    // replace is true and kept otherwise.
    virtual VX_Config_Return sty_to_pm3(VX_Smart_Pointer<VX_Style_Sheet_Configuration> table, const VX_String& path,
                                        bool replace) = 0;
    // Writes the table of scratch entry from to the file to; kind is the table kind
    // (1 named, 2 or 4 colour-dependent).
    virtual VX_Config_Return save_sty(const VX_String& from, const VX_String& to, long kind) = 0;
};
