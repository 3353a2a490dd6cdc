#pragma once
// The editor module's application object: what the module sets up when the host loads
// it (keyboard hook, OLE, resource library, reserved names) and undoes when unloaded.
#include "platform/base/String.h"
#include "platform/mfc/WinApp.h"

class CTabrixApp : public CWinApp
{
public:
    CTabrixApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The result of OLE initialisation; OLE is uninitialised at the end only after S_OK.
    HRESULT m_hrOleInit;

private:
    bool LoadResourceLibrary();
    void FreeResourceLibrary();
    static void BuildReservedNames();

    HINSTANCE m_hResourceLibrary = nullptr;
    CString m_strAppName;
};

// The editor runs inside the host's message loop, so its dialogs never get to
// pre-translate keyboard messages there; this message-retrieval hook gives them the chance.
LRESULT DialogMessageHook(int nCode, WPARAM wParam, LPARAM lParam);

// The module's application object; null while the module is not loaded.
CTabrixApp* GetTabrixApp();
