// The dialog manager's keyboard interface: tab order, groups, default and cancel
// buttons, mnemonics.
#include <algorithm>
#include <cwctype>
#include <vector>

#include "platform/ctl/Edit.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/DialogState.h"

namespace
{

// Turns keystrokes into focus moves and button commands for a dialog and the control parents
// nested in it. IsDialogMessage is the entry point: it finds the outermost root, asks the target
// control through WM_GETDLGCODE which keys it wants, and offers the rest to HandleKeyDown or
// HandleMnemonic before ordinary dispatch. Both move the focus through DialogSetFocus, which also
// refreshes the default button look. That look is cached per root in DialogState::lastFocus, so it
// is recomputed only when the focus has changed.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE)); }
bool IsUsable(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }
bool IsControlParent(HWND hwnd) { return (ExStyleOf(hwnd) & WS_EX_CONTROLPARENT) != 0; }

// Passing the message lets a control answer for that particular key; without one, the reply
// describes the control in general.
LRESULT DialogCode(HWND control, MSG* msg = nullptr)
{
    return SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// The controls of a dialog in tab order: Z order, with the controls of nested control
// parents (dialogs inside dialogs) in place of the parent itself.
void CollectControls(HWND parent, std::vector<HWND>& out)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    {
        if (IsControlParent(c))
        {
            // A hidden or disabled control parent drops its whole subtree. Ordinary controls are
            // collected whatever their state, so callers must filter them with IsUsable or
            // IsTabStop.
            if (IsUsable(c))
                CollectControls(c, out);
            continue;
        }
        out.push_back(c);
    }
}

bool IsTabStop(HWND c) { return (StyleOf(c) & WS_TABSTOP) && IsUsable(c); }

// The control of the dialog that holds `hwnd` (hwnd itself, or its ancestor).
HWND ControlOf(HWND dialog, HWND hwnd)
{
    // Climbs until the parent is the dialog or a control parent inside it, so a child window
    // within a composite control resolves to the composite. The dialog itself gives null.
    for (HWND h = hwnd; h && h != dialog; h = GetParent(h))
    {
        const HWND parent = GetParent(h);
        if (parent == dialog || (parent && IsControlParent(parent) && IsChild(dialog, parent)))
            return h;
    }
    return nullptr;
}

// The siblings of `control` from the start of its group to the end.
std::vector<HWND> GroupOf(HWND control)
{
    const HWND parent = GetParent(control);
    std::vector<HWND> siblings;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        siblings.push_back(c);
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end())
        return {control};
    auto first = at;
    // WS_GROUP marks the first member of a group. With siblings A(group), B, C, D(group), control
    // B walks back to A and forward to just before D, giving A, B, C.
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !(StyleOf(*last) & WS_GROUP))
        ++last;
    return std::vector<HWND>(first, last);
}

bool MatchesMnemonic(HWND control, wchar_t key)
{
    const std::wstring text = GetWindowTextString(control);
    for (size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != L'&')
            continue;
        // A doubled ampersand is a literal one, so both characters are skipped. In "A && &B" the
        // mnemonic is therefore B; the first single ampersand decides the result.
        if (text[i + 1] == L'&')
        {
            ++i;
            continue;
        }
        return std::towlower(text[i + 1]) == std::towlower(key);
    }
    return false;
}

void Beep() {}

// Sends the click of a button as the dialog manager does: nothing for a disabled one.
void ClickCommand(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button))
    {
        Beep();
        return;
    }
    // The command is sent even when no such button exists, with a null lParam, so Escape still
    // delivers IDCANCEL to a dialog without a cancel button.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

int DefaultButtonId(HWND dialog)
{
    const LRESULT r = SendMessage(dialog, DM_GETDEFID, 0, 0);
    // The reply carries DC_HASDEFID in its high word and the id in its low word; without that
    // flag, IDOK is used.
    return HIWORD(static_cast<std::uintptr_t>(r)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(r)) : IDOK;
}

