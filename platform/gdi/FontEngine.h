#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/FontLocator.h"

struct LOGFONTW;

// FreeType on the files FontLocator finds: keeps one FontFace (and so one glyph
// cache) per file and pixel size. Every face name maps to the sans family, or to the
// monospaced family for fixed pitch requests.
class FontEngine
{
public:
    // The dialog font: 8 points at 96 dpi is 10.7 pixels; we round to an 11-pixel em,
    // which gives DejaVu Sans a 14-pixel cell.
    static constexpr int kDefaultPixelEm = 11;
    static constexpr int kMaxPixelEm = 400;

    struct Style
    {
        bool fixedPitch = false;
        bool bold = false;
        bool italic = false;
        auto operator<=>(const Style&) const = default;
    };

    // The engine of the program. Throws std::runtime_error with a message naming the
    // missing family and its package when the sans family has no font file.
    static FontEngine& Instance();

    explicit FontEngine(std::string family = "DejaVu Sans", std::string monoFamily = "DejaVu Sans Mono");
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    FontFace& Face(const Style& style, int pixelEm);
    // The face a logical font asks for: a negative height is the em, a positive one the cell.
    FontFace& FaceFor(const LOGFONTW& font);
    static Style StyleOf(const LOGFONTW& font);
    // The font file fontconfig ranks first among those that have c, for text in the sans
    // family; empty when none has it. Asked once per character.
    const std::string& FallbackFileFor(wchar_t c);

private:
    const std::string& FileFor(const Style& style);
    FontFace* FallbackFace(wchar_t c, int pixelEm);
    FontFace& FaceOfFile(const std::string& file, int pixelEm, bool withFallback);

    FT_LibraryRec_* m_library = nullptr;
    FontLocator m_locator;
    std::string m_family;
    std::string m_monoFamily;
    std::map<Style, std::string> m_files;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> m_faces;
    std::unordered_map<wchar_t, std::string> m_fallbackFiles;
};
