// The Table View's context menu (129) and the messages of styles moving through the
// clipboard and drag and drop: 102 when pasted data does not fit, 125 (%1: the names,
// joined by commas) before dropped styles replace styles of the same name.
#include "platform/ctl/MenuTemplate.h"
#include "resources/ResourceParts.h"

namespace
{

constexpr MenuTemplateItem kTableViewItems[] = {
    MenuCommand(32771, Tr(L"&Copy", L"&Kopieren")),
    MenuCommand(32772, Tr(L"&Paste", L"&Einfügen")),
    MenuCommand(32774, Tr(L"Apply to A&ll Styles", L"Auf alle Stile an&wenden")),
    MenuSeparator(),
    MenuCommand(32775, Tr(L"&Add Style", L"Stil &hinzufügen")),
    MenuCommand(32776, Tr(L"&Delete Style", L"Stil &löschen")),
    MenuSeparator(),
    MenuCommand(32777, Tr(L"&Hide Selected Columns", L"Ausgewählte Spalten &ausblenden")),
    MenuCommand(32778, Tr(L"&Show Hidden Columns", L"Ausgeblendete Spalten ein&blenden")),
};
constexpr MenuTemplateItem kTableViewMenuBar[] = {
    MenuPopup(Tr(L"Table View", L"Tabellenansicht"), kTableViewItems),
};
constexpr MenuTemplate kTableViewMenu = MakeMenuTemplate(kTableViewMenuBar);

}  // namespace

std::span<const ResourceEntry> TableTransferResources()
{
    static const ResourceEntry entries[] = {
        Text(102,
             "The copied data does not fit here. Select as many plot styles as were copied, or open a "
             "cell in the row the value was copied from.",
             "Die kopierten Daten passen hier nicht. Wählen Sie so viele Plotstile aus, wie kopiert wurden, "
             "oder öffnen Sie eine Zelle in der Zeile, aus der der Wert kopiert wurde."),
        Text(125, "The table already has plot styles named %1. Replace them with the plot styles dropped here?",
             "Die Tabelle hat bereits Plotstile namens %1. Durch die hier abgelegten Plotstile ersetzen?"),
        {ResourceType::Menu, 129, &kTableViewMenu, sizeof(kTableViewMenu)},
    };
    return entries;
}
