// Compile and open of the largest plant the image holds (its 64 device slots all used: 16 CPUs
// with 4 LIBs, every loop and address used) beside the floor of reading the file and its CRC-32.
// Sanitizer builds (the smoke run) use 4 CPUs.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <zlib.h>

#include "../tests/io/sampleplants.h"
#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "configuration.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kCpus = 4;
#else
constexpr int kCpus = 16;
#endif

struct Fixture {
    std::unique_ptr<Plant> plant;
    QTemporaryDir dir;
    QString cfg;  // "CFG_IN.BIN" of the plant
    QString map;  // "ModbusMap.csv"
    QString file; // the plant file
};

Fixture &fixture()
{
    static const std::unique_ptr<Fixture> f = [] {
        auto x = std::make_unique<Fixture>();
        Configuration::instance()->loadDefaultConfig();
        x->plant = samples::largest(kCpus);
        x->cfg = x->dir.filePath(QStringLiteral("CFG_IN.BIN"));
        x->map = x->dir.filePath(QStringLiteral("ModbusMap.csv"));
        x->file = x->dir.filePath(QStringLiteral("plant.vzd"));
        if (x->plant && (x->plant->saveToFile(x->file) != 0
                         || export_cfg(KRConf::instance(), x->cfg.toLocal8Bit().constData()) != 0))
            x->plant.reset();
        return x;
    }();
    return *f;
}

// Compile: the plant into the image, then "CFG_IN.BIN" and "ModbusMap.csv".
void BM_Compile(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    for (auto _ : state) {
        if (!f.plant->copyTo() || export_cfg(KRConf::instance(), f.cfg.toLocal8Bit().constData()) != 0
            || KRConf::instance()->modbus().write_map(f.map.toLocal8Bit().constData()) != 0)
            return state.SkipWithError("compile failed");
    }
    state.counters["cpus"] = kCpus;
}
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond);

// Open: the plant file into the image, then the image into the plant.
void BM_Open(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    for (auto _ : state) {
        if (f.plant->loadFromFile(f.file) != 0 || f.plant->copyFrom() != 0)
            return state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The floor of both: read the file and compute its CRC-32.
void floor(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return state.SkipWithError("no file");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), size_t(bytes.size())));
    }
}

void BM_Floor_CfgFile(benchmark::State &state)
{
    floor(state, fixture().cfg);
}
BENCHMARK(BM_Floor_CfgFile)->Unit(benchmark::kMillisecond);

void BM_Floor_PlantFile(benchmark::State &state)
{
    floor(state, fixture().file);
}
BENCHMARK(BM_Floor_PlantFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
