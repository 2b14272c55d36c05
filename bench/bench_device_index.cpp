#include <benchmark/benchmark.h>

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"

using namespace KRData;

namespace {

// An image of model 17 on a network with every board block assigned and every record in use.
KRConf &fullImage()
{
    static KRConf *conf = [] {
        auto *c = new KRConf;
        c->init_model(17);
        for (uint32_t b = 0; b < BOARD_BLOCKS; ++b) {
            WriteAccess<IF_DeviceProg> dev(c->device_block(b));
            DeviceProgImage &img = dev->prog();
            img.cpu = uint8_t(b / 4);
            img.ll = uint8_t(b % 4);
            for (uint32_t i = 0; i < DEVICE_RECORDS; ++i) {
                DeviceProgRec &r = img.rec[i];
                r = DeviceProgRec::empty();
                r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(i % 159);
                r.b[DeviceProgRec::OFF_FLAGS] = uint8_t((i / 159) % 2 ? 0x40 : 0x00) | uint8_t(i >= 318 ? 0x80 : 0);
                r.b[DeviceProgRec::OFF_TYPE] = i >= 318 ? 13 : 2;
                r.b[DeviceProgRec::OFF_ZONE] = uint8_t(1 + i % 200);
            }
            dev.block()->mark_dirty();
        }
        return c;
    }();
    return *conf;
}

} // namespace

// Rebuild of the device index with the zone lists from a full image (64 boards x 700 records).
static void BM_DeviceIndexRebuild(benchmark::State &state)
{
    KRConf &conf = fullImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(conf.rebuild_device_status(false));
}
BENCHMARK(BM_DeviceIndexRebuild)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
