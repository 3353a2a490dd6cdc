/*
 * Keeps a list of plot styles and a set of edit controls in step with the table in m_spTable.
 * Activating the tab loads the styles into list items that own their records; leaving it applies
 * pending edits and stores the records back if something changed. Between the two, the selected
 * records are merged into m_styleEdit, which the controls show, and a user's change goes from the
 * controls into that record first and reaches the selected records only when ApplyEditRecord runs.
 * m_bInitialised, m_bReading and m_bWriting keep changes made by the code itself from being taken
 * for the user's. Selection changes refresh the controls through a timer, so m_bEditStale marks a
 * merge that must be redone before the record is used.
 */
#include "src/formview/FormPage.h"

#include "hostlibs/regkit/HelpViewer.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/WaitCursor.h"
#include "src/formview/ListSelection.h"
#include "src/host/ReportException.h"
#include "src/host/ReservedNames.h"
#include "src/host/TableKind.h"
#include "src/main/SharedPalette.h"
#include "src/main/TabrixDlg.h"
#include "src/model/ColourMappingUpdate.h"
#include "src/model/StyleNames.h"
#include "src/service/VX_Named_Object_List.h"

#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormPage, CFenuiTabChildDialog)

BEGIN_MESSAGE_MAP(CFormPage, CFenuiTabChildDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, CFormPage::IDC_STYLE_LIST, &CFormPage::OnItemChanged)
    ON_NOTIFY(LVN_BEGINLABELEDIT, CFormPage::IDC_STYLE_LIST, &CFormPage::OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, CFormPage::IDC_STYLE_LIST, &CFormPage::OnEndLabelEdit)
    ON_CBN_SELCHANGE(CFormPage::IDC_LINETYPE, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_COLOR, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_LINEWEIGHT, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_END_STYLE, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_JOIN_STYLE, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_FILL_STYLE, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_ADAPTIVE, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_DITHER, &CFormPage::OnComboChanged)
    ON_CBN_SELCHANGE(CFormPage::IDC_GRAYSCALE, &CFormPage::OnComboChanged)
    ON_EN_CHANGE(CFormPage::IDC_DESCRIPTION, &CFormPage::OnDescriptionChanged)
    ON_EN_CHANGE(CFormPage::IDC_PEN, &CFormPage::OnPenChanged)
    ON_EN_CHANGE(CFormPage::IDC_VIRTUAL_PEN, &CFormPage::OnVirtualPenChanged)
    ON_EN_CHANGE(CFormPage::IDC_SCREENING, &CFormPage::OnScreeningChanged)
    ON_BN_CLICKED(CFormPage::IDC_ADD_STYLE, &CFormPage::OnAddStyle)
    ON_BN_CLICKED(CFormPage::IDC_DELETE_STYLE, &CFormPage::OnDeleteStyle)
    ON_BN_CLICKED(CFormPage::IDC_RENAME_STYLE, &CFormPage::OnRenameStyle)
    ON_BN_CLICKED(CFormPage::IDC_SAVE_AS, &CFormPage::OnSaveAs)
    ON_BN_CLICKED(CFormPage::IDC_EDIT_LINEWEIGHTS, &CFormPage::OnEditLineweights)
    ON_COMMAND(CFormPage::ID_EDIT_COPY, &CFormPage::OnEditCopy)
    ON_COMMAND(CFormPage::ID_EDIT_CUT, &CFormPage::OnEditCut)
    ON_COMMAND(CFormPage::ID_EDIT_PASTE, &CFormPage::OnEditPaste)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROYCLIPBOARD()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FENUI_RESIZEPAGE, &CFormPage::OnPageResized)
END_MESSAGE_MAP()

namespace
{
// The ranges every way of editing a table enforces.
constexpr int kPenMax = CFormStyle::kMaxPen;
constexpr int kVirtualPenMax = CFormStyle::kMaxVirtualPen;
constexpr int kScreeningMax = CFormStyle::kMaxScreening;
constexpr int kScreeningPageStep = 20;
constexpr int kScreeningLineStep = 5;
// Floor for the width calculation, which would otherwise go negative in a list narrower than a
// scroll bar.
constexpr int kMinColumnWidth = 2;
constexpr const wchar_t* kHelpName = L"PlotStyleTableEditorDialog";

// Tests the selected bit alone, so that changes of focus or other state bits can be told from
// selection changes.
bool IsSelected(UINT nState) { return (nState & LVIS_SELECTED) != 0; }
}  // namespace

