// Texts of the naming rules, the property controls and the colour dialog, read from the
// resource library as the controls read them.
#include <set>
#include <string>
#include <vector>

#include "platform/base/String.h"
#include "tests/resources/ResourceLibraryFixture.h"

namespace
{

// A missing id is reported with EXPECT_TRUE, because ASSERT_TRUE needs a void function; the caller
// then goes on with whatever text LoadString left. Call UseLibrary first, or the id is looked up
// in the program's own resources.
CString Load(UINT id)
{
    CString text;
    EXPECT_TRUE(text.LoadString(id)) << "string " << id;
    return text;
}

// Both ends belong to the range: Range(210, 213) gives 210, 211, 212 and 213. A first above last
// gives an empty list.
std::vector<UINT> Range(UINT first, UINT last)
{
    std::vector<UINT> ids;
    for (UINT id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// FormatMessage inserts with a format are written like %1!d!, so either sign left in a formatted
// text points to an insert that was not consumed. A text with an exclamation mark of its own is
// reported as well.
bool HasStrayInsert(const CString& text) { return text.Find(L'%') != -1 || text.Find(L'!') != -1; }

TEST_F(ResourceLibrary, EveryTextOfTheNamingRulesAndControlsExists)
{
    UseLibrary();
    std::vector<UINT> ids = {25,  80,  104, 105, 106, 110, 128, 130, 131, 133, 134, 135,  138,  140,  142,
                             145, 146, 147, 150, 151, 152, 153, 154, 155, 191, 220, 1501, 1502, 1700, 1701};
    for (auto range : {Range(210, 213), Range(215, 218), Range(236, 243), Range(300, 330), Range(5000, 5003)})
        ids.insert(ids.end(), range.begin(), range.end());
    for (UINT id : ids)
    {
        CString text;
        ASSERT_TRUE(text.LoadString(id)) << "string " << id;
        EXPECT_FALSE(text.Trim().IsEmpty()) << "string " << id;  // an empty one would be skipped in a list
    }
}

TEST_F(ResourceLibrary, ListTextsAreDistinctWithinTheirList)
{
    UseLibrary();
    // Texts must differ only inside one list; the same word may appear in two of them. The lambdas
    // put leading texts in front of a range: 151 before 300 to 330 makes 32 texts.
    const std::vector<std::vector<UINT>> lists = {
        {152, 131, 133, 134, 140, 135, 138, 130},  // colours
        [] {
            auto v = Range(300, 330);
            v.insert(v.begin(), 151);
            return v;
        }(),
        {153, 210, 211, 212, 213},
        {154, 215, 216, 217, 218},
        [] {
            auto v = Range(236, 243);
            v.insert(v.begin(), {155, 220});
            return v;
        }(),
        {1501, 1502},
    };
    for (const auto& list : lists)
    {
        std::set<std::wstring> seen;
        // The second member is false when the text is in the set already. Lower case is compared,
        // so two texts that differ only in capitals count as the same.
        for (UINT id : list)
            EXPECT_TRUE(seen.insert(Load(id).MakeLower().GetString()).second) << "string " << id;
    }
}

TEST_F(ResourceLibrary, NameMessagesTakeTheRejectedName)
{
    UseLibrary();
    for (UINT id : {105u, 106u, 147u})
    {
        CString message;
        message.FormatMessage(Load(id), L"Dark Lines");
        // The argument carries no quotation marks, so the stored text itself has to put them
        // around the name.
        EXPECT_NE(message.Find(L"\"Dark Lines\""), -1) << message.GetString();
        EXPECT_EQ(message.Find(L'%'), -1) << message.GetString();
    }
    // The empty-name message gets the (empty) name as well and must read cleanly.
    CString empty;
    empty.FormatMessage(Load(104), L"");
    EXPECT_FALSE(HasStrayInsert(empty)) << empty.GetString();
    EXPECT_FALSE(Load(110).IsEmpty());
}

TEST_F(ResourceLibrary, ForbiddenCharacterMessageListsEveryForbiddenCharacter)
{
    UseLibrary();
    CString message;
    message.FormatMessage(Load(106), L"a;b");
    for (wchar_t c : std::wstring(L"<>/\\\":?*|,=`;"))
        EXPECT_NE(message.Find(c), -1) << "missing " << static_cast<char>(c);
}

TEST_F(ResourceLibrary, NumberPatternsTakeANumber)
{
    UseLibrary();
    struct Case
    {
        UINT id;
        int number;
        const wchar_t* expected;
    };
    for (const Case& c : {Case{80, 17, L"17"}, Case{191, 3, L"3"}, Case{5011, 250, L"250"}})
    {
        CString text;
        text.FormatMessage(Load(c.id), c.number);
        EXPECT_NE(text.Find(c.expected), -1) << text.GetString();
        EXPECT_FALSE(HasStrayInsert(text)) << text.GetString();
    }
    // Proposed style names must themselves pass the naming rules.
    CString name;
    name.FormatMessage(Load(191), 12);
    EXPECT_EQ(name.FindOneOf(L"<>/\\\":?*|,=`;"), -1);
    // Trim changes the string it is called on, so it works on a copy; equality means there is no
    // blank at either end.
    EXPECT_EQ(name, CString(name).Trim());
}

TEST_F(ResourceLibrary, ColourDialogMessagesTakeTheirInserts)
{
    UseLibrary();
    CString rgb;
    rgb.FormatMessage(Load(5012), 10, 20, 30);
    EXPECT_NE(rgb.Find(L"10,20,30"), -1) << rgb.GetString();
    CString range;
    range.FormatMessage(Load(5042), L"300", L"Red", 0, 255);
    // The zero is searched for with a blank on each side, because a bare 0 would already be found
    // in the 300.
    for (const wchar_t* part : {L"\"300\"", L"Red", L" 0 ", L"255"})
        EXPECT_NE(range.Find(part), -1) << range.GetString();
    for (UINT id : {5023u, 5024u, 5040u, 5041u})
    {
        CString text;
        text.FormatMessage(Load(id), L"typed");
        EXPECT_NE(text.Find(L"typed"), -1) << "string " << id;
        EXPECT_FALSE(HasStrayInsert(text)) << text.GetString();
    }
}

TEST_F(ResourceLibrary, PlainTextsHoldNoInserts)
{
    UseLibrary();
    // Reserved names go through a format without arguments; units are appended to a number
    // the control formats itself; the rest are shown as they are.
    std::vector<UINT> ids = {25, 110, 128, 142, 145, 146, 1501, 1502, 1700, 1701};
    for (auto range : {Range(210, 213), Range(300, 330), Range(5000, 5003)})
        ids.insert(ids.end(), range.begin(), range.end());
    for (UINT id : ids)
    {
        const CString text = Load(id);
        EXPECT_EQ(text.Find(L'%'), -1) << "string " << id << ": " << text.GetString();
        CString formatted;
        // Formatting without arguments must hand the text back unchanged, which fails as soon as
        // it holds a percent insert.
        formatted.FormatMessage(text);
        EXPECT_EQ(formatted, text) << "string " << id;
    }
    CString lineweight;
    lineweight.Format(L"%0.4f", 0.25);
    // The formatted number ends without a blank, so string 1700 must begin with one to give 0.2500
    // mm.
    EXPECT_EQ(lineweight + Load(1700), L"0.2500 mm");
}

}  // namespace
