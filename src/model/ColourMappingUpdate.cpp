/*
 * The pages' renames are replayed here over the table's colour mapping. AddStoredRecord collects
 * old and new object names in m_renames, and Apply then visits colours 1 to color_count and
 * rewrites the names that changed. Apply also consults the object names the table holds when it is
 * called, so the re-created styles must already be in the table by then.
 */
#include "src/model/ColourMappingUpdate.h"

#include "src/model/StyleNames.h"

namespace
{
// Names compare ignoring case, as the table's lookups by name do.
std::wstring Folded(const std::wstring& strName) { return CString(strName).MakeLower().Str(); }

// The table's object names by their case-folded form; the first style of a name counts.
std::map<std::wstring, std::wstring> ObjectNamesOf(const VX_Style_Sheet_Configuration& table)
{
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    std::map<std::wstring, std::wstring> names;
    for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : styles)
    {
        if (spStyle)
        {
            const std::wstring strName = spStyle->get_object_name().str();
            names.emplace(Folded(strName), strName);
        }
    }
    return names;
}
}  // namespace

void CColourMappingUpdate::AddStoredRecord(const CString& strOldObjectName, const CString& strNewObjectName)
{
    if (!strOldObjectName.IsEmpty())
        m_renames.emplace(strOldObjectName.Str(), strNewObjectName.Str());
}

void CColourMappingUpdate::Apply(VX_Style_Sheet_Configuration& table) const
{
    // One snapshot serves the whole loop, since the loop changes the colours' style names and not
    // the styles.
    const std::map<std::wstring, std::wstring> objectNames = ObjectNamesOf(table);
    for (int nColor = 1; nColor <= VX_Style_Sheet_Configuration::color_count; ++nColor)
    {
        const auto nColorNumber = static_cast<std::int16_t>(nColor);
        VX_String strMapped;
        table.get_color_style_name(strMapped, nColorNumber);
        const std::wstring& strOld = strMapped.str();
        std::wstring strNew = strOld;
        // A recorded rename wins even when the table still has a style of the old name. This
        // lookup respects letter case, unlike the fallback below.
        if (const auto itRename = m_renames.find(strOld); itRename != m_renames.end())
            strNew = itRename->second;
        else if (!strOld.empty() && !objectNames.contains(Folded(strOld)))
        {
            // With no rename recorded, a colour on "Pen 1" gives the key "pen_1", finds the style
            // "Pen_1" and takes that style's own spelling.
            const auto itStyle = objectNames.find(Folded(MakeObjectName(CString(strOld)).Str()));
            if (itStyle != objectNames.end())
                strNew = itStyle->second;
        }
        if (strNew != strOld)
            table.set_color_style_name(VX_String(strNew), nColorNumber);
    }
}
