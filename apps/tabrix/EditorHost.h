#pragma once
// The host side of the editor: the plot-configuration objects the editor works with,
// opening editors modally or modelessly, and answering each closing modeless editor.
#include <map>
#include <string>
#include <vector>

#include "apps/tabrix/EditorModule.h"
#include "apps/tabrix/HostManager.h"
#include "hostlibs/plotcfg/VX_Thin_Plot_Config_Manager_Imp.h"
#include "platform/win/Messages.h"
#include "src/service/VX_Style_Sheet_Source.h"

class HeadlessDisplay;

class CEditorHost
{
public:
    enum class Messages
    {
        OnScreen,  // message boxes on the screen, errors echoed to the terminal
        Terminal,  // no screen: messages go to the terminal and are answered No or OK
    };

    CEditorHost(CEditorModule& module, Messages messages);

    // Process exit codes: 0 when every editor opened, 1 otherwise.
    int EditModal(const std::wstring& path);
    // The open-file dialog on the current folder, then a modal editor on the file chosen;
    // Cancel in the dialog ends with 0.
    int ChooseAndEdit();
    // A new table of path's kind (".ctb" colour-dependent, else named): only Save & Close
    // writes it to path.
    int EditNew(const std::wstring& path);
    int EditModeless(const std::vector<std::wstring>& paths);

    // The two halves of EditModeless: one editor per file (a file already open in this
    // process is brought forward instead), answering 0 when each opened or already was
    // open, 1 otherwise, and how many opened; then the end of each closing editor.
    int OpenModeless(const std::vector<std::wstring>& paths, int& opened);
    void EndEditor(const MSG& msg);
    // Writes one PNG per tab of an editor on path into folder.
    int WriteScreenshots(const std::wstring& path, const std::string& folder, HeadlessDisplay& display);

private:
    INT_PTR Open(const std::wstring& path, bool modal);
    INT_PTR Open(const std::wstring& path, bool modal, VX_Smart_Pointer<VX_Style_Sheet_Source> spSource);
    int ReportModalResult(INT_PTR result);
    // True when an editor of this process has the file open; that editor comes forward.
    bool BringForwardIfOpen(const std::wstring& path);
    void CascadeNewEditor(int opened);
    // Runs the message loop until `open` editors have posted their end; answers each.
    void RunUntilClosed(int open);

    struct OpenEditor
    {
        std::wstring strFile;  // the file as opened, for a request of the same file
        HWND hWindow;
    };

    CEditorModule& m_module;
    VX_Smart_Pointer<CHostManager> m_spManager;
    VX_Smart_Pointer<VX_Thin_Plot_Config_Manager_Imp> m_spServices;
    // Open modeless editors by the address TabrixEx answered.
    std::map<INT_PTR, OpenEditor> m_openEditors;
};
