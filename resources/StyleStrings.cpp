// Texts of the style naming rules and of the property controls. Every format here is
// message-style: %1 takes the name as a string, %1!d! takes a number. The unit texts
// 1700 and 1701 are appended to a number the control formats itself, so they hold no
// inserts at all.
#include "resources/ResourceParts.h"

namespace {

const ResourceEntry kStyleStrings[] = {
    // Pen numbers: the value 0 lets the plotter choose.
    Text(25, "Automatic"),

    // Colour names by colour number, e.g. in the colour-numbered style list.
    Text(80, "Colour %1!d!"),

    // Names of plot styles: messages (formatted with the rejected name) and their caption.
    Text(104, "A plot style needs a name. Type a name for the style."),
    Text(105, "There is already a plot style named \"%1\". Choose another name."),
    Text(106, "\"%1\" cannot be used as a plot style name. A name may not contain any of these "
              "characters: < > / \\ \" : ? * | , = ` ;"),
    Text(110, "Plot Style Name"),
    Text(147, "\"%1\" cannot be used as a plot style name: it is reserved, or it equals the name of "
              "another plot style once blanks are read as underscores. Choose another name."),
    // The numbered name proposed for a new style.
    Text(191, "Style %1!d!"),

    // Colours: the standard colours, the item that opens the colour dialog, and the
    // use-object entries of every list.
    Text(130, "Black"),
    Text(131, "Red"),
    Text(133, "Yellow"),
    Text(134, "Green"),
    Text(135, "Blue"),
    Text(138, "Magenta"),
    Text(140, "Cyan"),
    Text(142, "Select Colour..."),
    Text(150, "Use object lineweight"),
    Text(151, "Use object linetype"),
    Text(152, "Use object colour"),
    Text(153, "Use object end style"),
    Text(154, "Use object join style"),
    Text(155, "Use object fill style"),

    // Line end styles, in list order after the use-object entry.
    Text(210, "Butt"),
    Text(211, "Square"),
    Text(212, "Round"),
    Text(213, "Diamond"),

    // Line join styles.
    Text(215, "Mitre"),
    Text(216, "Bevel"),
    Text(217, "Round"),
    Text(218, "Diamond"),

    // Fill styles.
    Text(220, "Solid"),
    Text(236, "Checkerboard"),
    Text(237, "Crosshatch"),
    Text(238, "Diamonds"),
    Text(239, "Horizontal bars"),
    Text(240, "Slant left"),
    Text(241, "Slant right"),
    Text(242, "Square dots"),
    Text(243, "Vertical bars"),

    // Linetypes, named after their patterns (dash and gap lengths in the comments, in
    // units of the pattern's own length). "Double size" repeats a sibling at twice its length.
    Text(300, "Solid"),
    Text(301, "Dashed"),                             // 30 20
    Text(302, "Dotted"),                             // dot 20
    Text(303, "Dash dot, dense"),                    // 26 12 dot 12
    Text(304, "Short dash, wide gap"),               // 25 75
    Text(305, "Dash, equal gap"),                    // 50 50
    Text(306, "Long dash, short gap"),               // 75 25
    Text(307, "Short dash, wide gap, double size"),  // 50 150
    Text(308, "Dash, equal gap, double size"),       // 100 100
    Text(309, "Long dash, short gap, double size"),  // 150 50
    Text(310, "Dashed, double size"),                // 60 40
    Text(311, "Dash, two short dashes"),             // 40 12 12 12 12 12
    Text(312, "Long dash, short dash"),              // 70 10 10 10
    Text(313, "Long dash, two dots"),                // 70 10 dot 10 dot 10
    Text(314, "Long dash, dot"),                     // 80 10 dot 10
    Text(315, "Dash, dot, short dash, dot"),         // 50 10 dot 10 10 10 dot 10
    Text(316, "Dots, sparse"),                       // dot 100
    Text(317, "Dash, narrow gap"),                   // 47 12
    Text(318, "Dash, wide gap"),                     // 47 71
    Text(319, "Very long dash, dot"),                // 94 12 dot 11
    Text(320, "Very long dash, two dots"),           // 94 12 dot 12 dot 12
    Text(321, "Very long dash, three dots"),         // 94 12 (dot 12) x 3
    Text(322, "Dots, dense"),                        // dot 12
    Text(323, "Very long dash, short dash"),         // 94 12 24 12
    Text(324, "Very long dash, two short dashes"),   // 94 12 24 12 24 12
    Text(325, "Dash, dot"),                          // 47 12 dot 12
    Text(326, "Two dashes, dot"),                    // 47 12 47 12 dot 12
    Text(327, "Dash, two dots"),                     // 47 12 (dot 12) x 2
    Text(328, "Two dashes, two dots"),               // 47 12 47 12 (dot 12) x 2
    Text(329, "Dash, three dots"),                   // 47 12 (dot 12) x 3
    Text(330, "Dash, short dash, wide gaps"),        // 12 47 12 47 12 0 12 0 12 0, i.e. 48 47 12 47

    // On/off properties (dither, grayscale, adaptive adjustment).
    Text(1501, "Off"),
    Text(1502, "On"),

    // Units appended to a formatted lineweight.
    Text(1700, " mm"),
    Text(1701, " in"),
};

}  // namespace

std::span<const ResourceEntry> StyleStringResources() { return kStyleStrings; }
