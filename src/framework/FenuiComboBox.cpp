/*
 * Keeps a caller's list box object subclassed onto the drop-down list window, and gives the tip
 * code the text, rectangle and hit item of the selection field. SetListBox and the creation of the
 * window may come in either order: both lead to AttachListBox, which waits until object and window
 * exist. Messages go to DoFenuiMessage first and reach CComboBox only when it leaves them
 * unanswered.
 */
#include "src/framework/FenuiComboBox.h"

#include "platform/ctl/OwnerDraw.h"
#include "src/framework/FenuiListBox.h"

IMPLEMENT_DYNAMIC(CFenuiComboBox, CComboBox)

CFenuiComboBox::CFenuiComboBox() : CFenuiTips(this) {}

CFenuiComboBox::~CFenuiComboBox()
{
    HideTip();
    ReleaseListBox();
}

void CFenuiComboBox::ReleaseListBox()
{
    if (!m_pListBox)
        return;
    // The list window belongs to the combo box's window, not to the object.
    if (m_pListBox->m_hWnd)
        m_pListBox->UnsubclassWindow();
    // A list box that is not owned lives on after the release and must not keep a pointer to this
    // combo box.
    m_pListBox->SetComboBox(nullptr);
    if (m_bOwnsListBox)
        delete m_pListBox;
    m_pListBox = nullptr;
    m_bOwnsListBox = FALSE;
}

void CFenuiComboBox::SetListBox(CFenuiListBox* pListBox, BOOL bOwned)
{
    // The same object again changes only the ownership; ReleaseListBox would delete an owned
    // object that is meant to stay.
    if (pListBox == m_pListBox)
    {
        m_bOwnsListBox = bOwned;
        return;
    }
    ReleaseListBox();
    m_pListBox = pListBox;
    m_bOwnsListBox = pListBox ? bOwned : FALSE;
    if (m_pListBox)
        m_pListBox->SetComboBox(this);
    AttachListBox();
}

void CFenuiComboBox::AttachListBox()
{
    // A list object that already has a window is left alone, so Create and PreSubclassWindow can
    // both call this without subclassing twice.
    if (!m_pListBox || !m_hWnd || m_pListBox->m_hWnd)
        return;
    COMBOBOXINFO info;
    if (GetComboBoxInfo(&info) && info.hwndList)
        m_pListBox->SubclassWindow(info.hwndList);
}

BOOL CFenuiComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    AttachListBox();
    return TRUE;
}

void CFenuiComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    AttachListBox();
}

int CFenuiComboBox::GetLBString(int nIndex, CString& strText) const
{
    strText.Empty();
    if (!m_hWnd || nIndex < 0 || nIndex >= GetCount())
        return CB_ERR;
    return GetLBText(nIndex, strText);
}

CString CFenuiComboBox::OnGetTipText(int nItem)
{
    CString strText;
    GetLBString(nItem, strText);
    return strText;
}

int CFenuiComboBox::GetContentExtent(int nItem) { return CFenuiTips::GetContentExtent(nItem); }

CRect CFenuiComboBox::OnGetTipRect(int nItem)
{
    COMBOBOXINFO info;
    if (nItem < 0 || !GetComboBoxInfo(&info))
        return CRect();
    return CRect(info.rcItem);
}

int CFenuiComboBox::OnHitTipRect(CPoint point)
{
    COMBOBOXINFO info;
    // A dropped list hides the tip of the field. With nothing selected GetCurSel answers -1, the
    // same value as a miss.
    if (GetDroppedState() || !GetComboBoxInfo(&info) || !CRect(info.rcItem).PtInRect(point))
        return -1;
    return GetCurSel();
}

BOOL CFenuiComboBox::IsInEdit(UINT nItemState) { return (nItemState & ODS_COMBOBOXEDIT) != 0; }

BOOL CFenuiComboBox::IsVistaTheme() { return FALSE; }

LRESULT CFenuiComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DoFenuiMessage(message, wParam, lParam, &result))
        return result;
    // Lets go of the list window but keeps m_pListBox, so a window created later gets the same
    // object attached again.
    if (message == WM_NCDESTROY && m_pListBox && m_pListBox->m_hWnd)
        m_pListBox->UnsubclassWindow();
    return CComboBox::WindowProc(message, wParam, lParam);
}
