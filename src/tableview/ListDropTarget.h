#pragma once
// The Table View grid as a drop target for styles dragged from another editor's grid.
// A drag that started on this very page, data without "CF_PLOTSTYLES" as a stream and
// any drop on a colour-dependent table are refused, and the pointer says so while it is
// over the grid. Any drag resting at the grid's left or right edge scrolls it.
#include "platform/ole/OleDropTarget.h"
#include "src/tableview/GridDragScroll.h"

class CTablePage;

class CListDropTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(HWND hwnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(HWND hwnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(HWND hwnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    CTablePage* m_pPage = nullptr;
    CLIPFORMAT m_cfFormat = 0;

private:
    // The data could be dropped here; with ppStream the stream to drop (the caller's).
    bool CanDrop(COleDataObject* pDataObject, IStream** ppStream) const;

    DROPEFFECT m_dropEffect = DROPEFFECT_NONE;  // what entering found, kept while over the grid
    CGridDragScroll m_edgeScroll;
};
