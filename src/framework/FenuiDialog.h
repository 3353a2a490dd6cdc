#pragma once
// A resizable framework dialog: registered controls follow the dialog's growth by
// percentages (see ResizeLayout.h). The layout is measured from the moment a control is
// registered, normally in OnInitDialog, when the dialog has its designed size.
#include "src/framework/FenuiBaseDialog.h"
#include "src/framework/ResizeLayout.h"

class CFenuiDialog : public CFenuiBaseDialog
{
    DECLARE_DYNAMIC(CFenuiDialog)
public:
    explicit CFenuiDialog(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);

    // Moves control nID right by nXPercent and down by nYPercent of the dialog's growth.
    BOOL MoveControlXY(UINT nID, int nXPercent, int nYPercent);
    // Widens control nID by nXPercent and heightens it by nYPercent of the growth.
    BOOL StretchControlXY(UINT nID, int nXPercent, int nYPercent);
    // Registers nCount entries (control, flags, percentage). Entries naming a control the
    // dialog does not have are skipped; FALSE when there were any (or no window yet).
    BOOL SetControlProperty(const FENUI_CONTROL_PROPERTY* pTable, int nCount);

    // Puts every registered control where the dialog's current size wants it.
    void ArrangeControls();

    // The client size the dialog had when its first control was registered; (0, 0)
    // before that.
    CSize GetDesignedClientSize() const { return m_sizeDesigned; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);

    DECLARE_MESSAGE_MAP()

private:
    BOOL AddRule(UINT nID, UINT nFlags, int nPercent);

    CResizeLayout m_layout;
    CSize m_sizeDesigned;
    CSize m_sizeDesignedWindow;
};
