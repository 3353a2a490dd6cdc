#pragma once
// The General tab: what the table is (file, kind, style count, version), its
// description and scale factor, and converting a colour-dependent table that holds a
// style "Normal" into a named table. Writes straight into the table when the tab is left
// and when the editor saves.
#include <span>

#include "platform/base/String.h"
#include "platform/mfc/Static.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

class CGeneralPage : public CFenuiTabChildDialog
{
    DECLARE_DYNAMIC(CGeneralPage)
public:
    enum : int
    {
        IDC_APPLY_SCALE = 1002,
        IDC_SCALE_FACTOR = 1003,
        IDC_TABLE_ICON = 1004,
        IDC_CONVERT = 1007,
        IDC_DESCRIPTION = 1012,
        IDC_FILE_NAME = 1022,
        IDC_STYLE_COUNT = 1037,
        IDC_FILE_PATH = 1038,
        IDC_VERSION = 1039,
        IDC_TABLE_KIND = 1040,
    };
    static constexpr int kMaxDescription = 1024;
    static constexpr float kMinScaleFactor = 0.01f;
    static constexpr float kMaxScaleFactor = 10.0f;

    CGeneralPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                 VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                 VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, CFenuiTabMainDialog* pMainDialog);

    BOOL OnInitDialog() override;
    BOOL FindHelpFile(CString& strPath) override;
    BOOL OnTabChanging() override;

    // Validates the controls and writes description, scale switch and factor into the
    // table; false (the offending control focused, the user told why) writes nothing.
    virtual bool ApplyToTable();

    // The controls differ from the table's values.
    bool HasChanges() const;

    // The main dialog keeps the page's path equal to its own; shown the next time the
    // page is shown.
    void SetTablePath(const CString& strPath) { m_strTablePath = strPath; }
    const CString& GetTablePath() const { return m_strTablePath; }

    // How the page's controls follow the dialog's growth; the main dialog applies it.
    static std::span<const FENUI_CONTROL_PROPERTY> GetResizeLayout();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnApplyScaleClicked();
    void OnConvertClicked();

    DECLARE_MESSAGE_MAP()

private:
    void ShowTableKind();
    void ShowIcon(UINT nIcon);
    void ShowVersion();
    void RefreshFileTexts();
    bool ChooseConvertedPath(CString& strPath) const;
    // The validated fields differ from the table's values.
    bool DiffersFromTable() const;
    void ExchangeScaleFactor(CDataExchange* pDX);
    bool IsScaleFactorEnabled() const;
    void MarkEditorUnsaved();

    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
    CString m_strTablePath;
    CStatic m_staticFileName;
    CString m_strDescription;
    int m_bApplyScale = 0;
    float m_fScaleFactor = 0.0f;
};
