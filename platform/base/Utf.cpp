/*
 * Converts between UTF-8, UTF-16 and wide strings, one code point at a time through a char32_t. A
 * wide character is taken as a whole code point, so characters above U+FFFF need a 32-bit wchar_t.
 * Surrogates are legal only as pairs inside UTF-16.
 */
#include "platform/base/Utf.h"

namespace
{

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c)
{
    // Substituting first means the branches below see only encodable values. For example, U+00E9
    // takes the two-byte branch and becomes C3 A9.
    if (c > 0x10FFFF || IsSurrogate(c))
        c = kReplacement;
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point starting at i and advances i past it.
char32_t DecodeUtf8(std::string_view s, size_t& i)
{
    // Needs i < s.size(). At least this one byte is consumed on every path, which guarantees that
    // the loop in Utf8ToWide ends.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    // Smallest code point that needs this many bytes; a longer encoding than necessary is rejected
    // against it, so C0 80 yields U+FFFD and not zero.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        c = lead & 0x1F;
        min = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        c = lead & 0x0F;
        min = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        c = lead & 0x07;
        min = 0x10000;
    }
    else
        return kReplacement;
    for (int k = 0; k < extra; ++k)
    {
        // The byte that breaks the sequence is not consumed and gets decoded afresh: E2 41 gives
        // U+FFFD followed by 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || IsSurrogate(c))
        return kReplacement;
    return c;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring out;
    // Enough for the whole result, since each decoded character uses up at least one byte.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        out += static_cast<wchar_t>(DecodeUtf8(utf8, i));
    return out;
}

std::string WideToUtf8(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t w : wide)
        AppendUtf8(out, static_cast<char32_t>(w));
    return out;
}

std::u16string WideToUtf16(std::wstring_view wide)
{
    std::u16string out;
    out.reserve(wide.size());
    for (wchar_t w : wide)
    {
        auto c = static_cast<char32_t>(w);
        if (c > 0x10FFFF || IsSurrogate(c))
            c = kReplacement;
        if (c < 0x10000)
        {
            out += static_cast<char16_t>(c);
        }
        else
        {
            // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, then D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::wstring Utf16ToWide(std::u16string_view s)
{
    std::wstring out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i)
    {
        char32_t c = s[i];
        // A high surrogate counts only with a low one right after it; otherwise it alone is
        // replaced and the next unit is examined on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        else if (IsSurrogate(c))
        {
            c = kReplacement;
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}
