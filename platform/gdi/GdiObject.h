#pragma once
#include <memory>

#include "platform/gdi/GdiDefs.h"

// Base of the drawing objects. A handle names a payload kept in the process-wide handle
// table; the wrapper that created it deletes it when it goes. A deleted or unknown handle
// is refused by every call that receives it. The drawing layer runs on the UI thread only.
class CGdiObject
{
public:
    // The payload behind a handle.
    struct Data
    {
        virtual ~Data() = default;
        virtual DWORD Type() const = 0;
        // GetObject semantics: size needed when out is null, 0 when size is too small.
        virtual int Describe(int size, void* out) const = 0;
    };

    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    // Deletes the handle; stock and system objects refuse and stay valid.
    BOOL DeleteObject();
    // Takes ownership of an existing handle that no other wrapper owns.
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    int GetObject(int size, void* out) const;
    UINT GetObjectType() const;

    // The wrapper of a live handle: its owner, or a wrapper kept with the handle for
    // handles nobody owns (stock objects, system brushes). Null for dead handles.
    static CGdiObject* FromHandle(HGDIOBJ handle);

    // The handle table.
    static HGDIOBJ Register(std::unique_ptr<Data> data, bool permanent);
    static Data* Lookup(HGDIOBJ handle, DWORD type);
    static Data* Lookup(HGDIOBJ handle);
    static bool Destroy(HGDIOBJ handle);
    static bool IsPermanent(HGDIOBJ handle);

protected:
    // Registers a new payload for this wrapper; refused while the wrapper holds a handle.
    BOOL AttachNew(std::unique_ptr<Data> data);
    Data* Payload(DWORD type) const { return Lookup(m_hObject, type); }

private:
    bool m_borrowed = false;  // a wrapper of the table for an unowned handle
};
