// Regions of a few rectangles are made, copied and cut without touching the heap. Every
// allocation of this program is counted, so these tests live in a program of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/gdi/Region.h"

namespace
{
std::atomic<long> g_allocations{0};
}  // namespace

// Both forms: a sanitizer's runtime serves the array form without calling the single one.
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace
{

long AllocationsIn(auto&& work)
{
    const long before = g_allocations.load();
    work();
    return g_allocations.load() - before;
}

TEST(RegionAllocation, SmallRegionsAreMadeCopiedAndCutWithoutTheHeap)
{
    const auto work = [] {
        Region a(CRect(0, 0, 100, 80));
        a.Union(CRect(50, 40, 150, 120));  // three rectangles
        Region b = a;
        b.Subtract(CRect(20, 20, 60, 60));
        b.Intersect(CRect(10, 10, 140, 110));
        Region c(CRect(30, 0, 90, 200));
        c.Intersect(b);
        c.Subtract(a);
        a.Subtract(c);
        a.Union(b);
        c = a;
        Region d(std::move(c));
        d.Offset(5, -5);
        EXPECT_FALSE(d == b);
        EXPECT_TRUE(d.Contains(60, 50));
        EXPECT_GT(d.Bounds().Width(), 0);
    };
    work();  // the first run may set up per-thread scratch space
    EXPECT_EQ(AllocationsIn(work), 0);
}

TEST(RegionAllocation, LargeRegionsGoToTheHeapAndStayExact)
{
    // A comb of 20 teeth: more rectangles than a region holds in place.
    Region comb;
    for (int i = 0; i < 20; ++i)
        comb.Union(CRect(i * 10, 0, i * 10 + 5, 100));
    Region copy;
    EXPECT_GT(AllocationsIn([&] { copy = comb; }), 0);
    for (int y = 10; y < 90; y += 20)
        copy.Subtract(CRect(0, y, 200, y + 5));
    EXPECT_EQ(copy.Rects().size(), 100u);
    EXPECT_EQ(copy.Area(), comb.Area() - 4 * 20 * 25);
    // Moved, the storage goes along; the source is left empty and usable.
    Region moved;
    EXPECT_EQ(AllocationsIn([&] { moved = std::move(copy); }), 0);
    EXPECT_EQ(moved.Rects().size(), 100u);
    EXPECT_TRUE(copy.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved-from region is empty
    copy.Union(CRect(0, 0, 1, 1));
    EXPECT_EQ(copy.Area(), 1);
}

}  // namespace
