#pragma once
// The framework's tip window: a borderless-looking popup above everything that never
// takes activation or the mouse; its owner control draws it.
#include "platform/mfc/Wnd.h"

class CFenuiTips;

class CFenuiTipWindow : public CWnd
{
    DECLARE_DYNAMIC(CFenuiTipWindow)
public:
    explicit CFenuiTipWindow(CFenuiTips* pTips);

    BOOL CreateTip(CWnd* pOwner);
    // Shows strText in a window at rcScreen, without activating it.
    void ShowAt(const CRect& rcScreen, const CString& strText, HFONT hFont);
    void HideTip();
    const CString& GetTipText() const { return m_strText; }

    // The text's place inside a tip window of client rectangle rcClient.
    static CRect TextRect(const CRect& rcClient);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    CFenuiTips* m_pTips;
    CString m_strText;
    HFONT m_hFont = nullptr;
};
