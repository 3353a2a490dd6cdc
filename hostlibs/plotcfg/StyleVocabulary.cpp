/*
 * Translates style list values into fixed words and back by position in constant arrays: a value
 * minus the list's first value is the index of its word. The name functions go through name_at and
 * the list parsers through value_of, so both directions of a list share one array and one
 * use-object value. Typed words are normalised before they are compared, so the array entries must
 * themselves be in normalised form, lower case with hyphens. No state is kept between calls.
 */
#include "hostlibs/plotcfg/StyleVocabulary.h"

#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Values.h"

#include <array>
#include <span>

namespace
{

// Named after the dash patterns of the linetypes, in value order.
constexpr std::array<std::string_view, StyleValueRanges::max_linetype + 1> kLinetypes = {
    "solid",
    "dashed",
    "dotted",
    "dash-dot-dense",
    "short-dash-wide-gap",
    "dash-equal-gap",
    "long-dash-short-gap",
    "short-dash-wide-gap-double",
    "dash-equal-gap-double",
    "long-dash-short-gap-double",
    "dashed-double",
    "dash-two-short-dashes",
    "long-dash-short-dash",
    "long-dash-two-dots",
    "long-dash-dot",
    "dash-dot-short-dash-dot",
    "dots-sparse",
    "dash-narrow-gap",
    "dash-wide-gap",
    "very-long-dash-dot",
    "very-long-dash-two-dots",
    "very-long-dash-three-dots",
    "dots-dense",
    "very-long-dash-short-dash",
    "very-long-dash-two-short-dashes",
    "dash-dot",
    "two-dashes-dot",
    "dash-two-dots",
    "two-dashes-two-dots",
    "dash-three-dots",
    "dash-short-dash-wide-gaps",
};
// The array sizes come from StyleValueRanges: an extra word does not compile, but a missing one
// leaves an empty view at the end, which value_of would match to blank input.
constexpr std::array<std::string_view, StyleValueRanges::max_end_style + 1> kEndStyles = {"butt", "square", "round",
                                                                                          "diamond"};
constexpr std::array<std::string_view, StyleValueRanges::max_join_style + 1> kJoinStyles = {"mitre", "bevel", "round",
                                                                                            "diamond"};
// Index 0 stands for value 64, so the list holds 72 - 64 + 1 = 9 words, and "slant-left" at index
// 5 is value 69.
constexpr std::array<std::string_view, StyleValueRanges::max_fill_style - StyleValueRanges::min_fill_style + 1>
    kFillStyles = {"solid",      "checkerboard", "crosshatch",  "diamonds",     "horizontal-bars",
                   "slant-left", "slant-right",  "square-dots", "vertical-bars"};

// The use-object value is tested before the index, so it gets its word even when it lies outside
// the list. With first 64, value 66 gives index 2, "crosshatch"; 63 gives -1 and so an empty view.
std::string_view name_at(std::span<const std::string_view> words, int first, int value, int useObject)
{
    if (value == useObject)
        return CStyleVocabulary::object_word;
    const int index = value - first;
    if (index < 0 || index >= static_cast<int>(words.size()))
        return {};
    return words[static_cast<std::size_t>(index)];
}

// The inverse of name_at: for fill styles "Slant Left" becomes "slant-left", found at index 5, and
// returns 64 + 5 = 69. An unknown or blank word gives nullopt, so callers can tell it from value
// 0.
std::optional<int> value_of(std::span<const std::string_view> words, int first, std::string_view word, int useObject)
{
    const std::string wanted = CStyleVocabulary::normalised(word);
    if (wanted == CStyleVocabulary::object_word)
        return useObject;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        if (words[i] == wanted)
            return first + static_cast<int>(i);
    }
    return std::nullopt;
}

std::string joined(std::span<const std::string_view> words)
{
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : ", ").append(word);
    // The use-object word belongs to no array, so it is added here; without it, messages would
    // leave out a word that value_of accepts.
    return text.append(", ").append(CStyleVocabulary::object_word);
}

}  // namespace

std::string CStyleVocabulary::normalised(std::string_view word)
{
    const std::size_t first = word.find_first_not_of(" \t");
    const std::size_t last = word.find_last_not_of(" \t");
    // An empty or all-blank word has no first position, and substr would throw if it were given
    // npos.
    if (first == std::string_view::npos)
        return {};
    std::string text(word.substr(first, last - first + 1));
    for (char& ch : text)
    {
        // Characters are replaced one for one, so two blanks in a row become two hyphens and match
        // no entry. Only ASCII letters are lowered, which keeps the result independent of the
        // locale.
        if (ch == ' ' || ch == '_')
            ch = '-';
        else if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

std::string_view CStyleVocabulary::linetype_name(int linetype)
{
    return name_at(kLinetypes, 0, linetype, VX_Plot_Style_Values::linetype_use_object);
}

std::string_view CStyleVocabulary::end_style_name(int endStyle)
{
    return name_at(kEndStyles, 0, endStyle, VX_Plot_Style_Values::end_style_use_object);
}

std::string_view CStyleVocabulary::join_style_name(int joinStyle)
{
    return name_at(kJoinStyles, 0, joinStyle, VX_Plot_Style_Values::join_style_use_object);
}

std::string_view CStyleVocabulary::fill_style_name(int fillStyle)
{
    return name_at(kFillStyles, StyleValueRanges::min_fill_style, fillStyle,
                   VX_Plot_Style_Values::fill_style_use_object);
}

std::optional<std::uint16_t> CStyleVocabulary::parse_linetype(std::string_view word)
{
    const auto value = value_of(kLinetypes, 0, word, VX_Plot_Style_Values::linetype_use_object);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

std::optional<std::int32_t> CStyleVocabulary::parse_end_style(std::string_view word)
{
    return value_of(kEndStyles, 0, word, VX_Plot_Style_Values::end_style_use_object);
}

std::optional<std::int32_t> CStyleVocabulary::parse_join_style(std::string_view word)
{
    return value_of(kJoinStyles, 0, word, VX_Plot_Style_Values::join_style_use_object);
}

std::optional<std::int32_t> CStyleVocabulary::parse_fill_style(std::string_view word)
{
    return value_of(kFillStyles, StyleValueRanges::min_fill_style, word, VX_Plot_Style_Values::fill_style_use_object);
}

// These two words have no use-object entry, so "object" gives nullopt here.
std::optional<bool> CStyleVocabulary::parse_on_off(std::string_view word)
{
    const std::string wanted = normalised(word);
    if (wanted == "on")
        return true;
    if (wanted == "off")
        return false;
    return std::nullopt;
}

std::string CStyleVocabulary::linetype_words() { return joined(kLinetypes); }
std::string CStyleVocabulary::end_style_words() { return joined(kEndStyles); }
std::string CStyleVocabulary::join_style_words() { return joined(kJoinStyles); }
std::string CStyleVocabulary::fill_style_words() { return joined(kFillStyles); }
