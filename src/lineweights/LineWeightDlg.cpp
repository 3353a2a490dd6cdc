/*
 * Edits a table's lineweight values in a working copy, m_aEntries, which OK writes back. The
 * entries hold millimetres whichever unit is shown, and the list control is filled from them. A
 * finished label edit is checked, stored in its entry and completed by a short timer, which either
 * sets the formatted text or reopens the editor. Sorting gives entries new positions but keeps the
 * ones they were loaded from. OK sorts, writes the changed values and uses the loaded positions to
 * renumber the styles, so that a style follows its value when that value moves.
 */
#include "src/lineweights/LineWeightDlg.h"

#include "hostlibs/regkit/HelpViewer.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/dlg/MessageBox.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Menu.h"
#include "src/formview/ListSelection.h"
#include "src/main/TabrixDlg.h"
#include "src/service/VX_Named_Object_List.h"
#include "src/service/VX_Plot_Style.h"

#include <algorithm>
#include <cmath>
#include <optional>

IMPLEMENT_DYNAMIC(CLineWeightDlg, CFenuiBaseDialog)

BEGIN_MESSAGE_MAP(CLineWeightDlg, CFenuiBaseDialog)
    ON_BN_CLICKED(CLineWeightDlg::IDC_EDIT_LINEWEIGHT, &CLineWeightDlg::OnEditLineweight)
    ON_BN_CLICKED(CLineWeightDlg::IDC_SORT_LINEWEIGHTS, &CLineWeightDlg::OnSortLineweights)
    ON_BN_CLICKED(CLineWeightDlg::IDC_MILLIMETRES, &CLineWeightDlg::OnMillimetres)
    ON_BN_CLICKED(CLineWeightDlg::IDC_INCHES, &CLineWeightDlg::OnInches)
    ON_COMMAND(CLineWeightDlg::kHelpCommand, &CLineWeightDlg::OnHelp)
    ON_NOTIFY(LVN_ENDLABELEDIT, CLineWeightDlg::IDC_LINEWEIGHT_LIST, &CLineWeightDlg::OnEndLabelEdit)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
enum : UINT
{
    IDS_IN_USE_COLUMN = 1702,
    IDS_LINEWEIGHT_COLUMN = 1703,
    IDS_LINEWEIGHT_RANGE = 1704,
    IDB_IN_USE = 1253,
    IDM_LINEWEIGHT_CONTEXT = 1451,
};
constexpr UINT_PTR kTimerId = 9029;
constexpr UINT kTimerDelay = 50;
constexpr int kInUseImageWidth = 13;
constexpr COLORREF kTransparent = RGB(255, 255, 255);
constexpr const wchar_t* kHelpTopic = L"EditLineweightsDialog";

// Shown when the dialog has no table; otherwise LoadEntries replaces them. The index is the
// position, so 0.25 stands at position 8.
constexpr double kDefaultLineweights[CLineWeightDlg::kEntryCount] = {
    0.00, 0.05, 0.09, 0.10, 0.13, 0.15, 0.18, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50,
    0.53, 0.60, 0.65, 0.70, 0.80, 0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Digits, optionally a point and digits; or a point and digits. No sign, exponent,
// inner blank, trailing point or comma.
std::optional<double> ParsePlainDecimal(const CString& strText)
{
    const std::wstring& text = strText.Str();
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t nWholeDigits = i;
    if (i < text.size() && text[i] == L'.')
    {
        ++i;
        const std::size_t nFractionStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == nFractionStart)
            return std::nullopt;
    }
    else if (nWholeDigits == 0)
    {
        return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // Only ASCII digits and one point remain, so the conversion takes the whole text.
    return std::wcstod(text.c_str(), nullptr);
}

// Orders values ascending with anything that is not a number last, so that a table's
// odd values never break the sort.
bool SortsBefore(double a, double b)
{
    // NaN compares false with everything, which would break the strict ordering std::stable_sort
    // requires. Two NaNs count as equal here, and a number goes before a NaN.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}
}  // namespace

CLineWeightDlg::CLineWeightDlg(VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable, int nInitialPosition,
                               CWnd* pParent)
    : CFenuiBaseDialog(IDD, pParent),
      m_nInitialPosition(nInitialPosition),
      m_spTable(std::move(spTable))
{
    for (int i = 0; i < kEntryCount; ++i)
    {
        m_aEntries[i].dLoadedValue = kDefaultLineweights[i];
        m_aEntries[i].dValue = kDefaultLineweights[i];
    }
}

CLineWeightDlg::~CLineWeightDlg() = default;

void CLineWeightDlg::DoDataExchange(CDataExchange* pDX)
{
    CFenuiBaseDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINEWEIGHT_LIST, m_list);
}

