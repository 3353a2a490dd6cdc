// The German resource library against the English one: every string, dialog and menu of
// the English library has its German counterpart with the same layout, inserts and
// mnemonics. A text added in English only fails here, named by its kind and number; give
// its German beside the English (Text(id, "English", "Deutsch"), Tr(L"English", L"Deutsch")).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Utf.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/dlg/DialogTemplate.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "platform/win/Resource.h"
#include "platform/win/UserLanguage.h"

namespace
{

// Words German writes as English does; any other text with letters must differ.
const std::set<std::wstring> kSameInGerman = {L"OK",  L"Normal", L"Version: ", L"RGB",
                                              L"HSL", L" mm",    L"Magenta",   L"Cyan"};

// Gives the word that failure messages put before a resource number; a value outside the listed
// types ends up as "resource".
std::string Name(ResourceType type)
{
    switch (type)
    {
    case ResourceType::String:
        return "string";
    case ResourceType::Dialog:
        return "dialog";
    case ResourceType::Menu:
        return "menu";
    case ResourceType::Bitmap:
        return "bitmap";
    case ResourceType::Icon:
        return "icon";
    case ResourceType::Cursor:
        return "cursor";
    }
    return "resource";
}

// The length comes from entry.size, not from a terminating zero, so the data need not have one.
// Callers check for null data first where a German text may be absent.
std::wstring StringOf(const ResourceEntry& entry)
{
    return Utf8ToWide(std::string_view(static_cast<const char*>(entry.data), entry.size));
}

// Lets texts made only of digits, signs or spaces pass untranslated, since they read the same in
// both languages.
bool HasLetters(const std::wstring& text)
{
    for (wchar_t ch : text)
        if (std::iswalpha(ch))
            return true;
    return false;
}

// The inserts of a text: printf-style ones (%s, %d, %ls) in order of appearance, then the
// numbered message-style ones (%1, %2!d!), which a translation may reorder, sorted; %% is
// none.
std::vector<std::wstring> InsertsOf(const std::wstring& text)
{
    std::vector<std::wstring> inserts;
    std::vector<std::wstring> numbered;
    // Stopping one short of the end keeps text[i + 1] valid and copes with an empty text. A lone
    // '%' as the last character is therefore no insert.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != L'%')
            continue;
        std::size_t end = i + 1;
        if (text[end] == L'%')
        {
            // Steps over both signs, so the d in "%%d" is not taken for part of an insert.
            ++i;
            continue;
        }
        // For "%2!d!" at position 0 this moves end to 2, the '!' branch below finds the closing
        // sign at 4 and sets end to 5, and the whole "%2!d!" is stored. A '%' followed by none of
        // these, as in "5 % of", is stored as a bare "%", so both languages must have it.
        while (end < text.size() && (std::iswdigit(text[end]) || text[end] == L'l'))
            ++end;
        if (end < text.size() && (text[end] == L's' || text[end] == L'd'))
            ++end;
        if (end < text.size() && text[end] == L'!')
        {
            // Without a closing '!' the insert runs to the end of the text.
            const std::size_t close = text.find(L'!', end + 1);
            end = close == std::wstring::npos ? text.size() : close + 1;
        }
        (std::iswdigit(text[i + 1]) ? numbered : inserts).push_back(text.substr(i, end - i));
        // The loop adds one, so scanning goes on right after the insert.
        i = end - 1;
    }
    // Sorting makes "%2 of %1" and "%1 of %2" compare equal, as numbered inserts name their
    // argument. The printf-style ones stay in order because they take arguments by position, and
    // swapping them would hand over the wrong types or values.
    std::sort(numbered.begin(), numbered.end());
    inserts.insert(inserts.end(), numbered.begin(), numbered.end());
    return inserts;
}

// The mnemonic letter of a control text ("&Help" gives h), none for "&&".
std::optional<wchar_t> MnemonicOf(const std::wstring& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] == L'&')
        {
            // Skips the second sign of the pair, so "A && &B" gives b and not a blank.
            ++i;
            continue;
        }
        // The first single '&' decides. Lower case makes "&Help" and "&help" count as the same
        // key.
        return static_cast<wchar_t>(std::towlower(text[i + 1]));
    }
    return std::nullopt;
}

