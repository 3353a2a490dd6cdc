/*
 * Keeps rectangles in a fixed inline array until they outgrow it, then in a heap block. m_data
 * points at whichever is in use, so a step that moves or frees m_heap must also set m_data and
 * m_capacity to match. Copies, moves and Adopt all fall back on append when there is no block
 * worth handing over.
 */
#include "platform/gdi/RectList.h"

#include <algorithm>
#include <utility>

RectList& RectList::operator=(const RectList& other)
{
    if (this != &other)
    {
        clear();
        append(other);
    }
    return *this;
}

RectList& RectList::operator=(RectList&& other) noexcept
{
    if (this != &other)
    {
        m_heap.reset();
        m_data = m_inline;
        m_capacity = kInline;
        m_size = 0;
        TakeFrom(other);
    }
    return *this;
}

// Expects this list to be empty and on its inline array. Inline rectangles cannot change owner, so
// they are copied; at most 8 fit there, so append does not allocate and the noexcept moves hold.
void RectList::TakeFrom(RectList& other)
{
    if (other.m_heap)
    {
        m_heap = std::move(other.m_heap);
        m_data = m_heap.get();
        m_capacity = other.m_capacity;
        m_size = other.m_size;
        other.m_data = other.m_inline;
        other.m_capacity = kInline;
    }
    else
    {
        append(other);
    }
    other.m_size = 0;
}

void RectList::append(std::span<const CRect> rects)
{
    if (m_size + rects.size() > m_capacity)
        Grow(m_size + rects.size());
    std::copy(rects.begin(), rects.end(), m_data + m_size);
    m_size += rects.size();
}

void RectList::Grow(std::size_t needed)
{
    // A full list of 8 that needs 9 gets 16; one of 4 that needs 24 gets 24.
    const std::size_t capacity = std::max(needed, m_capacity * 2);
    auto heap = std::make_unique<CRect[]>(capacity);
    std::copy(m_data, m_data + m_size, heap.get());
    // Must follow the copy: it frees the block m_data may still point into.
    m_heap = std::move(heap);
    m_data = m_heap.get();
    m_capacity = capacity;
}

void RectList::Adopt(RectList& other)
{
    if (&other == this)
        return;
    if (other.m_size <= m_capacity || !other.m_heap)
    {
        clear();
        append(other);
        other.clear();
        return;
    }
    // other's storage is on the heap and larger than ours: trade.
    std::unique_ptr<CRect[]> mine = std::move(m_heap);
    const std::size_t myCapacity = m_capacity;
    m_heap = std::move(other.m_heap);
    m_data = m_heap.get();
    m_capacity = other.m_capacity;
    m_size = other.m_size;
    other.m_heap = std::move(mine);
    // If this list was inline, other receives no block and returns to its own array.
    other.m_data = other.m_heap ? other.m_heap.get() : other.m_inline;
    other.m_capacity = myCapacity;
    other.m_size = 0;
}
