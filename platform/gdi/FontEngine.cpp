#include "platform/gdi/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <stdexcept>
#include <strings.h>

#include "platform/gdi/GdiDefs.h"

namespace
{

bool HasFamily(FcPattern* match, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    return false;
}

bool FaceNameAsksMono(const WCHAR* face)
{
    std::wstring name;
    for (int i = 0; i < LF_FACESIZE && face[i]; ++i)
        name += static_cast<wchar_t>(std::towlower(face[i]));
    return name.find(L"mono") != std::wstring::npos;
}

}  // namespace

FontEngine& FontEngine::Instance()
{
    static FontEngine engine;
    return engine;
}

FontEngine::FontEngine(std::string family, std::string monoFamily)
    : m_family(std::move(family)),
      m_monoFamily(std::move(monoFamily))
{
    if (!FcInit())
        throw std::runtime_error("fontconfig could not be initialised");
    if (FT_Init_FreeType(&m_library) != 0)
        throw std::runtime_error("FreeType could not be initialised");
    std::string regular = Match(m_family, Style{});
    if (regular.empty())
    {
        FT_Done_FreeType(m_library);
        throw std::runtime_error("no font file found for \"" + m_family +
                                 "\" through fontconfig; install the package fonts-dejavu-core");
    }
    m_files[Style{}] = std::move(regular);
}

FontEngine::~FontEngine()
{
    m_faces.clear();
    if (m_fallbackFonts)
        FcFontSetDestroy(m_fallbackFonts);
    FT_Done_FreeType(m_library);
}

std::string FontEngine::Match(const std::string& family, const Style& style) const
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, style.italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    // fontconfig always offers something; only the family we asked for will do.
    if (match && HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    return file;
}

const std::string& FontEngine::FileFor(const Style& style)
{
    auto it = m_files.find(style);
    if (it != m_files.end())
        return it->second;
    std::string file = Match(style.fixedPitch ? m_monoFamily : m_family, style);
    if (file.empty() && style.fixedPitch)
        file = Match(m_family, Style{false, style.bold, style.italic});
    if (file.empty())
        file = m_files.at(Style{});
    return m_files.emplace(style, std::move(file)).first->second;
}

FontFace& FontEngine::Face(const Style& style, int pixelEm)
{
    return FaceOfFile(FileFor(style), std::clamp(pixelEm, 1, kMaxPixelEm), true);
}

FontFace& FontEngine::FaceOfFile(const std::string& file, int pixelEm, bool withFallback)
{
    auto key = std::make_tuple(file, pixelEm, withFallback);
    auto it = m_faces.find(key);
    if (it != m_faces.end())
        return *it->second;
    auto face = std::make_unique<FontFace>(m_library, file, pixelEm);
    if (withFallback)
        face->SetFallback([this, pixelEm](wchar_t c) { return FallbackFace(c, pixelEm); });
    return *m_faces.emplace(std::move(key), std::move(face)).first->second;
}

FontFace* FontEngine::FallbackFace(wchar_t c, int pixelEm)
{
    const std::string& file = FallbackFileFor(c);
    if (file.empty())
        return nullptr;
    try
    {
        return &FaceOfFile(file, pixelEm, false);
    }
    catch (const std::runtime_error&)
    {
        return nullptr;  // a listed file FreeType cannot open draws as a missing glyph
    }
}

const std::string& FontEngine::FallbackFileFor(wchar_t c)
{
    // Bounded: a text of many distinct rare characters cannot grow the table for ever.
    constexpr std::size_t kMaxRemembered = 1 << 16;
    auto it = m_fallbackFiles.find(c);
    if (it != m_fallbackFiles.end())
        return it->second;
    if (m_fallbackFiles.size() >= kMaxRemembered)
        m_fallbackFiles.clear();
    if (!m_fallbackFontsSorted)
    {
        m_fallbackFontsSorted = true;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(m_family.c_str()));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        m_fallbackFonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
    }
    std::string file;
    for (int i = 0; m_fallbackFonts && i < m_fallbackFonts->nfont && file.empty(); ++i)
    {
        FcPattern* font = m_fallbackFonts->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* path = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, c))
            continue;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
            continue;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
    }
    return m_fallbackFiles.emplace(c, std::move(file)).first->second;
}

FontEngine::Style FontEngine::StyleOf(const LOGFONTW& font)
{
    Style style;
    style.fixedPitch = (font.lfPitchAndFamily & 0x03) == FIXED_PITCH || (font.lfPitchAndFamily & 0xF0) == FF_MODERN ||
                       FaceNameAsksMono(font.lfFaceName);
    style.bold = font.lfWeight >= FW_SEMIBOLD;
    style.italic = font.lfItalic != 0;
    return style;
}

FontFace& FontEngine::FaceFor(const LOGFONTW& font)
{
    const Style style = StyleOf(font);
    if (font.lfHeight < 0)
        return Face(style, -font.lfHeight);
    if (font.lfHeight == 0)
        return Face(style, kDefaultPixelEm);
    // A positive height is the cell: take the largest em whose cell still fits.
    const int cell = std::min<int>(font.lfHeight, kMaxPixelEm * 2);
    const double ratio = Face(style, kDefaultPixelEm).CellToEmRatio();
    int em = std::max(1, static_cast<int>(std::lround(cell / ratio)));
    while (em > 1 && Face(style, em).Height() > cell)
        --em;
    return Face(style, em);
}
