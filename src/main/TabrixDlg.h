#pragma once
// The editor's window: a tabbed dialog with the General, Table View and Form View pages
// and Save & Close, Cancel and Help. It owns the pages and the editor's references to
// the plot-configuration objects, decides whether there are unsaved changes, saves the
// table and tells a host that runs it modelessly when it has closed.
#include "platform/base/String.h"
#include "src/framework/FenuiTab.h"
#include "src/framework/FenuiTabMainDialog.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Style_Sheet_Source.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

class CGeneralPage;
class CFormPage;
class CTablePage;

class CTabrixDlg : public CFenuiTabMainDialog
{
    DECLARE_DYNAMIC(CTabrixDlg)
public:
    enum : UINT
    {
        IDD = 102,
    };
    enum : int
    {
        kModeModeless = 0,
        kModeModalNamed = 1,
        kModeModalColorDependent = 2,
    };
    enum : int
    {
        kTabGeneral = 0,
        kTabTableView = 1,
        kTabFormView = 2,
    };
    enum : int
    {
        kHelpButton = 9,
    };

    // Raises the source's VX_Exception when the table cannot be had.
    CTabrixDlg(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
               VX_Smart_Pointer<VX_Style_Sheet_Source> spSource,
               VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, int nMode);
    ~CTabrixDlg() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Create(UINT nIDTemplate, CWnd* pParent = nullptr) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL FindHelpFile(CString& strPath) override;

    // Marks the editor saved under strPath: every modified flag and the unsaved-changes
    // flag cleared, the path on the General page and in the title.
    void SetTablePath(const CString& strPath);

    // The editor a page belongs to (the page's parent window); null for a window that is
    // not a page of an editor.
    static CTabrixDlg* FromPage(const CWnd* pPage);
    // A page wrote a change into the table (styles, lineweights, their units, a
    // conversion): Cancel asks before it discards the table. Only this editor's own
    // SetTablePath clears it.
    void SetUnsavedChanges() { m_bUnsavedChanges = true; }
    bool HasUnsavedChangesFlag() const { return m_bUnsavedChanges; }

    // True, once the user was told, when another editor of this process has the file at
    // strPath open: saving there would overwrite that editor's table, and it this one's.
    bool RefuseFileOfAnotherEditor(const CString& strPath) const;

    const CString& GetTablePath() const { return m_strTablePath; }
    const VX_Smart_Pointer<VX_Style_Sheet_Configuration>& GetTable() const { return m_spTable; }
    int GetMode() const { return m_nMode; }
    bool IsModeless() const { return m_bModeless; }
    CFenuiTab& GetTab() { return m_tab; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnHelp();
    void OnClose();
    LRESULT OnSetTablePath(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStyleCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnResizePage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool HasUnsavedChanges();
    bool SaveTable();
    void PostEndMessage(WPARAM nCloseCode);
    void AddPages();
    void SetPageLayouts();
    void ShowTitle();

    CGeneralPage* m_pGeneralPage = nullptr;
    CFormPage* m_pFormPage = nullptr;
    CTablePage* m_pTablePage = nullptr;
    CString m_strTablePath;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    CFenuiTab m_tab;
    bool m_bModeless = false;
    // This editor's unsaved-changes flag; every editor in the process keeps its own.
    bool m_bUnsavedChanges = false;
    int m_nMode;
    HICON m_hIcon = nullptr;
};

// The save-as file dialog of the style pages' Save As: offers "ctb" for a colour-dependent
// table of exactly 255 styles and "stb" otherwise. True with strPath set to the chosen
// full path; false on Cancel, a name of another extension (refused with a message
// through the services object) or a file another editor than pEditor has open, strPath
// unchanged.
bool ChooseSaveAsPath(const CTabrixDlg* pEditor, VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                      VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, CString& strPath);
