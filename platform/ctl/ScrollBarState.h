#pragma once
// What a scroll bar knows and how it looks: its range, page and position, the arrows it
// has disabled, the layout of its parts in a rectangle and its drawing. Shared by the
// frame bars of windows and by the scroll bar control.
#include "platform/base/Rect.h"
#include "platform/ctl/ScrollBar.h"

class CDC;

enum class ScrollBarPart
{
    None,
    LineUp,
    PageUp,
    Thumb,
    PageDown,
    LineDown
};

struct ScrollBarLayout
{
    CRect lineUp, pageUp, thumb, pageDown, lineDown;
    CRect shaft;  // between the arrows
    bool hasThumb = false;
    ScrollBarPart PartAt(CPoint p) const;
    CRect RectOf(ScrollBarPart part) const;
};

class ScrollBarState
{
public:
    explicit ScrollBarState(int maxPos = 0) : m_max(maxPos) {}

    // Applies the members fMask names and answers the new position.
    int SetInfo(const SCROLLINFO& info);
    void GetInfo(SCROLLINFO& info) const;
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    UINT Page() const { return m_page; }
    int Pos() const { return m_pos; }
    // The largest position the range and page allow.
    int LimitPos() const;
    // Whether the range is larger than a page, so that there is something to scroll.
    bool Scrollable() const;

    // Thumb tracking: the position the thumb is dragged to, readable as SIF_TRACKPOS.
    void BeginTrack() { m_tracking = true, m_trackPos = m_pos; }
    void SetTrackPos(int pos) { m_trackPos = pos; }
    void EndTrack() { m_tracking = false; }
    bool Tracking() const { return m_tracking; }
    int TrackPos() const { return m_tracking ? m_trackPos : m_pos; }

    // ESB_ flags of the disabled arrows.
    void SetDisabledArrows(UINT arrows) { m_disabledArrows = arrows & ESB_DISABLE_BOTH; }
    UINT DisabledArrows() const { return m_disabledArrows; }
    // Disabled because the last SIF_DISABLENOSCROLL change left nothing to scroll.
    void SetDisabledForNoScroll(bool on) { m_disabledNoScroll = on; }
    bool Usable() const { return m_disabledArrows != ESB_DISABLE_BOTH && !m_disabledNoScroll && Scrollable(); }

    ScrollBarLayout Layout(const CRect& rect, bool vertical) const;
    // Position of a thumb whose leading edge lies at `thumbStart` along the shaft.
    int PosFromThumb(const ScrollBarLayout& layout, bool vertical, int thumbStart) const;

    // Draws the bar; `pressed` is the part held down, `enabled` false greys everything.
    void Paint(CDC& dc, const CRect& rect, bool vertical, ScrollBarPart pressed, bool enabled) const;

private:
    int Clamp(int pos) const;

    int m_min = 0;
    int m_max = 0;
    UINT m_page = 0;
    int m_pos = 0;
    int m_trackPos = 0;
    bool m_tracking = false;
    UINT m_disabledArrows = ESB_ENABLE_BOTH;
    bool m_disabledNoScroll = false;
};
