/*
 * Fills a report list with sample styles and lets the description cells be edited in place. One
 * edit control, a hidden child of the list, serves all rows: OpenEditor moves it over a cell and
 * notes the row in m_nEditedRow, and OnEditorKillFocus writes its text back to that row. SetUpGrid
 * has to succeed first, as OpenEditor returns FALSE without the editor's window.
 */
#include "apps/tabrix-controls-demo/DescriptionGrid.h"

#include "platform/ctl/Edit.h"
#include "platform/ctl/ListView.h"

namespace
{

struct Row
{
    const wchar_t* pszName;
    const wchar_t* pszDescription;
};
const Row kRows[] = {
    {L"Hatching", L"Screened pen for the hatching of every section in the site plans"},
    {L"Frames", L"Heavy outline for the title block frames of all drawing sheets"},
    {L"Thin", L"Thin lines"},
    {L"Text", L"Annotation and dimension text"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDescriptionGrid, CListCtrl)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_EN_KILLFOCUS(CDescriptionGrid::kEditorID, &CDescriptionGrid::OnEditorKillFocus)
END_MESSAGE_MAP()

BOOL CDescriptionGrid::SetUpGrid()
{
    if (!GetSafeHwnd())
        return FALSE;
    SetExtendedStyle(LVS_EX_GRIDLINES);
    InsertColumn(kNameColumn, L"Name", LVCFMT_LEFT, 70);
    InsertColumn(kDescriptionColumn, L"Description", LVCFMT_LEFT, 230);
    for (int nRow = 0; nRow < static_cast<int>(std::size(kRows)); ++nRow)
    {
        InsertItem(nRow, kRows[nRow].pszName);
        SetItemText(nRow, kDescriptionColumn, kRows[nRow].pszDescription);
    }
    // Multi-line, as the Table View's editor: a long description wraps inside the cell.
    return m_editor.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL,
                             CRect(0, 0, 10, 10), this, kEditorID);
}

CRect CDescriptionGrid::DescriptionCell(int nRow)
{
    CRect rc;
    GetSubItemRect(nRow, kDescriptionColumn, LVIR_BOUNDS, rc);
    return rc;
}

int CDescriptionGrid::DescriptionRowAt(CPoint point)
{
    LVHITTESTINFO info;
    info.pt = point;
    SubItemHitTest(&info);
    // A miss leaves iItem at -1, and a hit on the name column counts as a miss too.
    return info.iItem >= 0 && info.iSubItem == kDescriptionColumn ? info.iItem : -1;
}

BOOL CDescriptionGrid::OpenEditor(int nRow)
{
    if (nRow < 0 || nRow >= GetItemCount() || !m_editor.GetSafeHwnd())
        return FALSE;
    m_editor.m_wndTip.HideTip();
    const CString strText = GetItemText(nRow, kDescriptionColumn);
    m_nEditedRow = nRow;
    m_editor.m_strOpening = strText;
    m_editor.SetWindowText(strText);
    // The cell rectangle is in the list's client coordinates, which also place the editor, as it
    // is a child of the list.
    const CRect rcCell = DescriptionCell(nRow);
    m_editor.MoveWindow(&rcCell);
    m_editor.ShowWindow(SW_SHOW);
    m_editor.SetFocus();
    m_editor.SetSel(0, -1);
    return TRUE;
}

void CDescriptionGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    CListCtrl::OnMouseMove(nFlags, point);
    const int nRow = DescriptionRowAt(point);
    // No tip for the row being edited, whose cell lies under the editor.
    if (nRow >= 0 && nRow != m_nEditedRow)
        m_editor.ShowTip(GetItemText(nRow, kDescriptionColumn), DescriptionCell(nRow));
}

void CDescriptionGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nRow = DescriptionRowAt(point);
    if (nRow < 0)
    {
        CListCtrl::OnLButtonDown(nFlags, point);
        return;
    }
    // The list's own click handling is skipped here, as it would take the focus.
    OpenEditor(nRow);
}

void CDescriptionGrid::OnEditorKillFocus()
{
    if (m_nEditedRow < 0)
        return;
    CString strText;
    m_editor.GetWindowText(strText);
    const int nRow = m_nEditedRow;
    // Cleared before the editor is hidden: should hiding it send another focus notification, the
    // test above returns at once.
    m_nEditedRow = -1;
    m_editor.ShowWindow(SW_HIDE);
    SetItemText(nRow, kDescriptionColumn, strText);
}
