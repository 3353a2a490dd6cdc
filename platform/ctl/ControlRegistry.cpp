/*
 * Queues registration functions until InitCommonControls runs them, once; a registrar built after
 * that runs its function at once.
 */
#include "platform/ctl/ControlRegistry.h"

#include <vector>

namespace
{
std::vector<ControlClassRegisterFn>& Pending()
{
    // A local static exists before its first use, whatever order static registrars are built in.
    static std::vector<ControlClassRegisterFn> fns;
    return fns;
}
bool& Done()
{
    static bool done = false;
    return done;
}
}  // namespace

ControlClassRegistrar::ControlClassRegistrar(ControlClassRegisterFn fn)
{
    Pending().push_back(fn);
    if (Done())
        fn();
}

void InitCommonControls()
{
    if (Done())
        return;
    Done() = true;
    for (auto fn : Pending())
        fn();
}
