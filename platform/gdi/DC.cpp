/*
 * Draws in software into a Surface, which is either a borrowed one or the bitmap selected into a
 * memory DC. A drawing call turns logical coordinates into surface ones with ToSurface and colours
 * into pixels with PixelOf, then lets Draw run it on a Rasterizer bound to the effective clip.
 * Selected objects, colours, origins and the caller's clip live in m_state, which SaveDC copies
 * and RestoreDC brings back. The clip is cached, so code that changes what it is built from must
 * clear m_clipValid. A default-constructed DC has no handle and draws nothing until
 * CreateCompatibleDC succeeds.
 */
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"

namespace
{

// Pixels are 0x00RRGGBB, so a set top byte cannot be mistaken for a colour, black included.
constexpr std::uint32_t kNoPixel = 0xFF000000;  // outside the source of a blit

// Maps live handles to their DCs without owning them. The table is never freed, so a DC destroyed
// during program exit can still take itself out.
std::unordered_map<HDC, CDC*>& DcTable()
{
    static auto* table = new std::unordered_map<HDC, CDC*>;
    return *table;
}

// Handles start at 0x20004 and only grow, so a deleted DC's handle is not given to the next one.
HDC NextDcHandle()
{
    static std::uintptr_t next = 0x20000;
    next += 4;
    return reinterpret_cast<HDC>(next);
}

// A negative count means the text ends at its null; otherwise exactly count characters are taken,
// so the caller must have that many.
std::wstring_view TextOf(LPCWSTR text, int count)
{
    if (!text)
        return {};
    return count < 0 ? std::wstring_view(text) : std::wstring_view(text, static_cast<std::size_t>(count));
}

CRect Normalized(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    return r;
}

// Expands a 16-bit display's 5-6-5 colour back to 8 bits a channel.
COLORREF Quantize565(COLORREF c)
{
    // Keeps the top bits and fills the freed low ones with a copy of the highest, so 255 stays
    // 255. With 5 bits, 100 keeps 12, giving 96 | 3 = 99; with 6 bits it keeps 25, giving 100 | 1
    // = 101.
    auto q = [](BYTE v, int bits) {
        const int keep = v >> (8 - bits);
        return static_cast<BYTE>((keep << (8 - bits)) | (keep >> (2 * bits - 8)));
    };
    return RGB(q(GetRValue(c), 5), q(GetGValue(c), 6), q(GetBValue(c), 5));
}

// The documented ternary raster operation: bit (P<<2 | S<<1 | D) of the code is the result.
std::uint32_t Rop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    switch (code)
    {
    case 0xCC:
        return s;
    case 0xEE:
        return s | d;
    case 0x88:
        return s & d;
    case 0x66:
        return s ^ d;
    case 0xF0:
        return p;
    case 0x55:
        return ~d & 0xFFFFFF;
    case 0x00:
        return 0;
    case 0xFF:
        return 0xFFFFFF;
    default:
        break;
    }
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
    {
        if (!(code & (1 << i)))
            continue;
        // Each set bit of the code adds the places where P, S and D match that bit's number. Code
        // 0x5A has bits 1, 3, 4 and 6, which together make P ^ D.
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    // The complements also set the top byte, which a pixel keeps at zero.
    return r & 0xFFFFFF;
}

// Compares the result bits for S = 0 with those for S = 1, which lie two places higher; a
// difference means that S matters. 0xCC gives 0x33, so it reads the source; 0x5A gives 0, so it
// does not.
bool RopUsesSource(std::uint8_t code) { return (((code >> 2) ^ code) & 0x33) != 0; }

// Halves before adding so that no channel carries into the next; the mask drops the bit shifted in
// from the neighbour. White with white gives 0xFEFEFE.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) { return ((a >> 1) & 0x7F7F7F) + ((b >> 1) & 0x7F7F7F); }

}  // namespace

// ---- life cycle ----------------------------------------------------------------------

CDC::CDC() { ResetState(); }

// The surface is borrowed and must outlive its use here. The origin is where this DC's device
// point (0,0) lies on the surface, and the clip is already in surface coordinates.
CDC::CDC(Surface* target, CPoint origin, const Region& clip) : m_target(target), m_origin(origin), m_baseClip(clip)
{
    ResetState();
    Register();
}

CDC::~CDC() { DeleteDC(); }

void CDC::Register()
{
    m_hDC = NextDcHandle();
    DcTable()[m_hDC] = this;
}

void CDC::Unregister()
{
    if (m_hDC)
        DcTable().erase(m_hDC);
    m_hDC = nullptr;
}

// Puts the stock objects in place and drops the saved levels. The bitmap is not chosen here, since
// SelectBitmap needs a registered memory DC.
void CDC::ResetState()
{
    m_state = State{};
    m_state.pen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
    m_state.brush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    m_state.font = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    m_state.palette = reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    m_saved.clear();
    m_clipValid = false;
}

CDC* CDC::FromHandle(HDC handle)
{
    auto& table = DcTable();
    auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    ResetState();
    m_memory = true;
    m_target = nullptr;
    m_origin = CPoint();
    Register();
    // Must follow Register and the setting of m_memory: SelectBitmap refuses a DC without a handle
    // or one that is not a memory DC.
    SelectBitmap(GetDefaultBitmap());
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Goes before Unregister, because the bitmap's mark is compared with m_hDC. With the handle
    // already cleared the bitmap would stay marked and other DCs would refuse it.
    ReleaseBitmap();
    Unregister();
    m_saved.clear();
    return TRUE;
}

Surface* CDC::GetSurface() const
{
    if (!m_hDC)
        return nullptr;
    if (!m_memory)
        return m_target;
    // Looked up on each call instead of being kept, so a bitmap handle that no longer resolves
    // yields null here.
    CBitmap::Data* bitmap = CBitmap::Resolve(m_state.bitmap);
    return bitmap ? &bitmap->surface : nullptr;
}

