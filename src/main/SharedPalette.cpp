/*
 * Builds one 256-entry palette for a palette display and counts its users. CreateSharedPalette
 * reads the system's entries, overwrites the middle ones with a colour cube and grays, and makes a
 * CPalette if none exists yet; DeleteSharedPalette drops it with the last user. The count goes up
 * even when no palette results, so the two calls have to balance on other displays too.
 */
#include "src/main/SharedPalette.h"

#include "hostlibs/vexgfx/VX_Color_Cube.h"
#include "hostlibs/vexgfx/VX_Int_RGB.h"
#include "hostlibs/vexgfx/VX_Palette.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Palette.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

CPalette* g_pSharedPalette = nullptr;

namespace
{

int g_nSharedPaletteUsers = 0;

constexpr int kEntryCount = 256;
// The system keeps its static colours in 0..9 and 246..255; ours go in between.
constexpr int kFirstFreeEntry = 10;
// 256 less the 20 static colours, which makes entries 10 to 245.
constexpr int kFreeEntryCount = 236;
constexpr int kCubeLevels = 6;

// A logical palette header followed by room for all its entries, as CreatePalette reads it.
class CLogicalPalette
{
public:
    // LOGPALETTE declares a single entry, so the room is reckoned by hand: 4 bytes of header and
    // 256 entries of 4 bytes make 1028.
    CLogicalPalette() : m_storage(offsetof(LOGPALETTE, palPalEntry) + kEntryCount * sizeof(PALETTEENTRY))
    {
        m_pPalette = new (m_storage.data()) LOGPALETTE;
        m_pPalette->palVersion = 0x300;
        m_pPalette->palNumEntries = kEntryCount;
        std::fill_n(Entries(), kEntryCount, PALETTEENTRY{});
    }

    PALETTEENTRY* Entries() { return m_pPalette->palPalEntry; }
    const LOGPALETTE* Get() const { return m_pPalette; }

private:
    std::vector<std::byte> m_storage;
    LOGPALETTE* m_pPalette = nullptr;
};

// True when the screen gave all 256 entries of its system palette.
bool ReadSystemPalette(CLogicalPalette& palette)
{
    CDC screenDC;
    if (!screenDC.CreateCompatibleDC(nullptr))
        return false;
    const UINT count = ::GetSystemPaletteEntries(screenDC, 0, kEntryCount, palette.Entries());
    screenDC.DeleteDC();
    // A true colour screen answers 0 here, and CreateSharedPalette then makes nothing.
    return count == static_cast<UINT>(kEntryCount);
}

// The six-level colour cube followed by a gray ramp that fills the free entries.
VX_Palette MakeCubeAndGrayRamp()
{
    VX_Color_Cube cube(VX_Int_RGB(2, 2, 2), 1.0, 0);
    cube.set_levels(VX_Int_RGB(kCubeLevels, kCubeLevels, kCubeLevels));
    cube.validate();
    cube.first_index = kFirstFreeEntry;

    VX_Palette palette;
    palette.install(cube);
    // Six levels in each of three channels make 216 colours, which leaves 236 - 216 = 20 entries
    // for the grays.
    palette.add_gray_ramp(kFreeEntryCount - cube.number_of_colors());
    return palette;
}

void CopyIntoFreeEntries(const VX_Palette& colors, CLogicalPalette& palette)
{
    const int count = std::min(colors.size(), kFreeEntryCount);
    PALETTEENTRY* entries = palette.Entries() + kFirstFreeEntry;
    for (int i = 0; i < count; ++i)
    {
        const VX_Int_RGB& color = colors.get_entry(i);
        // PC_NOCOLLAPSE asks the system for an unused entry of its own for the colour before it is
        // matched to an existing one.
        entries[i] = PALETTEENTRY{static_cast<BYTE>(color.red), static_cast<BYTE>(color.green),
                                  static_cast<BYTE>(color.blue), PC_NOCOLLAPSE};
    }
}

}  // namespace

CPalette* CreateSharedPalette()
{
    ++g_nSharedPaletteUsers;
    CLogicalPalette logicalPalette;
    if (!ReadSystemPalette(logicalPalette))
        return g_pSharedPalette;

    CopyIntoFreeEntries(MakeCubeAndGrayRamp(), logicalPalette);

    if (g_pSharedPalette == nullptr)
    {
        auto* palette = new CPalette;
        // The global is set only after CreatePalette succeeds, so a non-null pointer means a
        // palette that can be selected.
        if (palette->CreatePalette(logicalPalette.Get()))
            g_pSharedPalette = palette;
        else
            delete palette;
    }
    return g_pSharedPalette;
}

void DeleteSharedPalette()
{
    // A surplus call leaves the count at 0 rather than below it, which would upset the next user's
    // count.
    if (g_nSharedPaletteUsers > 0)
        --g_nSharedPaletteUsers;
    if (g_nSharedPaletteUsers > 0)
        return;
    delete g_pSharedPalette;
    g_pSharedPalette = nullptr;
}
