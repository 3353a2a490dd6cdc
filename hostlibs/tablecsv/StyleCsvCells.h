#pragma once
// Reading one cell of an imported CSV into a style value, with the ranges the editor
// enforces. A cell that cannot be taken raises CCsvCellError saying what was expected.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class CCsvCellError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class CStyleCsvCells
{
public:
    struct Rgb
    {
        std::uint8_t red, green, blue;
    };

    // A whole number from 0 to max; what names the value in the message.
    static int number(std::string_view cell, int max, std::string_view what);
    static bool on_off(std::string_view cell, std::string_view what);
    // "#RRGGBB"; false for "object".
    static bool color(std::string_view cell, Rgb& rgb);
    static std::uint16_t linetype(std::string_view cell);
    static std::int32_t end_style(std::string_view cell);
    static std::int32_t join_style(std::string_view cell);
    static std::int32_t fill_style(std::string_view cell);
    // The text as UTF-8 in wide characters.
    static std::wstring text(std::string_view cell);
    // A description as the editor stores one: each line break (CR LF, CR or LF) a blank.
    static std::wstring description(std::string_view cell);
};
