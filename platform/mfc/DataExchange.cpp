/*
 * Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
 * gives, and checks ranges and lengths. A DDX function prepares its control, which records the
 * control's id in the CDataExchange. A failed parse or DDV check shows a message and calls Fail,
 * which uses that id to return the focus and then throws. A DDV call must therefore directly
 * follow the DDX call for the same control, or the focus goes elsewhere. The parsing and
 * formatting helpers are shared by the overloads.
 */
#include "platform/mfc/DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <stdexcept>

#include "platform/ctl/Button.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/Edit.h"
#include "platform/dlg/MessageBox.h"
#include "platform/dlg/SystemTexts.h"
#include "platform/mfc/UserException.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/Wnd.h"

namespace
{

// The box comes first, so the user has closed it before Fail moves the focus. Fail throws, so code
// after a refusal runs only for accepted values.
[[noreturn]] void Refuse(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString ControlText(HWND control) { return CString(GetWindowTextString(control)); }

// Strips spaces and tabs only, and answers an empty string for a text made of nothing else.
std::wstring Trimmed(const CString& text)
{
    std::wstring s = text.Str();
    const auto first = s.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const auto last = s.find_last_not_of(L" \t");
    // For two blanks followed by "42", first is 2 and last is 3, so the length is 2.
    return s.substr(first, last - first + 1);
}

// A whole number in [minValue, maxValue], nothing else in the text.
bool ParseWhole(const CString& text, long long minValue, unsigned long long maxValue, long long& out)
{
    const std::wstring s = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == L'-' || s[i] == L'+'))
        negative = s[i++] == L'-';
    // Catches an empty text and a sign standing alone.
    if (i >= s.size())
        return false;
    unsigned long long value = 0;
    for (; i < s.size(); ++i)
    {
        if (!std::iswdigit(s[i]))
            return false;
        const unsigned digit = static_cast<unsigned>(s[i] - L'0');
        // Tests for overflow before multiplying: 1844674407370955161 may still take the digit 5,
        // but 6 would pass ULLONG_MAX and is refused.
        if (value > (ULLONG_MAX - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    if (negative)
    {
        // An unsigned target accepts "-0" as zero but refuses "-5".
        if (minValue >= 0 && value != 0)
            return false;
        // Adding 1 before negating keeps the smallest long long from overflowing. For INT_MIN the
        // largest magnitude allowed comes out as 2147483648.
        if (value > static_cast<unsigned long long>(-(minValue + 1)) + 1)
            return false;
        // Negates in two steps, because a magnitude of 2^63 does not fit a long long. For 5 it
        // computes -4 - 1.
        out = value == 0 ? 0 : -static_cast<long long>(value - 1) - 1;
        return true;
    }
    if (value > maxValue)
        return false;
    out = static_cast<long long>(value);
    return true;
}

// The number must use up the whole trimmed text, so "3.5kg" is refused. On failure out keeps its
// value.
bool ParseReal(const CString& text, double& out)
{
    const std::wstring s = Trimmed(text);
    if (s.empty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(s.c_str(), &end);
    // wcstod also reads "inf" and "nan", which isfinite turns away; ERANGE catches values too
    // large for a double.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

// The digits are significant digits, not decimals: with 15 of them 0.1 shows as "0.1" and 1e20 as
// "1e+20".
CString FormatReal(double value, int digits)
{
    CString s;
    s.Format(L"%.*g", digits, value);
    return s;
}

// The limits must lie within T's range, since the cast after parsing is unchecked, and format must
// match T because it is read as a variable argument. The member changes only after a successful
// parse.
template <typename T>
void ExchangeWhole(CDataExchange* pDX, int nIDC, T& value, long long minValue, unsigned long long maxValue,
                   const wchar_t* format, const wchar_t* refusal)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        long long parsed = 0;
        if (!ParseWhole(ControlText(control), minValue, maxValue, parsed))
            Refuse(pDX, refusal);
        value = static_cast<T>(parsed);
    }
    else
    {
        CString s;
        s.Format(format, value);
        SetWindowText(control, s);
    }
}

// Both limits are inclusive. Loading is not checked, so a member outside the range still reaches
// its control. The limits arrive as text, which lets one message form serve whole and real
// numbers.
template <typename T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const CString& low, const CString& high,
                const wchar_t* message)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString text;
    text.FormatMessage(message, low.GetString(), high.GetString());
    Refuse(pDX, text);
}

// A long long holds the limits of int, UINT and long alike, so one format serves them all.
CString WholeText(long long v)
{
    CString s;
    s.Format(L"%lld", v);
    return s;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd)
{}

// A missing control is a programming error and throws logic_error, not the user exception that
// Fail throws. The id is recorded only once the control is found.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!control)
        throw std::logic_error("data exchange with a control the dialog does not have");
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    // Has to come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // An id of 0 means that no control was prepared yet. The exception below is thrown whether or
    // not the focus could be moved.
    if (m_bSaveAndValidate && m_idLastControl)
    {
        if (HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl))
        {
            ::SetFocus(control);
            // The range 0 to -1 selects the whole text, so typing replaces the refused entry.
            if (m_bEditLastControl)
                ::SendMessage(control, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, L"%d", GetSystemText(SystemText::kNeedWholeNumber));
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    // The minimum of 0 makes ParseWhole refuse negative entries.
    ExchangeWhole(pDX, nIDC, value, 0, UINT_MAX, L"%u", GetSystemText(SystemText::kNeedUnsignedNumber));
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeWhole(pDX, nIDC, value, LONG_MIN, LONG_MAX, L"%ld", GetSystemText(SystemText::kNeedWholeNumber));
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        // ParseReal writes straight into the member, which is left alone when the text is refused.
        if (!ParseReal(ControlText(control), value))
            Refuse(pDX, GetSystemText(SystemText::kNeedNumber));
    }
    else
    {
        SetWindowText(control, FormatReal(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        double parsed = 0;
        // Checks the size before narrowing: 1e39 is a valid double but lies beyond FLT_MAX, and
        // converting it would be undefined.
        if (!ParseReal(ControlText(control), parsed) || std::fabs(parsed) > FLT_MAX)
            Refuse(pDX, GetSystemText(SystemText::kNeedNumber));
        value = static_cast<float>(parsed);
    }
    else
    {
        SetWindowText(control, FormatReal(value, FLT_DIG));
    }
}

// The text is taken as it stands, blanks included, and nothing is refused here; DDV_MaxChars
// checks the length.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        SetWindowText(control, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        value = static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0));
    }
    else
    {
        // The states are 0 unchecked, 1 checked and 2 indeterminate; any other value, such as 5,
        // is shown as unchecked.
        const int state = value < 0 || value > 2 ? 0 : value;
        SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
    }
}

