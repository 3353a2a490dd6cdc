#pragma once
// The Table View's grid, transposed against an ordinary report list: each row is one
// style property, each column one style, and one more filler column follows the last
// style. The grid paints every cell itself, places the page's in-place editor of a row
// over the cell being edited and writes every change straight into the style's record.
// It scrolls sideways by whole columns only; the filler column grows on demand so that
// even the last style can reach the left edge.
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "src/controls/FormListCtrl.h"

class CFormStyle;
class CTablePage;

class CTableListCtrl : public CFormListCtrl
{
    DECLARE_DYNAMIC(CTableListCtrl)
public:
    // The property rows, in the order the grid shows them.
    enum : int
    {
        kRowName = 0,
        kRowDescription = 1,
        kRowColor = 2,
        kRowDither = 3,
        kRowGrayscale = 4,
        kRowPen = 5,
        kRowVirtualPen = 6,
        kRowScreening = 7,
        kRowLinetype = 8,
        kRowAdaptive = 9,
        kRowLineweight = 10,
        kRowEndStyle = 11,
        kRowJoinStyle = 12,
        kRowFillStyle = 13,
        kRowCount = 14,
    };
    // The in-place editors' control ids (children of the grid).
    enum : UINT
    {
        IDC_LINETYPE = 1349,
        IDC_COLOR = 1350,
        IDC_LINEWEIGHT = 1351,
        IDC_END_STYLE = 1352,
        IDC_JOIN_STYLE = 1353,
        IDC_FILL_STYLE = 1354,
        IDC_ADAPTIVE = 1355,
        IDC_DITHER = 1356,
        IDC_GRAYSCALE = 1357,
        IDC_SCREENING = 1358,
        IDC_SCREENING_SPIN = 1359,
        IDC_PEN = 1360,
        IDC_PEN_SPIN = 1361,
        IDC_VIRTUAL_PEN = 1362,
        IDC_VIRTUAL_PEN_SPIN = 1363,
        IDC_DESCRIPTION = 1364,
        IDC_NAME = 1365,
    };
    static constexpr UINT_PTR kReopenTimerID = 1;
    static constexpr UINT kReopenDelayMs = 10;
    static constexpr UINT_PTR kFastDrawTimerID = 2;
    static constexpr UINT kFastDrawDelayMs = 50;
    // Columns narrower than this cannot be edited.
    static constexpr int kMinEditableWidth = 10;
    // The spin button's share of a number row's editor.
    static constexpr int kSpinWidth = 20;
    // A combo box is placed this many rows high, its open list included.
    static constexpr int kComboRows = 6;

    CTableListCtrl();

    // The record field a combo or number row edits; null for the name, description and colour.
    static int* ValueOfRow(CFormStyle& style, int nRow);

    // Closes the open editor and opens the editor of (nRow, nColumn); with bEnsureVisible
    // the view first scrolls by whole columns until the cell is fully shown. Cells that
    // cannot be edited are refused, and the open editor stays.
    void BeginCellEdit(int nRow, int nColumn, BOOL bEnsureVisible);
    // Hides the editor of nRow; the edited cell becomes (-1, -1).
    void HideCellEditor(int nRow);
    // Puts pStyle's current value into nRow's editor after the style changed by other means.
    void RefreshCellEditor(int nRow, CFormStyle* pStyle);
    // The cell under point (client coordinates): its row, or -1 with nColumn 0.
    int CellHitTest(CPoint point, int& nColumn);
    // strName made unique among the page's styles for a new style in column nColumn.
    void MakeUniqueStyleName(int nColumn, CString& strName);

    // Horizontal scrolling by whole columns.
    void UpdateVisibleRange(BOOL bWithSlack);
    void ScrollColumns(int dx);
    void FitFillerColumn();
    void RebuildHeader();

    // Column selection: the styles' selected flags and the page's selection anchor.
    void SelectColumn(int nColumn, BOOL bExtend);
    void ClearColumnSelection();
    BOOL GetSelectedColumns(std::vector<short>& aColumns);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Column widths go to the list control as 16-bit values.
    void SetColumnWidth16(int nColumn, int nWidth);
    // The left edge of nColumn relative to a row's bounds (the sum of the widths before it).
    int ColumnOffset(int nColumn);

    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    UINT m_cfPlotStyles = 0;
    int m_nReopenColumn = -1;
    CTablePage* m_pPage = nullptr;
    bool m_bFastDraw = false;
    int m_nFirstColumn = 0;
    int m_nFirstShown = 0;
    int m_nFirstHidden = 0;
    int m_nLastColumn = 0;
    int m_nLastHidden = 0;
    int m_nLastShown = 0;
    int m_nRightSlack = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTimer(UINT_PTR nIDEvent);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnComboSelChange(UINT nID);
    void OnNumberChange(UINT nID);
    void OnDescriptionChange();
    void OnNameKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    int StyleCount() const;
    CFormStyle* StyleAt(int nColumn) const;
    // The style of the open cell, when the cell is valid.
    CFormStyle* EditedStyle() const;
    bool IsColorDependent() const;
    int FirstEditableColumn() const;
    CWnd* EditorOfRow(int nRow) const;
    // The spin button beside a number row's edit; null for the other rows.
    CWnd* SpinOfRow(int nRow) const;

    // Painting.
    void DrawRow(CDC& dc, int nRow);
    void DrawCell(CDC& dc, int nRow, int nColumn, CRect rcCell);
    void DrawCellImage(CDC& dc, int nRow, const CFormStyle& style, CRect& rcCell);
    LRESULT PaintItem(NMLVCUSTOMDRAW& draw, CDC& dc);

    // Editing.
    void ScrollToShow(int nColumn, int nWidth, CRect& rcBounds);
    void ShowEditor(int nRow, CFormStyle& style, CRect rcEditor);
    void ValidateName();
    void RejectName(UINT nMessage, const CString& strTrimmed, const CString& strTyped);
    void ReopenNameEditor();
    // The walk over the page's styles, up to the first missing one.
    std::vector<CString> StyleNames() const;
    bool HasStyleNamed(const CString& strName) const;
    BOOL NavigateByKey(UINT nKey);

    // Scrolling.
    void ScrollLineLeft();
    void ScrollLineRight(int nPos, int nLimit);
    void ScrollPageLeft(int nPage);
    void ScrollPageRight(int nPos, int nLimit, int nPage);
    void ScrollThumb(UINT nSBCode, int nTrackPos, int nPos);
    int ColumnBoundaryAtOrBeyond(int nTrackPos);
    bool CanScrollRight(int nPos, int nLimit);
    void FollowWithEditor();
    void RedrawNow();
};
