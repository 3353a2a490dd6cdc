// The editor's texts. Entries taking inserts say so: %s for printf-style formatting,
// %1 %2 for message-style formatting.
#include "resources/ResourceParts.h"

namespace {

const ResourceEntry kStrings[] = {
    Text(11, "Plot Style Table Editor"),
    Text(12, "\"%s\" cannot be used as the file name. Give the name the extension of this kind of table."),
    Text(14, "The plot style table has changes that are not saved. Save them before closing?"),
    Text(15, "Convert to Named Plot Styles"),
    Text(16, "This table will be converted to %1. The conversion cannot be undone here: once the table is "
             "saved, it is kept as %2 with the extension stb. Convert it now?"),
    Text(20, "Plot Style Table Editor - %s%s"),
    Text(21, "General"),
    Text(26, "Named plot style table"),
    Text(27, "Colour-dependent plot style table with a style \"Normal\" (can be converted to named)"),
    Text(28, "Colour-dependent plot style table"),
    Text(41, "Named Plot Style Tables (*.stb)|*.stb||"),
    Text(42, "Colour-Dependent Plot Style Tables (*.ctb)|*.ctb||"),
    Text(70, "File path: "),
    Text(71, "Version: "),
    Text(73, "%1!d! plot styles in this table"),
    Text(100, "The plot style table editor cannot start: the object services could not be initialised."),
    Text(128, "Normal"),
    Text(145, "ByLayer"),
    Text(146, "ByBlock"),
    Text(1500, "Form View"),
    Text(1503, "Table View"),
};

}  // namespace

std::span<const ResourceEntry> StringResources() { return kStrings; }
