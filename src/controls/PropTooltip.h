#pragma once
// The pale-yellow tip that shows a grid cell's whole description, word-wrapped to the
// cell's width, right over the cell. Armed by its editor while the pointer rests on the
// cell; a timer shows it and hides it again once the pointer has left the cell.
#include "platform/base/Rect.h"
#include "platform/mfc/Wnd.h"

class CPropTooltip : public CWnd
{
    DECLARE_DYNAMIC(CPropTooltip)
public:
    static constexpr UINT_PTR kTipTimerID = 2;
    static constexpr UINT kTipDelayMs = 300;
    static constexpr COLORREF kTipColor = 0xE1FFFF;  // red 255, green 255, blue 225

    CPropTooltip() = default;

    // The pop-up window, owned by pOwner (the grid), hidden at (0, 0) with size 1 x 1.
    BOOL CreateTip(CWnd* pOwner);
    // Back to idle: hidden, no timer, not armed.
    void HideTip();
    // The window the tip works for (the grid). The window system makes a pop-up's owner
    // the top-level window, so the grid is remembered here.
    void SetOwner(CWnd* pOwner) { m_hWndOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr; }
    CWnd* GetOwner() const;

    CRect m_rcHot;  // the cell, in m_pHotOwner's client coordinates
    UINT_PTR m_nTipTimer = 0;
    CWnd* m_pHotOwner = nullptr;  // the grid
    BOOL m_bArmed = FALSE;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    LRESULT OnMiddleButtonDown(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    HWND m_hWndOwner = nullptr;

    BOOL PointerInHotRect() const;
    HFONT PaintFont() const;
};
