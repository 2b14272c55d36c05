/*
 * Measures elapsed milliseconds as the difference between two readings of one clock shared by the
 * whole process, whose origin is set by the first reading.
 */
#include "hirestimer.h"

#include <QElapsedTimer>

namespace {
// Counts of readCounter() per second.
constexpr qint64 kCountsPerSecond = 1000000000;
} // namespace

HiResTimer::HiResTimer()
{
    start();
}

HiResTimer::~HiResTimer() = default;

qint64 HiResTimer::readCounter()
{
    static const QElapsedTimer base = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return base.nsecsElapsed();
}

void HiResTimer::start()
{
    frequency = kCountsPerSecond;
    restart();
}

void HiResTimer::restart()
{
    startCount = readCounter();
}

qint64 HiResTimer::elapsedMs()
{
    const qint64 now = readCounter();
    lastCount.store(now, std::memory_order_relaxed);
    // With d = 1234567890 the whole second gives 1000 and the rest 234, together 1234.
    const qint64 d = now - startCount;
    // d * 1000 / frequency without overflowing the product.
    return (d / frequency) * 1000 + (d % frequency) * 1000 / frequency;
}
