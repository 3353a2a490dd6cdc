#pragma once
#include <array>
#include <vector>

#include "platform/gdi/GdiObject.h"

// A logical palette. On a 256-colour display the system palette holds 20 static colours
// (entries 0-9 and 246-255); realizing a palette fills the 236 entries between them.
class CPalette : public CGdiObject
{
public:
    struct Data : CGdiObject::Data
    {
        std::vector<PALETTEENTRY> entries;
        DWORD Type() const override { return OBJ_PAL; }
        int Describe(int size, void* out) const override;
        UINT Nearest(COLORREF color) const;
    };

    static constexpr int kSystemPaletteSize = 256;
    static constexpr int kStaticColorCount = 20;

    CPalette() = default;

    BOOL CreatePalette(const LOGPALETTE* palette);
    int GetEntryCount() const;
    // Both answer the number of entries copied (0 for a range outside the palette).
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
    UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries);
    // CLR_INVALID_INDEX for an empty or dead palette.
    UINT GetNearestPaletteIndex(COLORREF color) const;
    operator HPALETTE() const { return reinterpret_cast<HPALETTE>(m_hObject); }

    static CPalette* FromHandle(HPALETTE handle);
    static const Data* Resolve(HPALETTE handle);
    static HPALETTE MakeHandle(std::vector<PALETTEENTRY> entries, bool permanent);

    // The 20 colours a palette display always has, in system palette order.
    static const std::array<PALETTEENTRY, kStaticColorCount>& StaticColors();
    static COLORREF NearestStaticColor(COLORREF color);
    // The system palette of the display: static colours plus the last realized palette.
    static UINT GetSystemPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries);
    // Fills the free part from `palette` (entries equal to a static colour collapse unless
    // PC_NOCOLLAPSE); answers how many entries it took.
    static UINT RealizeIntoSystemPalette(const Data& palette);
    static void ResetSystemPalette();
};

COLORREF PaletteEntryColor(const PALETTEENTRY& entry);
