#pragma once

#include "hostlibs/plotcfg/VX_Plot_Style_Values.h"
#include "src/service/VX_Plot_Style.h"

#include <memory>

struct VX_Unknown_Fields;

// The library's plot style: keeps every value exactly as it was set, including values
// outside the ranges the editor uses.
class VX_Plot_Style_Imp : public VX_Plot_Style
{
public:
    // A new style with the default values, whose object name and name are objectName.
    explicit VX_Plot_Style_Imp(const VX_String& objectName);
    explicit VX_Plot_Style_Imp(VX_Plot_Style_Values values);
    ~VX_Plot_Style_Imp() override;

    VX_String get_object_name() const override;
    VX_String get_name() const override;
    VX_String get_description() const override;
    VX_Smart_Pointer<VX_Color> get_color() const override;
    std::int32_t get_color_policy() const override;
    std::int16_t get_physical_pen() const override;
    std::int16_t get_virtual_pen() const override;
    std::int32_t get_screening() const override;
    std::uint16_t get_linetype() const override;
    bool get_adaptive() const override;
    std::int32_t get_fill_style() const override;
    std::int32_t get_lineweight() const override;
    std::int32_t get_end_style() const override;
    std::int32_t get_join_style() const override;

    void set_name(const VX_String& name) override;
    void set_description(const VX_String& description) override;
    void set_color(const VX_Color& color) override;
    void set_color_policy(std::int32_t policy) override;
    void set_physical_pen(std::int16_t pen) override;
    void set_virtual_pen(std::int16_t pen) override;
    void set_screening(std::int32_t screening) override;
    void set_linetype(std::uint16_t linetype) override;
    void set_adaptive(bool adaptive) override;
    void set_lineweight(std::int32_t lineweight) override;
    void set_end_style(std::int32_t endStyle) override;
    void set_join_style(std::int32_t joinStyle) override;
    void set_fill_style(std::int32_t fillStyle) override;

    const VX_Plot_Style_Values& values() const { return m_values; }

    // Fields of the file this library does not know; null when there were none.
    const std::shared_ptr<const VX_Unknown_Fields>& unknown_fields() const { return m_spUnknownFields; }
    void set_unknown_fields(std::shared_ptr<const VX_Unknown_Fields> fields);

private:
    VX_Plot_Style_Values m_values;
    std::shared_ptr<const VX_Unknown_Fields> m_spUnknownFields;
};
