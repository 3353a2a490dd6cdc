#pragma once

#include "src/service/VX_Named_Object_List.h"
#include "src/service/VX_Object.h"
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_String.h"

#include <cstdint>

// A plot style table: its styles, kind, description, scale factor, the 27 lineweights
// and, for colour-dependent tables, the mapping from colour numbers to style names.
// The operations keep their slot order; slots 2 and 14 are reserved.
class VX_Style_Sheet_Configuration : public VX_Object
{
public:
    static constexpr int lineweight_count = 27;
    static constexpr int color_count = 255;

    // 1: fills list with the table's styles, in table order (the list is emptied first).
    virtual void get_styles(VX_Named_Object_List<VX_Plot_Style>& list) const = 0;
    // 2
    virtual void reserved_slot_2() {}
    // 3
    virtual bool is_color_dependent() const = 0;
    // 4: the style name mapped to colour 1..255 (empty when none is mapped).
    virtual void get_color_style_name(VX_String& name, std::int16_t color) const = 0;
    // 5
    virtual VX_String get_table_description() const = 0;
    // 6
    virtual float get_scale_factor() const = 0;
    // 7
    virtual bool get_apply_scale_factor() const = 0;
    // 8: replaces the table's styles with those of list.
    virtual void set_styles(const VX_Named_Object_List<VX_Plot_Style>& list) = 0;
    // 9
    virtual void set_color_dependent(bool colorDependent) = 0;
    // 10
    virtual void set_color_style_name(const VX_String& name, std::int16_t color) = 0;
    // 11
    virtual void set_table_description(const VX_String& description) = 0;
    // 12
    virtual void set_scale_factor(float scaleFactor) = 0;
    // 13
    virtual void set_apply_scale_factor(bool apply) = 0;
    // 14
    virtual void reserved_slot_14() {}
    // 15: false when the table holds no value at index (value then reads as 0.0).
    virtual bool get_value_of_lineweight(int index, double& value) const = 0;
    // 16
    virtual void set_value_of_lineweight(int index, double value) = 0;
    // 17: 0 millimetres, anything else inches.
    virtual int get_units_of_lineweights() const = 0;
    // 18
    virtual void set_units_of_lineweights(int units) = 0;
};
