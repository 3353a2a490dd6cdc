// The editor's dialog templates, in dialog units as a resource script would give them.
#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/Static.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/DialogTemplate.h"
#include "resources/ResourceParts.h"

namespace
{

constexpr UINT kMainDialog = 102;
constexpr UINT kGeneralPage = 158;

// The pages fill the tab control's display area; the framework takes their frames away.
constexpr short kPageWidth = 260;
constexpr short kPageHeight = 206;

DialogItemTemplate Label(int id, short x, short y, short cx, short cy, const wchar_t* text = L"")
{
    return DialogItem(WC_STATIC, id, SS_LEFT | SS_NOPREFIX, x, y, cx, cy, text);
}

// 102: the editor, resizable, with the tab control above Save & Close, Cancel and Help.
DialogTemplate MainDialog()
{
    DialogTemplate t;
    // Visible, so that a modeless editor shows as soon as it is made.
    t.style =
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_MODALFRAME | DS_CENTER;
    t.cx = 280;
    t.cy = 260;
    t.title = Tr(L"Plot Style Table Editor", L"Plotstiltabellen-Editor");
    t.items = {
        DialogItem(WC_TABCONTROL, 1000, WS_TABSTOP | WS_GROUP, 6, 6, 268, 228),
        DialogItem(WC_BUTTON, 1, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 96, 240, 78, 14,
                   Tr(L"Save && Close", L"Speichern && Schließen")),
        DialogItem(WC_BUTTON, 2, BS_PUSHBUTTON | WS_TABSTOP, 178, 240, 46, 14, Tr(L"Cancel", L"Abbrechen")),
        DialogItem(WC_BUTTON, 9, BS_PUSHBUTTON | WS_TABSTOP, 228, 240, 46, 14, Tr(L"&Help", L"&Hilfe")),
    };
    return t;
}

DialogTemplate Page()
{
    DialogTemplate t;
    t.style = WS_CHILD | DS_CONTROL;
    t.cx = kPageWidth;
    t.cy = kPageHeight;
    return t;
}

// 158: the General page: the file, what the table is, its description and scale factor,
// and the conversion to a named table.
DialogTemplate GeneralPage()
{
    DialogTemplate t = Page();
    t.items = {
        DialogItem(WC_STATIC, 1004, SS_ICON, 8, 8, 20, 20),
        Label(1071, 36, 7, 216, 8, Tr(L"Plot style table file", L"Plotstiltabellendatei")),
        DialogItem(WC_STATIC, 1022, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 36, 17, 216, 10),
        DialogItem(WC_STATIC, 1005, SS_ETCHEDHORZ, 8, 34, 244, 1),
        DialogItem(WC_STATIC, 1020, SS_LEFT, 8, 42, 56, 8, Tr(L"&Description:", L"&Beschreibung:")),
        DialogItem(WC_EDIT, 1012,
                   ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 66,
                   40, 186, 48),
        DialogItem(WC_BUTTON, 1019, BS_GROUPBOX, 8, 92, 244, 62, Tr(L"File information", L"Dateiinformationen")),
        Label(1037, 16, 103, 228, 9),
        DialogItem(WC_STATIC, 1038, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 16, 114, 228, 9),
        Label(1039, 16, 125, 228, 9),
        DialogItem(WC_STATIC, 1040, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 16, 136, 228, 9),
        DialogItem(WC_BUTTON, 1002, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 8, 159, 244, 10,
                   Tr(L"&Apply a global scale factor to non-ISO linetypes",
                      L"&Globalen Skalierfaktor auf Nicht-ISO-Linientypen anwenden")),
        // The factor's row, then the conversion on a row of its own below it.
        DialogItem(WC_EDIT, 1003, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 20, 171, 44, 12),
        Label(1010, 68, 173, 150, 9, Tr(L"Scale factor, from 0.01 to 10", L"Skalierfaktor, von 0.01 bis 10")),
        DialogItem(WC_BUTTON, 1007, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 8, 189, 124, 14,
                   Tr(L"&Convert to Named Plot Styles...", L"In benannte Plotstile &umwandeln...")),
    };
    return t;
}

const DialogTemplate kMain = MainDialog();
const DialogTemplate kGeneral = GeneralPage();

const ResourceEntry kDialogs[] = {
    {ResourceType::Dialog, kMainDialog, &kMain, sizeof(kMain)},
    {ResourceType::Dialog, kGeneralPage, &kGeneral, sizeof(kGeneral)},
};

}  // namespace

std::span<const ResourceEntry> DialogResources() { return kDialogs; }
