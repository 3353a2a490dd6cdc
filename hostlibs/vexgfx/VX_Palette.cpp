/*
 * Fills a palette by appending single colours, whole cubes and gray ramps, and searches it for the
 * entry nearest to a colour. The room is checked before anything is appended, so a refused call
 * leaves the palette as it was.
 */
#include "hostlibs/vexgfx/VX_Palette.h"

#include <limits>

bool VX_Palette::add_color(const VX_Int_RGB& color)
{
    if (free_entries() < 1)
        return false;
    m_entries.push_back(color);
    return true;
}

bool VX_Palette::install(const VX_Color_Cube& cube)
{
    if (!cube.is_valid() || cube.number_of_colors() > free_entries())
        return false;
    m_entries.insert(m_entries.end(), cube.get_colors().begin(), cube.get_colors().end());
    return true;
}

bool VX_Palette::add_gray_ramp(int count)
{
    if (count < 1 || count > free_entries())
        return false;
    // One gray would make count - 1 zero in the division below, so it is black.
    if (count == 1)
        return add_color(VX_Int_RGB(0, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        // The division truncates: three grays get the levels 0, 127 and 255.
        const int level = 255 * i / (count - 1);
        m_entries.emplace_back(level, level, level);
    }
    return true;
}

int VX_Palette::find_nearest(const VX_Int_RGB& color) const
{
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < size(); ++i)
    {
        const VX_Int_RGB& e = m_entries[static_cast<std::size_t>(i)];
        const long dr = e.red - color.red;
        const long dg = e.green - color.green;
        const long db = e.blue - color.blue;
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so a later entry at the same distance does not replace an earlier one.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}
