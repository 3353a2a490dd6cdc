#pragma once
// The percentage layout of a resizable dialog: every registered control keeps the
// rectangle it had when it was registered (its designed rectangle) together with the
// parent's client size at that moment, and follows the parent's growth from there.
//
//   placed = designed + percentage * (current client size - designed client size) / 100
//
// per flag: moving right or down shifts the rectangle, widening or heightening moves its
// right or bottom edge. Several rules for one control add up; a flag value holding more
// than one flag applies the same percentage to each of them. A parent smaller than its
// designed size shrinks and moves the controls the other way; sizes never go below 0.
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/Types.h"

#include <vector>

// Flags of a rule, combined by adding.
constexpr UINT FENUI_MOVE_RIGHT = 1;
constexpr UINT FENUI_MOVE_DOWN = 2;
constexpr UINT FENUI_WIDEN = 16;
constexpr UINT FENUI_HEIGHTEN = 32;

// One entry of a SetControlProperty table.
struct FENUI_CONTROL_PROPERTY
{
    UINT nID;      // control id
    UINT nFlags;   // FENUI_MOVE_RIGHT, FENUI_MOVE_DOWN, FENUI_WIDEN, FENUI_HEIGHTEN
    int nPercent;  // share of the parent's growth, in percent
};

class CResizeLayout
{
public:
    struct Placement
    {
        UINT nID;
        CRect rect;
    };

    // Adds a rule for control nID. The designed rectangle and client size count only when
    // the control is registered for the first time; later rules keep the first baseline.
    void AddRule(UINT nID, const CRect& rcDesigned, CSize sizeDesignedClient, UINT nFlags, int nPercent);
    bool Contains(UINT nID) const;
    bool IsEmpty() const { return m_aControls.empty(); }
    void RemoveAll() { m_aControls.clear(); }

    // Where every registered control goes for the parent's current client size, in the
    // order the controls were first registered.
    std::vector<Placement> Arrange(CSize sizeClient) const;

    // One rule applied to a rectangle for a growth of the parent.
    static CRect ApplyRule(const CRect& rc, CSize sizeGrowth, UINT nFlags, int nPercent);
    // percent % of value, rounded to the nearest pixel (halves away from zero).
    static int ShareOf(int nValue, int nPercent);

private:
    struct Rule
    {
        UINT nFlags;
        int nPercent;
    };
    struct Control
    {
        UINT nID;
        CRect rcDesigned;
        CSize sizeDesignedClient;
        std::vector<Rule> aRules;
    };

    Control* Find(UINT nID);
    const Control* Find(UINT nID) const;

    std::vector<Control> m_aControls;
};
