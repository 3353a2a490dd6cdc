/*
 * Turns calls into messages to the edit control, packing arguments into wParam and lParam and
 * unpacking the answers. The text, selection and limits live in the control, not in this object,
 * so the window must exist before these methods are of use. The GetLine that returns a CString
 * goes further, combining the line's start, its length and a copy into a sized buffer.
 */
#include "platform/mfc/Edit.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_EDIT, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }

// Each half of the answer has 16 bits, so positions above 65535 need the overload with two
// references.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // The message writes 32-bit values through both pointers, hence the DWORD locals.
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The value 0x00050002 selects from character 2 up to 5.
    SetSel(static_cast<int>(LOWORD(dwSelection)), static_cast<int>(HIWORD(dwSelection)), bNoScroll);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), static_cast<LPARAM>(nEndChar));
    // Setting the selection does not scroll by itself; the caret is brought into view by a message
    // of its own.
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}
// A null text counts as empty, which deletes the selection.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo),
                reinterpret_cast<LPARAM>(lpszNewText ? lpszNewText : L""));
}

BOOL CEdit::CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
BOOL CEdit::GetModify() const { return SendMessage(EM_GETMODIFY) ? TRUE : FALSE; }
void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified)); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}

void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }

int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
// Answers the position of the line's first character, or -1 when the line does not exist.
int CEdit::LineIndex(int nLine) const
{
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}
// The message takes a character position, not a line number: for a line that starts at character
// 40, pass 40, as LineIndex gives it. With -1 it answers the unselected characters in the selected
// lines.
int CEdit::LineLength(int nLine) const
{
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}
int CEdit::LineFromChar(int nIndex) const
{
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}
int CEdit::GetFirstVisibleLine() const { return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE)); }

// The room is capped at 0xFFFF because the message reads a 16-bit count; 70000 cut to 16 bits
// would be 4464.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // Storing the count needs at least one character of room, so a null or empty buffer is turned
    // away first.
    if (!lpszBuffer || nMaxLength <= 0)
        return 0;
    // The message reads the room from the buffer's first character.
    lpszBuffer[0] = static_cast<TCHAR>(std::min(nMaxLength, 0xFFFF));
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

// The caller must have stored the room in the first character, as the buffer's size is not known
// here.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    if (!lpszBuffer)
        return 0;
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

CString CEdit::GetLine(int nIndex) const
{
    const int start = LineIndex(nIndex);
    // A line past the end gives an empty string.
    if (start < 0)
        return CString();
    // Passes the start position, since LineLength works on characters.
    const int length = LineLength(start);
    // Even an empty line gets two characters, so the count has somewhere to go; a line of 5 gets
    // 6.
    std::vector<TCHAR> buffer(static_cast<std::size_t>(std::max(length, 1)) + 1);
    const int copied = GetLine(nIndex, buffer.data(), static_cast<int>(buffer.size()));
    // The copied text has no terminator, so the length is given explicitly and held between 0 and
    // the line's length.
    return CString(buffer.data(), std::clamp(copied, 0, length));
}

void CEdit::LineScroll(int nLines, int nChars)
{
    // The message wants the horizontal amount first, the reverse of this method's parameters.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), static_cast<LPARAM>(nLines));
}

void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    // Both flags are set, so each call replaces both margins.
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                MAKELPARAM(static_cast<WORD>(nLeft), static_cast<WORD>(nRight)));
}
DWORD CEdit::GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS)); }
void CEdit::GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
void CEdit::SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
// Unlike SetRect, this does not repaint the control.
void CEdit::SetRectNP(LPCRECT lpRect) { SendMessage(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(lpRect)); }
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<WPARAM>(ch)); }
TCHAR CEdit::GetPasswordChar() const { return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR)); }
BOOL CEdit::SetTabStops(int nTabStops, const int* rgTabStops)
{
    return static_cast<BOOL>(
        SendMessage(EM_SETTABSTOPS, static_cast<WPARAM>(nTabStops), reinterpret_cast<LPARAM>(rgTabStops)));
}

CPoint CEdit::PosFromChar(UINT nChar) const
{
    const auto result = static_cast<std::uintptr_t>(SendMessage(EM_POSFROMCHAR, nChar));
    if (static_cast<LRESULT>(result) == -1)
        return CPoint(-1, -1);
    // The halves are read as signed, because a character scrolled out to the left or above has
    // negative coordinates: 0xFFF6 becomes -10.
    return CPoint(static_cast<short>(LOWORD(result)), static_cast<short>(HIWORD(result)));
}

int CEdit::CharFromPos(CPoint point) const
{
    // Each coordinate is cut to 16 bits to fit into lParam.
    return static_cast<int>(
        SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
}
