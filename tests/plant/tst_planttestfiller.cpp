// The debug plant filler: what a filled plant holds under a fixed seed, the limits every loop keeps,
// the filled plant compiled, saved and opened again unchanged, the spreading over CPUs and LIBs,
// the address rules of the modules, the zone search and the pair limits.
#include <QtTest>

#include <QTemporaryDir>

#include <set>
#include <tuple>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "planttestfiller.h"
#include "pointtypelist.h"
#include "zdlib.h"
#include "zdloop.h"

namespace {

constexpr int kModelQ7 = 0;   // ADV and ZEFA, two loops a LIB, zones of 32 devices
constexpr int kModelQ5 = 1;   // ADV and ZEFA, one CPU of one loop
constexpr int kModelVTJ2 = 10; // the programs' panel: ZEFA only, two loops a LIB, zones of 50
constexpr unsigned kSeed = 1;
constexpr int kSlotRecords = 700;

const char *typeName(int loopType)
{
    return loopType == ZD_LOOP_ADV ? "ADV" : loopType == ZD_LOOP_ZEFA ? "ZEFA" : "other";
}

QList<ZDLoop *> loopsOf(Plant &plant)
{
    QList<ZDLoop *> out;
    for (int c = 0; c < plant.cpuSystem.count(); ++c) {
        CPUDevice *cpu = plant.cpuSystem.cpu(c);
        if (!cpu->isEnabled())
            continue;
        for (int l = 0; l < 8; ++l)
            if (ZDLoop *loop = cpu->loop(l))
                out << loop;
    }
    return out;
}

QVector<PointTypeEntry> typesOf(int protocol, int family)
{
    return PointTypeList(protocol, family).entries();
}

// What tells one entry of a type list from another: protocol, family, hardware type, channels and,
// for a single channel, its first sub-type.
using TypeKey = std::tuple<int, int, int, int, int>;

TypeKey keyOf(const PointTypeEntry &e)
{
    const int first = e.channels.size() == 1 && !e.channels.first().subTypes.isEmpty()
        ? e.channels.first().subTypes.first() : -1;
    return {e.protocol, e.family, e.hwType, e.channels.size() > 1 ? e.channels.size() : 1, first};
}

// Valid channels count: a single-channel module of a multi-channel hardware type reads back from
// the image as the first of its channels.
TypeKey keyOf(const ZDGenericPoint &p)
{
    int channels = 0;
    int subType = p.subType;
    for (const ZDGenericSubPoint &c : p.channels)
        if (c.isValid() && channels++ == 0)
            subType = c.subType;
    channels = std::max(channels, 1);
    return {p.protocol, p.family, p.hwType, channels, channels == 1 ? subType : -1};
}

// Entries of the four lists with no point of their kind in the plant.
int missingTypes(Plant &plant)
{
    std::set<TypeKey> present;
    for (ZDLoop *loop : loopsOf(plant))
        for (const ZDLoop::PointList *list : {&loop->sensors(), &loop->modules()})
            for (const auto &p : *list)
                if (p->isValid())
                    present.insert(keyOf(*p));
    int missing = 0;
    for (int protocol : {ZD_PROTOCOL_ADV, ZD_PROTOCOL_ZEFA})
        for (int family : {ZD_FAMILY_SENSOR, ZD_FAMILY_MODULE})
            for (const PointTypeEntry &e : typesOf(protocol, family))
                missing += present.count(keyOf(e)) ? 0 : 1;
    return missing;
}

int typeCount()
{
    int n = 0;
    for (int protocol : {ZD_PROTOCOL_ADV, ZD_PROTOCOL_ZEFA})
        for (int family : {ZD_FAMILY_SENSOR, ZD_FAMILY_MODULE})
            n += typesOf(protocol, family).size();
    return n;
}

// Devices of a loop and its partner, counted as the image's device slot counts records: a device
// without channels once, a device with channels once per valid channel.
int slotRecords(const Plant &plant, const ZDLoop &loop)
{
    const int partner = loop.loopIndex % 2 != 0 ? loop.loopIndex + 1 : loop.loopIndex - 1;
    const CPUDevice *cpu = plant.cpuSystem.cpu(loop.cpuIndex - 1);
    int n = 0;
    for (int number : {loop.loopIndex, partner}) {
        const ZDLoop *l = cpu->loop(number - 1);
        if (!l)
            continue;
        for (const ZDLoop::PointList *list : {&l->sensors(), &l->modules()})
            for (const auto &p : *list) {
                if (!p->isValid())
                    continue;
                if (p->channels.empty())
                    ++n;
                for (const ZDGenericSubPoint &c : p->channels)
                    n += c.isValid() ? 1 : 0;
            }
    }
    return n;
}

// The filled plant in words: CPUs and LIBs in use, types missing, and per loop its detectors, the
// module addresses left and why each part stopped.
QString filledText(Plant &plant)
{
    PlantTestFiller probe(&plant, kSeed);
    QStringList out;
    QStringList cpus;
    for (const CPUDevice &cpu : plant.cpuSystem.cpus())
        if (cpu.isEnabled())
            cpus << QStringLiteral("%1 (LIBs %2)").arg(cpu.number()).arg(cpu.getActiveLibCount());
    out << QStringLiteral("CPUs in use: ") + cpus.join(QStringLiteral(", "));
    out << QStringLiteral("types missing: %1").arg(missingTypes(plant));
    for (ZDLoop *loop : loopsOf(plant)) {
        const int addressCount = int(loop->sensors().size());
        const int detectors = int(loop->countPoints(3, ZD_FAMILY_SENSOR, 3));
        const int devices = probe.pairDeviceCount(loop);
        const int inputs = probe.pairInputCount(loop);
        const int free = probe.freeModuleAddresses(loop);
        const QString detectorsEnd = detectors == addressCount ? QStringLiteral("full")
            : devices > PlantTestFiller::kMaxPairDevices ? QStringLiteral("pair devices")
            : inputs > PlantTestFiller::kMaxPairInputs ? QStringLiteral("pair inputs")
                                                       : QStringLiteral("stopped early");
        const QString modulesEnd = free == 0 ? QStringLiteral("full")
            : devices + 1 > kSlotRecords ? QStringLiteral("pair devices")
                                         : QStringLiteral("stopped early");
        out << QStringLiteral("CPU %1 loop %2 %3: detectors %4 of %5 (%6), module addresses free %7 (%8)")
                   .arg(loop->cpuIndex)
                   .arg(loop->loopIndex)
                   .arg(QLatin1String(typeName(loop->type)))
                   .arg(detectors)
                   .arg(addressCount)
                   .arg(detectorsEnd)
                   .arg(free)
                   .arg(modulesEnd);
    }
    return out.join('\n');
}

QString loopText(const ZDLoop &loop)
{
    QStringList out;
    for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()})
        for (const auto &p : *list)
            if (p->isValid())
                out << testutil::pointText(*p);
    return out.join('\n');
}

