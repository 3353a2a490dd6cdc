#pragma once

#include "src/service/VX_Color.h"

#include <cstdint>
#include <string>

// Every value a plot style holds, in the style's own encoding. The defaults are those of
// a new style: object colour (dithered), automatic pens, full screening and the
// use-object entry of every list.
struct VX_Plot_Style_Values
{
    static constexpr std::int32_t policy_object_color_dithered = 1;
    static constexpr std::uint16_t linetype_use_object = 31;
    static constexpr std::int32_t end_style_use_object = 4;
    static constexpr std::int32_t join_style_use_object = 5;
    static constexpr std::int32_t fill_style_use_object = 73;

    std::wstring strObjectName;
    std::wstring strName;
    std::wstring strDescription;
    VX_Color color{0xFF, 0xFF, 0xFF, VX_Color::method_palette};
    std::int32_t nColorPolicy = policy_object_color_dithered;
    std::int16_t nPhysicalPen = 0;
    std::int16_t nVirtualPen = 0;
    std::int32_t nScreening = 100;
    std::uint16_t nLinetype = linetype_use_object;
    bool bAdaptive = true;
    std::int32_t nLineweight = 0;
    std::int32_t nEndStyle = end_style_use_object;
    std::int32_t nJoinStyle = join_style_use_object;
    std::int32_t nFillStyle = fill_style_use_object;
};
