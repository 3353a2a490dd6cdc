/*
 * Builds a registrar after two initialisation calls and expects its callback to have run exactly
 * once, at construction.
 */
#include <gtest/gtest.h>

#include "platform/ctl/ControlRegistry.h"
#include "platform/win/WinApi.h"

namespace
{
int g_registered = 0;
void RegisterProbe() { ++g_registered; }
}  // namespace

TEST(ControlRegistry, ClassesRegisteredOnceAndLateComersAtOnce)
{
    InitCommonControls();
    InitCommonControls();
    ControlClassRegistrar late(&RegisterProbe);
    EXPECT_EQ(g_registered, 1);
}
