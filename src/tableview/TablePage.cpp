/*
 * Runs the page that edits a table's plot styles as grid columns, one record per style and one row
 * per property. On activation the styles are read from the table into records; on leaving, changed
 * records are written back as a whole new list and then destroyed, so records exist only while the
 * tab is active. Grid columns and records share their index, with one filler column after the last
 * record, so code that adds or removes one must do the same to the other. Clipboard work and
 * column hiding are passed to m_transfer and m_columns, which work on the same records.
 */
#include "src/tableview/TablePage.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/UpDown.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/WaitCursor.h"
#include "src/host/ReportException.h"
#include "src/host/ReservedNames.h"
#include "src/host/TableKind.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/lineweights/LineWeightDlg.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/SharedPalette.h"
#include "src/main/TabrixDlg.h"
#include "src/model/ColourMappingUpdate.h"
#include "src/model/FormStyle.h"
#include "src/model/StyleNames.h"
#include "src/tableview/TableContextMenu.h"

// Adding and deleting can come from a button or from the context menu under different ids, so both
// ids lead to one handler.
IMPLEMENT_DYNAMIC(CTablePage, CFenuiTabChildDialog)

BEGIN_MESSAGE_MAP(CTablePage, CFenuiTabChildDialog)
    ON_COMMAND(CTablePage::IDC_ADD_STYLE, &CTablePage::OnAddStyle)
    ON_COMMAND(CTablePage::ID_ADD_STYLE, &CTablePage::OnAddStyle)
    ON_COMMAND(CTablePage::IDC_DELETE_STYLE, &CTablePage::OnDeleteStyle)
    ON_COMMAND(CTablePage::ID_DELETE_STYLE, &CTablePage::OnDeleteStyle)
    ON_COMMAND(CTablePage::IDC_SAVE_AS, &CTablePage::OnSaveAs)
    ON_COMMAND(CTablePage::IDC_EDIT_LINEWEIGHTS, &CTablePage::OnEditLineweights)
    ON_MESSAGE(WM_FENUI_RESIZEPAGE, &CTablePage::OnResizePage)
    ON_WM_NCDESTROY()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(CTableContextMenu::ID_COPY, &CTablePage::OnCopy)
    ON_COMMAND(CTableContextMenu::ID_PASTE, &CTablePage::OnPaste)
    ON_COMMAND(CTableContextMenu::ID_APPLY_TO_ALL, &CTablePage::OnApplyToAllStyles)
    ON_COMMAND(CTableContextMenu::ID_HIDE_COLUMNS, &CTablePage::OnHideColumns)
    ON_COMMAND(CTableContextMenu::ID_SHOW_COLUMNS, &CTablePage::OnShowColumns)
END_MESSAGE_MAP()

namespace
{
// The row labels must stay consecutive, since FillRowLabels computes their ids: row 13 is 1333 +
// 13 - 1 = 1345.
enum : UINT
{
    IDS_AUTOMATIC = 25,
    IDS_COLOUR_NAME = 80,
    IDS_FIRST_ROW_LABEL = 1333,  // description; 1333..1345 label rows 1..13
    IDS_NAME_LABEL = 1346,
    IDS_COLOUR_LABEL = 1347,
    IDS_OFF = 1501,
    IDS_ON = 1502,
    IDS_DEFAULT_COLUMN_WIDTH = 1504,
};
// GetCellText shows a style of this name, in any case, under the reserved name.
constexpr wchar_t kStandardStyleName[] = L"Normal";

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// The leading decimal digits of a text; 0 when there are none.
int LeadingNumber(const CString& strText)
{
    int nValue = 0;
    // The bound on nValue keeps the product from overflowing: reading stops once the value has
    // reached 100000, so "1234567" gives 123456. "96 px" gives 96.
    for (int i = 0; i < strText.GetLength() && strText[i] >= L'0' && strText[i] <= L'9' && nValue < 100000; ++i)
        nValue = nValue * 10 + (strText[i] - L'0');
    return nValue;
}

CString OnOffText(int nValue, const CString& strOn, const CString& strOff) { return nValue != 0 ? strOn : strOff; }

}  // namespace

CTablePage::CTablePage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                       VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                       VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices)
    : m_spManager(std::move(spManager)),
      m_spTable(std::move(spTable)),
      m_spServices(std::move(spServices)),
      m_strTablePath(strTablePath)
{
    // The grid and the header call back into the page through these pointers, so they are set
    // before either has a window.
    m_grid.m_pPage = this;
    m_header.m_pPage = this;
}

CTablePage::~CTablePage()
{
    // The editors are children of the grid: they go with it, before the records.
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
    // The page owns the records through raw pointers; nothing else frees those still in the list.
    DestroyRecords();
}

