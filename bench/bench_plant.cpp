// Compile and open of the largest plant the image holds beside the floor of reading the file and
// its CRCs. The plant fills the image's 64 device slots (16 CPUs with 4 LIBs) with ZEFA loops, the
// protocol of the panel family, every record of every slot used; every device and channel has a
// name and a formula, every group a formula and every zone a name. Sanitizer builds (the smoke
// run) use 4 CPUs.
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"
#include "OS/utils.h"
#include "configuration.h"
#include "plantbuilder.h"
#include "qtbenchmain.h"

namespace {

constexpr int kCpus = kSmokeRun ? 4 : 16;
constexpr int kLibs = 4;
constexpr uint8_t kBoardOf4Libs = 8; // "VT-Q0": 2 to 4 LIBs

// A formula of its own for every zone number.
QString formula(int zone)
{
    return QStringLiteral("OR(AND(Z%1 Z2) NOT(Z3) PRE(Z4))").arg(zone);
}

// Channels of ZEFA module k of a loop: with 99 detectors the loop's modules take the 251 records
// left of its half of the slot's 700.
int channelsOf(int k)
{
    return k < 16 ? 10 : k < 18 ? 4 : k < 20 ? 2 : 1;
}

PointType zefaModule(int channels)
{
    switch (channels) {
    case 10:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x4010, testutil::kCon, 10);
    case 4:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400F, testutil::kMon, 4);
    case 2:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400E, testutil::kMon, 2);
    default:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400A, testutil::kMon);
    }
}

void name(ZDGenericPoint &p, const QString &text, int zone)
{
    p.description = text;
    p.setCBE(formula(zone));
}

ZDLoop fullLoop(int cpu, int index)
{
    ZDLoop loop(cpu, index, false, ZD_LOOP_ZEFA);
    const QString prefix = QStringLiteral("C%1 L%2 ").arg(cpu).arg(index);
    for (const auto &s : loop.sensors()) {
        ZDGenericPoint d = *s;
        d.setPointType(testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003));
        d.zone = 1 + (cpu * 16 + d.address) % 2000;
        name(d, prefix + QStringLiteral("detector %1").arg(d.address), d.zone);
        loop.setPoint(d);
    }
    int k = 0;
    for (const auto &m : loop.modules()) {
        ZDGenericPoint o = *m;
        o.setPointType(zefaModule(channelsOf(k++)));
        const int zone = 1 + (cpu * 16 + o.address) % 2000;
        name(o, prefix + QStringLiteral("module %1").arg(o.address), zone);
        for (size_t c = 0; c < o.channels.size(); ++c)
            name(o.channels[c], prefix + QStringLiteral("module %1.%2").arg(o.address).arg(c + 1), zone + int(c));
        loop.setPoint(o);
    }
    return loop;
}

std::unique_ptr<Plant> largestPlant()
{
    std::unique_ptr<Plant> plant = testutil::samplePlant(true, QStringLiteral("Largest Plant"));
    if (!plant)
        return nullptr;
    for (int c = 1; c <= kCpus; ++c) {
        CPUDevice &cpu = *plant->cpuSystem.cpu(c - 1);
        cpu.setEnabled(true);
        cpu.setBoardType(kBoardOf4Libs);
        cpu.setDescription(QStringLiteral("CPU %1").arg(c));
        for (int l = 1; l <= kLibs * ZDLib::loopsPerBoard(); ++l)
            cpu.setLoop(fullLoop(c, l));
    }
    for (int g = 0; g < plant->groups.count(); ++g)
        plant->groups.group(g)->setCBE(formula(1 + g));
    for (int a = 0; a < plant->areas.count(); ++a)
        plant->areas.area(a)->description = QStringLiteral("Zone %1").arg(a + 1);
    return plant;
}

// Every slot of the plant's boards holds all its records after copyTo (a loop of a protocol the
// panel family lacks would lose its devices there).
bool imageFull()
{
    KRConf *image = KRConf::instance();
    for (int c = 0; c < kCpus; ++c)
        for (int l = 0; l < kLibs; ++l) {
            const uint8_t slot = image->get_device_prog_id(uint32_t(c), uint32_t(l));
            if (slot >= KRData::BOARD_BLOCKS || image->count_devices(slot) != int(KRData::DEVICE_RECORDS))
                return false;
        }
    return true;
}

// Debug and info messages are formatted as always but not printed: the sink of the log is no part
// of the work. Warnings and errors are printed.
void printFailures(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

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
        x->plant = largestPlant();
        x->cfg = x->dir.filePath(QStringLiteral("CFG_IN.BIN"));
        x->map = x->dir.filePath(QStringLiteral("ModbusMap.csv"));
        x->file = x->dir.filePath(QStringLiteral("plant.vzd"));
        if (x->plant && (x->plant->saveToFile(x->file) != 0 || !imageFull()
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

// The floor of both: read the file and compute its CRCs (one CRC-16 per record of a configuration
// file, the CRC-32 of any other file).
uint32_t crcs(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.constData());
    const size_t size = size_t(bytes.size());
    if (size < CFG_V3_HEADER_SIZE || get_u32_le(p) != CFG_V3_MAGIC)
        return crc32(p, uint32_t(size));
    uint32_t sum = 0;
    for (size_t pos = CFG_V3_HEADER_SIZE; pos + CFG_RECORD_HEADER_SIZE <= size;) {
        const uint32_t len = get_u32_le(p + pos + 1);
        pos += CFG_RECORD_HEADER_SIZE;
        if (len > size - pos)
            break;
        sum += crc16(p + pos, len);
        pos += len;
    }
    return sum;
}

void floor(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return state.SkipWithError("no file");
        benchmark::DoNotOptimize(crcs(file.readAll()));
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
    return runQtBenchmarks(argc, argv, [] {
        qInstallMessageHandler(printFailures);
        os_DbgLog().setConsole(false);
    });
}
