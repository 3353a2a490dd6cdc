#pragma once
// The list box's state and behaviour. The same class serves a combo box's drop-down list
// (class "ComboLBox"): there a host, the combo box, takes the notifications and decides
// what a click or a key means while the list is open.
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/win/WinApi.h"

// The class of a combo box's drop-down list; its creation parameter is the ListBoxHost.
inline constexpr const wchar_t* kComboListClass = L"ComboLBox";

class ListBoxHost
{
public:
    virtual ~ListBoxHost() = default;
    // The pointer was released over item `index` of the open list.
    virtual void OnListChosen(int index) = 0;
    // A button went down outside the open list; `screen` is where.
    virtual void OnListClickOutside(POINT screen) = 0;
    // The list lost the mouse capture to someone else.
    virtual void OnListCaptureLost() = 0;
    // Where owner-draw and colour requests go, and who they name.
    virtual HWND NotifyWindow() const = 0;
    virtual HWND ItemWindow() const = 0;
    virtual UINT ControlId() const = 0;
};

class ListBoxControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static ListBoxControl* FromHandle(HWND hwnd);

    ListBoxControl(HWND hwnd, const CREATESTRUCT& cs);

    void SetHost(ListBoxHost* host) { m_host = host; }
    // While open as a drop-down, the pointer moves the selection and a release chooses.
    void SetDropped(bool dropped, bool buttonHeld);

    int Count() const { return static_cast<int>(m_items.size()); }
    int CurSel() const;
    // Selects one item (or none for -1) in a single-selection list; no notification.
    void SelectOnly(int index);
    int VisibleRows() const;
    int ItemHeight() const { return m_itemHeight; }
    int PrefixMatch(int after, wchar_t ch) const;
    // The item a key on a single-selection list moves to (-1: the key does not move); a
    // page is `pageRows` rows, or the rows the list shows when that is 0.
    int IndexForKey(UINT vk, int pageRows = 0) const;
    // Height of a client area that shows `rows` items.
    int ClientHeightFor(int rows) const { return rows * m_itemHeight; }

private:
    struct Item
    {
        std::wstring text;
        ULONG_PTR data = 0;
        bool selected = false;
    };

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);

    // Items.
    bool HasStrings() const;
    bool OwnerDrawn() const;
    bool MultiSelect() const;
    bool ValidIndex(WPARAM index) const
    {
        return static_cast<LONG_PTR>(index) >= 0 && static_cast<LONG_PTR>(index) < Count();
    }
    LRESULT Insert(int index, LPARAM value, bool sorted);
    LRESULT Delete(int index);
    void Reset();
    void SendDeleteItem(int index);
    LRESULT Find(WPARAM start, LPCWSTR text, bool exact) const;
    LRESULT GetText(int index, LPWSTR buffer) const;
    LRESULT TextLength(int index) const;
    void MeasureFixedItems();
    void UpdateItemHeightFromFont();

    // Selection.
    void SetCaret(int index);
    bool SelectRange(int from, int to, bool select);
    void ClearSelection();
    void SelectByUser(int index, WPARAM keys);
    void NotifySelChange();
    void Notify(WORD code);

    // Scrolling.
    void SetTop(int index);
    void EnsureVisible(int index);
    int MaxTop() const;
    void SyncScrollBar();
    void OnVScroll(WORD code);

    // Input.
    int ItemAt(CPoint client, bool* outside = nullptr) const;
    void OnButtonDown(CPoint client, WPARAM keys);
    void OnMouseMove(CPoint client, WPARAM keys);
    void OnButtonUp(CPoint client);
    void OnDroppedButtonDown(CPoint client);
    bool OnKeyDown(UINT vk);
    void OnChar(wchar_t ch);
    void OnWheel(short delta);

    // Painting.
    CRect ItemRect(int index) const;
    void InvalidateItem(int index);
    void Paint();
    void DrawItem(HDC hdc, int index, const CRect& rect);
    UINT ItemState(int index) const;
    HWND NotifyWindow() const;
    HWND ItemWindow() const;
    UINT ControlId() const;
    UINT OwnerDrawType() const;

    HWND m_hwnd;
    DWORD m_style;
    ListBoxHost* m_host = nullptr;
    std::vector<Item> m_items;
    HFONT m_font;
    int m_itemHeight = 13;
    bool m_itemHeightSet = false;
    int m_top = 0;
    int m_caret = -1;
    int m_anchor = -1;
    int m_singleSel = -1;
    bool m_focused = false;
    bool m_tracking = false;  // a button press is being followed
    bool m_dropped = false;   // open as a combo box's drop-down
    bool m_heldSinceDrop = false;
    bool m_capturing = false;  // we moved the capture ourselves
    bool m_inScrollTrack = false;
};
