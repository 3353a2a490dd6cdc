/*
 * Gives LoadLibrary and its companions on top of dlopen. A module handle is the address of its
 * ModuleRecord, which counts references and lists the entries to call on attach and detach. While
 * dlopen runs, g_loading names the record being filled, so that static objects of the library
 * register their entries with the right module; outside a load they go to the program's record.
 * Entries of a library that stays mapped after its last free are set aside by path and put back at
 * its next load.
 */
#include "platform/win/Module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <list>
#include <map>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/win/ModuleRecord.h"

namespace
{

// A list, because handles are addresses of its elements and must stay valid while other modules
// come and go.
std::list<ModuleRecord>& Modules()
{
    static std::list<ModuleRecord> modules;
    return modules;
}

ModuleRecord& ProgramRecord()
{
    // Built on first use, as static objects may register entries before any other code has run.
    // The null dlopen gives a handle that finds the program's own symbols.
    static ModuleRecord program = [] {
        ModuleRecord r;
        r.handle = dlopen(nullptr, RTLD_NOW);
        r.path = ProgramFolder() + L"/program";
        return r;
    }();
    return program;
}

ModuleRecord* g_loading = nullptr;
// Set by an entry through RefuseModuleAttach and read by LoadLibrary after each attach call.
bool g_attachRefused = false;

// The entries of libraries still mapped after their last free, by path.
std::map<std::string, std::vector<ModuleEntry>>& ResidentEntries()
{
    static std::map<std::string, std::vector<ModuleEntry>> entries;
    return entries;
}

bool IsMapped(const std::string& path)
{
    // RTLD_NOLOAD only asks whether the library is there, but success still adds a reference,
    // which has to be given back.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// "name.dll" becomes "libname.so" in the program's folder, or in lib/tabrix beside the
// program's bin folder once installed; a path is taken as it is.
std::string ResolveModulePath(const std::wstring& name)
{
    if (name.find(L'/') != std::wstring::npos)
        return WideToUtf8(name);
    std::wstring base = name;
    const auto dot = base.rfind(L'.');
    if (dot != std::wstring::npos)
        base = base.substr(0, dot);
    // Only the last extension is cut: "a.b.dll" gives "liba.b.so". A name that already starts with
    // "lib" gets no second prefix.
    std::wstring file = base.rfind(L"lib", 0) == 0 ? base + L".so" : L"lib" + base + L".so";
    std::string beside;
    for (const std::wstring& folder : ModuleFolders())
    {
        const std::string path = WideToUtf8(folder + L"/" + file);
        if (beside.empty())
            beside = path;
        if (access(path.c_str(), F_OK) == 0)
            return path;
    }
    // If no folder has the file, the first candidate is answered, so a failed load reports the
    // path beside the program.
    return beside;
}

}  // namespace

ModuleRecord* FindModuleRecord(HMODULE module)
{
    if (!module)
        return &ProgramRecord();
    if (module == reinterpret_cast<HMODULE>(&ProgramRecord()))
        return &ProgramRecord();
    // The handle is compared with known records and not followed, so one that was already freed
    // gives null.
    for (auto& m : Modules())
        if (reinterpret_cast<HMODULE>(&m) == module)
            return &m;
    return nullptr;
}

std::wstring ProgramFolder()
{
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the length it returns sets the end of the string.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return L".";
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return Utf8ToWide(slash == std::string::npos ? "." : path.substr(0, slash));
}

std::vector<std::wstring> ModuleFolders()
{
    const std::wstring program = ProgramFolder();
    // The ".." is resolved in the text alone: a program in /opt/x/bin gives /opt/x/lib/tabrix.
    return {program, std::filesystem::path(program + L"/../lib/tabrix").lexically_normal().wstring()};
}

HMODULE LoadLibrary(LPCWSTR name)
{
    if (!name || !*name)
        return nullptr;
    const std::string path = ResolveModulePath(name);
    for (auto& m : Modules())
    {
        if (m.pathUtf8 == path)
        {
            // A repeated load only counts up; the entries do not run again.
            ++m.refs;
            return reinterpret_cast<HMODULE>(&m);
        }
    }
    // The record must exist before dlopen, whose static constructors already add entries to it.
    Modules().emplace_back();
    ModuleRecord& rec = Modules().back();
    rec.path = Utf8ToWide(path);
    rec.pathUtf8 = path;
    // This has to be asked before dlopen, after which the library is mapped in any case.
    const bool stayedMapped = IsMapped(path);
    // A static constructor may itself load a module, so the outer record is put back afterwards.
    ModuleRecord* previous = g_loading;
    g_loading = &rec;
    rec.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    g_loading = previous;
    auto kept = ResidentEntries().extract(path);
    if (!rec.handle)
    {
        rec.error = dlerror();
        Modules().pop_back();
        return nullptr;
    }
    // Still mapped since its last free: no static object was constructed to register.
    if (stayedMapped && kept && rec.entries.empty())
        rec.entries = std::move(kept.mapped());
    rec.refs = 1;
    const HMODULE handle = reinterpret_cast<HMODULE>(&rec);
    // An entry may load further modules; saving the flag keeps their refusal from counting as this
    // module's.
    const bool outerRefused = g_attachRefused;
    g_attachRefused = false;
    for (const ModuleEntry& entry : rec.entries)
    {
        entry.function(handle, true, entry.context);
        if (g_attachRefused)
            break;
    }
    const bool refused = g_attachRefused;
    g_attachRefused = outerRefused;
    if (refused)
    {
        // A module that refuses to start is detached and unloaded at once.
        FreeLibrary(handle);
        return nullptr;
    }
    return handle;
}

void RefuseModuleAttach() { g_attachRefused = true; }

BOOL FreeLibrary(HMODULE module)
{
    ModuleRecord* rec = FindModuleRecord(module);
    if (!rec || rec == &ProgramRecord())
        return FALSE;
    if (--rec->refs > 0)
        return TRUE;
    // Detach in reverse order of attaching.
    for (auto it = rec->entries.rbegin(); it != rec->entries.rend(); ++it)
        it->function(module, false, it->context);
    // The entries and path are taken out first because the record is erased before they are needed
    // again.
    std::vector<ModuleEntry> entries = std::move(rec->entries);
    const std::string path = rec->pathUtf8;
    dlclose(rec->handle);
    Modules().remove_if([rec](const ModuleRecord& m) { return &m == rec; });
    if (IsMapped(path))
        ResidentEntries()[path] = std::move(entries);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    ModuleRecord* rec = FindModuleRecord(module);
    if (!rec || !name)
        return nullptr;
    void* sym = dlsym(rec->handle, name);
    return reinterpret_cast<FARPROC>(sym);
}

HMODULE GetModuleHandle(LPCWSTR name)
{
    if (!name)
        return reinterpret_cast<HMODULE>(&ProgramRecord());
    // Only finds a module that is already loaded; it neither loads one nor adds a reference.
    const std::string path = ResolveModulePath(name);
    for (auto& m : Modules())
        if (m.pathUtf8 == path)
            return reinterpret_cast<HMODULE>(&m);
    return nullptr;
}

std::wstring GetModuleFileNameOf(HMODULE module)
{
    ModuleRecord* rec = FindModuleRecord(module);
    return rec ? rec->path : std::wstring();
}

void RegisterModuleEntry(ModuleEntryFn entry, void* context)
{
    ModuleRecord* rec = g_loading ? g_loading : &ProgramRecord();
    rec->entries.push_back(ModuleEntry{entry, context});
}

void RunProgramModuleEntries(bool attach)
{
    ModuleRecord& rec = ProgramRecord();
    const HMODULE handle = reinterpret_cast<HMODULE>(&rec);
    if (attach)
    {
        for (const ModuleEntry& entry : rec.entries)
            entry.function(handle, true, entry.context);
    }
    else
    {
        for (auto it = rec.entries.rbegin(); it != rec.entries.rend(); ++it)
            it->function(handle, false, it->context);
    }
}

HMODULE ModuleBeingLoaded() { return reinterpret_cast<HMODULE>(g_loading ? g_loading : &ProgramRecord()); }

std::string LastModuleError(LPCWSTR name)
{
    (void)name;
    const char* e = dlerror();
    return e ? e : "";
}