// Returns the new depth, counted from 1, which RestoreDC takes as an absolute level; 0 means
// failure.
int CDC::SaveDC()
{
    if (!m_hDC)
        return 0;
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    const int levels = static_cast<int>(m_saved.size());
    // Positive numbers name a level, negative ones count back from the newest: with 3 levels
    // saved, -1 gives 3 and -3 gives 1. Zero fails the check below.
    const int level = savedDC < 0 ? levels + savedDC + 1 : savedDC;
    if (level < 1 || level > levels)
        return FALSE;
    State restored = m_saved[level - 1];
    // The restored level goes too, along with the ones saved after it.
    m_saved.resize(level - 1);
    const HBITMAP bitmap = restored.bitmap;
    // The current bitmap is kept through the assignment so that SelectBitmap can release it and
    // mark the saved one. If the saved one can no longer be selected, the current one stays.
    restored.bitmap = m_state.bitmap;
    m_state = std::move(restored);
    if (m_memory && bitmap != m_state.bitmap)
        SelectBitmap(bitmap);
    m_clipValid = false;
    return TRUE;
}

// ---- coordinates ---------------------------------------------------------------------

CPoint CDC::DeviceOffset() const { return m_state.viewportOrg - m_state.windowOrg; }

// Adds the DC's place on its surface to the logical shift. With viewport origin 10, window origin
// 3 and m_origin 100, logical x = 5 lands on 5 + 7 + 100 = 112.
CPoint CDC::SurfaceOffset() const { return DeviceOffset() + m_origin; }

CPoint CDC::ToSurface(int x, int y) const { return CPoint(x, y) + SurfaceOffset(); }

CRect CDC::ToSurface(const RECT& rect) const { return CRect(rect) + SurfaceOffset(); }

// The clip stays valid when an origin moves, since it is held in surface coordinates.
CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_state.viewportOrg;
    m_state.viewportOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(m_state.viewportOrg.x + dx, m_state.viewportOrg.y + dy);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_state.windowOrg;
    m_state.windowOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy) { return SetWindowOrg(m_state.windowOrg.x + dx, m_state.windowOrg.y + dy); }

// Device coordinates are relative to this DC, so m_origin is left out. A null array ends the loop
// at once.
void CDC::LPtoDP(LPPOINT points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = CPoint(points[i]) + DeviceOffset();
}

void CDC::LPtoDP(LPRECT rect) const
{
    if (rect)
        *rect = CRect(*rect) + DeviceOffset();
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = CPoint(points[i]) - DeviceOffset();
}

void CDC::DPtoLP(LPRECT rect) const
{
    if (rect)
        *rect = CRect(*rect) - DeviceOffset();
}

void CDC::HIMETRICtoDP(LPSIZE size) const
{
    if (!size)
        return;
    size->cx = HimetricToPixels(size->cx);
    size->cy = HimetricToPixels(size->cy);
}

void CDC::DPtoHIMETRIC(LPSIZE size) const
{
    if (!size)
        return;
    size->cx = PixelsToHimetric(size->cx);
    size->cy = PixelsToHimetric(size->cy);
}

// ---- clipping ------------------------------------------------------------------------

Region CDC::WholeDevice() const
{
    // A memory DC covers its whole bitmap, or nothing without one. Otherwise the base clip is cut
    // to the surface, so drawing cannot leave either.
    const Surface* surface = GetSurface();
    Region whole = m_memory ? Region() : m_baseClip;
    if (surface)
    {
        if (m_memory)
            whole = Region(CRect(0, 0, surface->Width(), surface->Height()));
        else
            whole.Intersect(CRect(0, 0, surface->Width(), surface->Height()));
    }
    return whole;
}

// Builds the clip on demand and caches it; the returned reference shows new contents after the
// next rebuild, so a caller that needs the old ones must copy them.
const Region& CDC::EffectiveClip() const
{
    const Surface* surface = GetSurface();
    const CSize size = surface ? CSize(surface->Width(), surface->Height()) : CSize();
    // A surface may be resized under a living DC; the clip must never leave it.
    if (m_clipValid && size == m_clipSurfaceSize)
        return m_clip;
    m_clip = WholeDevice();
    if (m_state.appClip)
        m_clip.Intersect(*m_state.appClip);
    m_clipSurfaceSize = size;
    m_clipValid = true;
    return m_clip;
}

int CDC::ClipKind() const
{
    const Region& clip = EffectiveClip();
    if (clip.IsEmpty())
        return NULLREGION;
    return clip.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return RGN_ERROR;
    // Converted now, so later changes of the origins do not move the clip already set.
    const CRect rect = ToSurface(Normalized(left, top, right, bottom));
    if (m_state.appClip)
        m_state.appClip->Intersect(rect);
    else
        m_state.appClip = Region(rect);
    m_clipValid = false;
    return ClipKind();
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : RGN_ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return RGN_ERROR;
    // Subtracting needs something to subtract from, so without a caller's clip the whole device is
    // the start.
    if (!m_state.appClip)
        m_state.appClip = WholeDevice();
    m_state.appClip->Subtract(ToSurface(Normalized(left, top, right, bottom)));
    m_clipValid = false;
    return ClipKind();
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : RGN_ERROR;
}

int CDC::SelectClipRgn(const Region* region)
{
    if (!m_hDC)
        return RGN_ERROR;
    if (region)
    {
        Region clip(*region);
        // A region comes in device coordinates: the viewport and window origins do not apply, only
        // the DC's place on the surface.
        clip.Offset(m_origin.x, m_origin.y);
        m_state.appClip = std::move(clip);
    }
    else
    {
        m_state.appClip.reset();
    }
    m_clipValid = false;
    return ClipKind();
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect)
        return RGN_ERROR;
    const Region& clip = EffectiveClip();
    *rect = clip.IsEmpty() ? CRect() : clip.Bounds() - SurfaceOffset();
    return ClipKind();
}

BOOL CDC::PtVisible(int x, int y) const { return EffectiveClip().Contains(ToSurface(x, y)) ? TRUE : FALSE; }

BOOL CDC::RectVisible(LPCRECT rect) const
{
    if (!rect)
        return FALSE;
    // A copy, because Intersect would change the cached clip. One visible part is enough for TRUE.
    Region visible(EffectiveClip());
    visible.Intersect(ToSurface(*rect));
    return visible.IsEmpty() ? FALSE : TRUE;
}

// ---- objects -------------------------------------------------------------------------

