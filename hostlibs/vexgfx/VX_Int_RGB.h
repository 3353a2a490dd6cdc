#pragma once
// An integer red, green, blue triple: a colour with channels 0-255, or a count per channel
// (the levels of a colour cube).
#include <cstdint>

struct VX_Int_RGB
{
    int red = 0;
    int green = 0;
    int blue = 0;

    constexpr VX_Int_RGB() = default;
    constexpr VX_Int_RGB(int r, int g, int b) : red(r), green(g), blue(b) {}

    // The window system's colour value, 0x00BBGGRR.
    static constexpr VX_Int_RGB from_colorref(std::uint32_t bgr)
    {
        return VX_Int_RGB(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                          static_cast<int>((bgr >> 16) & 0xFF));
    }
    constexpr std::uint32_t to_colorref() const
    {
        return static_cast<std::uint32_t>(clamp_channel(red)) |
               (static_cast<std::uint32_t>(clamp_channel(green)) << 8) |
               (static_cast<std::uint32_t>(clamp_channel(blue)) << 16);
    }
    constexpr bool operator==(const VX_Int_RGB&) const = default;

private:
    static constexpr int clamp_channel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
};
