/*
 * Shows a message box as a dialog template without items, whose controls are created only once the
 * text has been measured. MessageBox collects text, icon and buttons in a Box on its stack and
 * passes it through the modal call. BoxProc stores the pointer in DWLP_USER, has Layout size the
 * window and create the controls, and draws the icon when painting. The result is a button id,
 * except for the IDCANCEL that CancelAnswer gives for a forced close and the 0 for a failure.
 */
#include "platform/dlg/MessageBox.h"

#include <algorithm>
#include <vector>

#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/SystemTexts.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/Display.h"
#include "platform/win/Icon.h"

namespace
{

constexpr int kMargin = 12, kIconSize = 32, kGap = 12, kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6,
              kMaxTextWidth = 420;
constexpr int kTextId = kMessageBoxTextId;

struct BoxButton
{
    // Both the control id of the button and the value MessageBox returns for it.
    int id;
    const wchar_t* text;
};

std::vector<BoxButton> ButtonsOf(UINT type)
{
    const auto text = [](SystemText id) { return GetSystemText(id); };
    const wchar_t* ok = text(SystemText::kOk);
    const wchar_t* cancel = text(SystemText::kCancel);
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{IDOK, ok}, {IDCANCEL, cancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, text(SystemText::kAbort)},
                {IDRETRY, text(SystemText::kRetry)},
                {IDIGNORE, text(SystemText::kIgnore)}};
    case MB_YESNOCANCEL:
        return {{IDYES, text(SystemText::kYes)}, {IDNO, text(SystemText::kNo)}, {IDCANCEL, cancel}};
    case MB_YESNO:
        return {{IDYES, text(SystemText::kYes)}, {IDNO, text(SystemText::kNo)}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, text(SystemText::kRetry)}, {IDCANCEL, cancel}};
    case MB_CANCELTRYCONTINUE:
        return {
            {IDCANCEL, cancel}, {IDTRYAGAIN, text(SystemText::kTryAgain)}, {IDCONTINUE, text(SystemText::kContinue)}};
    // MB_OK and unknown types get a single OK button. The list is thus never empty, which Layout
    // needs when it subtracts one from the count.
    default:
        return {{IDOK, ok}};
    }
}

UINT IconIdOf(UINT type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR:
        return IDI_ERROR;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONWARNING:
        return IDI_WARNING;
    case MB_ICONINFORMATION:
        return IDI_INFORMATION;
    // Zero stands for no icon; MessageBox then loads none and Layout reserves no room for it.
    default:
        return 0;
    }
}

struct Box
{
    std::wstring text;
    UINT type = 0;
    std::vector<BoxButton> buttons;
    HICON icon = nullptr;
    // In client pixels, like iconAt; both are filled in by Layout.
    CRect textRect;
    CPoint iconAt;
};

Box* BoxOf(HWND dialog) { return reinterpret_cast<Box*>(GetWindowLongPtr(dialog, DWLP_USER)); }

bool HasButton(const Box& box, int id)
{
    return std::any_of(box.buttons.begin(), box.buttons.end(), [id](const BoxButton& b) { return b.id == id; });
}

HFONT BoxFont() { return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

CSize MeasureText(const std::wstring& text)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(BoxFont());
    // The width is the limit for wrapping. DT_CALCRECT draws nothing but fits the rectangle to the
    // text, so short texts give a narrower box.
    CRect r(0, 0, kMaxTextWidth, 0);
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), r,
                DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return CSize(std::max(r.Width(), 1), std::max(r.Height(), 1));
}

