/*
 * Sets up a whole editor in a scratch folder: the folder, the module entries, a saved table and
 * then the dialog opened on it. The destructor goes the other way, ending the dialog before the
 * module entries and removing the folder last. Between the two, callers switch tabs and look up
 * pages, and the painting is done by UpdateAllWindows.
 */
#include "bench/support/BenchEditor.h"

#include <stdlib.h>

#include <string>

#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "platform/base/Utf.h"
#include "platform/win/Module.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/main/TabrixDlg.h"

CBenchEditor::CBenchEditor(const VX_Named_Object_List<VX_Plot_Style>& styles)
{
    char pattern[] = "/tmp/tabrix-bench-XXXXXX";
    // mkdtemp writes the real name into pattern, which is why the next line can pass pattern
    // itself. The variable is set before the module entries run, so whatever they look up through
    // it lies in the scratch folder.
    m_folder = mkdtemp(pattern);
    setenv("XDG_CONFIG_HOME", pattern, 1);
    RunProgramModuleEntries(true);
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(true));
    table->set_styles(styles);
    const std::wstring path = Utf8ToWide((m_folder / "bench.ctb").string());
    CTableWriter::save(*table, path);
    VX_Smart_Pointer<VX_Plot_Config_Manager> manager(new VX_Plot_Config_Manager_Imp);
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> services(new VX_Thin_Plot_Config_Manager_Imp);
    VX_Smart_Pointer<VX_Style_Sheet_Source> source(new VX_Style_Sheet_Source_Imp(path));
    m_dialog = reinterpret_cast<CTabrixDlg*>(TabrixEx(path.c_str(), manager, source, services, false, CString(), L""));
    m_dialog->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
}

CBenchEditor::~CBenchEditor()
{
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString path;
    EndStyDialog(m_dialog, table, path, 2);
    // Delivers what closing the dialog left in the queue while the module entries are still in
    // place.
    Pump();
    RunProgramModuleEntries(false);
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

void CBenchEditor::ShowTab(int index)
{
    m_dialog->GetTab().SetActiveTab(index);
    UpdateAllWindows();
}

HWND CBenchEditor::FindPageHolding(int controlId) const
{
    for (HWND child = GetWindow(m_dialog->m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, controlId))
            return child;
    return nullptr;
}

void CBenchEditor::Pump()
{
    MSG msg;
    // PeekMessage does not wait, so the loop ends once the queue is empty, messages posted by the
    // handlers included.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UpdateAllWindows();
}
