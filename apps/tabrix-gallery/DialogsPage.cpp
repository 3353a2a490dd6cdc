/*
 * Opens a modal dialog, a message box, the save-file dialog and a popup menu, and reports through
 * ShowEvent how each was answered. Buttons and menu items share one path: both arrive as
 * WM_COMMAND, and OnCommand tells them apart by id. The modal dialog exchanges data with the page
 * through a NewStyleResult, whose address travels as the dialog's init parameter. The menu is
 * built from the page's grid and lineweight state each time it opens, and its commands change that
 * state.
 */
#include "apps/tabrix-gallery/DialogsPage.h"

#include <string>

#include "apps/tabrix-gallery/GalleryIds.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/Menu.h"
#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/FileDialog.h"
#include "platform/dlg/MessageBox.h"

namespace
{

// Takes the text ahead of the id so that the rows of the template read well. Positions and sizes
// are in dialog units, which scale with the dialog's font, not in pixels.
DialogItemTemplate Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, short x, short y, short cx,
                        short cy)
{
    return DialogItem(cls, id, style, x, y, cx, cy, text);
}

const DialogTemplate& NewStyleTemplate()
{
    // Built on the first call and kept, so the reference handed out stays valid for as long as a
    // dialog uses it.
    static const DialogTemplate dialog = [] {
        DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
        t.cx = 200;
        t.cy = 86;
        t.title = kGalleryDialogTitle;
        // The order is the Tab order, and the label stands right before the edit so that Alt+N
        // leads to the name. The static texts have id -1 because nothing looks them up.
        t.items = {
            Item(WC_STATIC, L"Style &name:", -1, SS_LEFT, 7, 9, 46, 8),
            Item(WC_EDIT, L"", kDialogNameId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 56, 7, 137, 13),
            Item(WC_BUTTON, L"&Copy the settings of the selected style", kDialogCopyId, BS_AUTOCHECKBOX | WS_TABSTOP, 7,
                 28, 186, 10),
            Item(WC_STATIC, L"An empty name is refused with a message.", -1, SS_LEFT, 7, 44, 186, 8),
            Item(WC_BUTTON, L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 89, 65, 50, 14),
            Item(WC_BUTTON, L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 143, 65, 50, 14),
        };
        return t;
    }();
    return dialog;
}

// Carries data both ways: name fills the edit when the dialog opens, and both fields are
// overwritten only when OK is accepted.
struct NewStyleResult
{
    std::wstring name = L"Style 1";
    bool copy = false;
};

