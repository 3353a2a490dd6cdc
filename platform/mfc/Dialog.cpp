/*
 * Builds a dialog from a template and runs it modeless through CreateIndirect or modal through
 * DoModal. Both put the create hook around the creation call, so the new window is tied to this
 * object and WM_INITDIALOG reaches HandleInitDialog. OnInitDialog then loads the controls, and
 * OnOK or OnCancel ends the dialog.
 */
#include "platform/mfc/Dialog.h"

#include "platform/dlg/Dialog.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(const DialogTemplate* pTemplate, CWnd* pParentWnd) : m_pTemplate(pTemplate), m_pParentWnd(pParentWnd)
{}

const DialogTemplate* CDialog::FindTemplate(UINT nIDTemplate) const
{
    // A dialog constructed with a template keeps the id 0, so DoModal's lookup of 0 finds that
    // template.
    if (m_pTemplate && nIDTemplate == m_nIDTemplate)
        return m_pTemplate;
    return FindDialogTemplate(m_hTemplateInstance, nIDTemplate);
}

HWND CDialog::OwnerWindow() const
{
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
    // Climbs to the top-level window, because a modal dialog disables its owner and a child window
    // would leave the rest usable.
    return owner ? GetAncestor(owner, GA_ROOT) : nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // A null parent keeps the one given to the constructor.
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateIndirect(FindTemplate(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd)
{
    // One object holds one window at a time, so a second creation is refused while the first
    // lives.
    if (!pTemplate || m_hWnd)
        return FALSE;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    m_bModal = false;
    AfxHookWindowCreate(this);
    HWND hwnd = CreateDialogIndirectParam(m_hTemplateInstance, pTemplate, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr,
                                          nullptr, 0);
    AfxUnhookWindowCreate();
    return hwnd ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* t = FindTemplate(m_nIDTemplate);
    if (!t || m_hWnd)
        return -1;
    m_bModal = true;
    AfxHookWindowCreate(this);
    HWND hwnd = CreateModalDialogIndirect(m_hTemplateInstance, t, OwnerWindow(), nullptr, 0);
    AfxUnhookWindowCreate();
    if (!hwnd)
        return -1;
    // The loop offers each message to AfxPreTranslateMessage first, so PreTranslateMessage
    // overrides also work while the dialog is modal.
    const INT_PTR result = RunModalDialog(hwnd, [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
    // The result is already held, so the window can go if it still exists.
    if (m_hWnd)
        DestroyWindow();
    m_bModal = false;
    return result;
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    // TRUE lets the dialog set the focus to its default control.
    return TRUE;
}

void CDialog::OnOK()
{
    // A refused value leaves the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd)
        return FALSE;
    return PreTranslateInput(pMsg);
}

void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0)); }
void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    // The TRUE in lParam says that wParam is a window handle; the two methods above pass 0 there,
    // and wParam then gives the direction.
    if (pWndCtrl)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}