// A module entry of the lists by hardware type and first sub-type (-1: any); an empty entry when
// the lists have none.
PointTypeEntry moduleEntry(int protocol, quint16 hw, int subType = -1)
{
    for (const PointTypeEntry &e : typesOf(protocol, ZD_FAMILY_MODULE))
        if (e.hwType == hw && (subType < 0 || e.channels.first().subTypes.value(0) == subType))
            return e;
    return PointTypeEntry();
}

PointTypeEntry sensorEntry(int protocol, quint16 hw)
{
    for (const PointTypeEntry &e : typesOf(protocol, ZD_FAMILY_SENSOR))
        if (e.hwType == hw)
            return e;
    return PointTypeEntry();
}

// Valid module addresses of a loop, in order.
QString moduleAddresses(const ZDLoop &loop)
{
    QStringList out;
    for (const auto &p : loop.modules())
        if (p->isValid())
            out << QString::number(p->address);
    return out.join(' ');
}

// The configuration file the compile makes of the plant; empty when the plant does not go whole
// into the image.
std::vector<uint8_t> compile(Plant &plant)
{
    std::vector<uint8_t> bytes;
    if (!plant.copyTo() || export_cfg_data(KRConf::instance(), bytes) != 0)
        bytes.clear();
    return bytes;
}

void store(Plant &plant, const ZDGenericPoint &p)
{
    plant.cpuSystem.setPoint(&p);
}

ZDGenericPoint typed(int family, int loop, int address, const PointType &type)
{
    ZDGenericPoint p(family, 1, loop, address);
    p.setPointType(type);
    return p;
}

} // namespace

