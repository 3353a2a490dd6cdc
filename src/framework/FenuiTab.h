#pragma once
// The tab control of a framework main dialog: one tab per page, the pages placed in the
// control's display area, and the switch between pages that asks the page being left
// first (OnTabChanging) and tells both pages (OnTabActivation).
#include <vector>

#include "platform/mfc/Wnd.h"

class CFenuiTabChildDialog;
class CFenuiTabMainDialog;

class CFenuiTab : public CWnd
{
    DECLARE_DYNAMIC(CFenuiTab)
public:
    CFenuiTab();

    // Inserts tab nIndex (clamped to the end) with the title string nTitleID of the
    // current resource module and creates pPage from template nPageTemplateID as a hidden
    // child of the main dialog. FALSE, with nothing added, when the page cannot be made.
    BOOL AddTab(int nIndex, UINT nTitleID, UINT nPageTemplateID, CFenuiTabChildDialog* pPage);
    // Makes tab nIndex active, unless the active page refuses to be left: then the old
    // tab stays selected and the answer is FALSE. FALSE for an index out of range.
    BOOL SetActiveTab(int nIndex);
    // The active tab, -1 when none.
    int GetActiveTab() const { return m_nActive; }
    CFenuiTabMainDialog* GetMainDialog() const;

    int GetPageCount() const { return static_cast<int>(m_aPages.size()); }
    CFenuiTabChildDialog* GetPage(int nIndex) const;

    // The display area in the main dialog's client coordinates.
    CRect GetPageRect() const;
    // Puts every page in the display area; the pages whose size changed are told with
    // the resize-page message when bNotify is set.
    void ArrangePages(BOOL bNotify);

protected:
    void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPaint();
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void SwitchTo(int nIndex);
    void PlacePage(CFenuiTabChildDialog* pPage, const CRect& rcPage, BOOL bNotify);
    BOOL ActivePageAllowsLeaving() const;

    std::vector<CFenuiTabChildDialog*> m_aPages;
    int m_nActive = -1;
};
