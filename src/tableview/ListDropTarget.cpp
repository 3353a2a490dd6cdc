/*
 * Decides on entry whether the dragged data is acceptable and repeats that answer for every move,
 * while each move also feeds the edge scrolling. The drop runs the same check again, this time
 * keeping the stream, and hands it to the page's transfer object.
 */
#include "src/tableview/ListDropTarget.h"

#include "platform/ole/Stream.h"
#include "src/tableview/TablePage.h"

bool CListDropTarget::CanDrop(COleDataObject* pDataObject, IStream** ppStream) const
{
    if (m_pPage == nullptr || pDataObject == nullptr || m_pPage->IsColorDependent())
        return false;
    if (m_pPage->m_transfer.IsOwnDataSource(pDataObject->GetIDataObject(FALSE)))
        return false;
    if (!pDataObject->IsDataAvailable(m_cfFormat))
        return false;
    FORMATETC format;
    format.cfFormat = m_cfFormat;
    format.tymed = TYMED_ISTREAM;
    IStream* pStream = pDataObject->GetStream(m_cfFormat, &format);
    if (pStream == nullptr)
        return false;
    // Opening the stream is part of the test, so a mere query has to release it again.
    if (ppStream != nullptr)
        *ppStream = pStream;
    else
        pStream->Release();
    return true;
}

DROPEFFECT CListDropTarget::OnDragEnter(HWND, COleDataObject* pDataObject, DWORD, CPoint point)
{
    m_dropEffect = CanDrop(pDataObject, nullptr) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    m_edgeScroll.Reset();
    // After the reset this call only starts the waiting time if the pointer is already in an edge
    // band; it does not scroll yet.
    if (m_pPage != nullptr)
        m_edgeScroll.Track(m_pPage->m_grid, point);
    return m_dropEffect;
}

// Called again while the pointer rests, too; what entering found still holds.
DROPEFFECT CListDropTarget::OnDragOver(HWND, COleDataObject*, DWORD, CPoint point)
{
    if (m_pPage != nullptr)
        m_edgeScroll.Track(m_pPage->m_grid, point);
    return m_dropEffect;
}

BOOL CListDropTarget::OnDrop(HWND, COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    m_dropEffect = DROPEFFECT_NONE;
    m_edgeScroll.Reset();
    IStream* pStream = nullptr;
    if (!CanDrop(pDataObject, &pStream))
        return FALSE;
    // CanDrop has already ruled out a null page.
    m_pPage->m_transfer.DropStyles(pStream);
    pStream->Release();
    return TRUE;
}
