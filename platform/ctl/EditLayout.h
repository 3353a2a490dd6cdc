#pragma once
// Lines of an edit's text: hard breaks at "\r\n" (or a lone "\n"), and word wrap at a
// width when one is given. Positions are in pixels from the start of a line; widths
// come from the font's advances, exactly as text is drawn.
#include <string_view>
#include <vector>

class FontFace;

class EditLayout
{
public:
    struct Line
    {
        int start = 0;   // index of the first character
        int length = 0;  // characters shown, without the line break
        int next = 0;    // index where the next line starts
    };

    // `wrapWidth` 0: no wrapping. `shown` is what is drawn (the text, or password characters).
    void Build(std::wstring_view shown, FontFace& face, int wrapWidth, bool multiLine);

    const std::vector<Line>& Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // The line showing the caret at `index` (at a wrap, the later line).
    int LineOf(int index) const;
    int XOf(int index) const;  // within its line
    int LineWidth(int line) const;
    // The index nearest to x on a line.
    int IndexAt(int line, int x) const;

private:
    int Advance(wchar_t c) const;

    std::wstring_view m_shown;
    FontFace* m_face = nullptr;
    int m_tabWidth = 32;
    std::vector<Line> m_lines;
};
