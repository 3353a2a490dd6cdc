/*
 * Turns a text into measured lines for drawing. Lay runs the steps in a fixed order: remove the
 * '&' prefixes, split into paragraphs, wrap, shorten with an ellipsis, then compute the character
 * offsets. Mnemonic positions travel along as indexes and are shifted whenever characters before
 * them are dropped. Widths come from the font face, with tabs worked out here.
 */
#include "platform/gdi/TextLayout.h"

#include <algorithm>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/GdiDefs.h"

namespace
{

bool IsBreakSpace(wchar_t c) { return c == L' ' || c == L'\t'; }

std::vector<std::wstring_view> SplitParagraphs(std::wstring_view text)
{
    std::vector<std::wstring_view> paragraphs;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the last paragraph.
    // "\r\n" counts as one break, and a lone '\r' or '\n' as one too.
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text[i] != L'\n' && text[i] != L'\r')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == L'\r' && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    // A final line break ends the last line; it does not open another.
    if (paragraphs.size() > 1 && paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

}  // namespace

TextLayout::TextLayout(FontFace& face, int tabStop) : m_face(face), m_tabStop(tabStop) {}

// Mnemonics are positions in the returned text, not in the input: "Save &As" gives "Save As" with
// 5. A doubled '&' gives one plain '&' and no mnemonic.
std::wstring TextLayout::StripPrefixes(std::wstring_view text, std::vector<std::size_t>& mnemonics)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != L'&')
        {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size())
            break;  // a trailing '&' marks nothing
        ++i;
        if (text[i] != L'&')
            mnemonics.push_back(out.size());
        out += text[i];
    }
    return out;
}

// Returns one entry more than there are characters; entry i is the left edge of character i and
// the last is the total width.
std::vector<int> TextLayout::Offsets(std::wstring_view text) const
{
    std::vector<int> offsets;
    offsets.reserve(text.size() + 1);
    int x = 0;
    for (wchar_t c : text)
    {
        offsets.push_back(x);
        if (c == L'\t')
            x = m_tabStop > 0 ? (x / m_tabStop + 1) * m_tabStop : x + m_face.Advance(L' ');
        else
            x += m_face.Advance(c);
    }
    offsets.push_back(x);
    return offsets;
}

int TextLayout::Width(std::wstring_view text) const
{
    if (text.find(L'\t') == std::wstring_view::npos)
        return m_face.TextWidth(text);
    return Offsets(text).back();
}

// Fills lines greedily with words, each tried together with the spaces before it. At 10 per
// character and a width of 55, "aa bb cc" gives {0,5} and {6,8}: "aa bb" takes 50, and the third
// word would make 80.
std::vector<TextLayout::Range> TextLayout::Wrap(std::wstring_view paragraph, int maxWidth) const
{
    std::vector<Range> lines;
    std::size_t lineBegin = 0, i = 0;
    std::size_t lineEnd = 0;  // end of the last word that fits
    while (i < paragraph.size())
    {
        std::size_t wordEnd = i;
        while (wordEnd < paragraph.size() && IsBreakSpace(paragraph[wordEnd]))
            ++wordEnd;
        while (wordEnd < paragraph.size() && !IsBreakSpace(paragraph[wordEnd]))
            ++wordEnd;
        const bool fits = Width(paragraph.substr(lineBegin, wordEnd - lineBegin)) <= maxWidth;
        // lineEnd equal to lineBegin means the line has no word yet. Taking the word regardless
        // also guarantees progress, as i would otherwise stay where it is.
        if (fits || lineEnd == lineBegin)
        {
            // A word wider than the line stands alone on it rather than being split.
            lineEnd = wordEnd;
            i = wordEnd;
            continue;
        }
        lines.push_back({lineBegin, lineEnd});
        lineBegin = lineEnd;
        // The spaces at a break belong to neither line, while those that open the paragraph stay
        // on the first.
        while (lineBegin < paragraph.size() && IsBreakSpace(paragraph[lineBegin]))
            ++lineBegin;
        lineEnd = lineBegin;
        i = lineBegin;
    }
    // An empty paragraph still gives one empty line; trailing spaces that did not fit give none.
    if (lineEnd > lineBegin || lines.empty())
        lines.push_back({lineBegin, lineEnd});
    return lines;
}