class TstPlantTestFiller : public QObject
{
    Q_OBJECT

private slots:
    void filledPlant_data();
    void filledPlant();
    void filledLoopsKeepTheirLimits_data();
    void filledLoopsKeepTheirLimits();
    void filledPlantCompilesAndReopensUnchanged_data();
    void filledPlantCompilesAndReopensUnchanged();
    void seedDecidesTheFill();
    void spreadingEnablesCpusAndLibsInOrder();
    void modulePlacesFollowAddressRules_data();
    void modulePlacesFollowAddressRules();
    void moduleAddressQueries_data();
    void moduleAddressQueries();
    void areaWithRoom_data();
    void areaWithRoom();
    void pairLimitEndsTheFill_data();
    void pairLimitEndsTheFill();
    void fullModuleAddressesStayUnchanged();
    void zeroSubTypeIsLoggedAndPlacesNothing();
    void torvaModuleLinksFirstSubType5Detector_data();
    void torvaModuleLinksFirstSubType5Detector();
    void withoutPlantOrLoopNothingHappens();
};

void TstPlantTestFiller::filledPlant_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("expected");

    // The ADV types go to ADV loops 1 and 2, whose series-2 points and channels stop at 30 a loop;
    // the ZEFA types need a loop without ADV points: loop 3 of a second LIB; loop 4 keeps its type.
    // Loops 1 and 2 share a device slot of 700 records, and so do loops 3 and 4: loop 1 fills up,
    // loop 2 gets detectors up to the 700 and then no module fits; loop 3 fills up, loop 4 takes
    // its detectors and modules up to the 700.
    QTest::newRow("ADV and ZEFA, two loops a LIB")
        << kModelQ7
        << QStringLiteral("CPUs in use: 1 (LIBs 2)\n"
                          "types missing: 0\n"
                          "CPU 1 loop 1 ADV: detectors 159 of 159 (full), module addresses free 0 (full)\n"
                          "CPU 1 loop 2 ADV: detectors 106 of 159 (pair devices), "
                          "module addresses free 141 (pair devices)\n"
                          "CPU 1 loop 3 ZEFA: detectors 99 of 99 (full), module addresses free 0 (full)\n"
                          "CPU 1 loop 4 ADV: detectors 159 of 159 (full), module addresses free 52 (pair devices)");
    // A stand-alone panel of one loop: the ADV detectors and the modules up to 30 series-2 channels
    // go to loop 1; the 34 ZEFA types and the 4 series-2 modules left over find no loop.
    QTest::newRow("ADV and ZEFA, one loop")
        << kModelQ5
        << QStringLiteral("CPUs in use: 1 (LIBs 1)\n"
                          "types missing: 38\n"
                          "CPU 1 loop 1 ADV: detectors 159 of 159 (full), module addresses free 0 (full)");
    // Every type fits loop 1; a pair of ZEFA loops never reaches the limits, so both fill up.
    QTest::newRow("ZEFA only")
        << kModelVTJ2
        << QStringLiteral("CPUs in use: 1 (LIBs 1)\n"
                          "types missing: 0\n"
                          "CPU 1 loop 1 ZEFA: detectors 99 of 99 (full), module addresses free 0 (full)\n"
                          "CPU 1 loop 2 ZEFA: detectors 99 of 99 (full), module addresses free 0 (full)");
}

void TstPlantTestFiller::filledPlant()
{
    QFETCH(int, model);
    QFETCH(QString, expected);
    QVERIFY(testutil::useModel(model, true));
    Plant plant;
    QVERIFY(typeCount() > 0);
    PlantTestFiller(&plant, kSeed).fillAll();
    testutil::compareLines(filledText(plant), expected);
    QVERIFY(plant.isModified());
}

void TstPlantTestFiller::filledLoopsKeepTheirLimits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<unsigned>("seed");
    for (int model : {kModelQ7, kModelQ5, kModelVTJ2})
        for (unsigned seed : {1u, 2u, 3u})
            QTest::addRow("model %d seed %u", model, seed) << model << seed;
}

