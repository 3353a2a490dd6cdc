#pragma once
// CHeaderCtrl: the header control's messages as members. Owner-drawn items
// (HDF_OWNERDRAW) are drawn in DrawItem, which the parent reflects here.
#include "platform/ctl/Header.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/mfc/Wnd.h"

class CImageList;
using LPHDHITTESTINFO = HDHITTESTINFO*;
using LPHDLAYOUT = HDLAYOUT*;

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    // The index given to the new item, or -1.
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    // The item under pHeaderHitTestInfo->pt (-1: none); the flags tell where it lies.
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo);
    // Places the header at the top of pHeaderLayout->prc and shrinks that rectangle.
    BOOL Layout(LPHDLAYOUT pHeaderLayout);
    int OrderToIndex(int nOrder) const;
    BOOL GetOrderArray(int* piArray, int iCount) const;
    BOOL SetOrderArray(int iCount, int* piArray);

    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
