/*
 * Holds one plot style as a plain set of values, with getters that read them and setters that
 * overwrite them one at a time. Nothing is checked or adjusted on the way in, so whatever is set
 * is what the getters return and what a writer using them puts in the file. Fields kept from a
 * file sit beside the values in a shared, read-only object.
 */
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"

#include "hostlibs/plotcfg/VX_Unknown_Fields.h"

// Both names start out equal, but only the name can change later: the object name has no setter,
// so set_name leaves it as it was.
VX_Plot_Style_Imp::VX_Plot_Style_Imp(const VX_String& objectName)
{
    m_values.strObjectName = objectName.str();
    m_values.strName = objectName.str();
}

// Takes over a complete set of values, object name included. The unknown fields stay null until
// set_unknown_fields is called.
VX_Plot_Style_Imp::VX_Plot_Style_Imp(VX_Plot_Style_Values values) : m_values(std::move(values)) {}

VX_Plot_Style_Imp::~VX_Plot_Style_Imp() = default;

VX_String VX_Plot_Style_Imp::get_object_name() const { return m_values.strObjectName; }
VX_String VX_Plot_Style_Imp::get_name() const { return m_values.strName; }
VX_String VX_Plot_Style_Imp::get_description() const { return m_values.strDescription; }

VX_Smart_Pointer<VX_Color> VX_Plot_Style_Imp::get_color() const
{
    // Each call returns a new copy, so changing the returned colour does not change the style;
    // that takes set_color.
    return VX_Smart_Pointer<VX_Color>(new VX_Color(m_values.color));
}

std::int32_t VX_Plot_Style_Imp::get_color_policy() const { return m_values.nColorPolicy; }
std::int16_t VX_Plot_Style_Imp::get_physical_pen() const { return m_values.nPhysicalPen; }
std::int16_t VX_Plot_Style_Imp::get_virtual_pen() const { return m_values.nVirtualPen; }
std::int32_t VX_Plot_Style_Imp::get_screening() const { return m_values.nScreening; }
std::uint16_t VX_Plot_Style_Imp::get_linetype() const { return m_values.nLinetype; }
bool VX_Plot_Style_Imp::get_adaptive() const { return m_values.bAdaptive; }
std::int32_t VX_Plot_Style_Imp::get_fill_style() const { return m_values.nFillStyle; }
std::int32_t VX_Plot_Style_Imp::get_lineweight() const { return m_values.nLineweight; }
std::int32_t VX_Plot_Style_Imp::get_end_style() const { return m_values.nEndStyle; }
std::int32_t VX_Plot_Style_Imp::get_join_style() const { return m_values.nJoinStyle; }

void VX_Plot_Style_Imp::set_name(const VX_String& name) { m_values.strName = name.str(); }
void VX_Plot_Style_Imp::set_description(const VX_String& description) { m_values.strDescription = description.str(); }
void VX_Plot_Style_Imp::set_color(const VX_Color& color) { m_values.color = color; }
void VX_Plot_Style_Imp::set_color_policy(std::int32_t policy) { m_values.nColorPolicy = policy; }
void VX_Plot_Style_Imp::set_physical_pen(std::int16_t pen) { m_values.nPhysicalPen = pen; }
void VX_Plot_Style_Imp::set_virtual_pen(std::int16_t pen) { m_values.nVirtualPen = pen; }
void VX_Plot_Style_Imp::set_screening(std::int32_t screening) { m_values.nScreening = screening; }
// The parameter's type is the only limit: a caller passing -1 has it converted to 65535 before it
// is stored.
void VX_Plot_Style_Imp::set_linetype(std::uint16_t linetype) { m_values.nLinetype = linetype; }
void VX_Plot_Style_Imp::set_adaptive(bool adaptive) { m_values.bAdaptive = adaptive; }
void VX_Plot_Style_Imp::set_lineweight(std::int32_t lineweight) { m_values.nLineweight = lineweight; }
void VX_Plot_Style_Imp::set_end_style(std::int32_t endStyle) { m_values.nEndStyle = endStyle; }
void VX_Plot_Style_Imp::set_join_style(std::int32_t joinStyle) { m_values.nJoinStyle = joinStyle; }
void VX_Plot_Style_Imp::set_fill_style(std::int32_t fillStyle) { m_values.nFillStyle = fillStyle; }

// Replaces the whole set, and null clears it. The fields are shared as const, so the style cannot
// alter them through this pointer.
void VX_Plot_Style_Imp::set_unknown_fields(std::shared_ptr<const VX_Unknown_Fields> fields)
{
    m_spUnknownFields = std::move(fields);
}
