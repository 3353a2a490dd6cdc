// The editor's texts, English then German. Entries taking inserts say so: %s for
// printf-style formatting, %1 %2 for message-style formatting.
#include "resources/ResourceParts.h"

namespace
{

// Each entry pairs a number with the text of the language being built; Text() picks it at compile
// time and StringResources() passes the array to Table(). Adjacent literal pieces are joined
// before Text() measures them, so a message split over several source lines is still one string:
// entry 21 has size 7 in English and 9 in German. Both languages must take the same inserts. %s is
// filled by position, so a translation has to keep the order, as in 20, while %1 and %2 may change
// places. In 41 and 42 the bars separate the shown name from the file pattern.
const ResourceEntry kStrings[] = {
    Text(11, "Plot Style Table Editor", "Plotstiltabellen-Editor"),
    Text(12, "\"%s\" cannot be used as the file name. Give the name the extension of this kind of table.",
         "\"%s\" kann nicht als Dateiname verwendet werden. Geben Sie dem Namen die Erweiterung dieser "
         "Tabellenart."),
    Text(14, "The plot style table has changes that are not saved. Save them before closing?",
         "Die Plotstiltabelle hat ungespeicherte Änderungen. Vor dem Schließen speichern?"),
    Text(15, "Convert to Named Plot Styles", "In benannte Plotstile umwandeln"),
    Text(16,
         "This table will be converted to %1. The conversion cannot be undone here: once the table is "
         "saved, it is kept as %2 with the extension stb. Convert it now?",
         "Diese Tabelle wird umgewandelt in: %1. Die Umwandlung kann hier nicht rückgängig gemacht "
         "werden: Sobald die Tabelle gespeichert ist, bleibt sie %2 mit der Erweiterung stb. Jetzt umwandeln?"),
    Text(17, "\"%s\" is open in another editor. Save under another name, or close that editor first.",
         "\"%s\" ist in einem anderen Editor geöffnet. Speichern Sie unter einem anderen Namen, oder schließen Sie "
         "zuerst den anderen Editor."),
    Text(20, "Plot Style Table Editor - %s%s", "Plotstiltabellen-Editor - %s%s"),
    Text(21, "General", "Allgemein"),
    Text(26, "Named plot style table", "Benannte Plotstiltabelle"),
    Text(27, "Colour-dependent, with a style \"Normal\": can become named",
         "Farbabhängig, mit Stil \"Normal\" (umwandelbar)"),
    Text(28, "Colour-dependent plot style table", "Farbabhängige Plotstiltabelle"),
    Text(41, "Named Plot Style Tables (*.stb)|*.stb||", "Benannte Plotstiltabellen (*.stb)|*.stb||"),
    Text(42, "Colour-Dependent Plot Style Tables (*.ctb)|*.ctb||", "Farbabhängige Plotstiltabellen (*.ctb)|*.ctb||"),
    Text(70, "File path: ", "Dateipfad: "),
    Text(71, "Version: ", "Version: "),
    Text(73, "%1!d! plot styles in this table", "%1!d! Plotstile in dieser Tabelle"),
    // The name of colour k's style in a new colour-dependent table.
    Text(90, "Pen %1!d!", "Stift %1!d!"),
    Text(91,
         "The help page %1 cannot be shown: no program to show it could be started. It can be opened "
         "in any web browser.",
         "Die Hilfeseite %1 kann nicht angezeigt werden: Es ließ sich kein Programm zum Anzeigen starten. Sie "
         "lässt sich in jedem Webbrowser öffnen."),
    Text(92, "The help page %1 is not installed.", "Die Hilfeseite %1 ist nicht installiert."),
    Text(93, "Help", "Hilfe"),
    Text(100, "The plot style table editor cannot start: the object services could not be initialised.",
         "Der Plotstiltabellen-Editor kann nicht starten: Die Objektdienste ließen sich nicht "
         "initialisieren."),
    Text(128, "Normal", "Normal"),
    Text(145, "ByLayer", "VonEbene"),
    Text(146, "ByBlock", "VonBlock"),
    Text(1500, "Form View", "Formularansicht"),
    Text(1503, "Table View", "Tabellenansicht"),
};

}  // namespace

// Returns a view of the whole array without copying it, so a new entry in kStrings needs no count
// to be updated. Its number must be free among the strings of the other parts too, since Table()
// appends them all to one list and does not look for duplicates.
std::span<const ResourceEntry> StringResources() { return kStrings; }