// Whatever the seed: every loop's pair fits its device slot, an ADV loop holds at most 30 points
// and channels of series 2, the tenth-address types sit on multiples of 10, no module sits among
// the addresses of another's channels, and a linked detector is one of sub-type 5 or none.
void TstPlantTestFiller::filledLoopsKeepTheirLimits()
{
    QFETCH(int, model);
    QFETCH(unsigned, seed);
    QVERIFY(testutil::useModel(model, true));
    Plant plant;
    PlantTestFiller(&plant, seed).fillAll();
    QStringList faults;
    for (ZDLoop *loop : loopsOf(plant)) {
        const QString where = QStringLiteral("CPU %1 loop %2: ").arg(loop->cpuIndex).arg(loop->loopIndex);
        if (slotRecords(plant, *loop) > kSlotRecords)
            faults << where + QStringLiteral("pair holds %1 records").arg(slotRecords(plant, *loop));
        if (loop->type == ZD_LOOP_ADV && loop->countPoints(3, ZD_SERIES_ZEFA, 3, 3) > 30)
            faults << where + QStringLiteral("series 2 over 30");
        int takenUpTo = 0;
        for (const auto &m : loop->modules()) {
            if (!m->isValid())
                continue;
            const bool tenth = (m->series == ZD_SERIES_ADV && m->hwType >= 206 && m->hwType <= 208)
                || (m->series == ZD_SERIES_ZEFA && m->hwType == 16397);
            if (tenth && m->address % 10 != 0)
                faults << where + QStringLiteral("type %1 at %2").arg(m->hwType).arg(m->address);
            if (m->address <= takenUpTo)
                faults << where + QStringLiteral("module %1 among another's channels").arg(m->address);
            if (m->series == ZD_SERIES_ZEFA || loop->type == ZD_LOOP_ZEFA)
                takenUpTo = m->address + std::max(1, int(m->channels.size())) - 1;
            if (m->hwType >= 180 && m->hwType <= 182) {
                const ZDGenericPoint *d = m->fastInput1 > 0 ? loop->point(m->fastInput1 - 1, ZD_FAMILY_SENSOR) : nullptr;
                if (m->fastInput1 != m->fastInput2 || (m->fastInput1 != 0 && (!d || d->subType != 5)))
                    faults << where + QStringLiteral("module %1 links %2").arg(m->address).arg(m->fastInput1);
            }
        }
    }
    QCOMPARE(faults.join('\n'), QString());
}

void TstPlantTestFiller::filledPlantCompilesAndReopensUnchanged_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("ADV and ZEFA, two loops a LIB") << kModelQ7;
    QTest::newRow("ADV and ZEFA, one loop") << kModelQ5;
    QTest::newRow("ZEFA only") << kModelVTJ2;
}

