/*
 * Answers class questions at run time by walking linked class records from derived to base.
 */
#include "platform/mfc/Object.h"

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Compares record addresses, not names, and starts at this class, so a class counts as derived
// from itself; a null base is never found.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CObject::GetThisClass()
{
    static const CRuntimeClass cls = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
    return &cls;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return CObject::GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return cls && GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object)
{
    return object && object->IsKindOf(cls) ? object : nullptr;
}
