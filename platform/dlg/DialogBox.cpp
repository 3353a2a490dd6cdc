// The dialog class, creation from templates, modal loops and the default dialog procedure.
#include <map>

#include "platform/ctl/ControlRegistry.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/DialogState.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/Display.h"

namespace
{

// One entry per dialog, from AddDialogState until WM_NCDESTROY. A std::map leaves references to
// other entries valid when dialogs come and go, so a nested dialog does not disturb the state its
// owner's code is holding.
std::map<HWND, DialogState>& States()
{
    static std::map<HWND, DialogState> states;
    return states;
}

LRESULT DialogClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

// Runs through the registrar below and again before each creation; the GetClassInfo check makes
// the repeated calls harmless.
void RegisterDialogClass()
{
    WNDCLASS existing;
    if (GetClassInfo(nullptr, WC_DIALOG, &existing))
        return;
    WNDCLASS wc;
    wc.lpfnWndProc = &DialogClassProc;
    // Room for three pointer-sized values, reached through the DWLP_ offsets; the dialog procedure
    // and its message result are kept there.
    wc.cbWndExtra = 3 * static_cast<int>(sizeof(LRESULT));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_DIALOG;
    RegisterClass(&wc);
}

const ControlClassRegistrar kRegistrar(&RegisterDialogClass);

// Rounds halves away from zero and multiplies in 64 bits so the product cannot overflow; the
// denominator must be positive. 7 * 6 / 4 is 10.5 and gives (42 + 2) / 4 = 11, and -7 gives -11.
int MulDivRounded(int value, int numerator, int denominator)
{
    const long long p = static_cast<long long>(value) * numerator;
    return static_cast<int>(p >= 0 ? (p + denominator / 2) / denominator : (p - denominator / 2) / denominator);
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// a 7x13 base, x = 5 gives 9 and cx = 50 gives 88, so the right edge is 97. The size is rounded
// apart from the position, so items of equal cx are equally wide wherever they stand.
CRect ToPixels(CSize base, short x, short y, short cx, short cy)
{
    const int left = MulDivRounded(x, base.cx, 4), top = MulDivRounded(y, base.cy, 8);
    return CRect(left, top, left + MulDivRounded(cx, base.cx, 4), top + MulDivRounded(cy, base.cy, 8));
}

// Sets owned only when a font is made here; the caller must keep it alive as long as the handle is
// used. The stock font, also the answer when creation fails, is never handed over as owned.
HFONT TemplateFont(const DialogTemplate& t, std::unique_ptr<CFont>& owned)
{
    if (t.fontName.empty() && t.pointSize <= 0)
        return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTW lf = CFont::DefaultGuiLogFont();
    auto font = std::make_unique<CFont>();
    if (!t.fontName.empty())
        SetFaceName(lf, t.fontName.c_str());
    if (t.pointSize > 0)
    {
        // CreatePointFontIndirect takes tenths of a point: 9 points become 90. Without a point
        // size the default GUI font's own height stays in lf.
        lf.lfHeight = t.pointSize * 10;
        if (!font->CreatePointFontIndirect(&lf))
            return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    else if (!font->CreateFontIndirect(&lf))
    {
        return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    owned = std::move(font);
    return *owned;
}

// Top-level dialogs are placed relative to their owner's client area, or centred on it.
CRect PlaceTopLevel(const DialogTemplate& t, CRect window, HWND owner)
{
    CRect area(CPoint(0, 0), CurrentDisplay().ScreenSize());
    CPoint origin(0, 0);
    if (owner)
    {
        RECT r{};
        GetWindowRect(owner, &r);
        area = r;
        ClientToScreen(owner, &origin);
    }
    // A position of 0,0 counts as none given and centres the dialog too. Over an area from 0 to
    // 1280, a window 300 wide gets its left edge at 640 - 150 = 490.
    if ((t.style & DS_CENTER) || (t.x == 0 && t.y == 0))
    {
        const CPoint centre = area.CenterPoint();
        window.OffsetRect(centre.x - window.Width() / 2 - window.left, centre.y - window.Height() / 2 - window.top);
    }
    else if (!(t.style & DS_ABSALIGN))
    {
        // The template's position counts from the owner's client area; with DS_ABSALIGN it is a
        // screen position already and stays as it is.
        window.OffsetRect(origin);
    }
    // Keep the caption on the screen.
    const CSize screen = CurrentDisplay().ScreenSize();
    // Right and bottom are corrected before left and top, so a window larger than the screen ends
    // with its top left corner visible. On a screen 800 high, a window 900 high at 50 first moves
    // to -100, then to 0.
    if (window.right > screen.cx)
        window.OffsetRect(screen.cx - window.right, 0);
    if (window.bottom > screen.cy)
        window.OffsetRect(0, screen.cy - window.bottom);
    if (window.left < 0)
        window.OffsetRect(-window.left, 0);
    if (window.top < 0)
        window.OffsetRect(0, -window.top);
    return window;
}

// False when an item could not be made or the dialog went meanwhile. Items made so far stay
// children of the dialog and go when the caller destroys it.
bool CreateItems(HWND dialog, const DialogTemplate& t, HINSTANCE instance, HFONT font, CSize base)
{
    for (const DialogItemTemplate& item : t.items)
    {
        const CRect r = ToPixels(base, item.x, item.y, item.cx, item.cy);
        HWND control = CreateWindowEx(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                      (item.style | WS_CHILD) & ~WS_POPUP, r.left, r.top, r.Width(), r.Height(), dialog,
                                      reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
        // Creating a control can run code that destroys the dialog. This is tested before the
        // control itself, since DS_NOFAILCREATE would otherwise carry on with a parent that is
        // gone.
        if (!IsWindow(dialog))
            return false;
        if (!control)
        {
            if (t.style & DS_NOFAILCREATE)
                continue;
            return false;
        }
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return true;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc, LPARAM initParam,
                        bool modal)
{
    if (!t)
        return nullptr;
    InitCommonControls();
    RegisterDialogClass();
    std::unique_ptr<CFont> owned;
    const HFONT font = TemplateFont(*t, owned);
    const CSize base = DialogBaseUnitsOf(font);

    const bool child = (t->style & WS_CHILD) != 0;
    // Kept hidden until the items exist and WM_INITDIALOG has run, so that a half-built dialog is
    // not seen.
    const DWORD style = t->style & ~WS_VISIBLE;
    DWORD exStyle = t->exStyle;
    if (t->style & DS_CONTROL)
        exStyle |= WS_EX_CONTROLPARENT;
    if (t->style & DS_MODALFRAME)
        exStyle |= WS_EX_DLGMODALFRAME;
    // The template's size is that of the client area. The position is taken off first so that the
    // frame grows around 0,0: a 200x100 client with a 3 pixel frame and a 20 pixel caption becomes
    // (-3, -23, 203, 103), then 206x126 at 0,0. The position is put back for the outer corner.
    CRect window = ToPixels(base, t->x, t->y, t->cx, t->cy);
    const CPoint topLeft = window.TopLeft();
    window.OffsetRect(-topLeft.x, -topLeft.y);
    AdjustWindowRectEx(window, style, FALSE, exStyle);
    window.OffsetRect(-window.left, -window.top);
    if (child)
        window.OffsetRect(topLeft);
    else
        window = PlaceTopLevel(*t, CRect(topLeft, window.Size()), parent ? GetAncestor(parent, GA_ROOT) : nullptr);

    HWND dialog = CreateWindowEx(exStyle, WC_DIALOG, t->title.c_str(), style, window.left, window.top, window.Width(),
                                 window.Height(), parent, nullptr, instance, nullptr);
    if (!dialog)
        return nullptr;
    // Messages sent during CreateWindowEx come before the state and the dialog procedure are in
    // place, so the default handling has to cope without a state.
    DialogState& state = AddDialogState(dialog);
    // Moving the pointer does not move the font, so the handle in font stays good for the items
    // and lives until the state is removed.
    state.ownedFont = std::move(owned);
    state.modal = modal;
    SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!IsWindow(dialog))
        return nullptr;
    if (!CreateItems(dialog, *t, instance, font, base))
    {
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        return nullptr;
    }
    // The button the template made the default one is the default id.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    {
        // The low style bits mean other things in other control classes, so the control must also
        // say itself that it is a default push button.
        if ((GetWindowLongPtr(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
            (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        {
            state.defId = GetDlgCtrlID(c);
            break;
        }
    }
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    const LRESULT focusDefault = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dialog))
        return nullptr;
    if (focusDefault && !child)
    {
        // Focus is given now when the dialog shows, else when it is first activated.
        const HWND target = GetNextDlgTabItem(dialog, nullptr, FALSE);
        // Both fields are used by WM_ACTIVATE, which puts the focus on the saved control and
        // selects its text the first time.
        if (DialogState* s = FindDialogState(dialog))
        {
            s->focusSave = target;
            s->initialFocus = true;
        }
        if (IsWindowVisible(dialog) && target)
            DialogSetFocus(dialog, target, true);
    }
    // A modal dialog is shown by RunModalDialog instead, and one that was ended during
    // WM_INITDIALOG stays hidden.
    if ((t->style & WS_VISIBLE) && !modal && !IsDialogEnded(dialog))
        ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND ButtonWithId(HWND dialog, int id) { return id ? GetDlgItem(dialog, id) : nullptr; }

// Asks by message rather than reading the state, so that the dialog procedure can answer for
// itself. 0 means no default button, told from an id by the missing DC_HASDEFID in the high word.
int CurrentDefaultId(HWND dialog)
{
    const LRESULT r = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(static_cast<std::uintptr_t>(r)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(r)) : 0;
}

// The old id is read before the state changes, or the button losing the default could no longer be
// found. Only controls that report themselves as push buttons are restyled. With an unchanged id
// the second step still runs and restores a lost default style.
void SetDefaultId(HWND dialog, DialogState& state, int id)
{
    const int old = CurrentDefaultId(dialog);
    state.defId = id;
    if (old != id)
    {
        if (HWND b = ButtonWithId(dialog, old))
            if (SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    if (HWND b = ButtonWithId(dialog, id))
        if (SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON)
            SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// The control the focus should return to, or the first tab stop.
HWND FocusToRestore(HWND dialog, const DialogState& state)
{
    // The saved control may have been destroyed, moved elsewhere, hidden or disabled since, so
    // each is checked before it is used.
    const HWND saved = state.focusSave;
    if (saved && IsChild(dialog, saved) && IsWindowVisible(saved) && IsWindowEnabled(saved))
        return saved;
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

// With a nonzero low word in lParam, wParam is the control to go to; otherwise wParam gives the
// direction, nonzero meaning backwards from the focus. A focus outside the navigation root is
// ignored and the search starts afresh.
void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    HWND target = nullptr;
    if (LOWORD(static_cast<std::uintptr_t>(lParam)))
    {
        target = reinterpret_cast<HWND>(wParam);
    }
    else
    {
        const HWND root = NavigationRoot(dialog);
        HWND focus = GetFocus();
        if (focus && !IsChild(root, focus))
            focus = nullptr;
        target = GetNextDlgTabItem(root, focus, wParam ? TRUE : FALSE);
    }
    if (target && IsWindow(target))
        DialogSetFocus(dialog, target, true);
}

// For these messages the dialog procedure's return value is itself the answer, such as a brush or
// an item index. For others it only says "handled", and the answer is in DWLP_MSGRESULT.
bool ResultIsReturnValue(UINT msg)
{
    switch (msg)
    {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

LRESULT DefaultDialogHandling(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = FindDialogState(dialog);
    switch (msg)
    {
    case WM_INITDIALOG:
        return TRUE;
    case WM_ERASEBKGND: {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        if (!dc)
            return 0;
        // The dialog asks itself for the brush, which lets its procedure choose the background;
        // without one the button face colour is used.
        auto brush =
            reinterpret_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
        RECT r{};
        GetClientRect(dialog, &r);
        if (brush)
            FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        else
            dc->FillSolidRect(CRect(r), GetSysColor(COLOR_BTNFACE));
        return 1;
    }
    case WM_SETFONT:
        if (state)
            state->font = reinterpret_cast<HFONT>(wParam);
        return DefWindowProc(dialog, msg, wParam, lParam);
    case WM_GETFONT:
        return state ? reinterpret_cast<LRESULT>(state->font) : DefWindowProc(dialog, msg, wParam, lParam);
    case DM_GETDEFID:
        return state && state->defId ? MAKELRESULT(static_cast<WORD>(state->defId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (state)
            SetDefaultId(dialog, *state, static_cast<int>(wParam));
        return TRUE;
    case WM_NEXTDLGCTL:
        NextControl(dialog, wParam, lParam);
        return 0;
    case WM_CLOSE: {
        // Closing is cancelling, unless the Cancel button is there and disabled.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel))
            return 0;
        // Posted, so WM_CLOSE is finished before the command is handled. Without a Cancel button
        // the command still goes out, with a null control. Nothing here ends the dialog: that is
        // up to whoever handles IDCANCEL.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_ACTIVATE:
        if (!state)
            break;
        if (LOWORD(wParam) == WA_INACTIVE)
        {
            const HWND focus = GetFocus();
            if (focus && IsChild(dialog, focus))
                state->focusSave = focus;
        }
        else if (HWND target = FocusToRestore(dialog, *state))
        {
            // The first focus of a dialog selects an edit's text, as Tab does.
            const bool first = state->initialFocus;
            // Cleared before the focus moves, as moving it sends messages that may lead back here.
            state->initialFocus = false;
            DialogSetFocus(dialog, target, first);
        }
        return 0;
    case WM_SETFOCUS:
        if (state)
            if (HWND target = FocusToRestore(dialog, *state))
                SetFocus(target);
        return 0;
    // The state goes last, and the font it owns with it, so the default handling can still use
    // both. Pointers from FindDialogState are dead after this.
    case WM_NCDESTROY: {
        const LRESULT r = DefWindowProc(dialog, msg, wParam, lParam);
        RemoveDialogState(dialog);
        return r;
    }
    default:
        break;
    }
    return DefWindowProc(dialog, msg, wParam, lParam);
}

}  // namespace

DialogState* FindDialogState(HWND dialog)
{
    auto it = States().find(dialog);
    return it == States().end() ? nullptr : &it->second;
}

DialogState& AddDialogState(HWND dialog) { return States()[dialog]; }
void RemoveDialogState(HWND dialog) { States().erase(dialog); }

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                               LPARAM initParam)
{
    return CreateDialogWindow(instance, dialog, parent, proc, initParam, false);
}

HWND CreateDialogParam(HINSTANCE instance, UINT templateId, HWND parent, DLGPROC proc, LPARAM initParam)
{
    return CreateDialogIndirectParam(instance, FindDialogTemplate(instance, templateId), parent, proc, initParam);
}

HWND CreateModalDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                               LPARAM initParam)
{
    return CreateDialogWindow(instance, dialog, owner, proc, initParam, true);
}

// Disables the owner, shows the dialog and runs the loop until EndDialog or destruction, then
// undoes the disabling if that is still due. Answers -1 for a window without dialog state.
INT_PTR RunModalDialog(HWND dialog, const std::function<bool(MSG&)>& preTranslate)
{
    DialogState* state = FindDialogState(dialog);
    if (!state)
        return -1;
    state->modal = true;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner && IsWindowEnabled(owner))
    {
        // Disabling the owner takes the focus from it: it is saved first, so that the owner
        // gets it back when it is active again.
        const HWND focus = GetFocus();
        if (DialogState* ownerState = FindDialogState(owner); ownerState && focus && IsChild(owner, focus))
            ownerState->focusSave = focus;
        // ownerDisabled records that the owner was disabled here. An owner that was disabled
        // already does not get the mark, and EndDialog leaves it as it is.
        EnableWindow(owner, FALSE);
        state->ownerDisabled = true;
    }
    // The answer when the dialog is destroyed before any result could be read.
    INT_PTR result = IDCANCEL;
    if (!state->ended)
        ShowWindow(dialog, SW_SHOWNORMAL);
    // Looks the state up on each call, since a dispatched message may have destroyed the dialog.
    // It also copies the result while the state exists.
    auto done = [dialog, &result] {
        DialogState* s = FindDialogState(dialog);
        if (!s)
            return true;
        result = s->result;
        return s->ended;
    };
    auto translate = [dialog, &preTranslate](MSG& msg) {
        if (preTranslate)
            return preTranslate(msg);
        return IsDialogMessage(dialog, &msg) != FALSE;
    };
    // EndDialog may have run before the loop, in WM_INITDIALOG for example; the loop is then
    // skipped and its result returned.
    if (!done())
        RunModalLoop(dialog, owner, done, translate);
    done();
    // A dialog destroyed without EndDialog must not leave its owner disabled.
    DialogState* after = FindDialogState(dialog);
    if ((!after || after->ownerDisabled) && owner && IsWindow(owner) && !IsWindowEnabled(owner))
        EnableWindow(owner, TRUE);
    if (after)
        after->ownerDisabled = false;
    return result;
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                               LPARAM initParam)
{
    HWND hwnd = CreateModalDialogIndirect(instance, dialog, parent, proc, initParam);
    if (!hwnd)
        return -1;
    const INT_PTR result = RunModalDialog(hwnd);
    // EndDialog only hides the window, so it is destroyed here unless it has gone already.
    if (IsWindow(hwnd))
        DestroyWindow(hwnd);
    return result;
}

INT_PTR DialogBoxParam(HINSTANCE instance, UINT templateId, HWND parent, DLGPROC proc, LPARAM initParam)
{
    return DialogBoxIndirectParam(instance, FindDialogTemplate(instance, templateId), parent, proc, initParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogState* state = FindDialogState(dialog);
    if (!state)
        return FALSE;
    // The result is stored before the calls below, because enabling and hiding send messages whose
    // handlers may ask whether the dialog has ended.
    state->ended = true;
    state->result = result;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (state->modal && state->ownerDisabled && owner)
    {
        // The owner is enabled before the dialog hides, as a disabled window could not take over
        // the activation. Clearing the mark tells RunModalDialog that nothing is left to undo.
        state->ownerDisabled = false;
        EnableWindow(owner, TRUE);
    }
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

bool IsDialogEnded(HWND dialog)
{
    const DialogState* state = FindDialogState(dialog);
    return state && state->ended;
}

// The dialog procedure sees each message first; a zero answer passes it on to the default
// handling. The procedure may destroy the dialog, so the window is checked before it is touched
// again.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
    if (proc)
    {
        // Reset each time, so a handled message that sets no result answers 0 and not what an
        // earlier message left.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = proc(dialog, msg, wParam, lParam);
        if (handled)
        {
            if (ResultIsReturnValue(msg))
                return handled;
            return IsWindow(dialog) ? GetWindowLongPtr(dialog, DWLP_MSGRESULT) : 0;
        }
        if (!IsWindow(dialog))
            return 0;
    }
    return DefaultDialogHandling(dialog, msg, wParam, lParam);
}
