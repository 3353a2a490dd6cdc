#pragma once

#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Source.h"

#include <string>

// A table source: the table of a file, read when it is first asked for, or a table
// the host already holds.
class VX_Style_Sheet_Source_Imp : public VX_Style_Sheet_Source
{
public:
    explicit VX_Style_Sheet_Source_Imp(std::wstring path);
    explicit VX_Style_Sheet_Source_Imp(VX_Smart_Pointer<VX_Style_Sheet_Configuration> table);

    // Raises the reader's VX_Exception when the file does not read; asking again reads again.
    VX_Style_Sheet_Configuration* get_style_sheet() override;

private:
    std::wstring m_strPath;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
};
