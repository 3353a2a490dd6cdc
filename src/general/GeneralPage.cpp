/*
 * Runs the page that shows a plot style table's general properties, edits its description and
 * scale factor, and converts it to a named table. OnInitDialog copies the table into members and
 * from there into the controls. ApplyToTable goes the other way, validating the controls into the
 * members before it writes the table. HasChanges compares the controls with the table directly, so
 * it needs no validation. The conversion changes the path and the table in memory and tells the
 * main dialog the new path.
 */
#include "src/general/GeneralPage.h"

#include <charconv>
#include <cstdio>
#include <cwchar>

#include "hostlibs/regkit/HelpViewer.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/Static.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/Icon.h"
#include "platform/win/ModuleState.h"
#include "src/host/PathParts.h"
#include "src/host/ReportException.h"
#include "src/host/TableKind.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/SaveFileDialog.h"
#include "src/main/TabrixDlg.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CFenuiTabChildDialog)

BEGIN_MESSAGE_MAP(CGeneralPage, CFenuiTabChildDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_HELPINFO()
    ON_BN_CLICKED(CGeneralPage::IDC_APPLY_SCALE, &CGeneralPage::OnApplyScaleClicked)
    ON_BN_CLICKED(CGeneralPage::IDC_CONVERT, &CGeneralPage::OnConvertClicked)
END_MESSAGE_MAP()

namespace
{
enum : UINT
{
    IDS_EDITOR_TITLE = 11,
    IDS_BAD_FILE_NAME = 12,
    IDS_CONVERT_CAPTION = 15,
    IDS_CONVERT_QUESTION = 16,
    IDS_KIND_NAMED = 26,
    IDS_KIND_COLOR_WITH_NORMAL = 27,
    IDS_KIND_COLOR_DEPENDENT = 28,
    IDS_NAMED_FILTER = 41,
    IDS_PATH_LABEL = 70,
    IDS_VERSION_LABEL = 71,
    IDS_STYLE_COUNT = 73,
    IDI_NAMED_TABLE = 128,
    IDI_COLOR_TABLE = 130,
};

constexpr unsigned int kConvertQuestionFlags = 0x134;  // Yes and No, warning icon, No the default
constexpr int kConvertQuestionNumber = 7;
constexpr unsigned int kBadNameFlags = 0x10;  // OK, error icon
constexpr int kAnswerYes = 6;
constexpr const wchar_t* kNamedExtension = L"stb";
constexpr const wchar_t* kHelpName = L"PlotStyleTableEditorDialog";

// Each entry holds a control id, added flags and a percentage. The 18 for control 1020 is
// FENUI_MOVE_DOWN + FENUI_WIDEN, both at 25 %. Control 1012 moves right by 25 % and widens by 75
// %, so its right edge follows the parent's in full.
const FENUI_CONTROL_PROPERTY kResizeLayout[] = {
    {1071, 16, 100}, {1022, 16, 100}, {1022, 32, 12}, {1005, 16, 100}, {1005, 2, 13},   {1020, 18, 25},
    {1012, 3, 25},   {1012, 16, 75},  {1012, 32, 35}, {1019, 2, 60},   {1019, 16, 100}, {1019, 32, 30},
    {1037, 2, 66},   {1037, 16, 100}, {1037, 32, 5},  {1038, 2, 72},   {1038, 16, 100}, {1038, 32, 5},
    {1039, 2, 78},   {1039, 16, 100}, {1039, 32, 5},  {1040, 2, 84},   {1040, 16, 100}, {1040, 32, 5},
    {1002, 2, 90},   {1002, 16, 100}, {1002, 32, 5},  {1003, 2, 95},   {1003, 16, 30},  {1010, 2, 95},
    {1010, 1, 30},   {1010, 16, 80},  {1007, 2, 100},
};

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// The fewest digits that read back as the same float, so that showing a factor and
// reading it back never changes it (1/3 shows as 0.33333334, not 0.333333).
CString ScaleFactorText(float fValue)
{
    char buffer[64] = {};
    // to_chars writes no terminator, so one byte is held back for it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, fValue);
    *result.ptr = '\0';
    return CString(buffer);
}

// Tests by opening the file for reading and closes it at once, so that no handle stays on a name
// that may be written later.
bool FileCanBeRead(const CString& strPath)
{
    std::FILE* pFile = std::fopen(strPath.ToUtf8().c_str(), "rb");
    if (pFile == nullptr)
        return false;
    std::fclose(pFile);
    return true;
}

void SetEllipsis(CWnd* pControl, DWORD dwEllipsis)
{
    if (pControl != nullptr)
        pControl->ModifyStyle(SS_ELLIPSISMASK, dwEllipsis);
}
}  // namespace

CGeneralPage::CGeneralPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                           VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                           VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, CFenuiTabMainDialog* pMainDialog)
    : CFenuiTabChildDialog(pMainDialog),
      m_spManager(std::move(spManager)),
      m_spTable(std::move(spTable)),
      m_spServices(std::move(spServices)),
      m_strTablePath(strTablePath)
{}

