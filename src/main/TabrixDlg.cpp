/*
 * Runs the plot style table editor's main window: three pages work on one table object, and this
 * dialog holds the path, the unsaved state and the way out. The constructor makes the pages,
 * OnInitDialog puts them into tabs, and SetTablePath then gives them a common starting state. OnOK
 * gathers the pages' changes into the table before it saves; OnCancel first asks if anything is
 * unsaved. ChooseSaveAsPath stands apart from the dialog and only picks a path, using an editor,
 * if given one, to refuse a file that another editor has open.
 */
#include "src/main/TabrixDlg.h"

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/regkit/HelpViewer.h"
#include "hostlibs/regkit/Profile.h"
#include "platform/dlg/MessageBox.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/Icon.h"
#include "platform/win/ModuleState.h"
#include "src/formview/FormPage.h"
#include "src/general/GeneralPage.h"
#include "src/host/PathParts.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/SaveFileDialog.h"
#include "src/main/SharedPalette.h"
#include "src/tableview/TablePage.h"

IMPLEMENT_DYNAMIC(CTabrixDlg, CFenuiTabMainDialog)

BEGIN_MESSAGE_MAP(CTabrixDlg, CFenuiTabMainDialog)
    ON_COMMAND(CTabrixDlg::kHelpButton, &CTabrixDlg::OnHelp)
    ON_WM_CLOSE()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_TABRIX_SET_TABLE_PATH, &CTabrixDlg::OnSetTablePath)
    ON_MESSAGE(WM_TABRIX_GET_STYLE_COUNT, &CTabrixDlg::OnGetStyleCount)
    ON_MESSAGE(WM_FENUI_RESIZEPAGE, &CTabrixDlg::OnResizePage)
END_MESSAGE_MAP()

namespace
{
enum : UINT
{
    IDS_EDITOR_TITLE = 11,
    IDS_BAD_FILE_NAME = 12,
    IDS_UNSAVED_CHANGES = 14,
    IDS_OPEN_IN_ANOTHER_EDITOR = 17,
    IDS_WINDOW_TITLE = 20,
    IDS_GENERAL_TAB = 21,
    IDS_NAMED_FILTER = 41,
    IDS_COLOR_FILTER = 42,
    IDS_FORM_VIEW_TAB = 1500,
    IDS_TABLE_VIEW_TAB = 1503,
    IDI_EDITOR = 128,
    IDD_GENERAL_PAGE = 158,
    IDD_FORM_VIEW_PAGE = 1400,
    IDD_TABLE_VIEW_PAGE = 1402,
};
enum : int
{
    IDC_TAB = 1000,
};

constexpr const wchar_t* kHelpTopic = L"PlotStyleTableEditorDialog";
constexpr unsigned int kBadNameFlags = 0x10;        // OK, error icon
constexpr unsigned int kOpenElsewhereFlags = 0x30;  // OK, warning icon
// A colour-dependent table is offered as "ctb" only with exactly this many styles; see
// ChooseSaveAsPath.
constexpr int kColorDependentStyleCount = 255;

// Resizing of the Table View's and the Form View's controls (control, flags, percentage).
const FENUI_CONTROL_PROPERTY kTableViewLayout[] = {
    {1332, 16, 100}, {1200, 2, 100}, {1201, 2, 100}, {1601, 2, 100},
    {1203, 2, 100},  {1201, 1, 35},  {1601, 1, 70},  {1203, 1, 100},
};

const FENUI_CONTROL_PROPERTY kFormViewLayout[] = {
    {1312, 48, 50}, {1316, 48, 50}, {1322, 2, 50},  {1316, 2, 50},  {1200, 2, 100}, {1201, 2, 100}, {1601, 1, 100},
    {1203, 1, 100}, {1309, 1, 100}, {1310, 1, 100}, {1311, 1, 100}, {1317, 1, 50},  {1318, 1, 50},  {1319, 1, 50},
    {1320, 1, 50},  {1323, 1, 50},  {1324, 1, 50},  {1325, 1, 50},  {1326, 1, 50},  {1327, 1, 50},  {1328, 1, 50},
    {1329, 1, 50},  {1330, 1, 50},  {1331, 1, 50},  {1300, 1, 50},  {1301, 1, 50},  {1302, 1, 50},  {1303, 1, 50},
    {1304, 1, 50},  {1305, 1, 50},  {1306, 1, 50},  {1307, 1, 50},  {1308, 1, 50},  {1313, 1, 50},  {1314, 1, 50},
    {1315, 1, 50},  {1331, 16, 50}, {1300, 16, 50}, {1301, 16, 50}, {1302, 16, 50}, {1303, 16, 50}, {1304, 16, 50},
    {1305, 16, 50}, {1306, 16, 50}, {1307, 16, 50}, {1308, 16, 50}, {1313, 16, 50}, {1314, 16, 50}, {1315, 16, 50},
};

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// N is deduced from the table, so the count passed follows its rows: 8 for kTableViewLayout.
template <std::size_t N>
void ApplyLayout(CFenuiDialog* pPage, const FENUI_CONTROL_PROPERTY (&aLayout)[N])
{
    pPage->SetControlProperty(aLayout, static_cast<int>(N));
}
}  // namespace

