// Import, export, Modbus map and expressions of the full plant, each beside its floor in the same
// run: the physical floor (read the file and its CRC-32 with zlib) and writing the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "OS/debuglog.h"
#include "full_plant.h"

namespace {

namespace fs = std::filesystem;
using namespace KRData;

// An expression of the image with its owner.
struct Expression {
    uint8_t stored[CBE_STORED_SIZE];
    uint8_t ownerKind;
    // For a detector or module, the three bytes of its point reference; for a group, its index in
    // the first two bytes, low byte first, and zero in the third.
    uint8_t owner[3];
};

// Built once, on the first call of fixture(), and shared by the benchmarks, so its cost stays
// outside their timed loops. `source` holds the full plant and is what gets exported; `target`
// takes the imports. A non-empty `error` makes FIXTURE_OR_SKIP skip the benchmark.
struct Fixture {
    fs::path dir;
    std::string file, v2, v1, out, map;
    std::unique_ptr<KRConf> source;
    std::unique_ptr<KRConf> target;
    std::vector<Expression> expressions;
    std::string error;

    Fixture()
    {
        os_DbgLog().setConsole(false);
        // The random suffix keeps runs at the same time out of each other's folder, which the
        // destructor deletes whole.
        dir = fs::temp_directory_path() / ("bench_confio-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        file = (dir / "CFG_IN.BIN").string();
        v2 = (dir / "v2.bin").string();
        v1 = (dir / "v1.bin").string();
        out = (dir / "out.bin").string();
        map = (dir / "ModbusMap.csv").string();
        source = full_plant::image(&error);
        if (source && export_cfg(source.get(), file.c_str()) != 0)
            error = "export failed";
        // The v2 and v1 files are derived from the exported v3 bytes, so the three import
        // benchmarks read the same plant. This needs the export to have succeeded.
        if (error.empty()) {
            const std::vector<uint8_t> v3 = full_plant::read_all(file);
            write(v2, full_plant::v2_file(v3));
            write(v1, full_plant::v1_file(v3));
            collect_expressions();
        }
        // Only the first import meets an image without a model. The target is not reset between
        // iterations or benchmarks, so each later import lands on what the one before left.
        target = std::make_unique<KRConf>();
        target->init_model(KRCONF_MODEL_UNSET);
    }
    ~Fixture()
    {
        // The error_code overload reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static void write(const std::string &path, const std::vector<uint8_t> &bytes)
    {
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // Takes the expression of every device record, in use or not, then that of every group. The
    // list therefore holds BOARD_BLOCKS * DEVICE_RECORDS + GROUP_COUNT entries, the number
    // BM_Expressions reports.
    void collect_expressions()
    {
        for (uint32_t b = 0; b < BOARD_BLOCKS; ++b)
            for (uint16_t i = 0; i < DEVICE_RECORDS; ++i) {
                DeviceProgRec rec;
                source->get_device(b, i, &rec);
                const PointRef ref = PointRef::from_entry(source->get_device_ref(b, i));
                Expression e{};
                std::memcpy(e.stored, rec.b + DeviceProgRec::OFF_CBE, CBE_STORED_SIZE);
                // The record's module flag decides the owner kind; every record without it counts
                // as a detector.
                e.ownerKind = (rec.b[DeviceProgRec::OFF_FLAGS] & DeviceProgRec::FLAG_MODULE) ? CBE_OWNER_MODULE
                                                                                             : CBE_OWNER_DETECTOR;
                std::memcpy(e.owner, ref.b, 3);
                expressions.push_back(e);
            }
        // The group block is copied out once and each group's expression is then cut from the copy
        // at its own offset.
        std::vector<uint8_t> groups(IF_GroupProg::LENGTH);
        source->get_data(KIND_GROUP, groups.data(), 0, 0);
        for (uint32_t g = 0; g < IF_GroupProg::GROUP_COUNT; ++g) {
            Expression e{};
            std::memcpy(e.stored, &groups[IF_GroupProg::group_offset(g)], CBE_STORED_SIZE);
            e.ownerKind = CBE_OWNER_GROUP;
            // An index of 300 (0x012C), for example, is stored as 0x2C, 0x01; the third byte stays
            // zero from the initialization of `e`.
            e.owner[0] = uint8_t(g);
            e.owner[1] = uint8_t(g >> 8);
            expressions.push_back(e);
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Declares `f` in the calling function and returns from that function on error. It therefore has
// to stand as a statement of its own, in a void function whose parameter is called `state`, and
// before the timed loop.
#define FIXTURE_OR_SKIP(f)                                                                                         \
    Fixture &f = fixture();                                                                                        \
    if (!f.error.empty())                                                                                          \
        return state.SkipWithError(f.error.c_str());

// Reading a file and its CRC-32 with zlib.
void physical_floor(benchmark::State &state, const std::string &path)
{
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> buf = full_plant::read_all(path);
        benchmark::DoNotOptimize(crc32_z(0, buf.data(), buf.size()));
        size = buf.size();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

// Writing the bytes of a file to another file.
void write_floor(benchmark::State &state, const std::string &path, const std::string &to)
{
    // Read before the loop, so only opening, writing and closing are timed.
    const std::vector<uint8_t> buf = full_plant::read_all(path);
    for (auto _ : state) {
        FILE *f = std::fopen(to.c_str(), "wb");
        const size_t n = std::fwrite(buf.data(), 1, buf.size(), f);
        // fclose comes first in the condition so that the file is closed after a short write too.
        // Its result matters because buffered bytes may reach the file only then.
        if (std::fclose(f) != 0 || n != buf.size())
            return state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buf.size()));
}

// The caller's fixture() call has already built the files when this starts; a failed build is
// caught here by the macro. The rate is based on the size of the file read, so v1, v2 and v3 runs
// each count their own bytes.
void import(benchmark::State &state, const std::string &path)
{
    FIXTURE_OR_SKIP(f);
    for (auto _ : state)
        if (import_cfg(f.target.get(), path.c_str()) > 0)
            return state.SkipWithError("import failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(path)));
}

void BM_Floor_Physical(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    physical_floor(state, f.file);
}
BENCHMARK(BM_Floor_Physical)->Unit(benchmark::kMillisecond);

// Writes the same bytes to the same path as BM_Export, so the difference between the two is the
// work of producing them.
void BM_Floor_WriteCfgBytes(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    write_floor(state, f.file, f.out);
}
BENCHMARK(BM_Floor_WriteCfgBytes)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State &state)
{
    import(state, fixture().file);
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

// The upgrade path: the same plant at 0x2601 as a v2 and as a v1 file.
void BM_ImportV2(benchmark::State &state)
{
    import(state, fixture().v2);
}
BENCHMARK(BM_ImportV2)->Unit(benchmark::kMillisecond);

void BM_ImportV1(benchmark::State &state)
{
    import(state, fixture().v1);
}
BENCHMARK(BM_ImportV1)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    for (auto _ : state)
        if (export_cfg(f.source.get(), f.out.c_str()) != 0)
            return state.SkipWithError("export failed");
    // The size is taken from the file the last iteration left.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(f.out)));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// Runs again and again on the shared source image, without an import in between, which separates
// this step from the reading of a file.
void BM_PostLoad(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    for (auto _ : state)
        if (f.source->post_load() > 0)
            return state.SkipWithError("post_load failed");
}
BENCHMARK(BM_PostLoad)->Unit(benchmark::kMillisecond);

void BM_ModbusMap(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    for (auto _ : state)
        if (f.source->modbus().write_map(f.map.c_str()) != 0)
            return state.SkipWithError("write_map failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(f.map)));
}
BENCHMARK(BM_ModbusMap)->Unit(benchmark::kMillisecond);

void BM_Floor_WriteMapBytes(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    // BM_ModbusMap normally leaves the map behind, but a benchmark filter can leave it out. The
    // map is then written here, before the timing starts.
    if (!fs::exists(f.map) && f.source->modbus().write_map(f.map.c_str()) != 0)
        return state.SkipWithError("write_map failed");
    write_floor(state, f.map, f.out);
}
BENCHMARK(BM_Floor_WriteMapBytes)->Unit(benchmark::kMillisecond);

// Every expression of the image turned to text and compiled again.
void BM_Expressions(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    char text[CBE_TEXT_SIZE];
    for (auto _ : state)
        for (const Expression &x : f.expressions) {
            // The conversion works in place: the stored form is copied into `text`, turned to text
            // there and compiled back into the same buffer. The memcmp then demands the original
            // bytes. Working on a copy keeps f.expressions unchanged for the next iteration.
            std::memcpy(text, x.stored, CBE_STORED_SIZE);
            CBEExpr e;
            e.text = text;
            e.textSize = sizeof text;
            e.ownerKind = x.ownerKind;
            std::memcpy(e.owner, x.owner, 3);
            e.conf = f.source.get();
            if (CBEExpr_ToText(&e) != 0 || CBEExpr_Parse(&e) < 0 ||
                std::memcmp(text, x.stored, CBE_STORED_SIZE) != 0)
                return state.SkipWithError("expression did not come back");
        }
    state.counters["expressions"] = double(f.expressions.size());
}
BENCHMARK(BM_Expressions)->Unit(benchmark::kMillisecond);

// The records read with the image's change reactions running on every block installed.
void BM_ImportRecordsWithHooks(benchmark::State &state)
{
    FIXTURE_OR_SKIP(f);
    for (auto _ : state) {
        FILE *in = std::fopen(f.file.c_str(), "rb");
        // The header is read by hand because import_bin_v3 is called directly here, not through
        // import_cfg. The read leaves `in` just past the header.
        uint8_t head[CFG_V3_HEADER_SIZE];
        const size_t got = std::fread(head, 1, sizeof head, in);
        CfgHeader header;
        // The version is the two bytes at offset 4, low byte first: 0x01, 0x26 would give 0x2601.
        // The record count is the single byte at offset 6, taken as 0 when the header is short.
        header.version = get_u16_le(head + 4);
        header.count = got == sizeof head ? head[6] : 0;
        const int rc = import_bin_v3(f.target.get(), in, header);
        std::fclose(in);
        // The file is closed before this test, so a skip leaves no handle open. post_load runs
        // only after a successful read and is part of the measured time.
        if (rc != 0 || f.target->post_load() > 0)
            return state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportRecordsWithHooks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
