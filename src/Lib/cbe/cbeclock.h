// The clock of the CBE runtime and its simulator: every reading of time goes through one of these.
//
// ms() counts milliseconds from the clock's start (wrapping at 2^32, differences taken modulo
// 2^32); calendar() is the calendar time in seconds since the epoch. The simulator calls
// wait_until() when nothing is due before a given millisecond: the host clock sleeps until then,
// the virtual clock moves there at once, so a run on it gives the lines of an ideal host, one
// that needs no time for its own work.
#pragma once

#include <chrono>
#include <cstdint>

class CBEClock
{
public:
    virtual ~CBEClock() = default;

    virtual uint32_t ms() = 0;
    virtual int64_t calendar() = 0;
    // Returns once ms() has reached `due` (at once when it has already).
    virtual void wait_until(uint32_t due) = 0;
};

// The host's steady clock and calendar; waits by sleeping.
class CBEHostClock final : public CBEClock
{
public:
    CBEHostClock();

    uint32_t ms() override;
    int64_t calendar() override;
    void wait_until(uint32_t due) override;

private:
    std::chrono::steady_clock::time_point m_start;
};

// Time that stands still until the simulator waits. Its calendar is `calendarStart` at ms() 0 and
// advances with ms().
class CBEVirtualClock final : public CBEClock
{
public:
    explicit CBEVirtualClock(int64_t calendarStart = 0) : m_calendarStart(calendarStart) {}

    uint32_t ms() override { return m_ms; }
    int64_t calendar() override { return m_calendarStart + int64_t(m_ms / 1000); }
    void wait_until(uint32_t due) override
    {
        if (int32_t(due - m_ms) > 0)
            m_ms = due;
    }

private:
    int64_t m_calendarStart;
    uint32_t m_ms = 0;
};
