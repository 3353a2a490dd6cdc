#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

class FontFace;

// Breaks text into the lines DrawText draws: mnemonic prefixes, line breaks, word wrap,
// tab expansion and ellipses, measured with one face.
class TextLayout
{
public:
    struct Line
    {
        std::wstring text;                   // as drawn
        std::vector<std::size_t> mnemonics;  // indexes in `text` to underline
        int width = 0;
        std::vector<int> offsets;  // the left edge of each character of `text`, then its end
    };

    // `tabStop` is the tab spacing in pixels; 0 draws a tab as a space.
    TextLayout(FontFace& face, int tabStop);

    std::vector<Line> Lay(std::wstring_view text, int maxWidth, UINT format) const;
    int TabStop() const { return m_tabStop; }
    FontFace& Face() const { return m_face; }
    int Width(std::wstring_view text) const;
    // The left edge of each character and, last, the end of the text.
    std::vector<int> Offsets(std::wstring_view text) const;

    // '&x' marks x as the mnemonic, '&&' is a literal '&'.
    static std::wstring StripPrefixes(std::wstring_view text, std::vector<std::size_t>& mnemonics);
    static constexpr std::wstring_view kEllipsis = L"...";

private:
    struct Range
    {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Range> Wrap(std::wstring_view paragraph, int maxWidth) const;
    void Ellipsize(Line& line, int maxWidth, UINT format) const;
    std::wstring EndEllipsis(const std::wstring& text, int maxWidth, bool wholeWords, std::size_t& kept) const;
    std::wstring PathEllipsis(const std::wstring& text, int maxWidth, std::size_t& kept) const;

    FontFace& m_face;
    int m_tabStop;
};
