// Elapsed-time counter on the monotonic high-resolution clock.
#pragma once

#include <QtGlobal>

#include <atomic>

class HiResTimer
{
public:
    HiResTimer();
    ~HiResTimer();

    // Reads the counter frequency and takes a new start count.
    void start();
    // Takes a new start count.
    void restart();
    // Whole milliseconds since the start count. Safe to call from any thread.
    qint64 elapsedMs();

private:
    static qint64 readCounter();

    qint64 frequency = 0;
    qint64 startCount = 0;
    std::atomic<qint64> lastCount{0}; // scratch: every call keeps its own reading
};
