/*
 * Keeps an edit control's text a plain number by answering keys and characters itself. OnChar and
 * OnKeyDown work out a new number from GetValue and hand it to SetValue, which checks the range
 * and writes back the text of FormatValue; StepValue does the same for the arrow and page keys.
 * The number is stored nowhere but in the window text, so nothing can be read or set before the
 * window exists. In the grid, PreTranslateMessage takes Escape to bring back the opening value.
 */
#include "src/controls/FormEdit.h"

#include <climits>
#include <cwctype>

IMPLEMENT_DYNAMIC(CFormEdit, CEdit)

BEGIN_MESSAGE_MAP(CFormEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_PASTE, &CFormEdit::OnPaste)
END_MESSAGE_MAP()

namespace
{

// The value of the leading decimal digits; a number too long for an int stays at INT_MAX
// so that it is out of every range.
int LeadingDigitsValue(const CString& strText)
{
    long long nValue = 0;
    for (int i = 0; i < strText.GetLength(); ++i)
    {
        const wchar_t ch = strText[i];
        if (ch < L'0' || ch > L'9')
            break;
        nValue = nValue * 10 + (ch - L'0');
        // Checked after each digit, so nValue stays below ten times INT_MAX plus ten, which a long
        // long holds.
        if (nValue > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(nValue);
}

}  // namespace

// ---- Value --------------------------------------------------------------------------------

int CFormEdit::GetValue() const
{
    if (!::IsWindow(m_hWnd))
        return 0;
    CString strText;
    GetWindowText(strText);
    strText.Trim();
    if (strText.IsEmpty() && m_bAllowVaries)
        return kVariesValue;
    return LeadingDigitsValue(strText);
}

// A negative number gives an empty text while varies are allowed, and GetValue reads that text
// back as kVariesValue.
CString CFormEdit::FormatValue(int nValue) const
{
    CString strText;
    if (nValue == 0 && m_bZeroText)
        strText.LoadString(kZeroTextStringID);
    else if (!m_bAllowVaries || nValue >= 0)
        strText.Format(L"%d", nValue);
    return strText;
}

BOOL CFormEdit::SetValue(int nValue)
{
    if (nValue < m_nMin || nValue > m_nMax || !::IsWindow(m_hWnd))
        return FALSE;
    const CString strText = FormatValue(nValue);
    SetWindowText(strText);
    SetSel(strText.GetLength(), strText.GetLength());
    return TRUE;
}

BOOL CFormEdit::StepValue(int nDirection, int nStep)
{
    // Worked out wide: a value read from a long text stops at INT_MAX, and one more step
    // must be refused as beyond the maximum rather than wrap round.
    const long long nValue = GetValue();
    // Widened before the sign change, because the negative of INT_MIN does not fit an int.
    const long long nAbsStep = nStep < 0 ? -static_cast<long long>(nStep) : nStep;
    if (nAbsStep == 0)
        return TRUE;
    // A step down that would reach 0 or less stops at 0, so 7 less 10 gives 0; a further step
    // gives varies where allowed. A step up from varies also lands on 0. The maximum is not
    // clamped to: with a maximum of 100, 95 plus 10 is refused and 95 stays.
    long long nNewValue = 0;
    if (nDirection > 0)
        nNewValue = nValue >= 0 ? nValue + nAbsStep : 0;
    else if (nValue > nAbsStep)
        nNewValue = nValue - nAbsStep;
    else if (m_bAllowVaries && nValue < 1)
        nNewValue = kVariesValue;
    if (nNewValue < INT_MIN || nNewValue > INT_MAX)
        return FALSE;
    return SetValue(static_cast<int>(nNewValue));
}

// ---- Creation, focus and mouse ------------------------------------------------------------

int CFormEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Runs only for an edit created in code; subclassing an existing dialog control sends no
    // WM_CREATE.
    if (CWnd* pParent = GetParent())
    {
        if (CFont* pFont = pParent->GetFont())
            SetFont(pFont, FALSE);
    }
    return 0;
}

void CFormEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    // With the whole text selected, the first digit typed replaces the old number through the
    // selection branch of TypeDigit.
    SetSel(0, -1);
}

// The mouse only gives the focus: it never places the caret or selects text.
void CFormEdit::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
}

