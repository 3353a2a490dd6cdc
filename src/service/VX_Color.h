#pragma once

#include "src/service/VX_Object.h"

#include <cstdint>

// A style's colour record: blue, green, red and the method byte (0xC3 palette colour,
// 0xC2 true colour). get_color hands out counted copies; set_color takes any record.
class VX_Color : public VX_Object
{
public:
    static constexpr std::uint8_t method_palette = 0xC3;
    static constexpr std::uint8_t method_true_color = 0xC2;

    VX_Color() = default;
    VX_Color(std::uint8_t blue, std::uint8_t green, std::uint8_t red, std::uint8_t method)
        : m_nBlue(blue),
          m_nGreen(green),
          m_nRed(red),
          m_nMethod(method)
    {}

    std::uint8_t blue() const { return m_nBlue; }
    std::uint8_t green() const { return m_nGreen; }
    std::uint8_t red() const { return m_nRed; }
    std::uint8_t method() const { return m_nMethod; }

    friend bool operator==(const VX_Color& a, const VX_Color& b)
    {
        return a.m_nBlue == b.m_nBlue && a.m_nGreen == b.m_nGreen && a.m_nRed == b.m_nRed && a.m_nMethod == b.m_nMethod;
    }

private:
    std::uint8_t m_nBlue = 0;
    std::uint8_t m_nGreen = 0;
    std::uint8_t m_nRed = 0;
    std::uint8_t m_nMethod = 0;
};
