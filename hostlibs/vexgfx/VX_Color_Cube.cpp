/*
 * Computes the colour table of a cube from its level counts and gamma. The setters store the new
 * value and drop the table, so validate() has to run again before colours can be read. It checks
 * the limits first and then fills the table through level_value().
 */
#include "hostlibs/vexgfx/VX_Color_Cube.h"

#include <cmath>

VX_Color_Cube::VX_Color_Cube(const VX_Int_RGB& levels, double gamma, int firstIndex)
    : first_index(firstIndex),
      m_levels(levels),
      m_gamma(gamma)
{}

void VX_Color_Cube::set_levels(const VX_Int_RGB& levels)
{
    m_levels = levels;
    invalidate();
}

void VX_Color_Cube::set_gamma(double gamma)
{
    m_gamma = gamma;
    invalidate();
}

void VX_Color_Cube::invalidate()
{
    m_valid = false;
    m_colors.clear();
}

int VX_Color_Cube::level_value(int k, int n) const
{
    // With fewer than two levels the division by n - 1 below would have no meaning.
    if (n < 2 || m_gamma <= 0)
        return 0;
    const double t = static_cast<double>(k) / (n - 1);
    // The middle one of three levels has t = 0.5: gamma 1.0 gives 127.5, rounded to 128, and gamma
    // 2.0 gives 255 * 0.707, rounded to 180.
    return static_cast<int>(std::lround(255.0 * std::pow(t, 1.0 / m_gamma)));
}

bool VX_Color_Cube::validate()
{
    invalidate();
    const VX_Int_RGB& n = m_levels;
    if (n.red < kMinLevels || n.green < kMinLevels || n.blue < kMinLevels)
        return false;
    // The negated comparison is also true for NaN.
    if (!(m_gamma > 0) || !std::isfinite(m_gamma))
        return false;
    if (n.red > kMaxColors || n.green > kMaxColors || n.blue > kMaxColors)
        return false;  // keeps the product in range
    // 7 * 6 * 6 = 252 colours fit, 7 * 7 * 6 = 294 do not.
    if (n.red * n.green * n.blue > kMaxColors)
        return false;

    m_colors.reserve(static_cast<std::size_t>(n.red * n.green * n.blue));
    for (int r = 0; r < n.red; ++r)
    {
        for (int g = 0; g < n.green; ++g)
        {
            for (int b = 0; b < n.blue; ++b)
            {
                // Colour (r, g, b) lands at index (r * n.green + g) * n.blue + b.
                m_colors.emplace_back(level_value(r, n.red), level_value(g, n.green), level_value(b, n.blue));
            }
        }
    }
    m_valid = true;
    return true;
}
