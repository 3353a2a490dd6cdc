#pragma once
// Paints a list view's report view for one WM_PAINT, with the custom draw stages the
// owner asks for, owner-drawn rows, grid lines, selection and focus.
#include <vector>

#include "platform/base/Rect.h"
#include "platform/ctl/ListView.h"

class CDC;
class ListViewControl;

class ListViewPainter
{
public:
    ListViewPainter(const ListViewControl& list, CDC& dc);
    void Paint(const CRect& update);

private:
    LRESULT Notify(NMLVCUSTOMDRAW& cd, DWORD stage) const;
    void PaintItem(int item, LRESULT prePaint);
    void OwnerDrawItem(int item);
    void PaintCells(int item, LRESULT itemAnswer, NMLVCUSTOMDRAW& cd);
    void PaintCell(int item, int column, COLORREF text, COLORREF textBk);
    void PaintSelectionMarks(int item);
    void PaintGridLines();
    bool Highlighted(int item) const;
    UINT ItemDrawState(int item) const;
    NMLVCUSTOMDRAW ItemDrawInfo(int item) const;

    const ListViewControl& m_list;
    CDC& m_dc;
    CRect m_update;
    CRect m_client;
    std::vector<int> m_edges;
};
