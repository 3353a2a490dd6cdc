#pragma once

#include "src/service/VX_Object.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

// Hands the editor the table to edit.
class VX_Style_Sheet_Source : public VX_Object
{
public:
    // The table; the caller adds its own reference. Raises VX_Exception when the table
    // cannot be had (for example, its file does not read).
    virtual VX_Style_Sheet_Configuration* get_style_sheet() = 0;
};
