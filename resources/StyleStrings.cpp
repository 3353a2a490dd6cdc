// Texts of the style naming rules and of the property controls. Every format here is
// message-style: %1 takes the name as a string, %1!d! takes a number. The unit texts
// 1700 and 1701 are appended to a number the control formats itself, so they hold no
// inserts at all.
#include "resources/ResourceParts.h"

namespace
{

const ResourceEntry kStyleStrings[] = {
    // Pen numbers: the value 0 lets the plotter choose.
    Text(25, "Automatic", "Automatisch"),

    // Colour names by colour number, e.g. in the colour-numbered style list.
    Text(80, "Colour %1!d!", "Farbe %1!d!"),

    // Names of plot styles: messages (formatted with the rejected name) and their caption.
    Text(104, "A plot style needs a name. Type a name for the style.",
         "Ein Plotstil braucht einen Namen. Geben Sie einen Namen für den Stil ein."),
    Text(105, "There is already a plot style named \"%1\". Choose another name.",
         "Es gibt bereits einen Plotstil namens \"%1\". Wählen Sie einen anderen Namen."),
    Text(106,
         "\"%1\" cannot be used as a plot style name. A name may not contain any of these "
         "characters: < > / \\ \" : ? * | , = ` ;",
         "\"%1\" kann nicht als Plotstilname verwendet werden. Ein Name darf keines dieser Zeichen "
         "enthalten: < > / \\ \" : ? * | , = ` ;"),
    Text(110, "Plot Style Name", "Plotstilname"),
    Text(147,
         "\"%1\" cannot be used as a plot style name: it is reserved, or it equals the name of "
         "another plot style once blanks are read as underscores. Choose another name.",
         "\"%1\" kann nicht als Plotstilname verwendet werden: Der Name ist reserviert oder gleicht dem "
         "eines anderen Plotstils, wenn Leerzeichen als Unterstriche gelesen werden. Wählen Sie einen "
         "anderen Namen."),
    // The numbered name proposed for a new style.
    Text(191, "Style %1!d!", "Stil %1!d!"),

    // Colours: the standard colours, the item that opens the colour dialog, and the
    // use-object entries of every list.
    Text(130, "Black", "Schwarz"),
    Text(131, "Red", "Rot"),
    Text(133, "Yellow", "Gelb"),
    Text(134, "Green", "Grün"),
    Text(135, "Blue", "Blau"),
    Text(138, "Magenta", "Magenta"),
    Text(140, "Cyan", "Cyan"),
    Text(142, "Select Colour...", "Farbe wählen..."),
    Text(150, "Use object lineweight", "Objektlinienstärke"),
    Text(151, "Use object linetype", "Objektlinientyp"),
    Text(152, "Use object colour", "Objektfarbe"),
    Text(153, "Use object end style", "Objektlinienende"),
    Text(154, "Use object join style", "Objektverbindung"),
    Text(155, "Use object fill style", "Objektfüllstil"),

    // Line end styles, in list order after the use-object entry.
    Text(210, "Butt", "Flach"),
    Text(211, "Square", "Quadratisch"),
    Text(212, "Round", "Rund"),
    Text(213, "Diamond", "Raute"),

    // Line join styles.
    Text(215, "Mitre", "Gehrung"),
    Text(216, "Bevel", "Abgeschrägt"),
    Text(217, "Round", "Rund"),
    Text(218, "Diamond", "Raute"),

    // Fill styles.
    Text(220, "Solid", "Voll"),
    Text(236, "Checkerboard", "Schachbrett"),
    Text(237, "Crosshatch", "Kreuzschraffur"),
    Text(238, "Diamonds", "Rauten"),
    Text(239, "Horizontal bars", "Waagerechte Balken"),
    Text(240, "Slant left", "Schräg links"),
    Text(241, "Slant right", "Schräg rechts"),
    Text(242, "Square dots", "Quadratische Punkte"),
    Text(243, "Vertical bars", "Senkrechte Balken"),

    // Linetypes, named after their patterns (dash and gap lengths in the comments, in
    // units of the pattern's own length). "Double size" repeats a sibling at twice its length.
    Text(300, "Solid", "Voll"),
    Text(301, "Dashed", "Gestrichelt"),                                                     // 30 20
    Text(302, "Dotted", "Gepunktet"),                                                       // dot 20
    Text(303, "Dash dot, dense", "Strich-Punkt, dicht"),                                    // 26 12 dot 12
    Text(304, "Short dash, wide gap", "Kurzer Strich, weite Lücke"),                        // 25 75
    Text(305, "Dash, equal gap", "Strich, gleiche Lücke"),                                  // 50 50
    Text(306, "Long dash, short gap", "Langer Strich, kurze Lücke"),                        // 75 25
    Text(307, "Short dash, wide gap, double size", "Kurzer Strich, weite Lücke, doppelt"),  // 50 150
    Text(308, "Dash, equal gap, double size", "Strich, gleiche Lücke, doppelt"),            // 100 100
    Text(309, "Long dash, short gap, double size", "Langer Strich, kurze Lücke, doppelt"),  // 150 50
    Text(310, "Dashed, double size", "Gestrichelt, doppelt"),                               // 60 40
    Text(311, "Dash, two short dashes", "Strich, zwei kurze Striche"),                      // 40 12 12 12 12 12
    Text(312, "Long dash, short dash", "Langer Strich, kurzer Strich"),                     // 70 10 10 10
    Text(313, "Long dash, two dots", "Langer Strich, zwei Punkte"),                         // 70 10 dot 10 dot 10
    Text(314, "Long dash, dot", "Langer Strich, Punkt"),                                    // 80 10 dot 10
    Text(315, "Dash, dot, short dash, dot", "Strich, Punkt, kurzer Strich, Punkt"),         // 50 10 dot 10 10 10 dot 10
    Text(316, "Dots, sparse", "Punkte, locker"),                                            // dot 100
    Text(317, "Dash, narrow gap", "Strich, enge Lücke"),                                    // 47 12
    Text(318, "Dash, wide gap", "Strich, weite Lücke"),                                     // 47 71
    Text(319, "Very long dash, dot", "Sehr langer Strich, Punkt"),                          // 94 12 dot 11
    Text(320, "Very long dash, two dots", "Sehr langer Strich, zwei Punkte"),               // 94 12 dot 12 dot 12
    Text(321, "Very long dash, three dots", "Sehr langer Strich, drei Punkte"),             // 94 12 (dot 12) x 3
    Text(322, "Dots, dense", "Punkte, dicht"),                                              // dot 12
    Text(323, "Very long dash, short dash", "Sehr langer Strich, kurzer Strich"),           // 94 12 24 12
    Text(324, "Very long dash, two short dashes", "Sehr langer Strich, zwei kurze Striche"),  // 94 12 24 12 24 12
    Text(325, "Dash, dot", "Strich, Punkt"),                                                  // 47 12 dot 12
    Text(326, "Two dashes, dot", "Zwei Striche, Punkt"),                                      // 47 12 47 12 dot 12
    Text(327, "Dash, two dots", "Strich, zwei Punkte"),                                       // 47 12 (dot 12) x 2
    Text(328, "Two dashes, two dots", "Zwei Striche, zwei Punkte"),  // 47 12 47 12 (dot 12) x 2
    Text(329, "Dash, three dots", "Strich, drei Punkte"),            // 47 12 (dot 12) x 3
    Text(330, "Dash, short dash, wide gaps",
         "Strich, kurzer Strich, weite Lücken"),  // 12 47 12 47 12 0 12 0 12 0, i.e. 48 47 12 47

    // On/off properties (dither, grayscale, adaptive adjustment).
    Text(1501, "Off", "Aus"),
    Text(1502, "On", "Ein"),

    // Units appended to a formatted lineweight.
    Text(1700, " mm", " mm"),
    Text(1701, " in", " Zoll"),
};

}  // namespace

std::span<const ResourceEntry> StyleStringResources() { return kStyleStrings; }
