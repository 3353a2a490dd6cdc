// Texts of the colour dialog, numbered from 5000 so that they stay clear of the editor's
// own numbers:
//   5000        title
//   5001-5003   pages: index colours, true colours, colour books
//   5010-5027   labels and status lines of the pages
//   5030-5032   buttons
//   5040-5042   messages about typed values
// Formats are message-style: %1!d! takes a number, %1 a string.
#include "resources/ResourceParts.h"

namespace
{

const ResourceEntry kColourDialogStrings[] = {
    Text(5000, "Select Colour", "Farbe wählen"),

    Text(5001, "Index Colour", "Indexfarbe"),
    Text(5002, "True Colour", "Echtfarbe"),
    Text(5003, "Colour Books", "Farbbücher"),

    Text(5010, "Colour:", "Farbe:"),
    Text(5011, "Index colour: %1!d!", "Indexfarbe: %1!d!"),
    Text(5012, "Red, green, blue: %1!d!,%2!d!,%3!d!", "Rot, Grün, Blau: %1!d!,%2!d!,%3!d!"),
    Text(5013, "Red:", "Rot:"),
    Text(5014, "Green:", "Grün:"),
    Text(5015, "Blue:", "Blau:"),
    Text(5016, "Hue:", "Farbton:"),
    Text(5017, "Saturation:", "Sättigung:"),
    Text(5018, "Luminance:", "Helligkeit:"),
    Text(5019, "Colour model:", "Farbmodell:"),
    Text(5020, "RGB", "RGB"),
    Text(5021, "HSL", "HSL"),
    Text(5022, "Colour book:", "Farbbuch:"),
    Text(5023, "Colour books are read from: %1", "Farbbücher werden gelesen aus: %1"),
    Text(5024, "No colour books were found in \"%1\".", "In \"%1\" wurden keine Farbbücher gefunden."),
    Text(5025, "No folder for colour books is set.", "Es ist kein Ordner für Farbbücher festgelegt."),
    Text(5026, "Old", "Alt"),
    Text(5027, "New", "Neu"),

    Text(5030, "OK", "OK"),
    Text(5031, "Cancel", "Abbrechen"),
    Text(5032, "Help", "Hilfe"),

    Text(5040, "\"%1\" is not a colour number. Type a whole number from 0 to 255.",
         "\"%1\" ist keine Farbnummer. Geben Sie eine ganze Zahl von 0 bis 255 ein."),
    Text(5041,
         "\"%1\" is not a colour. Type red, green and blue as three whole numbers from 0 to 255, "
         "separated by commas.",
         "\"%1\" ist keine Farbe. Geben Sie Rot, Grün und Blau als drei ganze Zahlen von 0 bis 255 ein, "
         "durch Kommas getrennt."),
    Text(5042, "\"%1\" is out of range for %2. Type a whole number from %3!d! to %4!d!.",
         "\"%1\" liegt außerhalb des Bereichs für %2. Geben Sie eine ganze Zahl von %3!d! bis %4!d! ein."),
};

}  // namespace

std::span<const ResourceEntry> ColourDialogStringResources() { return kColourDialogStrings; }
