/*
 * Converts colours between RGB bytes and hue, saturation and luminance. Both ways work on channels
 * scaled to 0..1. A grey has no hue, so RgbToHsl leaves hue and saturation at 0 and HslToRgb uses
 * the luminance alone. HueToChannel gives HslToRgb one channel at a time.
 */
#include "hostlibs/tintdlg/ColorMath.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Color.h"

namespace
{

// t is the hue in turns, moved a third up for red and a third down for blue, so a single wrap is
// enough.
double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

BYTE ToByte(double channel) { return static_cast<BYTE>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

}  // namespace

HslColor RgbToHsl(COLORREF color)
{
    const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    HslColor hsl;
    hsl.luminance = (high + low) / 2;
    const double range = high - low;
    if (range <= 0)
        return hsl;
    hsl.saturation = hsl.luminance > 0.5 ? range / (2 - high - low) : range / (high + low);
    double hue;
    // The difference is negative for hues just below a full turn, and adding 6 makes them
    // positive: 255, 0, 128 gives 5.498, so 329.9 degrees.
    if (high == r)
        hue = (g - b) / range + (g < b ? 6 : 0);
    else if (high == g)
        hue = (b - r) / range + 2;
    else
        hue = (r - g) / range + 4;
    hsl.hue = std::fmod(hue * 60, 360.0);
    return hsl;
}

COLORREF HslToRgb(const HslColor& hsl)
{
    const double s = std::clamp(hsl.saturation, 0.0, 1.0), l = std::clamp(hsl.luminance, 0.0, 1.0);
    if (s <= 0)
        return RGB(ToByte(l), ToByte(l), ToByte(l));
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double h = std::fmod(std::fmod(hsl.hue, 360.0) + 360.0, 360.0) / 360.0;
    return RGB(ToByte(HueToChannel(p, q, h + 1.0 / 3)), ToByte(HueToChannel(p, q, h)),
               ToByte(HueToChannel(p, q, h - 1.0 / 3)));
}
