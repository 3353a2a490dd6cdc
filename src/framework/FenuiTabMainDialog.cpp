/*
 * Connects a dialog with the tab control among its children: Ctrl+Tab is handed to the control,
 * and a resize makes it fit its pages again. No pointer to the control is stored; GetTabControl
 * searches the child windows on each call, and its callers carry on without one.
 */
#include "src/framework/FenuiTabMainDialog.h"

#include "src/framework/FenuiTab.h"

IMPLEMENT_DYNAMIC(CFenuiTabMainDialog, CFenuiDialog)

BEGIN_MESSAGE_MAP(CFenuiTabMainDialog, CFenuiDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFenuiTabMainDialog::CFenuiTabMainDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hInstance)
    : CFenuiDialog(nIDTemplate, pParent, hInstance)
{}

CFenuiTab* CFenuiTabMainDialog::GetTabControl() const
{
    if (!m_hWnd)
        return nullptr;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Matches only a child whose handle has a permanent CFenuiTab object; the first in Z order
        // wins.
        if (CFenuiTab* pTab = DYNAMIC_DOWNCAST(CFenuiTab, CWnd::FromHandlePermanent(hChild)))
            return pTab;
    }
    return nullptr;
}

void CFenuiTabMainDialog::OnOK() { EndDialog(IDOK); }

void CFenuiTabMainDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CFenuiTabMainDialog::PreTranslateMessage(MSG* pMsg)
{
    // GetKeyState is negative while the key is held. The window test takes in controls inside the
    // pages, since IsChild covers descendants at any depth.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0 && m_hWnd &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
    {
        if (CFenuiTab* pTab = GetTabControl())
        {
            // The tab control moves the selection as for a click: the page being left
            // may refuse.
            pTab->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            // Stops the key here, so the focused control does not get it as well.
            return TRUE;
        }
    }
    return CFenuiDialog::PreTranslateMessage(pMsg);
}

void CFenuiTabMainDialog::OnSize(UINT nType, int cx, int cy)
{
    // The base class goes first: it moves the tab control by its rules, and ArrangePages then
    // measures the display area from the control's new size.
    CFenuiDialog::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED)
        return;
    if (CFenuiTab* pTab = GetTabControl())
        pTab->ArrangePages(TRUE);
}
