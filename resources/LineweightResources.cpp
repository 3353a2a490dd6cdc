// The Edit Lineweights dialog (1600), its list's context menu (1451) and its texts.
#include "platform/ctl/Button.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/MenuTemplate.h"
#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "resources/ResourceParts.h"

namespace
{

// The list of the 27 values at the left, what can be done with them at the right; the
// list is high enough for about a dozen values at once.
DialogTemplate LineweightDialog()
{
    // The layout keeps a margin of 7: the right column ends at 135 + 94 = 229 = 236 - 7, and both
    // the list (18 + 153) and Help (157 + 14) end at 171 = 178 - 7. The order of the items is the
    // tab order, so the label must stay directly before the list for its mnemonic to move the
    // focus there. WS_GROUP on 1605 opens the radio group and WS_GROUP on 1602 closes it; without
    // them the two unit buttons would not switch each other off correctly.
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 236;
    t.cy = 178;
    t.title = Tr(L"Edit Lineweights", L"Linienstärken bearbeiten");
    t.items = {
        DialogItem(WC_STATIC, 0xFFFF, SS_LEFT, 7, 7, 120, 8, Tr(L"&Lineweights:", L"&Linienstärken:")),
        DialogItem(WC_LISTVIEW, 1604,
                   LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_NOSORTHEADER | WS_BORDER |
                       WS_TABSTOP | WS_GROUP,
                   7, 18, 120, 153),
        DialogItem(WC_BUTTON, 0xFFFF, BS_GROUPBOX, 135, 14, 94, 40, Tr(L"Units for listing", L"Einheiten der Liste")),
        DialogItem(WC_BUTTON, 1605, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 142, 26, 80, 10,
                   Tr(L"&Millimetres", L"&Millimeter")),
        DialogItem(WC_BUTTON, 1606, BS_AUTORADIOBUTTON, 142, 39, 80, 10, Tr(L"I&nches", L"&Zoll")),
        DialogItem(WC_BUTTON, 1602, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 135, 62, 94, 14,
                   Tr(L"&Edit Lineweight", L"Linienstärke &bearbeiten")),
        DialogItem(WC_BUTTON, 1603, BS_PUSHBUTTON | WS_TABSTOP, 135, 80, 94, 14,
                   Tr(L"&Sort Lineweights", L"Linienstärken &sortieren")),
        DialogItem(WC_BUTTON, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 135, 121, 94, 14, L"OK"),
        DialogItem(WC_BUTTON, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 135, 139, 94, 14, Tr(L"Cancel", L"Abbrechen")),
        DialogItem(WC_BUTTON, 9, BS_PUSHBUTTON | WS_TABSTOP, 135, 157, 94, 14, Tr(L"&Help", L"&Hilfe")),
    };
    return t;
}

// These share numbers and texts with the two push buttons, so a choice here sends the same command
// as a click there. Change both places together.
constexpr MenuTemplateItem kLineweightCommands[] = {
    MenuCommand(1602, Tr(L"&Edit Lineweight", L"Linienstärke &bearbeiten")),
    MenuCommand(1603, Tr(L"&Sort Lineweights", L"Linienstärken &sortieren")),
};
// The commands sit one level down because a context menu is shown from a popup, not from a menu
// bar.
constexpr MenuTemplateItem kLineweightMenu[] = {MenuPopup(Tr(L"Lineweights", L"Linienstärken"), kLineweightCommands)};
constexpr MenuTemplate kLineweightContext = MakeMenuTemplate(kLineweightMenu);

}  // namespace

std::span<const ResourceEntry> LineweightResources()
{
    // Built on the first call and kept, because the entry for 1600 stores its address; a plain
    // local would leave that pointer dangling.
    static const DialogTemplate dialog = LineweightDialog();
    static const ResourceEntry entries[] = {
        {ResourceType::Dialog, 1600, &dialog, sizeof(dialog)},
        {ResourceType::Menu, 1451, &kLineweightContext, sizeof(kLineweightContext)},
        // Column titles; 1703 is also the caption of the range message.
        Text(1702, "In use", "Verwendet"),
        Text(1703, "Lineweight", "Linienstärke"),
        // %1: the largest lineweight in millimetres, %2: the same in inches.
        Text(1704,
             "A lineweight is a number from 0 to %1!d! millimetres (0 to %2!.4f! inches), "
             "written with digits and at most one decimal point, such as 0.25 or .5.",
             "Eine Linienstärke ist eine Zahl von 0 bis %1!d! Millimeter (0 bis %2!.4f! Zoll), geschrieben "
             "mit Ziffern und höchstens einem Dezimalpunkt, etwa 0.25 oder .5."),
    };
    // The array is static too, so the returned span stays valid after the call.
    return entries;
}
