/*
 * Exercises CString's construction, editing, searching, comparing and hashing, and its loading of
 * text by id. Many tests are tables of inputs and expected values run through one loop; others
 * edit a single string step by step, so each expectation there depends on the calls before it. The
 * last test also changes the process-wide string loader and removes it again at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "platform/base/String.h"
#include "platform/base/StringResources.h"

namespace
{

TEST(StringTest, ConstructionFromEveryKindOfSource)
{
    EXPECT_EQ(CString(), L"");
    EXPECT_EQ(CString(static_cast<const wchar_t*>(nullptr)), L"");
    EXPECT_EQ(CString(L"abcdef", 3), L"abc");
    EXPECT_EQ(CString(L'x', 4), L"xxxx");
    EXPECT_EQ(CString(L'x', 0), L"");
    EXPECT_EQ(CString(std::wstring(L"w")), L"w");
    EXPECT_EQ(CString("gr\xC3\xBC\xC3\x9F"), L"gr\u00FC\u00DF");
}

TEST(StringTest, CharacterAccessChecksRange)
{
    CString s(L"abc");
    EXPECT_EQ(s[1], L'b');
    EXPECT_EQ(s[static_cast<size_t>(2)], L'c');
    // Reading at the length is allowed and gives the terminator. Writing there throws, because it
    // would destroy the terminator.
    EXPECT_EQ(s.GetAt(3), L'\0');
    s.SetAt(0, L'X');
    EXPECT_EQ(s, L"Xbc");
    EXPECT_THROW(s.GetAt(4), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    EXPECT_THROW(s.SetAt(3, L'y'), std::out_of_range);
}

TEST(StringTest, BufferWrittenInPlaceTakesItsLengthOnRelease)
{
    CString s(L"ab");
    // The buffer keeps the old text and has room for 10 characters. ReleaseBuffer without a length
    // then finds the new end by the terminator that wcscpy wrote.
    wchar_t* p = s.GetBuffer(10);
    EXPECT_EQ(p[0], L'a');
    wcscpy(p, L"hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"hello");
    EXPECT_EQ(s.GetLength(), 5);

    p = s.GetBufferSetLength(3);
    p[2] = L'!';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, L"he!");
    // Asking for room for 0 characters must not cut the text: "he!" is still there, and the
    // release with 1 leaves "h".
    s.GetBuffer(0);
    s.ReleaseBuffer(1);
    EXPECT_EQ(s, L"h");
}

TEST(StringTest, ConcatenationAndComparison)
{
    CString s = CString(L"a") + L"b" + L'c';
    s += L"d";
    s += L'e';
    s += CString(L"f");
    EXPECT_EQ(s, L"abcdef");
    EXPECT_EQ(L"x" + CString(L"y"), L"xy");
    EXPECT_EQ(L'x' + CString(L"y"), L"xy");
    // The argument points into the buffer being extended, so growing it must not lose the source
    // before it is copied.
    s += s.GetString();  // appending itself
    EXPECT_EQ(s, L"abcdefabcdef");

    EXPECT_TRUE(CString(L"abc") == L"abc");
    EXPECT_TRUE(L"abc" == CString(L"abc"));
    EXPECT_TRUE(CString(L"abc") != L"abd");
    EXPECT_TRUE(CString(L"abc") < CString(L"abd"));
    EXPECT_TRUE(L"b" > CString(L"abc"));
    EXPECT_TRUE(CString(L"ab") <= L"ab");
    // Compare gives exactly 1 or -1, not just a value of the right sign.
    EXPECT_EQ(CString(L"b").Compare(L"a"), 1);
    EXPECT_EQ(CString(L"a").Compare(L"b"), -1);
}

TEST(StringTest, CompareNoCase)
{
    struct Case
    {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    };
    // When one text is a prefix of the other, the shorter sorts first. In the last case '[' is
    // 0x5B, between 'A' at 0x41 and 'a' at 0x61, so folding to upper case would turn the result
    // round.
    const Case cases[] = {
        {L"Style 1", L"STYLE 1", 0},
        {L"", L"", 0},
        {L"abc", L"ABCD", -1},
        {L"ABCD", L"abc", 1},
        {L"Gr\u00DCn", L"gr\u00FCN", 0},                      // Latin-1 letters
        {L"\u0141\u00F3d\u017A", L"\u0142\u00D3D\u0179", 0},  // Latin Extended-A
        {L"\u0394\u03B5\u03BB", L"\u03B4\u0395\u039B", 0},    // Greek
        {L"\u0416\u0401", L"\u0436\u0451", 0},                // Cyrillic
        {L"a", L"b", -1},
        {L"[", L"a", -1},  // compares lower-case forms: '[' < 'a'
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.expected) << c.a << L" vs " << c.b;
    }
}

TEST(StringTest, Find)
{
    const CString s(L"one,two,one");
    struct Case
    {
        int got;
        int expected;
    };
    // The commas are at 3 and 7, and the length is 11. Starting at 11 is valid and finds the empty
    // text there, while 12 or a negative start gives -1. FindOneOf returns the earliest match in
    // the string, 't' at 4, although 'w' comes first in the set.
    const Case cases[] = {
        {s.Find(L','), 3},        {s.Find(L',', 4), 7},     {s.Find(L'x'), -1},        {s.Find(L',', 11), -1},
        {s.Find(L',', -1), -1},   {s.Find(L"one", 1), 8},   {s.Find(L""), 0},          {s.Find(L"", 11), 11},
        {s.Find(L"one", 12), -1}, {s.ReverseFind(L','), 7}, {s.ReverseFind(L'x'), -1}, {s.FindOneOf(L"wt"), 4},
        {s.FindOneOf(L""), -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(StringTest, ExtractionClampsToTheString)
{
    const CString s(L"abcdef");
    EXPECT_EQ(s.Left(2), L"ab");
    EXPECT_EQ(s.Left(10), L"abcdef");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Mid(2), L"cdef");
    EXPECT_EQ(s.Mid(2, 2), L"cd");
    EXPECT_EQ(s.Mid(4, 10), L"ef");
    EXPECT_EQ(s.Mid(10), L"");
    // A negative start is moved to 0 and the count stays 3, so the result is "abc" and not the
    // single character that would be left if the count shrank too.
    EXPECT_EQ(s.Mid(-2, 3), L"abc");
    EXPECT_EQ(s.Right(2), L"ef");
    EXPECT_EQ(s.Right(10), L"abcdef");
    EXPECT_EQ(CString(L"123abc").SpanIncluding(L"0123456789"), L"123");
    EXPECT_EQ(CString(L"abc;def").SpanExcluding(L";,"), L"abc");
    EXPECT_EQ(CString(L"abc").SpanExcluding(L";"), L"abc");
}

TEST(StringTest, Trim)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* all;
        const wchar_t* left;
        const wchar_t* right;
    };
    const Case cases[] = {
        {L"  a b \t\r\n", L"a b", L"a b \t\r\n", L"  a b"},
        {L"", L"", L"", L""},
        {L" \t ", L"", L"", L""},
        {L"x", L"x", L"x", L"x"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CString(c.in).Trim(), c.all);
        EXPECT_EQ(CString(c.in).TrimLeft(), c.left);
        EXPECT_EQ(CString(c.in).TrimRight(), c.right);
    }
    EXPECT_EQ(CString(L"xxaxx").Trim(L'x'), L"a");
    EXPECT_EQ(CString(L"xxaxx").TrimLeft(L'x'), L"axx");
    EXPECT_EQ(CString(L"-+a+-").Trim(L"+-"), L"a");
    EXPECT_EQ(CString(L"-+a+-").TrimRight(L"+-"), L"-+a");
    // An empty set trims nothing; it does not fall back to white space.
    EXPECT_EQ(CString(L" a ").Trim(L""), L" a ");
}

TEST(StringTest, ReplaceReportsTheCount)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* out;
        int count;
    };
    // The search goes on after the inserted text. That is why "aaaa" gives two replacements and
    // "aa", and why replacing "b" by "bb" ends after one.
    const Case cases[] = {
        {L"a.b.c", L".", L"::", L"a::b::c", 2}, {L"aaaa", L"aa", L"a", L"aa", 2},  // non-overlapping, left to right
        {L"abc", L"x", L"y", L"abc", 0},        {L"abc", L"", L"y", L"abc", 0},    // empty pattern replaces nothing
        {L"abcabc", L"abc", L"", L"", 2},       {L"ab", L"b", L"bb", L"abb", 1},   // replacement holds the pattern
    };
    for (const Case& c : cases)
    {
        CString s(c.in);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
    CString s(L"a-b-c");
    EXPECT_EQ(s.Replace(L'-', L'+'), 2);
    EXPECT_EQ(s, L"a+b+c");
    EXPECT_EQ(s.Remove(L'+'), 2);
    EXPECT_EQ(s, L"abc");
}

TEST(StringTest, InsertDeleteAndCase)
{
    CString s(L"ace");
    // Insert and Delete return the new length. An index of 99 appends, and a count of 99 deletes
    // up to the end.
    EXPECT_EQ(s.Insert(1, L'b'), 4);
    EXPECT_EQ(s.Insert(3, L"d"), 5);
    EXPECT_EQ(s.Insert(99, L"!"), 6);
    EXPECT_EQ(s, L"abcde!");
    EXPECT_EQ(s.Delete(5), 5);
    EXPECT_EQ(s.Delete(1, 2), 3);
    EXPECT_EQ(s.Delete(2, 99), 2);
    EXPECT_EQ(s, L"ad");

    // The upper form of U+00FF is U+0178, outside Latin-1, so the case mapping has to cross that
    // border both ways.
    CString t(L"Stra\u00DFe \u00E9t\u00C9 \u0142\u00FF");
    t.MakeUpper();
    EXPECT_EQ(t, L"STRA\u00DFE \u00C9T\u00C9 \u0141\u0178");  // sharp s has no single upper form
    t.MakeLower();
    EXPECT_EQ(t, L"stra\u00DFe \u00E9t\u00E9 \u0142\u00FF");
    EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
}

TEST(StringTest, HashFollowsEquality)
{
    // The lookups use new objects with the same text, so the hash must depend on the characters
    // and not on the buffer's address.
    std::unordered_set<CString> set{CString(L"a"), CString(L"b")};
    EXPECT_EQ(set.count(CString(L"a")), 1u);
    EXPECT_EQ(set.count(CString(L"c")), 0u);
}

TEST(StringTest, LoadStringUsesTheInstalledLoader)
{
    CString s(L"keep");
    // With no loader installed the load fails and the old text stays. The same holds below when a
    // loader refuses the id.
    SetStringResourceLoader(nullptr);
    EXPECT_FALSE(s.LoadString(7));
    EXPECT_EQ(s, L"keep");

    SetStringResourceLoader([](UINT id, std::wstring& out) {
        if (id != 7)
            return false;
        out = L"Seven";
        return true;
    });
    EXPECT_TRUE(s.LoadString(7));
    EXPECT_EQ(s, L"Seven");
    EXPECT_FALSE(s.LoadString(8));
    EXPECT_EQ(s, L"Seven");
    // The loader is shared by the whole process, so it is removed to keep it out of later tests.
    SetStringResourceLoader(nullptr);
}

}  // namespace