// Loads both libraries for each test and keeps their tables in a fixed order, English at index 0
// and German at 1, which English() and German() rely on. A failed ASSERT in SetUp keeps the test
// body from running, so the tests can use both tables unchecked.
class GermanResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_english = LoadLibrary(L"tabrixres.dll");
        m_german = LoadLibrary(L"tabrixres-de.dll");
        ASSERT_NE(m_english, nullptr);
        ASSERT_NE(m_german, nullptr);
        for (HMODULE module : {m_english, m_german})
        {
            auto table = GetProcAddressAs<ResourceTableFn>(module, kResourceTableSymbol);
            ASSERT_NE(table, nullptr);
            // The table belongs to the module, so neither it nor its entries may be used after
            // TearDown frees the libraries.
            m_tables.push_back(table());
        }
    }
    void TearDown() override
    {
        FreeLibrary(m_german);
        FreeLibrary(m_english);
    }

    const ResourceTable& English() const { return *m_tables[0]; }
    // Matches type and number together, because a string and a dialog may carry the same number.
    // Gives null when the German library has no such entry.
    const ResourceEntry* German(const ResourceEntry& english) const
    {
        const ResourceTable& german = *m_tables[1];
        for (std::size_t i = 0; i < german.count; ++i)
            if (german.entries[i].type == english.type && german.entries[i].id == english.id)
                return &german.entries[i];
        return nullptr;
    }

    // Checks one text of the English library against its German counterpart.
    static void ExpectTranslated(const std::string& where, const std::wstring& english, const std::wstring& german)
    {
        // The exemption needs an exact match, spaces included: "Version: " is listed, while
        // "Version:" would have to differ.
        if (HasLetters(english) && !kSameInGerman.count(english))
        {
            EXPECT_NE(german, english) << where << " \"" << WideToUtf8(english) << "\" has no German text";
        }
        EXPECT_EQ(InsertsOf(german), InsertsOf(english))
            << where << ": the German \"" << WideToUtf8(german) << "\" must take the same inserts";
        // Only the presence of a mnemonic is compared, since the German word may not contain the
        // English letter. Clashes between letters are left to ExpectUniqueMnemonic.
        EXPECT_EQ(MnemonicOf(german).has_value(), MnemonicOf(english).has_value())
            << where << ": \"" << WideToUtf8(english) << "\" and \"" << WideToUtf8(german)
            << "\" must both have a mnemonic (&) or neither";
    }

    // Two controls or commands answering one key would leave the second out of reach.
    static void ExpectUniqueMnemonic(const std::string& where, const std::wstring& text,
                                     std::map<wchar_t, std::wstring>& taken)
    {
        // The caller owns the map and thereby sets the scope: texts checked against the same map
        // must not share a key.
        const auto key = MnemonicOf(text);
        if (!key)
            return;
        EXPECT_FALSE(taken.count(*key)) << where << ": the mnemonic of \"" << WideToUtf8(text) << "\" is taken by \""
                                        << WideToUtf8(taken[*key]) << "\"";
        // After a clash the newer text takes the key, so a third user of it is reported against
        // the second.
        taken[*key] = text;
    }

    // Walks both menus in step and calls itself for submenus. Both arrays must hold at least count
    // items, so callers compare the counts first.
    static void ExpectMenuTranslated(const std::string& where, const MenuTemplateItem* english,
                                     const MenuTemplateItem* german, std::size_t count)
    {
        // A new map for each level, because only the items of one open menu compete for a key; a
        // submenu may use its parent's letters again.
        std::map<wchar_t, std::wstring> mnemonics;
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::string item = where + " item " + std::to_string(i);
            // A mismatch ends this level at once, since the items after it would probably be
            // paired wrongly. The ASSERT leaves only this call, so an outer level carries on with
            // its next item.
            ASSERT_EQ(german[i].flags, english[i].flags) << item;
            ASSERT_EQ(german[i].id, english[i].id) << item;
            // Must hold before the recursion below, which walks the German children by the English
            // count.
            ASSERT_EQ(german[i].childCount, english[i].childCount) << item;
            if (english[i].text)
            {
                ASSERT_NE(german[i].text, nullptr) << item;
                ExpectTranslated(item, english[i].text, german[i].text);
                ExpectUniqueMnemonic(item, german[i].text, mnemonics);
            }
            if (english[i].children)
                ExpectMenuTranslated(item, english[i].children, german[i].children, english[i].childCount);
        }
    }

    HMODULE m_english = nullptr;
    HMODULE m_german = nullptr;
    std::vector<const ResourceTable*> m_tables;
};

