/*
 * Holds a plot style table in memory: its styles, a style name for each of the colours 1 to 255,
 * 27 lineweights and the scale settings. The two factories build complete starting tables and hand
 * their styles over through adopt_styles, which stores them untouched, whereas set_styles first
 * checks the list and carries unknown fields from the outgoing styles to the incoming ones. The
 * colour mapping holds names, not pointers, so changing the styles does not update the mapping,
 * nor the other way round.
 */
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"

#include "hostlibs/plotcfg/StyleNameRules.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "src/service/VX_Exception.h"

#include <map>
#include <vector>

const std::array<double, VX_Style_Sheet_Configuration::lineweight_count>& VX_Style_Sheet_Imp::default_lineweights()
{
    // Built once, on the first call. Each table copies it into its own array, so changing a
    // table's lineweight leaves the defaults alone.
    static const std::array<double, lineweight_count> values = {0.00, 0.05, 0.09, 0.10, 0.13, 0.15, 0.18, 0.20, 0.25,
                                                                0.30, 0.35, 0.40, 0.45, 0.50, 0.53, 0.60, 0.65, 0.70,
                                                                0.80, 0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};
    return values;
}

std::wstring VX_Style_Sheet_Imp::default_color_style_name(int color) { return L"Pen " + std::to_wstring(color); }

VX_Smart_Pointer<VX_Style_Sheet_Imp> VX_Style_Sheet_Imp::new_color_dependent(
    const std::function<std::wstring(int)>& name)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(true));
    VX_Named_Object_List<VX_Plot_Style> styles;
    styles.reserve(color_count);
    for (int color = 1; color <= color_count; ++color)
    {
        // Held under the object name the editor would store it under, so that saving
        // renames nothing and the mapping stays as made here.
        const std::wstring styleName = name(color);
        const std::wstring objectName = CStyleNameRules::object_name(styleName);
        VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(objectName));
        style->set_name(styleName);
        styles.append(std::move(style));
        // Colour 1 goes to slot 0 and colour 255 to slot 254. The slot gets the object name, so
        // with the default names colour 1 maps to "Pen_1", not "Pen 1".
        table->m_astrColorStyleNames[static_cast<std::size_t>(color - 1)] = objectName;
    }
    table->adopt_styles(std::move(styles));
    return table;
}

// Sets no colour mapping, so the name of each colour stays empty until set_color_style_name fills
// it.
VX_Smart_Pointer<VX_Style_Sheet_Imp> VX_Style_Sheet_Imp::new_named()
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(false));
    VX_Named_Object_List<VX_Plot_Style> styles;
    styles.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"Normal")));
    table->adopt_styles(std::move(styles));
    return table;
}

VX_Style_Sheet_Imp::VX_Style_Sheet_Imp(bool colorDependent)
    : m_bColorDependent(colorDependent),
      m_adLineweights(default_lineweights())
{}

VX_Style_Sheet_Imp::~VX_Style_Sheet_Imp() = default;

// Turns a colour number into its array index, 1 into 0 and 255 into 254. Getter and setter both
// come through here, so 0 or 256 throws before the array is touched.
std::size_t VX_Style_Sheet_Imp::color_slot(std::int16_t color)
{
    if (color < 1 || color > color_count)
        throw VX_Exception(vx_exception_invalid_argument, L"colour mapping",
                           L"colour number " + std::to_wstring(color) + L" is outside 1 to 255");
    return static_cast<std::size_t>(color - 1);
}

std::size_t VX_Style_Sheet_Imp::lineweight_slot(int index)
{
    if (index < 0 || index >= lineweight_count)
        throw VX_Exception(vx_exception_invalid_argument, L"lineweights",
                           L"lineweight index " + std::to_wstring(index) + L" is outside 0 to 26");
    return static_cast<std::size_t>(index);
}

void VX_Style_Sheet_Imp::get_styles(VX_Named_Object_List<VX_Plot_Style>& list) const { list = m_styles; }

bool VX_Style_Sheet_Imp::is_color_dependent() const { return m_bColorDependent; }

void VX_Style_Sheet_Imp::get_color_style_name(VX_String& name, std::int16_t color) const
{
    name = m_astrColorStyleNames[color_slot(color)];
}

VX_String VX_Style_Sheet_Imp::get_table_description() const { return m_strDescription; }
float VX_Style_Sheet_Imp::get_scale_factor() const { return m_fScaleFactor; }
bool VX_Style_Sheet_Imp::get_apply_scale_factor() const { return m_bApplyScaleFactor; }

