/*
 * Opens one font file at one pixel size through FreeType, works out its metrics once, and renders
 * each glyph when it is first asked for. A lookup goes through the arrays for the first 256
 * characters, then m_glyphs, and last to FreeType or the fallback face. LoadGlyph fills those
 * caches, and measuring text uses them as well, so TextWidth may render glyphs.
 */
#include "platform/gdi/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace
{

// FreeType positions count 64 units to the pixel. 65 units become 2 pixels here and 1 in
// RoundPixels.
int CeilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int RoundPixels(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

int DesignToPixels(int units, int pixelEm, int unitsPerEm)
{
    return static_cast<int>(std::lround(static_cast<double>(units) * pixelEm / unitsPerEm));
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int pixelEm) : m_pixelEm(pixelEm)
{
    // -1 means not loaded yet; 0 cannot, because a glyph may have no advance.
    m_latinAdvance.fill(-1);
    if (FT_New_Face(library, file.c_str(), 0, &m_face) != 0)
        throw std::runtime_error("cannot open the font file '" + file + "'");
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelEm)) != 0)
    {
        // The destructor will not run after this throw, so the face is closed here.
        FT_Done_Face(m_face);
        throw std::runtime_error("the font file '" + file + "' has no size " + std::to_string(pixelEm));
    }
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    m_ascent = CeilPixels(metrics.ascender);
    // FreeType counts the descender as negative below the baseline; the sign is turned before
    // rounding up.
    m_descent = CeilPixels(-metrics.descender);
    // Needs m_ascent and m_descent, which Height() adds. Both were rounded up and may together
    // exceed the line height, hence the floor of 0.
    m_externalLeading = std::max(0, RoundPixels(metrics.height) - Height());
    m_maxAdvance = RoundPixels(metrics.max_advance);
    m_fixedPitch = FT_IS_FIXED_WIDTH(m_face);
    const int unitsPerEm = m_face->units_per_EM > 0 ? m_face->units_per_EM : 2048;
    m_cellToEm = static_cast<double>(m_face->ascender - m_face->descender) / unitsPerEm;
    // The position is negative below the baseline. With 2048 units per em, -130 at 11 pixels gives
    // 0.7, rounded to 1; the minimum of 1 keeps the line off the baseline.
    m_underlineOffset = std::max(1, DesignToPixels(-m_face->underline_position, pixelEm, unitsPerEm));
    m_underlineThickness = std::max(1, DesignToPixels(m_face->underline_thickness, pixelEm, unitsPerEm));
}

FontFace::~FontFace() { FT_Done_Face(m_face); }

const FontFace::Glyph& FontFace::LoadGlyph(wchar_t c)
{
    auto it = m_glyphs.find(c);
    if (it != m_glyphs.end())
        return it->second;
    // If loading fails this empty glyph is stored all the same, so the character takes no space
    // and is not tried again.
    Glyph glyph;
    // Control characters are never looked for elsewhere; other missing ones are.
    FontFace* other = static_cast<std::uint32_t>(c) >= 0x20 && m_fallback && !HasGlyph(c) ? m_fallback(c) : nullptr;
    if (other && other != this)
    {
        // A copy, so that this face's cache does not depend on the other one.
        glyph = other->GetGlyph(c);
    }
    else if (FT_Load_Char(m_face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0)
    {
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = RoundPixels(slot->advance.x);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height + kCoverageSlack);
        // Row by row, because FreeType's rows may be padded while coverage is packed to the
        // glyph's width.
        for (int y = 0; y < glyph.height; ++y)
            std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width,
                        bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, glyph.width);
    }
    // glyph has been moved from after this, so the arrays below are filled from the stored one.
    const Glyph& kept = m_glyphs.emplace(c, std::move(glyph)).first->second;
    const auto u = static_cast<std::uint32_t>(c);
    if (u < m_latinAdvance.size())
    {
        m_latinAdvance[u] = kept.advance;
        m_latinGlyphs[u] = &kept;
    }
    return kept;
}

bool FontFace::HasGlyph(wchar_t c) const { return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(c)) != 0; }

// A plain sum of advances: no kerning is applied between neighbours.
int FontFace::TextWidth(std::wstring_view text)
{
    int width = 0;
    for (wchar_t c : text)
        width += Advance(c);
    return width;
}
