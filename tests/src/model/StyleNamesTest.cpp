/*
 * Checks the rules for naming a style that is added or renamed, the object name made from a typed
 * name, and the text of a refusal. The fixture builds the program-wide reserved names before each
 * test and clears them afterwards, because the rules read that shared table. A new name is trimmed
 * first and then tested, and the first rule that applies decides.
 */
#include "src/model/StyleNames.h"

#include "platform/win/Resource.h"
#include "src/host/ReservedNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class StyleNames : public ::testing::Test
{
protected:
    void SetUp() override { g_reservedNames.Build(L"VonLayer", L"VonBlock", L"Standard"); }
    void TearDown() override { g_reservedNames.Clear(); }

    static NameVerdict Check(const CString& typed, std::vector<CString> list = {})
    {
        return CheckNewStyleName(TrimStyleName(typed), list);
    }
};

// The first member is the message to show, 0 for none, and the second tells whether the name is
// accepted. kNoMessage thus refuses without giving a reason.
constexpr NameVerdict kAccepted{0, true};
constexpr NameVerdict kNoMessage{0, false};
constexpr NameVerdict kForbidden{IDS_NAME_FORBIDDEN_CHARACTER, false};
constexpr NameVerdict kInUse{IDS_NAME_IN_USE, false};
constexpr NameVerdict kReserved{IDS_NAME_RESERVED, false};

TEST_F(StyleNames, BlanksAtBothEndsAreTrimmedBeforeTheRules)
{
    // U+3000 is the ideographic space, so trimming is not limited to ASCII blanks. The inner blank
    // stays.
    EXPECT_EQ(TrimStyleName(L"  \tPen 7 \u3000"), CString(L"Pen 7"));
    EXPECT_EQ(Check(L"  Pen 7  ", {L"Pen 6"}), kAccepted);
    EXPECT_EQ(Check(L"  Pen 6  ", {L"Pen 6"}), kInUse);
}

TEST_F(StyleNames, EveryForbiddenCharacterIsRejected)
{
    for (const wchar_t* ch = kForbiddenNameCharacters; *ch; ++ch)
    {
        const CString name = CString(L"Pen") + *ch + L"7";
        EXPECT_EQ(Check(name), kForbidden) << "character " << static_cast<int>(*ch);
    }
    // Guards the loop above, which would still pass if characters were removed from the list.
    EXPECT_EQ(std::wstring(kForbiddenNameCharacters).size(), 13u);
    EXPECT_EQ(Check(L"a<b"), kForbidden);
    EXPECT_EQ(Check(L"a,b"), kForbidden);
    EXPECT_EQ(Check(L"a;b"), kForbidden);
    EXPECT_EQ(Check(L"a`b"), kForbidden);
    EXPECT_EQ(Check(L"a-b_c.d (e)"), kAccepted);
}

// White space and an underscore count as the same character, one for one and ignoring case. An
// equal name is in use, a twin is reserved. Two blanks against one do not match, so that name is
// free.
TEST_F(StyleNames, NamesOfTheListAndTheirWhiteSpaceTwinsAreTaken)
{
    EXPECT_EQ(Check(L"dark lines", {L"Dark Lines"}), kInUse);
    EXPECT_EQ(Check(L"Dark_Lines", {L"Dark Lines"}), kReserved);
    EXPECT_EQ(Check(L"Dark Lines", {L"Dark_Lines"}), kReserved);
    EXPECT_EQ(Check(L"dark\tlines", {L"Dark_Lines"}), kReserved);
    EXPECT_EQ(Check(L"dark\u00A0lines", {L"Dark Lines"}), kReserved);
    EXPECT_EQ(Check(L"Dark  Lines", {L"Dark Lines"}), kAccepted);
}

TEST_F(StyleNames, ReservedNamesInAnyCaseAreTaken)
{
    for (const wchar_t* name : {L"normal", L"BYLAYER", L"byblock", L"vonlayer", L"VONBLOCK", L"sTANDARD"})
        EXPECT_EQ(Check(name), kReserved) << CString(name).ToUtf8();
    EXPECT_EQ(Check(L"Normal 2"), kAccepted);
}

