/*
 * Maps handle values to table entries that own the payloads, and ties a live handle to at most one
 * owning wrapper. A payload enters through Register, directly or by way of AttachNew, and leaves
 * through Destroy, which also clears the owner's handle. Lookups go through FindEntry, so null and
 * deleted handles end there. An owner and its entry point at each other: code that changes
 * m_hObject or owner must keep both in step.
 */
#include "platform/gdi/GdiObject.h"

#include <cstdint>
#include <unordered_map>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"

namespace
{

// owner is a plain back-pointer, while borrowed belongs to the entry and dies with it.
struct Entry
{
    std::unique_ptr<CGdiObject::Data> data;
    bool permanent = false;
    CGdiObject* owner = nullptr;
    std::unique_ptr<CGdiObject> borrowed;
};

// Handles are never reused, so a stale handle can never reach a newer object.
std::uintptr_t g_nextHandle = 0x10000;

// Never destroyed: wrappers with static storage may outlive any table we could destroy.
std::unordered_map<HGDIOBJ, Entry>& Table()
{
    static auto* table = new std::unordered_map<HGDIOBJ, Entry>;
    return *table;
}

// The pointer holds until the entry is erased; adding others does not move it, as unordered_map
// nodes stay put.
Entry* FindEntry(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    auto& table = Table();
    auto it = table.find(handle);
    return it == table.end() ? nullptr : &it->second;
}

std::unique_ptr<CGdiObject> MakeWrapper(DWORD type)
{
    switch (type)
    {
    case OBJ_PEN:
        return std::make_unique<CPen>();
    case OBJ_BRUSH:
        return std::make_unique<CBrush>();
    case OBJ_FONT:
        return std::make_unique<CFont>();
    case OBJ_BITMAP:
        return std::make_unique<CBitmap>();
    case OBJ_PAL:
        return std::make_unique<CPalette>();
    default:
        return std::make_unique<CGdiObject>();
    }
}

}  // namespace

CGdiObject::~CGdiObject()
{
    // A borrowed wrapper goes down with its entry, so it must not delete the handle again.
    if (!m_borrowed)
        DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject || m_borrowed)
        return FALSE;
    Entry* entry = FindEntry(m_hObject);
    // Not this wrapper's to delete: it just lets go of the handle, and a permanent object lives
    // on.
    if (!entry || entry->owner != this || entry->permanent)
    {
        m_hObject = nullptr;
        return FALSE;
    }
    return Destroy(m_hObject) ? TRUE : FALSE;
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (m_hObject || m_borrowed)
        return FALSE;
    Entry* entry = FindEntry(handle);
    if (!entry || entry->owner || entry->permanent)
        return FALSE;
    entry->owner = this;
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    // The entry stays alive without an owner until someone attaches or destroys the handle.
    if (Entry* entry = FindEntry(handle); entry && entry->owner == this)
        entry->owner = nullptr;
    m_hObject = nullptr;
    return handle;
}

int CGdiObject::GetObject(int size, void* out) const
{
    Data* data = Lookup(m_hObject);
    return data ? data->Describe(size, out) : 0;
}

UINT CGdiObject::GetObjectType() const
{
    Data* data = Lookup(m_hObject);
    return data ? data->Type() : 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    Entry* entry = FindEntry(handle);
    if (!entry)
        return nullptr;
    if (entry->owner)
        return entry->owner;
    // Built on the first request and kept, so later calls for an unowned handle give the same
    // pointer.
    if (!entry->borrowed)
    {
        entry->borrowed = MakeWrapper(entry->data->Type());
        entry->borrowed->m_borrowed = true;
        entry->borrowed->m_hObject = handle;
    }
    return entry->borrowed.get();
}

HGDIOBJ CGdiObject::Register(std::unique_ptr<Data> data, bool permanent)
{
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(g_nextHandle);
    g_nextHandle += 4;
    Entry entry;
    entry.data = std::move(data);
    entry.permanent = permanent;
    Table().emplace(handle, std::move(entry));
    return handle;
}

CGdiObject::Data* CGdiObject::Lookup(HGDIOBJ handle, DWORD type)
{
    Data* data = Lookup(handle);
    return data && data->Type() == type ? data : nullptr;
}

CGdiObject::Data* CGdiObject::Lookup(HGDIOBJ handle)
{
    Entry* entry = FindEntry(handle);
    return entry ? entry->data.get() : nullptr;
}

bool CGdiObject::Destroy(HGDIOBJ handle)
{
    Entry* entry = FindEntry(handle);
    if (!entry || entry->permanent)
        return false;
    // Otherwise the owner would keep a dead handle and refuse to attach a new one.
    if (entry->owner)
        entry->owner->m_hObject = nullptr;
    // Move the entry out first: destroying a payload must not see a half-erased table.
    Entry dead = std::move(*entry);
    Table().erase(handle);
    return true;
}

bool CGdiObject::IsPermanent(HGDIOBJ handle)
{
    Entry* entry = FindEntry(handle);
    return entry && entry->permanent;
}

BOOL CGdiObject::AttachNew(std::unique_ptr<Data> data)
{
    // Tested before Register, so a refusal frees the payload and leaves no entry behind.
    if (m_hObject || m_borrowed)
        return FALSE;
    HGDIOBJ handle = Register(std::move(data), false);
    FindEntry(handle)->owner = this;
    m_hObject = handle;
    return TRUE;
}
