#pragma once
// The Form View page: the table's styles as a one-column list beside one control per
// property. The controls show what the selected styles share (blank where they differ)
// through one merged edit record, which is applied to every selected style's record when
// the selection changes; the records go back into the table when the page is left,
// before Save As, before the Edit Lineweights dialog and when the editor saves.
#include "platform/base/String.h"
#include "platform/mfc/Edit.h"
#include "src/controls/FormBoolComboBox.h"
#include "src/controls/FormColorComboBox.h"
#include "src/controls/FormEdit.h"
#include "src/controls/FormEndStyleComboBox.h"
#include "src/controls/FormFillStyleComboBox.h"
#include "src/controls/FormJoinStyleComboBox.h"
#include "src/controls/FormLineTypeComboBox.h"
#include "src/controls/FormLineWeightComboBox.h"
#include "src/controls/FormListCtrl.h"
#include "src/controls/FormSpinButtonCtrl.h"
#include "src/formview/OrderedSelection.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/model/FormStyle.h"
#include "src/service/VX_Exception.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

#include <utility>
#include <vector>

class CColourMappingUpdate;

class CFormPage : public CFenuiTabChildDialog
{
    DECLARE_DYNAMIC(CFormPage)
public:
    enum : int
    {
        IDC_ADD_STYLE = 1200,
        IDC_DELETE_STYLE = 1201,
        IDC_RENAME_STYLE = 1202,
        IDC_SAVE_AS = 1203,
        IDC_LINETYPE = 1300,
        IDC_COLOR = 1301,
        IDC_LINEWEIGHT = 1302,
        IDC_END_STYLE = 1303,
        IDC_JOIN_STYLE = 1304,
        IDC_FILL_STYLE = 1305,
        IDC_PEN = 1306,
        IDC_VIRTUAL_PEN = 1307,
        IDC_SCREENING = 1308,
        IDC_PEN_SPIN = 1309,
        IDC_VIRTUAL_PEN_SPIN = 1310,
        IDC_SCREENING_SPIN = 1311,
        IDC_STYLE_LIST = 1312,
        IDC_ADAPTIVE = 1313,
        IDC_DITHER = 1314,
        IDC_GRAYSCALE = 1315,
        IDC_DESCRIPTION = 1316,
        IDC_EDIT_LINEWEIGHTS = 1601,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
    };
    static constexpr UINT_PTR kTimerId = 9029;
    static constexpr UINT kTimerDelay = 50;

    CFormPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
              VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
              VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices);
    ~CFormPage() override;

    BOOL OnInitDialog() override;
    void OnTabActivation(BOOL bActivate) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL FindHelpFile(CString& strPath) override;
    void OnFenuiTimer(UINT_PTR nIDEvent) override;

    // Rebuilds the list and its records from the table.
    void LoadStyleList();
    // Writes the records into the table as its new style list.
    virtual void StoreStyleList();
    void ReadControls(CFormStyle& style);
    void WriteControls(const CFormStyle& style);
    // Merges the selected records into the edit record and sets the controls' varies states.
    void BuildEditRecord();
    // Applies the edit record to the selected records (never to the standard style).
    void ApplyEditRecord();
    // ApplyEditRecord; true when the page or any record is modified.
    virtual bool ApplyAndCheckModified();
    void UpdateCommands();
    // Reloads every record's lineweight position after the lineweight list changed.
    void RefreshLineweights();
    // After storing a colour-dependent table with a standard style: maps each colour
    // to its style's current name.
    void UpdateColourMapping(const CColourMappingUpdate& mapping);
    // Clears the modified flag of every list item's record and the page's modified state.
    virtual void ClearModifiedFlags();
    // The main dialog keeps the page's path equal to its own, for the next Save As.
    void SetTablePath(const CString& strPath) { m_strTablePath = strPath; }

    // Adds a style after the single selected one (a copy of it, or of pSource), else at
    // the end, named through the Add Style dialog. The new item's index, or -1.
    int AddStyle(const CFormStyle* pSource);
    void DeleteSelectedStyles();

    CFormListCtrl& GetStyleList() { return m_listStyles; }
    const COrderedSelection& GetSelection() const { return m_aSelection; }
    const CFormStyle& GetEditRecord() const { return m_styleEdit; }
    const CFormStyle& GetCopyRecord() const { return m_styleCopy; }

    BOOL m_bRenamePending = FALSE;
    CString m_strRenameText;
    UINT_PTR m_nTimer = 0;
    BOOL m_bInitialised = FALSE;
    BOOL m_bColourNumbered = FALSE;
    BOOL m_bReading = FALSE;
    BOOL m_bWriting = FALSE;
    CFormStyle m_styleEdit;
    CFormStyle m_styleCopy;
    // The selected items in the order they became selected; each index at most once.
    COrderedSelection m_aSelection;
    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
    CString m_strTablePath;

    CFormListCtrl m_listStyles;
    CEdit m_editDescription;
    CFormColorComboBox m_comboColor;
    CFormBoolComboBox m_comboDither;
    CFormBoolComboBox m_comboGrayscale;
    CFormEdit m_editPen;
    CFormSpinButtonCtrl m_spinPen;
    CFormEdit m_editVirtualPen;
    CFormSpinButtonCtrl m_spinVirtualPen;
    CFormEdit m_editScreening;
    CFormSpinButtonCtrl m_spinScreening;
    CFormLineTypeComboBox m_comboLinetype;
    CFormBoolComboBox m_comboAdaptive;
    CFormLineWeightComboBox m_comboLineweight;
    CFormEndStyleComboBox m_comboEndStyle;
    CFormJoinStyleComboBox m_comboJoinStyle;
    CFormFillStyleComboBox m_comboFillStyle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnComboChanged();
    void OnDescriptionChanged();
    void OnPenChanged();
    void OnVirtualPenChanged();
    void OnScreeningChanged();
    void OnAddStyle();
    void OnDeleteStyle();
    void OnRenameStyle();
    void OnSaveAs();
    void OnEditLineweights();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDestroyClipboard();
    void OnDestroy();
    LRESULT OnPageResized(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int ItemCount() const;
    CFormStyle* RecordOf(int nItem) const;
    CFormStyle* RecordOf(int nItem, int nCount) const;
    int GetFocusIndex() const;
    // The item holding the table's standard style: never changed, renamed or deleted.
    bool IsStandardStyleItem(int nItem) const;
    bool IsStandardStyleSelected() const;
    int FindStandardStyleItem(int nTableKind) const;
    bool CanTakeChange() const;
    void TakeChange();
    bool EditHasFocus(const CWnd& control) const;
    void ShowEditRecord();
    void MergeIntoEditRecord(const CFormStyle* pStyle);
    // Merges the selection again when a style left it since the last merge.
    void EnsureEditRecord();
    void RestartTimer();
    void SetVariesStates();
    void EnableControls(bool bEnable);
    void SetUpNumberEdits();
    void InsertListColumn();
    // After a store: each record's object name is the one it was stored under.
    void RememberObjectNames();
    int ListColumnWidth() const;
    bool ReportException(const VX_Exception& exception);
    void MarkEditorUnsaved();
    void RefreshLineweightCombo();
    bool LoadRecords(const VX_Named_Object_List<VX_Plot_Style>& styles);
    CFormStyle* LoadRecord(const VX_Plot_Style& style, int nPosition);
    // The records as new style objects, the unlisted styles back in their places; each
    // record's rename goes into mapping.
    VX_Named_Object_List<VX_Plot_Style> BuildStyleList(CColourMappingUpdate& mapping);

    // Commands (FormPageCommands.cpp).
    void BeginListChange();
    void RedrawList();
    // Shows the edit record of the new selection and updates the commands.
    void EndListChange();
    void AddFromSource(const CFormStyle* pSource);
    bool CanRename(int nItem) const;
    void StartRename(int nItem);
    void ReopenRename();
    UINT CheckRename(const CString& strTyped, int nItem) const;
    bool CopyNameToClipboard(const CString& strName);
    void ShowContextMenu(CPoint point);
    bool HandleListKey(MSG* pMsg);

    // The edit record no longer matches the selection (a style left it).
    bool m_bEditStale = false;
    // The controls changed the edit record since it was merged.
    bool m_bEditPending = false;
    // Some selected style has been merged into the edit record.
    bool m_bEditHasRecord = false;
    // Found when the list is loaded; no command moves it: a named table's styles are added
    // after it and it is never deleted, a colour-dependent table neither adds nor deletes.
    // -1 when the table has none.
    int m_nStandardItem = -1;

    // Styles the list does not show (they have no name), with their table positions:
    // kept aside so that storing the list does not lose them.
    std::vector<std::pair<int, VX_Smart_Pointer<VX_Plot_Style>>> m_aUnlistedStyles;
};
