#pragma once

#include "src/service/VX_Color.h"
#include "src/service/VX_Object.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_String.h"

#include <cstdint>

// One plot style of a table. The operations keep their slot order; the slots the editor
// does not use are reserved.
class VX_Plot_Style : public VX_Object
{
public:
    // 1: the key under which the style is held in its table's list.
    virtual VX_String get_object_name() const = 0;
    // 2: the display name.
    virtual VX_String get_name() const = 0;
    // 3
    virtual VX_String get_description() const = 0;
    // 4: a counted copy of the colour record; the caller's handle releases it.
    virtual VX_Smart_Pointer<VX_Color> get_color() const = 0;
    // 5: colour policy 0..5.
    virtual std::int32_t get_color_policy() const = 0;
    // 6
    virtual std::int16_t get_physical_pen() const = 0;
    // 7
    virtual std::int16_t get_virtual_pen() const = 0;
    // 8
    virtual std::int32_t get_screening() const = 0;
    // 9
    virtual void reserved_slot_9() {}
    // 10: 0..30 a linetype, 31 use object linetype.
    virtual std::uint16_t get_linetype() const = 0;
    // 11
    virtual bool get_adaptive() const = 0;
    // 12: 64..72, 73 use object fill style.
    virtual std::int32_t get_fill_style() const = 0;
    // 13: 0 use object lineweight, 1..27 an entry of the table's lineweight list.
    virtual std::int32_t get_lineweight() const = 0;
    // 14: 0..3, 4 use object end style.
    virtual std::int32_t get_end_style() const = 0;
    // 15: 0..3, 5 use object join style.
    virtual std::int32_t get_join_style() const = 0;
    // 16, 17
    virtual void reserved_slot_16() {}
    virtual void reserved_slot_17() {}
    // 18
    virtual void set_name(const VX_String& name) = 0;
    // 19
    virtual void set_description(const VX_String& description) = 0;
    // 20
    virtual void set_color(const VX_Color& color) = 0;
    // 21
    virtual void set_color_policy(std::int32_t policy) = 0;
    // 22
    virtual void set_physical_pen(std::int16_t pen) = 0;
    // 23
    virtual void set_virtual_pen(std::int16_t pen) = 0;
    // 24
    virtual void set_screening(std::int32_t screening) = 0;
    // 25
    virtual void reserved_slot_25() {}
    // 26
    virtual void set_linetype(std::uint16_t linetype) = 0;
    // 27
    virtual void set_adaptive(bool adaptive) = 0;
    // 28
    virtual void set_lineweight(std::int32_t lineweight) = 0;
    // 29
    virtual void set_end_style(std::int32_t endStyle) = 0;
    // 30
    virtual void set_join_style(std::int32_t joinStyle) = 0;
    // 31
    virtual void set_fill_style(std::int32_t fillStyle) = 0;
    // 32
    virtual void reserved_slot_32() {}
};
