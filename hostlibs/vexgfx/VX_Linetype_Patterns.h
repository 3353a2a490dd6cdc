#pragma once
// The dash patterns of linetypes 0 ... 30 (and the two spare patterns 31 and 32, drawn
// alike): the editor's linetype list draws them and the printed style sheet strokes them,
// so both show a linetype the same way. A pattern is a total length and the lengths of
// its segments, drawn and skipped in turn; a drawn length of 0 is a dot.
#include <span>

struct LinetypePattern
{
    int nTotal;  // 0: one solid line
    int nCount;
    int anSegments[12];
};

constexpr int kLinetypePatternCount = 33;

class VX_Linetype_Patterns
{
public:
    static std::span<const LinetypePattern> all();
    // Pattern number (taken unsigned), or null beyond the table.
    static const LinetypePattern* find(int nPattern);
};
