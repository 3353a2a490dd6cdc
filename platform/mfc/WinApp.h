#pragma once
// The application object. Constructing one (a static object of a module) registers it
// with the loader: InitInstance runs when the module is loaded, ExitInstance when it is
// unloaded, each in the module's own state (its instance and resource handles). When
// InitInstance answers FALSE the module does not load: ExitInstance runs at once and
// LoadLibrary answers null.
#include "platform/mfc/CmdTarget.h"
#include "platform/win/ModuleState.h"

class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop of a program's application object; answers ExitInstance's result.
    virtual int Run();
    // Offers the message to the window it is for and that window's parents.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnIdle(long lCount);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // This module's state; its instance and resource handles are set when it is loaded.
    ModuleState& GetModuleState() { return m_moduleState; }
    // InitInstance ran and succeeded.
    bool IsStarted() const { return m_started; }

private:
    static void OnModuleEntry(HMODULE module, bool attach, void* app);
    void Attach(HMODULE module);
    void Detach();

    ModuleState m_moduleState;
    bool m_started = false;
    bool m_attached = false;
    int m_exitCode = 0;
};

// The application object of the current module state (null when the module has none).
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();
ModuleState* AfxGetModuleState();
// The state of the module the calling code is in.
ModuleState* AfxModuleStateOfAddress(const void* address);
namespace afx_detail
{
namespace
{
// One per module (internal linkage), so its address tells which module asks.
inline const char kModuleAnchor = 0;
}  // namespace
}  // namespace afx_detail
#define AfxGetStaticModuleState() AfxModuleStateOfAddress(&afx_detail::kModuleAnchor)
// Switches to a module's state for the rest of the scope.
#define AFX_MANAGE_STATE(pModuleState) ScopedModuleState afxManagedModuleState(pModuleState)

int AfxMessageBox(LPCTSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));
