#pragma once
// The combo box's state and behaviour: a selection field with a button, and a drop-down
// list (a ListBoxControl in a popup window) that opens below the box, or above it when
// the screen has no room. Only the drop-down list kind is built: the box shows the
// selected item and has no edit field.
#include <string>

#include "platform/base/Rect.h"
#include "platform/ctl/ListBoxControl.h"
#include "platform/win/WinApi.h"

class ComboBoxControl : public ListBoxHost
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static ComboBoxControl* FromHandle(HWND hwnd);

    ComboBoxControl(HWND hwnd, const CREATESTRUCT& cs);

    // ListBoxHost.
    void OnListChosen(int index) override;
    void OnListClickOutside(POINT screen) override;
    void OnListCaptureLost() override;
    HWND NotifyWindow() const override { return GetParent(m_hwnd); }
    HWND ItemWindow() const override { return m_hwnd; }
    UINT ControlId() const override { return static_cast<UINT>(GetDlgCtrlID(m_hwnd)); }

private:
    enum class CloseReason
    {
        Chosen,
        Cancelled,
        Program
    };

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Forward(UINT msg, WPARAM wParam, LPARAM lParam);
    bool OwnerDrawn() const;
    ListBoxControl* List() const { return ListBoxControl::FromHandle(m_list); }
    int CurSel() const;
    std::wstring ItemText(int index) const;

    void OnCreate(const CREATESTRUCT& cs);
    void MeasureItems();
    void UpdateHeights();
    int ClosedHeight() const;
    CRect DroppedRect() const;  // screen coordinates of the list when open
    int ListRows() const;

    void DropDown(bool buttonHeld);
    void CloseUp(CloseReason reason);
    void SelectByUser(int index);
    void Notify(WORD code);

    bool OnKeyDown(UINT vk, bool alt);
    void OnChar(wchar_t ch);
    void OnWheel(short delta);
    void OnButtonDown();

    CRect FieldRect() const;
    CRect ButtonRect() const;
    void Paint();
    void DrawField(HDC hdc, const CRect& field);
    void DrawButton(HDC hdc, const CRect& button);

    HWND m_hwnd;
    HWND m_list = nullptr;
    DWORD m_style;
    HFONT m_font;
    int m_fieldHeight = 15;
    int m_droppedHeight = 0;  // list height asked for at creation (the window height beyond the box)
    int m_droppedWidth = 0;
    int m_minVisible = 30;
    bool m_minVisibleSet = false;
    bool m_fieldHeightSet = false;
    bool m_focused = false;
    bool m_dropped = false;
    bool m_closing = false;
    bool m_sizing = false;
    int m_selAtDrop = -1;    // put back when the drop-down is cancelled
    int m_notifiedSel = -1;  // the selection the owner last heard of
};
