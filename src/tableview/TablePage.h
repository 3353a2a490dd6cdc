#pragma once
// The Table View page: every style as a column of a grid. This holds the part the main
// dialog relies on (modified state, storing the styles, the style count); the grid
// itself comes with the page's own work.
#include "platform/base/String.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

class CTablePage : public CFenuiTabChildDialog
{
    DECLARE_DYNAMIC(CTablePage)
public:
    CTablePage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
               VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
               VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices);

    // Any of the page's style records has its modified flag set.
    virtual bool HasModifiedRecords() const;
    // Writes the page's records back into the table as its new style list.
    virtual void StoreStyles();
    // Clears every record's modified flag and the page's modified state.
    virtual void ClearModifiedFlags();
    // The number of styles in the table, counted over its style list.
    int GetStyleCount() const;
    // Tab on the tab control while this page is active: opens the grid's current cell.
    virtual void StartEditing();

protected:
    CString m_strTablePath;
    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
};
