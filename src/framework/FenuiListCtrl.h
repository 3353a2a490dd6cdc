#pragma once
// The framework's list control: cell rectangles for every column (column 0 included,
// whose sub-item rectangle the platform answers with the whole row) and tips over cells
// too narrow for their text. A tip item is MAKELONG(row, column).
#include "platform/mfc/ListCtrl.h"
#include "src/framework/FenuiTips.h"

class CFenuiListCtrl : public CListCtrl, public CFenuiTips
{
    DECLARE_DYNAMIC(CFenuiListCtrl)
public:
    CFenuiListCtrl();

    // The cell of (nRow, nColumn) in client coordinates; FALSE for a bad row or column.
    BOOL GetSubItemRect(int nRow, int nColumn, CRect& rect);

    int GetContentExtent(int nItem) override;
    CRect OnGetTipRect(int nItem) override;
    int OnHitTipRect(CPoint point) override;
    CString OnGetTipText(int nItem) override;
    BOOL DoFenuiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Pointer moves follow the tips, then get the platform's handling.
    void OnMouseMove(UINT nFlags, CPoint point);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;

    DECLARE_MESSAGE_MAP()
};
