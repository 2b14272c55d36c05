// Export and import of a full configuration file next to a floor that only reads the file and
// computes its CRC-32 and the per-block CRC-16s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "OS/utils.h"

namespace {

namespace fs = std::filesystem;
using namespace KRData;

constexpr int kModel = 6;   // a networked family with 64 CPUs and 128 lines
constexpr int kCpus = 16;   // 16 CPUs with 4 LIBs each: all 64 board blocks
constexpr int kLibs = 4;

// Detectors on addresses 1-158 of both sides, then modules with sub-addresses 0 and 1.
DeviceProgRec device(uint16_t i, uint32_t serial)
{
    DeviceProgRec r = DeviceProgRec::empty();
    const uint8_t side = i & 1;
    const uint16_t j = uint16_t(i >> 1);
    if (j < 158) {
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(j + 1);
        r.b[DeviceProgRec::OFF_FLAGS] = side ? DeviceProgRec::FLAG_SIDE : 0;
        r.set_point_type(2);
    } else {
        const uint16_t k = uint16_t(j - 158);
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(k % 158 + 1);
        r.b[DeviceProgRec::OFF_FLAGS] = uint8_t(DeviceProgRec::FLAG_MODULE | (side ? DeviceProgRec::FLAG_SIDE : 0));
        r.set_point_type(42);
        r.b[DeviceProgRec::OFF_PARAM1] = uint8_t(k / 158);
    }
    put_u16_le(r.b + DeviceProgRec::OFF_ZONE, 1 + serial % 2000);
    return r;
}

template <class T, class F>
void edit(KRConfBlock *block, F f)
{
    block->wr_lock();
    if (auto *obj = dynamic_cast<T *>(block->iface()))
        f(*obj);
    block->mark_dirty();
    block->unlock();
}

// Every board block assigned, every device record and name used, every zone named.
std::unique_ptr<KRConf> full_image(std::string *error)
{
    auto conf = std::make_unique<KRConf>();
    conf->init_model(kModel);
    conf->set_hooks_suspended(true);
    edit<IF_KrxProg>(conf->conf()[2], [](IF_KrxProg &krx) {
        krx.set_canloop_enable(true);
        for (int c = 0; c < kCpus; ++c) {
            krx.set_cpu_installed(c, true);
            krx.set_cpu_type(c, 8);
            krx.set_cpu_ll_num(c, kLibs);
        }
    });
    conf->set_hooks_suspended(false);
    conf->post_load();

    conf->set_hooks_suspended(true);
    for (uint32_t b = 0; b < BOARD_BLOCKS; ++b) {
        edit<IF_DeviceProg>(conf->conf()[70 + b], [b](IF_DeviceProg &dev) {
            for (uint16_t i = 0; i < DEVICE_RECORDS; ++i)
                dev.prog().rec[i] = device(i, b * DEVICE_RECORDS + i);
        });
        edit<IF_NameProg>(conf->conf()[134 + b], [b](IF_NameProg &names) {
            char text[40];
            for (uint16_t i = 0; i < DEVICE_RECORDS; ++i) {
                std::snprintf(text, sizeof text, "Board %02u device %03u", unsigned(b), unsigned(i));
                names.set_name(i, text);
            }
        });
    }
    KRConfBlock *zoneNames = conf->conf()[4];
    zoneNames->wr_lock();
    for (uint32_t z = 0; z < 2000; ++z)
        std::snprintf(reinterpret_cast<char *>(zoneNames->data()) + 32 * z, 32, "Zone %04u", unsigned(z + 1));
    zoneNames->mark_dirty();
    zoneNames->unlock();
    conf->set_hooks_suspended(false);
    conf->post_load();

    for (int c = 0; c < kCpus; ++c)
        for (int l = 0; l < kLibs; ++l) {
            const uint8_t b = conf->get_device_prog_id(c, l);
            if (b >= BOARD_BLOCKS || conf->count_devices(b) != DEVICE_RECORDS) {
                *error = "CPU " + std::to_string(c) + " LIB " + std::to_string(l) + ": board " + std::to_string(b) +
                         " not full";
                return nullptr;
            }
        }
    return conf;
}

struct Fixture {
    fs::path dir;
    std::string file;
    std::string out;
    std::unique_ptr<KRConf> source;
    std::unique_ptr<KRConf> target;
    std::string error;

    Fixture()
    {
        os_DbgLog().setConsole(false);
        dir = fs::temp_directory_path() / ("bench_confio-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        file = (dir / "CFG_IN.BIN").string();
        out = (dir / "out.bin").string();
        source = full_image(&error);
        if (source && export_cfg(source.get(), file.c_str()) != 0)
            error = "export failed";
        target = std::make_unique<KRConf>();
        target->init_model(KRCONF_MODEL_UNSET);
    }
    ~Fixture()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_Floor_ReadAndCrcs(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.error.empty())
        return state.SkipWithError(f.error.c_str());
    std::vector<uint8_t> buf;
    for (auto _ : state) {
        FILE *in = std::fopen(f.file.c_str(), "rb");
        std::fseek(in, 0, SEEK_END);
        buf.resize(size_t(std::ftell(in)));
        std::fseek(in, 0, SEEK_SET);
        const size_t got = std::fread(buf.data(), 1, buf.size(), in);
        std::fclose(in);
        uint32_t sum = crc32(buf.data(), uint32_t(got));
        for (size_t pos = CFG_V3_HEADER_SIZE; pos + CFG_RECORD_HEADER_SIZE <= got;) {
            const uint32_t len = get_u32_le(&buf[pos + 1]);
            sum += crc16(&buf[pos + CFG_RECORD_HEADER_SIZE], len);
            pos += CFG_RECORD_HEADER_SIZE + len;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buf.size()));
}
BENCHMARK(BM_Floor_ReadAndCrcs)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.error.empty())
        return state.SkipWithError(f.error.c_str());
    for (auto _ : state)
        if (export_cfg(f.source.get(), f.out.c_str()) != 0)
            return state.SkipWithError("export failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(f.out)));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.error.empty())
        return state.SkipWithError(f.error.c_str());
    for (auto _ : state)
        if (import_cfg(f.target.get(), f.file.c_str()) > 0)
            return state.SkipWithError("import failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(f.file)));
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

// The records read with the image's change reactions running on every block installed.
void BM_ImportRecordsWithHooks(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.error.empty())
        return state.SkipWithError(f.error.c_str());
    for (auto _ : state) {
        FILE *in = std::fopen(f.file.c_str(), "rb");
        uint8_t head[CFG_V3_HEADER_SIZE];
        const size_t got = std::fread(head, 1, sizeof head, in);
        CfgHeader header;
        header.version = get_u16_le(head + 4);
        header.count = got == sizeof head ? head[6] : 0;
        const int rc = import_bin_v3(f.target.get(), in, header);
        std::fclose(in);
        if (rc != 0 || f.target->post_load() > 0)
            return state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportRecordsWithHooks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
