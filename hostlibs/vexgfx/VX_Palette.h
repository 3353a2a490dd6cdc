#pragma once
// A palette of up to 256 colours, filled in order from colour cubes, gray ramps and
// single colours, with nearest-colour lookup.
#include <cstddef>
#include <vector>

#include "hostlibs/vexgfx/VX_Color_Cube.h"
#include "hostlibs/vexgfx/VX_Int_RGB.h"

class VX_Palette
{
public:
    static constexpr int kMaxEntries = 256;

    int size() const { return static_cast<int>(m_entries.size()); }
    int free_entries() const { return kMaxEntries - size(); }
    const VX_Int_RGB& get_entry(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    const std::vector<VX_Int_RGB>& get_entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    // Each adds nothing and answers false when it does not fit as a whole.
    bool add_color(const VX_Int_RGB& color);
    // Appends the cube's colours; the cube must be validated.
    bool install(const VX_Color_Cube& cube);
    // count grays from black to white: level i has 255 * i / (count - 1) in every channel.
    bool add_gray_ramp(int count);

    // The index of the entry closest to color (squared distance in RGB), the lowest index
    // on ties; -1 for an empty palette.
    int find_nearest(const VX_Int_RGB& color) const;

private:
    std::vector<VX_Int_RGB> m_entries;
};
