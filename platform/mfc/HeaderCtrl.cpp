/*
 * Turns calls on a header control into window messages: arguments are packed into WPARAM and
 * LPARAM, an HDM_ message is sent and the answer is cast back. The class adds no fields, so items,
 * widths and order live in the control and the window must be created first. Owner-draw
 * notifications run the other way, from the parent through OnChildNotify to DrawItem.
 */
#include "platform/mfc/HeaderCtrl.h"

#include "platform/gdi/ImageList.h"
#include "platform/mfc/OwnerDrawReflection.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace
{
// The sign survives the widening: -1 fills the whole WPARAM with ones, so a control that narrows
// it back to int reads -1 again.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }
}  // namespace

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_HEADER, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi)
{
    return static_cast<int>(SendMessage(HDM_INSERTITEM, Index(nPos), reinterpret_cast<LPARAM>(phdi)));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, Index(nPos))); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const
{
    return static_cast<BOOL>(SendMessage(HDM_GETITEM, Index(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem)
{
    return static_cast<BOOL>(SendMessage(HDM_SETITEM, Index(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, Index(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
{
    return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo)));
}
BOOL CHeaderCtrl::Layout(LPHDLAYOUT pHeaderLayout)
{
    return static_cast<BOOL>(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(pHeaderLayout)));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const
{
    return static_cast<int>(SendMessage(HDM_ORDERTOINDEX, Index(nOrder)));
}
// piArray needs room for iCount ints. The parameters stand in the opposite order to SetOrderArray,
// but both send the count in WPARAM and the array in LPARAM.
BOOL CHeaderCtrl::GetOrderArray(int* piArray, int iCount) const
{
    return static_cast<BOOL>(SendMessage(HDM_GETORDERARRAY, Index(iCount), reinterpret_cast<LPARAM>(piArray)));
}
BOOL CHeaderCtrl::SetOrderArray(int iCount, int* piArray)
{
    return static_cast<BOOL>(SendMessage(HDM_SETORDERARRAY, Index(iCount), reinterpret_cast<LPARAM>(piArray)));
}

// A null pImageList sends a null handle, which leaves the header without images. The message
// answers the list used before.
CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList)
{
    const auto old = reinterpret_cast<HIMAGELIST>(
        SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr)));
    return CImageList::FromHandle(old);
}
CImageList* CHeaderCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST)));
}

// Draws nothing; a class with HDF_OWNERDRAW items overrides it.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class goes first, and a notification it handles never reaches the owner-draw
    // virtuals.
    if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    return AfxReflectOwnerDraw(*this, message, lParam, pResult) ? TRUE : FALSE;
}
