#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontEngine.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"

namespace
{

constexpr std::uint32_t kPaper = 0xFFFFFF;

// A white surface with a DC using the dialog font and black text.
class DrawTextTest : public ::testing::Test
{
protected:
    DrawTextTest() : surface(200, 80, kPaper), dc(&surface, CPoint(0, 0), Region(CRect(0, 0, 200, 80)))
    {
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
    }

    // The bounding box of every pixel that is not paper.
    CRect Ink() const
    {
        CRect box;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (surface.GetPixel(x, y) != kPaper)
                    box |= CRect(x, y, x + 1, y + 1);
        return box;
    }

    std::wstring Drawn(const wchar_t* text, int width, UINT format)
    {
        const auto lines = dc.DrawTextLines(text, -1, CRect(0, 0, width, 20), format);
        return lines.size() == 1 ? lines[0].text : L"<" + std::to_wstring(lines.size()) + L" lines>";
    }

    int LineHeight()
    {
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        return tm.tmHeight;
    }

    Surface surface;
    CDC dc;
};

TEST_F(DrawTextTest, MetricsOfTheDialogFont)
{
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 16);
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_GE(tm.tmExternalLeading, 0);
    const CSize ab = dc.GetTextExtent(L"ab");
    EXPECT_EQ(ab.cx, dc.GetTextExtent(L"a").cx + dc.GetTextExtent(L"b").cx);
    EXPECT_EQ(ab.cy, tm.tmHeight);
    EXPECT_EQ(dc.GetTextExtent(L"abcdef", 2), ab);
    EXPECT_EQ(dc.GetTextExtent(L"").cx, 0);
}

TEST_F(DrawTextTest, FontStylesAndFixedPitch)
{
    const int regular = dc.GetTextExtent(L"Plot styles").cx;
    CFont bold;
    bold.CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Any Face");
    dc.SelectObject(&bold);
    EXPECT_GT(dc.GetTextExtent(L"Plot styles").cx, regular);

    CFont mono;
    mono.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN, L"");
    dc.SelectObject(&mono);
    EXPECT_EQ(dc.GetTextExtent(L"i").cx, dc.GetTextExtent(L"W").cx);

    // A positive height asks for the cell, a negative one for the em.
    CFont cell;
    cell.CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
    dc.SelectObject(&cell);
    EXPECT_LE(LineHeight(), 20);
    EXPECT_GE(LineHeight(), 18);
    CFont points;
    points.CreatePointFont(80, L"DejaVu Sans");
    LOGFONT lf;
    points.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -11);  // 8 points at 96 dpi
}

TEST_F(DrawTextTest, CalcRectGrowsWithNarrowerWordWrap)
{
    const wchar_t* text = L"The quick brown fox jumps over the lazy dog again and again";
    auto height = [&](int width) {
        CRect r(0, 0, width, 0);
        const int h = dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        EXPECT_EQ(h, r.Height());
        EXPECT_LE(r.Width(), std::max(width, dc.GetTextExtent(L"again").cx));
        return h;
    };
    const int line = LineHeight();
    EXPECT_EQ(height(2000), line);
    const int h200 = height(200), h100 = height(100), h50 = height(50);
    EXPECT_GT(h200, line);
    EXPECT_GT(h100, h200);
    EXPECT_GT(h50, h100);
    EXPECT_EQ(h50 % line, 0);
    EXPECT_EQ(Ink(), CRect());  // DT_CALCRECT draws nothing

    // A word wider than the rectangle is not split; the rectangle widens to it.
    CRect narrow(0, 0, 5, 0);
    dc.DrawText(L"Lineweights", &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.Height(), line);
    EXPECT_EQ(narrow.Width(), dc.GetTextExtent(L"Lineweights").cx);
    // Line breaks count without DT_WORDBREAK; external leading adds to each line.
    CRect lines(0, 0, 100, 0);
    EXPECT_EQ(dc.DrawText(L"one\ntwo\r\nthree", &lines, DT_CALCRECT), 3 * line);
    EXPECT_EQ(dc.DrawText(L"one\ntwo", &lines, DT_CALCRECT | DT_SINGLELINE), line);
}

