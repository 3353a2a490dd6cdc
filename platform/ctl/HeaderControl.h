#pragma once
// The header control's state and behaviour behind its window procedure (WC_HEADER).
// A list view that scrolls sideways moves its header window left by the scroll offset,
// so item rectangles are always in the header's own client coordinates.
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/ctl/Header.h"

class CDC;

class HeaderControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    explicit HeaderControl(HWND hwnd);

    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    struct Item
    {
        int width = 0;
        std::wstring text;
        int fmt = HDF_LEFT | HDF_STRING;
        LPARAM lParam = 0;
        int image = 0;
    };
    enum class Mode
    {
        Idle,
        Pressing,
        Tracking
    };
    static constexpr int kDividerZone = 4;  // pixels either side of a divider that grab it

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    // Items.
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool ValidIndex(int index) const { return index >= 0 && index < ItemCount(); }
    LRESULT InsertItem(int index, const HDITEM* item);
    LRESULT DeleteItem(int index);
    LRESULT GetItem(int index, HDITEM* item) const;
    LRESULT SetItem(int index, const HDITEM* item);
    // Applies the fields `item` names; answers false when the owner refused the change.
    bool ChangeItem(int index, const HDITEM& item);
    void CopyIn(Item& target, const HDITEM& source) const;
    int PositionOf(int index) const;  // display position of an item
    int IndexAt(int position) const { return m_order[position]; }
    LRESULT SetOrderArray(int count, const int* order);
    LRESULT GetOrderArray(int count, int* order) const;

    // Geometry.
    CRect ItemRect(int index) const;
    int Height() const;
    UINT HitTest(CPoint p, int* item) const;
    // The item whose right divider lies under p, or -1.
    int DividerAt(CPoint p) const;
    LRESULT Layout(HDLAYOUT* layout) const;

    // Mouse.
    void OnButtonDown(CPoint p, bool doubleClick);
    void OnMouseMove(CPoint p, WPARAM keys);
    void OnButtonUp(CPoint p);
    void OnMouseLeave();
    bool OnSetCursor(LPARAM lParam);
    bool BeginTrack(int item, CPoint p);
    void TrackTo(CPoint p);
    // HDN_ENDTRACK; with apply, the tracked width is set (a cancelled drag keeps the old one).
    void EndTrack(bool apply);
    void SetHot(int item);
    LRESULT Notify(UINT code, int item, HDITEM* data = nullptr, int button = 0) const;

    // Painting.
    void Paint(CDC& dc) const;
    void PaintItem(CDC& dc, int index) const;
    HFONT Font() const;

    HWND m_hwnd;
    std::vector<Item> m_items;
    std::vector<int> m_order;  // display position -> item index
    HFONT m_font = nullptr;
    Mode m_mode = Mode::Idle;
    int m_pressed = -1;  // item held down (HDS_BUTTONS)
    bool m_pressedIn = false;
    int m_tracked = -1;     // item whose divider is dragged
    int m_trackOffset = 0;  // pointer x minus the item's right edge when tracking began
    int m_trackWidth = 0;   // the width the drag proposes
    int m_hot = -1;
    bool m_leaveTracked = false;
};