// The table is static, so the returned span stays valid after the call.
std::span<const FENUI_CONTROL_PROPERTY> CGeneralPage::GetResizeLayout() { return kResizeLayout; }

// Runs in both directions: members to controls when loading, controls to members when saving. The
// factor comes last, so a rejected factor leaves the description and check mark already read into
// the members, though not into the table.
void CGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CFenuiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILE_NAME, m_staticFileName);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDX_Check(pDX, IDC_APPLY_SCALE, m_bApplyScale);
    ExchangeScaleFactor(pDX);
}

void CGeneralPage::ExchangeScaleFactor(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
    {
        // Loading shows the factor even while it is switched off, so the user sees the stored
        // value.
        SetDlgItemText(IDC_SCALE_FACTOR, ScaleFactorText(m_fScaleFactor));
        return;
    }
    // A switched-off factor is neither read nor validated: its stored value stays as it is.
    if (!IsScaleFactorEnabled())
        return;
    DDX_Text(pDX, IDC_SCALE_FACTOR, m_fScaleFactor);
    // The range is tested after the member has received the number; callers must not use the
    // member when validation fails.
    DDV_MinMaxFloat(pDX, m_fScaleFactor, kMinScaleFactor, kMaxScaleFactor);
}

// Asks the edit control rather than m_bApplyScale, since the control follows each click on the
// check box while the member waits for the next data exchange. A missing control counts as
// disabled.
bool CGeneralPage::IsScaleFactorEnabled() const
{
    const CWnd* pScale = GetDlgItem(IDC_SCALE_FACTOR);
    return pScale != nullptr && pScale->IsWindowEnabled();
}

BOOL CGeneralPage::OnInitDialog()
{
    CFenuiTabChildDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);

    SetEllipsis(GetDlgItem(IDC_FILE_NAME), SS_ENDELLIPSIS);
    SetEllipsis(GetDlgItem(IDC_TABLE_KIND), SS_ENDELLIPSIS);
    SetEllipsis(GetDlgItem(IDC_FILE_PATH), SS_PATHELLIPSIS);
    // The limit binds typing only; a longer description already in the table is still shown whole.
    SendDlgItemMessage(IDC_DESCRIPTION, EM_LIMITTEXT, kMaxDescription);

    m_strDescription = m_spTable->get_table_description().c_str();
    ShowTableKind();
    m_bApplyScale = m_spTable->get_apply_scale_factor() ? 1 : 0;
    m_fScaleFactor = m_spTable->get_scale_factor();
    // Setting a check mark from code sends no click notification, so OnApplyScaleClicked cannot
    // set the first state.
    if (CWnd* pScale = GetDlgItem(IDC_SCALE_FACTOR))
        pScale->EnableWindow(m_bApplyScale != 0);
    ShowVersion();
    // Comes after the members are filled, because it copies them into the controls.
    DisplayData();
    return TRUE;
}

// Picks text and icon from the table's kind and leaves the Convert button visible for one kind
// only, the color table with normal. That kind keeps the named table's icon; the color-dependent
// kind has its own.
void CGeneralPage::ShowTableKind()
{
    // The template cannot name an icon, so the named table's icon stands in for it.
    UINT nKindText = IDS_KIND_NAMED;
    UINT nIcon = IDI_NAMED_TABLE;
    switch (GetTableKind(m_spTable))
    {
    case kTableKindColorWithNormal:
        nKindText = IDS_KIND_COLOR_WITH_NORMAL;
        break;
    case kTableKindColorDependent:
        nIcon = IDI_COLOR_TABLE;
        nKindText = IDS_KIND_COLOR_DEPENDENT;
        break;
    // Any other kind keeps the named table's text and icon set above.
    default:
        break;
    }
    ShowIcon(nIcon);
    if (nKindText != IDS_KIND_COLOR_WITH_NORMAL)
    {
        if (CWnd* pConvert = GetDlgItem(IDC_CONVERT))
            pConvert->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDC_TABLE_KIND, ResourceText(nKindText));
}