// The first usable match in tab order wins, so a later control with the same mnemonic is not
// reached. True means the key is consumed.
bool HandleMnemonic(HWND dialog, HWND root, wchar_t key)
{
    std::vector<HWND> controls;
    CollectControls(root, controls);
    for (size_t i = 0; i < controls.size(); ++i)
    {
        HWND c = controls[i];
        if (!IsUsable(c) || !MatchesMnemonic(c, key))
            continue;
        const LRESULT code = DialogCode(c);
        if (code & DLGC_STATIC)
        {
            // A label hands the focus to the control after it.
            for (size_t j = i + 1; j < controls.size(); ++j)
            {
                if (!IsUsable(controls[j]) || (DialogCode(controls[j]) & DLGC_STATIC))
                    continue;
                DialogSetFocus(dialog, controls[j], true);
                return true;
            }
            // A matching label with nothing usable after it still consumes the key.
            return true;
        }
        if (code & DLGC_BUTTON)
        {
            if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            {
                // A push button gets its command without taking the focus. It goes to the button's
                // own parent, which may be a nested dialog, because ids are resolved there.
                ClickCommand(GetParent(c), GetDlgCtrlID(c));
            }
            else
            {
                // Check boxes and radio buttons take the focus first, then a real click, so that
                // they update their own state.
                DialogSetFocus(dialog, c, false);
                SendMessage(c, BM_CLICK, 0, 0);
            }
            return true;
        }
        DialogSetFocus(dialog, c, true);
        return true;
    }
    return false;
}

