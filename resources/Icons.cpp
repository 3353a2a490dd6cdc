// The editor's icons as pixel art, 32 x 32.
#include "platform/base/Color.h"
#include "platform/win/PixelArt.h"
#include "resources/ResourceParts.h"

namespace
{

// Two icons are drawn as rows of characters, and this list gives each character its colour, so the
// pictures can be edited as text. A PixelArtImage ties the size, 32 rows of 32 characters, to its
// rows and to this shared list. kIcons puts both images under their numbers, and IconResources()
// hands that array to Table(), which copies the entries. A character drawn in a row needs a key
// here: y, g, c, m and o occur only in the second icon, yet both images take the full list. '.' is
// the one key with its flag set.
const PixelArtKey kKeys[] = {
    {'.', 0, true},
    {'k', RGB(64, 64, 64), false},
    {'w', RGB(255, 255, 255), false},
    {'s', RGB(192, 192, 192), false},
    {'r', RGB(220, 40, 40), false},
    {'y', RGB(250, 210, 40), false},
    {'g', RGB(40, 170, 70), false},
    {'c', RGB(40, 190, 210), false},
    {'b', RGB(40, 90, 210), false},
    {'m', RGB(200, 60, 190), false},
    {'o', RGB(245, 140, 30), false},
};

// 128: the editor and named tables: a sheet with pen strokes of three weights.
// Every pixel row keeps its own line.
// clang-format off
const char* const kEditorRows[] = {
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkk...........",
    ".....kwwwwwwwwwwwwwwsk..........",
    ".....kwwwwwwwwwwwwwwssk.........",
    ".....kwwwwwwwwwwwwwwsssk........",
    ".....kwwwwwwwwwwwwwwssssk.......",
    ".....kwwwwwwwwwwwwwwsssssk......",
    ".....kwwwwwwwwwwwwwkkkkkkkk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwkkkkkkkkkkkkkkkwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwbbbbbbbbbbbbbbbwwwk.....",
    ".....kwwbbbbbbbbbbbbbbbwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwrrrrrrrrrrrrrrrwwwk.....",
    ".....kwwrrrrrrrrrrrrrrrwwwk.....",
    ".....kwwrrrrrrrrrrrrrrrwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    "................................",
    "................................",
};

// 130: colour-dependent tables: a sheet of colour swatches.
const char* const kColourTableRows[] = {
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkk...........",
    ".....kwwwwwwwwwwwwwwsk..........",
    ".....kwwwwwwwwwwwwwwssk.........",
    ".....kwwwwwwwwwwwwwwsssk........",
    ".....kwwwwwwwwwwwwwwssssk.......",
    ".....kwwwwwwwwwwwwwwsssssk......",
    ".....kwwwwwwwwwwwwwkkkkkkkk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwrrrrrwyyyyywgggggwk.....",
    ".....kwwrrrrrwyyyyywgggggwk.....",
    ".....kwwrrrrrwyyyyywgggggwk.....",
    ".....kwwrrrrrwyyyyywgggggwk.....",
    ".....kwwrrrrrwyyyyywgggggwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwcccccwbbbbbwmmmmmwk.....",
    ".....kwwcccccwbbbbbwmmmmmwk.....",
    ".....kwwcccccwbbbbbwmmmmmwk.....",
    ".....kwwcccccwbbbbbwmmmmmwk.....",
    ".....kwwcccccwbbbbbwmmmmmwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwooooowkkkkkwssssswk.....",
    ".....kwwooooowkkkkkwssssswk.....",
    ".....kwwooooowkkkkkwssssswk.....",
    ".....kwwooooowkkkkkwssssswk.....",
    ".....kwwooooowkkkkkwssssswk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    "................................",
    "................................",
};
// clang-format on

const PixelArtImage kEditorIcon{32, 32, kEditorRows, kKeys, std::size(kKeys)};
// The swatches are nine squares of 5 x 5 pixels, three to a line, with one pixel of w between
// neighbours. std::size counts the keys at compile time, 11 here, so a key added to kKeys reaches
// both icons without another edit.
const PixelArtImage kColourTableIcon{32, 32, kColourTableRows, kKeys, std::size(kKeys)};

// Numbers are distinct only within a ResourceType: strings 128 and 130 exist beside these icons,
// so a lookup needs the type as well. The size is that of the PixelArtImage object, not of the
// pixels it describes.
const ResourceEntry kIcons[] = {
    {ResourceType::Icon, 128, &kEditorIcon, sizeof(kEditorIcon)},
    {ResourceType::Icon, 130, &kColourTableIcon, sizeof(kColourTableIcon)},
};

}  // namespace

// The span only points at kIcons, which lives as long as the library is loaded.
std::span<const ResourceEntry> IconResources() { return kIcons; }
