#pragma once

#include <string>
#include <string_view>

// File names are bytes; the library's text is wide. Valid UTF-8 maps to its characters;
// each byte that is not part of valid UTF-8 maps to the lone surrogate U+DC80 + byte, so
// that any name the system gives comes back as the same bytes.
class CFileName
{
public:
    static std::wstring from_bytes(std::string_view bytes);
    // Characters a name cannot hold (other lone surrogates, values past U+10FFFF) give
    // an empty result.
    static std::string to_bytes(std::wstring_view name);
    // The same for messages: such characters become '?'.
    static std::string to_display(std::wstring_view text);
    // One key for every spelling of a file (relative, with "." or "..", through links),
    // also of one that does not exist yet: two paths name the same file when their keys
    // are equal. A name no file can have is its own key.
    static std::wstring same_file_key(std::wstring_view name);
};