BOOL CLineWeightDlg::OnInitDialog()
{
    m_bChanged = FALSE;
    // Cleared until the controls are filled, so that OnMillimetres and OnInches ignore clicks
    // arriving during set-up.
    m_bInitialised = FALSE;
    CFenuiBaseDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);

    const int nUnits = m_spTable ? m_spTable->get_units_of_lineweights() : 0;
    m_bMillimetres = nUnits == 0;
    CheckDlgButton(IDC_INCHES, nUnits != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MILLIMETRES, m_bMillimetres ? BST_CHECKED : BST_UNCHECKED);

    if (m_imageList.Create(IDB_IN_USE, kInUseImageWidth, 0, kTransparent))
        m_list.SetImageList(&m_imageList, LVSIL_SMALL);
    // The in-use mark is an image in the second column, and a list view draws images there only
    // with this style.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_SUBITEMIMAGES);
    SetUpColumns();

    if (m_spTable)
        LoadEntries(*m_spTable);
    FillLineweightList(m_list, m_bMillimetres);
    // A style on "use object lineweight" uses none of the values: none is selected.
    SelectSingleItem(m_list, m_nInitialPosition >= 0 && m_nInitialPosition < kEntryCount ? m_nInitialPosition : -1);
    m_bInitialised = TRUE;
    return TRUE;
}

void CLineWeightDlg::SetUpColumns()
{
    CRect rcClient;
    m_list.GetClientRect(rcClient);
    // Room for a vertical scroll bar is left free. With 203 pixels remaining, the value column
    // gets 203 / 5 * 3 = 120 and the second column the other 83, so rounding loses nothing.
    const int nWidth = std::max(2, rcClient.Width() - GetSystemMetrics(SM_CXVSCROLL));
    const int nValueWidth = (nWidth / 5) * 3;
    m_list.InsertColumn(0, ResourceText(IDS_LINEWEIGHT_COLUMN), LVCFMT_LEFT, nValueWidth);
    m_list.InsertColumn(1, ResourceText(IDS_IN_USE_COLUMN), LVCFMT_LEFT, nWidth - nValueWidth);
}

bool CLineWeightDlg::IsLineweightInUse(const VX_Style_Sheet_Configuration& table, int nPosition)
{
    if (nPosition < 0 || nPosition >= kEntryCount)
        return false;
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    for (const auto& spStyle : styles)
    {
        // Styles count lineweights from 1 and positions count from 0: a style with lineweight 5
        // uses position 4. Zero or less means the style uses none of the values, and a null style
        // is treated the same way.
        const int nLineweight = spStyle ? spStyle->get_lineweight() : 0;
        if (nLineweight > 0 && nLineweight - 1 == nPosition)
            return true;
    }
    return false;
}

void CLineWeightDlg::LoadEntries(const VX_Style_Sheet_Configuration& table)
{
    for (int i = 0; i < kEntryCount; ++i)
    {
        double dValue = 0.0;
        if (!table.get_value_of_lineweight(i, dValue))
            dValue = 0.0;
        LineweightEntry& entry = m_aEntries[i];
        entry.nPosition = static_cast<unsigned>(i);
        // The loaded position stays fixed from here on; it is how WriteEntries recognises which
        // entry a style's old number meant.
        entry.nLoadedPosition = static_cast<unsigned>(i);
        entry.dLoadedValue = dValue;
        entry.dValue = dValue;
        entry.bInUse = IsLineweightInUse(table, i) ? 1 : 0;
    }
}

