#pragma once
// The header above the Table View's grid: its buttons stand for the visible grid columns
// (item i is grid column m_nFirstColumn + i). A press on a style selects it, a sweep
// across buttons extends the selection, a press on a selected style and a move start a
// drag of the selected styles, and dragging the gap between two buttons resizes the grid
// column with the filler column absorbing the change.
#include "platform/mfc/HeaderCtrl.h"

class CTablePage;

class CTableListHeader : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CTableListHeader)
public:
    static constexpr UINT IDC_HEADER = 1366;
    static constexpr UINT IDC_RESIZE_CURSOR = 245;
    static constexpr UINT IDC_SELECT_CURSOR = 246;
    // The part of an item at either side that belongs to the divider.
    static constexpr int kDividerZone = 5;

    // Loads the cursors; resource cursors belong to the window system, which frees them.
    CTableListHeader();

    bool m_bSelecting = false;
    bool m_bDragPending = false;
    bool m_bResizing = false;
    int m_nPressedColumn = -1;
    int m_nResizeItem = -1;
    CPoint m_ptLast;
    HCURSOR m_hPendingCursor = nullptr;
    HCURSOR m_hArrowCursor = nullptr;
    HCURSOR m_hSelectCursor = nullptr;
    HCURSOR m_hResizeCursor = nullptr;
    CTablePage* m_pPage = nullptr;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnBeginTrack(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The item whose body (its rectangle less the divider zones) holds point, or -1.
    int ItemBodyAt(CPoint point);
    // The item whose whole rectangle holds point, or -1.
    int ItemAt(CPoint point);
    int ColumnOfItem(int nItem) const;
    // Points on the filler's own button or left of the first item start no resize.
    bool IsOutsideResizing(CPoint point);
    void StartResizing(CPoint point);
    void SweepTo(CPoint point);
    void ResizeTo(CPoint point);
    void EndResizing();
    void ChooseHoverCursor(CPoint point);
};
