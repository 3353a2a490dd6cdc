#pragma once
// The framework's dialog base: template from a given resource module, data display and
// validation, context help on F1 and the settings the framework's controls read (tip
// mode, help prefix and file name).
#include "platform/base/String.h"
#include "platform/mfc/Dialog.h"

class CFenuiBaseDialog : public CDialog
{
    DECLARE_DYNAMIC(CFenuiBaseDialog)
public:
    // hInstance: the module holding the template (null: the current resource module).
    explicit CFenuiBaseDialog(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);

    BOOL OnInitDialog() override;
    INT_PTR DoModal() override;
    BOOL Create(UINT nIDTemplate, CWnd* pParent = nullptr) override;

    // Members to controls.
    virtual BOOL DisplayData();
    // Controls to members with validation; FALSE (the offending control has the focus)
    // keeps the dialog open.
    virtual BOOL ValidateData();

    // F1 on a control: the help page the dialog names through FindHelpFile opens at the
    // control's topic (ContextHelpTopic). A dialog without a help page lets its parent
    // answer. TRUE when the help viewer took the request.
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    // The dialog's help page; FALSE when it has none. Dialogs answer it with the host's
    // FindHelpPathname.
    virtual BOOL FindHelpFile(CString& strPath);
    // Shows a help page (at pszAnchor when given) or the page of a help topic; when the
    // page is missing or no viewer could be started, a message box owned by this dialog
    // names the page. TRUE when the viewer took it.
    BOOL ShowHelpPage(const CString& strPage, const wchar_t* pszAnchor);
    BOOL ShowHelpTopic(const wchar_t* pszTopic);
    // Timers of the dialog that no handler of a derived class took.
    virtual void OnFenuiTimer(UINT_PTR nIDEvent);

    void SetContextHelpPrefix(LPCTSTR pszPrefix);
    const CString& GetContextHelpPrefix() const { return m_strContextHelpPrefix; }
    // Where the host's tool-tip texts come from; kept for the host, the framework's own
    // tips show the item texts.
    void SetContextHelpFileName(LPCTSTR pszFileName);
    const CString& GetContextHelpFileName() const { return m_strContextHelpFileName; }
    // 0: no tips; any other value: the framework's controls in this dialog show the full
    // text of a truncated item when the pointer rests over it (2 is the usual setting).
    void SetUseTips(int nMode);
    int GetUseTips() const { return m_nUseTips; }

    // The help topic of a control: "<prefix>_<control id>" in decimal, or just the id
    // without a prefix; empty for windows without an id of their own (0 and -1), which
    // open the page at its start.
    static CString ContextHelpTopic(const CString& strPrefix, int nControlID);
    // The nearest framework dialog that holds hwnd (hwnd itself included); null if none.
    static CFenuiBaseDialog* FromChild(HWND hwnd);

    // The host application's registry key, set by the dialogs that need it.
    CString m_strAppKey;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    void ReportHelpNotShown(UINT nMessage, const CString& strPage);

    DECLARE_MESSAGE_MAP()

private:
    int ControlIDForHelp(const HELPINFO* pHelpInfo) const;

    CString m_strContextHelpPrefix;
    CString m_strContextHelpFileName;
    int m_nUseTips = 0;
};