// The compile's steps, the plant whole into the image and the configuration file made; then the
// plant file saved, opened and read back into a plant of its own, which compiles to the same bytes
// and holds the same devices. (A single-channel module of a multi-channel hardware type reads back
// as its first channel; its record is the same.)
void TstPlantTestFiller::filledPlantCompilesAndReopensUnchanged()
{
    QFETCH(int, model);
    QVERIFY(testutil::useModel(model, true));
    Plant filled;
    PlantTestFiller(&filled, kSeed).fillAll();
    const std::vector<uint8_t> compiled = compile(filled);
    QVERIFY(!compiled.empty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filled.vzd"));
    QCOMPARE(filled.saveToFile(path), APP_ERR_NONE);
    QVERIFY(testutil::useModel(model == kModelVTJ2 ? kModelQ7 : kModelVTJ2, false));
    Plant reader;
    QCOMPARE(reader.loadFromFile(path), APP_ERR_NONE);
    QCOMPARE(KRConf::instance()->model(), model);
    Plant opened;
    QCOMPARE(opened.copyFrom(), APP_ERR_NONE);

    testutil::compareLines(filledText(opened), filledText(filled));
    QVERIFY(compile(opened) == compiled);
}

void TstPlantTestFiller::seedDecidesTheFill()
{
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant first;
    Plant again;
    Plant other;
    PlantTestFiller(&first, kSeed).fillAll();
    PlantTestFiller(&again, kSeed).fillAll();
    PlantTestFiller(&other, kSeed + 1).fillAll();
    testutil::compareLines(testutil::plantText(again), testutil::plantText(first));
    QVERIFY(testutil::plantText(other) != testutil::plantText(first));
}

// 250 series-2 detector types on ADV loops of 30 each: CPU 1, though not in use, is enabled and
// given its four LIBs (8 loops, 240 types); CPU 2 takes the last 10 on its first loop.
void TstPlantTestFiller::spreadingEnablesCpusAndLibsInOrder()
{
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    plant.setCPUStat(0, false);
    const PointTypeEntry zefaSeries = sensorEntry(ZD_PROTOCOL_ADV, 16386);
    QCOMPARE(zefaSeries.series, int(ZD_SERIES_ZEFA));
    PlantTestFiller::TypeList types(250, zefaSeries);
    PlantTestFiller filler(&plant, kSeed);
    for (int c = 0; c < 3; ++c)
        filler.spreadTypesOnCPU(plant.cpuSystem.cpu(c), types, ZD_LOOP_ADV);

    QStringList text;
    for (int c = 0; c < 3; ++c) {
        const CPUDevice *cpu = plant.cpuSystem.cpu(c);
        QStringList loops;
        for (int l = 0; l < 8; ++l)
            if (const ZDLoop *loop = cpu->loop(l))
                loops << QString::number(loop->countPoints(3, ZD_FAMILY_SENSOR, 3));
        text << QStringLiteral("CPU %1 on%2 LIBs %3 detectors %4")
                    .arg(cpu->number())
                    .arg(int(cpu->isEnabled()))
                    .arg(cpu->getActiveLibCount())
                    .arg(loops.join(' '));
    }
    text << QStringLiteral("left %1").arg(types.size());
    testutil::compareLines(text.join('\n'), QStringLiteral("CPU 1 on1 LIBs 4 detectors 30 30 30 30 30 30 30 30\n"
                                                           "CPU 2 on1 LIBs 1 detectors 10 0\n"
                                                           "CPU 3 on0 LIBs 0 detectors \n"
                                                           "left 0"));
}

void TstPlantTestFiller::modulePlacesFollowAddressRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("addresses");

    // Channels of a series-1 module on an ADV loop share its address.
    QTest::newRow("ADV loop, two channels") << kModelQ7 << int(ZD_LOOP_ADV) << 1 << 201 << -1 << "1 2 3 4";
    QTest::newRow("ADV loop, 206 on tenth addresses") << kModelQ7 << int(ZD_LOOP_ADV) << 1 << 206 << -1 << "10 20 30 40";
    QTest::newRow("ADV loop, 207 on tenth addresses") << kModelQ7 << int(ZD_LOOP_ADV) << 1 << 207 << -1 << "10 20 30 40";
    // A series-2 module takes an address a channel, on any loop.
    QTest::newRow("ADV loop, series 2 of four channels") << kModelQ7 << int(ZD_LOOP_ADV) << 1 << 16399 << -1 << "1 5 9 13";
    QTest::newRow("ZEFA loop, two channels") << kModelQ7 << int(ZD_LOOP_ZEFA) << 2 << 16398 << -1 << "1 3 5 7";
    QTest::newRow("ZEFA loop, one channel") << kModelVTJ2 << int(ZD_LOOP_ZEFA) << 2 << 16395 << 13 << "1 2 3 4";
    QTest::newRow("ZEFA loop, 16397 on tenth addresses") << kModelVTJ2 << int(ZD_LOOP_ZEFA) << 2 << 16397 << 27 << "10 20 30 40";
}

void TstPlantTestFiller::modulePlacesFollowAddressRules()
{
    QFETCH(int, model);
    QFETCH(int, loopType);
    QFETCH(int, protocol);
    QFETCH(int, hw);
    QFETCH(int, subType);
    QFETCH(QString, addresses);
    QVERIFY(testutil::useModel(model, true));
    Plant plant;
    QVERIFY(plant.setCPULoopType(0, 0, uint(loopType)));
    ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    const PointTypeEntry entry = moduleEntry(protocol, quint16(hw), subType);
    QCOMPARE(int(entry.hwType), hw);
    PlantTestFiller filler(&plant, kSeed);
    for (int i = 0; i < 4; ++i)
        QVERIFY(filler.placeModule(loop, entry, false));
    QCOMPARE(moduleAddresses(*loop), addresses);
}