HBITMAP CDC::SelectBitmap(HBITMAP bitmap)
{
    if (!m_memory || !m_hDC)
        return nullptr;
    CBitmap::Data* data = CBitmap::Resolve(bitmap);
    if (!data)
        return nullptr;
    // Permanent bitmaps may sit in several DCs at once, so they carry no owner mark; another
    // bitmap is refused while a different DC holds it.
    const bool shared = CGdiObject::IsPermanent(reinterpret_cast<HGDIOBJ>(bitmap));
    if (!shared && data->selectedInto && data->selectedInto != m_hDC)
        return nullptr;
    // Releases the old bitmap before the new one is marked; when the same bitmap is selected
    // again, its mark is thus cleared and set anew.
    ReleaseBitmap();
    if (!shared)
        data->selectedInto = m_hDC;
    const HBITMAP previous = m_state.bitmap;
    m_state.bitmap = bitmap;
    m_clipValid = false;
    return previous;
}

void CDC::ReleaseBitmap()
{
    CBitmap::Data* current = CBitmap::Resolve(m_state.bitmap);
    if (current && current->selectedInto == m_hDC)
        current->selectedInto = nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    if (!m_hDC)
        return nullptr;
    // Each slot has its own handle type, so the lambda casts to and from the general one. It
    // returns the old handle for the caller to put back later.
    auto swap = [&](auto& slot) {
        using Handle = std::remove_reference_t<decltype(slot)>;
        const HGDIOBJ previous = reinterpret_cast<HGDIOBJ>(slot);
        slot = reinterpret_cast<Handle>(object);
        return previous;
    };
    switch (::GetObjectType(object))
    {
    case OBJ_PEN:
        return swap(m_state.pen);
    case OBJ_BRUSH:
        return swap(m_state.brush);
    case OBJ_FONT:
        return swap(m_state.font);
    case OBJ_BITMAP:
        return reinterpret_cast<HGDIOBJ>(SelectBitmap(reinterpret_cast<HBITMAP>(object)));
    default:
        return nullptr;  // palettes go through SelectPalette
    }
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen)
        return nullptr;
    return CPen::FromHandle(reinterpret_cast<HPEN>(SelectObject(pen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush)
        return nullptr;
    return CBrush::FromHandle(reinterpret_cast<HBRUSH>(SelectObject(brush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font)
        return nullptr;
    return CFont::FromHandle(reinterpret_cast<HFONT>(SelectObject(font->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!bitmap)
        return nullptr;
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(SelectObject(bitmap->GetSafeHandle())));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    const HGDIOBJ stock = GetStockObject(index);
    if (!stock)
        return nullptr;
    if (::GetObjectType(stock) == OBJ_PAL)
        return CPalette::FromHandle(SelectPalette(reinterpret_cast<HPALETTE>(stock), FALSE));
    return CGdiObject::FromHandle(SelectObject(stock));
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(m_state.pen); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(m_state.brush); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(m_state.font); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(m_state.bitmap); }
CPalette* CDC::GetCurrentPalette() const { return CPalette::FromHandle(m_state.palette); }

// ---- palettes and colours ------------------------------------------------------------

HPALETTE CDC::SelectPalette(HPALETTE palette, BOOL)
{
    if (!m_hDC || !CPalette::Resolve(palette))
        return nullptr;
    const HPALETTE previous = m_state.palette;
    m_state.palette = palette;
    return previous;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    if (!palette)
        return nullptr;
    return CPalette::FromHandle(SelectPalette(static_cast<HPALETTE>(*palette), forceBackground));
}

UINT CDC::RealizePalette()
{
    if (!m_hDC)
        return GDI_ERROR;
    const CPalette::Data* palette = CPalette::Resolve(m_state.palette);
    const bool isDefault = m_state.palette == reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    // Nothing is realized without a palette display or with the default palette selected; 0
    // reports that no entries were mapped.
    if (!IsPaletteDisplay() || !palette || isDefault)
        return 0;
    return CPalette::RealizeIntoSystemPalette(*palette);
}

COLORREF CDC::GetNearestColor(COLORREF color) const
{
    // True colour draws every plain colour as it is; only palette work needs the palette.
    const int depth = GetDisplayColorDepth();
    if (depth != 8 && depth != 16 && (color & 0xFF000000) != PALETTE_INDEX_FLAG)
        return StripPaletteFlags(color);
    const CPalette::Data* palette = CPalette::Resolve(m_state.palette);
    // A palette that no longer resolves falls back to the default, which the lookups below use
    // without checking.
    if (!palette)
        palette = CPalette::Resolve(reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
    if ((color & 0xFF000000) == PALETTE_INDEX_FLAG)
    {
        const std::size_t index = color & 0xFFFF;
        // An index past the end uses entry 0: in a palette of 16, index 20 gives the first colour.
        return PaletteEntryColor(palette->entries[index < palette->entries.size() ? index : 0]);
    }
    switch (GetDisplayColorDepth())
    {
    case 8:
        // Palette-relative colours find the selected palette; plain ones the static colours.
        if (IsPaletteRelative(color))
            return PaletteEntryColor(palette->entries[palette->Nearest(StripPaletteFlags(color))]);
        return CPalette::NearestStaticColor(color);
    case 16:
        return Quantize565(StripPaletteFlags(color));
    default:
        return StripPaletteFlags(color);
    }
}

// Maps to what the display can show before changing COLORREF order to pixel order: on a true
// colour display RGB(255, 0, 0), stored as 0x000000FF, becomes 0x00FF0000.
std::uint32_t CDC::PixelOf(COLORREF color) const { return ColorToPixel(GetNearestColor(color)); }

// Stored as given and matched to the palette only when drawing, so a palette selected later still
// counts.
COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_state.textColor;
    m_state.textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_state.bkColor;
    m_state.bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int old = m_state.bkMode;
    m_state.bkMode = mode;
    return old;
}

Rasterizer::Paint CDC::SolidPaint(COLORREF color) const
{
    Rasterizer::Paint paint;
    paint.kind = Rasterizer::Paint::Kind::Solid;
    paint.color = PixelOf(color);
    return paint;
}

Rasterizer::Paint CDC::PaintOf(HBRUSH brush) const
{
    Rasterizer::Paint paint;
    const CBrush::Data* data = CBrush::Resolve(brush);
    if (!data)
        return paint;
    const LOGBRUSH& lb = data->brush;
    if (lb.lbStyle == BS_SOLID)
        return SolidPaint(lb.lbColor);
    if (lb.lbStyle == BS_HATCHED)
    {
        paint.kind = Rasterizer::Paint::Kind::Hatch;
        paint.color = PixelOf(lb.lbColor);
        paint.back = PixelOf(m_state.bkColor);
        paint.opaqueBack = m_state.bkMode == OPAQUE;
        paint.hatch = static_cast<int>(lb.lbHatch);
    }
    return paint;
}

Rasterizer::Stroke CDC::StrokeOf(HPEN pen) const
{
    Rasterizer::Stroke stroke;
    const CPen::Data* data = CPen::Resolve(pen);
    if (!data)
        return stroke;  // a deleted pen draws as the default black pen
    stroke.color = PixelOf(data->pen.lopnColor);
    // Width 0 is a legal pen and means one pixel.
    stroke.width = std::max<int>(1, data->pen.lopnWidth.x);
    // The mask strips the cap and join bits, leaving a style that can be compared with the PS_
    // values.
    stroke.style = static_cast<int>(data->pen.lopnStyle & PS_STYLE_MASK);
    return stroke;
}

bool CDC::PenIsNull() const
{
    const CPen::Data* data = CPen::Resolve(m_state.pen);
    // A pen that no longer resolves is not a null pen: StrokeOf still gives it a stroke.
    return data && (data->pen.lopnStyle & PS_STYLE_MASK) == PS_NULL;
}

// Runs fn with a rasterizer bound to surface and clip. False means there is no surface; an empty
// clip skips fn but returns true, since hidden drawing is not an error.
template <class Fn>
bool CDC::Draw(Fn&& fn) const
{
    Surface* surface = GetSurface();
    if (!surface)
        return false;
    const Region& clip = EffectiveClip();
    if (clip.IsEmpty())
        return true;
    Rasterizer raster(*surface, clip);
    fn(raster);
    return true;
}

// ---- text ----------------------------------------------------------------------------

FontFace& CDC::Face() const { return CFont::FaceOf(m_state.font); }

// With an average width of 7 a tab stop comes every 56 pixels; 0 stands for no expansion.
int CDC::TabStop(UINT format) const { return (format & DT_EXPANDTABS) ? 8 * Face().AveCharWidth() : 0; }

std::vector<TextLayout::Line> CDC::DrawTextLines(LPCWSTR text, int count, const RECT& rect, UINT format) const
{
    TextLayout layout(Face(), TabStop(format));
    return layout.Lay(TextOf(text, count), CRect(rect).Width(), format);
}

// Draws one line with its background and underlines. offsets holds the left edge of each character
// plus the total width at the end, so it needs one entry more than text; mnemonics are indexes
// into text. The clip is in logical coordinates.
void CDC::DrawTextRun(FontFace& face, CPoint topLeft, std::wstring_view text, const std::vector<int>& offsets,
                      const std::vector<std::size_t>& mnemonics, const CRect* clip, bool fillBack)
{
    const CFont::Data* font = CFont::Resolve(m_state.font);
    const std::uint32_t color = PixelOf(m_state.textColor);
    const bool binary = IsPaletteDisplay();
    Draw([&](Rasterizer& raster) {
        const CPoint o = ToSurface(topLeft.x, topLeft.y);
        CRect limit;
        if (clip)
            limit = ToSurface(*clip);
        auto limited = [&](CRect r) { return clip ? (r & limit) : r; };
        const int width = offsets.empty() ? 0 : offsets.back();
        // The background goes first, or it would cover the glyphs. limited cuts it to the clip
        // rectangle; the glyph run gets the same limit by pointer.
        if (fillBack)
            raster.FillRect(limited(CRect(o.x, o.y, o.x + width, o.y + face.Height())), PixelOf(m_state.bkColor));
        const int baseline = o.y + face.Ascent();
        raster.DrawGlyphRun(face, text, offsets.data(), CPoint(o.x, baseline), color, binary, clip ? &limit : nullptr);
        const int underlineTop = baseline + face.UnderlineOffset();
        auto underline = [&](int x0, int x1, int top) {
            raster.FillRect(limited(CRect(o.x + x0, top, o.x + x1, top + face.UnderlineThickness())), color);
        };
        // An index at or past the end is skipped, which keeps offsets[m + 1] inside the array.
        for (std::size_t m : mnemonics)
            if (m < text.size())
                underline(offsets[m], offsets[m + 1], underlineTop);
        if (font && font->font.lfUnderline)
            underline(0, width, underlineTop);
        // Strikes out a third of the ascent above the baseline: with ascent 12, 4 pixels up.
        if (font && font->font.lfStrikeOut)
            underline(0, width, baseline - face.Ascent() / 3);
    });
}

int CDC::DrawText(LPCWSTR text, int count, LPRECT rect, UINT format)
{
    if (!m_hDC || !text || !rect)
        return 0;
    FontFace& face = Face();
    const int lineHeight = face.Height() + ((format & DT_EXTERNALLEADING) ? face.ExternalLeading() : 0);
    const TextLayout layout(face, TabStop(format));
    const std::vector<TextLayout::Line>& lines =
        face.Layouts().Lines(layout, TextOf(text, count), CRect(*rect).Width(), format);
    const int total = static_cast<int>(lines.size()) * lineHeight;
    // Measures only: left and top stay, and nothing is drawn. Three lines of 16 pixels put the
    // bottom at top + 48.
    if (format & DT_CALCRECT)
    {
        int widest = 0;
        for (const auto& line : lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    const CRect bounds(*rect);
    int y = bounds.top;
    // Vertical placement needs DT_SINGLELINE; other text starts at the top. In a rectangle from 0
    // to 40 a 16 pixel line centres at (40 - 16) / 2 = 12.
    const bool placedVertically = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    if (placedVertically)
        y = (format & DT_VCENTER) ? (bounds.top + bounds.bottom - lineHeight) / 2 : bounds.bottom - lineHeight;
    const CRect* clip = (format & DT_NOCLIP) ? nullptr : &bounds;
    for (const auto& line : lines)
    {
        int x = bounds.left;
        if (format & DT_CENTER)
            x = (bounds.left + bounds.right - line.width) / 2;
        else if (format & DT_RIGHT)
            x = bounds.right - line.width;
        DrawTextRun(face, CPoint(x, y), line.text, line.offsets, line.mnemonics, clip, m_state.bkMode == OPAQUE);
        y += lineHeight;
    }
    // Placed text reports the distance from the rectangle's top to the end of the line: 12 + 16 =
    // 28 in the example above.
    return placedVertically ? y - bounds.top : total;
}

BOOL CDC::TextOut(int x, int y, LPCWSTR text, int count)
{
    if (!m_hDC || !text)
        return FALSE;
    const std::wstring_view s = TextOf(text, count);
    // A tab stop of 0, no mnemonics and no clip: the characters are drawn as they stand, with y as
    // the top of the line.
    const TextLayout layout(Face(), 0);
    DrawTextRun(layout.Face(), CPoint(x, y), s, layout.Offsets(s), {}, nullptr, m_state.bkMode == OPAQUE);
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, const int* dx)
{
    if (!m_hDC)
        return FALSE;
    const CRect bounds = rect ? CRect(*rect) : CRect();
    if (rect && (options & ETO_OPAQUE))
        Draw([&](Rasterizer& r) { r.FillRect(ToSurface(bounds), PixelOf(m_state.bkColor)); });
    if (!text || count == 0)
        return TRUE;
    const std::wstring_view s(text, count);
    std::vector<int> offsets;
    // Sums the caller's advances into left edges: 5, 7, 6 gives 0, 5, 12, 18. dx must hold count
    // values.
    if (dx)
    {
        int pos = 0;
        for (UINT i = 0; i < count; ++i)
        {
            offsets.push_back(pos);
            pos += dx[i];
        }
        offsets.push_back(pos);
    }
    else
    {
        offsets = TextLayout(Face(), 0).Offsets(s);
    }
    const bool clipped = rect && (options & ETO_CLIPPED);
    // With ETO_OPAQUE the run gets no background of its own, so a rectangle filled above is not
    // painted over.
    DrawTextRun(Face(), CPoint(x, y), s, offsets, {}, clipped ? &bounds : nullptr,
                m_state.bkMode == OPAQUE && !(options & ETO_OPAQUE));
    return TRUE;
}

CSize CDC::GetTextExtent(LPCWSTR text, int count) const
{
    FontFace& face = Face();
    return CSize(face.TextWidth(TextOf(text, count)), face.Height());
}

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const
{
    if (!metrics)
        return FALSE;
    FontFace& face = Face();
    const CFont::Data* font = CFont::Resolve(m_state.font);
    TEXTMETRICW tm;
    tm.tmHeight = face.Height();
    tm.tmAscent = face.Ascent();
    tm.tmDescent = face.Descent();
    // What the height has beyond the em: height 16 with em 13 gives 3, and the result is never
    // below 0.
    tm.tmInternalLeading = std::max(0, face.Height() - face.PixelEm());
    tm.tmExternalLeading = face.ExternalLeading();
    tm.tmAveCharWidth = face.AveCharWidth();
    tm.tmMaxCharWidth = face.MaxCharWidth();
    // Weight 0 means no preference, so it is reported as normal.
    tm.tmWeight = font ? (font->font.lfWeight ? font->font.lfWeight : FW_NORMAL) : FW_NORMAL;
    tm.tmItalic = font ? font->font.lfItalic : 0;
    tm.tmUnderlined = font ? font->font.lfUnderline : 0;
    tm.tmStruckOut = font ? font->font.lfStrikeOut : 0;
    // TMPF_FIXED_PITCH works against its name: the bit is set for fonts of variable pitch.
    tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR | (face.IsFixedPitch() ? 0 : TMPF_FIXED_PITCH) |
                                            (face.IsFixedPitch() ? FF_MODERN : FF_SWISS));
    *metrics = tm;
    return TRUE;
}

// ---- lines and shapes ----------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_state.position;
    m_state.position = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_hDC)
        return FALSE;
    const CPoint from = m_state.position;
    const Rasterizer::Stroke stroke = StrokeOf(m_state.pen);
    Draw([&](Rasterizer& r) { r.Line(ToSurface(from.x, from.y), ToSurface(x, y), stroke); });
    m_state.position = CPoint(x, y);
    return TRUE;
}

// Neither reads nor moves the current position.
BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!m_hDC || !points || count < 2)
        return FALSE;
    const Rasterizer::Stroke stroke = StrokeOf(m_state.pen);
    Draw([&](Rasterizer& r) {
        for (int i = 0; i + 1 < count; ++i)
            r.Line(ToSurface(points[i].x, points[i].y), ToSurface(points[i + 1].x, points[i + 1].y), stroke);
    });
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!m_hDC || !points || count < 2)
        return FALSE;
    std::vector<CPoint> shape;
    for (int i = 0; i < count; ++i)
        shape.push_back(ToSurface(points[i].x, points[i].y));
    const Rasterizer::Paint paint = PaintOf(m_state.brush);
    const Rasterizer::Stroke stroke = StrokeOf(m_state.pen);
    Draw([&](Rasterizer& r) {
        // Filled before the outline so that the border stays on top; the modulo closes the shape
        // from the last point to the first.
        r.FillPolygon(shape, paint);
        for (std::size_t i = 0; i < shape.size(); ++i)
            r.Line(shape[i], shape[(i + 1) % shape.size()], stroke);
    });
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return FALSE;
    const CRect r = ToSurface(Normalized(left, top, right, bottom));
    const Rasterizer::Paint paint = PaintOf(m_state.brush);
    if (PenIsNull())
    {
        // Without a pen the filled area is one pixel smaller to the right and below.
        Draw([&](Rasterizer& raster) { raster.FillRect(CRect(r.left, r.top, r.right - 1, r.bottom - 1), paint); });
        return TRUE;
    }
    const Rasterizer::Stroke stroke = StrokeOf(m_state.pen);
    const int w = stroke.width;
    Draw([&](Rasterizer& raster) {
        // The inside is inset by the pen width, since the border is drawn wholly within the
        // rectangle.
        raster.FillRect(CRect(r.left + w, r.top + w, r.right - w, r.bottom - w), paint);
        // A thin patterned pen goes through Line, which is given its style. Solid and wide pens
        // become four filled bars and show no pattern.
        if (w == 1 && stroke.style != PS_SOLID && stroke.style != PS_INSIDEFRAME)
        {
            // Right and bottom are exclusive: a rectangle from (0,0) to (10,5) has its last corner
            // pixel at (9,4).
            const CPoint corners[4] = {r.TopLeft(), CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom - 1),
                                       CPoint(r.left, r.bottom - 1)};
            for (int i = 0; i < 4; ++i)
                raster.Line(corners[i], corners[(i + 1) % 4], stroke);
            return;
        }
        // min and max keep the bars inside when the pen is thicker than the rectangle: height 3
        // with width 5 ends the top bar at 3.
        raster.FillRect(CRect(r.left, r.top, r.right, std::min<int>(r.top + w, r.bottom)), stroke.color);
        raster.FillRect(CRect(r.left, std::max<int>(r.bottom - w, r.top), r.right, r.bottom), stroke.color);
        raster.FillRect(CRect(r.left, r.top, std::min<int>(r.left + w, r.right), r.bottom), stroke.color);
        raster.FillRect(CRect(std::max<int>(r.right - w, r.left), r.top, r.right, r.bottom), stroke.color);
    });
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) { return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return FALSE;
    const CRect r = ToSurface(Normalized(left, top, right, bottom));
    const Rasterizer::Paint paint = PaintOf(m_state.brush);
    const Rasterizer::Stroke stroke = StrokeOf(m_state.pen);
    Draw([&](Rasterizer& raster) { raster.Ellipse(r, PenIsNull() ? nullptr : &stroke, paint); });
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect) { return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !brush)
        return;
    const Rasterizer::Paint paint = PaintOf(*brush);
    Draw([&](Rasterizer& r) { r.FillRect(ToSurface(*rect), paint); });
}