void CTablePage::DoDataExchange(CDataExchange* pDX)
{
    CFenuiTabChildDialog::DoDataExchange(pDX);
    // Data exchange can run more than once, and a control that already has its window must not be
    // attached again.
    if (!m_grid.m_hWnd)
        DDX_Control(pDX, IDC_GRID, m_grid);
    if (!m_labelList.m_hWnd)
        DDX_Control(pDX, IDC_LABELS, m_labelList);
    if (!m_buttonAdd.m_hWnd)
        DDX_Control(pDX, IDC_ADD_STYLE, m_buttonAdd);
    if (!m_buttonDelete.m_hWnd)
        DDX_Control(pDX, IDC_DELETE_STYLE, m_buttonDelete);
    if (!m_buttonSaveAs.m_hWnd)
        DDX_Control(pDX, IDC_SAVE_AS, m_buttonSaveAs);
}

// ---- set-up ---------------------------------------------------------------------------

BOOL CTablePage::OnInitDialog()
{
    m_comboLineweight.m_pTable = m_spTable;
    CFenuiTabChildDialog::OnInitDialog();
    SetContextHelpPrefix(L"PSTY");
    SetContextHelpFileName(L"/ZrDialogToolTips;Component/DialogToolTips.xaml");
    SetUseTips(2);
    m_nDefaultColumnWidth = LeadingNumber(ResourceText(IDS_DEFAULT_COLUMN_WIDTH));

    // A report-mode list makes its rows at least as tall as its small images, so these
    // one-pixel-wide lists exist to give the grid and the labels the same row height.
    m_gridImages.Create(1, kRowHeight, ILC_COLOR, 1, 0);
    m_labelImages.Create(1, kRowHeight, ILC_COLOR, 1, 0);
    m_grid.SetExtendedStyle(m_grid.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_grid.SetImageList(&m_gridImages, LVSIL_SMALL);
    m_labelList.SetExtendedStyle(m_labelList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_BORDERSELECT);
    m_labelList.SetImageList(&m_labelImages, LVSIL_SMALL);
    m_labelList.SetBkColor(GetSysColor(COLOR_BTNFACE));
    // Needed before FillRowLabels, which picks the label of row 0 by it.
    m_bColourNumbered = GetTableKind(m_spTable) == kTableKindColorDependent;
    FillRowLabels();
    CreateEditors();
    m_header.Create(WS_CHILD | HDS_BUTTONS | HDS_HOTTRACK, CRect(0, 0, 0, 0), this, CTableListHeader::IDC_HEADER);
    m_header.SetFont(m_grid.GetFont(), FALSE);
    m_transfer.RegisterDropTarget();

    m_strOnText = ResourceText(IDS_ON);
    m_strOffText = ResourceText(IDS_OFF);
    m_strAutomaticText = ResourceText(IDS_AUTOMATIC);
    m_strColourPattern = ResourceText(IDS_COLOUR_NAME);
    // Set last: until then OnTabActivation returns before it loads or stores anything.
    m_bInitialised = TRUE;
    return TRUE;
}

void CTablePage::CreateEditors()
{
    // The editors are children of the grid and start hidden and without size, as the styles lack
    // WS_VISIBLE and the rectangle is empty.
    constexpr DWORD kTextStyle = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    const CRect rcNone(0, 0, 0, 0);
    m_editName.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"", kTextStyle, rcNone, &m_grid, CTableListCtrl::IDC_NAME);
    m_editDescription.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"", kTextStyle, rcNone, &m_grid,
                               CTableListCtrl::IDC_DESCRIPTION);
    m_editName.SetFont(m_grid.GetFont(), FALSE);
    m_editDescription.SetFont(m_grid.GetFont(), FALSE);
    // The colour box gets its palette before its window is created; without a shared palette the
    // member is left as it is.
    if (g_pSharedPalette)
        m_comboColor.m_hPalette = reinterpret_cast<HPALETTE>(g_pSharedPalette->GetSafeHandle());
    CreateCombo(m_comboColor, CTableListCtrl::IDC_COLOR, true);
    CreateCombo(m_comboDither, CTableListCtrl::IDC_DITHER, false);
    CreateCombo(m_comboGrayscale, CTableListCtrl::IDC_GRAYSCALE, false);
    CreateCombo(m_comboLinetype, CTableListCtrl::IDC_LINETYPE, true);
    CreateCombo(m_comboAdaptive, CTableListCtrl::IDC_ADAPTIVE, false);
    CreateCombo(m_comboLineweight, CTableListCtrl::IDC_LINEWEIGHT, true);
    CreateCombo(m_comboEndStyle, CTableListCtrl::IDC_END_STYLE, true);
    CreateCombo(m_comboJoinStyle, CTableListCtrl::IDC_JOIN_STYLE, true);
    CreateCombo(m_comboFillStyle, CTableListCtrl::IDC_FILL_STYLE, true);
    CreateNumberEdit(m_editPen, m_spinPen, CTableListCtrl::IDC_PEN, CFormStyle::kMaxPen);
    CreateNumberEdit(m_editVirtualPen, m_spinVirtualPen, CTableListCtrl::IDC_VIRTUAL_PEN, CFormStyle::kMaxVirtualPen);
    CreateNumberEdit(m_editScreening, m_spinScreening, CTableListCtrl::IDC_SCREENING, CFormStyle::kMaxScreening);
    m_editScreening.m_nPageStep = 20;
    m_editScreening.m_nLineStep = 5;
    m_editScreening.m_bZeroText = FALSE;
}

