/*
 * Supplies the texts of the system dialogs from one table indexed by SystemText, in German when
 * the user's language is "de" and in English otherwise. SystemTextWith takes a text from the same
 * table and fills in its placeholder.
 */
#include "platform/dlg/SystemTexts.h"

#include <iterator>

#include "platform/win/UserLanguage.h"

namespace
{

// The pointers lead to string literals, so callers may keep them without copying. An ampersand
// marks the access key of a control.
struct Texts
{
    const wchar_t* english;
    const wchar_t* german;
};

// By SystemText.
const Texts kTexts[] = {
    {L"OK", L"OK"},
    {L"Cancel", L"Abbrechen"},
    {L"&Yes", L"&Ja"},
    {L"&No", L"&Nein"},
    {L"&Abort", L"&Beenden"},
    {L"&Retry", L"&Wiederholen"},
    {L"&Ignore", L"&Ignorieren"},
    {L"&Try Again", L"&Erneut versuchen"},
    {L"&Continue", L"&Fortsetzen"},
    {L"Error", L"Fehler"},
    {L"Folder:", L"Ordner:"},
    {L"&Up", L"&Hoch"},
    {L"File &name:", L"Datei&name:"},
    {L"Save as &type:", L"Datei&typ:"},
    {L"Files of &type:", L"Datei&typ:"},
    {L"Open as &read-only", L"&Schreibgeschützt öffnen"},
    {L"&Save", L"&Speichern"},
    {L"&Open", L"Ö&ffnen"},
    {L"Save As", L"Speichern unter"},
    {L"Open", L"Öffnen"},
    {L"All files", L"Alle Dateien"},
    {L"A file name cannot contain * or ?.", L"Ein Dateiname darf weder * noch ? enthalten."},
    {L"The folder \"%1\" does not exist.", L"Der Ordner \"%1\" existiert nicht."},
    {L"\"%1\" was not found.\nCheck the file name and try again.",
     L"\"%1\" wurde nicht gefunden.\nPrüfen Sie den Dateinamen und versuchen Sie es erneut."},
    {L"\"%1\" already exists.\nDo you want to replace it?",
     L"\"%1\" ist bereits vorhanden.\nMöchten Sie sie ersetzen?"},
    {L"Confirm Save As", L"Speichern unter bestätigen"},
    {L"Enter a whole number.", L"Geben Sie eine ganze Zahl ein."},
    {L"Enter a whole number, zero or more.", L"Geben Sie eine ganze Zahl ein, null oder größer."},
    {L"Enter a number.", L"Geben Sie eine Zahl ein."},
    {L"Enter a whole number from %1 to %2.", L"Geben Sie eine ganze Zahl von %1 bis %2 ein."},
    {L"Enter a number from %1 to %2.", L"Geben Sie eine Zahl von %1 bis %2 ein."},
    {L"Enter no more than %1 characters.", L"Geben Sie höchstens %1 Zeichen ein."},
};
// Catches a missing or surplus row but not two swapped ones: a new text must stand at the same
// place here and in SystemText.
static_assert(std::size(kTexts) == static_cast<std::size_t>(SystemText::kCount));

}  // namespace

const wchar_t* GetSystemText(SystemText id)
{
    const Texts& texts = kTexts[static_cast<std::size_t>(id)];
    // The language is asked for on each call, so texts already fetched do not follow a later
    // change.
    return GetUserLanguage().language == L"de" ? texts.german : texts.english;
}

std::wstring SystemTextWith(SystemText id, const std::wstring& insert)
{
    std::wstring text = GetSystemText(id);
    // Only the first %1 is replaced, and the inserted text is not searched again. A %2 stays in
    // the result for the caller to fill.
    const auto at = text.find(L"%1");
    if (at != std::wstring::npos)
        text.replace(at, 2, insert);
    return text;
}
