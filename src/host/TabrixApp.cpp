#include "src/host/TabrixApp.h"

#include "platform/base/String.h"
#include "platform/dlg/MessageBox.h"
#include "platform/ole/Ole.h"
#include "platform/win/Module.h"
#include "platform/win/UserLanguage.h"
#include "platform/win/WinApi.h"
#include "src/host/ReservedNames.h"
#include "src/main/ColorDialog.h"

namespace
{
constexpr const wchar_t* kResourceLibraryName = L"tabrixres.dll";
// Until the resource library is loaded.
constexpr const wchar_t* kEditorName = L"Plot Style Table Editor";

enum : UINT
{
    IDS_EDITOR_NAME = 11,
    IDS_OLE_INIT_FAILED = 100,
    IDS_STANDARD_STYLE_NAME = 128,
    IDS_BY_LAYER_NAME = 145,
    IDS_BY_BLOCK_NAME = 146,
};

CTabrixApp theApp;

HHOOK g_hDialogMessageHook = nullptr;
ModuleState* g_pHookModuleState = nullptr;

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

bool IsMessagePreTranslated(UINT message)
{
    return message <= WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR;
}
}  // namespace

CTabrixApp* GetTabrixApp() { return &theApp; }

// The name captions the class library's own messages (refused values, for example).
CTabrixApp::CTabrixApp() : CWinApp(kEditorName), m_hrOleInit(E_FAIL) {}

BOOL CTabrixApp::InitInstance()
{
    g_pHookModuleState = &GetModuleState();
    if (g_hDialogMessageHook == nullptr)
        g_hDialogMessageHook = SetWindowsHookEx(WH_GETMESSAGE, &DialogMessageHook, nullptr, GetCurrentThreadId());

    // The resource library comes before OLE so that the failure below has its text;
    // without the library there is no text to show, and the module does not start.
    if (!LoadResourceLibrary())
        return FALSE;

    m_hrOleInit = OleInitialize(nullptr);
    if (m_hrOleInit != S_OK && m_hrOleInit != S_FALSE)
    {
        MessageBox(nullptr, ResourceText(IDS_OLE_INIT_FAILED), nullptr, MB_OK);
        return FALSE;
    }
    // Nothing to do for control containment: this platform embeds no foreign controls.

    BuildReservedNames();
    return CWinApp::InitInstance();
}

int CTabrixApp::ExitInstance()
{
    FreeColorDialogLibrary();
    if (g_hDialogMessageHook != nullptr)
    {
        UnhookWindowsHookEx(g_hDialogMessageHook);
        g_hDialogMessageHook = nullptr;
    }
    FreeResourceLibrary();
    if (m_hrOleInit == S_OK)
        OleUninitialize();
    m_hrOleInit = E_FAIL;
    g_reservedNames.Clear();
    return CWinApp::ExitInstance();
}

bool CTabrixApp::LoadResourceLibrary()
{
    // The library in the user's language when there is one, as satellites are chosen.
    m_hResourceLibrary = LoadLanguageLibrary(kResourceLibraryName);
    if (m_hResourceLibrary == nullptr)
        return false;
    AfxSetResourceHandle(m_hResourceLibrary);
    // The class library's own messages are captioned in the same language.
    if (m_strAppName.LoadString(IDS_EDITOR_NAME))
        m_pszAppName = m_strAppName;
    return true;
}

void CTabrixApp::FreeResourceLibrary()
{
    AfxSetResourceHandle(m_hInstance);
    m_pszAppName = kEditorName;
    if (m_hResourceLibrary != nullptr)
        FreeLibrary(m_hResourceLibrary);
    m_hResourceLibrary = nullptr;
}

void CTabrixApp::BuildReservedNames()
{
    g_reservedNames.Build(ResourceText(IDS_BY_LAYER_NAME), ResourceText(IDS_BY_BLOCK_NAME),
                          ResourceText(IDS_STANDARD_STYLE_NAME));
}

LRESULT DialogMessageHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    AFX_MANAGE_STATE(g_pHookModuleState);
    MSG* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode >= 0 && wParam == PM_REMOVE && pMsg != nullptr && IsMessagePreTranslated(pMsg->message))
    {
        CWinApp* pApp = AfxGetApp();
        if (pApp != nullptr && pApp->PreTranslateMessage(pMsg))
        {
            pMsg->message = WM_NULL;
            pMsg->wParam = 0;
            pMsg->lParam = 0;
            if (!IsWindow(pMsg->hwnd))
                pMsg->hwnd = nullptr;
        }
    }
    return CallNextHookEx(g_hDialogMessageHook, nCode, wParam, lParam);
}
