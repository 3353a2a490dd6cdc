#pragma once
// Hidden style columns of the Table View: a hidden column is a grid column of width 0,
// and the names of hidden styles are parked on a visible neighbour's hidden-names list,
// from which that neighbour shows them again. Widths survive leaving the tab; the lists
// are rebuilt from the widths at each activation.
class CTablePage;

class CTableColumnVisibility
{
public:
    explicit CTableColumnVisibility(CTablePage& page) : m_page(page) {}

    // Parks every run of hidden columns on the visible column after it, or on the last
    // visible column for a run at the end.
    void CollectHiddenColumns();
    // Hides every column from the first to the last selected one and parks them on the
    // nearest visible column after the run (before it when the run ends the table).
    void HideSelectedColumns();
    // Shows the columns parked on the one selected column.
    void ShowHiddenColumns();

    // Whether command 32777 can hide anything now.
    bool CanHideSelectedColumns() const;

private:
    bool IsVisible(int nColumn) const;
    // The nearest visible column from nFrom on in steps of nStep, -1 for none.
    int NearestVisibleColumn(int nFrom, int nStep) const;
    void ClearSelection();
    void RealignView();

    CTablePage& m_page;
};
