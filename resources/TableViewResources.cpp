// The Table View: its page template with the grid, the row labels and the buttons, the
// row labels' texts and the width new style columns get.
#include "platform/ctl/Button.h"
#include "platform/ctl/ListView.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/DialogTemplate.h"
#include "resources/ResourceParts.h"

namespace
{

constexpr UINT kTableViewPage = 1402;

// 1402: the labels at the left, the grid beside them (the page sizes both to their rows
// and places the column header above the grid), the four buttons below.
DialogTemplate TableViewPage()
{
    DialogTemplate t;
    t.style = WS_CHILD | DS_CONTROL;
    t.cx = 260;
    t.cy = 206;
    t.items = {
        DialogItem(WC_LISTVIEW, 1348,
                   LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | LVS_SINGLESEL | LVS_NOSCROLL | WS_BORDER, 6, 6,
                   84, 176),
        DialogItem(WC_LISTVIEW, 1332,
                   LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER | LVS_SINGLESEL | WS_BORDER | WS_HSCROLL |
                       WS_CLIPCHILDREN | WS_TABSTOP | WS_GROUP,
                   90, 16, 164, 166),
        DialogItem(WC_BUTTON, 1200, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 6, 190, 56, 14,
                   Tr(L"&Add Style", L"Stil hin&zufügen")),
        DialogItem(WC_BUTTON, 1201, BS_PUSHBUTTON | WS_TABSTOP, 66, 190, 52, 14,
                   Tr(L"&Delete Style", L"Stil &löschen")),
        DialogItem(WC_BUTTON, 1601, BS_PUSHBUTTON | WS_TABSTOP, 122, 190, 64, 14,
                   Tr(L"&Edit Lineweights...", L"Linien&stärken...")),
        DialogItem(WC_BUTTON, 1203, BS_PUSHBUTTON | WS_TABSTOP, 190, 190, 64, 14,
                   Tr(L"&Save As...", L"Speichern &als...")),
    };
    return t;
}

const DialogTemplate kTableView = TableViewPage();

const ResourceEntry kTableViewResources[] = {
    {ResourceType::Dialog, kTableViewPage, &kTableView, sizeof(kTableView)},
    // The row labels: 1346 names the name row, 1347 the same row when it shows colour
    // names; 1333..1345 the rows below it.
    Text(1333, "Description", "Beschreibung"),
    Text(1334, "Colour", "Farbe"),
    Text(1335, "Enable dithering", "Dithering aktivieren"),
    Text(1336, "Convert to grayscale", "In Graustufen"),
    Text(1337, "Use assigned pen #", "Zugewiesener Stift Nr."),
    Text(1338, "Virtual pen #", "Virtueller Stift Nr."),
    Text(1339, "Screening", "Rasterung"),
    Text(1340, "Linetype", "Linientyp"),
    Text(1341, "Adaptive adjustment", "Adaptive Anpassung"),
    Text(1342, "Lineweight", "Linienstärke"),
    Text(1343, "Line end style", "Linienende"),
    Text(1344, "Line join style", "Linienverbindung"),
    Text(1345, "Fill style", "Füllstil"),
    Text(1346, "Name", "Stilname"),
    Text(1347, "Colour number", "Farbnummer"),
    // The width in pixels of a new style column. The German one holds the longest use-object
    // choice in an open cell beside its drop button; the English one keeps more styles in
    // view, and its longer choices show whole in their tips.
    Text(1504, "110", "125"),
};

}  // namespace

std::span<const ResourceEntry> TableViewResources() { return kTableViewResources; }
