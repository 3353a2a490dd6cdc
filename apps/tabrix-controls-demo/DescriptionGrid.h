#pragma once
// A small style table standing in for the Table View: names and descriptions in a report
// list. Resting the pointer on a description too long for its cell shows the editor's
// tip; a click on a description opens the description editor over the cell, and the text
// goes back into the cell when the editor loses the focus (Escape first puts back the
// text the cell had).
#include "platform/mfc/ListCtrl.h"
#include "src/controls/TableDescriptionEdit.h"

class CDescriptionGrid : public CListCtrl
{
public:
    static constexpr int kNameColumn = 0, kDescriptionColumn = 1;
    static constexpr UINT kEditorID = 1364;

    // Columns, rows and the hidden editor, once the window exists (created or subclassed).
    BOOL SetUpGrid();
    // Opens the editor over nRow's description cell; FALSE for a bad row.
    BOOL OpenEditor(int nRow);
    // The row the editor is open on, or -1.
    int EditedRow() const { return m_nEditedRow; }

    CTableDescriptionEdit m_editor;

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnEditorKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    // The row whose description cell holds point, or -1.
    int DescriptionRowAt(CPoint point);
    CRect DescriptionCell(int nRow);

    int m_nEditedRow = -1;
};