// Checks the whole list before it changes anything, so an empty entry throws with the old styles
// still in place.
void VX_Style_Sheet_Imp::set_styles(const VX_Named_Object_List<VX_Plot_Style>& list)
{
    for (const auto& style : list)
    {
        if (!style)
            throw VX_Exception(vx_exception_invalid_argument, L"set_styles", L"the style list holds an empty entry");
    }
    // Must run before the assignment, because it reads the outgoing styles from m_styles.
    carry_unknown_style_fields(list);
    m_styles = list;
}

// The editor rebuilds the style list from its own records, so the new style objects know
// nothing of fields a newer writer stored. Each new style that has none of its own takes
// those of the old style under the same object name (the k-th of a name from the k-th).
void VX_Style_Sheet_Imp::carry_unknown_style_fields(const VX_Named_Object_List<VX_Plot_Style>& replacements) const
{
    // Groups the old styles by object name in list order, so a style's position in its vector is
    // its occurrence among its namesakes. The plain pointers hold because m_styles is not changed
    // during this call.
    std::map<std::wstring, std::vector<const VX_Plot_Style_Imp*>> oldByName;
    for (const auto& style : m_styles)
    {
        const auto* imp = dynamic_cast<const VX_Plot_Style_Imp*>(style.get());
        if (imp != nullptr)
            oldByName[imp->values().strObjectName].push_back(imp);
    }
    bool anyUnknown = false;
    for (const auto& [name, styles] : oldByName)
    {
        for (const auto* style : styles)
            anyUnknown = anyUnknown || style->unknown_fields() != nullptr;
    }
    if (!anyUnknown)
        return;

    std::map<std::wstring, std::size_t> seen;
    for (const auto& style : replacements)
    {
        auto* imp = dynamic_cast<VX_Plot_Style_Imp*>(style.get());
        if (imp == nullptr)
            continue;
        const std::wstring& name = imp->values().strObjectName;
        // Counts from 0 for each name, and also counts styles that are skipped below, so positions
        // stay in step with the old list. With two old styles "A" and three new ones, the new ones
        // get occurrences 0, 1 and 2; the first two pair up and the third, 2 >= 2, takes nothing.
        const std::size_t occurrence = seen[name]++;
        const auto found = oldByName.find(name);
        if (imp->unknown_fields() != nullptr || found == oldByName.end() || occurrence >= found->second.size())
            continue;
        imp->set_unknown_fields(found->second[occurrence]->unknown_fields());
    }
}

void VX_Style_Sheet_Imp::adopt_styles(VX_Named_Object_List<VX_Plot_Style> styles) { m_styles = std::move(styles); }

// Switches the kind only; the styles and the colour mapping stay as they are.
void VX_Style_Sheet_Imp::set_color_dependent(bool colorDependent) { m_bColorDependent = colorDependent; }

void VX_Style_Sheet_Imp::set_color_style_name(const VX_String& name, std::int16_t color)
{
    // The name is stored as given, with no check that the table has a style of that name.
    m_astrColorStyleNames[color_slot(color)] = name.str();
}

void VX_Style_Sheet_Imp::set_table_description(const VX_String& description) { m_strDescription = description.str(); }
void VX_Style_Sheet_Imp::set_scale_factor(float scaleFactor) { m_fScaleFactor = scaleFactor; }
void VX_Style_Sheet_Imp::set_apply_scale_factor(bool apply) { m_bApplyScaleFactor = apply; }

// A bad index is an ordinary answer here, not an exception as in the setter. Test the result, not
// the value: 0.0 is also the default lineweight at index 0.
bool VX_Style_Sheet_Imp::get_value_of_lineweight(int index, double& value) const
{
    if (index < 0 || index >= lineweight_count)
    {
        value = 0.0;
        return false;
    }
    value = m_adLineweights[static_cast<std::size_t>(index)];
    return true;
}

void VX_Style_Sheet_Imp::set_value_of_lineweight(int index, double value)
{
    m_adLineweights[lineweight_slot(index)] = value;
}

int VX_Style_Sheet_Imp::get_units_of_lineweights() const { return m_nLineweightUnits; }
// Changes the unit number only; the stored lineweights are not converted.
void VX_Style_Sheet_Imp::set_units_of_lineweights(int units) { m_nLineweightUnits = units; }

void VX_Style_Sheet_Imp::set_unknown_fields(std::shared_ptr<const VX_Unknown_Fields> fields)
{
    m_spUnknownFields = std::move(fields);
}
