#pragma once
// The Edit Lineweights dialog: the table's 27 lineweights, shown and entered in
// millimetres or inches, edited in place and sorted. OK writes the values back and
// renumbers the styles' lineweight positions so that every style keeps its value; the
// caller then reads m_bChanged and reloads its records' positions.
#include "platform/base/String.h"
#include "platform/gdi/ImageList.h"
#include "src/framework/FenuiBaseDialog.h"
#include "src/lineweights/LineWeightListCtrl.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <array>

class CLineWeightDlg : public CFenuiBaseDialog
{
    DECLARE_DYNAMIC(CLineWeightDlg)
public:
    enum : UINT
    {
        IDD = 1600,
    };
    enum : int
    {
        IDC_EDIT_LINEWEIGHT = 1602,
        IDC_SORT_LINEWEIGHTS = 1603,
        IDC_LINEWEIGHT_LIST = 1604,
        IDC_MILLIMETRES = 1605,
        IDC_INCHES = 1606,
        kHelpCommand = 9,
    };
    static constexpr int kEntryCount = VX_Style_Sheet_Configuration::lineweight_count;
    static constexpr double kMillimetresPerInch = 25.4;
    static constexpr int kMaxMillimetres = 200;

    struct LineweightEntry
    {
        int bInUse = 0;
        unsigned nPosition = 0;
        unsigned nLoadedPosition = 0;
        double dLoadedValue = 0.0;
        double dValue = 0.0;
    };

    // nInitialPosition: the lineweight to select at the start (0..26; anything else
    // selects nothing). pParent: the page that opens it, whose editor is marked unsaved
    // when OK writes into the table.
    CLineWeightDlg(VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable, int nInitialPosition,
                   CWnd* pParent = nullptr);
    ~CLineWeightDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnFenuiTimer(UINT_PTR nIDEvent) override;
    BOOL FindHelpFile(CString& strPath) override;

    // Whether some style of the table uses lineweight position nPosition (0..26).
    static bool IsLineweightInUse(const VX_Style_Sheet_Configuration& table, int nPosition);
    void LoadEntries(const VX_Style_Sheet_Configuration& table);
    void FillLineweightList(CListCtrl& list, BOOL bMillimetres);
    // Writes the changed values and renumbers the styles' lineweights.
    void WriteEntries(VX_Style_Sheet_Configuration& table);

    int m_nEditItem = -1;
    BOOL m_bReopenEdit = FALSE;
    CString m_strEditText;
    CImageList m_imageList;
    int m_nInitialPosition;
    UINT_PTR m_nTimer = 0;
    BOOL m_bInitialised = FALSE;
    BOOL m_bMillimetres = TRUE;
    // Set by OK when values or units were written into the table.
    BOOL m_bChanged = FALSE;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    CLineWeightListCtrl m_list;
    std::array<LineweightEntry, kEntryCount> m_aEntries;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnEditLineweight();
    void OnSortLineweights();
    void OnMillimetres();
    void OnInches();
    void OnHelp();
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void SetUpColumns();
    void SortEntries();
    bool EntriesUnchanged() const;
    void StartEditing(int nItem);
    void RestartTimer();
    void ShowRefusal();
    CString FormatShown(double dMillimetres) const;
    void MarkEditorUnsaved();
};
