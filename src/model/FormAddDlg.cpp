/*
 * Each change the user makes in the edit is trimmed into m_strName and checked against the texts
 * of the style list, and the verdict sets the message line and the OK button. OnInitDialog runs
 * the same check on the proposed name, so the dialog opens in a matching state.
 */
#include "src/model/FormAddDlg.h"

#include "platform/mfc/DataExchange.h"
#include "src/controls/FormListCtrl.h"
#include "src/formview/FormPage.h"
#include "src/model/StyleNames.h"

IMPLEMENT_DYNAMIC(CFormAddDlg, CFenuiBaseDialog)

BEGIN_MESSAGE_MAP(CFormAddDlg, CFenuiBaseDialog)
    ON_EN_CHANGE(IDC_FORM_ADD_NAME, &CFormAddDlg::OnChangeName)
END_MESSAGE_MAP()

namespace
{
CWnd* OwnerOf(CFormListCtrl* pStyleList)
{
    if (!pStyleList || !pStyleList->GetSafeHwnd())
        return nullptr;
    return pStyleList->GetParent();
}
}  // namespace

CFormAddDlg::CFormAddDlg(CFormPage* pPage) : CFormAddDlg(pPage, pPage ? &pPage->GetStyleList() : nullptr) {}

// The owner is worked out from the parameter because the base class is constructed before
// m_pStyleList is set.
CFormAddDlg::CFormAddDlg(CFormPage* pPage, CFormListCtrl* pStyleList)
    : CFenuiBaseDialog(IDD_FORM_ADD, OwnerOf(pStyleList)),
      m_pPage(pPage),
      m_pStyleList(pStyleList)
{}

void CFormAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CFenuiBaseDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORM_ADD_NAME, m_editName);
    DDX_Control(pDX, IDC_FORM_ADD_MESSAGE, m_staticMessage);
    DDX_Control(pDX, IDOK, m_btnOK);
}

BOOL CFormAddDlg::OnInitDialog()
{
    CFenuiBaseDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);
    // The limit holds for typing and pasting, not for SetWindowText: an overlong proposal is shown
    // whole, and ValidateName then keeps OK disabled.
    m_editName.LimitText(kMaxStyleNameLength);
    // The edit has no focus yet, so this text does not count as the user's change.
    m_editName.SetWindowText(m_strName);
    ValidateName();
    return TRUE;
}

void CFormAddDlg::OnChangeName()
{
    if (::GetFocus() != m_editName.GetSafeHwnd())
        return;
    CString strText;
    // The trimmed text is not written back to the edit, which would disturb the caret while a
    // blank is typed between two words.
    m_editName.GetWindowText(strText);
    m_strName = TrimStyleName(strText);
    ValidateName();
}

// Reads column 0 afresh on each check. Without a list window the result is empty, so no name
// counts as in use.
std::vector<CString> CFormAddDlg::StyleListTexts() const
{
    std::vector<CString> texts;
    if (!m_pStyleList || !m_pStyleList->GetSafeHwnd())
        return texts;
    const int nCount = m_pStyleList->GetItemCount();
    texts.reserve(static_cast<std::size_t>(nCount));
    for (int nItem = 0; nItem < nCount; ++nItem)
        texts.push_back(m_pStyleList->GetItemText(nItem, 0));
    return texts;
}

void CFormAddDlg::ValidateName()
{
    const NameVerdict verdict = CheckNewStyleName(m_strName, StyleListTexts());
    // Message 0 formats to an empty text, which clears an earlier complaint. An empty name
    // therefore disables OK without a message.
    if (m_staticMessage.GetSafeHwnd())
        m_staticMessage.SetWindowText(FormatNameMessage(verdict.nMessage, m_strName));
    if (m_btnOK.GetSafeHwnd())
        m_btnOK.EnableWindow(verdict.bAccepted);
}