CString CLineWeightDlg::FormatShown(double dMillimetres) const
{
    CString strText;
    strText.Format(L"%0.4f", m_bMillimetres ? dMillimetres : dMillimetres / kMillimetresPerInch);
    return strText;
}

void CLineWeightDlg::FillLineweightList(CListCtrl& list, BOOL bMillimetres)
{
    // DeleteAllItems loses the focus, so its row is read first and restored at the end, with row 0
    // as the fallback. The text is made from the entries, not from what was shown, so switching
    // units back and forth does not round the values.
    const int nFocus = GetFocusIndex(list);
    list.DeleteAllItems();
    for (int i = 0; i < kEntryCount; ++i)
    {
        const double dValue = m_aEntries[i].dValue;
        CString strText;
        strText.Format(L"%0.4f", bMillimetres ? dValue : dValue / kMillimetresPerInch);
        const int nItem = list.InsertItem(i, strText);
        list.SetItem(nItem, 1, LVIF_IMAGE, nullptr, m_aEntries[i].bInUse ? 1 : 0, 0, 0, 0);
    }
    SelectSingleItem(list, nFocus >= 0 ? nFocus : 0);
}

void CLineWeightDlg::OnMillimetres()
{
    if (!m_bInitialised)
        return;
    m_bMillimetres = TRUE;
    FillLineweightList(m_list, TRUE);
}

void CLineWeightDlg::OnInches()
{
    if (!m_bInitialised)
        return;
    m_bMillimetres = FALSE;
    FillLineweightList(m_list, FALSE);
}

void CLineWeightDlg::StartEditing(int nItem)
{
    if (nItem < 0)
        return;
    // The list view must have the focus before EditLabel can open its editor.
    m_list.SetFocus();
    m_list.EditLabel(nItem);
}

void CLineWeightDlg::OnEditLineweight()
{
    const int nFocus = GetFocusIndex(m_list);
    if (nFocus < 0)
        return;
    // Return in the editor must end the edit, not press this button again.
    SendDlgItemMessage(IDC_EDIT_LINEWEIGHT, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    StartEditing(nFocus);
}

BOOL CLineWeightDlg::PreTranslateMessage(MSG* pMsg)
{
    // Return, Escape and F2 are handled here only when pressed without Alt, Ctrl or Shift;
    // GetKeyState is negative while a key is down.
    const bool bKey = pMsg->message == WM_KEYDOWN &&
                      (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_F2);
    if (!bKey || ::GetKeyState(VK_MENU) < 0)
        return CFenuiBaseDialog::PreTranslateMessage(pMsg);
    if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0)
        return CFenuiBaseDialog::PreTranslateMessage(pMsg);

    const HWND hFocus = ::GetFocus();
    CEdit* pEditor = m_list.GetSafeHwnd() ? m_list.GetEditControl() : nullptr;
    if (pEditor && pEditor->GetSafeHwnd() == hFocus)
    {
        // Return and Escape go straight to the label editor, which ends or cancels the edit. Left
        // to the dialog, they would act as its OK and Cancel. F2 is swallowed because an edit is
        // already open.
        if (pMsg->wParam != VK_F2)
            pEditor->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    // On the list itself Return and F2 open the focused value. Escape, or Return with no focused
    // row, keeps its usual dialog meaning.
    if (hFocus == m_list.GetSafeHwnd() && pMsg->wParam != VK_ESCAPE)
    {
        const int nFocus = GetFocusIndex(m_list);
        if (nFocus >= 0)
        {
            StartEditing(nFocus);
            return TRUE;
        }
    }
    return CFenuiBaseDialog::PreTranslateMessage(pMsg);
}

void CLineWeightDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = FALSE;
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    // A null text means the edit was cancelled, so the entry and the row keep their value.
    if (!pInfo->item.pszText)
        return;
    const CString strTyped = pInfo->item.pszText;
    CString strTrimmed = strTyped;
    strTrimmed.Trim();
    m_nEditItem = pInfo->item.iItem;

    std::optional<double> dNumber = ParsePlainDecimal(strTrimmed);
    // Converted before the range check, so the limit is the same in both units and the entry
    // receives millimetres.
    if (dNumber && !m_bMillimetres)
        *dNumber *= kMillimetresPerInch;
    if (dNumber && *dNumber >= 0.0 && *dNumber <= kMaxMillimetres)
    {
        // The entry keeps the number as typed, at full precision; just the shown text is rounded
        // to four decimals.
        if (m_nEditItem >= 0 && m_nEditItem < kEntryCount)
            m_aEntries[m_nEditItem].dValue = *dNumber;
        m_strEditText = FormatShown(*dNumber);
        m_bReopenEdit = FALSE;
        *pResult = TRUE;
    }
    else
    {
        ShowRefusal();
        // The refused text is kept as typed, blanks included, so the user can correct it when the
        // editor reopens.
        m_strEditText = strTyped;
        m_bReopenEdit = TRUE;
    }
    // The list view is still closing its editor during this notification, so setting the row's
    // text or reopening the editor waits for the timer.
    RestartTimer();
}

