#pragma once
// CDialog: a dialog from a template, modal (DoModal) or modeless (Create). OnOK takes
// the controls' values through UpdateData and ends the dialog only when they are valid.
#include "platform/dlg/DialogTemplate.h"
#include "platform/mfc/Wnd.h"

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A template given directly (instead of by id from the resources).
    explicit CDialog(const DialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    // IDOK, IDCANCEL or the value given to EndDialog; -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);

    UINT m_nIDHelp = 0;

protected:
    // The resource module the template comes from (null: the current resource module).
    HINSTANCE m_hTemplateInstance = nullptr;
    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    const DialogTemplate* FindTemplate(UINT nIDTemplate) const;
    HWND OwnerWindow() const;
    bool m_bModal = false;
};
