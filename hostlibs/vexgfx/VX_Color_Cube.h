#pragma once
// A colour cube: every combination of a number of evenly spaced levels per channel.
// Changing the levels or the gamma invalidates the cube until validate() computes it.
#include <cstddef>
#include <vector>

#include "hostlibs/vexgfx/VX_Int_RGB.h"

class VX_Color_Cube
{
public:
    // The index at which the cube's colours begin when laid out in a device palette;
    // kept for the caller, the cube itself does not use it.
    int first_index = 0;

    static constexpr int kMinLevels = 2;
    static constexpr int kMaxColors = 256;

    // levels per channel, gamma (1.0 spaces the levels evenly in the channel values).
    VX_Color_Cube(const VX_Int_RGB& levels, double gamma, int firstIndex);

    void set_levels(const VX_Int_RGB& levels);
    void set_gamma(double gamma);
    const VX_Int_RGB& get_levels() const { return m_levels; }
    double get_gamma() const { return m_gamma; }

    // Computes the colours. False, leaving the cube empty, when a channel has fewer than
    // two levels, the cube would exceed 256 colours or the gamma is not positive.
    bool validate();
    bool is_valid() const { return m_valid; }

    // Zero until validated. Blue varies fastest, then green, then red.
    int number_of_colors() const { return static_cast<int>(m_colors.size()); }
    const VX_Int_RGB& get_color(int index) const { return m_colors.at(static_cast<std::size_t>(index)); }
    const std::vector<VX_Int_RGB>& get_colors() const { return m_colors; }

    // The channel value of level k out of n at the cube's gamma.
    int level_value(int k, int n) const;

private:
    void invalidate();

    VX_Int_RGB m_levels;
    double m_gamma;
    bool m_valid = false;
    std::vector<VX_Int_RGB> m_colors;
};
