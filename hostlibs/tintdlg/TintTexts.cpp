/*
 * Looks up a dialog text by its TintText number, in German when the user's language is "de" and in
 * English otherwise, and fills the printf-style texts with values. The language is asked for again
 * at each lookup. FormatTintText gets its format through GetTintText, so the inserts in both
 * columns of a row must agree in type and order.
 */
#include "hostlibs/tintdlg/TintTexts.h"

#include <cstdarg>
#include <cwchar>
#include <iterator>
#include <vector>

#include "platform/win/UserLanguage.h"

namespace
{

// English and German, by TintText.
struct Texts
{
    const wchar_t* english;
    const wchar_t* german;
};

// The rows stand in the order of TintText, whose value is the row number; the assertion below
// catches a missing row, but not two swapped ones.
const Texts kTexts[] = {
    {L"Select Colour", L"Farbe wählen"},
    {L"Index Colour", L"Indexfarbe"},
    {L"True Colour", L"Echtfarbe"},
    {L"Index colour: %d", L"Indexfarbe: %d"},
    {L"Index colour: none", L"Indexfarbe: keine"},
    {L"Red, green, blue: %d,%d,%d", L"Rot, Grün, Blau: %d,%d,%d"},
    {L"&Red:", L"&Rot:"},
    {L"&Green:", L"&Grün:"},
    {L"&Blue:", L"&Blau:"},
    {L"red", L"Rot"},
    {L"green", L"Grün"},
    {L"blue", L"Blau"},
    {L"Hue: %d\u00B0   Saturation: %d%%   Luminance: %d%%", L"Farbton: %d\u00B0   Sättigung: %d%%   Helligkeit: %d%%"},
    {L"Old", L"Alt"},
    {L"New", L"Neu"},
    {L"OK", L"OK"},
    {L"Cancel", L"Abbrechen"},
    {L"Type a whole number from 0 to 255 for %ls.", L"Geben Sie für %ls eine ganze Zahl von 0 bis 255 ein."},
    {L"\"%ls\" is no value for %ls. Type a whole number from 0 to 255.",
     L"\"%ls\" ist kein Wert für %ls. Geben Sie eine ganze Zahl von 0 bis 255 ein."},
};

static_assert(std::size(kTexts) == static_cast<std::size_t>(TintText::kCount));

}  // namespace

// In the language the editor's resources are chosen in.
const wchar_t* GetTintText(TintText id)
{
    const Texts& texts = kTexts[static_cast<int>(id)];
    return GetUserLanguage().language == L"de" ? texts.german : texts.english;
}

std::wstring FormatTintText(TintText id, ...)
{
    std::vector<wchar_t> buffer(256);
    va_list args;
    va_start(args, id);
    // Returns a negative number when the text and its terminator do not fit into the 256
    // characters; the result is then an empty string.
    const int n = std::vswprintf(buffer.data(), buffer.size(), GetTintText(id), args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buffer.data(), static_cast<std::size_t>(n));
}
