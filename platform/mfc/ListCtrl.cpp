/*
 * Presents a list view as an object: members fill an LVCOLUMN, LVITEM or similar record where one
 * is needed, send an LVM_ message and convert the answer. The convenience overloads gather their
 * arguments into a record and pass it to the overload that sends it. Rows, columns, selection and
 * colours stay in the control, so a window must be attached first and indexes go stale when items
 * are inserted or deleted. The header and the label edit are child windows handed out as
 * CHeaderCtrl and CEdit pointers. Owner-draw notifications come in through OnChildNotify.
 */
#include "platform/mfc/ListCtrl.h"

#include <vector>

#include "platform/gdi/ImageList.h"
#include "platform/mfc/ControlFromHandle.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/HeaderCtrl.h"
#include "platform/mfc/OwnerDrawReflection.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace
{
// Sign-preserving, because -1 is a real argument here: "from the start" for searches and "all
// items" for states and size estimates.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }
// Casting straight to an integer accepts const and non-const records alike, so the const overloads
// need no const_cast at the send.
template <class T>
LPARAM Record(T* record)
{
    return reinterpret_cast<LPARAM>(record);
}
// Positions are item index + 1, so that null ends the walk.
POSITION PositionOf(int item) { return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(item + 1)); }
// Undoes PositionOf: position 1 is item 0 and null is -1. An answer of -1 from GetNextItem thus
// becomes null without a special case.
int ItemOf(POSITION pos) { return static_cast<int>(reinterpret_cast<std::intptr_t>(pos)) - 1; }
}  // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

// ---- Columns ----------------------------------------------------------------------

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, Index(nCol), Record(pColumn)));
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column;
    // The mask tells the control which fields to read, so each optional field below is set
    // together with its bit. A call with width 80 and no sub-item sends LVCF_TEXT, LVCF_FMT and
    // LVCF_WIDTH.
    column.mask = LVCF_TEXT | LVCF_FMT;
    // The record's text pointer is not const because the same type also serves for reading; an
    // insertion only reads the heading.
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    if (nWidth != -1)
    {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1)
    {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}
BOOL CListCtrl::DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, Index(nCol))); }
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, Index(nCol), Record(pColumn)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, Index(nCol), Record(pColumn)));
}
int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, Index(nCol))); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    // The width is cut to 16 bits, so LVSCW_AUTOSIZE, which is -1, goes out as 0xFFFF in the low
    // word.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, Index(nCol), MAKELPARAM(static_cast<WORD>(cx), 0)));
}
// Can be null, as GetColumnOrderArray allows for. The window belongs to the list view, so callers
// must not destroy it.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    return AfxControlFromHandle<CHeaderCtrl>(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}
BOOL CListCtrl::GetColumnOrderArray(int* piArray, int iCount) const
{
    // The default of -1 takes the count from the header: with 4 columns, piArray must hold 4 ints.
    // Without a header the count is 0.
    if (iCount == -1)
    {
        const CHeaderCtrl* header = GetHeaderCtrl();
        iCount = header ? header->GetItemCount() : 0;
    }
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNORDERARRAY, Index(iCount), Record(piArray)));
}
BOOL CListCtrl::SetColumnOrderArray(int iCount, int* piArray)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNORDERARRAY, Index(iCount), Record(piArray)));
}

// ---- Items ------------------------------------------------------------------------

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
void CListCtrl::SetItemCount(int nItems) { SendMessage(LVM_SETITEMCOUNT, Index(nItems)); }
int CListCtrl::InsertItem(const LVITEM* pItem)
{
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, Record(pItem)));
}
// The zeros for state, state mask, image and lParam are placeholders: their bits are missing from
// the mask, so the control ignores them.
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
// The other item overloads taking text end up here. nMask decides what counts: nState, for
// example, has no effect without LVIF_STATE.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, Index(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const { return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, Record(pItem))); }
BOOL CListCtrl::SetItem(const LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, Record(pItem))); }
// Fields whose bits are absent from nMask keep their present value in the control, so callers can
// pass null or 0 for them.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                        LPARAM lParam)
{
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The control copies what fits; grow until the text is shorter than the room.
    std::vector<TCHAR> buffer(256);
    for (;;)
    {
        const int copied = GetItemText(nItem, nSubItem, buffer.data(), static_cast<int>(buffer.size()));
        // A copy that fills the buffer may have been cut, so it is never accepted. A text of 300
        // characters gives 255 at first, which is not below 255; the buffer grows to 512 and the
        // second round gives 300. A text of exactly 255 also takes a second round, and an empty
        // one ends at the first.
        if (copied < static_cast<int>(buffer.size()) - 1)
            return CString(buffer.data(), copied);
        buffer.resize(buffer.size() * 2);
    }
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // Without a usable buffer nothing is sent, and lpszText is left untouched.
    if (!lpszText || nLen <= 0)
        return 0;
    // No mask or item index is set: LVM_GETITEMTEXT takes the index in WPARAM and reads the
    // sub-item, buffer and size from the record.
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, Index(nItem), Record(&item)));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, Index(nItem), Record(&item)));
}
// Answers 0 when the item can't be read, so stored data of 0 looks the same as a missing item.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    // With LVIF_PARAM alone in the mask, the null text and the zeros leave the item's text, image
    // and state as they are.
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}

