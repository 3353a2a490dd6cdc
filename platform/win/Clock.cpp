/*
 * Holds the current clock, the monotonic system one by default; whoever passes a clock to SetClock
 * keeps ownership of it.
 */
#include "platform/win/Clock.h"

#include <chrono>

std::int64_t SystemClock::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace
{
SystemClock g_systemClock;
Clock* g_clock = &g_systemClock;
}  // namespace

Clock& CurrentClock() { return *g_clock; }
void SetClock(Clock* clock) { g_clock = clock ? clock : &g_systemClock; }
