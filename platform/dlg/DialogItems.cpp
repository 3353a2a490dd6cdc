// Reading and writing dialog controls by id.
#include <cwctype>
#include <limits>
#include <string>

#include "platform/dlg/Dialog.h"

// Each function resolves the id with GetDlgItem and then works through the control's window text
// or a message sent to it. A missing control yields 0 or FALSE, except in CheckRadioButton, which
// skips ids that have no control. SetDlgItemInt formats its number and goes through
// SetDlgItemText, while GetDlgItemInt parses the window text itself.
UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int max)
{
    if (!buffer || max <= 0)
        return 0;
    HWND item = GetDlgItem(dialog, id);
    if (!item)
    {
        buffer[0] = L'\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, max));
}

BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

// A return of 0 is ambiguous, so *translated tells a real zero from a failure: it starts FALSE and
// turns TRUE only after the whole text has parsed. Blanks around the number are accepted, but
// "12a" fails.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if (translated)
        *translated = FALSE;
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return 0;
    const std::wstring text = GetWindowTextString(item);
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    bool negative = false;
    // The sign is consumed only for signed reads, so an unsigned read of "-5" stops at the digit
    // test below.
    if (isSigned && i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    if (i >= text.size() || !std::iswdigit(text[i]))
        return 0;
    unsigned long long value = 0;
    for (; i < text.size() && std::iswdigit(text[i]); ++i)
    {
        value = value * 10 + static_cast<unsigned>(text[i] - L'0');
        // Checking after each digit keeps the 64-bit accumulator from wrapping: 4294967295 passes,
        // 4294967296 fails.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    if (i != text.size())
        return 0;
    if (isSigned)
    {
        const unsigned long long limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
        if (value > limit)
            return 0;
        if (translated)
            *translated = TRUE;
        // "-5" becomes -5 here and is returned as 0xFFFFFFFB.
        const long long v = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
        return static_cast<UINT>(static_cast<int>(v));
    }
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    const std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

// Both ends of the range are included; a checkId outside it leaves the whole range unchecked.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    if (!IsWindow(dialog) || firstId > lastId)
        return FALSE;
    for (int id = firstId; id <= lastId; ++id)
        if (HWND item = GetDlgItem(dialog, id))
            SendMessage(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, msg, wParam, lParam) : 0;
}
