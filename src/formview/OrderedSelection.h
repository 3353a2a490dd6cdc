#pragma once
// The items a list has selected, in the order they became selected, each at most once.
// Adding, finding and removing one item take constant time, so that selecting or
// deselecting every style of a very long table stays quick.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

class COrderedSelection
{
public:
    using const_iterator = std::list<int>::const_iterator;

    // Appends nItem unless it is there already.
    void Add(int nItem);
    // Removes nItem when it is there.
    void Remove(int nItem);
    void Clear();
    bool Contains(int nItem) const { return m_positions.count(nItem) != 0; }

    bool empty() const { return m_order.empty(); }
    std::size_t size() const { return m_order.size(); }
    // The item that became selected first; only when not empty.
    int front() const { return m_order.front(); }
    const_iterator begin() const { return m_order.begin(); }
    const_iterator end() const { return m_order.end(); }
    std::vector<int> Items() const { return std::vector<int>(m_order.begin(), m_order.end()); }

private:
    std::list<int> m_order;
    std::unordered_map<int, std::list<int>::iterator> m_positions;
};