// Only stores what it is given; the table is not read until the page is activated.
CFormPage::CFormPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                     VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                     VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices)
    : m_spManager(std::move(spManager)),
      m_spTable(std::move(spTable)),
      m_spServices(std::move(spServices)),
      m_strTablePath(strTablePath)
{}

CFormPage::~CFormPage()
{
    // The list's items own their records and free them while the window goes, which
    // must happen while this page's members still live.
    if (m_hWnd)
        DestroyWindow();
}

// Only binds windows to members. Values never travel through here; ReadControls and WriteControls
// move them.
void CFormPage::DoDataExchange(CDataExchange* pDX)
{
    CFenuiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_LIST, m_listStyles);
    DDX_Control(pDX, IDC_DESCRIPTION, m_editDescription);
    DDX_Control(pDX, IDC_COLOR, m_comboColor);
    DDX_Control(pDX, IDC_DITHER, m_comboDither);
    DDX_Control(pDX, IDC_GRAYSCALE, m_comboGrayscale);
    DDX_Control(pDX, IDC_PEN, m_editPen);
    DDX_Control(pDX, IDC_PEN_SPIN, m_spinPen);
    DDX_Control(pDX, IDC_VIRTUAL_PEN, m_editVirtualPen);
    DDX_Control(pDX, IDC_VIRTUAL_PEN_SPIN, m_spinVirtualPen);
    DDX_Control(pDX, IDC_SCREENING, m_editScreening);
    DDX_Control(pDX, IDC_SCREENING_SPIN, m_spinScreening);
    DDX_Control(pDX, IDC_LINETYPE, m_comboLinetype);
    DDX_Control(pDX, IDC_ADAPTIVE, m_comboAdaptive);
    DDX_Control(pDX, IDC_LINEWEIGHT, m_comboLineweight);
    DDX_Control(pDX, IDC_END_STYLE, m_comboEndStyle);
    DDX_Control(pDX, IDC_JOIN_STYLE, m_comboJoinStyle);
    DDX_Control(pDX, IDC_FILL_STYLE, m_comboFillStyle);
}

// ---- Set-up and activation ------------------------------------------------------------

BOOL CFormPage::OnInitDialog()
{
    // The guards are set before the base class creates and binds the controls, so that
    // notifications sent during set-up are ignored.
    m_bInitialised = FALSE;
    m_bReading = FALSE;
    m_bWriting = FALSE;
    // The combo gets its table before the base call below binds it to its window.
    m_comboLineweight.m_pTable = m_spTable;
    CFenuiTabChildDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);
    // Without a shared palette the colour combo keeps the palette handle it already has.
    if (g_pSharedPalette)
        m_comboColor.m_hPalette = reinterpret_cast<HPALETTE>(g_pSharedPalette->GetSafeHandle());
    SetUpNumberEdits();
    InsertListColumn();

    // From here on, list and control notifications are acted upon.
    m_bInitialised = TRUE;
    return TRUE;
}

void CFormPage::SetUpNumberEdits()
{
    // Only upper limits are set here; the lower limit depends on whether the selected styles agree
    // and is set by SetVariesStates.
    m_editPen.m_nMax = kPenMax;
    m_editVirtualPen.m_nMax = kVirtualPenMax;
    m_editScreening.m_nMax = kScreeningMax;
    m_editScreening.m_nPageStep = kScreeningPageStep;
    m_editScreening.m_nLineStep = kScreeningLineStep;
    m_editScreening.m_bZeroText = FALSE;
}

int CFormPage::ListColumnWidth() const
{
    // Room for a vertical scroll bar is always left, so its appearance does not force a horizontal
    // one. With a client width of 200 and a 17 pixel scroll bar the column is 183 wide; with a
    // client width of 10 it is 2.
    CRect rcClient;
    m_listStyles.GetClientRect(rcClient);
    return std::max(kMinColumnWidth, rcClient.Width() - GetSystemMetrics(SM_CXVSCROLL));
}

void CFormPage::InsertListColumn() { m_listStyles.InsertColumn(0, L"", LVCFMT_LEFT, ListColumnWidth()); }

// The list grows with the dialog; its one column grows with it, so that a selected
// style is highlighted across the list.
LRESULT CFormPage::OnPageResized(WPARAM wParam, LPARAM lParam)
{
    // The base class handles the resize first, because the column width is computed from the
    // list's resulting client area.
    const LRESULT nResult = CFenuiTabChildDialog::OnResizePage(wParam, lParam);
    if (m_listStyles.GetSafeHwnd() && m_listStyles.GetColumnWidth(0) != ListColumnWidth())
        m_listStyles.SetColumnWidth(0, ListColumnWidth());
    return nResult;
}