void CTablePage::CreateCombo(CFormComboBox& combo, UINT nID, bool bOwnerDrawn)
{
    // The list takes the whole height the grid gives the box, not whole rows of it.
    DWORD dwStyle = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT;
    if (bOwnerDrawn)
        dwStyle |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    combo.m_bInGrid = TRUE;
    combo.Create(dwStyle, CRect(0, 0, 0, 0), &m_grid, nID);
}

void CTablePage::CreateNumberEdit(CFormEdit& edit, CFormSpinButtonCtrl& spin, UINT nID, int nMax)
{
    edit.m_nMax = nMax;
    edit.m_bInGrid = TRUE;
    edit.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"", WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), &m_grid, nID);
    edit.SetFont(m_grid.GetFont(), FALSE);
    // The spin button takes the id after its edit, so that id must stay free for every number
    // editor. The edit has to exist before it can be made the buddy.
    spin.Create(WS_CHILD, CRect(0, 0, 0, 0), &m_grid, nID + 1);
    spin.SetBuddy(&edit);
}

void CTablePage::FillRowLabels()
{
    m_labelList.DeleteAllItems();
    m_labelList.InsertItem(0, ResourceText(m_bColourNumbered ? IDS_COLOUR_LABEL : IDS_NAME_LABEL));
    for (int nRow = 1; nRow < CTableListCtrl::kRowCount; ++nRow)
        m_labelList.InsertItem(nRow, ResourceText(IDS_FIRST_ROW_LABEL + nRow - 1));
    // The column is inserted once; later calls, made when the table's kind changes, replace just
    // the rows.
    if (m_labelList.GetHeaderCtrl() && m_labelList.GetHeaderCtrl()->GetItemCount() == 0)
    {
        CRect rcLabels;
        m_labelList.GetClientRect(rcLabels);
        m_labelList.InsertColumn(0, L"", LVCFMT_LEFT, rcLabels.Width());
    }
    FitLabelList();
}