// True means the key is used up and the caller must not dispatch it; false passes it on to the
// control.
bool HandleKeyDown(HWND dialog, HWND root, MSG* msg, LRESULT code)
{
    const WPARAM vk = msg->wParam;
    if (code & DLGC_WANTALLKEYS)
        return false;
    switch (vk)
    {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return false;
        const bool back = GetKeyState(VK_SHIFT) < 0;
        // When the dialog itself has the focus this is null, and the search then begins at one end
        // of the tab order.
        HWND from = ControlOf(root, msg->hwnd);
        HWND next = GetNextDlgTabItem(root, from, back ? TRUE : FALSE);
        if (next)
            DialogSetFocus(dialog, next, true);
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        if (code & DLGC_WANTARROWS)
            return false;
        HWND from = ControlOf(root, msg->hwnd);
        if (!from)
            return false;
        HWND next = GetNextDlgGroupItem(root, from, (vk == VK_LEFT || vk == VK_UP) ? TRUE : FALSE);
        if (!next || next == from)
            return true;
        DialogSetFocus(dialog, next, true);
        // Arrowing onto an auto radio button also selects it; other controls in the group receive
        // only the focus.
        if ((DialogCode(next) & DLGC_RADIOBUTTON) && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessage(next, BM_CLICK, 0, 0);
        return true;
    }
    case VK_RETURN: {
        HWND from = ControlOf(root, msg->hwnd);
        const LRESULT fromCode = from ? DialogCode(from) : 0;
        // A focused push button takes Enter ahead of the dialog's default button.
        if (fromCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        {
            ClickCommand(GetParent(from), GetDlgCtrlID(from));
            return true;
        }
        ClickCommand(root, DefaultButtonId(root));
        return true;
    }
    case VK_ESCAPE:
        ClickCommand(root, IDCANCEL);
        return true;
    case VK_F1: {
        // Help for the focused control; controls keep their keys, so the dialog manager asks.
        if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0)
            return false;
        HELPINFO info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = GetDlgCtrlID(msg->hwnd);
        info.hItemHandle = msg->hwnd;
        GetCursorPos(&info.MousePos);
        SendMessage(msg->hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

// Climbs only while the window is both a child and a control parent, so a nested page shares one
// tab order and one default button with its host.
HWND NavigationRoot(HWND dialog)
{
    HWND root = dialog;
    while ((StyleOf(root) & WS_CHILD) && IsControlParent(root) && GetParent(root))
        root = GetParent(root);
    return root;
}

void UpdateDefaultButtonLook(HWND dialog, HWND focus)
{
    const HWND root = NavigationRoot(dialog);
    DialogState* state = FindDialogState(root);
    if (!state || state->lastFocus == focus)
        return;
    // Recorded before any message goes out, so a nested call for the same focus returns at once.
    state->lastFocus = focus;
    const LRESULT focusCode = focus && IsChild(root, focus) ? DialogCode(focus) : 0;
    HWND wanted = nullptr;
    if (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
    {
        wanted = focus;
    }
    else
    {
        const LRESULT r = SendMessage(root, DM_GETDEFID, 0, 0);
        // Unlike DefaultButtonId, there is no fall back to IDOK here: without a set default id, no
        // button gets the look.
        if (HIWORD(static_cast<std::uintptr_t>(r)) == DC_HASDEFID)
            wanted = GetDlgItem(root, LOWORD(static_cast<std::uintptr_t>(r)));
    }
    std::vector<HWND> controls;
    CollectControls(root, controls);
    // The old default look is removed before the new one is given, so two buttons don't show it
    // together.
    for (HWND c : controls)
    {
        const LRESULT code = DialogCode(c);
        if ((code & DLGC_DEFPUSHBUTTON) && c != wanted)
            SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    if (wanted && (DialogCode(wanted) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(wanted, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void DialogSetFocus(HWND dialog, HWND control, bool selectAll)
{
    if (!control)
        return;
    if (selectAll && (DialogCode(control) & DLGC_HASSETSEL))
        SendMessage(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    // Uses GetFocus rather than control, because focus handlers may have sent the focus elsewhere.
    UpdateDefaultButtonLook(dialog, GetFocus());
}

// Wraps around at both ends. A control that is null or not in the list counts as no starting
// point.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    if (controls.empty())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(controls.size());
    std::ptrdiff_t start = previous ? 0 : n - 1;  // so that the first step lands on an end
    if (control)
    {
        auto it = std::find(controls.begin(), controls.end(), control);
        if (it != controls.end())
            start = it - controls.begin();
    }
    // Running to n inclusive tries the starting control last. Adding n before the final modulo
    // keeps the index non-negative: with n = 5, start 0 and going back, -1 becomes 4.
    for (std::ptrdiff_t step = 1; step <= n; ++step)
    {
        const std::ptrdiff_t i = ((start + (previous ? -step : step)) % n + n) % n;
        if (IsTabStop(controls[static_cast<size_t>(i)]))
            return controls[static_cast<size_t>(i)];
    }
    // Reached when there is no usable tab stop; the result is null if control was null.
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    if (!control)
        return GetNextDlgTabItem(dialog, nullptr, FALSE);
    const std::vector<HWND> group = GroupOf(control);
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t at = std::find(group.begin(), group.end(), control) - group.begin();
    // Stops short of n, so control is returned only when no other group member is usable. From
    // index 2 of 3, a forward step wraps to 0.
    for (std::ptrdiff_t step = 1; step < n; ++step)
    {
        const std::ptrdiff_t i = ((at + (previous ? -step : step)) % n + n) % n;
        if (IsUsable(group[static_cast<size_t>(i)]))
            return group[static_cast<size_t>(i)];
    }
    return control;
}

// TRUE means the message has been fully handled, dispatch included, so the caller must not
// translate or dispatch it again.
BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !IsWindow(dialog))
        return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))
        return FALSE;
    const HWND root = NavigationRoot(dialog);
    // Catches focus changes made outside DialogSetFocus, such as by a mouse click.
    UpdateDefaultButtonLook(root, GetFocus());
    const UINT m = msg->message;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN || m == WM_CHAR || m == WM_SYSCHAR)
    {
        const LRESULT code = DialogCode(msg->hwnd, msg);
        const bool wantsMessage = (code & DLGC_WANTMESSAGE) != 0;
        if (m == WM_KEYDOWN && !wantsMessage && HandleKeyDown(root, root, msg, code))
            return TRUE;
        // Virtual key codes for letters and digits equal their uppercase characters, so wParam can
        // serve as the mnemonic. An unmatched key falls through to TranslateMessage, and the
        // WM_SYSCHAR that results is tried again below, which also covers punctuation.
        if (m == WM_SYSKEYDOWN && !wantsMessage && GetKeyState(VK_MENU) < 0 &&
            ((msg->wParam >= 'A' && msg->wParam <= 'Z') || (msg->wParam >= '0' && msg->wParam <= '9')))
        {
            if (HandleMnemonic(root, root, static_cast<wchar_t>(msg->wParam)))
                return TRUE;
        }
        if (m == WM_SYSCHAR && HandleMnemonic(root, root, static_cast<wchar_t>(msg->wParam)))
            return TRUE;
        // Mnemonics without Alt work only where the control doesn't want characters, so typing in
        // an edit isn't taken as a command.
        if (m == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)))
        {
            const auto ch = static_cast<wchar_t>(msg->wParam);
            // Keys the dialog manager took produce no character; a plain letter may be a mnemonic.
            if (ch == L'\t' || ch == L'\r' || ch == 0x1B)
                return TRUE;
            if (std::iswalnum(ch) && HandleMnemonic(root, root, ch))
                return TRUE;
        }
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
