/*
 * Counts references by object address in one process-wide map; an entry exists only while its
 * count is above zero, and a result of 0 from release tells the caller it dropped the last
 * reference.
 */
#include "hostlibs/plotcfg/VX_Reference_Pool_Imp.h"

#include <cassert>

// operator[] starts an unseen object at 0, so its first reference returns 1.
long VX_Reference_Pool_Imp::add_reference(const VX_Object* object) { return ++m_mapCounts[object]; }

long VX_Reference_Pool_Imp::release(const VX_Object* object)
{
    const auto found = m_mapCounts.find(object);
    if (found == m_mapCounts.end())
    {
        assert(!"released an object that holds no reference");
        // Not 0: nobody must delete an object a second time.
        return -1;
    }
    const long remaining = --found->second;
    if (remaining == 0)
        m_mapCounts.erase(found);
    return remaining;
}

long VX_Reference_Pool_Imp::reference_count(const VX_Object* object) const
{
    const auto found = m_mapCounts.find(object);
    return found == m_mapCounts.end() ? 0 : found->second;
}

std::size_t VX_Reference_Pool_Imp::counted_objects() const { return m_mapCounts.size(); }

VX_Reference_Pool& SPMP()
{
    static VX_Reference_Pool_Imp pool;
    return pool;
}