TEST_F(GermanResources, EveryResourceOfTheEnglishLibraryIsInTheGermanOne)
{
    for (std::size_t i = 0; i < English().count; ++i)
    {
        const ResourceEntry& english = English().entries[i];
        const std::string what = Name(english.type) + " " + std::to_string(english.id);
        const ResourceEntry* german = German(english);
        ASSERT_NE(german, nullptr) << what << " is missing from the German library";
        if (english.type != ResourceType::String)
        {
            // Strings differ in length between the languages, so sizes are compared for the other
            // types only.
            EXPECT_EQ(german->size, english.size) << what;
        }
        else
        {
            // An entry can exist with null data, which is how a string without German text shows
            // up here.
            EXPECT_NE(german->data, nullptr) << what << " \"" << WideToUtf8(StringOf(english))
                                             << "\" has no German text; give it beside the English";
        }
    }
    // Each English entry was found above, so with no repeated type and number an equal count means
    // that the German library has nothing extra.
    EXPECT_EQ(m_tables[1]->count, English().count) << "the German library holds resources the English one lacks";
}

TEST_F(GermanResources, StringsAreTranslatedWithTheirInserts)
{
    for (std::size_t i = 0; i < English().count; ++i)
    {
        const ResourceEntry& english = English().entries[i];
        const ResourceEntry* german = German(english);
        // Missing entries and missing texts are reported by the test above, so they are passed
        // over here and do not fail twice.
        if (english.type != ResourceType::String || !german || !german->data)
            continue;
        ExpectTranslated("string " + std::to_string(english.id), StringOf(english), StringOf(*german));
    }
}

TEST_F(GermanResources, DialogsKeepTheirLayoutAndTranslateEveryText)
{
    for (std::size_t i = 0; i < English().count; ++i)
    {
        const ResourceEntry& entry = English().entries[i];
        if (entry.type != ResourceType::Dialog || !German(entry))
            continue;
        const auto& english = *static_cast<const DialogTemplate*>(entry.data);
        const auto& german = *static_cast<const DialogTemplate*>(German(entry)->data);
        const std::string dialog = "dialog " + std::to_string(entry.id);
        // The title is checked as a text but stays out of the mnemonics map, which holds only the
        // controls.
        ExpectTranslated(dialog + " title", english.title, german.title);
        // Must come before the loop, which indexes the German items by the English count.
        ASSERT_EQ(german.items.size(), english.items.size()) << dialog;
        EXPECT_EQ(german.cx, english.cx) << dialog;
        EXPECT_EQ(german.cy, english.cy) << dialog;
        std::map<wchar_t, std::wstring> mnemonics;
        for (std::size_t n = 0; n < english.items.size(); ++n)
        {
            const DialogItemTemplate& e = english.items[n];
            const DialogItemTemplate& g = german.items[n];
            const std::string item = dialog + " control " + std::to_string(e.id);
            // Controls are paired by position, so id, class and style show that both templates
            // list the same control at that place before its texts are compared.
            EXPECT_EQ(g.id, e.id) << item;
            EXPECT_EQ(g.className, e.className) << item;
            EXPECT_EQ(g.style, e.style) << item;
            EXPECT_TRUE(g.x == e.x && g.y == e.y && g.cx == e.cx && g.cy == e.cy) << item << ": the layout is shared";
            ExpectTranslated(item, e.text, g.text);
            ExpectUniqueMnemonic(item, g.text, mnemonics);
        }
    }
}

