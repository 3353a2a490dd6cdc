/*
 * Palette entries live in a Data payload behind a handle, and one process-wide table of 256
 * entries stands for the system palette. Members reach their entries by looking the handle up on
 * each call, so a dead handle yields zero or an invalid index. Colour matching, for a logical
 * palette and for the static colours alike, runs through one linear search.
 * RealizeIntoSystemPalette clears the free middle of the shared table and refills it, which is
 * what GetSystemPaletteEntries then reports.
 */
#include "platform/gdi/Palette.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

// The free slots are 256 - 20 = 236 entries, indices 10 to 245, between the two halves of the
// static colours.
constexpr int kFreeFirst = 10;
constexpr int kFreeCount = CPalette::kSystemPaletteSize - CPalette::kStaticColorCount;

PALETTEENTRY Entry(BYTE r, BYTE g, BYTE b) { return PALETTEENTRY{r, g, b, 0}; }

// Squared RGB distance. The root is left out because results are only compared with each other,
// and the largest value, 3 * 255 * 255 = 195075, fits an int easily.
int Distance(const PALETTEENTRY& e, COLORREF c)
{
    const int dr = e.peRed - GetRValue(c);
    const int dg = e.peGreen - GetGValue(c);
    const int db = e.peBlue - GetBValue(c);
    return dr * dr + dg * dg + db * db;
}

template <class Entries>
UINT NearestIndex(const Entries& entries, COLORREF color)
{
    // An empty list never enters the loop, so this start value is also the answer for no match.
    UINT best = CLR_INVALID_INDEX;
    int bestDistance = std::numeric_limits<int>::max();
    for (UINT i = 0; i < entries.size(); ++i)
    {
        const int d = Distance(entries[i], color);
        // The strict comparison keeps the lowest index when several entries are equally near,
        // duplicates included.
        if (d < bestDistance)
        {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The table is built on first use, so it does not depend on the order in which static objects are
// initialized. Callers get a reference to the one shared copy and may change it.
std::array<PALETTEENTRY, CPalette::kSystemPaletteSize>& SystemPalette()
{
    static std::array<PALETTEENTRY, CPalette::kSystemPaletteSize> palette = [] {
        std::array<PALETTEENTRY, CPalette::kSystemPaletteSize> p{};
        const auto& statics = CPalette::StaticColors();
        for (int i = 0; i < 10; ++i)
        {
            p[i] = statics[i];
            // The second half goes to the top end: static colour 10 lands at 256 - 10 + 0 = 246
            // and colour 19 at 255. Everything between stays zero, which is black.
            p[CPalette::kSystemPaletteSize - 10 + i] = statics[10 + i];
        }
        return p;
    }();
    return palette;
}

}  // namespace

COLORREF PaletteEntryColor(const PALETTEENTRY& entry) { return RGB(entry.peRed, entry.peGreen, entry.peBlue); }

int CPalette::Data::Describe(int size, void* out) const
{
    // GetObject on a palette answers its entry count in a WORD.
    if (!out)
        return sizeof(WORD);
    // A buffer that is too small is left untouched rather than partly filled.
    if (size < static_cast<int>(sizeof(WORD)))
        return 0;
    const WORD count = static_cast<WORD>(entries.size());
    std::memcpy(out, &count, sizeof(WORD));
    return sizeof(WORD);
}

UINT CPalette::Data::Nearest(COLORREF color) const { return NearestIndex(entries, color); }

BOOL CPalette::CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palNumEntries == 0)
        return FALSE;
    auto data = std::make_unique<Data>();
    const PALETTEENTRY* first = palette->palPalEntry;
    // palPalEntry is the start of a variable-length array, so the caller must have palNumEntries
    // entries in memory there. They are copied, and the LOGPALETTE may be freed afterwards.
    data->entries.assign(first, first + palette->palNumEntries);
    return AttachNew(std::move(data));
}

int CPalette::GetEntryCount() const
{
    const Data* data = Resolve(*this);
    return data ? static_cast<int>(data->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    const Data* data = Resolve(*this);
    if (!data || !entries || start >= data->entries.size())
        return 0;
    // The check above guarantees start < size, so the unsigned subtraction cannot wrap. With 256
    // entries, start 250 and count 10, six entries are copied.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(data->entries.size()) - start);
    std::copy_n(data->entries.begin() + start, n, entries);
    return n;
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    // Resolve gives only const data, so writing goes through Payload. Permanent palettes are
    // refused below because their entries must stay as created.
    Data* data = static_cast<Data*>(Payload(OBJ_PAL));
    if (!data || !entries || start >= data->entries.size() || IsPermanent(m_hObject))
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(data->entries.size()) - start);
    std::copy_n(entries, n, data->entries.begin() + start);
    return n;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    const Data* data = Resolve(*this);
    return data ? data->Nearest(StripPaletteFlags(color)) : CLR_INVALID_INDEX;
}

