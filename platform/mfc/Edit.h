#pragma once
// CEdit: single and multi-line text fields over the edit control's messages.
#include "platform/ctl/Edit.h"
#include "platform/mfc/Wnd.h"

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Limits in characters; 0 lifts the limit to the largest the control allows.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;

    // The selection: start in the low word, end in the high word.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // nStartChar 0 with nEndChar -1 selects everything; nStartChar -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);

    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);

    void Clear();
    void Copy();
    void Cut();
    void Paste();

    // Lines (multi-line edits; a single-line edit has one). -1 names the caret's line.
    int GetLineCount() const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int LineFromChar(int nIndex = -1) const;
    int GetFirstVisibleLine() const;
    // Copies line nIndex into lpszBuffer (no terminator is added); answers the characters copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    // As above, with the room already stored in the buffer's first character.
    int GetLine(int nIndex, LPTSTR lpszBuffer) const;
    // The whole line as text.
    CString GetLine(int nIndex) const;
    void LineScroll(int nLines, int nChars = 0);

    void SetMargins(UINT nLeft, UINT nRight);
    DWORD GetMargins() const;
    void GetRect(LPRECT lpRect) const;
    void SetRect(LPCRECT lpRect);
    void SetRectNP(LPCRECT lpRect);
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);

    // The client position of character nChar ((-1, -1) when there is none).
    CPoint PosFromChar(UINT nChar) const;
    // The character nearest to point in the low word, its line in the high word.
    int CharFromPos(CPoint point) const;
};