TEST_F(StyleNames, WithoutReservedNamesNothingIsReserved)
{
    g_reservedNames.Clear();
    EXPECT_EQ(Check(L"Normal"), kAccepted);
}

// Each name breaks two rules: forbidden characters come before the list, and the list before the
// reserved names.
TEST_F(StyleNames, TheFirstRuleThatAppliesDecides)
{
    EXPECT_EQ(Check(L"Pen;1", {L"Pen;1"}), kForbidden);
    EXPECT_EQ(Check(L"normal", {L"Normal"}), kInUse);
}

TEST_F(StyleNames, EmptyOrTooLongNamesDisableOkWithoutAMessage)
{
    EXPECT_EQ(Check(L""), kNoMessage);
    EXPECT_EQ(Check(L" \t  "), kNoMessage);
    EXPECT_EQ(Check(CString(L'x', 256)), kAccepted);
    EXPECT_EQ(Check(CString(L'x', 257)), kNoMessage);
}

// Each blank gives its own underscore, and a tab stays, although the comparison of names treats it
// like a blank.
TEST_F(StyleNames, ObjectNamesAreTrimmedWithOnlyBlanksReplaced)
{
    EXPECT_EQ(MakeObjectName(L"  Dark Lines  "), CString(L"Dark_Lines"));
    EXPECT_EQ(MakeObjectName(L"a  b"), CString(L"a__b"));
    EXPECT_EQ(MakeObjectName(L"a\tb"), CString(L"a\tb"));
}

// The old name is in the list too. An exact match with it passes as no change, while "dark lines"
// finds that same entry and is in use. Unlike in adding, an empty name gets a message.
TEST_F(StyleNames, RenamesFollowTheFirstRuleThatApplies)
{
    const std::vector<CString> names{L"Standard", L"Dark Lines", L"Pen 2"};
    struct Case
    {
        const wchar_t* typed;
        UINT nMessage;
    } const cases[] = {
        {L"Dark Lines", 0},      // unchanged
        {L"  Dark Lines\t", 0},  // unchanged once trimmed
        {L"Light Lines", 0},
        {L"  Light Lines  ", 0},
        {L"Dark_Lines", 0},                // only the Add Style dialog looks at "_"
        {L"dark lines", IDS_NAME_IN_USE},  // a change of letter case only
        {L"PEN 2", IDS_NAME_IN_USE},
        {L"", IDS_NAME_EMPTY},
        {L" \u00A0 ", IDS_NAME_EMPTY},
        {L"Dark;Lines", IDS_NAME_FORBIDDEN_CHARACTER},
        {L"pen;2", IDS_NAME_FORBIDDEN_CHARACTER},  // before the list is searched
        {L"normal", IDS_NAME_RESERVED},
        {L"ByBlock", IDS_NAME_RESERVED},
        {L"standard", IDS_NAME_IN_USE},  // the listed standard style is found first
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckStyleRename(c.typed, L"Dark Lines", names), c.nMessage) << CString(c.typed).ToUtf8();
}

TEST_F(StyleNames, MessagesCarryTheName)
{
    static const char kInUseText[] = "A style named \"%1\" already exists.";
    // The size leaves out the terminating zero. The table is static, so it outlives its use as the
    // installed table.
    static const ResourceEntry kEntries[] = {
        {ResourceType::String, IDS_NAME_IN_USE, kInUseText, sizeof(kInUseText) - 1}};
    static const ResourceTable kTable{kEntries, 1};
    SetProgramResourceTable(&kTable);
    // The percent sign in the name must come through as plain text.
    EXPECT_EQ(FormatNameMessage(IDS_NAME_IN_USE, L"Pen 100%"), CString(L"A style named \"Pen 100%\" already exists."));
    EXPECT_TRUE(FormatNameMessage(IDS_NAME_RESERVED, L"Pen").IsEmpty());
    EXPECT_TRUE(FormatNameMessage(0, L"Pen").IsEmpty());
    SetProgramResourceTable(nullptr);
}

}  // namespace
