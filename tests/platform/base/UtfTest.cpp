/*
 * Converts text between wide strings, UTF-8 and UTF-16 and compares exact code units, for valid
 * text in both directions and for malformed input.
 */
#include <gtest/gtest.h>

#include "platform/base/String.h"
#include "platform/base/Utf.h"

namespace
{

TEST(UtfTest, RoundTripsEveryPlane)
{
    // The first four characters need one, two, three and four UTF-8 bytes, and the last is the
    // highest code point. In UTF-16, U+1F600 less 0x10000 is 0xF600, which splits into D83D and
    // DE00.
    const std::wstring text = L"a\u00E9\u20AC\U0001F600\U0010FFFF";
    const std::string utf8 = WideToUtf8(text);
    EXPECT_EQ(utf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Utf8ToWide(utf8), text);
    EXPECT_EQ(CString(utf8.c_str()).ToUtf8(), utf8);

    const std::u16string utf16 = WideToUtf16(text);
    EXPECT_EQ(utf16, u"a\u00E9\u20AC\xD83D\xDE00\xDBFF\xDFFF");
    EXPECT_EQ(Utf16ToWide(utf16), text);
}

TEST(UtfTest, InvalidInputBecomesReplacementCharacters)
{
    struct Case
    {
        std::string in;
        std::wstring out;
    };
    // A rejected sequence yields one U+FFFD, not one per byte. The first literal is split because
    // 'b' would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"a\xFF"
         "b",
         L"a\uFFFDb"},                    // byte that never starts a sequence
        {"\xC3", L"\uFFFD"},              // truncated at the end
        {"\xC3(", L"\uFFFD("},            // truncated by a non-continuation byte
        {"\xC0\xAF", L"\uFFFD"},          // overlong
        {"\xED\xA0\x80", L"\uFFFD"},      // encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToWide(c.in), c.out) << testing::PrintToString(c.in);

    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToWide(u"x\xD800y"), L"x\uFFFDy");  // lone high surrogate
    EXPECT_EQ(Utf16ToWide(u"\xDC00"), L"\uFFFD");      // lone low surrogate
}

}  // namespace
