#pragma once
// The style names a user may not give: the by-layer name, the by-block name and the
// standard style's name, each in its translated and its fixed form.
#include "hostlibs/plotcfg/StyleNameRules.h"
#include "platform/base/String.h"

#include <array>

class CReservedNames
{
public:
    static constexpr int kPairCount = 3;
    static constexpr int kByLayerPair = 0;
    static constexpr int kByBlockPair = 1;
    static constexpr int kStandardPair = 2;
    // The fixed forms, by pair; they are reserved in every language.
    static constexpr std::array<const wchar_t*, kPairCount> kFixedNames = CStyleNameRules::fixed_reserved_names;

    // Entries 0..2 become the translated forms, 3..5 "ByLayer", "ByBlock", "Normal".
    void Build(const CString& byLayer, const CString& byBlock, const CString& standard);
    // Absent again: every lookup finds nothing.
    void Clear();
    bool IsBuilt() const { return m_bBuilt; }

    // Entry i (0..5), or null when the names are absent or i is outside the table.
    const wchar_t* Get(int i) const;
    // name equals either form of pair (0..2), ignoring case.
    bool IsReservedName(const wchar_t* name, int pair) const;
    // The standard style's name: its translated form, or "Normal".
    const wchar_t* GetReservedName(bool translated) const;

private:
    static constexpr int kEntryCount = 2 * kPairCount;

    std::array<CString, kEntryCount> m_aNames;
    bool m_bBuilt = false;
};

// The module's reserved names, built when it starts and cleared when it stops.
extern CReservedNames g_reservedNames;

// The program-wide lookups, over g_reservedNames.
const wchar_t* GetReservedName(bool translated);
bool IsReservedName(const wchar_t* name, int pair);
