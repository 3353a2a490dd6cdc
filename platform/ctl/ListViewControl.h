#pragma once
// The list view's state and behaviour behind its window procedure (WC_LISTVIEW), report
// view only. The header is a child window that the list moves left by its horizontal
// scroll offset, so header item rectangles line up with the columns.
#include <memory>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/ListViewItems.h"

class ListViewLabelEdit;

class ListViewControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    explicit ListViewControl(HWND hwnd);
    ~ListViewControl();

    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // Read by the painter and the label editor.
    HWND Hwnd() const { return m_hwnd; }
    const ListViewItems& Items() const { return m_items; }
    DWORD Style() const;
    DWORD ExStyle() const { return m_exStyle; }
    HFONT Font() const;
    bool HasFocus() const { return m_hasFocus; }
    HIMAGELIST SmallImages() const { return m_imageLists[LVSIL_SMALL]; }
    COLORREF BkColor() const { return m_bkColor; }
    COLORREF TextColor() const { return m_textColor; }
    COLORREF TextBkColor() const { return m_textBkColor; }
    int SelectedColumn() const { return m_selectedColumn; }
    int RowHeight() const;
    int HeaderHeight() const;
    int TopIndex() const { return m_top; }
    int ScrollX() const { return m_scrollX; }
    CRect ClientRect() const;
    // Rows that fit completely below the header.
    int CountPerPage() const;
    // Report-view geometry in client coordinates.
    CRect ItemBounds(int item) const;
    CRect ItemPortion(int item, int portion) const;
    CRect SubItemRect(int item, int subItem, int portion) const;
    int IconWidth() const;

    // Used by the label editor.
    void SetItemTextFromEdit(int item, const std::wstring& text);
    LRESULT SendListNotify(UINT code, NMHDR& header) const;

private:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);

    // Columns.
    LRESULT InsertColumn(int column, const LVCOLUMN* info);
    LRESULT DeleteColumn(int column);
    LRESULT SetColumn(int column, const LVCOLUMN* info);
    LRESULT SetColumnWidth(int column, int width);
    int AutoWidth(int column, bool withHeader) const;
    void SyncHeaderItem(int column, UINT mask);
    LRESULT OnHeaderNotify(NMHDR* header);

    // Items.
    LRESULT InsertItem(const LVITEM* info);
    LRESULT DeleteItem(int item);
    LRESULT DeleteAllItems();
    LRESULT GetItem(LVITEM* info) const;
    LRESULT SetItem(const LVITEM* info);
    LRESULT GetItemText(int item, LVITEM* info) const;
    LRESULT SetItemText(int item, const LVITEM* info);
    LRESULT GetNextItem(int start, UINT flags) const;
    int SelectedCount() const;
    // Changes the bits of `mask`; focus and single selection are kept unique. Answers
    // false when the owner refused (LVN_ITEMCHANGING) or nothing changed.
    bool ChangeState(int item, UINT state, UINT mask);
    bool ApplyState(int item, UINT newState);
    bool NotifyItemChange(UINT code, int item, UINT oldState, UINT newState, UINT changed);
    LRESULT SetItemStateMessage(int item, const LVITEM* info);
    int FocusedItem() const;
    void NotifyDeleteItem(int item);

    // Hit testing.
    int ItemAtY(int y) const;
    LRESULT HitTest(LVHITTESTINFO* info, bool subItems) const;

    // Selection by the user.
    void SelectOnly(int item);
    void SelectRange(int from, int to, bool keepOthers);
    void ToggleSelection(int item);
    void MoveFocusTo(int item);
    void DeselectAllExcept(int item);

    // Mouse and keyboard.
    void OnButtonDown(CPoint p, WPARAM keys, bool doubleClick);
    void OnMouseMove(CPoint p, WPARAM keys);
    void OnButtonUp(CPoint p);
    void OnRightButtonDown(CPoint p);
    void OnRightButtonUp(CPoint p, WPARAM keys);
    void OnKeyDown(UINT vk);
    void NavigateTo(int item, bool shift, bool ctrl);
    LRESULT SendItemActivate(UINT code, int item, int subItem, CPoint p, UINT keyFlags) const;
    void OnTimer(UINT_PTR id);
    void OnFocus(bool gained);

    // Scrolling and layout.
    void Relayout();
    void UpdateScrollBars();
    void LayoutHeader();
    void ClampScroll();
    bool ScrollBy(int dx, int dyRows);
    void OnScroll(bool vertical, WORD code);
    LRESULT EnsureVisible(int item, bool partialOk);
    LRESULT ApproximateViewRect(int count, int cx, int cy) const;
    CRect ViewRect() const;
    void InvalidateItem(int item) const;

    // Label editing.
    LRESULT EditLabel(int item);

    void ReleaseImageLists();

    HWND m_hwnd;
    HWND m_header = nullptr;
    ListViewItems m_items;
    DWORD m_exStyle = 0;
    HFONT m_font = nullptr;
    HIMAGELIST m_imageLists[3] = {nullptr, nullptr, nullptr};
    COLORREF m_bkColor;
    COLORREF m_textColor;
    COLORREF m_textBkColor;
    int m_selectedColumn = -1;
    int m_scrollX = 0;  // pixels
    int m_top = 0;      // first visible row
    int m_anchor = -1;  // where Shift ranges start
    bool m_hasFocus = false;
    bool m_inLayout = false;

    // The left button press in progress.
    struct Press
    {
        bool active = false;
        int item = -1;
        CPoint point;
        bool deferSelect = false;  // a plain press on a selected item selects it alone on release
        bool editCandidate = false;
        bool dragged = false;
    } m_press;
    bool m_rightPressed = false;
    int m_editCandidate = -1;

    std::unique_ptr<ListViewLabelEdit> m_labelEdit;
    std::unique_ptr<ListViewLabelEdit> m_retiredEdit;
};
