/*
 * Asks fontconfig which file holds a family in a given weight and slant, and which file can draw a
 * given character. Find tries the small configuration first and turns to the whole one on a miss;
 * FallbackFor needs the whole one at once, since its ranking rests on the substitution rules. The
 * locator owns both configurations and the sorted font lists until its destructor, while the
 * helper functions borrow a configuration and free the patterns they make.
 */
#include "platform/gdi/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <strings.h>

namespace
{

// The folders of the usual system configuration and nothing else: no substitution
// rules, so only a family that is installed under its own name is found this way.
constexpr const char* kQuickConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <selectfont><rejectfont><glob>*.dpkg-tmp</glob></rejectfont></selectfont>
</fontconfig>
)";

// A user who points fontconfig at a configuration of their own gets exactly that.
bool UserChoseConfiguration()
{
    // A variable that is set but empty counts as unset.
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

FcConfig* QuickConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // Parsing only records the folders; FcConfigBuildFonts then reads the fonts in them, so the
    // order is fixed. A null result is no error for the locator: Find goes on to the whole
    // configuration.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kQuickConfiguration), FcFalse) ||
        !FcConfigBuildFonts(config))
    {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool HasFamily(FcPattern* match, const std::string& family)
{
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance in different languages, so each is
    // compared, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    return false;
}

FcPattern* FamilyPattern(const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // This is a preference and not a filter, which is why FirstFileWith tests the property again.
    // The caller must destroy the pattern.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

std::string Match(FcConfig* config, const std::string& family, bool bold, bool italic)
{
    FcPattern* pattern = FamilyPattern(family);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    // FcFontMatch expects both steps, in this order: the configuration's rules first, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    // fontconfig always offers something; only the family we asked for will do.
    if (match && HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    // path points into match, so the file name had to be copied before this.
    if (match)
        FcPatternDestroy(match);
    return file;
}

FcFontSet* SortedFonts(FcConfig* config, const std::string& family)
{
    FcPattern* pattern = FamilyPattern(family);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts whose characters are already covered by earlier ones. They matter
    // because FirstFileWith may pass over an earlier font that is not scalable.
    FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return fonts;
}

std::string FirstFileWith(const FcFontSet* fonts, wchar_t c)
{
    // The list is in order of preference, so the first hit is the best one. A null list simply
    // gives an empty result.
    for (int i = 0; fonts && i < fonts->nfont; ++i)
    {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* path = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, c))
            continue;
        // Only a font that says it is not scalable is skipped; one that says nothing is accepted.
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
            continue;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch)
            return reinterpret_cast<const char*>(path);
    }
    return {};
}

}  // namespace

FontLocator::FontLocator(Start start)
{
    // In the other cases m_quick stays null and Find starts with the whole configuration.
    if (start == Start::QuickLookUpFirst && !UserChoseConfiguration())
        m_quick = QuickConfiguration();
}

FontLocator::~FontLocator()
{
    // An entry is null when the whole configuration could not be loaded or the sort gave nothing.
    for (auto& [family, fonts] : m_sortedFonts)
        if (fonts)
            FcFontSetDestroy(fonts);
    if (m_quick)
        FcConfigDestroy(m_quick);
    if (m_whole)
        FcConfigDestroy(m_whole);
}

FcConfig* FontLocator::WholeConfiguration()
{
    if (!m_wholeTried)
    {
        // Set before loading, so that a failed load is not repeated at each call.
        m_wholeTried = true;
        m_whole = FcInitLoadConfigAndFonts();
    }
    return m_whole;
}

std::string FontLocator::Find(const std::string& family, bool bold, bool italic)
{
    // A miss here is not final: the system's own configuration may name other folders. HasFamily
    // applies there too, so a look-alike is still refused.
    if (m_quick)
        if (std::string file = Match(m_quick, family, bold, italic); !file.empty())
            return file;
    FcConfig* whole = WholeConfiguration();
    return whole ? Match(whole, family, bold, italic) : std::string();
}

std::string FontLocator::FallbackFor(const std::string& family, wchar_t c)
{
    auto it = m_sortedFonts.find(family);
    if (it == m_sortedFonts.end())
    {
        FcConfig* whole = WholeConfiguration();
        // Sorting is the slow part and happens once per family; each further character only walks
        // the list. A null is stored as well, which makes later calls return empty without another
        // attempt.
        it = m_sortedFonts.emplace(family, whole ? SortedFonts(whole, family) : nullptr).first;
    }
    return FirstFileWith(it->second, c);
}
