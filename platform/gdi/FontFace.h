#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/TextLayoutCache.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// One font file at one pixel size, with its rendered glyphs cached. Metrics are whole
// pixels; glyph images are 8-bit coverage masks.
class FontFace
{
public:
    struct Glyph
    {
        int advance = 0;
        int left = 0;  // from the pen position to the image's left edge
        int top = 0;   // from the baseline up to the image's top edge
        int width = 0;
        int height = 0;
        // width x height bytes, then kCoverageSlack zero bytes: blending loads whole
        // vectors, and the slack lets it do so on the last rows as well.
        std::vector<std::uint8_t> coverage;
    };
    static constexpr std::size_t kCoverageSlack = 8;

    // Throws std::runtime_error when FreeType cannot open the file.
    FontFace(FT_LibraryRec_* library, const std::string& file, int pixelEm);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelEm() const { return m_pixelEm; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }
    int ExternalLeading() const { return m_externalLeading; }
    int AveCharWidth() { return Advance(L'x'); }
    int MaxCharWidth() const { return m_maxAdvance; }
    int UnderlineOffset() const { return m_underlineOffset; }  // below the baseline
    int UnderlineThickness() const { return m_underlineThickness; }
    bool IsFixedPitch() const { return m_fixedPitch; }
    // (ascender - descender) / em of the design, to size a font by its cell height.
    double CellToEmRatio() const { return m_cellToEm; }

    const Glyph& GetGlyph(wchar_t c)
    {
        const auto u = static_cast<std::uint32_t>(c);
        if (u < m_latinGlyphs.size() && m_latinGlyphs[u])
            return *m_latinGlyphs[u];
        return LoadGlyph(c);
    }
    int Advance(wchar_t c)
    {
        const auto u = static_cast<std::uint32_t>(c);
        if (u < m_latinAdvance.size() && m_latinAdvance[u] >= 0)
            return m_latinAdvance[u];
        return GetGlyph(c).advance;
    }
    int TextWidth(std::wstring_view text);
    // Where glyphs this font lacks come from: a face of another font at the same size, or
    // null. Each missing character is asked for once; its glyph is kept here.
    using Fallback = std::function<FontFace*(wchar_t)>;
    void SetFallback(Fallback fallback) { m_fallback = std::move(fallback); }
    bool HasGlyph(wchar_t c) const;
    // DrawText's lines for this face, kept for texts drawn again.
    TextLayoutCache& Layouts() { return m_layouts; }

private:
    const Glyph& LoadGlyph(wchar_t c);

    FT_FaceRec_* m_face = nullptr;
    int m_pixelEm = 0;
    int m_ascent = 0;
    int m_descent = 0;
    int m_externalLeading = 0;
    int m_maxAdvance = 0;
    int m_underlineOffset = 1;
    int m_underlineThickness = 1;
    bool m_fixedPitch = false;
    double m_cellToEm = 1.0;
    std::array<std::int32_t, 256> m_latinAdvance;
    std::array<const Glyph*, 256> m_latinGlyphs{};  // into m_glyphs, whose nodes stay put
    std::unordered_map<wchar_t, Glyph> m_glyphs;
    TextLayoutCache m_layouts;
    Fallback m_fallback;
};