void CTablePage::FitLabelList()
{
    CRect rcLabels;
    m_labelList.GetWindowRect(rcLabels);
    // GetWindowRect gives screen coordinates, while SetWindowPos expects those of the parent's
    // client area.
    ScreenToClient(rcLabels);
    // Tall enough for every row below its header, level with the grid beside it.
    const CSize size = m_labelList.ApproximateViewRect(CSize(-1, -1), -1);
    m_labelList.SetWindowPos(nullptr, rcLabels.left, rcLabels.top, rcLabels.Width(), size.cy,
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

// Fits the grid against the label list: its left edge goes to the right end of the label header
// and its top to that header's bottom, while its right edge stays. With the header ending at 120
// and the grid at 600 the width is 480. The label list must have its final place before this runs.
void CTablePage::PlaceGrid()
{
    CRect rcHeader;
    if (CHeaderCtrl* pHeader = m_labelList.GetHeaderCtrl())
        pHeader->GetWindowRect(rcHeader);
    ScreenToClient(rcHeader);
    CRect rcGrid;
    m_grid.GetWindowRect(rcGrid);
    ScreenToClient(rcGrid);
    const CSize size = m_grid.ApproximateViewRect(CSize(-1, -1), -1);
    const int nLeft = rcHeader.right;
    // A label header that reaches past the grid's right edge would give a negative width, hence
    // the floor of 0.
    m_grid.SetWindowPos(nullptr, nLeft, rcHeader.bottom, std::max(0, rcGrid.right - nLeft), size.cy,
                        SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- activation, loading and storing ----------------------------------------------------

void CTablePage::OnTabActivation(BOOL bActivate)
{
    CFenuiTabChildDialog::OnTabActivation(bActivate);
    if (!m_bInitialised)
        return;
    if (!bActivate)
    {
        // The editor goes first: a name still being typed is taken when it loses the
        // focus, and must be in the records when they are stored.
        m_grid.HideCellEditor(m_grid.m_nEditRow);
        m_grid.m_nEditRow = -1;
        m_grid.m_nEditColumn = -1;
        // The dirty flag and the records' own modified marks are separate, so either one is enough
        // to store.
        if (IsDirty() || HasModifiedRecords())
            StoreStyles();
        // Comes after storing, which reads the records. The next activation builds new ones from
        // the table.
        DestroyRecords();
        return;
    }
    LoadStyles();
    // The column widths outlived the old records but the name lists did not, so the lists are
    // rebuilt once the new records are in place.
    m_columns.CollectHiddenColumns();
}

void CTablePage::DestroyRecords()
{
    for (CFormStyle* pStyle : m_aStyles)
        delete pStyle;
    m_aStyles.clear();
    // The anchor is an index into the list just emptied.
    m_nSelectionAnchor = -1;
}

// Rebuilds the records from the table's styles. The grid's columns are left alone while their
// number still fits, which is what lets hidden columns stay hidden across a change of tab.
void CTablePage::LoadStyles()
{
    CWaitCursor wait;
    const BOOL bWasColourNumbered = m_bColourNumbered;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    m_bColourNumbered = GetTableKind(m_spTable) == kTableKindColorDependent;
    // Cleared for the length of the load, so that an activation arriving meanwhile is ignored.
    m_bInitialised = FALSE;
    if (m_bColourNumbered != bWasColourNumbered)
    {
        // The grid keeps painting its cells itself: left to the list control, a table
        // that stopped being colour-numbered would show empty cells.
        const DWORD dwStyle = m_grid.GetExtendedStyle();
        m_grid.SetExtendedStyle(m_bColourNumbered ? dwStyle | LVS_EX_FULLROWSELECT : dwStyle & ~LVS_EX_FULLROWSELECT);
        FillRowLabels();
    }
    DestroyRecords();
    int nPosition = 0;
    for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : styles)
    {
        // Counted before the null test, so an empty entry still uses up a number: a style, a null
        // and a style get the colour numbers 1 and 3.
        ++nPosition;
        if (!spStyle)
            continue;
        // The record is kept even when its style throws on loading; the error is reported and the
        // style still has its column.
        auto* pStyle = new CFormStyle();
        try
        {
            pStyle->LoadFromStyle(*spStyle);
        }
        catch (const VX_Exception& exception)
        {
            report_exception(m_spServices, exception);
        }
        if (m_bColourNumbered)
            pStyle->m_nColorNumber = nPosition;
        m_aStyles.push_back(pStyle);
    }
    // One more than the records because of the filler: five styles need six header items.
    if (m_grid.GetHeaderCtrl()->GetItemCount() != GetRecordCount() + 1)
        RebuildColumns();
    SetDirty(FALSE);
    m_bInitialised = TRUE;
    m_grid.SetRedraw(TRUE);
    m_grid.Invalidate();
    m_labelList.Invalidate();
    UpdateCommands();
}

void CTablePage::RebuildColumns()
{
    m_grid.SetRedraw(FALSE);
    // Runs from the back, so that removing a column does not shift those still to be removed.
    for (int nColumn = m_grid.GetHeaderCtrl()->GetItemCount() - 1; nColumn >= 0; --nColumn)
        m_grid.DeleteColumn(nColumn);
    m_grid.DeleteAllItems();
    for (int nRow = 0; nRow < CTableListCtrl::kRowCount; ++nRow)
        m_grid.InsertItem(nRow, L"");
    PlaceGrid();
    const int nCount = GetRecordCount();
    for (int nColumn = 0; nColumn < nCount; ++nColumn)
        m_grid.InsertColumn(nColumn, L"", LVCFMT_LEFT, m_nDefaultColumnWidth);
    CRect rcGrid;
    m_grid.GetWindowRect(rcGrid);
    // Worked out in 64 bits, as the product of count and width could overflow an int. A grid 800
    // wide with five columns of 120 leaves 200 for the filler; with ten columns the rest is
    // negative and the filler gets 0.
    const long long nRest =
        static_cast<long long>(rcGrid.Width()) - static_cast<long long>(nCount) * m_nDefaultColumnWidth;
    m_grid.InsertColumn(nCount, L"", LVCFMT_LEFT, nRest > 0 ? static_cast<int>(nRest) : 0);
    // Placed again now that the columns may have brought the horizontal scroll bar.
    PlaceGrid();
}

bool CTablePage::HasModifiedRecords() const
{
    return std::any_of(m_aStyles.begin(), m_aStyles.end(),
                       [](const CFormStyle* pStyle) { return pStyle && pStyle->m_bModified; });
}

// Writes all records back as a complete new list, so a record missing from m_aStyles disappears
// from the table. Old and new object names are gathered on the way, for the colour mapping to
// follow renamed styles.
void CTablePage::StoreStyles()
{
    CWaitCursor wait;
    VX_Named_Object_List<VX_Plot_Style> list;
    CColourMappingUpdate mapping;
    for (const CFormStyle* pStyle : m_aStyles)
    {
        if (!pStyle)
            continue;
        const CString strObjectName = MakeObjectName(pStyle->m_strName);
        VX_Smart_Pointer<VX_Plot_Style> spStyle(new VX_Plot_Style_Imp(strObjectName.Str()));
        pStyle->StoreToStyle(spStyle.get());
        list.append(std::move(spStyle));
        // Relies on m_strObjectName still holding the name the style was last stored under.
        mapping.AddStoredRecord(pStyle->m_strObjectName, strObjectName);
    }
    try
    {
        // The records take their new object names after this call has succeeded. If it throws,
        // they keep the old names and the mapping is not touched, so a later store can still pair
        // old with new.
        m_spTable->set_styles(list);
        for (CFormStyle* pStyle : m_aStyles)
        {
            if (pStyle)
                pStyle->m_strObjectName = MakeObjectName(pStyle->m_strName);
        }
        UpdateColourMapping(mapping);
    }
    catch (const VX_Exception& exception)
    {
        report_exception(m_spServices, exception);
    }
    MarkEditorUnsaved();
    SetDirty(FALSE);
}

void CTablePage::MarkEditorUnsaved()
{
    // FromPage may find no editor, and then there is nothing to mark.
    if (CTabrixDlg* pEditor = CTabrixDlg::FromPage(this))
        pEditor->SetUnsavedChanges();
}

void CTablePage::UpdateColourMapping(const CColourMappingUpdate& mapping)
{
    // Has its own handler, so a failed mapping update is reported here and does not reach
    // StoreStyles, where the new styles are already set.
    try
    {
        mapping.Apply(*m_spTable);
    }
    catch (const VX_Exception& exception)
    {
        report_exception(m_spServices, exception);
    }
}

// Resets both signs of a change, the marks in the records and the page's dirty flag, since either
// alone would cause a store.
void CTablePage::ClearModifiedFlags()
{
    for (CFormStyle* pStyle : m_aStyles)
    {
        if (pStyle)
            pStyle->m_bModified = 0;
    }
    SetDirty(FALSE);
}

// Counts in the table and not in the records, which do not exist while the tab is inactive. Empty
// entries are left out.
int CTablePage::GetStyleCount() const
{
    if (!m_spTable)
        return 0;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    int nCount = 0;
    for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : styles)
    {
        if (spStyle)
            ++nCount;
    }
    return nCount;
}

// Gives null for any index outside the records, among them -1 from a failed search and the
// filler's column; callers pass such indexes and test the result.
CFormStyle* CTablePage::GetRecord(int nColumn) const
{
    return nColumn >= 0 && nColumn < GetRecordCount() ? m_aStyles[static_cast<std::size_t>(nColumn)] : nullptr;
}

bool CTablePage::IsColorDependent() const { return m_spTable && m_spTable->is_color_dependent(); }

// ---- cells ------------------------------------------------------------------------------

CString CTablePage::ComboItemText(const CFormComboBox& combo, int nValue) const
{
    // Before the editors are created there is no list to search, and the cell stays empty.
    if (!combo.GetSafeHwnd())
        return CString();
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        // The item data holds the property value, so the text is found by value and not by
        // position; a value the list lacks gives an empty text.
        if (static_cast<int>(combo.GetItemData(i)) == nValue)
        {
            CString strText;
            combo.GetLBText(i, strText);
            return strText;
        }
    }
    return CString();
}

void CTablePage::GetCellText(int nRow, int nColumn, CString& strText)
{
    strText.Empty();
    const CFormStyle* pStyle = GetRecord(nColumn);
    if (!pStyle || nRow < 0 || nRow >= CTableListCtrl::kRowCount)
        return;
    switch (nRow)
    {
    case CTableListCtrl::kRowName:
        // A colour number wins over any name, so the styles of a colour-numbered table are shown
        // by number even if they are named.
        if (pStyle->m_nColorNumber >= 0)
            strText.FormatMessage(m_strColourPattern, pStyle->m_nColorNumber);
        else if (IsReservedName(pStyle->m_strName, CReservedNames::kStandardPair) ||
                 pStyle->m_strName.CompareNoCase(kStandardStyleName) == 0)
            strText = GetReservedName(true);
        else
            strText = pStyle->m_strName;
        return;
    case CTableListCtrl::kRowDescription:
        strText = pStyle->m_strDescription;
        return;
    case CTableListCtrl::kRowColor:
        if (!m_comboColor.GetSafeHwnd())
            return;
        // A colour that is not in the list is shown by its parts, such as 255,128,0.
        strText = ComboItemText(m_comboColor, static_cast<int>(pStyle->m_crColor));
        if (strText.IsEmpty())
            strText.Format(L"%d,%d,%d", GetRValue(pStyle->m_crColor), GetGValue(pStyle->m_crColor),
                           GetBValue(pStyle->m_crColor));
        return;
    case CTableListCtrl::kRowDither:
        strText = OnOffText(pStyle->m_nDither, m_strOnText, m_strOffText);
        return;
    case CTableListCtrl::kRowGrayscale:
        strText = OnOffText(pStyle->m_nGrayscale, m_strOnText, m_strOffText);
        return;
    case CTableListCtrl::kRowAdaptive:
        strText = OnOffText(pStyle->m_nAdaptive, m_strOnText, m_strOffText);
        return;
    case CTableListCtrl::kRowPen:
    case CTableListCtrl::kRowVirtualPen: {
        const int nValue = nRow == CTableListCtrl::kRowPen ? pStyle->m_nPen : pStyle->m_nVirtualPen;
        // For the two pens 0 is shown as the automatic text, unlike screening below, where 0 is an
        // ordinary number.
        if (nValue == 0)
            strText = m_strAutomaticText;
        else
            strText.Format(L"%d", nValue);
        return;
    }
    case CTableListCtrl::kRowScreening:
        strText.Format(L"%d", pStyle->m_nScreening);
        return;
    case CTableListCtrl::kRowLinetype:
        strText = ComboItemText(m_comboLinetype, pStyle->m_nLinetype);
        return;
    case CTableListCtrl::kRowLineweight:
        strText = ComboItemText(m_comboLineweight, pStyle->m_nLineweight);
        return;
    case CTableListCtrl::kRowEndStyle:
        strText = ComboItemText(m_comboEndStyle, pStyle->m_nEndStyle);
        return;
    case CTableListCtrl::kRowJoinStyle:
        strText = ComboItemText(m_comboJoinStyle, pStyle->m_nJoinStyle);
        return;
    case CTableListCtrl::kRowFillStyle:
        strText = ComboItemText(m_comboFillStyle, pStyle->m_nFillStyle);
        return;
    default:
        return;
    }
}

// Fills just the one output that belongs to the row and leaves the other two as the caller set
// them. The name row is refused, so a name cannot be read as a cell value.
bool CTablePage::GetCellValue(int nRow, int nColumn, CString& strText, COLORREF& crColor, int& nValue)
{
    CFormStyle* pStyle = GetRecord(nColumn);
    if (!pStyle || nRow <= CTableListCtrl::kRowName || nRow >= CTableListCtrl::kRowCount)
        return false;
    if (nRow == CTableListCtrl::kRowDescription)
        strText = pStyle->m_strDescription;
    else if (nRow == CTableListCtrl::kRowColor)
        crColor = pStyle->m_crColor;
    else
        nValue = *CTableListCtrl::ValueOfRow(*pStyle, nRow);
    return true;
}

// Writes the one argument that belongs to the row. Column 0 is fixed unless the table is
// colour-dependent, and the name row is refused. It neither marks the record modified nor
// repaints, which leaves both to the caller.
void CTablePage::SetCellValue(int nRow, int nColumn, const CString& strText, COLORREF crColor, int nValue)
{
    CFormStyle* pStyle = GetRecord(nColumn);
    if (!pStyle || (nColumn == 0 && !IsColorDependent()) || nRow <= CTableListCtrl::kRowName ||
        nRow >= CTableListCtrl::kRowCount)
        return;
    if (nRow == CTableListCtrl::kRowDescription)
        pStyle->m_strDescription = strText;
    else if (nRow == CTableListCtrl::kRowColor)
        pStyle->m_crColor = crColor;
    else
        *CTableListCtrl::ValueOfRow(*pStyle, nRow) = nValue;
}

// ---- commands ---------------------------------------------------------------------------

void CTablePage::OnAddStyle() { AddStyle(); }

void CTablePage::OnDeleteStyle() { DeleteSelectedStyles(); }

void CTablePage::AddStyle()
{
    m_grid.SetRedraw(FALSE);
    bool bAdded = false;
    // The first style serves as the model when nothing is selected, so without it no style is
    // added.
    if (GetRecord(0))
    {
        auto* pStyle = new CFormStyle();
        std::vector<short> aSelected;
        m_grid.GetSelectedColumns(aSelected);
        // No selection copies the first style and a single one copies that style; with several
        // selected the new record keeps its defaults, as there is no one model.
        if (aSelected.empty())
            pStyle->CopyValuesFrom(*GetRecord(0));
        else if (aSelected.size() == 1)
            pStyle->CopyValuesFrom(*GetRecord(aSelected.front()));
        // Whatever the model was, the new record starts unselected and with no hidden names parked
        // on it.
        pStyle->m_bSelected = false;
        pStyle->m_aHiddenNames.clear();
        const int nColumn = GetRecordCount();
        m_grid.MakeUniqueStyleName(nColumn, pStyle->m_strName);
        m_aStyles.push_back(pStyle);
        SetDirty(TRUE);
        // Inserting at the old record count puts the column where the filler stood: with five
        // styles the new one becomes column 5 and the filler moves to 6, after which it is fitted
        // again.
        m_grid.InsertColumn(nColumn, L"", LVCFMT_LEFT, m_nDefaultColumnWidth);
        m_grid.FitFillerColumn();
        bAdded = true;
    }
    m_grid.SetRedraw(TRUE);
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bAdded)
        UpdateCommands();
}

