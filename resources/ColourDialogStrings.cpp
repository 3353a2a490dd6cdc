// Texts of the colour dialog, numbered from 5000 so that they stay clear of the editor's
// own numbers:
//   5000        title
//   5001-5003   pages: index colours, true colours, colour books
//   5010-5027   labels and status lines of the pages
//   5030-5032   buttons
//   5040-5042   messages about typed values
// Formats are message-style: %1!d! takes a number, %1 a string.
#include "resources/ResourceParts.h"

namespace {

const ResourceEntry kColourDialogStrings[] = {
    Text(5000, "Select Colour"),

    Text(5001, "Index Colour"),
    Text(5002, "True Colour"),
    Text(5003, "Colour Books"),

    Text(5010, "Colour:"),
    Text(5011, "Index colour: %1!d!"),
    Text(5012, "Red, green, blue: %1!d!,%2!d!,%3!d!"),
    Text(5013, "Red:"),
    Text(5014, "Green:"),
    Text(5015, "Blue:"),
    Text(5016, "Hue:"),
    Text(5017, "Saturation:"),
    Text(5018, "Luminance:"),
    Text(5019, "Colour model:"),
    Text(5020, "RGB"),
    Text(5021, "HSL"),
    Text(5022, "Colour book:"),
    Text(5023, "Colour books are read from: %1"),
    Text(5024, "No colour books were found in \"%1\"."),
    Text(5025, "No folder for colour books is set."),
    Text(5026, "Old"),
    Text(5027, "New"),

    Text(5030, "OK"),
    Text(5031, "Cancel"),
    Text(5032, "Help"),

    Text(5040, "\"%1\" is not a colour number. Type a whole number from 0 to 255."),
    Text(5041, "\"%1\" is not a colour. Type red, green and blue as three whole numbers from 0 to 255, "
               "separated by commas."),
    Text(5042, "\"%1\" is out of range for %2. Type a whole number from %3!d! to %4!d!."),
};

}  // namespace

std::span<const ResourceEntry> ColourDialogStringResources() { return kColourDialogStrings; }
