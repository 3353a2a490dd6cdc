#pragma once
// The framework's list box: tips over items too wide for the list. As the drop-down
// list of a CFenuiComboBox it knows its combo box.
#include "platform/mfc/ListBox.h"
#include "src/framework/FenuiTips.h"

class CFenuiComboBox;

class CFenuiListBox : public CListBox, public CFenuiTips
{
    DECLARE_DYNAMIC(CFenuiListBox)
public:
    CFenuiListBox();

    // The combo box whose drop-down list this is; null for a list box of its own.
    CFenuiComboBox* GetComboBox() const { return m_pComboBox; }
    void SetComboBox(CFenuiComboBox* pComboBox) { m_pComboBox = pComboBox; }

    int GetContentExtent(int nItem) override;
    // The item's rectangle.
    CRect OnGetTipRect(int nItem) override;
    int OnHitTipRect(CPoint point) override;
    CString OnGetTipText(int nItem) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CFenuiComboBox* m_pComboBox = nullptr;
};
