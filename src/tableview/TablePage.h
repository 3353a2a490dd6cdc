#pragma once
// The Table View page: every style of the table side by side in a grid, one column per
// style and one row per property, with the row labels at the left and the column header
// above. Activation loads one record per style; the grid's in-place editors write into
// the records; leaving the page, Save As, the lineweight dialog and the editor's save
// write the records back as a whole new style list.
#include <vector>

#include "platform/base/String.h"
#include "platform/gdi/ImageList.h"
#include "platform/mfc/Button.h"
#include "src/controls/FormBoolComboBox.h"
#include "src/controls/FormColorComboBox.h"
#include "src/controls/FormEdit.h"
#include "src/controls/FormEndStyleComboBox.h"
#include "src/controls/FormFillStyleComboBox.h"
#include "src/controls/FormJoinStyleComboBox.h"
#include "src/controls/FormLineTypeComboBox.h"
#include "src/controls/FormLineWeightComboBox.h"
#include "src/controls/FormSpinButtonCtrl.h"
#include "src/controls/LabelListCtrl.h"
#include "src/controls/TableDescriptionEdit.h"
#include "src/controls/TableListCtrl.h"
#include "src/controls/TableListHeader.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"
#include "src/tableview/TableColumnVisibility.h"
#include "src/tableview/TableStyleTransfer.h"

class CColourMappingUpdate;
class CFormStyle;

class CTablePage : public CFenuiTabChildDialog
{
    DECLARE_DYNAMIC(CTablePage)
public:
    enum : int
    {
        IDC_ADD_STYLE = 1200,
        IDC_DELETE_STYLE = 1201,
        IDC_SAVE_AS = 1203,
        IDC_GRID = 1332,
        IDC_LABELS = 1348,
        IDC_EDIT_LINEWEIGHTS = 1601,
        ID_ADD_STYLE = 32775,
        ID_DELETE_STYLE = 32776,
    };
    static constexpr int kRowHeight = 20;

    CTablePage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
               VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
               VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices);
    ~CTablePage() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnTabActivation(BOOL bActivate) override;

    // Any of the page's style records has its modified flag set.
    virtual bool HasModifiedRecords() const;
    // Writes the page's records back into the table as its new style list.
    virtual void StoreStyles();
    // Clears every record's modified flag and the page's modified state.
    virtual void ClearModifiedFlags();
    // The number of styles in the table, counted over its style list.
    int GetStyleCount() const;
    // Tab on the tab control while this page is active: opens the grid's current cell,
    // or the first editable one.
    virtual void StartEditing();

    // The records, in column order; null past the end.
    int GetRecordCount() const { return static_cast<int>(m_aStyles.size()); }
    CFormStyle* GetRecord(int nColumn) const;
    bool IsColorDependent() const;

    // What the grid shows in a cell.
    void GetCellText(int nRow, int nColumn, CString& strText);
    // A cell's value as the clipboard and apply-to-all carry it; false for cells that
    // hold none (names, filler, rows past the last).
    bool GetCellValue(int nRow, int nColumn, CString& strText, COLORREF& crColor, int& nValue);
    void SetCellValue(int nRow, int nColumn, const CString& strText, COLORREF crColor, int nValue);

    // The column-click sequence of the header: selects an unselected style's column.
    void SelectColumn(int nColumn, BOOL bExtend);
    // Enables the buttons for the table kind and the selection.
    void UpdateCommands();
    // Tab in the grid's last style column: focus to the first enabled button after it.
    void FocusNextControl();
    // A move with the button held on a selected column: the selected styles are dragged
    // (named tables only, and only when that column's style is selected).
    virtual void StartStyleDrag(int nColumn);

    void AddStyle();
    void DeleteSelectedStyles();
    // A style that came from outside: appended with a new column before the filler, or
    // put in place of the record of nColumn (which is destroyed).
    void AppendStyleColumn(CFormStyle* pStyle);
    void ReplaceRecord(int nColumn, CFormStyle* pStyle);

    // The grid and its companions; the grid reaches the editors through these members.
    CTableListCtrl m_grid;
    CLabelListCtrl m_labelList;
    CTableListHeader m_header;
    CTableDescriptionEdit m_editName;
    CTableDescriptionEdit m_editDescription;
    CFormColorComboBox m_comboColor;
    CFormBoolComboBox m_comboDither;
    CFormBoolComboBox m_comboGrayscale;
    CFormBoolComboBox m_comboAdaptive;
    CFormLineTypeComboBox m_comboLinetype;
    CFormLineWeightComboBox m_comboLineweight;
    CFormEndStyleComboBox m_comboEndStyle;
    CFormJoinStyleComboBox m_comboJoinStyle;
    CFormFillStyleComboBox m_comboFillStyle;
    CFormEdit m_editPen;
    CFormEdit m_editVirtualPen;
    CFormEdit m_editScreening;
    CFormSpinButtonCtrl m_spinPen;
    CFormSpinButtonCtrl m_spinVirtualPen;
    CFormSpinButtonCtrl m_spinScreening;

    int m_nSelectionAnchor = -1;
    BOOL m_bColourNumbered = FALSE;
    int m_nDefaultColumnWidth = 0;

    // Clipboard and drag and drop; hidden columns.
    CTableStyleTransfer m_transfer{*this};
    CTableColumnVisibility m_columns{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnAddStyle();
    void OnDeleteStyle();
    void OnSaveAs();
    void OnEditLineweights();
    LRESULT OnResizePage(WPARAM wParam, LPARAM lParam);
    void OnNcDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnCopy();
    void OnPaste();
    void OnApplyToAllStyles();
    void OnHideColumns();
    void OnShowColumns();

    DECLARE_MESSAGE_MAP()

    CString m_strOnText;
    CString m_strOffText;
    CString m_strAutomaticText;
    CString m_strColourPattern;
    BOOL m_bInitialised = FALSE;
    CImageList m_gridImages;
    CImageList m_labelImages;
    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
    CString m_strTablePath;
    std::vector<CFormStyle*> m_aStyles;
    CButton m_buttonAdd;
    CButton m_buttonDelete;
    CButton m_buttonSaveAs;

private:
    void CreateEditors();
    void CreateCombo(CFormComboBox& combo, UINT nID, bool bOwnerDrawn);
    void CreateNumberEdit(CFormEdit& edit, CFormSpinButtonCtrl& spin, UINT nID, int nMax);
    void FillRowLabels();
    void FitLabelList();
    void PlaceGrid();
    void LoadStyles();
    void RebuildColumns();
    void DestroyRecords();
    void UpdateColourMapping(const CColourMappingUpdate& mapping);
    void RefreshLineweights();
    // Runs the lineweight dialog from position nInitial; true when it changed the table.
    bool RunLineweightDialog(int nInitial);
    void RealignColumns();
    void MarkEditorUnsaved();
    CString ComboItemText(const CFormComboBox& combo, int nValue) const;
    int NearestVisibleColumn(int nFrom, int nStep) const;
};
