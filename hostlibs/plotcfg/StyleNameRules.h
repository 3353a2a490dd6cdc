#pragma once
// What a style name may hold and the object name a style is created under: the rules of
// the editor's naming dialogs, also kept by every other way of adding a style (the
// command-line import).
#include <array>
#include <string>
#include <string_view>

class CStyleNameRules
{
public:
    // Characters that the host's name lookups and the table files cannot take in a name.
    static constexpr wchar_t forbidden_characters[] = L"<>/\\\":?*|,=`;";
    // Blank, tab, the line breaks and the other Unicode space characters.
    static constexpr wchar_t white_space_characters[] =
        L"\u0009\u000A\u000B\u000C\u000D\u0020\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
        L"\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    static constexpr int max_length = 256;
    // The by-layer, by-block and standard style names in their fixed (untranslated) forms:
    // reserved in every language. The standard style is held under its fixed name.
    static constexpr std::array<const wchar_t*, 3> fixed_reserved_names = {L"ByLayer", L"ByBlock", L"Normal"};
    static constexpr const wchar_t* standard_name = fixed_reserved_names[2];

    static bool is_white_space(wchar_t ch);
    static bool has_forbidden_character(std::wstring_view name);
    // name without white space at either end.
    static std::wstring trimmed(std::wstring_view name);
    // name with every white-space character replaced by "_".
    static std::wstring white_space_replaced(std::wstring_view name);
    // The key a style object is created under: trimmed, every blank (and only blanks) made "_".
    static std::wstring object_name(std::wstring_view name);
};