int CTablePage::NearestVisibleColumn(int nFrom, int nStep) const
{
    for (int nColumn = nFrom; nColumn >= 0 && nColumn < GetRecordCount(); nColumn += nStep)
    {
        if (m_grid.GetColumnWidth(nColumn) != 0)
            return nColumn;
    }
    return -1;
}

// Deletes the selected styles, but first finds a visible neighbour outside the run to inherit the
// names of columns hidden beside them. If there is none, nothing is deleted, so a visible column
// always remains.
void CTablePage::DeleteSelectedStyles()
{
    std::vector<short> aSelected;
    if (!m_grid.GetSelectedColumns(aSelected))
        return;
    m_grid.SetRedraw(FALSE);
    const int nFirst = aSelected.front();
    const int nLast = aSelected.back();
    const int nLastVisible = NearestVisibleColumn(GetRecordCount() - 1, -1);
    // The neighbour is the first visible column after the run, or the one before it when the run
    // holds the last visible column. With five visible columns, deleting 1 and 2 picks 3; deleting
    // 4 picks 3 as well.
    const int nNeighbour = nLastVisible < 0        ? -1
                           : nLastVisible == nLast ? NearestVisibleColumn(nFirst - 1, -1)
                                                   : NearestVisibleColumn(nLast + 1, 1);
    // Held as a pointer and not as an index, because the deletions below shift the columns.
    CFormStyle* pNeighbour = GetRecord(nNeighbour);
    if (pNeighbour)
    {
        // The names of styles hidden beside a deleted one stay with the neighbour.
        for (int nColumn = nFirst; nColumn <= nLast; ++nColumn)
        {
            CFormStyle* pStyle = GetRecord(nColumn);
            if (!pStyle)
                continue;
            if (!pNeighbour->m_bSelected)
                pNeighbour->m_aHiddenNames.insert(pNeighbour->m_aHiddenNames.end(), pStyle->m_aHiddenNames.begin(),
                                                  pStyle->m_aHiddenNames.end());
            pStyle->m_aHiddenNames.clear();
        }
        // Works from the highest index down: with 2 and 4 selected, removing 4 first leaves 2
        // pointing at the right record.
        for (auto it = aSelected.rbegin(); it != aSelected.rend(); ++it)
        {
            const int nColumn = *it;
            // Column 0 is skipped even if it is selected.
            if (nColumn < 1 || nColumn >= GetRecordCount())
                continue;
            CFormStyle* pStyle = m_aStyles[static_cast<std::size_t>(nColumn)];
            // The record and its grid column go together, which keeps their indexes equal.
            m_aStyles.erase(m_aStyles.begin() + nColumn);
            m_grid.DeleteColumn(nColumn);
            delete pStyle;
        }
        m_nSelectionAnchor = -1;
        SetDirty(TRUE);
    }
    m_grid.SetRedraw(TRUE);
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateCommands();
    RealignColumns();
}