CTabrixDlg::CTabrixDlg(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                       VX_Smart_Pointer<VX_Style_Sheet_Source> spSource,
                       VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, int nMode)
    : CFenuiTabMainDialog(IDD, nullptr),
      m_strTablePath(strTablePath),
      m_spServices(std::move(spServices)),
      m_spManager(std::move(spManager)),
      m_nMode(nMode)
{
    CreateSharedPalette();
    // All three pages get this same object, so what each of them stores is in the table that
    // SaveTable writes.
    m_spTable = VX_Smart_Pointer<VX_Style_Sheet_Configuration>(spSource->get_style_sheet());
    m_pGeneralPage = new CGeneralPage(strTablePath, m_spManager, m_spTable, m_spServices, this);
    m_pFormPage = new CFormPage(strTablePath, m_spManager, m_spTable, m_spServices);
    m_pTablePage = new CTablePage(strTablePath, m_spManager, m_spTable, m_spServices);
}

CTabrixDlg::~CTabrixDlg()
{
    // Destroying the window first takes down the page windows while their page objects still
    // exist.
    if (m_hWnd)
        DestroyWindow();
    delete m_pGeneralPage;
    delete m_pFormPage;
    delete m_pTablePage;
    // Last, once no control of this editor can select the palette any more.
    DeleteSharedPalette();
}

void CTabrixDlg::DoDataExchange(CDataExchange* pDX)
{
    CFenuiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB, m_tab);
}

BOOL CTabrixDlg::Create(UINT nIDTemplate, CWnd* pParent)
{
    // This flag makes OnOK and OnCancel post the end message, since a modeless editor has no
    // DoModal result to return.
    m_bModeless = true;
    return CFenuiTabMainDialog::Create(nIDTemplate, pParent);
}

BOOL CTabrixDlg::OnInitDialog()
{
    try
    {
        // GetAppKey reports failure by throwing a text; the editor then opens with an empty key
        // instead of failing.
        m_strAppKey = GetAppKey(nullptr);
    }
    catch (const wchar_t*)
    {
        m_strAppKey.Empty();
    }
    m_hIcon = LoadIcon(AfxGetResourceHandle(), IDI_EDITOR);
    SetIcon(m_hIcon, TRUE);

    CFenuiTabMainDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);

    AddPages();
    // The tabs have to be added before one can be activated; m_nMode is the number of the tab to
    // open on.
    m_tab.SetActiveTab(m_nMode);
    SetPageLayouts();
    // Comes last because the title needs the window, and so that the pages start with their
    // modified flags cleared.
    SetTablePath(m_strTablePath);
    return TRUE;
}

void CTabrixDlg::AddPages()
{
    m_tab.AddTab(kTabGeneral, IDS_GENERAL_TAB, IDD_GENERAL_PAGE, m_pGeneralPage);
    m_tab.AddTab(kTabTableView, IDS_TABLE_VIEW_TAB, IDD_TABLE_VIEW_PAGE, m_pTablePage);
    m_tab.AddTab(kTabFormView, IDS_FORM_VIEW_TAB, IDD_FORM_VIEW_PAGE, m_pFormPage);
}

void CTabrixDlg::SetPageLayouts()
{
    MoveControlXY(IDOK, 100, 100);
    MoveControlXY(IDCANCEL, 100, 100);
    MoveControlXY(kHelpButton, 100, 100);
    StretchControlXY(IDC_TAB, 100, 100);
    const auto general = CGeneralPage::GetResizeLayout();
    m_pGeneralPage->SetControlProperty(general.data(), static_cast<int>(general.size()));
    ApplyLayout(m_pTablePage, kTableViewLayout);
    ApplyLayout(m_pFormPage, kFormViewLayout);
}

