/*
 * Gives classes a run-time type record without using C++ RTTI. The DECLARE macros go in the class
 * body and the matching IMPLEMENT macros in one source file; together they define a static record
 * for the class, linked to its base's record, and a virtual that returns the record of the
 * object's real class. IsKindOf and DYNAMIC_DOWNCAST start from that virtual and follow the links
 * up to CObject.
 */
#pragma once
// CObject with run-time class information: every class that declares itself dynamic can
// answer what it is and whether it derives from another class.
#include "platform/base/Types.h"

class CObject;

// Records are compared by address, so a copy of one would not match its class.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
    // Null in CObject's record, which ends the walk in IsDerivedFrom.
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
    static const CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// The expansion ends under public access, so members that follow it need their own label if they
// are to be private.
#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static const CRuntimeClass* GetThisClass();                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

// The record is a function-local static, so the first call builds it after asking the base for its
// own; the order in which source files are initialised does not matter.
#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create_fn)                                             \
    const CRuntimeClass* class_name::GetThisClass()                                                                    \
    {                                                                                                                  \
        static const CRuntimeClass cls = {#class_name, static_cast<int>(sizeof(class_name)), create_fn,                \
                                          RUNTIME_CLASS(base_class_name)};                                             \
        return &cls;                                                                                                   \
    }                                                                                                                  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The class needs a default constructor, and the caller owns the object made with new.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject() { return new class_name; }                                                     \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

// Casts when the object is of the class (or derives from it), else null.
#define DYNAMIC_DOWNCAST(class_name, object)                                                                           \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object);
