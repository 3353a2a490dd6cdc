#pragma once
// Tips over truncated items, shared by the framework's control bases: when the pointer
// rests on an item (OnHitTipRect) whose content (GetContentExtent) is wider than the
// place it has (OnGetTipRect), a pale tip window shows the whole text (OnGetTipText)
// over the item, drawn by OnDrawTip and OnDrawTipText. Tips are on while the dialog
// holding the control has a tip mode (CFenuiBaseDialog::SetUseTips).
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/gdi/DC.h"
#include "platform/win/WinApi.h"

class CWnd;
class CFenuiTipWindow;

class CFenuiTips
{
public:
    // The pointer has to rest this long on an item before its tip shows.
    static constexpr UINT kTipDelayMs = 400;
    // The control's timer that times the rest (chosen far from the ids controls use).
    static constexpr UINT_PTR kTipTimerID = 0xFE17;
    // Fill of the tip window, pale yellow.
    static constexpr COLORREF kTipColor = 0x00E1FFFF;
    // Where an item's text starts inside its tip rectangle.
    static constexpr int kTextIndent = 2;

    explicit CFenuiTips(CWnd* pControl);
    virtual ~CFenuiTips();
    CFenuiTips(const CFenuiTips&) = delete;
    CFenuiTips& operator=(const CFenuiTips&) = delete;

    // Whether the control shows tips now: its dialog's tip mode is on and it is enabled.
    virtual BOOL OnGetTipSupport();
    // The item under a point of the control's client area; -1 for none.
    virtual int OnHitTipRect(CPoint point);
    // The rectangle an item's content has, in client coordinates; empty for none.
    virtual CRect OnGetTipRect(int nItem);
    virtual CString OnGetTipText(int nItem);
    // Pixels the item's content needs from the left edge of its tip rectangle.
    virtual int GetContentExtent(int nItem);
    // Paints the tip window's background and frame.
    virtual void OnDrawTip(CDC* pDC, const CRect& rcTip);
    virtual void OnDrawTipText(CDC* pDC, const CRect& rcText, const CString& strText);
    // Sees every message of the control first; TRUE when it took one (its own timer).
    virtual BOOL DoFenuiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    void HideTip();
    BOOL IsTipVisible() const;
    // The item whose tip shows, -1 when none.
    int GetTipItem() const { return m_nTipItem; }
    // The tip's rectangle in client coordinates as OnGetTipRect gave it.
    const CRect& GetTipRect() const { return m_rcTip; }
    CFenuiTipWindow* GetTipWindow() const { return m_pTipWindow; }

    // The rules: a tip is due when the content is wider than its rectangle; the tip window
    // covers the item's rectangle, grows to hold the text and stays on the screen.
    static bool IsTruncated(int nContentExtent, const CRect& rcItem);
    static CRect PlaceTipWindow(const CRect& rcItemScreen, CSize sizeText, const CRect& rcScreen);

protected:
    // Follows the pointer: a new item arms the timer, leaving an item hides its tip.
    void TrackTipAt(CPoint point);
    // The width of text in the control's font.
    CSize MeasureText(const CString& strText) const;
    HFONT ControlFont() const;
    CWnd* TipControl() const { return m_pControl; }

private:
    void ShowTipFor(int nItem);
    void OnTipTimer();

    CWnd* m_pControl;
    CFenuiTipWindow* m_pTipWindow = nullptr;
    int m_nHotItem = -1;
    int m_nTipItem = -1;
    CRect m_rcTip;
    bool m_bTimerRunning = false;
};
