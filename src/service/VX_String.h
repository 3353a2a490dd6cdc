/*
 * Wraps a std::wstring and converts it to and from UTF-8 for storage. Both conversions work one
 * code point at a time and give up at the first one that is out of range, a surrogate or wrongly
 * encoded, so a caller gets the whole text or nullopt. Empty input is valid and gives an empty
 * result.
 */
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// The library's text: wide characters, one code point per wchar_t on this platform.
class VX_String
{
public:
    VX_String() = default;
    // Null is taken as empty text, since std::wstring cannot be built from a null pointer.
    VX_String(const wchar_t* text) : m_str(text != nullptr ? text : L"") {}
    VX_String(std::wstring text) : m_str(std::move(text)) {}
    VX_String(std::wstring_view text) : m_str(text) {}

    const wchar_t* c_str() const { return m_str.c_str(); }
    const std::wstring& str() const { return m_str; }
    std::size_t length() const { return m_str.size(); }
    bool empty() const { return m_str.empty(); }
    operator std::wstring_view() const { return m_str; }

    friend bool operator==(const VX_String&, const VX_String&) = default;
    friend auto operator<=>(const VX_String&, const VX_String&) = default;

    // Strict conversions for files: text that cannot be represented gives no result
    // rather than a silently altered one.
    static std::optional<std::string> to_utf8(std::wstring_view text);
    static std::optional<std::wstring> from_utf8(std::string_view bytes);

private:
    std::wstring m_str;
};

inline std::optional<std::string> VX_String::to_utf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text)
    {
        // A negative wchar_t turns into a value far above 0x10FFFF here, so the next test rejects
        // it as well.
        const auto cp = static_cast<char32_t>(ch);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp < 0x80)
        {
            out += static_cast<char>(cp);
        }
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

inline std::optional<std::wstring> VX_String::from_utf8(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs a sequence of this length; it exposes overlong forms
        // after decoding.
        char32_t least = 0;
        // The lead byte's high bits give the number of continuation bytes. A stray continuation
        // byte (0x80 to 0xBF) or a lead of 0xF8 and above matches no branch and fails.
        if (lead < 0x80)
        {
            cp = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = lead & 0x1F;
            least = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = lead & 0x0F;
            least = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            extra = 3;
            cp = lead & 0x07;
            least = 0x10000;
        }
        else
            return std::nullopt;
        // The lead and its continuation bytes must all be present, which keeps the indexing below
        // inside the view.
        if (bytes.size() - i <= static_cast<std::size_t>(extra))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (next & 0x3F);
        }
        // C0 80 would decode to 0, below its least of 0x80, and is refused here.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out += static_cast<wchar_t>(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}