void Layout(HWND dialog, Box& box)
{
    const CSize text = MeasureText(box.text);
    // With an icon, a text of 200 x 16 and two buttons, the buttons take 2 * 75 + 6 = 156, the
    // client width is 44 + 200 + 24 = 268 and the height 12 + 32 + 12 + 23 + 12 = 91. The text is
    // centred beside the icon at top 12 + (32 - 16) / 2 = 20.
    const int iconWidth = box.icon ? kIconSize + kGap : 0;
    const int bodyHeight = std::max(text.cy, box.icon ? kIconSize : 0);
    const int buttonsWidth =
        static_cast<int>(box.buttons.size()) * kButtonWidth + (static_cast<int>(box.buttons.size()) - 1) * kButtonGap;
    const int clientWidth = std::max(iconWidth + text.cx, buttonsWidth) + 2 * kMargin;
    const int clientHeight = kMargin + bodyHeight + kGap + kButtonHeight + kMargin;
    box.iconAt = CPoint(kMargin, kMargin);
    box.textRect = CRect(CPoint(kMargin + iconWidth, kMargin + std::max(0, (bodyHeight - text.cy) / 2)), text);

    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtr(dialog, GWL_EXSTYLE));
    CRect window(0, 0, clientWidth, clientHeight);
    // Grows the client size by caption and frame, using the styles the window really has.
    AdjustWindowRectEx(window, style, FALSE, exStyle);
    // The box is centred over its owner, or on the screen without one. The position is held at
    // zero or more, so the caption does not slip off the top or left edge.
    CRect area(CPoint(0, 0), CurrentDisplay().ScreenSize());
    if (HWND owner = GetWindow(dialog, GW_OWNER))
        GetWindowRect(owner, area);
    const CPoint centre = area.CenterPoint();
    SetWindowPos(dialog, nullptr, std::max(0, centre.x - window.Width() / 2),
                 std::max(0, centre.y - window.Height() / 2), window.Width(), window.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    HWND label = CreateWindowEx(0, WC_STATIC, box.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                box.textRect.left, box.textRect.top, box.textRect.Width(), box.textRect.Height(),
                                dialog, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kTextId)), nullptr, nullptr);
    // Must be the font MeasureText used, otherwise the lines could wrap differently and not fit
    // the rectangle.
    SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(BoxFont()), FALSE);

    int x = (clientWidth - buttonsWidth) / 2;
    const int y = clientHeight - kMargin - kButtonHeight;
    // MB_DEFBUTTON2 is 0x100, which gives index 1. An index beyond the last button is capped:
    // MB_DEFBUTTON3 on a Yes/No box selects No.
    const size_t defIndex = std::min<size_t>((box.type & MB_DEFMASK) >> 8, box.buttons.size() - 1);
    for (size_t i = 0; i < box.buttons.size(); ++i)
    {
        const DWORD kind = i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        HWND button = CreateWindowEx(
            0, WC_BUTTON, box.buttons[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | kind, x,
            y, kButtonWidth, kButtonHeight, dialog,
            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(box.buttons[i].id)), nullptr, nullptr);
        SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(BoxFont()), FALSE);
        x += kButtonWidth + kButtonGap;
    }
    const int defId = box.buttons[defIndex].id;
    // The dialog is told the default id as well, so that Return finds it; the focus is set here
    // because BoxProc returns FALSE from WM_INITDIALOG.
    SendMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(defId), 0);
    SetFocus(GetDlgItem(dialog, defId));
}

void Paint(HWND dialog, const Box& box)
{
    PAINTSTRUCT ps;
    // Called even without an icon, because the pair of BeginPaint and EndPaint validates the
    // window; without it WM_PAINT would keep coming.
    HDC hdc = BeginPaint(dialog, &ps);
    if (box.icon)
        DrawIconEx(hdc, box.iconAt.x, box.iconAt.y, box.icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    EndPaint(dialog, &ps);
}

// Escape and the close box: Cancel when there is one, else OK for an OK-only box. A box
// without either cannot be closed by the user; when the system closes it (the close
// message) it answers IDCANCEL, which no caller takes for consent.
int CancelAnswer(const Box& box, bool closing)
{
    if (HasButton(box, IDCANCEL))
        return IDCANCEL;
    if (box.buttons.size() == 1 && box.buttons[0].id == IDOK)
        return IDOK;
    // Zero tells BoxProc to ignore the key and keep the box open.
    return closing ? IDCANCEL : 0;
}

INT_PTR BoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_INITDIALOG: {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        Layout(dialog, *reinterpret_cast<Box*>(lParam));
        return FALSE;  // the default button has the focus
    }
    case WM_PAINT:
        if (Box* box = BoxOf(dialog))
        {
            Paint(dialog, *box);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND: {
        Box* box = BoxOf(dialog);
        if (!box || HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        int id = LOWORD(wParam);
        // Escape arrives as IDCANCEL even when the box has no such button. An OK-only box turns it
        // into IDOK; a Yes/No box gets 0 and stays open.
        if (id == IDCANCEL && !HasButton(*box, IDCANCEL))
            id = CancelAnswer(*box, false);
        if (id && HasButton(*box, id))
            EndDialog(dialog, id);
        return TRUE;
    }
    case WM_CLOSE:
        // Unlike Escape, this ends a Yes/No box too, with IDCANCEL.
        if (Box* box = BoxOf(dialog))
            EndDialog(dialog, CancelAnswer(*box, true));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    Box box;
    box.text = text ? text : L"";
    box.type = type;
    box.buttons = ButtonsOf(type);
    if (const UINT iconId = IconIdOf(type))
        box.icon = LoadIcon(nullptr, iconId);
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.exStyle = (type & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0;
    t.title = caption ? caption : GetSystemText(SystemText::kError);
    t.x = 1;  // placed over the owner by the layout
    t.y = 1;
    const HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // The call returns only after the box is closed, so box and t may live on this stack frame.
    const INT_PTR result = DialogBoxIndirectParam(nullptr, &t, root, &BoxProc, reinterpret_cast<LPARAM>(&box));
    // A negative result means the dialog could not be run, which callers see as 0.
    return result < 0 ? 0 : static_cast<int>(result);
}