// Loads on arrival and stores on departure, so the table object is current whenever another tab is
// shown after a successful store.
void CFormPage::OnTabActivation(BOOL bActivate)
{
    if (!m_bInitialised)
        return;
    if (!bActivate)
    {
        // ApplyAndCheckModified must run even when nothing seems changed, as it is what moves a
        // pending control edit into the records.
        if (ApplyAndCheckModified())
            StoreStyleList();
        return;
    }
    // The line weights are refreshed before the list is loaded, since loading ends by showing a
    // style's line weight position in this combo.
    RefreshLineweightCombo();
    LoadStyleList();
    // The list gives a selected item the focus state when it gains the focus.
    CWnd* pOldFocus = CWnd::GetFocus();
    // The focus visits the list only briefly and then returns to its former window, provided that
    // window still exists.
    m_listStyles.SetFocus();
    if (pOldFocus && pOldFocus->GetSafeHwnd() != m_listStyles.GetSafeHwnd() && ::IsWindow(pOldFocus->GetSafeHwnd()))
        pOldFocus->SetFocus();
}

void CFormPage::RefreshLineweightCombo()
{
    // Refreshing must not look like a user's choice, so TakeChange is switched off meanwhile.
    m_bInitialised = FALSE;
    m_comboLineweight.Refresh();
    m_bInitialised = TRUE;
}

BOOL CFormPage::FindHelpFile(CString& strPath) { return FindHelpPathname(kHelpName, strPath); }

void CFormPage::OnDestroy()
{
    // A selection change may have left the timer running; it is stopped while the window still
    // exists.
    if (m_nTimer)
    {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CFenuiTabChildDialog::OnDestroy();
}

// ---- Records --------------------------------------------------------------------------

int CFormPage::ItemCount() const { return m_listStyles.GetSafeHwnd() ? m_listStyles.GetItemCount() : 0; }

CFormStyle* CFormPage::RecordOf(int nItem) const { return RecordOf(nItem, ItemCount()); }

// The walks over a selection of many styles ask for the count once: every question to
// the list is a message.
CFormStyle* CFormPage::RecordOf(int nItem, int nCount) const
{
    // Indices such as -1 for no focus are accepted and give null, so callers test the result
    // instead of the index.
    if (nItem < 0 || nItem >= nCount)
        return nullptr;
    return reinterpret_cast<CFormStyle*>(m_listStyles.GetItemData(nItem));
}

// The global scope prefix picks the free function; without it the member would be looked up
// instead.
int CFormPage::GetFocusIndex() const { return ::GetFocusIndex(m_listStyles); }

// m_nStandardItem is -1 when the table has no standard style. The first test keeps an item index
// of -1 from matching it.
bool CFormPage::IsStandardStyleItem(int nItem) const { return nItem >= 0 && nItem == m_nStandardItem; }

bool CFormPage::IsStandardStyleSelected() const { return m_aSelection.Contains(m_nStandardItem); }

// A named table's first style is its standard style; a colour-dependent table may hold
// one by name anywhere among its colours' styles.
int CFormPage::FindStandardStyleItem(int nTableKind) const
{
    // The answer rests on position alone, so no name is compared and item 0 is returned even for
    // an empty list.
    if (nTableKind == kTableKindNamed)
        return 0;
    if (nTableKind != kTableKindColorWithNormal)
        return -1;
    const int nCount = ItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        const CFormStyle* pStyle = RecordOf(nItem, nCount);
        if (pStyle && IsReservedName(pStyle->m_strName, CReservedNames::kStandardPair))
            return nItem;
    }
    return -1;
}

// Returns false in every case, so that a failing caller can report and return in one statement.
bool CFormPage::ReportException(const VX_Exception& exception)
{
    report_exception(m_spServices, exception);
    return false;
}

void CFormPage::MarkEditorUnsaved()
{
    // The page may have no editor dialog above it, in which case there is nothing to mark.
    if (CTabrixDlg* pEditor = CTabrixDlg::FromPage(this))
        pEditor->SetUnsavedChanges();
}

// Returns a new record that the caller owns until a list item takes it over. If reading the style
// throws, the record is freed here and the exception goes on to the caller.
CFormStyle* CFormPage::LoadRecord(const VX_Plot_Style& style, int nPosition)
{
    auto* pStyle = new CFormStyle;
    try
    {
        pStyle->LoadFromStyle(style);
    }
    catch (...)
    {
        delete pStyle;
        throw;
    }
    // Colour numbers start at 1 while positions start at 0, so the style at position 6 gets colour
    // number 7.
    if (m_bColourNumbered)
        pStyle->m_nColorNumber = nPosition + 1;
    return pStyle;
}

