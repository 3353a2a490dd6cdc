/*
 * Splits text into lines by hard breaks and word wrap, then converts between character index, line
 * and x by adding up character advances. Build must run first: it fills the line list and keeps a
 * view of the text and a pointer to the font, so both must outlive the later queries. The pixel
 * queries walk a line from its start with the same advances that decided the wrap.
 */
#include "platform/ctl/EditLayout.h"

#include <algorithm>

#include "platform/gdi/FontFace.h"

int EditLayout::Advance(wchar_t c) const
{
    if (c == L'\t')
        return m_tabWidth;
    return m_face->Advance(c);
}

void EditLayout::Build(std::wstring_view shown, FontFace& face, int wrapWidth, bool multiLine)
{
    m_shown = shown;
    m_face = &face;
    m_tabWidth = face.Advance(L' ') * 8;
    m_lines.clear();
    const int n = static_cast<int>(shown.size());
    if (!multiLine)
    {
        m_lines.push_back({0, n, n});
        return;
    }
    int start = 0;
    while (true)
    {
        int end = start;
        while (end < n && shown[end] != L'\r' && shown[end] != L'\n')
            ++end;
        // Wrap the hard line [start, end) into lines no wider than wrapWidth.
        int lineStart = start;
        // With characters 10 wide and wrapWidth 30, the c of "ab cd" would reach 40, so the line
        // breaks after the space as {0, 3, 3} and "cd" is left for the push after the loop.
        while (wrapWidth > 0 && lineStart < end)
        {
            int width = 0, i = lineStart, lastSpace = -1;
            while (i < end)
            {
                const int a = Advance(shown[i]);
                // A space never forces a break and may hang past the width. The i > lineStart test
                // gives each line at least one character, so the loop ends at any width.
                if (shown[i] == L' ')
                    lastSpace = i;
                else if (width + a > wrapWidth && i > lineStart)
                    break;
                width += a;
                ++i;
            }
            if (i >= end)
                break;
            // Break after the last space before the overflow, or inside a word too long to fit.
            int next = lastSpace >= lineStart ? lastSpace + 1 : i;
            while (next < end && shown[next] == L' ')
                ++next;
            m_lines.push_back({lineStart, next - lineStart, next});
            lineStart = next;
        }
        int next = end;
        if (next < n && shown[next] == L'\r')
            ++next;
        if (next < n && shown[next] == L'\n')
            ++next;
        // Empty text, or text ending in a break, still gets an empty last line for the caret.
        m_lines.push_back({lineStart, end - lineStart, next});
        if (end >= n)
            break;
        start = next;
    }
}

int EditLayout::LineOf(int index) const
{
    for (int i = LineCount() - 1; i > 0; --i)
        if (index >= m_lines[i].start)
            return i;
    return 0;
}

int EditLayout::XOf(int index) const
{
    const Line& line = m_lines[LineOf(index)];
    int x = 0;
    const int stop = std::min(index, line.start + line.length);
    for (int i = line.start; i < stop; ++i)
        x += Advance(m_shown[i]);
    return x;
}

int EditLayout::LineWidth(int line) const
{
    if (line < 0 || line >= LineCount())
        return 0;
    const Line& l = m_lines[line];
    int x = 0;
    for (int i = l.start; i < l.start + l.length; ++i)
        x += Advance(m_shown[i]);
    return x;
}

int EditLayout::IndexAt(int line, int x) const
{
    line = std::clamp(line, 0, LineCount() - 1);
    const Line& l = m_lines[line];
    int pos = 0;
    for (int i = l.start; i < l.start + l.length; ++i)
    {
        const int a = Advance(m_shown[i]);
        if (x < pos + (a + 1) / 2)
            return i;
        pos += a;
    }
    // Past the end of a wrapped line: before its last character, which the caret at the
    // end index would show on the next line.
    const int end = l.start + l.length;
    // A hard break puts next beyond end, so equality means a wrap or the last line, which the
    // count rules out.
    const bool wrapped = end == l.next && line + 1 < LineCount();
    return wrapped && l.length > 0 ? end - 1 : end;
}