TEST_F(DrawTextTest, EllipsesShortenWhatIsDrawn)
{
    const wchar_t* path = L"C:\\very\\long\\path\\file.ctb";
    const int fileWidth = dc.GetTextExtent(L"C:\\...\\file.ctb").cx;
    const std::wstring ellipsed = Drawn(path, fileWidth + 2, DT_SINGLELINE | DT_PATH_ELLIPSIS);
    EXPECT_EQ(ellipsed.substr(ellipsed.size() - 12), L"...\\file.ctb");
    EXPECT_EQ(ellipsed.substr(0, 2), L"C:");
    EXPECT_LE(dc.GetTextExtent(ellipsed.c_str()).cx, fileWidth + 2);
    // When even the file name is too wide, the file name still stays whole.
    EXPECT_EQ(Drawn(path, 10, DT_SINGLELINE | DT_PATH_ELLIPSIS), L"...\\file.ctb");
    EXPECT_EQ(Drawn(path, 1000, DT_SINGLELINE | DT_PATH_ELLIPSIS), path);

    const std::wstring end = Drawn(L"Standard plot style table", 80, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(end.substr(end.size() - 3), L"...");
    EXPECT_EQ(end.substr(0, 3), L"Sta");
    EXPECT_LE(dc.GetTextExtent(end.c_str()).cx, 80);
    EXPECT_EQ(Drawn(L"Short", 80, DT_SINGLELINE | DT_END_ELLIPSIS), L"Short");
    // Without an ellipsis flag the text is drawn whole (and clipped).
    EXPECT_EQ(Drawn(L"Standard plot style table", 80, DT_SINGLELINE), L"Standard plot style table");
}

TEST_F(DrawTextTest, PrefixesMarkMnemonics)
{
    const auto lines = dc.DrawTextLines(L"&Edit && Save", -1, CRect(0, 0, 200, 20), DT_SINGLELINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, L"Edit & Save");
    ASSERT_EQ(lines[0].mnemonics.size(), 1u);
    EXPECT_EQ(lines[0].mnemonics[0], 0u);
    EXPECT_EQ(Drawn(L"&Edit && Save", 200, DT_SINGLELINE | DT_NOPREFIX), L"&Edit && Save");

    // The mnemonic is underlined: ink appears below the baseline under the 'E' only.
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    CRect r(0, 0, 200, 30);
    dc.DrawText(L"&E", &r, DT_SINGLELINE);
    const int underlineRow = tm.tmAscent + 1;
    int underlined = 0;
    for (int x = 0; x < dc.GetTextExtent(L"E").cx; ++x)
        underlined += surface.GetPixel(x, underlineRow) != kPaper;
    EXPECT_GE(underlined, dc.GetTextExtent(L"E").cx - 1);
    surface.Fill(kPaper);
    dc.DrawText(L"E", &r, DT_SINGLELINE);
    EXPECT_EQ(surface.GetPixel(2, underlineRow), kPaper);
}

TEST_F(DrawTextTest, AlignmentPlacesTheInk)
{
    const CRect box(10, 10, 190, 70);
    const int width = dc.GetTextExtent(L"Color").cx;
    struct Case
    {
        UINT format;
        int left;  // expected ink left edge, within a couple of pixels of side bearing
        bool middle;
    };
    const Case cases[] = {
        {DT_SINGLELINE | DT_LEFT, 10, false},
        {DT_SINGLELINE | DT_CENTER, (10 + 190 - width) / 2, false},
        {DT_SINGLELINE | DT_RIGHT, 190 - width, false},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, (10 + 190 - width) / 2, true},
    };
    for (const Case& c : cases)
    {
        surface.Fill(kPaper);
        CRect r(box);
        dc.DrawText(L"Color", &r, c.format);
        const CRect ink = Ink();
        EXPECT_NEAR(ink.left, c.left, 2) << c.format;
        EXPECT_LE(ink.right, c.left + width + 1) << c.format;
        if (c.middle)
            EXPECT_NEAR((ink.top + ink.bottom) / 2, 40, 3);
        else
            EXPECT_LT(ink.top, 10 + LineHeight());
    }
    surface.Fill(kPaper);
    CRect r(box);
    dc.DrawText(L"Color", &r, DT_SINGLELINE | DT_BOTTOM);
    EXPECT_GT(Ink().top, 70 - LineHeight());
}

TEST_F(DrawTextTest, TextIsClippedToItsRectangleUnlessNoClip)
{
    CRect r(0, 0, 12, 40);
    dc.DrawText(L"Lineweight", &r, DT_SINGLELINE);
    EXPECT_LE(Ink().right, 12);
    surface.Fill(kPaper);
    dc.DrawText(L"Lineweight", &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Ink().right, 30);
}

