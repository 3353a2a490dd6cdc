/*
 * Converts single CSV cells to style values and raises CCsvCellError for what it cannot take.
 * Listed words are looked up in CStyleVocabulary and passed through word, which turns a missing
 * result into the fault; numbers and colours are parsed here. No state is kept and the cell's
 * position is unknown here, so the caller has to add row and column to the fault.
 */
#include "hostlibs/tablecsv/StyleCsvCells.h"

#include "hostlibs/plotcfg/StyleVocabulary.h"
#include "src/service/VX_String.h"

#include <charconv>

namespace
{

// The result is a view into cell and must not outlive it. For "  7 " the first and last kept
// positions are both 2, which gives a length of 1.
std::string_view trimmed(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

// Keeps messages short: a cell of 41 bytes is shown as its first 40 and "...".
std::string shown(std::string_view cell)
{
    constexpr std::size_t kShown = 40;
    std::string text(cell.substr(0, kShown));
    return "\"" + text + (cell.size() > kShown ? "...\"" : "\"");
}

template <class Value>
Value word(std::string_view cell, std::optional<Value> value, std::string_view what, const std::string& words)
{
    if (!value)
        throw CCsvCellError("unknown " + std::string(what) + " " + shown(cell) + "; expected one of: " + words);
    return *value;
}

int hex_digit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

}  // namespace

int CStyleCsvCells::number(std::string_view cell, int max, std::string_view what)
{
    const std::string_view digits = trimmed(cell);
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a minus and stops quietly at the first character it cannot use, hence the
    // tests of the sign and the end: "-0" and "12x" are refused, " 12 " gives 12. A number too
    // large for int is caught by error.
    const bool whole = !digits.empty() && digits.front() != '-' && digits.front() != '+' && error == std::errc() &&
                       end == digits.data() + digits.size();
    if (!whole || value > max)
        throw CCsvCellError(std::string(what) + " " + shown(cell) + " is not a whole number from 0 to " +
                            std::to_string(max));
    return value;
}

bool CStyleCsvCells::on_off(std::string_view cell, std::string_view what)
{
    return word(cell, CStyleVocabulary::parse_on_off(cell), what, "on, off");
}

// rgb is not written when the answer is false, so a caller that uses it then must have set it
// before.
bool CStyleCsvCells::color(std::string_view cell, Rgb& rgb)
{
    const std::string_view value = trimmed(cell);
    if (CStyleVocabulary::normalised(value) == CStyleVocabulary::object_word)
        return false;
    int digits[6] = {};
    // The length is tested first because the loop reads value[1] to value[6]. "#1A2B3C" starts
    // with the digits 1 and 10, so red is 1 * 16 + 10 = 26.
    bool good = value.size() == 7 && value.front() == '#';
    for (std::size_t i = 0; good && i < 6; ++i)
    {
        digits[i] = hex_digit(value[i + 1]);
        good = digits[i] >= 0;
    }
    if (!good)
        throw CCsvCellError("colour " + shown(cell) + " is neither #RRGGBB (six hexadecimal digits) nor object");
    rgb = {static_cast<std::uint8_t>(digits[0] * 16 + digits[1]), static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
           static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
    return true;
}

std::uint16_t CStyleCsvCells::linetype(std::string_view cell)
{
    return word(cell, CStyleVocabulary::parse_linetype(cell), "linetype", CStyleVocabulary::linetype_words());
}

std::int32_t CStyleCsvCells::end_style(std::string_view cell)
{
    return word(cell, CStyleVocabulary::parse_end_style(cell), "end style", CStyleVocabulary::end_style_words());
}

std::int32_t CStyleCsvCells::join_style(std::string_view cell)
{
    return word(cell, CStyleVocabulary::parse_join_style(cell), "join style", CStyleVocabulary::join_style_words());
}

std::int32_t CStyleCsvCells::fill_style(std::string_view cell)
{
    return word(cell, CStyleVocabulary::parse_fill_style(cell), "fill style", CStyleVocabulary::fill_style_words());
}

std::wstring CStyleCsvCells::text(std::string_view cell)
{
    auto wide = VX_String::from_utf8(cell);
    if (!wide)
        throw CCsvCellError("the cell is not UTF-8 text");
    return std::move(*wide);
}

std::wstring CStyleCsvCells::description(std::string_view cell)
{
    const std::wstring raw = text(cell);
    std::wstring out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        // Steps over the CR of a CR LF pair, so the pair yields one blank: "a\r\nb" becomes "a b",
        // while "a\n\nb" keeps two.
        if (raw[i] == L'\r' && i + 1 < raw.size() && raw[i + 1] == L'\n')
            ++i;
        out += raw[i] == L'\r' || raw[i] == L'\n' ? L' ' : raw[i];
    }
    return out;
}