bool CFormPage::LoadRecords(const VX_Named_Object_List<VX_Plot_Style>& styles)
{
    // Positions kept from an earlier load belong to an earlier list of styles and must not be
    // merged into this one.
    m_aUnlistedStyles.clear();
    try
    {
        for (std::size_t i = 0; i < styles.count(); ++i)
        {
            const auto& spStyle = styles.at(i);
            if (!spStyle)
                continue;
            // The position in the table is kept apart from the item index: after a style without
            // an item, the two differ.
            const int nPosition = static_cast<int>(i);
            CFormStyle* pStyle = LoadRecord(*spStyle, nPosition);
            const int nColorNumber = m_bColourNumbered ? nPosition + 1 : -1;
            // A negative result means no item took the record, so it is freed here. The style
            // object itself is remembered with its position, which lets BuildStyleList write it
            // back instead of dropping it.
            if (m_listStyles.InsertStyleItem(pStyle, m_listStyles.GetItemCount(), nColorNumber) < 0)
            {
                delete pStyle;
                m_aUnlistedStyles.emplace_back(nPosition, spStyle);
            }
        }
    }
    catch (const VX_Exception& exception)
    {
        return ReportException(exception);
    }
    return true;
}

void CFormPage::LoadStyleList()
{
    CWaitCursor wait;
    const BOOL bOldColourNumbered = m_bColourNumbered;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    const int nTableKind = GetTableKind(m_spTable);
    m_bColourNumbered = nTableKind == kTableKindColorDependent;
    // The focus is read before the items are deleted, so that reloading returns to the same row
    // where possible.
    int nFocus = GetFocusIndex();

    // Deleting, inserting and selecting items sends change notifications; with the flag off,
    // OnItemChanged leaves the selection and the edit record alone.
    m_bInitialised = FALSE;
    m_listStyles.SetRedraw(FALSE);
    m_listStyles.DeleteAllItems();
    // Swatch drawing and full row selection only need switching when the kind of table differs
    // from the one last loaded.
    if (m_bColourNumbered != bOldColourNumbered)
    {
        m_listStyles.m_bSwatchDraw = m_bColourNumbered;
        const DWORD dwExStyle = m_listStyles.GetExtendedStyle();
        m_listStyles.SetExtendedStyle(m_bColourNumbered ? dwExStyle | LVS_EX_FULLROWSELECT
                                                        : dwExStyle & ~LVS_EX_FULLROWSELECT);
    }
    LoadRecords(styles);
    m_nStandardItem = FindStandardStyleItem(nTableKind);

    // A former focus of 7 in a list that now has 5 items becomes 4. An empty list gives -1, which
    // is raised to 0 and then fails the count test before the selection is filled.
    nFocus = std::min(nFocus, m_listStyles.GetItemCount() - 1);
    if (nFocus < 0)
        nFocus = 0;
    SelectSingleItem(m_listStyles, nFocus);
    // OnItemChanged was switched off during the selection above, so m_aSelection is brought into
    // line by hand.
    m_aSelection.Clear();
    if (nFocus < m_listStyles.GetItemCount())
        m_aSelection.Add(nFocus);

    SetDirty(FALSE);
    // This must precede ShowEditRecord, which writes nothing while the page counts as
    // uninitialised.
    m_bInitialised = TRUE;
    m_listStyles.SetRedraw(TRUE);
    m_listStyles.Invalidate();
    BuildEditRecord();
    ShowEditRecord();
    UpdateCommands();
}

