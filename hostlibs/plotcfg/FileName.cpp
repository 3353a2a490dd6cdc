/*
 * Converts file names between system bytes and wide text so that bytes outside valid UTF-8 survive
 * the round trip. from_bytes peels off one valid sequence or one stray byte at a time;
 * append_bytes reverses this, either refusing or replacing what no name can hold. same_file_key
 * goes to bytes, lets the file system normalise the path, and comes back to wide text.
 */
#include "hostlibs/plotcfg/FileName.h"

#include "src/service/VX_String.h"

#include <filesystem>

namespace
{
constexpr char32_t escaped_byte_base = 0xDC80;

bool is_escaped_byte(char32_t cp) { return cp >= escaped_byte_base && cp <= escaped_byte_base + 0x7F; }

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
std::size_t sequence_length(std::string_view bytes)
{
    // Shortest first: E2 82 AC fails at lengths 1 and 2 and passes at 3, so a hit is one whole
    // character.
    for (std::size_t length = 1; length <= 4 && length <= bytes.size(); ++length)
    {
        if (VX_String::from_utf8(bytes.substr(0, length)))
            return length;
    }
    return 0;
}

// Converts name, or answers false at the first character no name can hold.
bool append_bytes(std::wstring_view name, std::string& out, bool lenient)
{
    for (wchar_t ch : name)
    {
        const auto cp = static_cast<char32_t>(ch);
        if (is_escaped_byte(cp))
        {
            out += static_cast<char>(cp - escaped_byte_base + 0x80);
            continue;
        }
        const auto utf8 = VX_String::to_utf8(std::wstring_view(&ch, 1));
        if (utf8)
            out += *utf8;
        else if (lenient)
            out += '?';
        else
            return false;
    }
    return true;
}
}  // namespace

std::wstring CFileName::from_bytes(std::string_view bytes)
{
    std::wstring name;
    name.reserve(bytes.size());
    while (!bytes.empty())
    {
        const std::size_t length = sequence_length(bytes);
        if (length == 0)
        {
            // Byte 0xE9 becomes 0xDC80 + 0xE9 - 0x80 = U+DCE9. ASCII is valid UTF-8 by itself, so
            // bytes that get here are 0x80 or above.
            name += static_cast<wchar_t>(escaped_byte_base + static_cast<unsigned char>(bytes[0]) - 0x80);
            bytes.remove_prefix(1);
            continue;
        }
        name += *VX_String::from_utf8(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return name;
}

std::string CFileName::to_bytes(std::wstring_view name)
{
    std::string bytes;
    // The part converted so far is dropped, as a shortened name could mean another file.
    if (!append_bytes(name, bytes, false))
        return {};
    return bytes;
}

std::string CFileName::to_display(std::wstring_view text)
{
    std::string bytes;
    append_bytes(text, bytes, true);
    return bytes;
}

std::wstring CFileName::same_file_key(std::wstring_view name)
{
    const std::string bytes = to_bytes(name);
    if (bytes.empty())
        return std::wstring(name);
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(bytes, error);
    return error ? std::wstring(name) : from_bytes(canonical.string());
}