// Refits the filler before the visible range is worked out, since the range depends on the column
// widths, and then scrolls by the resulting m_nFirstHidden when that is at least 1.
void CTablePage::RealignColumns()
{
    m_grid.FitFillerColumn();
    m_grid.UpdateVisibleRange(TRUE);
    if (m_grid.m_nFirstHidden >= 1)
        m_grid.ScrollColumns(-m_grid.m_nFirstHidden);
}

void CTablePage::OnEditLineweights()
{
    int nPosition = CFormComboBox::kNoValue;
    const int nSel = m_comboLineweight.GetSafeHwnd() ? m_comboLineweight.GetCurSel() : -1;
    if (nSel >= 0 && nSel < m_comboLineweight.GetCount())
        nPosition = static_cast<int>(m_comboLineweight.GetItemData(nSel));
    // Stored before the dialog opens, since RefreshLineweights rereads the lineweights from the
    // table afterwards and would overwrite those not yet stored.
    if (IsDirty() || HasModifiedRecords())
        StoreStyles();
    // The dialog is given the item data less one, so a selected item with the value 5 opens it at
    // 4.
    if (!RunLineweightDialog(nPosition - 1))
        return;
    // The flag is down while the box refills its list, and back up before the records are
    // refreshed.
    m_bInitialised = FALSE;
    m_comboLineweight.Refresh();
    m_bInitialised = TRUE;
    RefreshLineweights();
}

