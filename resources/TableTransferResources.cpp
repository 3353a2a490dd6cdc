// The Table View's context menu (129) and the messages of styles moving through the
// clipboard and drag and drop: 102 when pasted data does not fit, 125 (%1: the names,
// joined by commas) before dropped styles replace styles of the same name.
#include "platform/ctl/MenuTemplate.h"
#include "resources/ResourceParts.h"

namespace {

constexpr MenuTemplateItem kTableViewItems[] = {
    MenuCommand(32771, L"&Copy"),
    MenuCommand(32772, L"&Paste"),
    MenuCommand(32774, L"Apply to A&ll Styles"),
    MenuSeparator(),
    MenuCommand(32775, L"&Add Style"),
    MenuCommand(32776, L"&Delete Style"),
    MenuSeparator(),
    MenuCommand(32777, L"&Hide Selected Columns"),
    MenuCommand(32778, L"&Show Hidden Columns"),
};
constexpr MenuTemplateItem kTableViewMenuBar[] = {
    MenuPopup(L"Table View", kTableViewItems),
};
constexpr MenuTemplate kTableViewMenu = MakeMenuTemplate(kTableViewMenuBar);

}  // namespace

std::span<const ResourceEntry> TableTransferResources() {
  static const ResourceEntry entries[] = {
      Text(102, "The copied data does not fit here. Select as many plot styles as were copied, or open a "
                "cell in the row the value was copied from."),
      Text(125, "The table already has plot styles named %1. Replace them with the plot styles dropped here?"),
      {ResourceType::Menu, 129, &kTableViewMenu, sizeof(kTableViewMenu)},
  };
  return entries;
}