// Walks the sibling windows from the first button until another control starts a group. Saving
// looks for the checked button, while loading sets or clears each one.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND first = pDX->PrepareCtrl(nIDC);
    // Stays -1 when no button in the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT))
    {
        // The first button normally carries WS_GROUP itself, so it is left out of the test.
        if (c != first && (GetWindowLongPtr(c, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls between the buttons do not count: for a radio button, a label and a radio
        // button the indexes are 0 and 1.
        if (!(SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            if (SendMessage(c, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        }
        else
        {
            // A value of -1 matches no index and so clears the whole group.
            SendMessage(c, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// With nothing selected the box answers CB_ERR, so index becomes -1; loading -1 clears the
// selection again.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Works in both directions but attaches only once. An attached object returns before
    // PrepareCtrl, so the last prepared control stays the earlier one.
    if (rControl.m_hWnd)
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(control))
        throw std::logic_error("the control is already attached to another object");
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, WholeText(minVal), WholeText(maxVal),
               GetSystemText(SystemText::kNeedWholeNumberInRange));
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, WholeText(minVal), WholeText(maxVal),
               GetSystemText(SystemText::kNeedWholeNumberInRange));
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, WholeText(minVal), WholeText(maxVal),
               GetSystemText(SystemText::kNeedWholeNumberInRange));
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, FormatReal(minVal, DBL_DIG), FormatReal(maxVal, DBL_DIG),
               GetSystemText(SystemText::kNeedNumberInRange));
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    // FLT_DIG keeps the limits readable: 0.1f printed with 15 digits would show as
    // 0.100000001490116.
    CheckRange(pDX, value, minVal, maxVal, FormatReal(minVal, FLT_DIG), FormatReal(maxVal, FLT_DIG),
               GetSystemText(SystemText::kNeedNumberInRange));
}

// The edit's limit restrains typing but not text set by the program, so the length is checked
// again when saving.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        if (value.GetLength() <= nChars)
            return;
        CString text;
        text.FormatMessage(GetSystemText(SystemText::kTooManyCharacters), WholeText(nChars).GetString());
        Refuse(pDX, text);
    }
    // The limit goes to the last prepared control, and only if it was prepared as an edit.
    if (pDX->m_idLastControl && pDX->m_bEditLastControl)
        SendMessage(::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, pDX->m_idLastControl), EM_LIMITTEXT,
                    static_cast<WPARAM>(nChars), 0);
}
