/*
 * Formats text through CString and compares the outcome with literals, first for printf-style
 * conversions and then for numbered message inserts. The tests reuse one CString for successive
 * calls, so a result has to replace the earlier text, while AppendFormat extends it. Edge cases
 * cover malformed conversions, long results and arguments that point into the string being
 * written.
 */
#include <gtest/gtest.h>

#include "platform/base/String.h"

namespace
{

TEST(StringFormatTest, PrintfConversions)
{
    CString s;
    s.Format(L"%s has %d styles", L"all-black", 255);
    EXPECT_EQ(s, L"all-black has 255 styles");
    s.Format(L"%.2f|%0.4f|%x|%X|%08X|%u", 3.14159, 0.5, 255u, 255u, 0xBEEFu, 4000000000u);
    EXPECT_EQ(s, L"3.14|0.5000|ff|FF|0000BEEF|4000000000");
    s.Format(L"%d,%d,%d", 10, 20, 30);
    EXPECT_EQ(s, L"10,20,30");
    s.Format(L"%s%s", L"/tmp/", CString(L"a.ctb"));  // CString passes as its characters
    EXPECT_EQ(s, L"/tmp/a.ctb");
    s.Format(L"[%5s|%-5s|%.2s|%c|%lc|%S|%ls]", L"ab", L"ab", L"abcdef", L'\u00E9', L'z', "n\xC3\xA4rrow", L"wide");
    EXPECT_EQ(s, L"[   ab|ab   |ab|\u00E9|z|n\u00E4rrow|wide]");
    // Each star takes an int from the arguments before its value: 4 and 7 give "   7", 3 and 8
    // give "8  ". The double nearest 1.005 lies just below it, so two decimals give 1.00.
    s.Format(L"%ld %lu %lld %I64d %hd %g %e %5.1f%% %*d|%-*d|%.*f", -5L, 7UL, -(1LL << 40), 1LL << 33,
             static_cast<short>(-2), 0.25, 1250.0, 99.44, 4, 7, 3, 8, 2, 1.005);
    EXPECT_EQ(s, L"-5 7 -1099511627776 8589934592 -2 0.25 1.250000e+03  99.4% "
                 L"   7|8  |1.00");
    s.Format(L"%s", static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(s, L"(null)");
}

TEST(StringFormatTest, MalformedSpecsAreShownNotInterpreted)
{
    CString s;
    s.Format(L"100%");
    EXPECT_EQ(s, L"100%");
    // An unknown conversion is copied without using up an argument, so the 3 is still there for
    // %d.
    s.Format(L"%y %d", 3);
    EXPECT_EQ(s, L"%y 3");
    int untouched = 42;
    s.Format(L"a%nb", &untouched);
    EXPECT_EQ(s, L"ab");
    EXPECT_EQ(untouched, 42);
}

TEST(StringFormatTest, LongResultsAreNotCut)
{
    const std::wstring big(5000, L'q');
    CString s;
    s.Format(L"<%s>%d", big.c_str(), 12);
    EXPECT_EQ(s.GetLength(), 5004);
    EXPECT_EQ(s.Right(4), L"q>12");
    s.Format(L"%2000d", 1);
    EXPECT_EQ(s.GetLength(), 2000);
    EXPECT_EQ(s.Right(2), L" 1");
}

TEST(StringFormatTest, FormatMayUseItsOwnText)
{
    CString s(L"abc");
    // The arguments point into the text being replaced, so the result must be complete before the
    // old buffer is overwritten or freed.
    s.Format(L"%s-%s", s.GetString(), s.GetString());
    EXPECT_EQ(s, L"abc-abc");
    s.AppendFormat(L"+%d", 5);
    EXPECT_EQ(s, L"abc-abc+5");
}

TEST(StringFormatTest, MessageInserts)
{
    CString s;
    s.FormatMessage(L"Style %1 already exists in %2.", L"Red", L"table.stb");
    EXPECT_EQ(s, L"Style Red already exists in table.stb.");
    s.FormatMessage(L"%2 before %1, %1 again", L"one", L"two");
    EXPECT_EQ(s, L"two before one, one again");
    s.FormatMessage(L"Value %1!d! must be between %2!d! and %3!.1f!: %4", 300, 0, 255.0, L"pen");
    EXPECT_EQ(s, L"Value 300 must be between 0 and 255.0: pen");
    // %2 comes first in the text, yet the arguments must be read in index order: the int 42, then
    // the CString.
    s.FormatMessage(L"%2!s! then %1!5d!|%%1 is literal|100%%", 42, CString(L"x"));
    EXPECT_EQ(s, L"x then    42|%1 is literal|100%");
    s.FormatMessage(L"%1%2", L"a", L"b");
    EXPECT_EQ(s, L"ab");
    s.FormatMessage(L"%10 after nine", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"ten");
    EXPECT_EQ(s, L"ten after nine");
    s.FormatMessage(L"only %3", L"skipped", L"also skipped", L"third");
    EXPECT_EQ(s, L"only third");
}

}  // namespace