BOOL CTabrixDlg::PreTranslateMessage(MSG* pMsg)
{
    // GetKeyState is negative while a key is down, so this takes Tab without Shift. With the focus
    // on the tab control and the Table View shown, the key starts editing in that page, and TRUE
    // keeps it from also moving the focus.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_SHIFT) >= 0 &&
        m_tab.m_hWnd != nullptr && ::GetFocus() == m_tab.m_hWnd && m_tab.GetActiveTab() == kTabTableView)
    {
        m_pTablePage->StartEditing();
        return TRUE;
    }
    return CFenuiTabMainDialog::PreTranslateMessage(pMsg);
}

void CTabrixDlg::OnOK()
{
    // A refusal here ends OK before the other pages store anything or the file is written.
    if (!m_pGeneralPage->ApplyToTable())
        return;
    // The Form View and then the Table View store into the shared table, each only if it reports
    // changes, and both before SaveTable so that the file gets them.
    if (m_pFormPage->ApplyAndCheckModified())
        m_pFormPage->StoreStyleList();
    if (m_pTablePage->IsDirty() || m_pTablePage->HasModifiedRecords())
        m_pTablePage->StoreStyles();
    // A save that failed has been reported; the editor stays open so that nothing the
    // user changed is lost, and Cancel asks before it throws the changes away.
    if (!SaveTable())
    {
        // Keeps the editor counted as unsaved even if the pages, having stored their changes, no
        // longer report any.
        SetUnsavedChanges();
        return;
    }
    // Posted before the base class closes the dialog, because the message carries this object's
    // address.
    if (m_bModeless)
        PostEndMessage(kCloseSaved);
    CFenuiTabMainDialog::OnOK();
}

bool CTabrixDlg::SaveTable() { return SaveSTY(m_strTablePath.GetString(), m_spManager, m_spTable, m_spServices); }

bool CTabrixDlg::HasUnsavedChanges()
{
    // The tests stop at the first that is true, so ApplyAndCheckModified runs only when the three
    // before it are false; don't count on it having been called.
    return m_pGeneralPage->HasChanges() || m_pTablePage->IsDirty() || m_pTablePage->HasModifiedRecords() ||
           m_pFormPage->ApplyAndCheckModified() || m_bUnsavedChanges;
}

void CTabrixDlg::OnCancel()
{
    if (HasUnsavedChanges())
    {
        CString strCaption;
        GetWindowText(strCaption);
        switch (MessageBox(ResourceText(IDS_UNSAVED_CHANGES), strCaption, MB_YESNOCANCEL | MB_ICONWARNING))
        {
        case IDCANCEL:
            return;
        case IDYES:
            // Yes takes the whole OK path, including its refusals, so a failed save leaves the
            // editor open. The return after it keeps a saved editor from also posting
            // kCloseCancelled.
            OnOK();
            return;
        // No goes on to close without saving.
        default:
            break;
        }
    }
    if (m_bModeless)
        PostEndMessage(kCloseCancelled);
    CFenuiTabMainDialog::OnCancel();
}

// The close box takes the same path as Cancel, so it asks about unsaved changes too.
void CTabrixDlg::OnClose() { OnCancel(); }

// With no target window, DispatchMessage delivers this message nowhere; a message loop of this
// thread has to look for it. Registering the same name gives both sides the same message number.
void CTabrixDlg::PostEndMessage(WPARAM nCloseCode)
{
    ::PostMessage(nullptr, RegisterWindowMessage(kEndStyDialogMessageName), nCloseCode, reinterpret_cast<LPARAM>(this));
}

void CTabrixDlg::OnHelp() { ShowHelpTopic(kHelpTopic); }

BOOL CTabrixDlg::FindHelpFile(CString& strPath) { return FindHelpPathname(kHelpTopic, strPath); }

CTabrixDlg* CTabrixDlg::FromPage(const CWnd* pPage)
{
    // Also null when the parent is some other kind of window, so callers have to test the answer.
    return pPage != nullptr ? DYNAMIC_DOWNCAST(CTabrixDlg, pPage->GetParent()) : nullptr;
}

LRESULT CTabrixDlg::OnSetTablePath(WPARAM, LPARAM lParam)
{
    // lParam is a pointer to text, so the message must be sent, not posted: the text has to live
    // until the handler returns. A null pointer changes nothing.
    if (lParam != 0)
        SetTablePath(reinterpret_cast<const wchar_t*>(lParam));
    return 0;
}

