/*
 * Turns the locale settings of the environment into a language and territory, then uses them to
 * pick a resource library. LoadLanguageLibrary asks GetUserLanguage, which hands the first setting
 * that isn't empty to ParseLocaleName, and then tries file names from the most specific to the
 * plain one. Nothing is cached, so each load reads the environment again.
 */
#include "platform/win/UserLanguage.h"

#include <cstdlib>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/win/Module.h"

namespace
{

bool AllOf(const std::string& text, std::size_t min, std::size_t max, int (*is)(int))
{
    if (text.size() < min || text.size() > max)
        return false;
    for (unsigned char ch : text)
        if (ch > 0x7F || !is(ch))
            return false;
    return true;
}

int IsLower(int ch) { return ch >= 'a' && ch <= 'z'; }
int IsUpperOrDigit(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); }

// "name.dll" with a suffix before its extension.
std::wstring WithSuffix(const std::wstring& name, const std::wstring& suffix)
{
    // A dot counts as an extension only after the last slash: "res.d/name" gets the suffix at its
    // end, while "res/name.dll" gets it before ".dll".
    const auto dot = name.rfind(L'.');
    const auto slash = name.rfind(L'/');
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

}  // namespace

UserLanguage ParseLocaleName(const std::string& name)
{
    // "de_AT.UTF-8" is cut to "de_AT", which gives "de" and "AT". "C" fails the length test below
    // and "de_" fails on its empty territory, so both give an empty result.
    std::string rest = name.substr(0, name.find_first_of(".@"));
    const auto underscore = rest.find('_');
    const std::string language = rest.substr(0, underscore);
    const std::string territory = underscore == std::string::npos ? std::string() : rest.substr(underscore + 1);
    UserLanguage result;
    if (!AllOf(language, 2, 3, IsLower))
        return result;
    if (underscore != std::string::npos && !AllOf(territory, 2, 3, IsUpperOrDigit))
        return result;
    result.language = Utf8ToWide(language);
    result.territory = Utf8ToWide(territory);
    return result;
}

UserLanguage GetUserLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        // A value that is set but doesn't parse still ends the search: LC_ALL=C hides LANG=de_AT.
        if (value && *value)
            return ParseLocaleName(value);
    }
    return {};
}

HMODULE LoadLanguageLibrary(LPCWSTR name)
{
    if (!name || !*name)
        return nullptr;
    const UserLanguage user = GetUserLanguage();
    std::vector<std::wstring> candidates;
    if (!user.language.empty())
    {
        if (!user.territory.empty())
            candidates.push_back(WithSuffix(name, L"-" + user.language + L"_" + user.territory));
        candidates.push_back(WithSuffix(name, L"-" + user.language));
    }
    candidates.push_back(name);
    for (const std::wstring& candidate : candidates)
        if (HMODULE module = LoadLibrary(candidate.c_str()))
            return module;
    return nullptr;
}