// Creates a fresh style object for each record and notes its old and new object names in mapping.
// The table itself is untouched, but the positions in m_aUnlistedStyles are updated.
VX_Named_Object_List<VX_Plot_Style> CFormPage::BuildStyleList(CColourMappingUpdate& mapping)
{
    VX_Named_Object_List<VX_Plot_Style> list;
    const int nCount = m_listStyles.GetItemCount();
    list.reserve(static_cast<std::size_t>(nCount) + m_aUnlistedStyles.size());
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        const CFormStyle* pStyle = RecordOf(nItem);
        if (!pStyle)
            continue;
        const CString strObjectName = MakeObjectName(pStyle->m_strName);
        VX_Smart_Pointer<VX_Plot_Style> spStyle(new VX_Plot_Style_Imp(strObjectName.Str()));
        pStyle->StoreToStyle(spStyle.get());
        list.append(spStyle);
        // m_strObjectName is the name from the last load or store, so a rename since then shows up
        // as a pair of differing names.
        mapping.AddStoredRecord(pStyle->m_strObjectName, strObjectName);
    }
    if (m_aUnlistedStyles.empty())
        return list;
    // Put the unlisted styles back where they were among the others.
    VX_Named_Object_List<VX_Plot_Style> merged;
    std::size_t nNext = 0;
    for (auto& [nPosition, spStyle] : m_aUnlistedStyles)
    {
        // Listed styles are taken until the unlisted one's position is reached or they run out.
        // With A, B, C listed and X at position 1, the result is A, X, B, C. If X was at position
        // 5 and only A and B remain, it follows them and its position becomes 2.
        while (nNext < list.count() && merged.count() < static_cast<std::size_t>(nPosition))
            merged.append(list.at(nNext++));
        // Where it is now, for walks that pair the table's styles with the items.
        nPosition = static_cast<int>(merged.count());
        merged.append(spStyle);
    }
    // Listed styles after the last unlisted one still have to follow.
    while (nNext < list.count())
        merged.append(list.at(nNext++));
    return merged;
}

// Stores first and does the rest only on success: if the table refuses the styles, the dirty state
// and the remembered names stay as they were, so a later store can try again.
void CFormPage::StoreStyleList()
{
    CWaitCursor wait;
    CColourMappingUpdate mapping;
    try
    {
        m_spTable->set_styles(BuildStyleList(mapping));
    }
    catch (const VX_Exception& exception)
    {
        ReportException(exception);
        return;
    }
    // The names may only be replaced now, after BuildStyleList has read the old ones into mapping.
    RememberObjectNames();
    UpdateColourMapping(mapping);
    MarkEditorUnsaved();
    SetDirty(FALSE);
}

// The records are the styles just stored: a later store renames from these names.
void CFormPage::RememberObjectNames()
{
    const int nCount = ItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        if (CFormStyle* pStyle = RecordOf(nItem, nCount))
            pStyle->m_strObjectName = MakeObjectName(pStyle->m_strName);
    }
}

// Has its own handler because the styles are already stored by now: a failure here is reported but
// does not stop StoreStyleList from marking the editor unsaved.
void CFormPage::UpdateColourMapping(const CColourMappingUpdate& mapping)
{
    try
    {
        mapping.Apply(*m_spTable);
    }
    catch (const VX_Exception& exception)
    {
        ReportException(exception);
    }
}

// Clears both places where a change is noted, the records' own flags and the page's dirty state,
// because ApplyAndCheckModified looks at both.
void CFormPage::ClearModifiedFlags()
{
    if (m_listStyles.GetSafeHwnd())
    {
        for (int nItem = 0; nItem < m_listStyles.GetItemCount(); ++nItem)
        {
            if (CFormStyle* pStyle = RecordOf(nItem))
                pStyle->m_bModified = 0;
        }
    }
    SetDirty(FALSE);
}

// Copies only the line weight positions from the table into the records, so other values changed
// in the records but not yet stored survive.
void CFormPage::RefreshLineweights()
{
    CWaitCursor wait;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    // Unlisted styles have no item: step over them to keep styles and items together.
    int nItem = 0;
    auto itUnlisted = m_aUnlistedStyles.begin();
    for (std::size_t i = 0; i < styles.count() && nItem < m_listStyles.GetItemCount(); ++i)
    {
        // With one unlisted style at position 1, style 0 goes to item 0, style 1 is stepped over
        // and style 2 goes to item 1. The unlisted positions ascend, so one iterator suffices.
        if (itUnlisted != m_aUnlistedStyles.end() && itUnlisted->first == static_cast<int>(i))
        {
            ++itUnlisted;
            continue;
        }
        const auto& spStyle = styles.at(i);
        CFormStyle* pStyle = RecordOf(nItem++);
        // The position is kept within the range a record can hold, whatever the table returns.
        if (pStyle && spStyle)
            pStyle->m_nLineweight = std::clamp(spStyle->get_lineweight(), 0, CFormStyle::kMaxLineweightPosition);
    }
    BuildEditRecord();
    ShowEditRecord();
    UpdateCommands();
}

// ---- The edit record ------------------------------------------------------------------

