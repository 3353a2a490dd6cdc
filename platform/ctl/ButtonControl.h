#pragma once
// State and behaviour of one "Button" window.
#include "platform/base/Rect.h"
#include "platform/ctl/Button.h"

class CDC;

class ButtonControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static void RegisterClass();

private:
    explicit ButtonControl(HWND hwnd) : m_hwnd(hwnd) {}
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    DWORD Style() const;
    DWORD Type() const { return Style() & BS_TYPEMASK; }
    bool IsPushType() const;
    bool IsCheckType() const;
    bool IsRadioType() const;
    bool IsFocused() const;

    void Notify(WORD code);
    void SetPushed(bool pushed);
    void SetCheck(WPARAM check);
    // The click itself: the automatic styles change their check, then BN_CLICKED.
    void Click();
    void CheckInGroup();
    LRESULT DialogCode() const;

    void OnButtonDown(bool doubleClick);
    void OnButtonUp(CPoint client);
    void Paint();
    void PaintPush(CDC& dc, const CRect& client);
    void PaintCheckOrRadio(CDC& dc, const CRect& client);
    void PaintGroup(CDC& dc, const CRect& client);
    void PaintOwnerDrawn(HDC hdc, const CRect& client);
    HBRUSH Background(CDC& dc, UINT ctlColorMsg);
    void DrawLabel(CDC& dc, CRect rect, UINT format, bool focusRect);

    HWND m_hwnd;
    WPARAM m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_mouseDown = false;  // pressed with the mouse, capture held
    bool m_spaceDown = false;  // pressed with the space bar
};
