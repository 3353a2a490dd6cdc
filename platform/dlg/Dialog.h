#pragma once
// Dialog boxes: creation from templates, the dialog class and its default procedure,
// modal loops, the dialog manager's keyboard interface and the dialog item helpers.
#include <functional>

#include "platform/ctl/Button.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/dlg/DialogTemplate.h"
#include "platform/win/WinApi.h"

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog window class.
inline constexpr const wchar_t* WC_DIALOG = L"#32770";

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001, DS_SYSMODAL = 0x0002, DS_3DLOOK = 0x0004, DS_FIXEDSYS = 0x0008,
                DS_NOFAILCREATE = 0x0010, DS_LOCALEDIT = 0x0020, DS_SETFONT = 0x0040, DS_MODALFRAME = 0x0080,
                DS_NOIDLEMSG = 0x0100, DS_SETFOREGROUND = 0x0200, DS_CONTROL = 0x0400, DS_CENTER = 0x0800,
                DS_CENTERMOUSE = 0x1000, DS_CONTEXTHELP = 0x2000, DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

// Dialog messages.
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT DM_GETDEFID = WM_USER + 0, DM_SETDEFID = WM_USER + 1, DM_REPOSITION = WM_USER + 2;
// High word of a DM_GETDEFID answer that carries an id.
constexpr WORD DC_HASDEFID = 0x534B;

// Creation. A template without WS_VISIBLE makes a hidden dialog; null on failure (an
// unknown class among the items fails unless DS_NOFAILCREATE).
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                               LPARAM initParam);
HWND CreateDialogParam(HINSTANCE instance, UINT templateId, HWND parent, DLGPROC proc, LPARAM initParam);
// Modal: -1 when the dialog could not be made, else the value given to EndDialog.
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                               LPARAM initParam);
INT_PTR DialogBoxParam(HINSTANCE instance, UINT templateId, HWND parent, DLGPROC proc, LPARAM initParam);

// The two halves of DialogBox for callers that run their own pre-translation (the class
// library): create hidden, then show and run the loop until EndDialog. The loop gives
// each message to preTranslate (default: IsDialogMessage) before dispatching it. The
// dialog is left to the caller to destroy.
HWND CreateModalDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                               LPARAM initParam);
INT_PTR RunModalDialog(HWND dialog, const std::function<bool(MSG&)>& preTranslate = {});

// Ends a dialog: its result is kept, the owner of a modal dialog is enabled again and the
// dialog hidden, so that activation returns to the owner.
BOOL EndDialog(HWND dialog, INT_PTR result);
// True once EndDialog ran for the dialog.
bool IsDialogEnded(HWND dialog);
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// The dialog manager: keyboard navigation for msg if it belongs to the dialog (then the
// message has been handled or dispatched and the answer is TRUE).
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Dialog units.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// Average character width and height of a font, as dialog units use them.
CSize DialogBaseUnitsOf(HFONT font);
// For the default GUI font: width in the low word, height in the high word.
LONG GetDialogBaseUnits();

// Items.
UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int max);
BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text);
// translated (may be null) tells whether the text was a number in range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