LRESULT CTabrixDlg::OnGetStyleCount(WPARAM, LPARAM) { return m_pTablePage->GetStyleCount(); }

LRESULT CTabrixDlg::OnResizePage(WPARAM, LPARAM) { return 0; }

void CTabrixDlg::SetTablePath(const CString& strPath)
{
    // Declares the table and the file at strPath to be the same, so call it only after loading or
    // saving there: it drops every mark of unsaved work that it can reach. OnInitDialog passes
    // m_strTablePath itself, which makes this a self-assignment.
    m_strTablePath = strPath;
    m_pGeneralPage->SetTablePath(strPath);
    m_pFormPage->SetTablePath(strPath);
    m_pFormPage->ClearModifiedFlags();
    m_pTablePage->ClearModifiedFlags();
    m_bUnsavedChanges = false;
    ShowTitle();
}

bool CTabrixDlg::RefuseFileOfAnotherEditor(const CString& strPath) const
{
    // Paths are compared by key rather than by their text, and the key of the wanted path is
    // worked out once before the loop.
    const std::wstring strKey = CFileName::same_file_key(strPath.Str());
    for (HWND hWnd = ::GetTopWindow(nullptr); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        // Walking the top-level windows meets those of other programs as well. FromHandlePermanent
        // gives null for a window without a lasting CWnd object here, and the cast gives null for
        // other classes, so only editors remain.
        const auto* pOther = DYNAMIC_DOWNCAST(CTabrixDlg, CWnd::FromHandlePermanent(hWnd));
        // This editor itself is skipped, so saving over its own file is not refused.
        if (!pOther || pOther == this || CFileName::same_file_key(pOther->m_strTablePath.Str()) != strKey)
            continue;
        CString strMessage;
        strMessage.Format(ResourceText(IDS_OPEN_IN_ANOTHER_EDITOR).GetString(), strPath.GetString());
        m_spServices->message_box(strMessage.GetString(), ResourceText(IDS_EDITOR_TITLE).GetString(),
                                  kOpenElsewhereFlags, 0);
        return true;
    }
    return false;
}

void CTabrixDlg::ShowTitle()
{
    // Without a window there is no title to set; SetTablePath in OnInitDialog shows it once the
    // window exists.
    if (!m_hWnd)
        return;
    const CPathParts parts(m_strTablePath);
    CString strTitle;
    strTitle.Format(ResourceText(IDS_WINDOW_TITLE).GetString(), parts.GetFileName().GetString(),
                    parts.GetExtension().GetString());
    SetWindowText(strTitle);
}

bool ChooseSaveAsPath(const CTabrixDlg* pEditor, VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                      VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, CString& strPath)
{
    const CPathParts parts(strPath);
    bool bColorDependent = false;
    // Both conditions have to hold for "ctb": a colour-dependent table with 254 styles is offered
    // as "stb", like a named one.
    if (spTable->is_color_dependent())
    {
        VX_Named_Object_List<VX_Plot_Style> styles;
        spTable->get_styles(styles);
        bColorDependent = styles.count() == kColorDependentStyleCount;
    }
    const CString strExtension = bColorDependent ? L"ctb" : L"stb";
    CSaveFileDialog dialog(strExtension, parts.GetFileName(), parts.GetFolder(),
                           ResourceText(bColorDependent ? IDS_COLOR_FILTER : IDS_NAMED_FILTER));
    if (!dialog.DoModal())
        return false;
    // The dialog adds the extension when none is typed, so this catches one typed differently,
    // such as "a.stb" for a "ctb" table. Compare minds case, so "CTB" is refused as well.
    if (dialog.GetFileTitle().IsEmpty() || dialog.GetFileExt().Compare(strExtension) != 0)
    {
        CString strMessage;
        strMessage.Format(ResourceText(IDS_BAD_FILE_NAME).GetString(), dialog.GetFileTitle().GetString());
        spServices->message_box(strMessage.GetString(), ResourceText(IDS_EDITOR_TITLE).GetString(), kBadNameFlags, 0);
        return false;
    }
    // Without an editor this check is skipped.
    if (pEditor && pEditor->RefuseFileOfAnotherEditor(dialog.GetPathName()))
        return false;
    // strPath supplied the suggested name and folder; it is overwritten only here, so Cancel and
    // each refusal leave the caller's path as it was.
    strPath = dialog.GetPathName();
    return true;
}
