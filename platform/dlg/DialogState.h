#pragma once
// What the dialog manager keeps per dialog window. Internal to platform/dlg.
#include <memory>

#include "platform/gdi/Font.h"
#include "platform/win/WinApi.h"

struct DialogState
{
    HFONT font = nullptr;
    std::unique_ptr<CFont> ownedFont;  // the template's font, gone with the dialog
    int defId = 0;                     // 0: none set with DM_SETDEFID
    HWND focusSave = nullptr;          // the control to give the focus back to
    bool initialFocus = false;         // focusSave is the first focus, still to be given
    HWND lastFocus = nullptr;          // where the default button look was last decided
    bool modal = false;
    bool ownerDisabled = false;  // the modal loop disabled the owner
    bool ended = false;
    INT_PTR result = 0;
};

// Null for windows that are not dialogs (or are gone).
DialogState* FindDialogState(HWND dialog);
DialogState& AddDialogState(HWND dialog);
void RemoveDialogState(HWND dialog);

// Focus to a control as the dialog manager gives it: an edit's text is selected when
// selectAll, and the default push button look follows the focus.
void DialogSetFocus(HWND dialog, HWND control, bool selectAll);
// Moves the default button look to the focused push button, or back to the default one.
void UpdateDefaultButtonLook(HWND dialog, HWND focus);
// The outermost dialog whose navigation covers `dialog` (through WS_EX_CONTROLPARENT).
HWND NavigationRoot(HWND dialog);
