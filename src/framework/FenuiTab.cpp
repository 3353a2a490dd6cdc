/*
 * Keeps a tab control and its page dialogs in step: a page's index in m_aPages is its tab's index,
 * and m_nActive is the page shown, or -1. Pages are siblings of the control, children of the same
 * dialog, so they are placed in that dialog's coordinates. A switch by SetActiveTab and one by the
 * user both ask the active page first and end in SwitchTo. AddTab only adds a hidden page; showing
 * the first one takes a switch as well. The page objects are not deleted here.
 */
#include "src/framework/FenuiTab.h"

#include <algorithm>
#include <string>

#include "platform/ctl/TabControl.h"
#include "platform/win/Resource.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/framework/FenuiTabMainDialog.h"

IMPLEMENT_DYNAMIC(CFenuiTab, CWnd)

BEGIN_MESSAGE_MAP(CFenuiTab, CWnd)
    ON_NOTIFY_REFLECT(TCN_SELCHANGING, &CFenuiTab::OnSelChanging)
    ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, &CFenuiTab::OnSelChange)
    ON_WM_PAINT()
    ON_MESSAGE(WM_NCHITTEST, &CFenuiTab::OnNcHitTest)
END_MESSAGE_MAP()

CFenuiTab::CFenuiTab() = default;

CFenuiTabMainDialog* CFenuiTab::GetMainDialog() const
{
    // Only the permanent handle map is searched, so no temporary wrapper is returned; a parent of
    // another class gives null.
    return m_hWnd ? DYNAMIC_DOWNCAST(CFenuiTabMainDialog, CWnd::FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

CFenuiTabChildDialog* CFenuiTab::GetPage(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetPageCount())
        return nullptr;
    return m_aPages[static_cast<size_t>(nIndex)];
}

BOOL CFenuiTab::AddTab(int nIndex, UINT nTitleID, UINT nPageTemplateID, CFenuiTabChildDialog* pPage)
{
    CWnd* pMainDialog = m_hWnd ? GetParent() : nullptr;
    // A page may be added once only, and it must not have a window yet, because CreatePage makes
    // it.
    if (!pPage || !pMainDialog || pPage->m_hWnd || std::find(m_aPages.begin(), m_aPages.end(), pPage) != m_aPages.end())
        return FALSE;
    // With three pages, 10 becomes 3 and appends, while -1 becomes 0 and inserts at the front.
    nIndex = std::clamp(nIndex, 0, GetPageCount());

    // The window comes before the tab, so a page that cannot be created leaves the control
    // unchanged.
    if (!pPage->CreatePage(nPageTemplateID, pMainDialog, this))
        return FALSE;
    std::wstring title;
    LoadStringResource(nullptr, nTitleID, title);
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = title.data();
    item.lParam = reinterpret_cast<LPARAM>(pPage);
    // A negative answer means no tab was inserted; the window just made is destroyed so that no
    // page exists without a tab.
    if (SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&item)) < 0)
    {
        pPage->DestroyWindow();
        return FALSE;
    }
    m_aPages.insert(m_aPages.begin() + nIndex, pPage);
    // Keeps m_nActive on the same page: with page 1 active, inserting at 0 or 1 makes it 2,
    // inserting at 2 leaves it. The value -1 stays, as nIndex is never negative here.
    if (m_nActive >= nIndex)
        ++m_nActive;
    PlacePage(pPage, GetPageRect(), FALSE);
    return TRUE;
}

CRect CFenuiTab::GetPageRect() const
{
    CRect rc;
    if (!m_hWnd)
        return rc;
    GetClientRect(&rc);
    // With FALSE the message turns the control's rectangle into the display area below or beside
    // the tabs; the result is still in the control's own coordinates until it is mapped to the
    // parent.
    SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rc)));
    if (CWnd* pParent = GetParent())
        MapWindowPoints(pParent, &rc);
    return rc;
}

void CFenuiTab::PlacePage(CFenuiTabChildDialog* pPage, const CRect& rcPage, BOOL bNotify)
{
    if (!pPage->m_hWnd)
        return;
    CRect rcNow;
    pPage->GetWindowRect(&rcNow);
    GetParent()->ScreenToClient(&rcNow);
    // Compared before the move and by size only: a page that merely changes position gets no
    // resize message.
    const bool bResized = rcNow.Size() != rcPage.Size();
    // Right after the tab control in the Z order: Tab moves from the tabs into the page,
    // and the page is drawn over the control's display area.
    pPage->SetWindowPos(this, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(), SWP_NOACTIVATE);
    if (bNotify && bResized)
        pPage->SendMessage(WM_FENUI_RESIZEPAGE, 0, 0);
}

