/*
 * Holds a scroll bar's numbers and turns them into rectangles, and back. SetInfo keeps the
 * position inside the range; Layout maps range, page and position to the arrows, the thumb and the
 * shaft on either side of it; PartAt and PosFromThumb tell where a point or a dragged thumb lies
 * in that layout. Paint draws from Layout too, so a hit test on the same rectangle agrees with
 * what is seen. A drag shows through TrackPos, while the position itself waits for SetInfo.
 */
#include "platform/ctl/ScrollBarState.h"

#include <algorithm>

#include "platform/ctl/ControlGlyphs.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{
constexpr int kMinThumb = 8;
}

ScrollBarPart ScrollBarLayout::PartAt(CPoint p) const
{
    if (lineUp.PtInRect(p))
        return ScrollBarPart::LineUp;
    if (lineDown.PtInRect(p))
        return ScrollBarPart::LineDown;
    // Without a thumb the shaft belongs to no part, so a press there finds None.
    if (!hasThumb)
        return ScrollBarPart::None;
    if (thumb.PtInRect(p))
        return ScrollBarPart::Thumb;
    if (pageUp.PtInRect(p))
        return ScrollBarPart::PageUp;
    if (pageDown.PtInRect(p))
        return ScrollBarPart::PageDown;
    return ScrollBarPart::None;
}

CRect ScrollBarLayout::RectOf(ScrollBarPart part) const
{
    switch (part)
    {
    case ScrollBarPart::LineUp:
        return lineUp;
    case ScrollBarPart::PageUp:
        return pageUp;
    case ScrollBarPart::Thumb:
        return thumb;
    case ScrollBarPart::PageDown:
        return pageDown;
    case ScrollBarPart::LineDown:
        return lineDown;
    case ScrollBarPart::None:
        break;
    }
    return CRect();
}

int ScrollBarState::LimitPos() const
{
    // With a page, the last position is where the page's end meets the maximum: range 0 to 99 and
    // page 10 give 90. Page 0 lets the position run to the maximum itself.
    const int limit = m_page > 0 ? m_max - static_cast<int>(m_page) + 1 : m_max;
    return std::max(m_min, limit);
}

bool ScrollBarState::Scrollable() const
{
    // Computed in 64 bits because the maximum minus the minimum may not fit an int. For 0 to 99 a
    // page of 99 still scrolls by one, and a page of 100 does not.
    return m_max > m_min && static_cast<long long>(m_page) <= static_cast<long long>(m_max) - m_min;
}

int ScrollBarState::Clamp(int pos) const { return std::clamp(pos, m_min, LimitPos()); }

