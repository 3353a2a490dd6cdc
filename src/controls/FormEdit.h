#pragma once
// The number edit of the style properties (pen number, virtual pen number, screening):
// it only ever holds a whole number within its range, or nothing for the varies state of
// a multi-selection. Typed characters, keys, the mouse and pasting never reach the text
// control directly; every change is written back as a normalised number, so the owner
// can read GetValue at each text change.
#include "platform/mfc/Edit.h"
#include "src/model/FormStyle.h"

class CFormEdit : public CEdit
{
    DECLARE_DYNAMIC(CFormEdit)
public:
    // The varies value: an empty text while m_bAllowVaries is on.
    static constexpr int kVariesValue = CFormStyle::kVaries;
    // The text shown for 0 while m_bZeroText is on.
    static constexpr UINT kZeroTextStringID = 25;

    CFormEdit() = default;

    // The trimmed text's value: kVariesValue for an empty text while varies are allowed,
    // otherwise the value of its leading digits (0 when there are none, or no window).
    int GetValue() const;
    // FALSE (nothing changed) outside m_nMin..m_nMax or without a window; otherwise sets
    // the normalised text with the caret at its end.
    BOOL SetValue(int nValue);
    // One step up (nDirection > 0) or down by |nStep|; FALSE when the new value was refused.
    BOOL StepValue(int nDirection, int nStep);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nMax = 100;
    int m_nMin = 0;
    int m_nPageStep = 10;
    int m_nLineStep = 1;
    BOOL m_bZeroText = TRUE;
    BOOL m_bAllowVaries = FALSE;
    // The value the grid opened the edit with; Escape in the grid goes back to it.
    int m_nOpeningValue = 0;
    // Set by the grid for its in-place editors; elsewhere Escape is the dialog's.
    BOOL m_bInGrid = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void TypeDigit(int nDigit);
    void DeleteSelection();
    BOOL HasSelection() const;
    CString FormatValue(int nValue) const;
};
