#pragma once
// The editor module's entry points, exported with C linkage under these names. Handles
// passed by value are the call's own copies, released before the call returns.
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "src/service/VX_Plot_Config_Manager.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"
#include "src/service/VX_Style_Sheet_Source.h"
#include "src/service/VX_Thin_Plot_Config_Manager.h"

class CTabrixDlg;

extern "C"
{
    // Opens the editor on the table the source hands out, saved to pszTablePath. Modal: the
    // dialog's result (IDOK after Save & Close, IDCANCEL after Cancel; -1 when no editor
    // could be opened, which has been reported). Modeless: the editor's address, to be given
    // back to EndStyDialog, or 0 when it could not be opened. pszColorBookLocation null
    // reads the location from the profile.
    INT_PTR TabrixEx(const wchar_t* pszTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                     VX_Smart_Pointer<VX_Style_Sheet_Source> spSource,
                     VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices, bool bModal, CString strApplicationKey,
                     const wchar_t* pszColorBookLocation);

    // Writes the table to the file at pszPath. False when the plot-configuration library
    // raised an error, which has been reported through the services object.
    bool SaveSTY(const wchar_t* pszPath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                 const VX_Smart_Pointer<VX_Style_Sheet_Configuration>& spTable,
                 VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices);

    // Ends a modeless editor after it posted "End Plot Style Table Dialog". Close code 1
    // hands back the edited table and its current path (in strText); any other code hands
    // back nothing. strText "-test" (any case) shows the Table View first. Always true.
    bool EndStyDialog(CTabrixDlg* pDialog, VX_Smart_Pointer<VX_Style_Sheet_Configuration>& spTable, CString& strText,
                      int nCloseCode);
}

// The entry points' types, for a host that finds them by name.
using TabrixExFn = decltype(&TabrixEx);
using SaveSTYFn = decltype(&SaveSTY);
using EndStyDialogFn = decltype(&EndStyDialog);