void CFormPage::BuildEditRecord()
{
    // Starting from defaults gives an empty selection defined values and removes what the previous
    // selection left behind.
    CFormStyle defaults;
    m_styleEdit.CopyValuesFrom(defaults);
    m_styleEdit.m_bModified = 0;
    m_bEditHasRecord = false;
    const int nCount = ItemCount();
    for (const int nItem : m_aSelection)
        MergeIntoEditRecord(RecordOf(nItem, nCount));
    // Cleared before the controls' states are set, as those are derived from the record just
    // merged.
    m_bEditStale = false;
    SetVariesStates();
}

void CFormPage::MergeIntoEditRecord(const CFormStyle* pStyle)
{
    if (!pStyle)
        return;
    // The first record is copied whole, since merging it with the defaults would make values look
    // different that are not. Later ones are merged into it.
    if (m_bEditHasRecord)
        m_styleEdit.MergeWith(*pStyle);
    else
        m_styleEdit.CopyValuesFrom(*pStyle);
    m_bEditHasRecord = true;
}

void CFormPage::EnsureEditRecord()
{
    if (m_bEditStale)
        BuildEditRecord();
}

void CFormPage::SetVariesStates()
{
    // A negative value stands for styles that disagree. The colour is unsigned and cannot be
    // tested that way, so its own marker is translated to -1 and an agreed colour to 0.
    const std::pair<CFormComboBox*, int> combos[] = {
        {&m_comboDither, m_styleEdit.m_nDither},
        {&m_comboGrayscale, m_styleEdit.m_nGrayscale},
        {&m_comboLinetype, m_styleEdit.m_nLinetype},
        {&m_comboAdaptive, m_styleEdit.m_nAdaptive},
        {&m_comboLineweight, m_styleEdit.m_nLineweight},
        {&m_comboEndStyle, m_styleEdit.m_nEndStyle},
        {&m_comboJoinStyle, m_styleEdit.m_nJoinStyle},
        {&m_comboFillStyle, m_styleEdit.m_nFillStyle},
        {&m_comboColor, m_styleEdit.m_crColor == CFormStyle::kVariesColor ? -1 : 0},
    };
    for (const auto& [pCombo, nValue] : combos)
    {
        const BOOL bVaries = nValue < 0;
        // The combo is refreshed only when its state flips, which spares work when the selection
        // grows without changing the outcome.
        if (pCombo->m_bVaries == bVaries)
            continue;
        pCombo->m_bVaries = bVaries;
        if (pCombo->GetSafeHwnd())
            pCombo->Refresh();
    }
    const std::pair<CFormEdit*, int> edits[] = {
        {&m_editPen, m_styleEdit.m_nPen},
        {&m_editVirtualPen, m_styleEdit.m_nVirtualPen},
        {&m_editScreening, m_styleEdit.m_nScreening},
    };
    for (const auto& [pEdit, nValue] : edits)
    {
        // While the styles disagree, the minimum is lowered so that the special value is accepted;
        // once they agree, the lowest entry is 0 again.
        pEdit->m_bAllowVaries = nValue < 0;
        pEdit->m_nMin = nValue < 0 ? CFormEdit::kVariesValue : 0;
    }
}

// Copies the controls' values only. The flag that makes a description count is set by
// OnDescriptionChanged, not here.
void CFormPage::ReadControls(CFormStyle& style)
{
    m_editDescription.GetWindowText(style.m_strDescription);
    style.m_crColor = static_cast<COLORREF>(m_comboColor.GetValue());
    style.m_nDither = m_comboDither.GetValue();
    style.m_nGrayscale = m_comboGrayscale.GetValue();
    style.m_nPen = m_editPen.GetValue();
    style.m_nVirtualPen = m_editVirtualPen.GetValue();
    style.m_nScreening = m_editScreening.GetValue();
    style.m_nLinetype = m_comboLinetype.GetValue();
    style.m_nAdaptive = m_comboAdaptive.GetValue();
    style.m_nLineweight = m_comboLineweight.GetValue();
    style.m_nEndStyle = m_comboEndStyle.GetValue();
    style.m_nJoinStyle = m_comboJoinStyle.GetValue();
    style.m_nFillStyle = m_comboFillStyle.GetValue();
}

