#pragma once
// What kind of table the editor has in hand, and finding a style by its object name.
#include "src/service/VX_Named_Object_List.h"
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

// Table kinds: passed to save_sty, and they decide what the General tab offers.
enum : int
{
    kTableKindNamed = 1,            // not colour-dependent
    kTableKindColorWithNormal = 2,  // colour-dependent, holds a style "Normal"
    kTableKindColorDependent = 4,   // colour-dependent, no such style
};

int GetTableKind(VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable);

// The first style of list whose object name equals pszName ignoring case; the list's
// empty entry (null) when none does or pszName is null.
const VX_Smart_Pointer<VX_Plot_Style>& FindStyleByName(const VX_Named_Object_List<VX_Plot_Style>& list,
                                                       const wchar_t* pszName);
