#pragma once
#include <cstddef>
#include <memory>
#include <span>

#include "platform/base/Rect.h"

// A list of rectangles that holds the first few in place: regions are made, copied and cut
// on every paint, and almost all of them have a handful of rectangles, so those cost no heap.
class RectList
{
public:
    static constexpr std::size_t kInline = 8;

    RectList() = default;
    RectList(const RectList& other) { append(other); }
    RectList(RectList&& other) noexcept { TakeFrom(other); }
    RectList& operator=(const RectList& other);
    RectList& operator=(RectList&& other) noexcept;
    ~RectList() = default;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    CRect* begin() { return m_data; }
    CRect* end() { return m_data + m_size; }
    const CRect* begin() const { return m_data; }
    const CRect* end() const { return m_data + m_size; }
    CRect& operator[](std::size_t i) { return m_data[i]; }
    const CRect& operator[](std::size_t i) const { return m_data[i]; }
    operator std::span<const CRect>() const { return {m_data, m_size}; }

    void push_back(const CRect& r)
    {
        if (m_size == m_capacity)
            Grow(m_size + 1);
        m_data[m_size++] = r;
    }
    void emplace_back(int l, int t, int r, int b) { push_back(CRect(l, t, r, b)); }
    void append(std::span<const CRect> rects);
    void clear() { m_size = 0; }
    // Keeps the first n rectangles; n is never more than size().
    void truncate(std::size_t n) { m_size = n < m_size ? n : m_size; }

    // Takes other's rectangles and leaves it empty. A list that fits is copied into the
    // storage this one has; a longer one trades storage, so neither side allocates again.
    void Adopt(RectList& other);

private:
    void Grow(std::size_t needed);
    void TakeFrom(RectList& other);

    std::unique_ptr<CRect[]> m_heap;
    CRect* m_data = m_inline;
    std::size_t m_size = 0;
    std::size_t m_capacity = kInline;
    CRect m_inline[kInline];
};