void CTablePage::RefreshLineweights()
{
    CWaitCursor wait;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    int i = 0;
    for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : styles)
    {
        CFormStyle* pStyle = GetRecord(i++);
        // Takes over the lineweight alone and leaves the record's other values. Clamping keeps it
        // within the positions allowed, so -1 becomes 0.
        if (spStyle && pStyle)
            pStyle->m_nLineweight = std::clamp<int>(spStyle->get_lineweight(), 0, CFormStyle::kMaxLineweightPosition);
    }
    m_grid.Invalidate();
    UpdateCommands();
}

void CTablePage::OnSaveAs()
{
    // A copy is offered for editing, so cancelling leaves the page's path as it was.
    CString strPath = m_strTablePath;
    if (!ChooseSaveAsPath(CTabrixDlg::FromPage(this), m_spTable, m_spServices, strPath))
        return;
    // Saving works from the table, so the records have to be written into it first.
    StoreStyles();
    // A failed save has been reported; the editor keeps its old path and stays unsaved.
    if (!SaveSTY(strPath.GetString(), m_spManager, m_spTable, m_spServices))
        return;
    m_strTablePath = strPath;
    // SendMessage returns after the message has been handled, so the pointer into m_strTablePath
    // stays good for the whole call.
    if (CWnd* pMain = GetParent())
        pMain->SendMessage(WM_TABRIX_SET_TABLE_PATH, 0, reinterpret_cast<LPARAM>(m_strTablePath.GetString()));
}

void CTablePage::UpdateCommands()
{
    // Can be called before the buttons are attached, when there is nothing to enable.
    if (!m_buttonAdd.GetSafeHwnd())
        return;
    std::vector<short> aSelected;
    const bool bSelected = m_grid.GetSelectedColumns(aSelected) != FALSE;
    const bool bNamed = !IsColorDependent();
    m_buttonAdd.EnableWindow(bNamed);
    // The first selected column decides: a selection of 0 and 3 disables deleting, one of 2 and 3
    // allows it, and a colour-dependent table never does.
    m_buttonDelete.EnableWindow(bNamed && bSelected && aSelected.front() != 0);
    m_buttonSaveAs.EnableWindow(GetRecordCount() > 0);
}

