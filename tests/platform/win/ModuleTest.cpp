// Loading a module: its entry runs on load and unload; its resources are found through
// the module state.
#include <gtest/gtest.h>

#include "platform/base/String.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "platform/win/Resource.h"
#include "platform/win/WinApi.h"

namespace
{

// Loads test modules and watches their entry code through the messages it leaves in the thread's
// queue: WM_APP + 40 on load, with the module's handle in lParam, and WM_APP + 41 on unload.
// TakeThreadMessages removes these and returns them, so each call shows what happened since the
// last one. Tests drain the queue before loading and again after each step that may run the entry.
std::vector<std::pair<UINT, LPARAM>> TakeThreadMessages()
{
    std::vector<std::pair<UINT, LPARAM>> out;
    MSG msg;
    // The range limits the removal to the two module messages; others stay queued.
    while (PeekMessage(&msg, nullptr, WM_APP + 40, WM_APP + 41, PM_REMOVE))
        out.emplace_back(msg.message, msg.lParam);
    return out;
}

TEST(Modules, EntryRunsOnLoadAndUnloadAndResourcesFollowTheModuleState)
{
    // Drops what earlier loads may have left, so that the count of one below is exact.
    TakeThreadMessages();
    HMODULE module = LoadLibrary(L"tabrixtestmodule.dll");
    ASSERT_NE(module, nullptr);
    auto attached = TakeThreadMessages();
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, WM_APP + 40u);
    EXPECT_EQ(reinterpret_cast<HMODULE>(attached[0].second), module);

    auto answer = GetProcAddressAs<int (*)()>(module, "TestModuleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchFunction"), nullptr);

    CString text;
    EXPECT_FALSE(text.LoadString(7));  // the program's own resources do not have it
    {
        ModuleState state{module, module};
        // While this object lives, resource lookups go to the module. They return to the previous
        // state at the closing brace, which the check after it confirms.
        ScopedModuleState scope(&state);
        EXPECT_TRUE(text.LoadString(7));
        EXPECT_EQ(text, L"Hello from the module");
        EXPECT_EQ(AfxGetResourceHandle(), module);
    }
    EXPECT_NE(AfxGetResourceHandle(), module);

    // A second load shares the module; only the last free unloads it.
    EXPECT_EQ(LoadLibrary(L"tabrixtestmodule.dll"), module);
    // Two loads need two frees: the first only gives back a reference, so no unload message
    // appears, and the second runs the entry.
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_TRUE(TakeThreadMessages().empty());
    EXPECT_TRUE(FreeLibrary(module));
    auto detached = TakeThreadMessages();
    ASSERT_EQ(detached.size(), 1u);
    EXPECT_EQ(detached[0].first, WM_APP + 41u);
}

// Unloading need not unmap a library; loaded again, it starts again all the same.
TEST(Modules, ALibraryThatStaysMappedRunsItsEntryAtEveryLoad)
{
    for (const wchar_t* name : {L"tabrixtestmodule.dll", L"tabrixresidentmodule.dll"})
    {
        TakeThreadMessages();
        // The second and third rounds matter most: a library still mapped from the round before
        // has to run its entry again and find its resources through the new handle.
        for (int load = 0; load < 3; ++load)
        {
            HMODULE module = LoadLibrary(name);
            ASSERT_NE(module, nullptr);
            const auto attached = TakeThreadMessages();
            // More than one message would mean the entry ran twice for a single load, none that it
            // was skipped.
            ASSERT_EQ(attached.size(), 1u) << load;
            EXPECT_EQ(attached[0].first, WM_APP + 40u);
            EXPECT_EQ(reinterpret_cast<HMODULE>(attached[0].second), module) << "the handle of this load";
            CString text;
            ModuleState state{module, module};
            ScopedModuleState scope(&state);
            EXPECT_TRUE(text.LoadString(7));
            EXPECT_TRUE(FreeLibrary(module));
            const auto detached = TakeThreadMessages();
            ASSERT_EQ(detached.size(), 1u) << load;
            EXPECT_EQ(detached[0].first, WM_APP + 41u);
        }
    }
}

TEST(Modules, MissingModulesAndBadHandlesAreRefused)
{
    EXPECT_EQ(LoadLibrary(L"no-such-module.dll"), nullptr);
    EXPECT_EQ(LoadLibrary(L""), nullptr);
    // This number did not come from LoadLibrary, so it has to be refused rather than followed as a
    // pointer.
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(0x1234)));
    EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(0x1234), "x"), nullptr);
}

}  // namespace
