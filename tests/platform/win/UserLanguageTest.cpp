// Locale names as the environment gives them, and what language they name.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/win/UserLanguage.h"

namespace
{

TEST(UserLanguage, LocaleNamesGiveLanguageAndTerritoryAndNothingElseBecomesOne)
{
    struct Case
    {
        const char* name;
        const wchar_t* language;
        const wchar_t* territory;
    };
    // The codeset after '.' and the modifier after '@' are dropped, so "de_CH.ISO-8859-1@euro"
    // gives de and CH. One bad part voids the whole name: "de_DE/x" loses its valid de as well.
    // Letter case counts, as "DE_de" shows, and path pieces such as "../de" must not come through
    // as a language.
    const Case cases[] = {
        {"de_DE.UTF-8", L"de", L"DE"},
        {"de_CH.ISO-8859-1@euro", L"de", L"CH"},
        {"de", L"de", L""},
        {"de@euro", L"de", L""},
        {"es_419.UTF-8", L"es", L"419"},
        {"C", L"", L""},
        {"C.UTF-8", L"", L""},
        {"POSIX", L"", L""},
        {"", L"", L""},
        {"DE_de", L"", L""},
        {"de_../../x", L"", L""},
        {"../de", L"", L""},
        {"de_DE/x", L"", L""},
        {"deutsch", L"", L""},
        {"d\xc3\xa9_FR", L"", L""},
    };
    for (const Case& c : cases)
    {
        const UserLanguage parsed = ParseLocaleName(c.name);
        EXPECT_EQ(parsed.language, c.language) << c.name;
        EXPECT_EQ(parsed.territory, c.territory) << c.name;
    }
}

}  // namespace
