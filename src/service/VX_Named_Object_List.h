#pragma once

#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_String.h"

#include <cstddef>
#include <vector>

// An ordered list of counted objects that have an object name (styles). Each entry holds
// a reference. Callers build lists of their own and hand them to a table, so this is a
// concrete template; a lookup that finds nothing answers the list's empty entry, null.
template <class T>
class VX_Named_Object_List
{
public:
    using const_iterator = typename std::vector<VX_Smart_Pointer<T>>::const_iterator;

    std::size_t count() const { return m_aItems.size(); }
    bool empty() const { return m_aItems.empty(); }

    const_iterator begin() const { return m_aItems.begin(); }
    const_iterator end() const { return m_aItems.end(); }

    // The entry at index, or the empty entry when there is none.
    const VX_Smart_Pointer<T>& at(std::size_t index) const
    {
        return index < m_aItems.size() ? m_aItems[index] : m_spEmpty;
    }

    void append(VX_Smart_Pointer<T> item) { m_aItems.push_back(std::move(item)); }
    void reserve(std::size_t count) { m_aItems.reserve(count); }
    void clear() { m_aItems.clear(); }

    // The first entry whose object name equals name exactly, or the empty entry.
    const VX_Smart_Pointer<T>& find(const VX_String& objectName) const
    {
        for (const auto& item : m_aItems)
        {
            if (item && item->get_object_name() == objectName)
                return item;
        }
        return m_spEmpty;
    }

private:
    std::vector<VX_Smart_Pointer<T>> m_aItems;
    VX_Smart_Pointer<T> m_spEmpty;
};
