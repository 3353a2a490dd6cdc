#pragma once

// Base of every reference-counted object of the plot-configuration library. The pool
// (SPMP) keeps the counts; the last releaser deletes through this virtual destructor.
class VX_Object
{
public:
    virtual ~VX_Object() = default;

protected:
    VX_Object() = default;
    VX_Object(const VX_Object&) = default;
    VX_Object& operator=(const VX_Object&) = default;
};
