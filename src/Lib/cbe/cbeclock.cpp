/*
 * Measures milliseconds and waits on the steady clock from the start point taken at construction,
 * so calendar changes do not disturb them.
 */
#include "cbe/cbeclock.h"

#include <ctime>
#include <thread>

CBEHostClock::CBEHostClock() : m_start(std::chrono::steady_clock::now()) {}

uint32_t CBEHostClock::ms()
{
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return uint32_t(uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

int64_t CBEHostClock::calendar()
{
    return int64_t(std::time(nullptr));
}

void CBEHostClock::wait_until(uint32_t due)
{
    const auto now = std::chrono::steady_clock::now();
    const int64_t elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_start).count();
    // The signed difference survives the wrap: due 5 at 0xFFFFFFFB gives 10 ms ahead.
    const int32_t ahead = int32_t(due - uint32_t(uint64_t(elapsed)));
    if (ahead > 0)
        std::this_thread::sleep_until(m_start + std::chrono::milliseconds(elapsed + ahead));
}
