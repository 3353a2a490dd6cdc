#pragma once
#include <string>
#include <string_view>

// Conversions at the edges: files and the desktop speak UTF-8, the code wide characters.
// Invalid input becomes U+FFFD rather than failing.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
std::u16string WideToUtf16(std::wstring_view wide);
std::wstring Utf16ToWide(std::u16string_view utf16);
