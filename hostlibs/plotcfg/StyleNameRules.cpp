/*
 * Tests and rewrites style names character by character without stored state, each rewrite
 * returning a new string.
 */
#include "hostlibs/plotcfg/StyleNameRules.h"

#include <cwchar>

bool CStyleNameRules::is_white_space(wchar_t ch)
{
    // wcschr also finds the terminating zero of the list, so without the first test a zero
    // character would count as white space.
    return ch != 0 && std::wcschr(white_space_characters, ch) != nullptr;
}

bool CStyleNameRules::has_forbidden_character(std::wstring_view name)
{
    return name.find_first_of(forbidden_characters) != std::wstring_view::npos;
}

std::wstring CStyleNameRules::trimmed(std::wstring_view name)
{
    std::size_t first = 0, last = name.size();
    while (first < last && is_white_space(name[first]))
        ++first;
    while (last > first && is_white_space(name[last - 1]))
        --last;
    return std::wstring(name.substr(first, last - first));
}

std::wstring CStyleNameRules::white_space_replaced(std::wstring_view name)
{
    std::wstring text(name);
    for (wchar_t& ch : text)
    {
        if (is_white_space(ch))
            ch = L'_';
    }
    return text;
}

std::wstring CStyleNameRules::object_name(std::wstring_view name)
{
    std::wstring objectName = trimmed(name);
    for (wchar_t& ch : objectName)
    {
        // Trimming came first, so outer blanks vanish rather than become "_": " a b " gives "a_b".
        // An inner tab stays.
        if (ch == L' ')
            ch = L'_';
    }
    return objectName;
}
