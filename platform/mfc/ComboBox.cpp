/*
 * Wraps the combo box window class: methods pack their arguments into a CB_ message, send it and
 * cast the reply back. Items, selection and drop-down state live in the control, so a window must
 * exist before these calls mean anything. Failures come back as the control's own negative codes
 * such as CB_ERR, except where a method turns them into an empty string or null. Owner-draw
 * requests arrive through OnChildNotify and end in the virtual item methods, which do nothing by
 * default.
 */
#include "platform/mfc/ComboBox.h"

#include <vector>

#include "platform/mfc/OwnerDrawReflection.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace
{
// Widens with the sign kept, so -1, which several messages take as "none" or "from the start",
// arrives as a WPARAM with all bits set.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }
LPARAM Text(LPCTSTR text) { return reinterpret_cast<LPARAM>(text); }
}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_COMBOBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::AddString(LPCTSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, Index(nIndex), Text(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

// No buffer size goes with the message, so lpszText must have room for GetLBTextLen(nIndex) + 1
// characters.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return static_cast<int>(SendMessage(CB_GETLBTEXT, Index(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
// Asks for the length first, then copies through a buffer of that size, so the caller need not
// size anything.
int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const int length = GetLBTextLen(nIndex);
    // A bad index gives CB_ERR, -1. Stopping here keeps the negative length out of the buffer size
    // below.
    if (length < 0)
    {
        rString.Empty();
        return CB_ERR;
    }
    // One more for the terminating null: a 5-character item needs 6, and an empty item still gets
    // a buffer of 1.
    std::vector<TCHAR> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = GetLBText(nIndex, buffer.data());
    rString = copied > 0 ? CString(buffer.data(), copied) : CString();
    return rString.GetLength();
}
int CComboBox::GetLBTextLen(int nIndex) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, Index(nIndex))); }
// A CB_ERR reply comes back as a value with all bits set, which looks the same as stored data of
// -1.
DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, Index(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, Index(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CComboBox::GetItemDataPtr(int nIndex) const
{
    const LRESULT data = SendMessage(CB_GETITEMDATA, Index(nIndex));
    // Without this test a failed call would return the pointer value -1, which passes a null
    // check.
    return data == CB_ERR ? nullptr : reinterpret_cast<void*>(data);
}
int CComboBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

// Matches items that begin with the text. The search starts after nStartAfter and wraps round, so
// -1 covers the list from the top.
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    return static_cast<int>(SendMessage(CB_FINDSTRING, Index(nStartAfter), Text(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, Index(nIndexStart), Text(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, Index(nStartAfter), Text(lpszString)));
}

int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection.
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, Index(nSelect))); }

void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
BOOL CComboBox::GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) ? TRUE : FALSE; }
void CComboBox::GetDroppedControlRect(LPRECT lprect) const
{
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
int CComboBox::SetDroppedWidth(UINT nWidth) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }
BOOL CComboBox::SetMinVisibleItems(int iMinVisible)
{
    return static_cast<BOOL>(SendMessage(CB_SETMINVISIBLE, Index(iMinVisible)));
}
int CComboBox::GetMinVisible() const { return static_cast<int>(SendMessage(CB_GETMINVISIBLE)); }
int CComboBox::GetTopIndex() const { return static_cast<int>(SendMessage(CB_GETTOPINDEX)); }
int CComboBox::SetTopIndex(int nIndex) { return static_cast<int>(SendMessage(CB_SETTOPINDEX, Index(nIndex))); }
int CComboBox::SetExtendedUI(BOOL bExtended)
{
    return static_cast<int>(SendMessage(CB_SETEXTENDEDUI, static_cast<WPARAM>(bExtended)));
}
BOOL CComboBox::GetExtendedUI() const { return SendMessage(CB_GETEXTENDEDUI) ? TRUE : FALSE; }
int CComboBox::GetHorizontalExtent() const { return static_cast<int>(SendMessage(CB_GETHORIZONTALEXTENT)); }
void CComboBox::SetHorizontalExtent(UINT nExtent) { SendMessage(CB_SETHORIZONTALEXTENT, nExtent); }

// An index of -1 addresses the selection field instead of the list items.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, Index(nIndex), static_cast<LPARAM>(cyItemHeight)));
}
int CComboBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, Index(nIndex)));
}

// Start and end share the DWORD: the low word is the start, the high word the end, so 0x00050002
// means 2 to 5.
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    // Each position is cut to 16 bits, start in the low word. SetEditSel(0, -1) sends 0xFFFF0000,
    // whose high word of -1 means up to the end of the text.
    return static_cast<BOOL>(
        SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(nStartChar), static_cast<WORD>(nEndChar))));
}
BOOL CComboBox::LimitText(int nMaxChars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, Index(nMaxChars))); }

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const
{
    return static_cast<BOOL>(SendMessage(CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(pcbi)));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// 0 tells the control that two items rank equal, so a sorted owner-drawn combo box without strings
// needs an override to get any order.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class is asked first; owner-draw messages reach the item methods only if it leaves
    // them.
    if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    return AfxReflectOwnerDraw(*this, message, lParam, pResult) ? TRUE : FALSE;
}