// TRUE tells the dialog manager that the message was handled; FALSE leaves it to the default
// handling.
INT_PTR NewStyleProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG)
    {
        // The pointer comes only with WM_INITDIALOG, so it is stored in the window for the later
        // WM_COMMAND.
        SetWindowLongPtr(dialog, GWLP_USERDATA, lParam);
        const auto* result = reinterpret_cast<const NewStyleResult*>(lParam);
        SetDlgItemText(dialog, kDialogNameId, result->name.c_str());
        return TRUE;  // the dialog manager focuses the name
    }
    // Messages such as WM_SETFONT can come before WM_INITDIALOG; they leave here, before the
    // stored pointer is read.
    if (msg != WM_COMMAND)
        return FALSE;
    auto* result = reinterpret_cast<NewStyleResult*>(GetWindowLongPtr(dialog, GWLP_USERDATA));
    switch (LOWORD(wParam))
    {
    case IDOK: {
        const std::wstring name = GetWindowTextString(GetDlgItem(dialog, kDialogNameId));
        // EndDialog is not called on this path, so the dialog stays open and the result keeps its
        // old values.
        if (name.empty())
        {
            MessageBox(dialog, L"Please enter a name for the new style.", kGalleryDialogTitle, MB_OK | MB_ICONWARNING);
            SetFocus(GetDlgItem(dialog, kDialogNameId));
            return TRUE;
        }
        result->name = name;
        result->copy = IsDlgButtonChecked(dialog, kDialogCopyId) == BST_CHECKED;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    // Escape and the close button of the caption arrive as IDCANCEL too.
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// MessageBox returns 0 when it fails, which falls to the default text.
const wchar_t* AnswerName(int answer)
{
    switch (answer)
    {
    case IDOK:
        return L"OK";
    case IDCANCEL:
        return L"Cancel";
    case IDYES:
        return L"Yes";
    case IDNO:
        return L"No";
    default:
        return L"nothing (the box could not be shown)";
    }
}

class DialogsPage : public GalleryPage
{
protected:
    void OnCreate() override
    {
        AddControl(WC_BUTTON, L"Dialogs", BS_GROUPBOX | WS_GROUP, CRect(12, 8, 786, 140));
        AddButtonWithNote(L"&Modal dialog...", kModalButtonId, 28,
                          L"A dialog from a template: Tab, Return and Escape work; the gallery waits for it.");
        AddButtonWithNote(L"Message &box...", kMessageBoxButtonId, 284, L"Yes, No and Cancel, with a question icon.");
        AddButtonWithNote(L"&Save file...", kSaveFileButtonId, 540,
                          L"The save-file dialog: folders, a type filter and the overwrite prompt.");

        const CRect client = ClientRect();
        AddControl(WC_BUTTON, L"Popup menu", BS_GROUPBOX | WS_GROUP, CRect(12, 152, 786, client.bottom - 40));
        AddControl(WC_STATIC,
                   L"Right-click in this box for a popup menu.\n\nFrom the keyboard: Shift+F10 or the menu key while a "
                   L"control of this page has the focus. The menu has a grayed item, a check mark and a submenu.",
                   SS_CENTER | SS_NOPREFIX | SS_SUNKEN, CRect(28, 176, 770, client.bottom - 56), kMenuAreaId);
    }

    std::optional<LRESULT> OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg)
        {
        case WM_COMMAND:
            // The notification code can be ignored: a menu command has 0 in the high word, and so
            // has BN_CLICKED.
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_CONTEXTMENU: {
            // The point is in screen coordinates and must be read as signed numbers, for positions
            // left of or above the main monitor and for the -1 tested below.
            const CPoint screen = CPoint::FromLParam(lParam);
            CRect area = MenuArea();
            // Shift+F10 and the menu key send the point (-1, -1). The menu then opens 16 pixels
            // inside the corner of the area, since there is no mouse position to use.
            const bool keyboard = screen.x == -1 && screen.y == -1;
            if (!keyboard && !area.PtInRect(screen))
                return 0;
            ShowMenu(keyboard ? CPoint(area.left + 16, area.top + 16) : screen);
            return 0;
        }
        default:
            return std::nullopt;
        }
    }

private:
    // x is the left edge of a column. For x = 28 the button spans 44 to 174 and the note below it
    // 44 to 262, clear of the next column, which starts at 300.
    void AddButtonWithNote(const wchar_t* text, int id, int x, const wchar_t* note)
    {
        AddControl(WC_BUTTON, text, BS_PUSHBUTTON | WS_TABSTOP, CRect(x + 16, 30, x + 146, 58), id);
        AddLabel(note, CRect(x + 16, 66, x + 234, 130), SS_NOPREFIX);
    }

    // Gives screen coordinates, the same system that WM_CONTEXTMENU and TrackPopupMenu use, so no
    // conversion is needed.
    CRect MenuArea() const
    {
        RECT rc{};
        GetWindowRect(GetDlgItem(Hwnd(), kMenuAreaId), &rc);
        return CRect(rc);
    }

    // Owner for the modal dialogs: the top-level window is the one that has to be disabled while
    // they are open, not just this page.
    HWND Root() const { return GetAncestor(Hwnd(), GA_ROOT); }

    void OnCommand(int id)
    {
        switch (id)
        {
        case kModalButtonId:
            RunModalDialog();
            return;
        case kMessageBoxButtonId: {
            const int answer = MessageBox(Root(), L"Save the changes to the plot style table before closing it?",
                                          kGalleryMessageCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
            ShowEvent(Format(L"Message box: answered %ls", AnswerName(answer)));
            return;
        }
        case kSaveFileButtonId:
            RunSaveFileDialog();
            return;
        case kMenuCopy:
            ShowEvent(L"Menu: Copy");
            return;
        case kMenuGrid:
            m_grid = !m_grid;
            ShowEvent(m_grid ? L"Menu: Show grid, now checked" : L"Menu: Show grid, now unchecked");
            return;
        case kMenuProperties:
            ShowEvent(L"Menu: Properties...");
            return;
        case kMenuThin:
        case kMenuMedium:
        case kMenuHeavy: {
            static constexpr const wchar_t* kWeights[] = {L"0.25 mm", L"0.50 mm", L"1.00 mm"};
            // The three ids are consecutive, so the distance from kMenuThin is the index: 1011 -
            // 1010 = 1 gives "0.50 mm". The same number decides which item ShowMenu checks.
            m_weight = static_cast<int>(static_cast<UINT>(id) - kMenuThin);
            ShowEvent(Format(L"Menu: Lineweight %ls", kWeights[m_weight]));
            return;
        }
        default:
            return;
        }
    }

    void RunModalDialog()
    {
        // May live on the stack because the call below returns only after the dialog has closed.
        NewStyleResult result;
        const INT_PTR answer = DialogBoxIndirectParam(nullptr, &NewStyleTemplate(), Root(), &NewStyleProc,
                                                      reinterpret_cast<LPARAM>(&result));
        // The fields are read only after IDOK. An answer of -1 means that the dialog could not be
        // created.
        if (answer == IDOK)
            ShowEvent(Format(L"Modal dialog: OK, name \"%ls\"%ls", result.name.c_str(),
                             result.copy ? L", copying the selected style" : L""));
        else
            ShowEvent(Format(L"Modal dialog: %ls", answer == -1 ? L"could not be shown" : L"cancelled"));
    }

    // GetSaveFileName returns FALSE both when the user cancels and when it fails;
    // CommDlgExtendedError tells these apart, being 0 after a cancel.
    void RunSaveFileDialog()
    {
        // Serves both ways: it holds the suggested name on entry and the chosen path on return.
        // nMaxFile below must match its size, counted in characters.
        wchar_t path[1024] = L"Gallery.ctb";
        OPENFILENAME ofn;
        ofn.hwndOwner = Root();
        // Pairs of description and pattern, each ended by a null. The literal's own terminator
        // adds the second null that closes the list.
        ofn.lpstrFilter = L"Plot style tables (*.ctb)\0*.ctb\0All files (*.*)\0*.*\0";
        // Counts from 1, so this selects the *.ctb filter.
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = path;
        ofn.nMaxFile = 1024;
        // Added when the user types no extension: "Draft" becomes "Draft.ctb".
        ofn.lpstrDefExt = L"ctb";
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
        // Only the name is shown: the gallery writes nothing.
        if (GetSaveFileName(&ofn))
            ShowEvent(Format(L"Save file: chose %ls (nothing is written)", path));
        else if (const DWORD error = CommDlgExtendedError())
            ShowEvent(Format(L"Save file: the dialog failed (error 0x%04X)", static_cast<unsigned>(error)));
        else
            ShowEvent(L"Save file: cancelled");
    }

    void ShowMenu(CPoint screen)
    {
        HMENU weights = CreatePopupMenu();
        AppendMenu(weights, MF_STRING | (m_weight == 0 ? MF_CHECKED : 0), kMenuThin, L"0.25 mm");
        AppendMenu(weights, MF_STRING | (m_weight == 1 ? MF_CHECKED : 0), kMenuMedium, L"0.50 mm");
        AppendMenu(weights, MF_STRING | (m_weight == 2 ? MF_CHECKED : 0), kMenuHeavy, L"1.00 mm");
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, kMenuCopy, L"&Copy\tCtrl+C");
        // A grayed item cannot be chosen, so OnCommand needs no case for it.
        AppendMenu(menu, MF_STRING | MF_GRAYED, kMenuPaste, L"&Paste (nothing to paste)");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING | (m_grid ? MF_CHECKED : 0), kMenuGrid, L"Show &grid");
        // Attaching hands the submenu over to its parent: destroying menu also destroys weights,
        // which must not be destroyed separately.
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(weights), L"&Lineweight");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, kMenuProperties, L"P&roperties...");
        // The chosen command comes back as WM_COMMAND once the menu has closed.
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, Hwnd(), nullptr);
        DestroyMenu(menu);
    }

    bool m_grid = true;
    // Index into kWeights, 0 to 2, so the menu starts with 0.50 mm checked.
    int m_weight = 1;
};

}  // namespace

std::unique_ptr<GalleryPage> MakeDialogsPage() { return std::make_unique<DialogsPage>(); }
