// A module with an application object: it reports its start and end through the
// thread's queue and finds its own string resource from an entry point.
#include <cstdlib>
#include <cwchar>

#include "platform/base/String.h"
#include "platform/mfc/WinApp.h"
#include "platform/win/Resource.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr UINT kAppStarted = WM_APP + 50;
constexpr UINT kAppStopped = WM_APP + 51;

const char kGreeting[] = "Hello from the application module";
const ResourceEntry kEntries[] = {{ResourceType::String, 9, kGreeting, sizeof(kGreeting) - 1}};
const ResourceTable kTable = {kEntries, 1};

class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp(L"Test application") {}

    BOOL InitInstance() override
    {
        PostThreadMessage(GetCurrentThreadId(), kAppStarted, reinterpret_cast<WPARAM>(AfxGetInstanceHandle()),
                          AfxGetApp() == this ? 1 : 0);
        // The load test's way to make the start fail.
        if (std::getenv("TABRIX_TEST_APP_REFUSES"))
            return FALSE;
        return CWinApp::InitInstance();
    }

    int ExitInstance() override
    {
        PostThreadMessage(GetCurrentThreadId(), kAppStopped, reinterpret_cast<WPARAM>(AfxGetInstanceHandle()),
                          AfxGetApp() == this ? 1 : 0);
        return CWinApp::ExitInstance();
    }
};

CTestApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) const ResourceTable* TabrixResourceTable() { return &kTable; }

// As an entry point of a module does: its own state for the call, so its own resources.
extern "C" __attribute__((visibility("default"))) int TestAppGreeting(wchar_t* buffer, int max)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CString text;
    if (!text.LoadString(9) || max <= 0)
        return 0;
    std::wcsncpy(buffer, text.GetString(), static_cast<size_t>(max - 1));
    buffer[max - 1] = L'\0';
    return text.GetLength();
}

extern "C" __attribute__((visibility("default"))) const wchar_t* TestAppNameInItsState()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetAppName();
}
