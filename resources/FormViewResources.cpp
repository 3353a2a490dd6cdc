// The Form View page (1400) and its style list's context menu (1450). The list and the
// description take the left column, the properties the right one, one row each; how the
// controls follow the dialog's growth is the main dialog's resizing table.
#include "platform/ctl/Button.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/ctl/Static.h"
#include "platform/ctl/UpDown.h"
#include "platform/dlg/Dialog.h"
#include "resources/ResourceParts.h"

#include <iterator>

namespace
{

// Builds the Form View page as a dialog template and pairs it with the style list's context menu.
// FormViewPage places the left column first, turns the entries of kRows into labels and controls
// through AddPropertyRow, and adds the buttons last; the order of the items is also the tab order.
// The right column's measures derive from the page and list widths, so changing either shifts or
// resizes it.
constexpr short kPageWidth = 260;
constexpr short kPageHeight = 206;

// The property rows: the label's id and text, the control's id and kind.
// On/off lists have no samples, so they are not owner-drawn.
enum class Kind
{
    Combo,
    OnOff,
    Number
};
struct PropertyRow
{
    int nLabel;
    const wchar_t* text;
    int nControl;
    Kind kind;
    // Id of the up-down control; read for Kind::Number rows only and 0 in the others.
    int nSpin;
};
// The order here is the order down the page and in the tab sequence. The group box has no room for
// another row: the last, at index 11, starts at 15 + 11 * 14 = 169 and ends at 181, and the box
// ends at 184.
constexpr PropertyRow kRows[] = {
    {1317, Tr(L"&Colour:", L"&Farbe:"), 1301, Kind::Combo, 0},
    {1318, Tr(L"&Dither:", L"&Dithering:"), 1314, Kind::OnOff, 0},
    {1319, Tr(L"&Grayscale:", L"&Graustufen:"), 1315, Kind::OnOff, 0},
    {1320, Tr(L"&Pen number:", L"&Stiftnummer:"), 1306, Kind::Number, 1309},
    {1323, Tr(L"&Virtual pen:", L"&Virtueller Stift:"), 1307, Kind::Number, 1310},
    {1324, Tr(L"Scree&ning:", L"&Rasterung:"), 1308, Kind::Number, 1311},
    {1325, Tr(L"Line&type:", L"Linien&typ:"), 1300, Kind::Combo, 0},
    {1326, Tr(L"Adapt&ive:", L"Adapt&iv:"), 1313, Kind::OnOff, 0},
    {1327, Tr(L"Line&weight:", L"Linienstär&ke:"), 1302, Kind::Combo, 0},
    {1328, Tr(L"Line &end:", L"Linien&ende:"), 1303, Kind::Combo, 0},
    {1329, Tr(L"Line &join:", L"Verbind&ung:"), 1304, Kind::Combo, 0},
    {1330, Tr(L"&Fill style:", L"Fü&llstil:"), 1305, Kind::Combo, 0},
};

constexpr short kListWidth = 92;
// 6 + 92 + 6 = 104, which leaves 260 - 104 - 6 = 150 for the group's width.
constexpr short kGroupLeft = 6 + kListWidth + 6;
constexpr short kGroupWidth = kPageWidth - kGroupLeft - 6;
constexpr short kLabelLeft = kGroupLeft + 6;
constexpr short kLabelWidth = 50;
constexpr short kControlLeft = kLabelLeft + kLabelWidth + 2;
// Ends 6 units short of the group's right edge: 104 + 150 - 6 - 162 = 86.
constexpr short kControlWidth = kGroupLeft + kGroupWidth - 6 - kControlLeft;
constexpr short kSpinWidth = 10;
constexpr short kFirstRow = 15;
constexpr short kRowPitch = 14;
constexpr short kRowHeight = 12;
// A drop-down list's height is its field and its open list together.
constexpr short kComboExtent = 120;

void AddPropertyRow(DialogTemplate& t, const PropertyRow& row, short y)
{
    // The label must come directly before its control, because the mnemonic of a static text moves
    // the focus to the next control that takes it. The 2 units centre a text 8 high in a row of
    // 12.
    t.items.push_back(
        DialogItem(WC_STATIC, row.nLabel, SS_LEFT, kLabelLeft, static_cast<short>(y + 2), kLabelWidth, 8, row.text));
    if (row.kind != Kind::Number)
    {
        // CBS_HASSTRINGS makes an owner-drawn list keep its item texts, so they can still be read
        // from it.
        const DWORD dwOwnerDraw = row.kind == Kind::Combo ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0;
        t.items.push_back(DialogItem(WC_COMBOBOX, row.nControl,
                                     CBS_DROPDOWNLIST | dwOwnerDraw | WS_VSCROLL | WS_TABSTOP, kControlLeft, y,
                                     kControlWidth, kComboExtent));
        return;
    }
    // The up-down control takes its width out of the field, 86 - 10 = 76, so number rows end level
    // with the combo boxes.
    const short nEditWidth = kControlWidth - kSpinWidth;
    t.items.push_back(DialogItem(WC_EDIT, row.nControl, ES_AUTOHSCROLL | WS_TABSTOP, kControlLeft, y, nEditWidth,
                                 kRowHeight, L"", WS_EX_CLIENTEDGE));
    // Right after its edit, which it takes as its buddy.
    t.items.push_back(DialogItem(UPDOWN_CLASS, row.nSpin, UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
                                 static_cast<short>(kControlLeft + nEditWidth), y, kSpinWidth, kRowHeight));
}

DialogTemplate FormViewPage()
{
    DialogTemplate t;
    t.style = WS_CHILD | DS_CONTROL;
    t.cx = kPageWidth;
    t.cy = kPageHeight;
    t.items = {
        DialogItem(WC_STATIC, 1321, SS_LEFT, 6, 6, kListWidth, 8, Tr(L"Pl&ot styles:", L"Pl&otstile:")),
        DialogItem(WC_LISTVIEW, 1312,
                   LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_EDITLABELS | WS_BORDER | WS_TABSTOP |
                       WS_GROUP,
                   6, 16, kListWidth, 104),
        DialogItem(WC_STATIC, 1322, SS_LEFT, 6, 124, kListWidth, 8, Tr(L"Desc&ription:", L"Beschrei&bung:")),
        DialogItem(WC_EDIT, 1316,
                   ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 6,
                   134, kListWidth, 48),
        DialogItem(WC_BUTTON, 1331, BS_GROUPBOX, kGroupLeft, 4, kGroupWidth, 180, Tr(L"Properties", L"Eigenschaften")),
    };
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        AddPropertyRow(t, kRows[i], static_cast<short>(kFirstRow + static_cast<short>(i) * kRowPitch));
    // Kept apart so that they can follow the property rows; listed above, they would come before
    // the properties in the tab order. The left pair is 45 wide each with a gap of 2, ending at 98
    // like the style list.
    const DialogItemTemplate buttons[] = {
        DialogItem(WC_BUTTON, 1200, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 6, 188, kListWidth / 2 - 1, 14,
                   Tr(L"&Add Style...", L"&Anlegen...")),
        DialogItem(WC_BUTTON, 1201, BS_PUSHBUTTON | WS_TABSTOP, 6 + kListWidth / 2 + 1, 188, kListWidth / 2 - 1, 14,
                   Tr(L"Delete St&yle", L"L&öschen")),
        DialogItem(WC_BUTTON, 1601, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kGroupLeft, 188, 78, 14,
                   Tr(L"Edit &Lineweights...", L"Linienst&ärken...")),
        DialogItem(WC_BUTTON, 1203, BS_PUSHBUTTON | WS_TABSTOP, kGroupLeft + 82, 188, kGroupWidth - 82, 14,
                   Tr(L"Save A&s...", L"Speichern u&nter...")),
    };
    t.items.insert(t.items.end(), std::begin(buttons), std::end(buttons));
    return t;
}

// 1200 and 1201 are also the ids of buttons on the page, so menu item and button give the same
// command.
constexpr MenuTemplateItem kStyleCommands[] = {
    MenuCommand(1200, Tr(L"&Add Style...", L"Stil &hinzufügen...")),
    MenuCommand(1201, Tr(L"&Delete Style", L"Stil &löschen")),
    MenuCommand(1202, Tr(L"&Rename", L"&Umbenennen")),
    MenuSeparator(),
    MenuCommand(57635, Tr(L"Cu&t", L"&Ausschneiden")),
    MenuCommand(57634, Tr(L"&Copy", L"&Kopieren")),
    MenuCommand(57637, Tr(L"&Paste", L"&Einfügen")),
};
constexpr MenuTemplateItem kStyleMenu[] = {MenuPopup(Tr(L"Styles", L"Stile"), kStyleCommands)};
constexpr MenuTemplate kStyleContext = MakeMenuTemplate(kStyleMenu);

}  // namespace

std::span<const ResourceEntry> FormViewResources()
{
    // Static, because an entry below keeps its address and the returned span is used after the
    // call ends. It is built on the first call.
    static const DialogTemplate page = FormViewPage();
    static const ResourceEntry entries[] = {
        {ResourceType::Dialog, 1400, &page, sizeof(page)},
        {ResourceType::Menu, 1450, &kStyleContext, sizeof(kStyleContext)},
    };
    return entries;
}
