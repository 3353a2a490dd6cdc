#pragma once
// The language the user reads, from the locale of the environment, and resource
// libraries chosen by it: a library "name.dll" may have satellites "name-de_AT.dll" and
// "name-de.dll" that hold the same resources in another language.
#include <string>

#include "platform/base/Types.h"

struct UserLanguage
{
    std::wstring language;   // "de"; empty for the C locale or one that does not read
    std::wstring territory;  // "AT"; may be empty
};

// LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty decides, as for
// messages of any program (language[_territory][.codeset][@modifier]).
UserLanguage GetUserLanguage();
// Parses one locale name; anything but letters where letters belong gives no language,
// so a hostile value can never become part of a file name.
UserLanguage ParseLocaleName(const std::string& name);

// The most specific satellite of name for the user's language that loads, else name.
HMODULE LoadLanguageLibrary(LPCWSTR name);
