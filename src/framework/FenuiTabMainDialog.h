#pragma once
// The main dialog of a framework tab dialog: it holds a CFenuiTab, usually stretched
// with the dialog, whose pages follow every change of the dialog's size.
#include "src/framework/FenuiDialog.h"

class CFenuiTab;

class CFenuiTabMainDialog : public CFenuiDialog
{
    DECLARE_DYNAMIC(CFenuiTabMainDialog)
public:
    explicit CFenuiTabMainDialog(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);

    // The dialog's tab control: the first child window attached to a CFenuiTab.
    CFenuiTab* GetTabControl() const;

    void OnOK() override;
    void OnCancel() override;
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the dialog switch pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