std::wstring TextLayout::EndEllipsis(const std::wstring& text, int maxWidth, bool wholeWords, std::size_t& kept) const
{
    const std::vector<int> offsets = Offsets(text);
    const int ellipsis = Width(kEllipsis);
    // A cut at n splits or drops a word when the character after it is not a space.
    auto cutsWord = [&](std::size_t n) { return n > 0 && n < text.size() && !IsBreakSpace(text[n]); };
    std::size_t n = text.size();
    // At 10 per character, an ellipsis of 30 and a width of 80, "one two" is cut to 5 characters,
    // or to 3 with wholeWords, since 5 and 4 both stop before a letter. If nothing fits, the
    // ellipsis stands alone, even when it is itself too wide.
    while (n > 0 && (offsets[n] + ellipsis > maxWidth || (wholeWords && cutsWord(n))))
        --n;
    kept = n;
    return text.substr(0, n) + std::wstring(kEllipsis);
}

std::wstring TextLayout::PathEllipsis(const std::wstring& text, int maxWidth, std::size_t& kept) const
{
    const std::size_t separator = text.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return EndEllipsis(text, maxWidth, false, kept);
    // The file name stays whole; the folders before it give way from their end.
    const std::wstring tail = std::wstring(kEllipsis) + text.substr(separator);
    const int tailWidth = Width(tail);
    const std::vector<int> offsets = Offsets(text);
    std::size_t n = separator;
    while (n > 0 && offsets[n] + tailWidth > maxWidth)
        --n;
    kept = n;
    return text.substr(0, n) + tail;
}

void TextLayout::Ellipsize(Line& line, int maxWidth, UINT format) const
{
    if (line.width <= maxWidth)
        return;
    std::size_t kept = line.text.size();
    // When several flags are set, the path form wins over the end form, and that over the word
    // form.
    if (format & DT_PATH_ELLIPSIS)
        line.text = PathEllipsis(line.text, maxWidth, kept);
    else if (format & DT_END_ELLIPSIS)
        line.text = EndEllipsis(line.text, maxWidth, false, kept);
    else if (format & DT_WORD_ELLIPSIS)
        line.text = EndEllipsis(line.text, maxWidth, true, kept);
    else
        return;
    // From kept on, the text was cut or shifted, so those positions no longer point at their
    // characters.
    std::erase_if(line.mnemonics, [&](std::size_t i) { return i >= kept; });
    line.width = Width(line.text);
}

std::vector<TextLayout::Line> TextLayout::Lay(std::wstring_view text, int maxWidth, UINT format) const
{
    std::wstring plain;
    std::vector<std::size_t> mnemonics;
    if (format & DT_NOPREFIX)
        plain = text;
    else
        plain = StripPrefixes(text, mnemonics);
    // The '&' characters are already gone from the text; only the marks are dropped.
    if (format & DT_HIDEPREFIX)
        mnemonics.clear();

    std::vector<Line> lines;
    auto addLine = [&](std::size_t begin, std::size_t end) {
        Line line;
        line.text = plain.substr(begin, end - begin);
        // Positions become relative to the line: 7 in a line that begins at 6 is stored as 1. A
        // mnemonic on a space removed by wrapping lands in no line.
        for (std::size_t m : mnemonics)
            if (m >= begin && m < end)
                line.mnemonics.push_back(m - begin);
        line.width = Width(line.text);
        lines.push_back(std::move(line));
    };

    if (format & DT_SINGLELINE)
    {
        // Line breaks vanish without a space in their place, so "a\nb" becomes "ab", and the
        // mnemonics after them move down. Word wrapping is not applied here.
        std::wstring joined;
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < plain.size(); ++i)
        {
            if (plain[i] == L'\r' || plain[i] == L'\n')
                continue;
            if (std::find(mnemonics.begin(), mnemonics.end(), i) != mnemonics.end())
                kept.push_back(joined.size());
            joined += plain[i];
        }
        plain = std::move(joined);
        mnemonics = std::move(kept);
        addLine(0, plain.size());
    }
    else
    {
        const std::wstring_view all(plain);
        for (std::wstring_view paragraph : SplitParagraphs(all))
        {
            // Paragraphs are views into plain, so the distance between the pointers gives their
            // position, which addLine needs to find the mnemonics. plain must not change while
            // they are in use.
            const std::size_t offset = static_cast<std::size_t>(paragraph.data() - all.data());
            if (format & DT_WORDBREAK)
            {
                for (const Range& r : Wrap(paragraph, maxWidth))
                    addLine(offset + r.begin, offset + r.end);
            }
            else
            {
                addLine(offset, offset + paragraph.size());
            }
        }
    }
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
        for (Line& line : lines)
            Ellipsize(line, maxWidth, format);
    // Comes last because shortening replaces the text, and the offsets must match what is finally
    // drawn.
    for (Line& line : lines)
        line.offsets = Offsets(line.text);
    return lines;
}
