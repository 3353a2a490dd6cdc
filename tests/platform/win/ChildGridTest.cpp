// The child grid answers exactly what scanning every sibling above a child would, in the
// same order, however the children lie: packed, spread far apart, at the ends of the
// coordinate range, hidden, empty or spanning everything.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/win/ChildGrid.h"
#include "platform/win/Window.h"

namespace
{

// Checks ChildGrid against a plain scan of the sibling list. Overlap and Family::Scanned build the
// reference answer, and ExpectGridMatchesScan compares it with OverlapsAbove for each child, order
// included. The layouts come from a generator with a fixed seed, so a failing layout comes back on
// the next run of the same build. Tests write straight into the windows' rects and the parent's
// child list, so MarkStale has to follow such a change before the grid is asked again.
bool Overlap(const CRect& a, const CRect& b)
{
    // Strict comparisons: rectangles that merely share an edge do not overlap, so 0..10 and 10..20
    // are apart.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Layout
{
    const char* name;
    int spread;  // children lie within +-spread
    int size;    // and are up to this wide and high
    int hiddenEvery;
};

class Family
{
public:
    explicit Family(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            auto& c = m_children.emplace_back(std::make_unique<Window>());
            c->style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
            c->parent = &parent;
            parent.children.push_back(c.get());
        }
    }

    std::vector<CRect> Scanned(const Window& child) const
    {
        std::vector<CRect> above;
        // The list runs from topmost to lowest, so the siblings before the child are the ones
        // above it.
        for (const Window* s : parent.children)
        {
            if (s == &child)
                break;
            if (s->IsVisibleFlag() && !s->rect.IsRectEmpty() && Overlap(s->rect, child.rect))
                above.push_back(s->rect);
        }
        return above;
    }

    void ExpectGridMatchesScan(const char* what)
    {
        for (const Window* c : parent.children)
        {
            const auto found = grid.OverlapsAbove(parent, *c);
            // The grid gives no answer for an empty child, so there is nothing to compare with the
            // scan.
            if (c->rect.IsRectEmpty())
            {
                EXPECT_FALSE(found) << what;
                continue;
            }
            ASSERT_TRUE(found) << what;
            const std::vector<CRect> got(found->begin(), found->end());
            ASSERT_EQ(got, Scanned(*c)) << what;
        }
    }

    Window parent;
    ChildGrid grid;

private:
    std::vector<std::unique_ptr<Window>> m_children;
};

TEST(ChildGrid, AnswersAsAScanOfTheSiblingsWouldForAnyLayout)
{
    // The third layout reaches the limit without overflowing: the largest place plus the largest
    // extent is 2 * (INT_MAX / 2) = INT_MAX - 1.
    const Layout layouts[] = {
        {"packed", 300, 40, 0},
        {"spread far apart", 1000000, 60, 0},
        {"at the ends of the range", INT_MAX / 2, INT_MAX / 2, 0},
        {"some hidden", 400, 80, 3},
    };
    for (const Layout& layout : layouts)
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> place(-layout.spread, layout.spread), extent(0, layout.size);
        Family family(200);
        int i = 0;
        for (Window* c : family.parent.children)
        {
            const int x = place(random), y = place(random);
            c->rect = CRect(x, y, x + extent(random), y + extent(random));
            // With hiddenEvery 3 the children at indices 2, 5, 8 and so on are hidden; 0 hides
            // none and avoids a division by zero.
            if (layout.hiddenEvery && ++i % layout.hiddenEvery == 0)
                c->style &= ~WS_VISIBLE;
        }
        // One spanning everything, one inverted.
        family.parent.children[50]->rect = CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        family.parent.children[60]->rect = CRect(10, 10, -10, -10);
        family.ExpectGridMatchesScan(layout.name);
        // Moved and restacked: filed again once told.
        std::swap(family.parent.children[0], family.parent.children[199]);
        family.parent.children[100]->rect.OffsetRect(37, -21);
        family.grid.MarkStale();
        family.ExpectGridMatchesScan(layout.name);
    }
}

TEST(ChildGrid, LeavesFewChildrenToTheScan)
{
    // One child short of the minimum the grid declines, although the last child is overlapped by
    // all the others.
    Family family(ChildGrid::kMinChildren - 1);
    for (Window* c : family.parent.children)
        c->rect = CRect(0, 0, 10, 10);
    EXPECT_FALSE(family.grid.OverlapsAbove(family.parent, *family.parent.children.back()));
}

}  // namespace