// ---- States and selection ---------------------------------------------------------

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, Index(nItem), static_cast<LPARAM>(nMask)));
}
// nMask selects the bits to change and nState gives their new values. SetItemState(3, 0,
// LVIS_SELECTED) deselects item 3 and leaves its focus alone.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item;
    item.state = nState;
    item.stateMask = nMask;
    return SetItemState(nItem, &item);
}
BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem)
{
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, Index(nItem), Record(pItem)));
}
// nItem itself is not examined, which is what lets the selection walk move forward from the item
// it has just answered.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, Index(nItem), MAKELPARAM(static_cast<WORD>(nFlags), 0)));
}
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
POSITION CListCtrl::GetFirstSelectedItemPosition() const { return PositionOf(GetNextItem(-1, LVNI_SELECTED)); }
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // The item is taken out of pos before pos is overwritten. With items 2 and 5 selected, pos
    // starts as 3; the first call answers 2 and sets pos to 6, the second answers 5 and sets pos
    // to null. A null pos answers -1 and stays null.
    const int item = ItemOf(pos);
    // The following item is looked up now, not at the next call, and is kept as a plain index.
    // Deleting the answered item during the walk shifts later rows while pos stays the same, so
    // collect the indexes first and delete from the highest down.
    pos = item < 0 ? nullptr : PositionOf(GetNextItem(item, LVNI_SELECTED));
    return item;
}
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const
{
    return static_cast<int>(SendMessage(LVM_FINDITEM, Index(nStart), Record(pFindInfo)));
}

// ---- Geometry ---------------------------------------------------------------------

int CListCtrl::GetStringWidth(LPCTSTR lpsz) const
{
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(lpsz)));
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    if (!lpRect)
        return FALSE;
    // The rectangle carries the request as well as the answer: left holds the wanted part on the
    // way in and is overwritten with a coordinate. The null test has to come before this write.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, Index(nItem), Record(lpRect)));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    RECT rect{};
    // On the way in, top names the sub-item and left the area; on success the control replaces
    // both with coordinates.
    rect.top = iSubItem;
    rect.left = nArea;
    const BOOL done = static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, Index(iItem), Record(&rect)));
    // The local rectangle still holds request values after a failure, so ref is changed only on
    // success.
    if (done)
        ref = rect;
    return done;
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, Record(pHitTestInfo)));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info;
    info.pt = pt;
    const int item = HitTest(&info);
    // The flags tell which part of the item was hit, or where the point lies when the answer is
    // -1; callers who don't need them pass null.
    if (pFlags)
        *pFlags = info.flags;
    return item;
}
// Goes further than HitTest by also filling in iSubItem, the column under the point.
int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo)
{
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, Record(pInfo)));
}
BOOL CListCtrl::GetViewRect(LPRECT lpRect) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETVIEWRECT, 0, Record(lpRect)));
}
BOOL CListCtrl::GetOrigin(LPPOINT lpPoint) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETORIGIN, 0, Record(lpPoint)));
}
CSize CListCtrl::ApproximateViewRect(CSize sz, int iCount) const
{
    const auto size = static_cast<std::uintptr_t>(SendMessage(
        LVM_APPROXIMATEVIEWRECT, Index(iCount), MAKELPARAM(static_cast<WORD>(sz.cx), static_cast<WORD>(sz.cy))));
    // Width is in the low word and height in the high word: 0x00C80140 becomes 320 by 200. The
    // default size of -1 by -1 is sent as two words of 0xFFFF.
    return CSize(LOWORD(size), HIWORD(size));
}

// ---- Scrolling and redrawing ------------------------------------------------------

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, Index(nItem), static_cast<LPARAM>(bPartialOK)));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::Scroll(CSize size)
{
    // Both distances keep their sign, so negative values scroll left and up.
    return static_cast<BOOL>(SendMessage(LVM_SCROLL, Index(size.cx), static_cast<LPARAM>(size.cy)));
}
// Only marks the rows from nFirst to nLast, both included, for repainting; they are drawn when the
// window next paints.
BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, Index(nFirst), static_cast<LPARAM>(nLast)));
}
BOOL CListCtrl::Update(int nItem) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, Index(nItem))); }

// ---- Looks ------------------------------------------------------------------------

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    const auto old = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, Index(nImageListType),
                    reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr)));
    return CImageList::FromHandle(old);
}
CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, Index(nImageList))));
}
BOOL CListCtrl::SetBkColor(COLORREF cr)
{
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr)
{
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr)
{
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
void CListCtrl::SetSelectedColumn(int iCol) { SendMessage(LVM_SETSELECTEDCOLUMN, Index(iCol)); }
int CListCtrl::GetSelectedColumn() const { return static_cast<int>(SendMessage(LVM_GETSELECTEDCOLUMN)); }
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    // The 0 in WPARAM means no mask, so dwNewStyle replaces the whole set. To add one style,
    // combine it with GetExtendedStyle first, or the others are switched off.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

// ---- Label editing ----------------------------------------------------------------

CEdit* CListCtrl::EditLabel(int nItem)
{
    return AfxControlFromHandle<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, Index(nItem))));
}
CEdit* CListCtrl::GetEditControl() const
{
    return AfxControlFromHandle<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}
void CListCtrl::CancelEditLabel() { SendMessage(LVM_CANCELEDITLABEL); }

// Leaves the row blank; a list with LVS_OWNERDRAWFIXED needs a derived class that overrides it.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class has first claim. What it declines goes on with lParam, which carries the
    // owner-draw record, and TRUE tells the caller that the notification was handled.
    if (CWnd::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    return AfxReflectOwnerDraw(*this, message, lParam, pResult) ? TRUE : FALSE;
}
