#pragma once
// Scrolls the Table View grid while a drag over it rests near its left or right edge, so
// that a user dragging styles can bring far columns into view: one whole column at a
// time, at a steady pace however often the pointer moves, stopping at either end.
#include "platform/base/Point.h"
#include "platform/base/Types.h"

class CTableListCtrl;

class CGridDragScroll
{
public:
    // The band inside each side edge of the grid's client area, in pixels.
    static constexpr int kEdgeBand = 16;
    // The pointer rests this long in a band before the first column, and as long again
    // for each further one.
    static constexpr DWORD kStepMs = 200;

    // A new drag over the grid, or the end of one: no band is held.
    void Reset();
    // The pointer of the drag is at point (grid client coordinates); called for every
    // move and again while it rests.
    void Track(CTableListCtrl& grid, CPoint point);

private:
    // -1 in the left band, 1 in the right one, 0 elsewhere.
    static int EdgeDirection(CTableListCtrl& grid, CPoint point);
    static void StepOneColumn(CTableListCtrl& grid, int nDirection);

    int m_nDirection = 0;
    DWORD m_dwSince = 0;  // when the pointer entered the band or the last column went by
};