void CLineWeightDlg::ShowRefusal()
{
    CString strMessage;
    strMessage.FormatMessage(ResourceText(IDS_LINEWEIGHT_RANGE), kMaxMillimetres,
                             kMaxMillimetres / kMillimetresPerInch);
    MessageBox(strMessage, ResourceText(IDS_LINEWEIGHT_COLUMN), MB_OK | MB_ICONERROR);
}

void CLineWeightDlg::RestartTimer()
{
    // A timer still pending is replaced, so two edits in quick succession do not leave two
    // running.
    if (m_nTimer)
        KillTimer(m_nTimer);
    m_nTimer = SetTimer(kTimerId, kTimerDelay);
}

void CLineWeightDlg::OnFenuiTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerId)
    {
        CFenuiBaseDialog::OnFenuiTimer(nIDEvent);
        return;
    }
    // Windows timers repeat, so this one is stopped at its first tick.
    KillTimer(kTimerId);
    m_nTimer = 0;
    if (m_nEditItem < 0 || m_nEditItem >= m_list.GetItemCount())
    {
        m_bReopenEdit = FALSE;
        return;
    }
    if (!m_bReopenEdit)
    {
        // Replaces the text as typed with the formatted one, so ".5" becomes "0.5000".
        m_list.SetItemText(m_nEditItem, 0, m_strEditText);
        return;
    }
    m_bReopenEdit = FALSE;
    StartEditing(m_nEditItem);
    if (CEdit* pEditor = m_list.GetEditControl())
    {
        pEditor->SetWindowText(m_strEditText);
        pEditor->SetSel(0, -1);
        pEditor->SendMessage(EM_SCROLLCARET);
    }
}

void CLineWeightDlg::SortEntries()
{
    // Stable, so equal values keep their order and an already ascending list does not count as
    // changed.
    std::stable_sort(m_aEntries.begin(), m_aEntries.end(), [](const LineweightEntry& a, const LineweightEntry& b) {
        return SortsBefore(a.dValue, b.dValue);
    });
    for (int i = 0; i < kEntryCount; ++i)
        m_aEntries[i].nPosition = static_cast<unsigned>(i);
}

void CLineWeightDlg::OnSortLineweights()
{
    const int nFocus = GetFocusIndex(m_list);
    // The value is remembered before sorting because the row number will then mean another entry.
    // Of several equal values the first is selected afterwards.
    const double dFocusValue = nFocus >= 0 && nFocus < kEntryCount ? m_aEntries[nFocus].dValue : 0.0;
    SortEntries();
    FillLineweightList(m_list, m_bMillimetres);
    if (nFocus < 0)
        return;
    for (int i = 0; i < kEntryCount; ++i)
    {
        if (m_aEntries[i].dValue == dFocusValue)
        {
            SelectSingleItem(m_list, i);
            return;
        }
    }
}

bool CLineWeightDlg::EntriesUnchanged() const
{
    return std::all_of(m_aEntries.begin(), m_aEntries.end(), [](const LineweightEntry& entry) {
        return entry.nPosition == entry.nLoadedPosition && entry.dValue == entry.dLoadedValue;
    });
}

