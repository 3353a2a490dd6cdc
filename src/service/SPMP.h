#pragma once

#include "src/service/VX_Object.h"

#include <cstddef>

// The shared pool that counts references to library objects. One instance lives in the
// plot-configuration library, so the host and the editor module count in the same place.
// The pool belongs to the user-interface thread, like every object it counts.
class VX_Reference_Pool
{
public:
    // Adds one reference; returns the count after it.
    virtual long add_reference(const VX_Object* object) = 0;
    // Drops one reference; returns the count left. At 0 the caller deletes the object.
    // Releasing an object that holds no reference answers -1 (and asserts in debug builds).
    virtual long release(const VX_Object* object) = 0;
    // The references an object holds now; 0 for an object the pool does not know.
    virtual long reference_count(const VX_Object* object) const = 0;
    // How many objects hold at least one reference.
    virtual std::size_t counted_objects() const = 0;

protected:
    ~VX_Reference_Pool() = default;
};

VX_Reference_Pool& SPMP();
