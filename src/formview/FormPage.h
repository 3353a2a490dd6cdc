#pragma once
// The Form View page: a list of styles beside one control per property. This holds the
// part the main dialog relies on (applying pending values and the modified state,
// storing the style list); the list and controls come with the page's own work.
#include "platform/base/String.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

class CFormPage : public CFenuiTabChildDialog
{
    DECLARE_DYNAMIC(CFormPage)
public:
    CFormPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
              VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
              VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices);

    // Applies the controls' pending values to the selected records; true when the page
    // or any record is modified.
    virtual bool ApplyAndCheckModified();
    // Writes the records back into the table as its new style list.
    virtual void StoreStyleList();
    // Clears the modified flag of every list item's record and the page's modified state.
    virtual void ClearModifiedFlags();

protected:
    CString m_strTablePath;
    VX_Smart_Pointer<VX_Plot_Config_Manager> m_spManager;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_spTable;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> m_spServices;
};
