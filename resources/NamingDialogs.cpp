// Dialog templates of the style naming: the Add Style dialog (1401) with its name edit
// (1410), the message line that says why a name is not taken (1420), OK and Cancel.
#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "resources/ResourceParts.h"

namespace
{

// The message line has room for four lines: the longest message with a name of a few
// dozen characters.
DialogTemplate AddStyleDialog()
{
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog.cx = 250;
    dialog.cy = 101;
    dialog.title = Tr(L"Add Plot Style", L"Plotstil hinzufügen");
    dialog.items = {
        DialogItem(L"Static", 0xFFFF, SS_LEFT, 7, 9, 236, 8, Tr(L"&Plot style name:", L"&Plotstilname:")),
        DialogItem(L"Edit", 1410, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 20, 236, 14),
        DialogItem(L"Static", 1420, SS_LEFT | SS_NOPREFIX, 7, 40, 236, 34),
        DialogItem(L"Button", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 139, 80, 50, 14, Tr(L"OK", L"OK")),
        DialogItem(L"Button", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 193, 80, 50, 14, Tr(L"Cancel", L"Abbrechen")),
    };
    return dialog;
}

}  // namespace

std::span<const ResourceEntry> NamingDialogResources()
{
    static const DialogTemplate addStyle = AddStyleDialog();
    static const ResourceEntry entries[] = {
        {ResourceType::Dialog, 1401, &addStyle, sizeof(addStyle)},
    };
    return entries;
}