TEST_F(DrawTextTest, BackgroundModeAndColours)
{
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 0, 255));
    dc.SetTextColor(RGB(255, 0, 0));
    dc.TextOut(0, 0, L"W");
    const int w = dc.GetTextExtent(L"W").cx;
    EXPECT_EQ(surface.GetPixel(0, LineHeight() - 1), 0x0000FFu);  // the cell is filled
    EXPECT_EQ(surface.GetPixel(w, 0), kPaper);
    bool red = false;
    for (int y = 0; y < LineHeight(); ++y)
        for (int x = 0; x < w; ++x)
            red |= surface.GetPixel(x, y) == 0xFF0000u;
    EXPECT_TRUE(red);

    surface.Fill(kPaper);
    const CRect opaque(50, 0, 90, 20);
    dc.SetBkMode(TRANSPARENT);
    dc.ExtTextOut(52, 2, ETO_OPAQUE | ETO_CLIPPED, &opaque, L"Wide text here", 14);
    EXPECT_EQ(surface.GetPixel(89, 19), 0x0000FFu);
    EXPECT_EQ(Ink(), opaque);
}

TEST_F(DrawTextTest, TabsExpandOnlyWhenAsked)
{
    const auto plain = dc.DrawTextLines(L"a\tb", -1, CRect(0, 0, 200, 20), DT_SINGLELINE);
    const auto expanded = dc.DrawTextLines(L"a\tb", -1, CRect(0, 0, 200, 20), DT_SINGLELINE | DT_EXPANDTABS);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(expanded[0].width, 8 * tm.tmAveCharWidth + dc.GetTextExtent(L"b").cx);
    EXPECT_LT(plain[0].width, expanded[0].width);
}

TEST(FontEngineTest, MissingFamilyIsAClearError)
{
    try
    {
        FontEngine engine("No Such Family Tabrix");
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        const std::string message = e.what();
        EXPECT_NE(message.find("No Such Family Tabrix"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    }
}

}  // namespace

namespace
{

// DrawText keeps laid-out lines for texts drawn again: what it keeps must depend on
// every argument that changes the lines, so alternating calls still draw what each asks.
TEST_F(DrawTextTest, RepeatedTextsFollowTheirWidthAndFormat)
{
    auto measured = [&](const wchar_t* text, int width, UINT format) {
        CRect r(0, 0, width, 20);
        dc.DrawText(text, -1, &r, format | DT_CALCRECT);
        return r.Width();
    };
    const UINT ellipsis = DT_SINGLELINE | DT_END_ELLIPSIS;
    for (int round = 0; round < 2; ++round)
    {
        const int wide = measured(L"Lineweight 0.2500 mm", 200, ellipsis);
        const int narrow = measured(L"Lineweight 0.2500 mm", 60, ellipsis);
        EXPECT_GT(wide, 60);
        EXPECT_LE(narrow, 60);
        // Without an ellipsis flag the width plays no part.
        EXPECT_EQ(measured(L"Lineweight 0.2500 mm", 60, DT_SINGLELINE), wide);
        EXPECT_EQ(Drawn(L"&Edit", 200, DT_SINGLELINE), L"Edit");
        EXPECT_EQ(Drawn(L"&Edit", 200, DT_SINGLELINE | DT_NOPREFIX), L"&Edit");
    }
}

}  // namespace

namespace
{

// Characters the sans font lacks come from the font fontconfig ranks first for them, at
// the same size and on the same baseline, instead of the missing-glyph box.
TEST_F(DrawTextTest, CharactersTheFontLacksComeFromAFallbackFont)
{
    FontEngine& engine = FontEngine::Instance();
    if (engine.FallbackFileFor(L'\u4E2D').empty())
        GTEST_SKIP() << "no installed font has U+4E2D (scripts/install-deps.sh installs fonts-wqy-microhei)";
    FontFace& face = CFont::FaceOf(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    ASSERT_FALSE(face.HasGlyph(L'\u4E2D'));
    ASSERT_TRUE(face.HasGlyph(L'A'));
    // Two different ideographs draw different ink, which two missing-glyph boxes would not.
    auto inkOf = [&](const wchar_t* text) {
        surface.Fill(kPaper);
        CRect r(0, 0, 200, 20);
        dc.DrawText(text, -1, &r, DT_SINGLELINE | DT_NOPREFIX);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                pixels.push_back(surface.GetPixel(x, y));
        return pixels;
    };
    const auto middle = inkOf(L"\u4E2D"), text = inkOf(L"\u6587");
    EXPECT_NE(middle, text);
    EXPECT_FALSE(Ink().IsRectEmpty());
    // An ideograph is about one em wide, and its ink stays within the line's height.
    const int advance = dc.GetTextExtent(L"\u4E2D").cx;
    EXPECT_GE(advance, FontEngine::kDefaultPixelEm - 1);
    EXPECT_LE(advance, FontEngine::kDefaultPixelEm + 3);
    EXPECT_LE(Ink().bottom, LineHeight() + 1);
}

}  // namespace
