#pragma once

#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

struct VX_Unknown_Fields;

// The library's plot style table, held in memory.
class VX_Style_Sheet_Imp : public VX_Style_Sheet_Configuration
{
public:
    // Lineweights of a new table, millimetres, by list position.
    static const std::array<double, lineweight_count>& default_lineweights();

    // A new colour-dependent table: one style per colour k = 1..255, named by name(k)
    // ("Pen 1".."Pen 255" unless a host names them in its language), held under the object
    // name of that name ("Pen_1") and mapped from colour k.
    static VX_Smart_Pointer<VX_Style_Sheet_Imp> new_color_dependent(
        const std::function<std::wstring(int)>& name = default_color_style_name);
    static std::wstring default_color_style_name(int color);
    // A new named table holding the standard style "Normal".
    static VX_Smart_Pointer<VX_Style_Sheet_Imp> new_named();

    // An empty table of the given kind with the default settings.
    explicit VX_Style_Sheet_Imp(bool colorDependent);
    ~VX_Style_Sheet_Imp() override;

    void get_styles(VX_Named_Object_List<VX_Plot_Style>& list) const override;
    bool is_color_dependent() const override;
    void get_color_style_name(VX_String& name, std::int16_t color) const override;
    VX_String get_table_description() const override;
    float get_scale_factor() const override;
    bool get_apply_scale_factor() const override;
    void set_styles(const VX_Named_Object_List<VX_Plot_Style>& list) override;
    void set_color_dependent(bool colorDependent) override;
    void set_color_style_name(const VX_String& name, std::int16_t color) override;
    void set_table_description(const VX_String& description) override;
    void set_scale_factor(float scaleFactor) override;
    void set_apply_scale_factor(bool apply) override;
    bool get_value_of_lineweight(int index, double& value) const override;
    void set_value_of_lineweight(int index, double value) override;
    int get_units_of_lineweights() const override;
    void set_units_of_lineweights(int units) override;

    const VX_Named_Object_List<VX_Plot_Style>& styles() const { return m_styles; }
    // Takes the styles as they are, with no carrying over of unknown fields (for readers).
    void adopt_styles(VX_Named_Object_List<VX_Plot_Style> styles);

    // Fields of the file this library does not know; null when there were none.
    const std::shared_ptr<const VX_Unknown_Fields>& unknown_fields() const { return m_spUnknownFields; }
    void set_unknown_fields(std::shared_ptr<const VX_Unknown_Fields> fields);

private:
    static std::size_t color_slot(std::int16_t color);
    static std::size_t lineweight_slot(int index);
    void carry_unknown_style_fields(const VX_Named_Object_List<VX_Plot_Style>& replacements) const;

    bool m_bColorDependent;
    std::wstring m_strDescription;
    float m_fScaleFactor = 1.0f;
    bool m_bApplyScaleFactor = false;
    std::array<double, lineweight_count> m_adLineweights;
    int m_nLineweightUnits = 0;
    std::array<std::wstring, color_count> m_astrColorStyleNames;
    VX_Named_Object_List<VX_Plot_Style> m_styles;
    std::shared_ptr<const VX_Unknown_Fields> m_spUnknownFields;
};