int ScrollBarState::SetInfo(const SCROLLINFO& info)
{
    if ((info.fMask & SIF_RANGE) && info.nMax >= info.nMin)
    {
        m_min = info.nMin;
        m_max = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        m_page = info.nPage;
    const long long span = static_cast<long long>(m_max) - m_min + 1;
    if (static_cast<long long>(m_page) > span)
        m_page = static_cast<UINT>(span);
    if (info.fMask & SIF_POS)
        m_pos = info.nPos;
    // Range and page are in place before the position is clamped, so one call can set all three.
    // With range 0 to 99 and page 10 a position of 95 becomes 90, and a narrower range alone can
    // also pull the old position in.
    m_pos = Clamp(m_pos);
    if (m_tracking)
        m_trackPos = Clamp(m_trackPos);
    return m_pos;
}

void ScrollBarState::GetInfo(SCROLLINFO& info) const
{
    if (info.fMask & SIF_RANGE)
    {
        info.nMin = m_min;
        info.nMax = m_max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = m_page;
    if (info.fMask & SIF_POS)
        info.nPos = m_pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = TrackPos();
}

ScrollBarLayout ScrollBarState::Layout(const CRect& rect, bool vertical) const
{
    ScrollBarLayout l;
    const int length = vertical ? rect.Height() : rect.Width();
    const int thickness = vertical ? rect.Width() : rect.Height();
    const int arrow = std::min(thickness, length / 2);
    auto span = [&](int from, int to) {
        return vertical ? CRect(rect.left, rect.top + from, rect.right, rect.top + to)
                        : CRect(rect.left + from, rect.top, rect.left + to, rect.bottom);
    };
    l.lineUp = span(0, arrow);
    l.lineDown = span(length - arrow, length);
    l.shaft = span(arrow, length - arrow);
    const int shaftLength = length - 2 * arrow;
    if (!Usable() || shaftLength < kMinThumb)
        return l;
    const long long range = static_cast<long long>(m_max) - m_min + 1;
    // For a bar 200 long and 16 thick the shaft is 168, so range 0 to 99 with page 10 gives a
    // thumb of 16 and 152 of travel. Position 45 of 90 then puts the thumb 76 into the shaft.
    // Without a page the thumb is as long as the bar is thick.
    int thumb = m_page > 0 ? static_cast<int>(shaftLength * static_cast<long long>(m_page) / range) : thickness;
    thumb = std::clamp(thumb, std::min(kMinThumb, shaftLength), shaftLength);
    const int travel = shaftLength - thumb;
    const long long steps = static_cast<long long>(LimitPos()) - m_min;
    const int offset = steps > 0 ? static_cast<int>((static_cast<long long>(TrackPos()) - m_min) * travel / steps) : 0;
    l.hasThumb = true;
    l.thumb = span(arrow + offset, arrow + offset + thumb);
    l.pageUp = span(arrow, arrow + offset);
    l.pageDown = span(arrow + offset + thumb, length - arrow);
    return l;
}

int ScrollBarState::PosFromThumb(const ScrollBarLayout& layout, bool vertical, int thumbStart) const
{
    const int shaftStart = vertical ? layout.shaft.top : layout.shaft.left;
    const int shaftLength = vertical ? layout.shaft.Height() : layout.shaft.Width();
    const int thumb = vertical ? layout.thumb.Height() : layout.thumb.Width();
    const int travel = shaftLength - thumb;
    // A thumb that fills the shaft has nowhere to go, and the division below would have a divisor
    // of zero.
    if (travel <= 0)
        return m_min;
    const long long steps = static_cast<long long>(LimitPos()) - m_min;
    const long long offset = std::clamp(thumbStart - shaftStart, 0, travel);
    // Adding half the travel rounds to the nearest position: with 152 of travel and 90 steps,
    // offset 76 gives 6916 / 152, which is 45.
    return Clamp(m_min + static_cast<int>((offset * steps + travel / 2) / travel));
}

void ScrollBarState::Paint(CDC& dc, const CRect& rect, bool vertical, ScrollBarPart pressed, bool enabled) const
{
    const ScrollBarLayout l = Layout(rect, vertical);
    const bool usable = enabled && Usable();
    dc.FillSolidRect(rect, GetSysColor(COLOR_SCROLLBAR));
    if (pressed == ScrollBarPart::PageUp && !l.pageUp.IsRectEmpty())
        dc.FillSolidRect(l.pageUp, GetSysColor(COLOR_BTNSHADOW));
    if (pressed == ScrollBarPart::PageDown && !l.pageDown.IsRectEmpty())
        dc.FillSolidRect(l.pageDown, GetSysColor(COLOR_BTNSHADOW));

    auto arrow = [&](const CRect& r, ScrollBarPart part, GlyphDirection dir, UINT disableFlag) {
        const bool on = usable && !(m_disabledArrows & disableFlag);
        dc.FillSolidRect(r, GetSysColor(pressed == part && on ? COLOR_BTNSHADOW : COLOR_BTNFACE));
        const int size = std::max(2, std::min(r.Width(), r.Height()) / 4);
        DrawArrowGlyph(dc, r, dir, size, GetSysColor(on ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    };
    arrow(l.lineUp, ScrollBarPart::LineUp, vertical ? GlyphDirection::Up : GlyphDirection::Left, ESB_DISABLE_LTUP);
    arrow(l.lineDown, ScrollBarPart::LineDown, vertical ? GlyphDirection::Down : GlyphDirection::Right,
          ESB_DISABLE_RTDN);
    if (l.hasThumb && usable)
    {
        CRect t = l.thumb;
        if (vertical)
            t.DeflateRect(2, 0);
        else
            t.DeflateRect(0, 2);
        dc.FillSolidRect(t, GetSysColor(pressed == ScrollBarPart::Thumb ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
        dc.Draw3dRect(t, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    }
}