CPalette* CPalette::FromHandle(HPALETTE handle)
{
    // Checking for a live palette first keeps the downcast below from being applied to a handle of
    // another kind, such as a pen.
    if (!Resolve(handle))
        return nullptr;
    return static_cast<CPalette*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(handle)));
}

const CPalette::Data* CPalette::Resolve(HPALETTE handle)
{
    return static_cast<const Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_PAL));
}

// Needs no CPalette object. The vector is taken by value and moved into the payload, and unlike
// CreatePalette an empty one is accepted.
HPALETTE CPalette::MakeHandle(std::vector<PALETTEENTRY> entries, bool permanent)
{
    auto data = std::make_unique<Data>();
    data->entries = std::move(entries);
    return reinterpret_cast<HPALETTE>(Register(std::move(data), permanent));
}

const std::array<PALETTEENTRY, CPalette::kStaticColorCount>& CPalette::StaticColors()
{
    // The order matters: SystemPalette puts the first ten at the bottom of the table and the last
    // ten at the top.
    static const std::array<PALETTEENTRY, kStaticColorCount> colors = {
        Entry(0, 0, 0),       Entry(128, 0, 0),     Entry(0, 128, 0),     Entry(128, 128, 0),   Entry(0, 0, 128),
        Entry(128, 0, 128),   Entry(0, 128, 128),   Entry(192, 192, 192), Entry(192, 220, 192), Entry(166, 202, 240),
        Entry(255, 251, 240), Entry(160, 160, 164), Entry(128, 128, 128), Entry(255, 0, 0),     Entry(0, 255, 0),
        Entry(255, 255, 0),   Entry(0, 0, 255),     Entry(255, 0, 255),   Entry(0, 255, 255),   Entry(255, 255, 255),
    };
    return colors;
}

COLORREF CPalette::NearestStaticColor(COLORREF color)
{
    const auto& statics = StaticColors();
    // The table is never empty, so the index is always valid here. RGB(200, 200, 200) is 192 away
    // from (192, 192, 192) and 528 from (192, 220, 192), so the grey is chosen.
    return PaletteEntryColor(statics[NearestIndex(statics, StripPaletteFlags(color))]);
}

UINT CPalette::GetSystemPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries)
{
    const auto& palette = SystemPalette();
    if (!entries || start >= palette.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(palette.size()) - start);
    std::copy_n(palette.begin() + start, n, entries);
    return n;
}

UINT CPalette::RealizeIntoSystemPalette(const Data& palette)
{
    auto& system = SystemPalette();
    // Clearing first matters when the new palette is shorter than the last one, whose remaining
    // entries would otherwise stay visible.
    ResetSystemPalette();
    const auto& statics = StaticColors();
    auto isStatic = [&](const PALETTEENTRY& e) {
        return std::any_of(statics.begin(), statics.end(), [&](const PALETTEENTRY& s) {
            return s.peRed == e.peRed && s.peGreen == e.peGreen && s.peBlue == e.peBlue;
        });
    };
    // Entries equal to a static colour collapse onto it unless they ask not to.
    UINT next = kFreeFirst;
    for (const PALETTEENTRY& entry : palette.entries)
    {
        // At index 246 the upper static colours begin, so later entries of a long palette are
        // dropped.
        if (next == kFreeFirst + kFreeCount)
            break;
        if (!(entry.peFlags & PC_NOCOLLAPSE) && isStatic(entry))
            continue;
        // Flags are not carried over. Entries that repeat each other still take a slot each, as
        // only the static colours are compared: black without PC_NOCOLLAPSE followed by two equal
        // oranges fills slots 10 and 11 and answers 2.
        system[next++] = PALETTEENTRY{entry.peRed, entry.peGreen, entry.peBlue, 0};
    }
    return next - kFreeFirst;
}

void CPalette::ResetSystemPalette()
{
    auto& system = SystemPalette();
    std::fill(system.begin() + kFreeFirst, system.begin() + kFreeFirst + kFreeCount, PALETTEENTRY{});
}
