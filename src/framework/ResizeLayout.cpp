/*
 * Computes where controls go when their parent is resized. AddRule collects rules per control, and
 * Arrange applies them to the designed rectangles and returns placements without touching a
 * window. As it starts from the designed rectangles each time, rounding errors do not build up
 * over repeated resizing.
 */
#include "src/framework/ResizeLayout.h"

#include <algorithm>
#include <cstdlib>

int CResizeLayout::ShareOf(int nValue, int nPercent)
{
    const long long product = static_cast<long long>(nValue) * nPercent;
    // Rounds the magnitude and restores the sign afterwards: 25 % of -30 is -750, then (750 + 50)
    // / 100 = 8, giving -8. The wide product keeps large factors from overflowing an int.
    const long long rounded = (std::llabs(product) + 50) / 100;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

CRect CResizeLayout::ApplyRule(const CRect& rc, CSize sizeGrowth, UINT nFlags, int nPercent)
{
    CRect result = rc;
    const int dx = ShareOf(sizeGrowth.cx, nPercent);
    const int dy = ShareOf(sizeGrowth.cy, nPercent);
    if (nFlags & FENUI_MOVE_RIGHT)
        result.OffsetRect(dx, 0);
    if (nFlags & FENUI_MOVE_DOWN)
        result.OffsetRect(0, dy);
    if (nFlags & FENUI_WIDEN)
        result.right += dx;
    if (nFlags & FENUI_HEIGHTEN)
        result.bottom += dy;
    return result;
}

void CResizeLayout::AddRule(UINT nID, const CRect& rcDesigned, CSize sizeDesignedClient, UINT nFlags, int nPercent)
{
    Control* pControl = Find(nID);
    if (!pControl)
    {
        m_aControls.push_back(Control{nID, rcDesigned, sizeDesignedClient, {}});
        // This pointer is good only until the vector grows again, so it is used at once.
        pControl = &m_aControls.back();
    }
    pControl->aRules.push_back(Rule{nFlags, nPercent});
}

bool CResizeLayout::Contains(UINT nID) const { return Find(nID) != nullptr; }

std::vector<CResizeLayout::Placement> CResizeLayout::Arrange(CSize sizeClient) const
{
    std::vector<Placement> placements;
    placements.reserve(m_aControls.size());
    for (const Control& control : m_aControls)
    {
        const CSize growth = sizeClient - control.sizeDesignedClient;
        CRect rc = control.rcDesigned;
        // Rules chain: moving right by 25 % and widening by 75 % for a growth of 100 shifts left
        // by 25 and right by 100.
        for (const Rule& rule : control.aRules)
            rc = ApplyRule(rc, growth, rule.nFlags, rule.nPercent);
        // A parent far below its designed size must not turn a control inside out.
        rc.right = std::max(rc.right, rc.left);
        rc.bottom = std::max(rc.bottom, rc.top);
        placements.push_back(Placement{control.nID, rc});
    }
    return placements;
}

CResizeLayout::Control* CResizeLayout::Find(UINT nID)
{
    auto it = std::find_if(m_aControls.begin(), m_aControls.end(), [nID](const Control& c) { return c.nID == nID; });
    return it == m_aControls.end() ? nullptr : &*it;
}

const CResizeLayout::Control* CResizeLayout::Find(UINT nID) const
{
    // Casting const away is harmless because the other overload only searches.
    return const_cast<CResizeLayout*>(this)->Find(nID);
}
