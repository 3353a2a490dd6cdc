// The application object of a loadable module, and the wait cursor.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/String.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Module.h"

namespace
{

// Loads and frees modules that contain an application object and checks, from the host program's
// side, that the object starts on load and ends on unload. InitInstance and ExitInstance in the
// module each post a thread message carrying the module's handle in wParam and, in lParam, whether
// AfxGetApp() returned that very object. The tests take these messages from their own thread's
// queue, so the load has to happen on the thread that reads them. Both message numbers must equal
// the ones the module defines. The wait cursor test stands apart and uses no module.
constexpr UINT kAppStarted = WM_APP + 50;
constexpr UINT kAppStopped = WM_APP + 51;

// The same number is the lower and upper end of the filter. PeekMessage does not wait, so a
// callback that never posted makes a test fail instead of hang.
bool TakeThreadMessage(UINT message, MSG* out)
{
    return PeekMessage(out, nullptr, message, message, PM_REMOVE) != FALSE;
}

TEST(WinApp, RunsInitInstanceOnLoadAndExitInstanceOnUnloadInTheModulesOwnState)
{
    Robot robot;
    HMODULE module = LoadLibrary(L"tabrixmfctestapp.dll");
    ASSERT_NE(module, nullptr);
    MSG msg;
    ASSERT_TRUE(TakeThreadMessage(kAppStarted, &msg));
    EXPECT_EQ(reinterpret_cast<HMODULE>(msg.wParam), module);
    EXPECT_EQ(msg.lParam, 1) << "AfxGetApp() inside InitInstance is the module's application object";

    // The program's own state is current again after the load, and knows no such string.
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandle(nullptr));
    CString outside;
    // 9 is the identifier of the greeting in the module's own table. A hit here would mean that
    // the module's state was still current after the load.
    EXPECT_FALSE(outside.LoadString(9));
    EXPECT_EQ(AfxGetApp(), nullptr);

    auto greeting = GetProcAddressAs<int (*)(wchar_t*, int)>(module, "TestAppGreeting");
    ASSERT_NE(greeting, nullptr);
    wchar_t buffer[64] = {};
    // The greeting has 33 characters, so the 64 element buffer takes it whole with its terminator.
    EXPECT_EQ(greeting(buffer, 64), 33);
    EXPECT_STREQ(buffer, L"Hello from the application module");
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandle(nullptr)) << "the entry point restores the state it found";
    auto name = GetProcAddressAs<const wchar_t* (*)()>(module, "TestAppNameInItsState");
    EXPECT_STREQ(name(), L"Test application");

    EXPECT_TRUE(FreeLibrary(module));
    ASSERT_TRUE(TakeThreadMessage(kAppStopped, &msg));
    EXPECT_EQ(reinterpret_cast<HMODULE>(msg.wParam), module);
    EXPECT_EQ(msg.lParam, 1);
}

// A library the system loader keeps mapped keeps its application object too: each load
// starts it again, with that load's handle and its own resources.
TEST(WinApp, EveryLoadStartsTheApplicationAgainWhetherOrNotTheLibraryWasUnmapped)
{
    Robot robot;
    for (const wchar_t* name : {L"tabrixmfctestapp.dll", L"tabrixmfcresidentapp.dll"})
    {
        // `other` is loaded once, after the first unload, and stays loaded through the second
        // pass. The second load therefore has to get along with a handle that differs from
        // `previous`.
        HMODULE previous = nullptr;
        HMODULE other = nullptr;
        for (int load = 0; load < 2; ++load)
        {
            HMODULE module = LoadLibrary(name);
            ASSERT_NE(module, nullptr);
            EXPECT_NE(module, previous) << "another module holds the first load's handle now";
            MSG msg;
            ASSERT_TRUE(TakeThreadMessage(kAppStarted, &msg)) << load;
            EXPECT_EQ(reinterpret_cast<HMODULE>(msg.wParam), module);
            auto greeting = GetProcAddressAs<int (*)(wchar_t*, int)>(module, "TestAppGreeting");
            ASSERT_NE(greeting, nullptr);
            wchar_t buffer[64] = {};
            EXPECT_EQ(greeting(buffer, 64), 33) << load;
            EXPECT_TRUE(FreeLibrary(module));
            // Taken in every pass, so that the next pass cannot mistake an old message for its
            // own.
            ASSERT_TRUE(TakeThreadMessage(kAppStopped, &msg)) << load;
            EXPECT_EQ(reinterpret_cast<HMODULE>(msg.wParam), module);
            // A module without that string, likely in the freed handle's place.
            if (other == nullptr)
                other = LoadLibrary(L"tabrixtestmodule.dll");
            ASSERT_NE(other, nullptr);
            previous = module;
        }
        FreeLibrary(other);
    }
}

TEST(WinApp, AModuleWhoseInitInstanceFailsDoesNotLoadAndExitInstanceRuns)
{
    Robot robot;
    // InitInstance reads this variable during the load, so it is set just around LoadLibrary. It
    // is removed before the first check, because the second load below must succeed.
    setenv("TABRIX_TEST_APP_REFUSES", "1", 1);
    HMODULE module = LoadLibrary(L"tabrixmfctestapp.dll");
    unsetenv("TABRIX_TEST_APP_REFUSES");
    EXPECT_EQ(module, nullptr);
    MSG msg;
    // InitInstance posts its message before it refuses, so a failed load still leaves one message
    // of each kind in the queue.
    EXPECT_TRUE(TakeThreadMessage(kAppStarted, &msg));
    EXPECT_TRUE(TakeThreadMessage(kAppStopped, &msg));
    EXPECT_EQ(GetModuleHandle(L"tabrixmfctestapp.dll"), nullptr);
    // It starts normally the next time.
    module = LoadLibrary(L"tabrixmfctestapp.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(TakeThreadMessage(kAppStarted, &msg));
    FreeLibrary(module);
    EXPECT_TRUE(TakeThreadMessage(kAppStopped, &msg));
}

TEST(WaitCursor, ShowsTheWaitCursorForItsScopeAndNests)
{
    Robot robot;
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    {
        CWaitCursor outer;
        EXPECT_EQ(CursorId(GetCursor()), IDC_WAIT);
        {
            CWaitCursor inner;
            // Stands for code that changes the cursor during a long operation; Restore must bring
            // the wait cursor back.
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            inner.Restore();
            EXPECT_EQ(CursorId(GetCursor()), IDC_WAIT);
        }
        // The end of the inner scope must not end the waiting, since `outer` still lives. Only its
        // end brings back the beam set at the start.
        EXPECT_EQ(CursorId(GetCursor()), IDC_WAIT);
    }
    EXPECT_EQ(CursorId(GetCursor()), IDC_IBEAM);
}

}  // namespace
