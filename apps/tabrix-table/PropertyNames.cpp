/*
 * Turns the numeric property codes of a plot style into text that keeps the number and adds a
 * meaning where there is one. Most properties go through a name table and one shared lookup;
 * colour, pen, linetype and lineweight have cases of their own. The results are also what the diff
 * command compares, so two values that give the same text count as equal there.
 */
#include "apps/tabrix-table/PropertyNames.h"

#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Values.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{
// The index is the policy code, so the order must not change. Each even code is the plain policy
// and the odd code after it the same policy dithered.
constexpr std::array<std::string_view, 6> color_policies = {"use object colour", "use object colour, dithered",
                                                            "grayscale",         "grayscale, dithered",
                                                            "style colour",      "style colour, dithered"};

// Indexed by linetype code from 0 to 30. The code for the object's own linetype is not in this
// table; linetype() handles it before the lookup.
constexpr std::array<std::string_view, 31> linetypes = {"solid",
                                                        "dashed",
                                                        "dotted",
                                                        "dash dot, dense",
                                                        "short dash, wide gap",
                                                        "dash, equal gap",
                                                        "long dash, short gap",
                                                        "short dash, wide gap, double size",
                                                        "dash, equal gap, double size",
                                                        "long dash, short gap, double size",
                                                        "dashed, double size",
                                                        "dash, two short dashes",
                                                        "long dash, short dash",
                                                        "long dash, two dots",
                                                        "long dash, dot",
                                                        "dash, dot, short dash, dot",
                                                        "dots, sparse",
                                                        "dash, narrow gap",
                                                        "dash, wide gap",
                                                        "very long dash, dot",
                                                        "very long dash, two dots",
                                                        "very long dash, three dots",
                                                        "dots, dense",
                                                        "very long dash, short dash",
                                                        "very long dash, two short dashes",
                                                        "dash, dot",
                                                        "two dashes, dot",
                                                        "dash, two dots",
                                                        "two dashes, two dots",
                                                        "dash, three dots",
                                                        "dash, short dash, wide gaps"};

constexpr std::array<std::string_view, 5> end_styles = {"butt", "square", "round", "diamond", "use object end style"};
// The empty entry holds the place of code 4, which has no name, so that "use object join style"
// stays at code 5.
constexpr std::array<std::string_view, 6> join_styles = {"mitre",   "bevel", "round",
                                                         "diamond", "",      "use object join style"};

// The first entry belongs to StyleValueRanges::min_fill_style, not to code 0; fill_style() passes
// that offset to the lookup.
constexpr std::array<std::string_view, 10> fill_styles = {
    "solid",      "checkerboard", "crosshatch",  "diamonds",      "horizontal bars",
    "slant left", "slant right",  "square dots", "vertical bars", "use object fill style"};

// Looks up a code in a table whose first entry stands for the code given as first. Codes below or
// beyond the table and entries without a name come back as the bare number, so an unexpected value
// from a file is still shown. With join_styles, 2 gives "2 (round)", while 4, 6 and -1 give just
// the number.
template <std::size_t N>
std::string named(int code, const std::array<std::string_view, N>& names, int first = 0)
{
    const std::string number = std::to_string(code);
    const long slot = static_cast<long>(code) - first;
    // The negative check has to come first, as the casts to size_t would turn a negative slot into
    // a huge index.
    if (slot < 0 || slot >= static_cast<long>(N) || names[static_cast<std::size_t>(slot)].empty())
        return number;
    return number + " (" + std::string(names[static_cast<std::size_t>(slot)]) + ")";
}
}  // namespace

namespace property_names
{
// The method is part of the text, so two colours with equal red, green and blue but different
// methods read differently. A method other than the two named ones is shown in hexadecimal with at
// least two digits, 5 as "(method 0x05)".
std::string color(const VX_Plot_Style& style)
{
    const VX_Smart_Pointer<VX_Color> color = style.get_color();
    if (!color)
        return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%u,%u,%u", color->red(), color->green(), color->blue());
    const unsigned method = color->method();
    if (method == VX_Color::method_palette)
        return std::string(text) + " (palette colour)";
    if (method == VX_Color::method_true_color)
        return std::string(text) + " (true colour)";
    char methodText[32];
    std::snprintf(methodText, sizeof methodText, " (method 0x%02X)", method);
    return text + std::string(methodText);
}

std::string color_policy(int code) { return named(code, color_policies); }

std::string pen(int number) { return number == 0 ? "0 (automatic)" : std::to_string(number); }

std::string linetype(int code)
{
    if (code == VX_Plot_Style_Values::linetype_use_object)
        return std::to_string(code) + " (use object linetype)";
    return named(code, linetypes);
}

// Code 0 stands for the object's own lineweight, so code n refers to entry n - 1 of the table's
// list. A code outside the list, or one whose value the table does not give, is returned as the
// bare number.
std::string lineweight(int code, const VX_Style_Sheet_Configuration& table)
{
    if (code == 0)
        return "0 (use object lineweight)";
    double value = 0.0;
    // The range is tested before the call, so the table is asked only for indexes from 0 to
    // lineweight_count - 1.
    if (code < 1 || code > VX_Style_Sheet_Configuration::lineweight_count ||
        !table.get_value_of_lineweight(code - 1, value))
        return std::to_string(code);
    const bool millimetres = table.get_units_of_lineweights() == 0;
    char text[64];
    // Values are taken as millimetres whatever the table's units, and divided by 25.4 only for
    // display in inches. A value of 0.254 under code 3 reads "3 (0.254 mm)" or "3 (0.01 in)". Four
    // significant digits are printed, so smaller differences do not show in this text.
    std::snprintf(text, sizeof text, "%d (%.4g %s)", code, millimetres ? value : value / 25.4,
                  millimetres ? "mm" : "in");
    return text;
}

std::string end_style(int code) { return named(code, end_styles); }

std::string join_style(int code) { return named(code, join_styles); }

std::string fill_style(int code) { return named(code, fill_styles, StyleValueRanges::min_fill_style); }

std::string on_off(bool value) { return value ? "on" : "off"; }
}  // namespace property_names
