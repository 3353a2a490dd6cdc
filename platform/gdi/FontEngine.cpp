/*
 * Reduces a logical font to a Style, finds the file for that style, and opens the file at a pixel
 * size as a FontFace. Callers get references to faces in m_faces, which is emptied only by the
 * destructor, so they may hold on to them. A face made for a style carries a callback that opens
 * other files for characters it lacks; those faces get no callback, so the search ends after one
 * step.
 */
#include "platform/gdi/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <stdexcept>

#include "platform/gdi/GdiDefs.h"

namespace
{

bool FaceNameAsksMono(const WCHAR* face)
{
    // The bound matters because a name that fills the array has no terminator. Case is ignored:
    // "DejaVu Sans Mono" matches.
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
    if (FT_Init_FreeType(&m_library) != 0)
        throw std::runtime_error("FreeType could not be initialised");
    std::string regular = m_locator.Find(m_family, false, false);
    if (regular.empty())
    {
        // A constructor that throws never reaches its destructor, so the library is released by
        // hand.
        FT_Done_FreeType(m_library);
        throw std::runtime_error("no font file found for \"" + m_family +
                                 "\" through fontconfig; install the package fonts-dejavu-core");
    }
    // FileFor's last resort reads this entry with at(), so it must exist before any style is asked
    // for.
    m_files[Style{}] = std::move(regular);
}

FontEngine::~FontEngine()
{
    // Each face closes itself through the library, so the faces have to go first.
    m_faces.clear();
    FT_Done_FreeType(m_library);
}

const std::string& FontEngine::FileFor(const Style& style)
{
    auto it = m_files.find(style);
    if (it != m_files.end())
        return it->second;
    // Bold fixed pitch, for example, tries the bold mono file, then the bold sans file, then the
    // regular one. The outcome is stored under the requested style even when it is a substitute,
    // so the locator is not asked again.
    std::string file = m_locator.Find(style.fixedPitch ? m_monoFamily : m_family, style.bold, style.italic);
    if (file.empty() && style.fixedPitch)
        file = m_locator.Find(m_family, style.bold, style.italic);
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
    // The flag is part of the key because one file can serve both as a style's face and as a
    // fallback, and only the former may have a callback.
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
    // This invalidates references returned earlier, so a result must be used before the next call.
    // Empty answers are remembered too.
    if (m_fallbackFiles.size() >= kMaxRemembered)
        m_fallbackFiles.clear();
    std::string file = m_locator.FallbackFor(m_family, c);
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
    // The ratio belongs to the design and not to a size, so the face at the default size can
    // supply it.
    const double ratio = Face(style, kDefaultPixelEm).CellToEmRatio();
    int em = std::max(1, static_cast<int>(std::lround(cell / ratio)));
    // The estimate can be too large since ascent and descent are each rounded up. For a 13-pixel
    // cell and a ratio of 1.16 it is 11, but an 11-pixel em needs 14 pixels, so the loop steps
    // down. Each size tried stays in m_faces.
    while (em > 1 && Face(style, em).Height() > cell)
        --em;
    return Face(style, em);
}
