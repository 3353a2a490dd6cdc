#include "src/tableview/GridDragScroll.h"

#include "platform/base/Rect.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/win/WinApi.h"
#include "src/controls/TableListCtrl.h"

void CGridDragScroll::Reset() { m_nDirection = 0; }

void CGridDragScroll::Track(CTableListCtrl& grid, CPoint point)
{
    const int nDirection = EdgeDirection(grid, point);
    const DWORD dwNow = ::GetTickCount();
    if (nDirection != m_nDirection)
    {
        m_nDirection = nDirection;
        m_dwSince = dwNow;
        return;
    }
    if (nDirection == 0 || dwNow - m_dwSince < kStepMs)
        return;
    m_dwSince = dwNow;
    StepOneColumn(grid, nDirection);
}

int CGridDragScroll::EdgeDirection(CTableListCtrl& grid, CPoint point)
{
    CRect rcClient;
    grid.GetClientRect(&rcClient);
    if (!rcClient.PtInRect(point))
        return 0;
    if (point.x < rcClient.left + kEdgeBand)
        return -1;
    if (point.x >= rcClient.right - kEdgeBand)
        return 1;
    return 0;
}

// As a click on the scroll bar's arrow does: the grid's own line step goes by whole
// columns and stops at the ends, and the end of the scroll lets an open editor follow.
void CGridDragScroll::StepOneColumn(CTableListCtrl& grid, int nDirection)
{
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(nDirection < 0 ? SB_LINELEFT : SB_LINERIGHT, 0), 0);
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}
