#pragma once
#include <map>
#include <string>

struct _FcConfig;
struct _FcFontSet;

// Finds font files through fontconfig. The system's whole configuration (dozens of files
// to parse, most of the start-up's font work) is loaded only when it is needed: a family
// is first looked up among the installed fonts alone, through fontconfig's caches, and
// the whole configuration serves what that cannot answer and the per-character fallback.
class FontLocator
{
public:
    enum class Start
    {
        QuickLookUpFirst,
        WholeConfiguration,  // as fontconfig would answer any program
    };

    explicit FontLocator(Start start = Start::QuickLookUpFirst);
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The file of a font of family in that weight and slant; empty when no installed
    // font has the family.
    std::string Find(const std::string& family, bool bold, bool italic);
    // The file fontconfig ranks first for text in family among the fonts that have c;
    // empty when none has it.
    std::string FallbackFor(const std::string& family, wchar_t c);
    bool WholeConfigurationLoaded() const { return m_whole != nullptr; }

private:
    _FcConfig* WholeConfiguration();

    _FcConfig* m_quick = nullptr;
    _FcConfig* m_whole = nullptr;
    bool m_wholeTried = false;
    std::map<std::string, _FcFontSet*> m_sortedFonts;  // per family, made when first needed
};