void CDC::FillBand(const CRect& logical, COLORREF color)
{
    const std::uint32_t pixel = PixelOf(color);
    Draw([&](Rasterizer& r) { r.FillRect(ToSurface(logical), pixel); });
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (!rect)
        return;
    // The background colour stays changed afterwards, which callers that draw text later must
    // allow for.
    SetBkColor(color);
    FillBand(Normalized(rect->left, rect->top, rect->right, rect->bottom), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Negative sizes reach to the left and up: x = 10 with cx = -4 covers 6 to 10.
    const CRect rect = Normalized(x, y, x + cx, y + cy);
    FillSolidRect(&rect, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !brush)
        return;
    const CRect r(*rect);
    if (r.IsRectEmpty())
        return;
    const Rasterizer::Paint paint = PaintOf(*brush);
    Draw([&](Rasterizer& raster) { raster.FrameRect(ToSurface(r), paint); });
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect)
        return;
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// In a 10 by 10 box at 0 the top edge covers x 0 to 8 and the right one all of column 9, so the
// two corners where the colours meet take bottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left edges stop one pixel short; the bottom and right ones run full length.
    FillBand(Normalized(x, y, x + cx - 1, y + 1), topLeft);
    FillBand(Normalized(x, y, x + 1, y + cy - 1), topLeft);
    FillBand(Normalized(x + cx - 1, y, x + cx, y + cy), bottomRight);
    FillBand(Normalized(x, y + cy - 1, x + cx, y + cy), bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    if (!rect)
        return FALSE;
    CRect r(*rect);
    // Draws one ring on r and then shrinks r by the sides drawn, so the next call lands inside it.
    // The outer border must therefore come first. Two full rings on a 20 by 20 rectangle leave 16
    // by 16.
    auto border = [&](COLORREF topLeft, COLORREF bottomRight) {
        if (r.IsRectEmpty())
            return;
        if (flags & BF_TOP)
            FillBand(CRect(r.left, r.top, r.right, r.top + 1), topLeft);
        if (flags & BF_LEFT)
            FillBand(CRect(r.left, r.top, r.left + 1, r.bottom), topLeft);
        if (flags & BF_BOTTOM)
            FillBand(CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
        if (flags & BF_RIGHT)
            FillBand(CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
        r.DeflateRect((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0, (flags & BF_RIGHT) ? 1 : 0,
                      (flags & BF_BOTTOM) ? 1 : 0);
    };
    // A flat look: flat and mono edges are one plain line; otherwise each border keeps the
    // light and dark sides of its direction.
    if (flags & (BF_FLAT | BF_MONO))
    {
        // BF_MONO wins if both flags are set, and it has no inner ring.
        const COLORREF line = GetSysColor((flags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
        if (edge & BDR_OUTER)
            border(line, line);
        if ((edge & BDR_INNER) && (flags & BF_FLAT) && !(flags & BF_MONO))
            border(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
    }
    else
    {
        if (edge & BDR_RAISEDOUTER)
            border(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        else if (edge & BDR_SUNKENOUTER)
            border(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        if (edge & BDR_RAISEDINNER)
            border(GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        else if (edge & BDR_SUNKENINNER)
            border(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    if ((flags & BF_MIDDLE) && !r.IsRectEmpty())
        FillBand(r, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    // Hands back the area left inside the borders for the caller's content.
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!rect)
        return;
    const CRect s = ToSurface(*rect);
    if (s.IsRectEmpty())
        return;
    Draw([&](Rasterizer& r) {
        auto dot = [&](int x, int y) {
            // Parity is taken from surface coordinates, so the dots of neighbouring rectangles
            // line up. XOR makes a second identical call restore the picture.
            if (((x + y) & 1) == 0)
                r.XorPlot(x, y, 0xFFFFFF);
        };
        for (int x = s.left; x < s.right; ++x)
        {
            dot(x, s.top);
            // In a rectangle one pixel high both edges are the same row; a second XOR would wipe
            // out the first.
            if (s.bottom - 1 > s.top)
                dot(x, s.bottom - 1);
        }
        // The corner pixels belong to the loop above, so this one leaves them out.
        for (int y = s.top + 1; y < s.bottom - 1; ++y)
        {
            dot(s.left, y);
            if (s.right - 1 > s.left)
                dot(s.right - 1, y);
        }
    });
}

void CDC::InvertRect(LPCRECT rect)
{
    if (!rect)
        return;
    // Inverts each colour bit, so a second call brings the old pixels back.
    Draw([&](Rasterizer& r) { r.XorRect(ToSurface(*rect), 0xFFFFFF); });
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    const CPoint p = ToSurface(x, y);
    if (!EffectiveClip().Contains(p) || !GetSurface())
        return CLR_INVALID;
    // The caller gets the colour really stored, which can differ from the request on 8 and 16 bit
    // displays.
    const COLORREF drawn = GetNearestColor(color);
    GetSurface()->SetPixel(p.x, p.y, ColorToPixel(drawn));
    return drawn;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const CPoint p = ToSurface(x, y);
    if (!EffectiveClip().Contains(p) || !GetSurface())
        return CLR_INVALID;
    return PixelToColor(GetSurface()->GetPixel(p.x, p.y));
}

// ---- bitmaps -------------------------------------------------------------------------

BOOL CDC::Blit(const CRect& dest, CDC* source, const CRect& sourceRect, DWORD rop,
               std::optional<std::uint32_t> transparent)
{
    if (!m_hDC || dest.IsRectEmpty())
        return FALSE;
    // The operation sits in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC.
    const std::uint8_t code = static_cast<std::uint8_t>((rop >> 16) & 0xFF);
    const bool usesSource = RopUsesSource(code);
    const int w = dest.Width(), h = dest.Height();
    // The source is read first: source and destination may share a surface.
    std::vector<std::uint32_t> block;
    if (usesSource)
    {
        if (!source || sourceRect.IsRectEmpty())
            return FALSE;
        const Surface* from = source->GetSurface();
        if (!from)
            return FALSE;
        const CPoint origin = source->ToSurface(sourceRect.left, sourceRect.top);
        // 64 bits keep the products below from overflowing with large sizes.
        const std::int64_t sw = sourceRect.Width(), sh = sourceRect.Height();
        block.resize(static_cast<std::size_t>(w) * h);
        for (int j = 0; j < h; ++j)
        {
            // Samples at the middle of each target pixel. Shrinking 4 rows to 2 reads rows 1 and
            // 3, enlarging 2 to 4 reads 0, 0, 1, 1, and equal sizes read row j itself.
            const int sy = origin.y + static_cast<int>((2 * j + 1) * sh / (2 * h));
            for (int i = 0; i < w; ++i)
            {
                const int sx = origin.x + static_cast<int>((2 * i + 1) * sw / (2 * w));
                // A place outside the source is marked, and the target pixel there later stays
                // untouched.
                block[static_cast<std::size_t>(j) * w + i] = from->Contains(sx, sy) ? from->GetPixel(sx, sy) : kNoPixel;
            }
        }
    }
    const Rasterizer::Paint pattern = PaintOf(m_state.brush);
    const CRect target = ToSurface(dest);
    return Draw([&](Rasterizer& r) {
        r.ForEachVisible(target, [&](const CRect& piece) {
            for (int y = piece.top; y < piece.bottom; ++y)
            {
                std::uint32_t* row = r.Target().Row(y);
                for (int x = piece.left; x < piece.right; ++x)
                {
                    std::uint32_t s = 0;
                    if (usesSource)
                    {
                        // block starts at the target's corner, so the clipped piece is counted
                        // from there.
                        s = block[static_cast<std::size_t>(y - target.top) * w + (x - target.left)];
                        if (s == kNoPixel || (transparent && s == *transparent))
                            continue;
                    }
                    std::uint32_t p = 0;
                    pattern.At(x, y, p);
                    row[x] = Rop3(code, p, s, row[x]);
                }
            }
        });
    })
               ? TRUE
               : FALSE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    return Blit(CRect(x, y, x + width, y + height), source, CRect(xSrc, ySrc, xSrc + width, ySrc + height), rop,
                std::nullopt);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    // An operation that needs a source cannot work here, since Blit gets a null one.
    if (RopUsesSource(static_cast<std::uint8_t>((rop >> 16) & 0xFF)))
        return FALSE;
    return Blit(CRect(x, y, x + width, y + height), nullptr, CRect(), rop, std::nullopt);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                     DWORD rop)
{
    // Negative sizes do not mirror the picture; they are refused.
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    return Blit(CRect(x, y, x + width, y + height), source, CRect(xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight), rop,
                std::nullopt);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, UINT transparent)
{
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    // The key is not matched to the palette, because it is compared with source pixels as they are
    // stored.
    return Blit(CRect(x, y, x + width, y + height), source, CRect(xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight),
                SRCCOPY, ColorToPixel(StripPaletteFlags(transparent)));
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush)
{
    const CBitmap::Data* data = CBitmap::Resolve(bitmap);
    if (!m_hDC || !data)
        return FALSE;
    const Surface& image = data->surface;
    // A size of 0 or less takes the image's own, and a larger one is cut to it, so the loops stay
    // within the image: 24 asked of 16 gives 16.
    const int w = std::min(size.cx > 0 ? static_cast<int>(size.cx) : image.Width(), image.Width());
    const int h = std::min(size.cy > 0 ? static_cast<int>(size.cy) : image.Height(), image.Height());
    auto isInk = [&](int x, int y) { return (image.Row(y)[x] & 0xFFFFFF) != 0xFFFFFF; };
    const CPoint o = ToSurface(pt.x, pt.y);
    Draw([&](Rasterizer& r) {
        auto plotInk = [&](int dx, int dy, std::uint32_t pixel) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (isInk(x, y))
                        r.Plot(o.x + x + dx, o.y + y + dy, pixel);
        };
        if (flags & DSS_DISABLED)
        {
            // The light copy goes first, one pixel down and right, so the dark one on top leaves
            // only its edge showing, which looks embossed.
            plotInk(1, 1, PixelOf(GetSysColor(COLOR_3DHILIGHT)));
            plotInk(0, 0, PixelOf(GetSysColor(COLOR_3DSHADOW)));
        }
        else if (flags & DSS_MONO)
        {
            const CBrush::Data* b = CBrush::Resolve(brush);
            // Without a usable brush the text colour serves as ink.
            plotInk(0, 0, PixelOf(b ? b->brush.lbColor : m_state.textColor));
        }
        else
        {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    r.Plot(o.x + x, o.y + y, image.Row(y)[x]);
        }
    });
    return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, HBRUSH brush)
{
    return bitmap ? DrawState(pt, size, static_cast<HBITMAP>(*bitmap), flags, brush) : FALSE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCWSTR text, UINT flags, BOOL prefixText, int textLength, HBRUSH brush)
{
    if (!m_hDC || !text)
        return FALSE;
    const int count = textLength > 0 ? textLength : -1;
    UINT format = DT_SINGLELINE | DT_NOCLIP;
    if (!prefixText)
        format |= DT_NOPREFIX;
    if (flags & DSS_HIDEPREFIX)
        format |= DT_HIDEPREFIX;
    CRect rect(pt, size);
    const COLORREF oldColor = m_state.textColor;
    // Transparent, or the second pass of disabled text would paint its background over the first.
    const int oldMode = SetBkMode(TRANSPARENT);
    if (flags & DSS_DISABLED)
    {
        SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        CRect shifted = rect + CPoint(1, 1);
        DrawText(text, count, &shifted, format);
        SetTextColor(GetSysColor(COLOR_3DSHADOW));
    }
    else if (flags & DSS_MONO)
    {
        const CBrush::Data* b = CBrush::Resolve(brush);
        if (b)
            SetTextColor(b->brush.lbColor);
    }
    DrawText(text, count, &rect, format);
    SetTextColor(oldColor);
    SetBkMode(oldMode);
    return TRUE;
}

BOOL CDC::DrawSurface(int x, int y, const Surface& source, const RECT& sourceRect, const Surface* mask,
                      COLORREF background, COLORREF blend)
{
    if (!m_hDC)
        return FALSE;
    const CRect from = CRect(sourceRect) & CRect(0, 0, source.Width(), source.Height());
    if (from.IsRectEmpty())
        return FALSE;
    // What was cut from the source's left and top moves the target as well: a source left of -3
    // starts drawing at x + 3.
    const CPoint o = ToSurface(x + (from.left - sourceRect.left), y + (from.top - sourceRect.top));
    const CRect target(o, from.Size());
    const bool withBackground = background != CLR_NONE;
    const std::uint32_t back = withBackground ? PixelOf(background) : 0;
    const bool withBlend = blend != CLR_NONE;
    const std::uint32_t tint = withBlend ? PixelOf(blend) : 0;
    return Draw([&](Rasterizer& r) {
        r.ForEachVisible(target, [&](const CRect& piece) {
            for (int ty = piece.top; ty < piece.bottom; ++ty)
            {
                std::uint32_t* row = r.Target().Row(ty);
                const int sy = from.top + (ty - target.top);
                for (int tx = piece.left; tx < piece.right; ++tx)
                {
                    const int sx = from.left + (tx - target.left);
                    std::uint32_t pixel = source.Row(sy)[sx];
                    // A mask pixel that is not black marks the place as transparent. The mask is
                    // read at the source's coordinates, so it must be laid out like the source.
                    if (mask && (mask->GetPixel(sx, sy) & 0xFFFFFF) != 0)
                    {
                        if (!withBackground)
                            continue;
                        pixel = back;
                    }
                    // The blend also tints the background put in place of masked pixels.
                    row[tx] = withBlend ? Mix(pixel, tint) : pixel;
                }
            }
        });
    })
               ? TRUE
               : FALSE;
}

BOOL CDC::DrawSurfaceKeyed(int x, int y, const Surface& source, const RECT& sourceRect, COLORREF transparent)
{
    if (!m_hDC)
        return FALSE;
    const CRect from = CRect(sourceRect) & CRect(0, 0, source.Width(), source.Height());
    if (from.IsRectEmpty())
        return FALSE;
    const CPoint o = ToSurface(x + (from.left - sourceRect.left), y + (from.top - sourceRect.top));
    const CRect target(o, from.Size());
    // A colour with palette flags is never a pixel's colour, so then nothing is left out.
    const bool keyed = (transparent & 0xFF000000) == 0;
    const std::uint32_t key = ColorToPixel(transparent);
    const int depth = GetDisplayColorDepth();
    const bool trueColor = depth != 8 && depth != 16;
    // Remembers the last conversion, so a run of one colour is matched to the display only once;
    // it starts with the true result for pixel 0.
    std::uint32_t lastIn = 0, lastOut = PixelOf(PixelToColor(0));
    auto drawn = [&](std::uint32_t pixel) {
        if (trueColor)
            return pixel;
        if (pixel != lastIn)
        {
            lastIn = pixel;
            lastOut = PixelOf(PixelToColor(pixel));
        }
        return lastOut;
    };
    return Draw([&](Rasterizer& r) {
        r.ForEachVisible(target, [&](const CRect& piece) {
            for (int ty = piece.top; ty < piece.bottom; ++ty)
            {
                std::uint32_t* out = r.Target().Row(ty);
                // Shifted so that the target's x indexes it directly: with from.left 4 and
                // target.left 100, in[100] is source column 4.
                const std::uint32_t* in = source.Row(from.top + (ty - target.top)) + (from.left - target.left);
                for (int tx = piece.left; tx < piece.right; ++tx)
                {
                    const std::uint32_t pixel = in[tx] & 0xFFFFFF;
                    // The key is compared with the source pixel before that is matched to the
                    // display.
                    if (!keyed || pixel != key)
                        out[tx] = drawn(pixel);
                }
            }
        });
    })
               ? TRUE
               : FALSE;
}

int CDC::GetDeviceCaps(int index) const
{
    const bool palette = IsPaletteDisplay();
    switch (index)
    {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        // Millimetres from pixels at 25.4 to the inch, in whole numbers: 1920 pixels at 96 dpi
        // give 1920 * 254 / 960 = 508.
        return GetSystemMetrics(SM_CXSCREEN) * 254 / (kScreenDpi * 10);
    case VERTSIZE:
        return GetSystemMetrics(SM_CYSCREEN) * 254 / (kScreenDpi * 10);
    case BITSPIXEL:
        return GetDisplayColorDepth();
    case PLANES:
        return 1;
    case NUMCOLORS:
        return palette ? CPalette::kStaticColorCount : -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               (palette ? RC_PALETTE : 0);
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kScreenDpi;
    case SIZEPALETTE:
        return palette ? CPalette::kSystemPaletteSize : 0;
    case NUMRESERVED:
        return palette ? CPalette::kStaticColorCount : 0;
    case COLORRES:
        return palette ? 18 : 24;
    default:
        return 0;
    }
}
