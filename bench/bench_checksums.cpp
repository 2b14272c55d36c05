/*
 * Measures the throughput of crc16 and crc32 over in-memory buffers of one repeated byte, reported
 * as bytes per second. DoNotOptimize keeps each unused result alive so the call stays in the loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "OS/utils.h"

// CRC-16 over a block the size of the largest image block.
static void BM_Crc16(benchmark::State &state)
{
    std::vector<uint8_t> buf(static_cast<size_t>(state.range(0)), 0x5A);
    for (auto _ : state)
        benchmark::DoNotOptimize(crc16(buf.data(), static_cast<uint32_t>(buf.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
// The 64-byte run brings out the cost per call, which the 64 KiB run spreads over many bytes.
BENCHMARK(BM_Crc16)->Arg(64)->Arg(64 * 1024);

static void BM_Crc32(benchmark::State &state)
{
    std::vector<uint8_t> buf(static_cast<size_t>(state.range(0)), 0x5A);
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(buf.data(), static_cast<uint32_t>(buf.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(64 * 1024);

BENCHMARK_MAIN();
