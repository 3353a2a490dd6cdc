#pragma once
// A page of a framework tab dialog: created from its template as a borderless child of
// the main dialog (keyboard navigation runs on into it), shown while its tab is active,
// told when it is activated, asked before it is left, and resized with the main dialog.
#include <memory>

#include "platform/dlg/DialogTemplate.h"
#include "src/framework/FenuiDialog.h"

class CFenuiTab;
class CFenuiTabMainDialog;

// Sent (never posted) to every page after the framework has resized it.
constexpr UINT WM_FENUI_RESIZEPAGE = WM_USER + 300;

class CFenuiTabChildDialog : public CFenuiDialog
{
    DECLARE_DYNAMIC(CFenuiTabChildDialog)
public:
    explicit CFenuiTabChildDialog(CFenuiTabMainDialog* pMainDialog = nullptr, HINSTANCE hInstance = nullptr);
    ~CFenuiTabChildDialog() override;

    // The tab control that shows the page; null until the page was added to one.
    CFenuiTab* GetOrvexTabPointer() const { return m_pTab; }

    void SetDirty(BOOL bDirty = TRUE) { m_bDirty = bDirty; }
    BOOL IsDirty() const { return m_bDirty; }

    // The page becomes the active page (TRUE, after it was shown) or stops being it
    // (FALSE, before it is hidden).
    virtual void OnTabActivation(BOOL bActivate);
    // Asked before the page is left; FALSE keeps it active.
    virtual BOOL OnTabChanging();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Creates the page window from template nIDTemplate as a hidden child of pParent.
    BOOL CreatePage(UINT nIDTemplate, CWnd* pParent, CFenuiTab* pTab);

protected:
    // The framework's resize-page message: lays the registered controls out for the
    // page's new size. Answers 0.
    LRESULT OnResizePage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    static std::unique_ptr<DialogTemplate> MakePageTemplate(const DialogTemplate& source);

    CFenuiTab* m_pTab = nullptr;
    BOOL m_bDirty = FALSE;
    std::unique_ptr<DialogTemplate> m_pPageTemplate;
};