void CFenuiTab::ArrangePages(BOOL bNotify)
{
    const CRect rcPage = GetPageRect();
    for (CFenuiTabChildDialog* pPage : m_aPages)
        PlacePage(pPage, rcPage, bNotify);
}

BOOL CFenuiTab::ActivePageAllowsLeaving() const
{
    CFenuiTabChildDialog* pActive = GetPage(m_nActive);
    return !pActive || pActive->OnTabChanging();
}

BOOL CFenuiTab::SetActiveTab(int nIndex)
{
    if (!m_hWnd || nIndex < 0 || nIndex >= GetPageCount())
        return FALSE;
    // Choosing the active tab again succeeds without asking the page whether it may be left.
    if (nIndex == m_nActive)
        return TRUE;
    if (!ActivePageAllowsLeaving())
    {
        SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(m_nActive), 0);
        return FALSE;
    }
    // TCM_SETCURSEL sends neither TCN_SELCHANGING nor TCN_SELCHANGE, so the page was asked above
    // and the switch must be made by hand.
    SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    SwitchTo(nIndex);
    return TRUE;
}

void CFenuiTab::SwitchTo(int nIndex)
{
    CFenuiTabChildDialog* pOld = GetPage(m_nActive);
    CFenuiTabChildDialog* pNew = GetPage(nIndex);
    // Also ends the call when both are null, as with no active page and an index of -1.
    if (pOld == pNew)
        return;
    if (pOld)
    {
        pOld->OnTabActivation(FALSE);
        // The focus must not stay in a hidden page.
        const HWND hFocus = ::GetFocus();
        // IsChild does not count a window as its own child, so the page's handle is compared
        // separately.
        const bool bFocusInPage = hFocus && (hFocus == pOld->m_hWnd || ::IsChild(pOld->m_hWnd, hFocus));
        pOld->ShowWindow(SW_HIDE);
        if (bFocusInPage)
            SetFocus();
    }
    // Changed between the two notifications: the old page still finds itself active in
    // OnTabActivation(FALSE), and the new one already does in OnTabActivation(TRUE).
    m_nActive = nIndex;
    if (pNew)
    {
        PlacePage(pNew, GetPageRect(), TRUE);
        pNew->ShowWindow(SW_SHOW);
        pNew->OnTabActivation(TRUE);
    }
}

// Answered here: the answer must reach the tab control, which keeps the old tab on TRUE.
void CFenuiTab::OnSelChanging(NMHDR*, LRESULT* pResult) { *pResult = ActivePageAllowsLeaving() ? FALSE : TRUE; }

// The page being left has already agreed in OnSelChanging, and the control's selection has moved,
// so TCM_GETCURSEL gives the new tab. Under ON_NOTIFY_REFLECT_EX the answer FALSE lets the parent
// receive the notification too.
BOOL CFenuiTab::OnSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    SwitchTo(static_cast<int>(SendMessage(TCM_GETCURSEL, 0, 0)));
    return FALSE;
}

// Siblings are not clipped: what the control paints over its display area is painted
// again by the page above it.
void CFenuiTab::OnPaint()
{
    CRect rcUpdate;
    // Has to be read before Default, because painting validates the window and leaves no update
    // rectangle to ask for.
    const BOOL bHasUpdate = ::GetUpdateRect(m_hWnd, &rcUpdate, FALSE);
    Default();
    CFenuiTabChildDialog* pActive = GetPage(m_nActive);
    if (!bHasUpdate || !pActive || !pActive->m_hWnd || !pActive->IsWindowVisible())
        return;
    MapWindowPoints(pActive, &rcUpdate);
    pActive->RedrawWindow(&rcUpdate, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The page lies below the control in the Z order (see PlacePage); the mouse goes through
// the display area to it.
LRESULT CFenuiTab::OnNcHitTest(WPARAM, LPARAM lParam)
{
    const LRESULT hit = Default();
    CFenuiTabChildDialog* pActive = GetPage(m_nActive);
    if (hit != HTCLIENT || !pActive || !pActive->m_hWnd || !pActive->IsWindowVisible())
        return hit;
    // WM_NCHITTEST carries screen coordinates. Only points in the display area become
    // HTTRANSPARENT; the tabs keep HTCLIENT and so still take clicks.
    CPoint point = CPoint::FromLParam(lParam);
    ScreenToClient(&point);
    CRect rcDisplay;
    GetClientRect(&rcDisplay);
    SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rcDisplay)));
    return rcDisplay.PtInRect(point) ? HTTRANSPARENT : hit;
}
