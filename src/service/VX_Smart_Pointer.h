/*
 * Ties an object's lifetime to its handles: constructing from a raw pointer or copying a handle
 * counts through acquire, while destruction and reset give the reference back through drop. Moves
 * and swap only pass the raw pointer along and leave the count as it was. An empty handle holds
 * null and never reaches the pool.
 */
#pragma once

#include "src/service/SPMP.h"

#include <concepts>
#include <cstddef>
#include <utility>

// A counted handle to a library object: every copy holds its own reference in the pool,
// and the handle that drops the last one deletes the object.
template <class T>
class VX_Smart_Pointer
{
public:
    VX_Smart_Pointer() = default;
    VX_Smart_Pointer(std::nullptr_t) {}
    // Adds a reference of its own; it does not take over one the caller already holds.
    explicit VX_Smart_Pointer(T* object) : m_pObject(object) { acquire(); }

    VX_Smart_Pointer(const VX_Smart_Pointer& other) : m_pObject(other.m_pObject) { acquire(); }
    VX_Smart_Pointer(VX_Smart_Pointer&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> VX_Smart_Pointer(const VX_Smart_Pointer<U>& other) : m_pObject(other.get())
    {
        acquire();
    }

    ~VX_Smart_Pointer() { drop(); }

    VX_Smart_Pointer& operator=(const VX_Smart_Pointer& other)
    {
        // The new reference is taken before the old one is dropped, so assigning a handle to
        // itself cannot delete the object.
        VX_Smart_Pointer copy(other);
        swap(copy);
        return *this;
    }

    VX_Smart_Pointer& operator=(VX_Smart_Pointer&& other) noexcept
    {
        VX_Smart_Pointer moved(std::move(other));
        swap(moved);
        return *this;
    }

    VX_Smart_Pointer& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }

    void reset()
    {
        drop();
        // Without this the destructor would drop the same reference a second time.
        m_pObject = nullptr;
    }

    void swap(VX_Smart_Pointer& other) noexcept { std::swap(m_pObject, other.m_pObject); }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

    friend bool operator==(const VX_Smart_Pointer& a, const VX_Smart_Pointer& b) { return a.m_pObject == b.m_pObject; }
    friend bool operator==(const VX_Smart_Pointer& a, std::nullptr_t) { return a.m_pObject == nullptr; }

private:
    void acquire()
    {
        if (m_pObject != nullptr)
            SPMP().add_reference(m_pObject);
    }

    void drop()
    {
        // Only an answer of 0 deletes; the pool's -1 for an uncounted object leaves it alone.
        if (m_pObject != nullptr && SPMP().release(m_pObject) == 0)
            delete static_cast<VX_Object*>(m_pObject);
    }

    T* m_pObject = nullptr;
};

// Casts between handles of one object; the result holds its own reference.
template <class T, class U>
VX_Smart_Pointer<T> vx_dynamic_cast(const VX_Smart_Pointer<U>& handle)
{
    // A failed cast yields null and so an empty handle.
    return VX_Smart_Pointer<T>(dynamic_cast<T*>(handle.get()));
}