void CGeneralPage::ShowIcon(UINT nIcon)
{
    SendDlgItemMessage(IDC_TABLE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(AfxGetResourceHandle(), nIcon)));
}

void CGeneralPage::ShowVersion()
{
    // Stays 0.0 when reading the version fails: the error is reported, the label then ends in 0.0,
    // and the page opens all the same.
    double dVersion = 0.0;
    try
    {
        dVersion = m_spManager->get_version(m_strTablePath.GetString());
    }
    catch (const VX_Exception& exception)
    {
        report_exception(m_spServices, exception);
    }
    CString strVersion;
    strVersion.Format(L"%s%.1f", ResourceText(IDS_VERSION_LABEL).GetString(), dVersion);
    SetDlgItemText(IDC_VERSION, strVersion);
}

void CGeneralPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CFenuiTabChildDialog::OnShowWindow(bShow, nStatus);
    // Refreshed at each showing, because the number of styles may have changed while another page
    // was in front.
    if (bShow)
        RefreshFileTexts();
}

// Fills the texts that depend on the path or on the style count. The count belongs to the main
// dialog and is asked for by message; without a parent it shows as 0.
void CGeneralPage::RefreshFileTexts()
{
    m_staticFileName.SetWindowText(CPathParts(m_strTablePath).GetFileTitle());
    CWnd* pMainDialog = GetParent();
    const LRESULT nCount = pMainDialog != nullptr ? pMainDialog->SendMessage(WM_TABRIX_GET_STYLE_COUNT) : 0;
    CString strCount;
    strCount.FormatMessage(ResourceText(IDS_STYLE_COUNT), static_cast<int>(nCount));
    SetDlgItemText(IDC_STYLE_COUNT, strCount);
    SetDlgItemText(IDC_FILE_PATH, ResourceText(IDS_PATH_LABEL) + m_strTablePath);
}

void CGeneralPage::OnApplyScaleClicked()
{
    if (CWnd* pScale = GetDlgItem(IDC_SCALE_FACTOR))
        pScale->EnableWindow(IsDlgButtonChecked(IDC_APPLY_SCALE) != 0);
}

// The order matters: validate, compare, write. A failed validation returns before the table is
// touched, so the table never holds half of the page's values.
bool CGeneralPage::ApplyToTable()
{
    if (!ValidateData())
        return false;
    // Once written, the values equal the table's and HasChanges no longer sees them:
    // the editor keeps the change in its unsaved-changes flag.
    if (DiffersFromTable())
        MarkEditorUnsaved();
    m_spTable->set_table_description(m_strDescription.GetString());
    m_spTable->set_apply_scale_factor(m_bApplyScale != 0);
    m_spTable->set_scale_factor(m_fScaleFactor);
    return true;
}

// Compares the members, so it is meaningful only after a successful ValidateData. A switched-off
// factor was not read and still equals the table's value unless something else changed it. Exact
// float comparison works because the displayed text reads back as the same float.
bool CGeneralPage::DiffersFromTable() const
{
    return m_strDescription.Compare(m_spTable->get_table_description().c_str()) != 0 ||
           (m_bApplyScale != 0) != m_spTable->get_apply_scale_factor() ||
           m_fScaleFactor != m_spTable->get_scale_factor();
}

void CGeneralPage::MarkEditorUnsaved()
{
    if (CTabrixDlg* pEditor = CTabrixDlg::FromPage(this))
        pEditor->SetUnsavedChanges();
}

// FALSE reports that the input was rejected and nothing was written.
BOOL CGeneralPage::OnTabChanging() { return ApplyToTable() ? TRUE : FALSE; }

// Looks at the raw control contents and shows no message, so it can be asked while the input is
// still invalid. The members are left alone.
bool CGeneralPage::HasChanges() const
{
    // Without a window there are no controls that could hold an edit.
    if (!m_hWnd)
        return false;
    CString strDescription;
    GetDlgItemText(IDC_DESCRIPTION, strDescription);
    if (strDescription.Compare(m_spTable->get_table_description().c_str()) != 0)
        return true;
    if ((IsDlgButtonChecked(IDC_APPLY_SCALE) != 0) != m_spTable->get_apply_scale_factor())
        return true;
    // Saving ignores the text of a disabled factor, so a difference there is no change.
    if (!IsScaleFactorEnabled())
        return false;
    CString strScale;
    GetDlgItemText(IDC_SCALE_FACTOR, strScale);
    // The text shown for the stored value stands for it, even one that does not read back
    // as a number.
    if (strScale.Compare(ScaleFactorText(m_spTable->get_scale_factor())) == 0)
        return false;
    // Comparing numbers forgives another spelling: for a stored 1 shown as "1", typing "1.0" is no
    // change. Text without a number reads as 0 and counts as a change unless 0 is stored.
    const float fScale = static_cast<float>(std::wcstod(strScale.GetString(), nullptr));
    return fScale != m_spTable->get_scale_factor();
}