void CFormPage::WriteControls(const CFormStyle& style)
{
    // Setting the text sends EN_CHANGE even though nobody typed, so ShowEditRecord raises
    // m_bWriting around this call.
    m_editDescription.SetWindowText(style.m_strDescription);
    m_comboColor.SetValue(static_cast<int>(style.m_crColor));
    m_comboDither.SetValue(style.m_nDither);
    m_comboGrayscale.SetValue(style.m_nGrayscale);
    m_editPen.SetValue(style.m_nPen);
    m_editVirtualPen.SetValue(style.m_nVirtualPen);
    m_editScreening.SetValue(style.m_nScreening);
    m_comboLinetype.SetValue(style.m_nLinetype);
    m_comboAdaptive.SetValue(style.m_nAdaptive);
    m_comboLineweight.SetValue(style.m_nLineweight);
    m_comboEndStyle.SetValue(style.m_nEndStyle);
    m_comboJoinStyle.SetValue(style.m_nJoinStyle);
    m_comboFillStyle.SetValue(style.m_nFillStyle);
}

void CFormPage::ShowEditRecord()
{
    // Returning here while a read or write is under way prevents the controls from being
    // overwritten halfway through.
    if (!CanTakeChange())
        return;
    EnsureEditRecord();
    m_bWriting = TRUE;
    WriteControls(m_styleEdit);
    m_bWriting = FALSE;
}

void CFormPage::ApplyEditRecord()
{
    EnsureEditRecord();
    const int nCount = ItemCount();
    for (const int nItem : m_aSelection)
    {
        // The standard style may be part of a multiple selection, but its values are fixed, so the
        // edit passes it by.
        if (IsStandardStyleItem(nItem))
            continue;
        if (CFormStyle* pStyle = RecordOf(nItem, nCount))
            pStyle->ApplyChanges(m_styleEdit);
    }
}

bool CFormPage::ApplyAndCheckModified()
{
    ApplyEditRecord();
    // The page's dirty state answers at once; only without it are the records searched for a
    // modified one.
    if (IsDirty())
        return true;
    const int nCount = ItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        const CFormStyle* pStyle = RecordOf(nItem, nCount);
        if (pStyle && pStyle->m_bModified)
            return true;
    }
    return false;
}

// ---- Selection --------------------------------------------------------------------------

void CFormPage::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pChange = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!m_bInitialised || !(pChange->uChanged & LVIF_STATE))
        return;
    // Moving the focus rectangle also arrives as a state change. Comparing old and new selection
    // bits lets only real selecting and deselecting through, and an item index of -1, which names
    // no single item, is dropped.
    const bool bWasSelected = IsSelected(pChange->uOldState);
    const bool bSelected = IsSelected(pChange->uNewState);
    if (bWasSelected == bSelected || pChange->iItem < 0)
        return;

    // The edit record goes to the selection as it was before this change. Unless the
    // controls changed it, it is the merge of those styles, which would change nothing.
    // Once applied, the record holds what the user set, which may differ from the merge
    // (the standard style keeps its values): it is merged afresh.
    const bool bApplied = m_bEditPending;
    if (bApplied)
        ApplyEditRecord();
    // The edit is now applied, or there was none, so the next selection change must not apply it
    // again.
    m_bEditPending = false;
    if (bSelected)
        m_aSelection.Add(pChange->iItem);
    else
        m_aSelection.Remove(pChange->iItem);
    // A style joining the selection is merged in at once; one leaving it makes the page
    // merge the rest again when the record is next needed, so that selecting or
    // deselecting all of a long list stays quick.
    if (bSelected && !m_bEditStale && !bApplied)
    {
        // Adding a style costs one merge instead of a walk over the whole selection; removal has
        // no such shortcut, because a merged value does not tell which styles it came from.
        MergeIntoEditRecord(RecordOf(pChange->iItem));
        SetVariesStates();
    }
    else
    {
        m_bEditStale = true;
    }
    RestartTimer();
}

void CFormPage::RestartTimer()
{
    // Each change pushes the refresh back. Sweeping over 200 styles in quick succession therefore
    // writes the controls once, after the last one.
    if (m_nTimer)
        KillTimer(m_nTimer);
    m_nTimer = SetTimer(kTimerId, kTimerDelay);
}

void CFormPage::OnFenuiTimer(UINT_PTR nIDEvent)
{
    CFenuiTabChildDialog::OnFenuiTimer(nIDEvent);
    if (nIDEvent != kTimerId)
        return;
    // Window timers repeat until killed, and this one is meant to fire once per restart.
    KillTimer(kTimerId);
    m_nTimer = 0;
    // The timer is shared with renaming: a pending rename takes this tick, and the controls are
    // not refreshed on it.
    if (m_bRenamePending)
    {
        m_bRenamePending = FALSE;
        ReopenRename();
        return;
    }
    ShowEditRecord();
    UpdateCommands();
}

