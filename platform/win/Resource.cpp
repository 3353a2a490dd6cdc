/*
 * Finds resources by type and number in tables that modules export, and reads strings from them. A
 * lookup settles the module, gets its table through TableOf and scans the entries, where the first
 * match wins. Static initialisation also hooks CString and CBitmap loading to the same lookup.
 */
#include "platform/win/Resource.h"

#include <cstring>
#include <string>

#include "platform/base/StringResources.h"
#include "platform/base/Utf.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win/ModuleRecord.h"
#include "platform/win/ModuleState.h"
#include "platform/win/PixelArt.h"

namespace
{

const ResourceTable* g_programTable = nullptr;

const ResourceTable* TableOf(HINSTANCE module)
{
    ModuleRecord* rec = FindModuleRecord(module);
    if (!rec)
        return nullptr;
    // Checked before the cached answer, so a table set late still takes over.
    if (rec == FindModuleRecord(nullptr) && g_programTable)
        return g_programTable;
    if (!rec->resourcesLooked)
    {
        // Marked before asking, so a module without the symbol keeps a null table and is not asked
        // again.
        rec->resourcesLooked = true;
        auto fn = reinterpret_cast<ResourceTableFn>(GetProcAddress(module, kResourceTableSymbol));
        rec->resources = fn ? fn() : nullptr;
    }
    return rec->resources;
}

// LoadString through CString goes to the current module's resources.
const bool g_loaderInstalled = [] {
    SetStringResourceLoader([](UINT id, std::wstring& out) { return LoadStringResource(nullptr, id, out); });
    CBitmap::SetResourceLoader([](UINT id, Surface& out) {
        const ResourceEntry* e = FindResourceEntry(nullptr, ResourceType::Bitmap, id);
        return e && e->data && DecodePixelArt(*static_cast<const PixelArtImage*>(e->data), out);
    });
    return true;
}();

}  // namespace

const ResourceEntry* FindResourceEntry(HINSTANCE module, ResourceType type, UINT id)
{
    if (!module)
        module = AfxGetResourceHandle();
    const ResourceTable* table = TableOf(module);
    if (!table)
        return nullptr;
    for (std::size_t i = 0; i < table->count; ++i)
    {
        const ResourceEntry& e = table->entries[i];
        if (e.type == type && e.id == id)
            return &e;
    }
    return nullptr;
}

bool LoadStringResource(HINSTANCE module, UINT id, std::wstring& out)
{
    const ResourceEntry* e = FindResourceEntry(module, ResourceType::String, id);
    if (!e || !e->data)
        return false;
    // The length comes from the entry's size, so the text needs no terminator.
    out = Utf8ToWide(std::string_view(static_cast<const char*>(e->data), e->size));
    return true;
}

int LoadString(HINSTANCE module, UINT id, LPWSTR buffer, int max)
{
    std::wstring s;
    if (!buffer || max <= 0 || !LoadStringResource(module, id, s))
        return 0;
    // One place is kept for the terminator: with max 4, "Hello" is cut to "Hel" and 3 is returned.
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(max - 1));
    std::wmemcpy(buffer, s.data(), n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

void SetProgramResourceTable(const ResourceTable* table)
{
    // Only the pointer is kept, so the table must outlive later lookups; null brings back the
    // module's own table.
    g_programTable = table;
    (void)g_loaderInstalled;
}
