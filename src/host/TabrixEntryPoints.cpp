/*
 * Opens the editor, saves its table and ends it on behalf of the host. TabrixEx builds the dialog
 * and either runs it to its end or hands its address to the host, which then owns it until it
 * calls EndStyDialog. SaveSTY is independent of any dialog and works on the table it is given.
 * Library exceptions raised while the dialog is constructed or the table is saved are reported
 * here and turned into a return value, so they do not reach the host.
 */
#include "src/host/TabrixEntryPoints.h"

#include "hostlibs/regkit/Profile.h"
#include "platform/ctl/TabControl.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/win/WinApi.h"
#include "src/framework/FenuiTab.h"
#include "src/host/PathParts.h"
#include "src/host/ReportException.h"
#include "src/host/TableKind.h"
#include "src/host/TabrixApp.h"
#include "src/main/ColorDialog.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/SharedPalette.h"
#include "src/main/TabrixDlg.h"

namespace
{
constexpr const wchar_t* kScratchEntry = L"\\TEMP_STY_DATA";
constexpr int kMaxLocation = 260;
constexpr INT_PTR kNoEditor = -1;

// A location given by the host is taken whole, even an empty one. Only null falls back to the
// profile, whose text is cut to 260 characters.
void SetColorBookLocation(const wchar_t* pszLocation)
{
    if (pszLocation != nullptr)
    {
        g_strColorBookLocation = pszLocation;
        return;
    }
    CString strLocation;
    GetProfileStr(L"General", L"ColorBookLocation", strLocation, L"");
    g_strColorBookLocation = strLocation.Left(kMaxLocation);
}

// The extension alone decides, ignoring case: "office.CTB" gives the colour-dependent mode, while
// any other name, an empty one or null gives the named mode.
int ModalEditorMode(const wchar_t* pszTablePath)
{
    const CPathParts parts(pszTablePath != nullptr ? pszTablePath : L"");
    return parts.GetExtension().CompareNoCase(L".ctb") == 0 ? CTabrixDlg::kModeModalColorDependent
                                                            : CTabrixDlg::kModeModalNamed;
}

// Only the tab control's selection: the editor is ending, so no page is asked to leave,
// which would validate (a message box over a closed editor) and write its values into
// the table the host may still hold.
void SelectTableViewTab(CTabrixDlg& dialog)
{
    CFenuiTab* pTab = dialog.GetTabControl();
    if (pTab != nullptr && pTab->m_hWnd != nullptr)
        pTab->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(CTabrixDlg::kTabTableView), 0);
}

INT_PTR RunModalEditor(CTabrixDlg& dialog) { return dialog.DoModal(); }

INT_PTR OpenModelessEditor(CTabrixDlg* pDialog)
{
    // If the window cannot be created the host gets 0 and no address to give back, so the dialog
    // has to be deleted here.
    if (!pDialog->Create(CTabrixDlg::IDD, nullptr))
    {
        delete pDialog;
        return 0;
    }
    pDialog->SetForegroundWindow();
    return reinterpret_cast<INT_PTR>(pDialog);
}
}  // namespace

extern "C"
{
    INT_PTR TabrixEx(const wchar_t* pszTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                     VX_Smart_Pointer<VX_Style_Sheet_Source> spSource,
                     VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, bool bModal, CString,
                     const wchar_t* pszColorBookLocation)
    {
        // Resources and window classes must be looked up in this module rather than the host for
        // the whole call.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        if (!GetTabrixApp()->IsStarted() || !spManager || !spSource)
            return bModal ? kNoEditor : 0;
        SetColorBookLocation(pszColorBookLocation);

        const CString strTablePath(pszTablePath != nullptr ? pszTablePath : L"");
        const int nMode = bModal ? ModalEditorMode(pszTablePath) : CTabrixDlg::kModeModeless;
        CTabrixDlg* pDialog = nullptr;
        try
        {
            // The wait cursor covers reading the table only, not the editor's session.
            CWaitCursor wait;
            pDialog = new CTabrixDlg(strTablePath, spManager, spSource, spServices, nMode);
        }
        catch (const VX_Exception& exception)
        {
            // The constructor made this editor a user of the shared palette before it failed.
            DeleteSharedPalette();
            report_exception(spServices, exception);
            return bModal ? kNoEditor : 0;
        }
        if (!bModal)
            return OpenModelessEditor(pDialog);
        const INT_PTR nResult = RunModalEditor(*pDialog);
        delete pDialog;
        return nResult;
    }

    bool SaveSTY(const wchar_t* pszPath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                 const VX_Smart_Pointer<VX_Style_Sheet_Configuration>& spTable,
                 VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices)
    {
        try
        {
            // The scratch entry has one fixed name, so what an earlier save left there is deleted
            // before the table is written to it. The file is then saved from the scratch entry,
            // not from the table itself.
            spManager->delete_path(kScratchEntry);
            spManager->sty_to_pm3(spTable, kScratchEntry, true);
            const int nKind = GetTableKind(spTable);
            spManager->save_sty(kScratchEntry, pszPath, nKind);
        }
        catch (const VX_Exception& exception)
        {
            report_exception(spServices, exception);
            return false;
        }
        return true;
    }

    bool EndStyDialog(CTabrixDlg* pDialog, VX_Smart_Pointer<VX_Style_Sheet_Configuration>& spTable, CString& strText,
                      int nCloseCode)
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        if (pDialog == nullptr)
            return true;
        if (strText.CompareNoCase(L"-test") == 0)
            SelectTableViewTab(*pDialog);
        // The table and path are copied out before the dialog that holds them is deleted. With
        // another close code the caller's table and text stay as they were passed in.
        if (nCloseCode == static_cast<int>(kCloseSaved))
        {
            spTable = pDialog->GetTable();
            strText = pDialog->GetTablePath();
        }
        delete pDialog;
        return true;
    }
}