void CTablePage::SelectColumn(int nColumn, BOOL bExtend)
{
    CFormStyle* pStyle = GetRecord(nColumn);
    // Returns without change for a column that is already selected, so a selection of several
    // columns survives.
    if (!pStyle || pStyle->m_bSelected)
        return;
    m_grid.SelectColumn(nColumn, bExtend);
    m_grid.SetSelectedColumn(nColumn);
    m_nSelectionAnchor = nColumn;
    // The editor is hidden while m_nEditRow still names its row; resetting the row first would
    // lose which editor to hide.
    m_grid.HideCellEditor(m_grid.m_nEditRow);
    m_grid.m_nEditRow = -1;
    m_grid.m_nEditColumn = -1;
    UpdateCommands();
}

void CTablePage::StartStyleDrag(int nColumn) { m_transfer.StartStyleDrag(nColumn); }

// Takes ownership of the record and adds it with its grid column. The filler is not refitted, nor
// are the dirty flag and the buttons updated, so a caller adding several can do that once at the
// end.
void CTablePage::AppendStyleColumn(CFormStyle* pStyle)
{
    const int nColumn = GetRecordCount();
    m_aStyles.push_back(pStyle);
    m_grid.InsertColumn(nColumn, L"", LVCFMT_LEFT, m_nDefaultColumnWidth);
}

// Takes ownership of pStyle in either case: a column out of range deletes it at once. On success
// the old record is deleted, so pointers to it from GetRecord must not be used afterwards.
void CTablePage::ReplaceRecord(int nColumn, CFormStyle* pStyle)
{
    if (nColumn < 0 || nColumn >= GetRecordCount())
    {
        delete pStyle;
        return;
    }
    delete std::exchange(m_aStyles[static_cast<std::size_t>(nColumn)], pStyle);
}

// A temporary is enough, as the chosen command is sent to the page and not to this object.
void CTablePage::OnContextMenu(CWnd* pWnd, CPoint point) { CTableContextMenu(*this).Show(pWnd, point); }
void CTablePage::OnCopy() { m_transfer.Copy(); }
void CTablePage::OnPaste() { m_transfer.PasteStyles(); }
void CTablePage::OnApplyToAllStyles() { m_transfer.ApplyCellToAllStyles(); }
void CTablePage::OnHideColumns() { m_columns.HideSelectedColumns(); }
void CTablePage::OnShowColumns() { m_columns.ShowHiddenColumns(); }

void CTablePage::StartEditing()
{
    // With no cell open, editing starts at the first one that takes changes: the description of
    // column 0 in a colour-dependent table, otherwise the name of column 1, because column 0 is
    // fixed there.
    if (m_grid.m_nEditRow == -1 || m_grid.m_nEditColumn == -1)
    {
        const bool bColorDependent = IsColorDependent();
        m_grid.m_nEditRow = bColorDependent ? CTableListCtrl::kRowDescription : CTableListCtrl::kRowName;
        m_grid.m_nEditColumn = bColorDependent ? 0 : 1;
    }
    m_grid.BeginCellEdit(m_grid.m_nEditRow, m_grid.m_nEditColumn, TRUE);
}

void CTablePage::FocusNextControl()
{
    // A disabled window cannot take the focus, so the buttons are tried in turn; both are disabled
    // for a colour-dependent table, which leaves the lineweights button.
    if (m_buttonAdd.IsWindowEnabled())
        m_buttonAdd.SetFocus();
    else if (m_buttonDelete.IsWindowEnabled())
        m_buttonDelete.SetFocus();
    else if (CWnd* pButton = GetDlgItem(IDC_EDIT_LINEWEIGHTS))
        pButton->SetFocus();
}

BOOL CTablePage::PreTranslateMessage(MSG* pMsg)
{
    // GetKeyState is negative while a key is down, so this holds for the plain keys without Alt,
    // Ctrl or Shift.
    if (pMsg->message == WM_KEYDOWN && ::GetKeyState(VK_MENU) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
        ::GetKeyState(VK_SHIFT) >= 0 &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_F2))
    {
        CEdit* pLabelEdit = m_grid.GetSafeHwnd() ? m_grid.GetEditControl() : nullptr;
        if (pLabelEdit && ::GetFocus() == pLabelEdit->m_hWnd)
        {
            // Enter and Escape go straight to the list's label editor; passed on to the dialog
            // they would be taken as OK and Cancel. F2 is swallowed while that editor has the
            // focus.
            if (pMsg->wParam != VK_F2)
            {
                ::TranslateMessage(pMsg);
                ::DispatchMessage(pMsg);
            }
            return TRUE;
        }
    }
    return CFenuiTabChildDialog::PreTranslateMessage(pMsg);
}

LRESULT CTablePage::OnResizePage(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CFenuiTabChildDialog::OnResizePage(wParam, lParam);
    if (!m_grid.GetSafeHwnd() || !m_labelList.GetSafeHwnd())
        return result;
    // The order follows the dependencies: the grid is placed against the label list, and the
    // columns are fitted to the grid's new width.
    FitLabelList();
    PlaceGrid();
    RealignColumns();
    return result;
}

void CTablePage::OnNcDestroy() { CWnd::OnNcDestroy(); }

bool CTablePage::RunLineweightDialog(int nInitial)
{
    CLineWeightDlg dialog(m_spTable, nInitial, this);
    // Confirming the dialog without a change counts as false, so the caller skips the refresh.
    return dialog.DoModal() == IDOK && dialog.m_bChanged;
}
