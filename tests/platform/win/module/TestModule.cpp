// A module for the loader tests: it reports its entry through the thread's queue and
// carries one string resource.
#include <cstring>

#include "platform/win/Module.h"
#include "platform/win/Resource.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr UINT kModuleAttached = WM_APP + 40;
constexpr UINT kModuleDetached = WM_APP + 41;

const char kGreeting[] = "Hello from the module";
const ResourceEntry kEntries[] = {{ResourceType::String, 7, kGreeting, sizeof(kGreeting) - 1}};
const ResourceTable kTable = {kEntries, 1};

struct Registration
{
    Registration()
    {
        RegisterModuleEntry([](HMODULE module, bool attach, void*) {
            PostThreadMessage(GetCurrentThreadId(), attach ? kModuleAttached : kModuleDetached, 0,
                              reinterpret_cast<LPARAM>(module));
        });
    }
} g_registration;

}  // namespace

extern "C" __attribute__((visibility("default"))) const ResourceTable* TabrixResourceTable() { return &kTable; }
extern "C" __attribute__((visibility("default"))) int TestModuleAnswer() { return 42; }