void CFormPage::UpdateCommands()
{
    const int nFocus = GetFocusIndex();
    const std::size_t nSelected = m_aSelection.size();
    const bool bColorDependent = m_spTable->is_color_dependent();
    const bool bFocusStandard = IsStandardStyleItem(nFocus);

    if (CWnd* pAdd = GetDlgItem(IDC_ADD_STYLE))
        pAdd->EnableWindow(!bColorDependent);
    // Deleting needs a selection and a focused item, and is refused if the standard style is
    // either focused or anywhere among the selected.
    if (CWnd* pDelete = GetDlgItem(IDC_DELETE_STYLE))
        pDelete->EnableWindow(nSelected >= 1 && nFocus >= 0 && !bFocusStandard && !bColorDependent &&
                              !IsStandardStyleSelected());
    if (CWnd* pSaveAs = GetDlgItem(IDC_SAVE_AS))
        pSaveAs->EnableWindow(m_listStyles.GetItemCount() > 0);
    // The controls are disabled without a focused item or when the standard style is focused and
    // is the single selection. With two or more selected they stay usable, because ApplyEditRecord
    // skips the standard style.
    EnableControls(nFocus >= 0 && (nSelected != 1 || !bFocusStandard));
}

void CFormPage::EnableControls(bool bEnable)
{
    CWnd* const controls[] = {
        &m_editDescription, &m_comboColor,     &m_comboDither,    &m_comboGrayscale, &m_editPen,       &m_spinPen,
        &m_editVirtualPen,  &m_spinVirtualPen, &m_editScreening,  &m_spinScreening,  &m_comboLinetype, &m_comboAdaptive,
        &m_comboLineweight, &m_comboEndStyle,  &m_comboJoinStyle, &m_comboFillStyle,
    };
    for (CWnd* pControl : controls)
    {
        // Comparing with FALSE turns the window's BOOL into a bool that can be compared with
        // bEnable; controls already in the wanted state are left alone.
        if (pControl->GetSafeHwnd() && (pControl->IsWindowEnabled() != FALSE) != bEnable)
            pControl->EnableWindow(bEnable);
    }
}

// ---- Control changes ------------------------------------------------------------------

bool CFormPage::CanTakeChange() const { return m_bInitialised && !m_bReading && !m_bWriting; }

void CFormPage::TakeChange()
{
    if (!CanTakeChange())
        return;
    // The stale record is rebuilt before reading. Done later, the rebuild would replace the values
    // just read with the records' old ones.
    EnsureEditRecord();
    m_bReading = TRUE;
    ReadControls(m_styleEdit);
    m_bReading = FALSE;
    // Tells OnItemChanged that the record differs from a plain merge and must be applied before
    // the selection changes.
    m_bEditPending = true;
}

bool CFormPage::EditHasFocus(const CWnd& control) const
{
    // Focus serves to tell typing from text that the code sets while the user is elsewhere. The
    // first test keeps a missing control from matching when no window has the focus.
    return control.GetSafeHwnd() && ::GetFocus() == control.GetSafeHwnd();
}

// Needs no focus test like the edits do, since Windows sends CBN_SELCHANGE for a user's choice and
// not for CB_SETCURSEL.
void CFormPage::OnComboChanged() { TakeChange(); }

void CFormPage::OnDescriptionChanged()
{
    if (!EditHasFocus(m_editDescription))
        return;
    // Typed into several styles whose descriptions differ, the text goes to all of them.
    EnsureEditRecord();
    // Set after the rebuild above, which would otherwise replace it, and before TakeChange, which
    // leaves it as it is.
    m_styleEdit.m_bDescriptionValid = 1;
    TakeChange();
}

void CFormPage::OnPenChanged()
{
    if (EditHasFocus(m_editPen))
        TakeChange();
}

void CFormPage::OnVirtualPenChanged()
{
    if (EditHasFocus(m_editVirtualPen))
        TakeChange();
}

void CFormPage::OnScreeningChanged()
{
    if (!EditHasFocus(m_editScreening))
        return;
    // Screening below 100 only shows with dither on.
    EnsureEditRecord();
    const int nScreening = m_editScreening.GetValue();
    // Dither is switched on only when leaving full screening: going from 100 to 80 sets it, going
    // on from 80 to 60 respects what the user chose since. It is set before TakeChange so that
    // both values are read together.
    if (nScreening < kScreeningMax && m_styleEdit.m_nScreening == kScreeningMax)
        m_comboDither.SetValue(1);
    TakeChange();
}