BOOL CGeneralPage::FindHelpFile(CString& strPath) { return FindHelpPathname(kHelpName, strPath); }

// Asks first, settles the new path next and changes state last. Each early return comes before the
// first assignment, so a refused or cancelled conversion leaves path and table as they were.
void CGeneralPage::OnConvertClicked()
{
    VX_String strConversion;
    m_spServices->get_conversion_text(strConversion);
    CString strQuestion;
    // The conversion text is passed twice, as the values for two inserts of the question.
    strQuestion.FormatMessage(ResourceText(IDS_CONVERT_QUESTION), strConversion.c_str(), strConversion.c_str());
    if (m_spServices->message_box(strQuestion.GetString(), ResourceText(IDS_CONVERT_CAPTION).GetString(),
                                  kConvertQuestionFlags, kConvertQuestionNumber) != kAnswerYes)
        return;

    const CPathParts parts(m_strTablePath);
    CString strCandidate;
    // Keeps the drive, directory and name of the current table and gives it the named table's
    // extension.
    strCandidate.Format(L"%s%s%s.%s", parts.GetDrive().GetString(), parts.GetDir().GetString(),
                        parts.GetFileName().GetString(), kNamedExtension);
    // A free name is taken without asking; the file dialog appears only when a readable file has
    // it.
    if (FileCanBeRead(strCandidate) && !ChooseConvertedPath(strCandidate))
        return;
    // Checked after the dialog, so that it covers a name the user picked as well as the derived
    // one.
    if (const CTabrixDlg* pEditor = CTabrixDlg::FromPage(this);
        pEditor && pEditor->RefuseFileOfAnotherEditor(strCandidate))
        return;

    m_strTablePath = strCandidate;
    // The message carries a pointer into m_strTablePath, which is why the member is assigned
    // first. SendMessage returns only after the main dialog has handled it, so the pointer is
    // valid throughout.
    if (CWnd* pMainDialog = GetParent())
        pMainDialog->SendMessage(WM_TABRIX_SET_TABLE_PATH, 0, reinterpret_cast<LPARAM>(m_strTablePath.GetString()));
    m_spTable->set_color_dependent(false);
    // The conversion writes no file: until Save & Close writes the named table, Cancel
    // asks before it discards the conversion.
    MarkEditorUnsaved();
    // The table is a named one from here on, so the button must not start a second conversion.
    if (CWnd* pConvert = GetDlgItem(IDC_CONVERT))
        pConvert->EnableWindow(FALSE);
    ShowIcon(IDI_NAMED_TABLE);
    // The page is already visible and gets no WM_SHOWWINDOW now, so the new path has to be shown
    // from here.
    RefreshFileTexts();
}

// A file of the converted name exists already: the user picks the name. False when the
// user cancels or picks a name that is not a named table's.
bool CGeneralPage::ChooseConvertedPath(CString& strPath) const
{
    // strPath is both input and output: it supplies the suggested name and folder, and is
    // overwritten only on success.
    const CPathParts parts(strPath);
    CString strFolder;
    strFolder.Format(L"%s%s", parts.GetDrive().GetString(), parts.GetDir().GetString());
    CSaveFileDialog dialog(kNamedExtension, parts.GetFileTitle(), strFolder, ResourceText(IDS_NAMED_FILTER));
    if (!dialog.DoModal())
        return false;
    // Compare is case-sensitive, and an empty title is refused too. After the message the
    // conversion ends; the dialog does not open again.
    if (dialog.GetFileTitle().IsEmpty() || dialog.GetFileExt().Compare(kNamedExtension) != 0)
    {
        CString strMessage;
        strMessage.Format(ResourceText(IDS_BAD_FILE_NAME).GetString(), dialog.GetFileTitle().GetString());
        m_spServices->message_box(strMessage.GetString(), ResourceText(IDS_EDITOR_TITLE).GetString(), kBadNameFlags, 0);
        return false;
    }
    strPath = dialog.GetPathName();
    return true;
}
