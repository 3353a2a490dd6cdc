#pragma once

#include "src/service/SPMP.h"

#include <unordered_map>

// The pool behind SPMP(): a count per referenced object.
class VX_Reference_Pool_Imp final : public VX_Reference_Pool
{
public:
    long add_reference(const VX_Object* object) override;
    long release(const VX_Object* object) override;
    long reference_count(const VX_Object* object) const override;
    std::size_t counted_objects() const override;

private:
    std::unordered_map<const VX_Object*, long> m_mapCounts;
};
