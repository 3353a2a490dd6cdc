#pragma once
// Words for a style's list values, in the style's own encoding: the names a table
// administrator reads and types in exported and imported tables and on printed sheets.
// They are fixed (not translated), so a file written in one language reads in another.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CStyleVocabulary
{
public:
    // The use-object entry of every list.
    static constexpr std::string_view object_word = "object";

    // The word of a value, or empty when the value is outside its list.
    static std::string_view linetype_name(int linetype);
    static std::string_view end_style_name(int endStyle);
    static std::string_view join_style_name(int joinStyle);
    static std::string_view fill_style_name(int fillStyle);
    static std::string_view on_off_name(bool on) { return on ? "on" : "off"; }

    // The value of a word; case, and blanks or underscores for hyphens, do not matter.
    static std::optional<std::uint16_t> parse_linetype(std::string_view word);
    static std::optional<std::int32_t> parse_end_style(std::string_view word);
    static std::optional<std::int32_t> parse_join_style(std::string_view word);
    static std::optional<std::int32_t> parse_fill_style(std::string_view word);
    static std::optional<bool> parse_on_off(std::string_view word);

    // Every word of a list, separated by ", " (for messages).
    static std::string linetype_words();
    static std::string end_style_words();
    static std::string join_style_words();
    static std::string fill_style_words();

    // word lowered, trimmed, with blanks and underscores as hyphens.
    static std::string normalised(std::string_view word);
};
