/*
 * A linked list keeps the order and a map leads from each item to its list node; both must change
 * together.
 */
#include "src/formview/OrderedSelection.h"

void COrderedSelection::Add(int nItem)
{
    if (Contains(nItem))
        return;
    m_order.push_back(nItem);
    m_positions.emplace(nItem, std::prev(m_order.end()));
}

void COrderedSelection::Remove(int nItem)
{
    const auto found = m_positions.find(nItem);
    if (found == m_positions.end())
        return;
    // Erasing one node leaves the map's other iterators valid.
    m_order.erase(found->second);
    m_positions.erase(found);
}

void COrderedSelection::Clear()
{
    m_order.clear();
    m_positions.clear();
}
