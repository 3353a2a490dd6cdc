/*
 * Adds context help and timer forwarding to CDialog. An F1 request reaches OnHelpInfo, which asks
 * the virtual FindHelpFile for a page, turns the window concerned into a topic and has
 * ShowHelpPage open it or report the failure. The base FindHelpFile answers FALSE, so a dialog
 * takes part only by overriding it. Timer messages go through OnTimer to the virtual OnFenuiTimer.
 */
#include "src/framework/FenuiBaseDialog.h"

#include "hostlibs/regkit/HelpViewer.h"
#include "platform/dlg/MessageBox.h"

IMPLEMENT_DYNAMIC(CFenuiBaseDialog, CDialog)

BEGIN_MESSAGE_MAP(CFenuiBaseDialog, CDialog)
    ON_WM_HELPINFO()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
// Texts of the resource module the dialog runs in: the message names the page.
enum : UINT
{
    IDS_HELP_NOT_SHOWN = 91,
    IDS_HELP_MISSING = 92,
    IDS_HELP_CAPTION = 93,
};
constexpr UINT kShowTopic = 0;
constexpr int kNoControlID = 0;
constexpr int kStaticControlID = -1;
}  // namespace

CFenuiBaseDialog::CFenuiBaseDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hInstance) : CDialog(nIDTemplate, pParent)
{
    m_hTemplateInstance = hInstance;
}

BOOL CFenuiBaseDialog::OnInitDialog() { return CDialog::OnInitDialog(); }

INT_PTR CFenuiBaseDialog::DoModal() { return CDialog::DoModal(); }

BOOL CFenuiBaseDialog::Create(UINT nIDTemplate, CWnd* pParent) { return CDialog::Create(nIDTemplate, pParent); }

BOOL CFenuiBaseDialog::DisplayData() { return UpdateData(FALSE); }

BOOL CFenuiBaseDialog::ValidateData() { return UpdateData(TRUE); }

void CFenuiBaseDialog::SetContextHelpPrefix(LPCTSTR pszPrefix) { m_strContextHelpPrefix = pszPrefix ? pszPrefix : L""; }

void CFenuiBaseDialog::SetContextHelpFileName(LPCTSTR pszFileName)
{
    m_strContextHelpFileName = pszFileName ? pszFileName : L"";
}

void CFenuiBaseDialog::SetUseTips(int nMode) { m_nUseTips = nMode; }

BOOL CFenuiBaseDialog::FindHelpFile(CString&) { return FALSE; }

CString CFenuiBaseDialog::ContextHelpTopic(const CString& strPrefix, int nControlID)
{
    if (nControlID == kNoControlID || nControlID == kStaticControlID)
        return CString();
    // Prefix "form" and control 1301 give "form_1301"; without a prefix the topic is "1301".
    CString strTopic;
    if (strPrefix.IsEmpty())
        strTopic.Format(L"%d", nControlID);
    else
        strTopic.Format(L"%s_%d", strPrefix.GetString(), nControlID);
    return strTopic;
}

// The id of the dialog's own control that holds the window the help was asked for, so
// that F1 on a part of a control (a combo box's edit) names the control.
int CFenuiBaseDialog::ControlIDForHelp(const HELPINFO* pHelpInfo) const
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return kNoControlID;
    HWND hwnd = pHelpInfo->hItemHandle;
    // The loop below ends only at a child of this dialog. For a window outside it, the climb would
    // pass the top and never meet m_hWnd.
    if (!hwnd || hwnd == m_hWnd || !::IsChild(m_hWnd, hwnd))
        return kNoControlID;
    while (::GetParent(hwnd) != m_hWnd)
        hwnd = ::GetParent(hwnd);
    const int nID = ::GetDlgCtrlID(hwnd);
    // An id of -1 can come back as its 16-bit form 0xFFFF, so it is mapped to the value
    // ContextHelpTopic leaves out.
    return nID == 0xFFFF ? kStaticControlID : nID;
}

BOOL CFenuiBaseDialog::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (!pHelpInfo)
        return FALSE;
    CString strPath;
    // Default handling passes the help request up to the parent window.
    if (!FindHelpFile(strPath))
        return static_cast<BOOL>(Default());
    const CString strTopic = ContextHelpTopic(m_strContextHelpPrefix, ControlIDForHelp(pHelpInfo));
    return ShowHelpPage(strPath, strTopic.IsEmpty() ? nullptr : strTopic.GetString());
}

BOOL CFenuiBaseDialog::ShowHelpPage(const CString& strPage, const wchar_t* pszAnchor)
{
    if (_DoHtmlHelp(strPage, pszAnchor, kShowTopic))
        return TRUE;
    ReportHelpNotShown(IDS_HELP_NOT_SHOWN, strPage);
    return FALSE;
}

BOOL CFenuiBaseDialog::ShowHelpTopic(const wchar_t* pszTopic)
{
    CString strPage;
    if (!FindHelpPathname(pszTopic, strPage))
    {
        // No path was found, so the message names the file expected for the topic.
        ReportHelpNotShown(IDS_HELP_MISSING, CString(pszTopic) + L".html");
        return FALSE;
    }
    return ShowHelpPage(strPage, nullptr);
}

void CFenuiBaseDialog::ReportHelpNotShown(UINT nMessage, const CString& strPage)
{
    CString strFormat;
    CString strCaption;
    strFormat.LoadString(nMessage);
    strCaption.LoadString(IDS_HELP_CAPTION);
    CString strText;
    strText.FormatMessage(strFormat, strPage.GetString());
    MessageBox(strText, strCaption, MB_OK | MB_ICONWARNING);
}

void CFenuiBaseDialog::OnTimer(UINT_PTR nIDEvent) { OnFenuiTimer(nIDEvent); }

// Default() passes on the message being handled, so this belongs inside the handling of a timer
// message.
void CFenuiBaseDialog::OnFenuiTimer(UINT_PTR) { Default(); }

CFenuiBaseDialog* CFenuiBaseDialog::FromChild(HWND hwnd)
{
    for (HWND h = hwnd; h; h = ::GetParent(h))
    {
        // Only windows already attached to a lasting CWnd object can match; for others the result
        // is null and the climb goes on.
        if (CFenuiBaseDialog* pDialog = DYNAMIC_DOWNCAST(CFenuiBaseDialog, CWnd::FromHandlePermanent(h)))
            return pDialog;
        // For a popup, GetParent returns the owner, which does not contain it, so the search stops
        // at the first window that is not a child.
        if (!(::GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return nullptr;
}
