#pragma once
// Hue, saturation and luminance of true colours, for the hue/saturation field.
#include "platform/base/Types.h"

struct HslColor
{
    double hue = 0;         // degrees, 0 <= hue < 360
    double saturation = 0;  // 0..1
    double luminance = 0;   // 0..1
};

HslColor RgbToHsl(COLORREF color);
COLORREF HslToRgb(const HslColor& hsl);
