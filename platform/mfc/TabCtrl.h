#pragma once
// CTabCtrl: the tab control's messages as members.
#include "platform/base/Size.h"
#include "platform/ctl/TabControl.h"
#include "platform/mfc/Wnd.h"

class CImageList;

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items; InsertItem answers the new item's index, or -1.
    int GetItemCount() const;
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    LONG InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;

    // The selected tab (-1: none); SetCurSel answers the previous one and notifies nobody.
    int GetCurSel() const;
    int SetCurSel(int nItem);
    int GetCurFocus() const;
    void SetCurFocus(int nItem);

    // bLarger FALSE: the display area inside a window rectangle; TRUE: the window
    // rectangle around a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    // The tab under pHitTestInfo->pt, or -1.
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size);
    int GetRowCount() const;

    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
};
