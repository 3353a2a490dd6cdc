/*
 * Classifies a table by its colour dependence and by whether it holds a style with the fixed
 * standard name. A null table counts as named.
 */
#include "src/host/TableKind.h"

#include "platform/base/String.h"
#include "src/host/ReservedNames.h"

namespace
{
// Entry 5 of the reserved names: the standard style's fixed name.
constexpr int kFixedStandardName = CReservedNames::kStandardPair + CReservedNames::kPairCount;
}  // namespace

int GetTableKind(VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable)
{
    if (!spTable || !spTable->is_color_dependent())
        return kTableKindNamed;
    VX_Named_Object_List<VX_Plot_Style> styles;
    spTable->get_styles(styles);
    // Searches for the fixed name, so the user's language does not change the kind. While the
    // reserved names are not built the name is null and no style matches.
    return FindStyleByName(styles, g_reservedNames.Get(kFixedStandardName)) ? kTableKindColorWithNormal
                                                                            : kTableKindColorDependent;
}

const VX_Smart_Pointer<VX_Plot_Style>& FindStyleByName(const VX_Named_Object_List<VX_Plot_Style>& list,
                                                       const wchar_t* pszName)
{
    if (pszName != nullptr)
    {
        for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : list)
        {
            if (spStyle && CString(spStyle->get_object_name().c_str()).CompareNoCase(pszName) == 0)
                return spStyle;
        }
    }
    // The result is a reference into the list, so the list must outlive its use.
    return list.at(list.count());
}
