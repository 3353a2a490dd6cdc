/*
 * Creates a tab page from a restyled copy of its dialog template and lays its controls out again
 * when the tab control reports a new size. CreatePage looks the template up, has MakePageTemplate
 * adapt the copy and creates the window from that. Derived pages override OnTabActivation and
 * OnTabChanging; the defaults do nothing and let the page be left.
 */
#include "src/framework/FenuiTabChildDialog.h"

#include "platform/dlg/Dialog.h"
#include "src/framework/FenuiTab.h"
#include "src/framework/FenuiTabMainDialog.h"

IMPLEMENT_DYNAMIC(CFenuiTabChildDialog, CFenuiDialog)

BEGIN_MESSAGE_MAP(CFenuiTabChildDialog, CFenuiDialog)
    ON_MESSAGE(WM_FENUI_RESIZEPAGE, &CFenuiTabChildDialog::OnResizePage)
END_MESSAGE_MAP()

namespace
{
// What a page template may not keep: it sits inside the main dialog without a frame.
constexpr DWORD kFrameStyles = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_BORDER | WS_DLGFRAME |
                               WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE | DS_MODALFRAME | DS_CENTER | DS_SYSMODAL |
                               DS_SETFOREGROUND;
constexpr DWORD kFrameExStyles =
    WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
}  // namespace

// The template number is 0 for now; CreatePage stores the real one.
CFenuiTabChildDialog::CFenuiTabChildDialog(CFenuiTabMainDialog* pMainDialog, HINSTANCE hInstance)
    : CFenuiDialog(0, pMainDialog, hInstance)
{}

CFenuiTabChildDialog::~CFenuiTabChildDialog()
{
    // Ends the window while the object is still there to receive its last messages.
    if (m_hWnd)
        DestroyWindow();
}

void CFenuiTabChildDialog::OnTabActivation(BOOL) {}

BOOL CFenuiTabChildDialog::OnTabChanging() { return TRUE; }

std::unique_ptr<DialogTemplate> CFenuiTabChildDialog::MakePageTemplate(const DialogTemplate& source)
{
    auto pTemplate = std::make_unique<DialogTemplate>(source);
    // Removing WS_VISIBLE keeps the page hidden until its tab is activated. WS_CHILD puts it
    // inside the main dialog, and DS_CONTROL lets the Tab key move between that dialog's controls
    // and the page's.
    pTemplate->style = (pTemplate->style & ~kFrameStyles) | WS_CHILD | DS_CONTROL;
    pTemplate->exStyle &= ~kFrameExStyles;
    pTemplate->x = 0;
    pTemplate->y = 0;
    pTemplate->title.clear();
    return pTemplate;
}

BOOL CFenuiTabChildDialog::CreatePage(UINT nIDTemplate, CWnd* pParent, CFenuiTab* pTab)
{
    if (m_hWnd || !pParent)
        return FALSE;
    const DialogTemplate* pSource = FindDialogTemplate(m_hTemplateInstance, nIDTemplate);
    if (!pSource)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    // Held in a member, so the template given to CreateIndirect outlives this call.
    m_pPageTemplate = MakePageTemplate(*pSource);
    // Set before the window is created, so that code running during creation can already reach the
    // tab control; taken back when creation fails.
    m_pTab = pTab;
    if (!CreateIndirect(m_pPageTemplate.get(), pParent))
    {
        m_pTab = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CFenuiTabChildDialog::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+Tab switches pages: it belongs to the main dialog, not to the page's own
    // keyboard navigation.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    return CFenuiDialog::PreTranslateMessage(pMsg);
}

LRESULT CFenuiTabChildDialog::OnResizePage(WPARAM, LPARAM)
{
    ArrangeControls();
    return 0;
}