void TstPlantTestFiller::moduleAddressQueries_data()
{
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("series");     // of the module at address 3
    QTest::addColumn<int>("free");       // freeModuleAddresses
    QTest::addColumn<QString>("channelsFree");  // two channels from positions 1, 2, 5, 6 and the last
    QTest::addColumn<QString>("outside");  // notInsideMultiChannel at 1, 3, 5, 6 for series 1, then 2

    // A four-channel module at position 2: its channels take positions 2 to 5 on a ZEFA loop or
    // for series 2, only position 2 for series 1 on an ADV loop.
    // channelsFree looks only for configured points, so the module's channel addresses count as
    // free there; notInsideMultiChannel finds them.
    QTest::newRow("ZEFA loop") << int(ZD_LOOP_ZEFA) << int(ZD_SERIES_ZEFA) << 95 << "0 0 1 1 0" << "1 0 0 1 / 1 0 0 1";
    QTest::newRow("ADV loop, series 2") << int(ZD_LOOP_ADV) << int(ZD_SERIES_ZEFA) << 155 << "0 0 1 1 0"
                                        << "1 0 0 1 / 1 0 0 1";
    QTest::newRow("ADV loop, series 1") << int(ZD_LOOP_ADV) << int(ZD_SERIES_ADV) << 158 << "0 0 1 1 0"
                                        << "1 1 1 1 / 1 0 0 1";
}

void TstPlantTestFiller::moduleAddressQueries()
{
    QFETCH(int, loopType);
    QFETCH(int, series);
    QFETCH(int, free);
    QFETCH(QString, channelsFree);
    QFETCH(QString, outside);
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    QVERIFY(plant.setCPULoopType(0, 0, uint(loopType)));
    const int protocol = loopType == ZD_LOOP_ZEFA ? ZD_PROTOCOL_ZEFA : ZD_PROTOCOL_ADV;
    const quint16 hw = series == ZD_SERIES_ZEFA ? 16399 : 202;
    store(plant, typed(ZD_FAMILY_MODULE, 1, 3, PointType(protocol, ZD_FAMILY_MODULE, series, hw, testutil::kMon, 4)));
    const ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);

    PlantTestFiller filler(&plant, kSeed);
    QCOMPARE(filler.freeModuleAddresses(loop), free);
    PointTypeEntry two = moduleEntry(protocol, 201);
    two.channels.resize(2);
    QStringList fits;
    for (int start : {1, 2, 5, 6, int(loop->modules().size()) - 1})
        fits << QString::number(int(filler.channelsFree(loop, two, start)));
    QCOMPARE(fits.join(' '), channelsFree);
    QStringList answers;
    for (int entrySeries : {ZD_SERIES_ADV, ZD_SERIES_ZEFA}) {
        two.series = entrySeries;
        QStringList row;
        for (int p : {1, 3, 5, 6})
            row << QString::number(int(filler.notInsideMultiChannel(loop, two, p)));
        answers << row.join(' ');
    }
    QCOMPARE(answers.join(QStringLiteral(" / ")), outside);
}

void TstPlantTestFiller::areaWithRoom_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QVector<int>>("used");  // devices of areas 1, 2, ...; the rest hold the limit
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("area");

    QTest::newRow("zones of 32, first empty") << kModelQ7 << QVector<int>{0} << 1 << 1;
    QTest::newRow("zones of 32, room for the last") << kModelQ7 << QVector<int>{31} << 1 << 1;
    QTest::newRow("zones of 32, first full") << kModelQ7 << QVector<int>{32, 0} << 1 << 2;
    QTest::newRow("zones of 32, room for 2 of 3") << kModelQ7 << QVector<int>{30, 29} << 3 << 2;
    QTest::newRow("zones of 32, all full") << kModelQ7 << QVector<int>{} << 1 << -1;
    QTest::newRow("zones of 50, 32 used") << kModelVTJ2 << QVector<int>{32} << 1 << 1;
    QTest::newRow("zones of 50, first full") << kModelVTJ2 << QVector<int>{50, 49} << 1 << 2;
    QTest::newRow("zones of 50, all full") << kModelVTJ2 << QVector<int>{} << 1 << -1;
}