void CFormEdit::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CFormEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    // While the control has the capture, a move would drag out a selection, so it is dropped.
    if (::GetCapture() == m_hWnd)
        return;
    CEdit::OnMouseMove(nFlags, point);
}

// Inside the grid the page's context menu opens: the grid's parent gets the request.
void CFormEdit::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CWnd* pParent = GetParent();
    CWnd* pGrandParent = pParent ? pParent->GetParent() : nullptr;
    if (!pGrandParent)
        return;
    // The casts keep the low 16 bits, so the -1, -1 of a keyboard request arrives as 0xFFFF in
    // both halves.
    pGrandParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd ? pWnd->m_hWnd : m_hWnd),
                              MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

LRESULT CFormEdit::OnPaste(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

// ---- Keyboard -----------------------------------------------------------------------------

BOOL CFormEdit::HasSelection() const
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    return nStart != nEnd;
}

void CFormEdit::DeleteSelection()
{
    Clear();
    // Clear can be undone; emptying the buffer keeps a later undo from bringing the removed text
    // back.
    EmptyUndoBuffer();
}

void CFormEdit::TypeDigit(int nDigit)
{
    if (HasSelection())
    {
        const wchar_t szDigit[] = {static_cast<wchar_t>(L'0' + nDigit), 0};
        // Replaced as an undoable edit, so that Undo below can take back a digit that makes the
        // number 0 or too large.
        ReplaceSel(szDigit, TRUE);
        const int nValue = GetValue();
        if (nValue >= 1 && nValue <= m_nMax)
        {
            SetValue(nValue);
            return;
        }
        Undo();
        SetValue(GetValue());
        EmptyUndoBuffer();
        return;
    }
    const int nValue = GetValue();
    // Without a selection the digit goes to the end of the number wherever the caret is: 12 and 5
    // make 125, which a maximum of 100 refuses. Varies counts as 0, and the long long keeps the
    // product from overflowing.
    const long long nNewValue = static_cast<long long>(nValue < 0 ? 0 : nValue) * 10 + nDigit;
    if (nNewValue >= 1 && nNewValue <= m_nMax)
        SetValue(static_cast<int>(nNewValue));
}

void CFormEdit::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    const wchar_t ch = static_cast<wchar_t>(nChar);
    if (ch >= L'0' && ch <= L'9')
    {
        TypeDigit(ch - L'0');
        return;
    }
    if (ch == L' ' && m_bAllowVaries)
    {
        if (m_nMin <= kVariesValue && kVariesValue <= m_nMax)
            SetValue(kVariesValue);
        return;
    }
    // Reached by a space only when varies are not allowed. Other characters end here without
    // reaching the base class.
    if (m_bZeroText && (ch == L' ' || std::iswalpha(static_cast<wint_t>(ch))))
        SetValue(0);
}

void CFormEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_BACK: {
        // Any selection goes first, then the last digit of what is left: 125 becomes 12, and a
        // single digit becomes 0. An empty varies text is negative and stays empty.
        DeleteSelection();
        const int nValue = GetValue();
        if (nValue >= 0)
            SetValue(nValue / 10);
        return;
    }
    case VK_DELETE:
        if (HasSelection())
        {
            DeleteSelection();
            const int nValue = GetValue();
            if (nValue >= 0)
                SetValue(nValue);
        }
        return;
    case VK_PRIOR:
        StepValue(1, m_nPageStep);
        return;
    case VK_NEXT:
        StepValue(-1, m_nPageStep);
        return;
    case VK_UP:
    case VK_RIGHT:
        StepValue(1, m_nLineStep);
        return;
    case VK_DOWN:
    case VK_LEFT:
        StepValue(-1, m_nLineStep);
        return;
    case VK_END:
        SetValue(m_nMax);
        return;
    case VK_HOME:
        // Home goes to 0, not to m_nMin, so SetValue refuses it when the minimum is higher.
        SetValue(0);
        return;
    default:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

BOOL CFormEdit::PreTranslateMessage(MSG* pMsg)
{
    // Outside the grid no opening value was ever set: going back to it would turn the
    // value into 0 ("automatic") instead of letting the dialog have its Escape.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_bInGrid && GetValue() != m_nOpeningValue)
    {
        SetValue(m_nOpeningValue);
        // The key is used up here; once the opening value is back, the next Escape goes on to the
        // base class.
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}
