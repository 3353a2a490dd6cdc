#pragma once
// The Add Style dialog: the user names a new style; OK is enabled only while the name
// meets the naming rules, and the message line says which rule it breaks.
#include "platform/base/String.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Static.h"
#include "src/framework/FenuiBaseDialog.h"
#include "src/framework/FenuiEdit.h"

#include <vector>

class CFormListCtrl;
class CFormPage;

constexpr UINT IDD_FORM_ADD = 1401;
constexpr int IDC_FORM_ADD_NAME = 1410;
constexpr int IDC_FORM_ADD_MESSAGE = 1420;

class CFormAddDlg : public CFenuiBaseDialog
{
    DECLARE_DYNAMIC(CFormAddDlg)
public:
    // Searches the page's style list for names in use; owned by the page.
    explicit CFormAddDlg(CFormPage* pPage);
    // pStyleList: the list searched for names in use; the dialog is owned by the window
    // that holds it.
    CFormAddDlg(CFormPage* pPage, CFormListCtrl* pStyleList);

    BOOL OnInitDialog() override;
    // Checks m_strName: sets the message line and enables OK only for an accepted name.
    void ValidateName();

    CFormPage* m_pPage;
    // The proposed name on entry; the edited name, trimmed, after OK.
    CString m_strName;
    CFenuiEdit m_editName;
    CStatic m_staticMessage;
    CButton m_btnOK;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeName();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CString> StyleListTexts() const;

    CFormListCtrl* m_pStyleList;
};