void TstPlantTestFiller::areaWithRoom()
{
    QFETCH(int, model);
    QFETCH(QVector<int>, used);
    QFETCH(int, n);
    QFETCH(int, area);
    QVERIFY(testutil::useModel(model, true));
    Plant plant;
    const unsigned limit = model == kModelVTJ2 ? 50 : 32;
    QVERIFY(plant.areas.count() > used.size());
    for (int i = 0; i < plant.areas.count(); ++i) {
        // Detectors and modules count alike.
        const unsigned devices = i < used.size() ? unsigned(used[i]) : limit;
        plant.areas.area(i)->sensorCount = devices / 2;
        plant.areas.area(i)->moduleCount = devices - devices / 2;
    }
    QCOMPARE(PlantTestFiller(&plant, kSeed).findAreaWithRoom(n), area);
}

void TstPlantTestFiller::pairLimitEndsTheFill_data()
{
    QTest::addColumn<int>("partner");  // devices (outputs) on loop 2 before loop 1 is filled
    QTest::addColumn<int>("after");    // devices of the pair after
    QTest::addColumn<int>("detectors"); // detectors of loop 1 after

    // Detectors are tried up to 699 devices, modules while they fit the slot's 700.
    QTest::newRow("detectors reach the limit") << 600 << 700 << 100;
    QTest::newRow("one detector left") << 699 << 700 << 1;
    QTest::newRow("at the limit") << 700 << 700 << 0;
    QTest::newRow("modules reach the limit") << 400 << 700 << 159;
}

void TstPlantTestFiller::pairLimitEndsTheFill()
{
    QFETCH(int, partner);
    QFETCH(int, after);
    QFETCH(int, detectors);
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    // Output modules only, so the inputs stay under their limit: ten-channel modules, then single.
    int left = partner;
    for (int a = 1; left > 0; ++a) {
        const int channels = left >= 10 ? 10 : 1;
        store(plant, typed(ZD_FAMILY_MODULE, 2, a,
                           testutil::moduleType(ZD_PROTOCOL_ADV, channels == 10 ? 208 : 128, testutil::kCon, channels)));
        left -= channels;
    }
    ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    PlantTestFiller filler(&plant, kSeed);
    QCOMPARE(filler.pairDeviceCount(loop), partner);
    QCOMPARE(slotRecords(plant, *loop), partner);
    QCOMPARE(filler.pairInputCount(loop), 0);

    filler.fillLoop(loop);
    QCOMPARE(filler.pairDeviceCount(loop), after);
    QCOMPARE(slotRecords(plant, *loop), after);
    QCOMPARE(int(loop->countPoints(3, ZD_FAMILY_SENSOR, 3)), detectors);
}

void TstPlantTestFiller::fullModuleAddressesStayUnchanged()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    for (int a = 1; a <= ZDLoop::moduleCapacity(ZD_LOOP_ZEFA); ++a)
        store(plant, typed(ZD_FAMILY_MODULE, 1, a, testutil::moduleType(ZD_PROTOCOL_ZEFA, 16394, testutil::kZefaIn)));
    ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    QCOMPARE(loop->type, int(ZD_LOOP_ZEFA));
    ZDLoop modulesOnly(*loop);
    PlantTestFiller filler(&plant, kSeed);
    QCOMPARE(filler.freeModuleAddresses(loop), 0);

    filler.fillLoop(loop);
    QCOMPARE(int(loop->countPoints(3, ZD_FAMILY_SENSOR, 3)), 99);
    QCOMPARE(moduleAddresses(*loop), moduleAddresses(modulesOnly));
    for (size_t i = 0; i < loop->modules().size(); ++i)
        QVERIFY(*loop->modules()[i] == *modulesOnly.modules()[i]);
}

void TstPlantTestFiller::zeroSubTypeIsLoggedAndPlacesNothing()
{
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    PlantTestFiller filler(&plant, kSeed);
    PointTypeEntry sensor = sensorEntry(ZD_PROTOCOL_ADV, 20);
    sensor.channels.first().subTypes = {0, 2};
    PointTypeEntry module = moduleEntry(ZD_PROTOCOL_ADV, 132);
    module.channels.first().subTypes = {0};

    QTest::ignoreMessage(QtCriticalMsg, "sub.getSwType(0) <= 0");
    QVERIFY(filler.placeSensor(loop, sensor));
    QTest::ignoreMessage(QtCriticalMsg, "sub.getSwType(0) <= 0");
    QVERIFY(filler.placeModule(loop, module, false));
    QCOMPARE(loopText(*loop), QString());

    // Spreading counts such a type as placed.
    PlantTestFiller::TypeList types{sensor, module};
    QTest::ignoreMessage(QtCriticalMsg, "sub.getSwType(0) <= 0");
    QTest::ignoreMessage(QtCriticalMsg, "sub.getSwType(0) <= 0");
    filler.spreadTypesOnLoop(loop, types, ZD_LOOP_ADV);
    QVERIFY(types.isEmpty());
    QCOMPARE(loopText(*loop), QString());
}

