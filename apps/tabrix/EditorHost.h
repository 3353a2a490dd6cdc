#pragma once
// The host side of the editor: the plot-configuration objects the editor works with,
// opening editors modally or modelessly, and answering each closing modeless editor.
#include <string>
#include <vector>

#include "apps/tabrix/EditorModule.h"
#include "hostlibs/plotcfg/VX_Plot_Config_Manager_Imp.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "platform/win/Messages.h"

class HeadlessDisplay;

class CEditorHost
{
public:
    enum class Messages
    {
        OnScreen,   // message boxes on the screen, errors echoed to the terminal
        Terminal,   // no screen: messages go to the terminal and are answered No or OK
    };

    CEditorHost(CEditorModule& module, Messages messages);

    // Process exit codes: 0 when every editor opened, 1 otherwise.
    int EditModal(const std::wstring& path);
    // The open-file dialog on the current folder, then a modal editor on the file chosen;
    // Cancel in the dialog ends with 0.
    int ChooseAndEdit();
    int EditModeless(const std::vector<std::wstring>& paths);
    // Writes one PNG per tab of an editor on path into folder.
    int WriteScreenshots(const std::wstring& path, const std::string& folder, HeadlessDisplay& display);

private:
    INT_PTR Open(const std::wstring& path, bool modal);
    // Runs the message loop until `open` editors have posted their end; answers each.
    void CascadeNewEditor(int opened);
    void RunUntilClosed(int open);
    void EndEditor(const MSG& msg);

    CEditorModule& m_module;
    VX_Smart_Pointer<VX_Plot_Config_Manager_Imp> m_spManager;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager_Imp> m_spServices;
};