// The pages show inside the main dialog, so a page's mnemonics and the dialog's answer
// the same Alt keys.
TEST_F(GermanResources, APageAndTheMainDialogShareNoMnemonicInEitherLanguage)
{
    constexpr UINT kMainDialog = 102;
    constexpr UINT kPages[] = {158, 1400, 1402};
    // Both tables are searched, so English mnemonics are checked here too; the dialog and menu
    // tests above check uniqueness for the German texts only.
    for (const ResourceTable* table : m_tables)
    {
        const auto find = [table](UINT id) -> const DialogTemplate* {
            for (std::size_t i = 0; i < table->count; ++i)
                if (table->entries[i].type == ResourceType::Dialog && table->entries[i].id == id)
                    return static_cast<const DialogTemplate*>(table->entries[i].data);
            return nullptr;
        };
        const DialogTemplate* main = find(kMainDialog);
        ASSERT_NE(main, nullptr);
        for (UINT page : kPages)
        {
            const DialogTemplate* pageTemplate = find(page);
            // A page absent from the table is skipped, while the main dialog is required.
            if (!pageTemplate)
                continue;
            // A new map for each page: a page is compared with the main dialog and with itself,
            // but two pages may use the same letter.
            std::map<wchar_t, std::wstring> mnemonics;
            const std::string where =
                (table == m_tables[0] ? "English" : "German") + std::string(" page ") + std::to_string(page);
            // The main dialog goes in first, so a clash is reported on the page's control and
            // names the main dialog's text as the holder.
            for (const DialogItemTemplate& item : main->items)
                ExpectUniqueMnemonic(where, item.text, mnemonics);
            for (const DialogItemTemplate& item : pageTemplate->items)
                ExpectUniqueMnemonic(where, item.text, mnemonics);
        }
    }
}

TEST_F(GermanResources, MenusTranslateEveryCommand)
{
    for (std::size_t i = 0; i < English().count; ++i)
    {
        const ResourceEntry& entry = English().entries[i];
        if (entry.type != ResourceType::Menu || !German(entry))
            continue;
        const auto& english = *static_cast<const MenuTemplate*>(entry.data);
        const auto& german = *static_cast<const MenuTemplate*>(German(entry)->data);
        // ExpectMenuTranslated reads the German items by the English count, so a difference has to
        // stop the test here.
        ASSERT_EQ(german.count, english.count) << "menu " << entry.id;
        ExpectMenuTranslated("menu " + std::to_string(entry.id), english.items, german.items, english.count);
    }
}

// The library the editor loads follows the locale, falling back to English.
TEST(ResourceLanguage, TheLocaleChoosesTheLibraryAndAnUnknownOneGivesEnglish)
{
    struct Case
    {
        const char* lcAll;
        const char* lang;
        const wchar_t* general;
    };
    // A non-empty LC_ALL wins over LANG: "C.UTF-8" with a German LANG gives English, and
    // "de_CH.UTF-8" with "en_GB" gives German. An empty LC_ALL leaves the choice to LANG. The
    // territory does not matter, so "de_AT" finds the German library too, and a malformed name
    // falls back to English.
    const Case cases[] = {
        {"", "de_DE.UTF-8", L"Allgemein"},
        {"", "de_AT", L"Allgemein"},
        {"", "fr_FR.UTF-8", L"General"},
        {"", "C", L"General"},
        {"", "", L"General"},
        {"C.UTF-8", "de_DE.UTF-8", L"General"},
        {"de_CH.UTF-8", "en_GB", L"Allgemein"},
        {"", "../../de", L"General"},
    };
    const char* savedAll = getenv("LC_ALL");
    // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
    // After that savedAll only tells whether the variable was set.
    const std::string oldAll = savedAll ? savedAll : "";
    const char* savedLang = getenv("LANG");
    const std::string oldLang = savedLang ? savedLang : "";
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the caller's environment would
    // override the LANG of the cases.
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases)
    {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LANG", c.lang, 1);
        HMODULE module = LoadLanguageLibrary(L"tabrixres.dll");
        ASSERT_NE(module, nullptr) << c.lang;
        // Makes the loaded library the place LoadString takes its text from while the scope below
        // lasts. The inner block ends that scope before FreeLibrary, so the current state does not
        // point to a freed module.
        ModuleState state{GetModuleHandle(nullptr), module};
        {
            ScopedModuleState scope(&state);
            CString text;
            EXPECT_TRUE(text.LoadString(21));
            EXPECT_EQ(text, c.general) << "LC_ALL=" << c.lcAll << " LANG=" << c.lang;
        }
        FreeLibrary(module);
    }
    // A variable that was unset is removed again and not left as an empty string, so later tests
    // see the same environment.
    if (savedAll)
        setenv("LC_ALL", oldAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
    if (savedLang)
        setenv("LANG", oldLang.c_str(), 1);
    else
        unsetenv("LANG");
}

}  // namespace
