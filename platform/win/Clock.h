#pragma once
#include <cstdint>

// All time in the window system comes from one clock: the real one in programs, a
// manual one in tests so that timers and double clicks never depend on sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
};

class SystemClock final : public Clock
{
public:
    std::int64_t NowMs() const override;
};

class ManualClock final : public Clock
{
public:
    std::int64_t NowMs() const override { return m_now; }
    void Advance(std::int64_t ms) { m_now += ms; }

private:
    std::int64_t m_now = 1000;
};

// The clock in force; the system clock unless a test installed another.
Clock& CurrentClock();
void SetClock(Clock* clock);  // nullptr restores the system clock
