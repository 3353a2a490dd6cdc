/*
 * Hides grid columns by setting their width to 0 and shows them again from style names kept on a
 * visible column's record. Hiding moves the names of a run of columns, along with names those
 * columns already held, to one target record; showing looks the names up among the records and
 * gives the matching columns the default width. The grid's widths are the lasting state, from
 * which the name lists can be built anew. Both commands end by realigning the view and repainting
 * the page.
 */
#include "src/tableview/TableColumnVisibility.h"

#include "src/model/FormStyle.h"
#include "src/tableview/TablePage.h"

#include <vector>

bool CTableColumnVisibility::IsVisible(int nColumn) const { return m_page.m_grid.GetColumnWidth(nColumn) != 0; }

int CTableColumnVisibility::NearestVisibleColumn(int nFrom, int nStep) const
{
    for (int nColumn = nFrom; nColumn >= 0 && nColumn < m_page.GetRecordCount(); nColumn += nStep)
    {
        if (IsVisible(nColumn))
            return nColumn;
    }
    return -1;
}

// Appends to the lists without clearing them, so it suits freshly loaded records; a second call on
// the same records would list the names twice.
void CTableColumnVisibility::CollectHiddenColumns()
{
    const int nCount = m_page.GetRecordCount();
    const int nLastVisible = NearestVisibleColumn(nCount - 1, -1);
    // With all columns hidden there is no record to park the names on.
    if (nLastVisible == -1)
        return;
    std::vector<CString> aRun;
    for (int nColumn = 0; nColumn < nCount; ++nColumn)
    {
        const CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
            return;
        if (!IsVisible(nColumn))
        {
            aRun.push_back(pStyle->m_strName);
            continue;
        }
        // With the widths 90, 0, 0, 90 the names of columns 1 and 2 end up on column 3, and the
        // run starts empty again for the columns after it.
        CFormStyle* pTarget = m_page.GetRecord(nColumn);
        pTarget->m_aHiddenNames.insert(pTarget->m_aHiddenNames.end(), aRun.begin(), aRun.end());
        aRun.clear();
    }
    if (!aRun.empty())
    {
        CFormStyle* pTarget = m_page.GetRecord(nLastVisible);
        pTarget->m_aHiddenNames.insert(pTarget->m_aHiddenNames.end(), aRun.begin(), aRun.end());
    }
}

bool CTableColumnVisibility::CanHideSelectedColumns() const
{
    std::vector<short> aSelected;
    m_page.m_grid.GetSelectedColumns(aSelected);
    if (m_page.m_nSelectionAnchor == -1 || static_cast<int>(aSelected.size()) >= m_page.GetRecordCount())
        return false;
    // At least one visible column has to stay outside the selection, or nothing would be left to
    // hold the names.
    for (int nColumn = 0; nColumn < m_page.GetRecordCount(); ++nColumn)
    {
        const CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle != nullptr && !pStyle->m_bSelected && IsVisible(nColumn))
            return true;
    }
    return false;
}

void CTableColumnVisibility::HideSelectedColumns()
{
    std::vector<short> aSelected;
    if (!m_page.m_grid.GetSelectedColumns(aSelected))
        return;
    const int nFirst = aSelected.front();
    const int nLast = aSelected.back();
    const int nLastVisible = NearestVisibleColumn(m_page.GetRecordCount() - 1, -1);
    if (nLastVisible == -1)
        return;
    // With five visible columns, hiding 1 to 2 parks on 3; hiding 3 to 4 reaches the last visible
    // one, so the search goes back from 2. When it finds none, the index is -1, GetRecord gives
    // null and nothing is hidden.
    const int nTarget =
        nLastVisible == nLast ? NearestVisibleColumn(nFirst - 1, -1) : NearestVisibleColumn(nLast + 1, 1);
    CFormStyle* pTarget = m_page.GetRecord(nTarget);
    if (pTarget == nullptr)
        return;

    CTableListCtrl& grid = m_page.m_grid;
    grid.SetRedraw(FALSE);
    for (int nColumn = nFirst; nColumn <= nLast; ++nColumn)
    {
        CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
            continue;
        grid.SetColumnWidth16(nColumn, 0);
        pTarget->m_aHiddenNames.push_back(pStyle->m_strName);
        // Names this column kept move on with it, so the target can show them all.
        pTarget->m_aHiddenNames.insert(pTarget->m_aHiddenNames.end(), pStyle->m_aHiddenNames.begin(),
                                       pStyle->m_aHiddenNames.end());
        pStyle->m_aHiddenNames.clear();
    }
    ClearSelection();
    RealignView();
    grid.SetRedraw(TRUE);
    m_page.Invalidate();
}

void CTableColumnVisibility::ClearSelection()
{
    bool bCleared = false;
    for (int nColumn = 0; nColumn < m_page.GetRecordCount(); ++nColumn)
    {
        CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
            return;
        bCleared = bCleared || pStyle->m_bSelected;
        pStyle->m_bSelected = false;
    }
    // Without an anchor CanHideSelectedColumns refuses until a column is selected again.
    m_page.m_nSelectionAnchor = -1;
    if (bCleared)
        m_page.m_grid.Invalidate();
}

void CTableColumnVisibility::RealignView()
{
    CTableListCtrl& grid = m_page.m_grid;
    grid.FitFillerColumn();
    grid.UpdateVisibleRange(TRUE);
    if (grid.m_nFirstHidden >= 1)
        grid.ScrollColumns(-grid.m_nFirstHidden);
}

void CTableColumnVisibility::ShowHiddenColumns()
{
    std::vector<short> aSelected;
    m_page.m_grid.GetSelectedColumns(aSelected);
    if (aSelected.size() != 1)
        return;
    CFormStyle* pSelected = m_page.GetRecord(aSelected.front());
    if (pSelected == nullptr)
        return;
    // Names are matched without regard to case and the first match wins; a name that no longer
    // belongs to a record is passed over.
    for (const CString& strName : pSelected->m_aHiddenNames)
    {
        for (int nColumn = 0; nColumn < m_page.GetRecordCount(); ++nColumn)
        {
            const CFormStyle* pStyle = m_page.GetRecord(nColumn);
            if (pStyle == nullptr)
                break;
            if (pStyle->m_strName.CompareNoCase(strName) == 0)
            {
                // The width from before the hiding is not kept anywhere, so the column comes back
                // at the default width.
                m_page.m_grid.SetColumnWidth16(nColumn, m_page.m_nDefaultColumnWidth);
                break;
            }
        }
    }
    pSelected->m_aHiddenNames.clear();
    RealignView();
    m_page.Invalidate();
}
