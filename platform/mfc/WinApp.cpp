/*
 * Ties an application object to its module and runs its message loop. The constructor records the
 * object by module state and registers a callback; attaching the module then calls InitInstance,
 * and detaching calls ExitInstance, both with that module's state current. The Afx functions find
 * the application through the current state or a code address, with a fallback when there is none.
 * In Run, messages pass through PreTranslateMessage before being dispatched, and idle work is done
 * while the queue is empty.
 */
#include "platform/mfc/WinApp.h"

#include <dlfcn.h>

#include <map>
#include <string>

#include "platform/base/Utf.h"
#include "platform/dlg/MessageBox.h"
#include "platform/mfc/Wnd.h"
#include "platform/win/Module.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace
{

// Every live application object, by its module state.
std::map<const ModuleState*, CWinApp*>& Apps()
{
    static std::map<const ModuleState*, CWinApp*> apps;
    return apps;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    const HMODULE module = ModuleBeingLoaded();
    m_hInstance = module;
    m_moduleState.instance = module;
    m_moduleState.resources = module;
    Apps()[&m_moduleState] = this;
    RegisterModuleEntry(&CWinApp::OnModuleEntry, this);
}

void CWinApp::OnModuleEntry(HMODULE module, bool attach, void* app)
{
    if (attach)
        static_cast<CWinApp*>(app)->Attach(module);
    else
        static_cast<CWinApp*>(app)->Detach();
}

// The map holds raw pointers, so the entry must go before the object does.
CWinApp::~CWinApp() { Apps().erase(&m_moduleState); }

void CWinApp::Attach(HMODULE module)
{
    // A module loaded again without being unmapped in between comes with a new handle;
    // resources that were its own follow it.
    if (!m_moduleState.resources || m_moduleState.resources == m_moduleState.instance)
        m_moduleState.resources = module;
    m_hInstance = module;
    m_moduleState.instance = module;
    // Set before InitInstance, so that Detach calls ExitInstance even when the start fails.
    m_attached = true;
    // AfxGetApp looks up the current module state, so this one has to be current for InitInstance
    // to find its own application.
    ScopedModuleState state(&m_moduleState);
    m_started = InitInstance() != FALSE;
    // A module whose application does not start is not loaded (ExitInstance still runs).
    if (!m_started)
        RefuseModuleAttach();
}

void CWinApp::Detach()
{
    // A detach without a matching attach does nothing, so ExitInstance runs here at most once per
    // attach.
    if (!m_attached)
        return;
    m_attached = false;
    ScopedModuleState state(&m_moduleState);
    // Whatever a failed start set up is undone as well.
    m_exitCode = ExitInstance();
    m_started = false;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_exitCode; }

int CWinApp::Run()
{
    MSG msg;
    long idle = 0;
    while (true)
    {
        // OnIdle is called with 0, 1, 2 and so on until it returns FALSE or a message arrives;
        // then GetMessage waits. The default returns FALSE at once, giving one call per empty
        // spell.
        while (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++))
        {}
        if (!GetMessage(&msg, nullptr, 0, 0))
        {
            // WM_QUIT carries the exit code, stored before ExitInstance because the default
            // version returns it.
            m_exitCode = static_cast<int>(msg.wParam);
            break;
        }
        idle = 0;
        if (!PreTranslateMessage(&msg))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWnd::WalkPreTranslateTree(nullptr, pMsg); }

BOOL CWinApp::OnIdle(long lCount)
{
    if (lCount == 0)
        CWnd::DeleteTempMap(false);
    return FALSE;
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND owner = GetActiveWindow();
    if (!owner && m_pMainWnd)
        owner = m_pMainWnd->m_hWnd;
    return MessageBox(owner, lpszPrompt, m_pszAppName ? m_pszAppName : L"Message", nType);
}

CWinApp* AfxGetApp()
{
    auto& apps = Apps();
    auto it = apps.find(&CurrentModuleState());
    return it == apps.end() ? nullptr : it->second;
}

LPCTSTR AfxGetAppName()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pszAppName ? app->m_pszAppName : L"Message";
}

ModuleState* AfxGetModuleState() { return &CurrentModuleState(); }

ModuleState* AfxModuleStateOfAddress(const void* address)
{
    Dl_info info{};
    // Finds the file that contains the address and matches it against the applications' module
    // paths; the comparison is exact, so both must be spelled alike.
    if (dladdr(address, &info) && info.dli_fname)
    {
        const std::wstring file = Utf8ToWide(info.dli_fname);
        for (auto& [state, app] : Apps())
        {
            // Without a module handle there is no file name to compare.
            if (!app->m_hInstance)
                continue;
            if (GetModuleFileNameOf(app->m_hInstance) == file)
                return &app->GetModuleState();
        }
    }
    // Code of the program itself: the program's application object, if it has one.
    const HMODULE program = GetModuleHandle(nullptr);
    for (auto& [state, app] : Apps())
        if (app->m_hInstance == program)
            return &app->GetModuleState();
    return &CurrentModuleState();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    return MessageBox(GetActiveWindow(), lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    // A string that cannot be loaded still shows something: id 42 gives "Message 42."
    if (!text.LoadString(nIDPrompt))
        text.Format(L"Message %u.", nIDPrompt);
    // Without a help id, the prompt id stands in for it.
    return AfxMessageBox(text, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