void TstPlantTestFiller::torvaModuleLinksFirstSubType5Detector_data()
{
    QTest::addColumn<int>("hw");
    QTest::addColumn<QVector<int>>("detectors");  // sub-types of detectors 1, 2, ...
    QTest::addColumn<int>("linked");

    // Without such a detector the module links none: its record holds 0 for none.
    QTest::newRow("no detector") << 181 << QVector<int>{} << 0;
    QTest::newRow("no detector of sub-type 5") << 180 << QVector<int>{2, 60} << 0;
    QTest::newRow("the first of sub-type 5") << 182 << QVector<int>{2, 60, 5, 5} << 3;
    QTest::newRow("not an input module of that kind") << 132 << QVector<int>{5} << 0;
}

void TstPlantTestFiller::torvaModuleLinksFirstSubType5Detector()
{
    QFETCH(int, hw);
    QFETCH(QVector<int>, detectors);
    QFETCH(int, linked);
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    for (int i = 0; i < detectors.size(); ++i)
        store(plant, typed(ZD_FAMILY_SENSOR, 1, i + 1,
                           PointType(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR, ZD_SERIES_ADV, 65, detectors[i], 1)));
    PointTypeEntry entry;
    entry.hwType = quint16(hw);
    entry.series = ZD_SERIES_ADV;
    entry.protocol = ZD_PROTOCOL_ADV;
    entry.family = ZD_FAMILY_MODULE;
    PointTypeChannel channel;
    channel.subTypes = {testutil::kMon};
    entry.channels = {channel};
    ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    QVERIFY(PlantTestFiller(&plant, kSeed).placeModule(loop, entry, false));
    const ZDGenericPoint *m = loop->point(0, ZD_FAMILY_MODULE);
    QCOMPARE(int(m->hwType), hw);
    QCOMPARE(QStringLiteral("%1 %2").arg(m->fastInput1).arg(m->fastInput2), QStringLiteral("%1 %1").arg(linked));
}

void TstPlantTestFiller::withoutPlantOrLoopNothingHappens()
{
    QVERIFY(testutil::useModel(kModelQ7, true));
    PlantTestFiller none(nullptr, kSeed);
    none.fillAll();
    const PointTypeEntry entry = moduleEntry(ZD_PROTOCOL_ZEFA, 16399);
    QCOMPARE(none.findAreaWithRoom(1), -1);
    QCOMPARE(none.findAreaWithRoomIfPlant(1), -1);
    QCOMPARE(none.pairDeviceCount(nullptr), 0);
    QCOMPARE(none.findSubType5SensorIfLoop(nullptr), -1);
    QCOMPARE(none.freeModuleAddressesIfLoop(nullptr), 0);
    QVERIFY(none.channelsFreeIfNeeded(nullptr, entry, 0));
    QVERIFY(!none.placeSensor(nullptr, entry));
    QVERIFY(!none.placeModule(nullptr, entry, true));

    Plant plant;
    PlantTestFiller filler(&plant, kSeed);
    const ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    QCOMPARE(filler.findSubType5SensorIfLoop(loop), -1);
    QCOMPARE(filler.freeModuleAddressesIfLoop(loop), 159);
    QCOMPARE(filler.findAreaWithRoomIfPlant(1), 1);
    // Only a series-2 entry or a ZEFA loop asks whether the channels are free.
    PointTypeEntry beyond = moduleEntry(ZD_PROTOCOL_ADV, 208);
    QVERIFY(filler.channelsFreeIfNeeded(loop, beyond, 158));
    beyond.series = ZD_SERIES_ZEFA;
    QVERIFY(!filler.channelsFreeIfNeeded(loop, beyond, 158));
    QVERIFY(!plant.isModified());
}

QTEST_GUILESS_MAIN(TstPlantTestFiller)

#include "tst_planttestfiller.moc"
