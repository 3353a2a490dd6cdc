#pragma once
// The state and behaviour behind one tab control window: a single row of tabs at the
// top, the selected one raised and joined to the page area below.
#include <string>
#include <vector>

#include "platform/ctl/TabControl.h"

class CDC;

class TabControlWindow
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    struct Tab
    {
        std::wstring text;
        int image = -1;
        LPARAM param = 0;
        DWORD state = 0;
    };

    explicit TabControlWindow(HWND hwnd) : m_hwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    DWORD Style() const;
    int Count() const { return static_cast<int>(m_tabs.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // Items.
    LRESULT InsertItem(int index, const TCITEM* item);
    BOOL DeleteItem(int index);
    void DeleteAllItems();
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, const TCITEM* item);

    // Selection and focus; the user's changes ask the parent first.
    int SetCurSel(int index);
    bool SelectByUser(int index);
    void MoveByUser(int step, bool wrap);

    // Geometry.
    int TabHeight() const;
    int StripHeight() const { return TabHeight() + kRaise; }
    int TabWidth(const Tab& tab) const;
    CRect ItemRect(int index) const;
    CRect DrawnRect(int index) const;  // the selected tab stands out a little
    int HitTest(CPoint client, UINT* flags) const;
    void AdjustRect(BOOL larger, RECT* rect) const;

    // Input.
    void OnButtonDown(CPoint client);
    bool OnKeyDown(UINT vk);

    void Paint(CDC& dc) const;
    void PaintTab(CDC& dc, int index) const;

    static constexpr int kRaise = 2;       // how far the selected tab rises above the others
    static constexpr int kPaddingX = 6;    // text inset on each side of a tab
    static constexpr int kPageMargin = 4;  // the display area's inset from the frame

    HWND m_hwnd;
    std::vector<Tab> m_tabs;
    int m_curSel = -1;
    int m_curFocus = -1;
    HFONT m_font = nullptr;
    HIMAGELIST m_images = nullptr;
    bool m_hasFocus = false;
    bool m_clickPending = false;
};
