#pragma once
// The framework's combo box: tips over a selection field too narrow for its item, and a
// list box object of the caller's for the drop-down list (with tips of its own).
#include "platform/mfc/ComboBox.h"
#include "src/framework/FenuiTips.h"

class CFenuiListBox;

class CFenuiComboBox : public CComboBox, public CFenuiTips
{
    DECLARE_DYNAMIC(CFenuiComboBox)
public:
    CFenuiComboBox();
    ~CFenuiComboBox() override;

    // pListBox is attached to the drop-down list as soon as the window exists; owned, it
    // is deleted with the combo box.
    void SetListBox(CFenuiListBox* pListBox, BOOL bOwned);
    CFenuiListBox* GetListBox() const { return m_pListBox; }

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The text of item nIndex (empty, CB_ERR answered, for a bad index).
    int GetLBString(int nIndex, CString& strText) const;
    // Pixels item nIndex's text needs from the left edge of the selection field.
    int GetContentExtent(int nItem) override;
    // The selection field.
    CRect OnGetTipRect(int nItem) override;
    int OnHitTipRect(CPoint point) override;
    CString OnGetTipText(int nItem) override;

    // The item being drawn is the selection field, not an item of the list.
    static BOOL IsInEdit(UINT nItemState);
    // Whether the platform draws combo boxes with visual styles; ours draws them flat.
    static BOOL IsVistaTheme();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;

private:
    void AttachListBox();
    void ReleaseListBox();

    CFenuiListBox* m_pListBox = nullptr;
    BOOL m_bOwnsListBox = FALSE;
};