void CLineWeightDlg::WriteEntries(VX_Style_Sheet_Configuration& table)
{
    for (const LineweightEntry& entry : m_aEntries)
    {
        // Such an entry already stands in the table at its own position.
        if (entry.nPosition == entry.nLoadedPosition && entry.dValue == entry.dLoadedValue)
            continue;
        if (entry.nPosition >= static_cast<unsigned>(kEntryCount))
            continue;
        const int nPosition = static_cast<int>(entry.nPosition);
        double dStored = 0.0;
        if (!table.get_value_of_lineweight(nPosition, dStored))
            dStored = 0.0;
        // Compared with what the table holds at the new position, so a value that moves onto an
        // equal one causes no write.
        if (dStored != entry.dValue)
        {
            table.set_value_of_lineweight(nPosition, entry.dValue);
            MarkEditorUnsaved();
        }
    }

    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    for (const auto& spStyle : styles)
    {
        if (!spStyle)
            continue;
        const int nLineweight = spStyle->get_lineweight();
        if (nLineweight <= 0)
            continue;
        // Finds the entry the style's old number referred to and gives the style that entry's new
        // number. Say positions 0 to 2 hold 0.00, 0.05 and 0.09 and the last is changed to 0.02:
        // sorting puts it at position 1 and 0.05 at position 2, so styles with lineweight 3 become
        // 2 and those with 2 become 3.
        const auto found = std::find_if(m_aEntries.begin(), m_aEntries.end(), [&](const LineweightEntry& entry) {
            return entry.nLoadedPosition == static_cast<unsigned>(nLineweight - 1);
        });
        if (found != m_aEntries.end() && found->nPosition < static_cast<unsigned>(kEntryCount))
            spStyle->set_lineweight(static_cast<int>(found->nPosition) + 1);
    }
    // Needed even if no value was written. When the user swaps 0.05 and 0.09, sorting restores the
    // same values, yet the styles using them are renumbered.
    MarkEditorUnsaved();
}

void CLineWeightDlg::OnOK()
{
    const int nUnits = m_bMillimetres ? 0 : 1;
    if (!m_spTable)
    {
        EndDialog(IDOK);
        return;
    }
    if (!EntriesUnchanged())
    {
        // Must precede WriteEntries, which relies on the new positions. An edited list is
        // therefore stored in ascending order even if the user never pressed the sort button.
        SortEntries();
        WriteEntries(*m_spTable);
        m_bChanged = TRUE;
    }
    // The unit affects display only, so switching it leaves the stored values alone but still
    // counts as a change.
    if (m_spTable->get_units_of_lineweights() != nUnits)
    {
        m_spTable->set_units_of_lineweights(nUnits);
        MarkEditorUnsaved();
        m_bChanged = TRUE;
    }
    EndDialog(IDOK);
}

void CLineWeightDlg::MarkEditorUnsaved()
{
    if (CTabrixDlg* pEditor = CTabrixDlg::FromPage(m_pParentWnd))
        pEditor->SetUnsavedChanges();
}

void CLineWeightDlg::OnHelp() { ShowHelpTopic(kHelpTopic); }

BOOL CLineWeightDlg::FindHelpFile(CString& strPath) { return FindHelpPathname(kHelpTopic, strPath); }

void CLineWeightDlg::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || pWnd->GetSafeHwnd() != m_list.GetSafeHwnd())
        return;
    // From the keyboard the request has no point: show the menu at the focused value.
    if (point.x == -1 && point.y == -1)
    {
        CRect rcItem;
        const int nFocus = GetFocusIndex(m_list);
        // With no focused row, or no rectangle for it, the menu opens at the lower left of the
        // list.
        if (nFocus < 0 || !m_list.GetItemRect(nFocus, rcItem, LVIR_LABEL))
            m_list.GetClientRect(rcItem);
        point = CPoint(rcItem.left, rcItem.bottom);
        m_list.ClientToScreen(&point);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDM_LINEWEIGHT_CONTEXT))
        return;
    // TrackPopupMenu needs a popup, and a loaded menu resource is a bar whose first submenu is
    // that popup.
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CLineWeightDlg::OnDestroy()
{
    // Stops a pending edit completion while the window still exists to own the timer.
    if (m_nTimer)
    {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CFenuiBaseDialog::OnDestroy();
}
