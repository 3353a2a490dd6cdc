/*
 * Implements window procedures for a fake button, edit and label that tell a dialog manager what
 * they are through WM_GETDLGCODE and report clicks to their parent. RegisterTestControls ties them
 * to their class names and has to run before such a window is created. A button keeps its type in
 * the low style bits and its check state in GWLP_USERDATA, so neither needs extra storage. Edits
 * write full selections to one log that all of them share.
 */
#include "TestControls.h"

#include "platform/ctl/DialogCodes.h"
#include "platform/dlg/Dialog.h"

namespace
{

constexpr UINT kBmGetCheck = 0x00F0, kBmSetCheck = 0x00F1, kBmSetStyle = 0x00F4, kBmClick = 0x00F5, kEmSetSel = 0x00B1;

// The type is the low four bits; the window style bits above are masked off, so 0x50000009 gives
// 0x9, kAutoRadio.
DWORD ButtonType(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & 0xF; }

// The high word 0 is the BN_CLICKED code. SendMessage returns only after the parent has handled
// the click.
void NotifyClicked(HWND hwnd)
{
    SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), 0),
                reinterpret_cast<LPARAM>(hwnd));
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_GETDLGCODE: {
        const DWORD type = ButtonType(hwnd);
        if (type == kDefPush)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == kPush)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    case kBmSetStyle: {
        const DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
        // Only the type bits change; visibility, tab stop and the rest of the style must survive.
        SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~0xFu) | (wParam & 0xF)));
        return 0;
    }
    case kBmGetCheck:
        return GetWindowLongPtr(hwnd, GWLP_USERDATA);
    case kBmSetCheck:
        SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    case kBmClick:
        // The check is set before the parent is told, so a WM_COMMAND handler that reads it sees
        // the new state.
        if (ButtonType(hwnd) == kAutoRadio)
            SetWindowLongPtr(hwnd, GWLP_USERDATA, 1);
        NotifyClicked(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    case WM_LBUTTONUP:
        NotifyClicked(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (GetWindowLongPtr(hwnd, GWL_STYLE) & kEditWantsReturn)
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case kEmSetSel:
        // Only the range 0 to -1, meaning the whole text, is logged; other selections are accepted
        // and leave no trace.
        if (wParam == 0 && lParam == -1)
            SelectAllLog().push_back(GetDlgCtrlID(hwnd));
        return 0;
    case WM_CHAR: {
        std::wstring text = GetWindowTextString(hwnd);
        text += static_cast<wchar_t>(wParam);
        SetWindowText(hwnd, text.c_str());
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT LabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GETDLGCODE)
        return DLGC_STATIC;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void Register(const wchar_t* name, WNDPROC proc)
{
    WNDCLASS wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void RegisterTestControls()
{
    // Lets every test call this without registering the classes twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    Register(L"TestButton", &ButtonProc);
    Register(L"TestEdit", &EditProc);
    Register(L"TestLabel", &LabelProc);
}

std::vector<int>& SelectAllLog()
{
    // Lives as long as the process, so entries from an earlier test stay until a caller clears
    // them through the reference.
    static std::vector<int> log;
    return log;
}

bool IsDefaultLook(HWND button) { return ButtonType(button) == kDefPush; }
