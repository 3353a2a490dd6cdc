#pragma once
// Modules over dlopen. A module may register entries (its application object does) that
// run after it is loaded and before it is unloaded; a module's resources are found
// through the table it exports as "TabrixResourceTable".
#include <string>
#include <vector>

#include "platform/base/Types.h"

using FARPROC = void (*)();

HMODULE LoadLibrary(LPCWSTR name);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, const char* name);
// nullptr: the program itself.
HMODULE GetModuleHandle(LPCWSTR name);
std::wstring GetModuleFileNameOf(HMODULE module);
// The folder holding the running program.
std::wstring ProgramFolder();
// Where modules named without a folder are looked for, in order: beside the program (a
// build folder) and lib/tabrix beside its bin folder (an installed program).
std::vector<std::wstring> ModuleFolders();

// The entry of the module being loaded (attach = true) or unloaded (false), called with
// the context it was registered with. Registered while a module's static objects are
// constructed; for the program itself the entry runs when RunProgramModuleEntries is
// called. A library may stay mapped after its last FreeLibrary (the system loader need
// not unmap it); its static objects then live on and are not constructed again, so its
// entries are kept and run at its next load. A plain function and pointer rather than a
// closure: dropping them once the library is gone runs none of its code.
using ModuleEntryFn = void (*)(HMODULE module, bool attach, void* context);
struct ModuleEntry
{
    ModuleEntryFn function;
    void* context;
};
void RegisterModuleEntry(ModuleEntryFn entry, void* context = nullptr);
// Called by an entry while its module is being attached: the module does not start, its
// entries are detached and LoadLibrary answers null.
void RefuseModuleAttach();
void RunProgramModuleEntries(bool attach);
// The module whose static objects are being constructed now (the program when none).
HMODULE ModuleBeingLoaded();

template <typename Fn>
Fn GetProcAddressAs(HMODULE module, const char* name)
{
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}
