#pragma once
// CComboBox: the combo box control's messages as members. Owner-drawn boxes draw,
// measure, compare and release their items in the virtuals, which the parent reflects
// here; the selection field is drawn with ODS_COMBOBOXEDIT in the item state.
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/mfc/Wnd.h"

using PCOMBOBOXINFO = COMBOBOXINFO*;

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items. Indexes answer CB_ERR (-1) when out of range.
    int GetCount() const;
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);  // the count left
    void ResetContent();
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    // The length copied, or CB_ERR (the string emptied) for a bad index.
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);

    // Searching: from the item after nStartAfter (-1: from the start), wrapping around.
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);

    // The selection; changing it from the program sends no notification.
    int GetCurSel() const;
    int SetCurSel(int nSelect);

    // The drop-down list.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    // The open list's screen rectangle.
    void GetDroppedControlRect(LPRECT lprect) const;
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
    BOOL SetMinVisibleItems(int iMinVisible);
    int GetMinVisible() const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int SetExtendedUI(BOOL bExtended = TRUE);
    BOOL GetExtendedUI() const;
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(UINT nExtent);

    // nIndex -1 names the selection field, any other the list's items.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;

    // The edit field of a drop-down box.
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    BOOL LimitText(int nMaxChars);

    // The box's parts: the field, the button and the list window.
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const;

    // Owner-drawn items.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Negative, zero or positive as item 1 sorts before, with or after item 2.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
