// The plant's queries with their neutral values, the repeaters, the containers handed back by the
// models, the check of aspirating-detector input modules and the walk over the points.
#include <QtTest>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <functional>
#include <memory>

#include "plant.h"
#include "plantbuilder.h"
#include "zdgenericpoint.h"
#include "zdloop.h"

using PlantQuery = std::function<QVariant(Plant &)>;
using PlantOp = std::function<void(Plant &)>;
// Both function types travel through the data tables as QVariant, so addColumn() and QFETCH need
// them known to the meta-type system. The declarations must stand at global scope and ahead of the
// first use.
Q_DECLARE_METATYPE(PlantQuery)
Q_DECLARE_METATYPE(PlantOp)

namespace {

constexpr int kModelVTJ2 = 10; // 2 lines per LIB
constexpr quint16 kDetector = 65; // the detector an input module may link
constexpr quint16 kOtherDetector = 20;
// Sub-types for typed(). In counts(), a point with kOutputSub is counted as an output and one with
// kInputSub as an input.
constexpr int kDetectorSub = 60;
constexpr int kOutputSub = 22;
constexpr int kInputSub = 46;

// A configured point of the ADV protocol.
ZDGenericPoint typed(int family, int cpu, int loop, int address, quint16 hw, int subType, int channels = 1)
{
    // cpu, loop and address are counted from 1 here, while most of the plant's queries take
    // indexes from 0.
    ZDGenericPoint p(family, cpu, loop, address);
    p.setPointType(PointType(ZD_PROTOCOL_ADV, family, ZD_SERIES_ADV, hw, subType, channels));
    return p;
}

ZDGenericPoint detector(int cpu, int loop, int address, quint16 hw = kDetector)
{
    // Only the linkable hardware type gets kDetectorSub; other detectors are given sub-type 2.
    return typed(ZD_FAMILY_SENSOR, cpu, loop, address, hw, hw == kDetector ? kDetectorSub : 2);
}

// An input module of hardware type 180 (two channels), 181 or 182 linking d1 and d2.
ZDGenericPoint torva(int address, quint16 hw, int d1, int d2)
{
    // The module is placed on CPU 1, loop 1, the loop torvaModule() fills with detectors. Type 180
    // is the only one built with two channels.
    ZDGenericPoint m = typed(ZD_FAMILY_MODULE, 1, 1, address, hw, kOutputSub, hw == 180 ? 2 : 1);
    m.fastInput1 = d1;
    m.fastInput2 = d2;
    // The links are written to the module and to each channel, so both levels agree whichever one
    // a check reads. Both channels therefore link the same detector, which some rows of
    // torvaModule_data() rely on.
    for (ZDGenericSubPoint &c : m.channels) {
        c.fastInput1 = d1;
        c.fastInput2 = d2;
    }
    return m;
}

// Puts the point into the plant and reads it back at once, so a point that did not arrive is
// reported here and not as a puzzling count later. A failed check only leaves this helper: the
// calling test goes on, though it is already marked as failed.
void store(Plant &plant, const ZDGenericPoint &p)
{
    plant.cpuSystem.setPoint(&p);
    // getPoint() takes indexes from 0: CPU 1, loop 2, address 3 is read as (0, 1, 2). The family
    // is needed as well, since a detector and a module may share an address.
    const ZDGenericPoint *stored = plant.getPoint(p.cpu - 1, p.loop - 1, p.address - 1, p.family);
    QVERIFY2(stored && stored->isValid() == p.isValid(), qPrintable(QStringLiteral("address %1").arg(p.address)));
}

// Place of a point as "cpu.loop.s|m address".
QString placeText(const ZDGenericPoint *p)
{
    // Detector 3 on loop 1 of CPU 1 reads "1.1.s3". A null pointer reads "end", so the end of a
    // walk can be compared like any other step.
    return p ? QStringLiteral("%1.%2.%3%4")
                   .arg(p->cpu)
                   .arg(p->loop)
                   .arg(p->family == ZD_FAMILY_SENSOR ? 's' : 'm')
                   .arg(p->address)
             : QStringLiteral("end");
}

} // namespace

// The tests build their own plants and fill them through store() or the plant's containers. The
// _data functions supply rows for the test of the same name; some columns hold functions, so that
// a row can carry its own query or edit.
class TstPlantQueries : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before each test and again before each data row, unlike initTestCase().
    // groupsMask() depends on this, as it selects the model differently for itself.
    void init();

    void neutralValues_data();
    void neutralValues();
    void counts();
    void moduleCountFromQml();
    void repeaters();
    void containerMasks_data();
    void containerMasks();
    void groupsMask_data();
    void groupsMask();
    void groupsCBEErrors();
    void torvaModule_data();
    void torvaModule();
    void torvaInvalidChannel();
    void nextPoint();
};

void TstPlantQueries::init()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
}

// The rows ask about places that do not exist and pin the value for each query: 0 or false for
// counts and states, an empty string for texts, -1 for ports, baud rate and supervisor type. The
// loop type tells two cases apart, 0xFFFF for a missing LIB and 0 for a missing CPU.
void TstPlantQueries::neutralValues_data()
{
    QTest::addColumn<PlantQuery>("query");
    QTest::addColumn<QVariant>("expected");

    // CPU 1 holds LIBs 1 and 2: loop indexes 0 to 3.
    QTest::newRow("loop type, LIB missing") << PlantQuery([](Plant &p) { return p.getCPULoopType(0, 5); })
                                           << QVariant(0xFFFF);
    QTest::newRow("loop type, CPU missing") << PlantQuery([](Plant &p) { return p.getCPULoopType(70, 0); })
                                           << QVariant(0);
    QTest::newRow("open, LIB missing") << PlantQuery([](Plant &p) { return p.isCPULoopOpen(0, 4); }) << QVariant(false);
    // The CPU index is unsigned here, so -1 wraps to the largest value and has to be caught by the
    // upper bound.
    QTest::newRow("open, CPU missing") << PlantQuery([](Plant &p) { return p.isCPULoopOpen(uint(-1), 0); })
                                       << QVariant(false);
    QTest::newRow("sensors, loop missing") << PlantQuery([](Plant &p) { return p.getActiveSensorCount(0, 9); })
                                           << QVariant(0u);
    QTest::newRow("modules, CPU missing") << PlantQuery([](Plant &p) { return p.getActiveModuleCount(64, 0); })
                                          << QVariant(0u);
    QTest::newRow("outputs, CPU missing")
        << PlantQuery([](Plant &p) { return p.getActiveModuleCount(64, 0, PointType::PT_OUTPUT); }) << QVariant(0u);
    QTest::newRow("points, loop missing")
        << PlantQuery([](Plant &p) { return p.getActivePointCount(0, 4, 7, 7, 3, 3); }) << QVariant(0u);
    QTest::newRow("LIBs at -1") << PlantQuery([](Plant &p) { return p.getCPULibCount(-1); }) << QVariant(0);
    // Index 1 is CPU 2, which neutralValues() gives one LIB without enabling it. The answer is 0
    // and not 1.
    QTest::newRow("LIBs of a disabled CPU") << PlantQuery([](Plant &p) { return p.getCPULibCount(1); }) << QVariant(0);
    QTest::newRow("loops at 64") << PlantQuery([](Plant &p) { return p.getCPULoopCount(64); }) << QVariant(0);
    QTest::newRow("CPU description at 64") << PlantQuery([](Plant &p) { return p.getCPUDescription(64); })
                                           << QVariant(QString());
    QTest::newRow("UPS at -1") << PlantQuery([](Plant &p) { return p.getCheckPower(-1); }) << QVariant(false);
    QTest::newRow("SIB at 64") << PlantQuery([](Plant &p) { return p.isSIBEnabled(64); }) << QVariant(false);
    QTest::newRow("RS address at 64") << PlantQuery([](Plant &p) { return p.getSIBRSPort(64); }) << QVariant(-1);
    QTest::newRow("supervisor at 64") << PlantQuery([](Plant &p) { return p.getSUPType(64); }) << QVariant(-1);
    QTest::newRow("Modbus baud at -1") << PlantQuery([](Plant &p) { return p.getSUPmbBaud(-1); }) << QVariant(-1);
    QTest::newRow("SIB address at 64") << PlantQuery([](Plant &p) { return p.getSIBIPAddr(64); })
                                       << QVariant(QString());
    QTest::newRow("repeater at -1") << PlantQuery([](Plant &p) { return p.getRepeaterStat(-1); }) << QVariant(false);
    QTest::newRow("repeater text at 8") << PlantQuery([](Plant &p) { return p.getRepeaterDescription(8); })
                                        << QVariant(QString());
    // A gateway of 0 means that none is set. The optional check accepts this, while
    // isValidNetworkGatway() refuses it with the same address and mask.
    QTest::newRow("no gateway") << PlantQuery([](Plant &p) { return p.optionalNetworkGatway(0xC0A80001, 0xFFFFFF00, 0); })
                                << QVariant(true);
    // The mask compares the upper three bytes. The third byte is 0 in the address and 1 in the
    // gateway, so the gateway lies in another network.
    QTest::newRow("gateway elsewhere")
        << PlantQuery([](Plant &p) { return p.optionalNetworkGatway(0xC0A80001, 0xFFFFFF00, 0xC0A80101); })
        << QVariant(false);
    QTest::newRow("required gateway 0")
        << PlantQuery([](Plant &p) { return p.isValidNetworkGatway(0xC0A80001, 0xFFFFFF00, 0); }) << QVariant(false);
    // A mask must be ones from the top followed by zeros. 255, 255, 0, 0 fits; 255, 0, 255, 0 in
    // the next row has a gap and is refused.
    QTest::newRow("netmask") << PlantQuery([](Plant &p) { return p.isValidNetworkMask(255, 255, 0, 0); })
                             << QVariant(true);
    QTest::newRow("broken netmask") << PlantQuery([](Plant &p) { return p.isValidNetworkMask(255, 0, 255, 0); })
                                    << QVariant(false);
    QTest::newRow("address 0.0.0.0") << PlantQuery([](Plant &p) { return p.isValidNetworkIP(0, 0, 0, 0); })
                                     << QVariant(false);
}

void TstPlantQueries::neutralValues()
{
    QFETCH(PlantQuery, query);
    QFETCH(QVariant, expected);
    // Each row gets a fresh plant with two LIBs on CPU 1, so loop indexes 4, 5 and 9 are just
    // beyond what exists while the CPU itself does.
    Plant plant;
    plant.cpuSystem.cpu(0)->setLibCount(2);
    plant.cpuSystem.cpu(1)->setLibCount(1); // LIBs of a disabled CPU do not count
    QCOMPARE(query(plant), expected);
}

// Fills one loop with a mix of points, adds outputs on another loop and on a disabled CPU, and
// then checks the counts per loop, per CPU and for the whole plant.
void TstPlantQueries::counts()
{
    Plant plant;
    CPUDevice *cpu1 = plant.cpuSystem.cpu(0);
    // Two LIBs with two loops each give CPU 1 four loops, which covers loops 2 and 3 used below.
    cpu1->setLibCount(2);
    // Loop index 1 is loop 2 of CPU 1: the second loop of LIB 1.
    store(plant, detector(1, 2, 1));
    store(plant, detector(1, 2, 2));
    // The hardware type makes no difference to the sensor count: this one brings it to 3.
    store(plant, detector(1, 2, 3, kOtherDetector));
    store(plant, typed(ZD_FAMILY_MODULE, 1, 2, 1, 130, kInputSub));
    store(plant, typed(ZD_FAMILY_MODULE, 1, 2, 2, 129, kOutputSub));
    // One module with two channels, which adds 2 to the output count.
    store(plant, typed(ZD_FAMILY_MODULE, 1, 2, 3, 180, kOutputSub, 2));
    // Loop 3 (LIB 2) of CPU 1 and loop 1 of the disabled CPU 3.
    store(plant, typed(ZD_FAMILY_MODULE, 1, 3, 7, 129, kOutputSub));
    // The CPU gets a LIB but is left disabled. Its output still enters the total of
    // getActiveOutputModuleCount(), 3 on loop 2 + 1 on loop 3 + 1 here = 5, while its loops stay
    // out of getActiveLoopCount() until it is enabled.
    plant.cpuSystem.cpu(2)->setLibCount(1);
    store(plant, typed(ZD_FAMILY_MODULE, 3, 1, 1, 129, kOutputSub));

    QCOMPARE(plant.getActiveSensorCount(0, 1), 3u);
    QCOMPARE(plant.getActiveSensorCount(0, 0), 0u);
    // A module's channels count one by one: 1 input, 1 + 2 outputs.
    QCOMPARE(plant.getActiveModuleCount(0, 1), 4u);
    QCOMPARE(plant.getActiveModuleCount(0, 1, PointType::PT_INPUT), 1u);
    QCOMPARE(plant.getActiveModuleCount(0, 1, PointType::PT_OUTPUT), 3u);
    // With 3 as the fifth argument, detectors and module channels are added up: 3 + 4 = 7. With 1
    // in the next line only the 3 detectors remain.
    QCOMPARE(plant.getActivePointCount(0, 1, 7, 7, 3, 3), 7u);
    QCOMPARE(plant.getActivePointCount(0, 1, 7, 7, 1, 3), 3u);
    QCOMPARE(plant.getActivePointCount(0, 1, 2, 7, 3, 3), 0u); // no ZEFA point
    QCOMPARE(plant.getActivePointCount(0, 1, 7, 2, 3, 3), 0u); // no ZEFA series
    // Loop index 2 is loop 3, which holds a single output module.
    QCOMPARE(plant.getActivePointCount(0, 2, 7, 7, 2, 2), 1u);
    // Every CPU of the list counts, enabled or not.
    QCOMPARE(plant.getActiveOutputModuleCount(), 5u);
    QCOMPARE(plant.getCPULibCount(0), 2);
    QCOMPARE(plant.getCPULoopCount(0), 4);
    // Only enabled CPUs count: the 4 loops of CPU 1. Enabling CPU 3 with its one LIB adds 2 and
    // gives 6.
    QCOMPARE(plant.getActiveLoopCount(), 4);
    plant.cpuSystem.cpu(2)->setEnabled(true);
    QCOMPARE(plant.getActiveLoopCount(), 6);
    QCOMPARE(plant.getCPULoopCount(2), 2);
}

// The count must be callable from QML with and without its last argument, which C++ callers pass
// as a PointType value.
void TstPlantQueries::moduleCountFromQml()
{
    Plant plant;
    store(plant, typed(ZD_FAMILY_MODULE, 1, 1, 1, 130, kInputSub));
    store(plant, typed(ZD_FAMILY_MODULE, 1, 1, 2, 129, kOutputSub));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("activePlant"), &plant);
    QQmlComponent component(&engine);
    // The first call leaves the third argument to its default and counts inputs and outputs. The
    // second passes a plain 2, which has to convert to the enum parameter and selects outputs.
    component.setData("import QtQml 2.15\nQtObject {\n"
                      "    property int all: activePlant.getActiveModuleCount(0, 0)\n"
                      "    property int outputs: activePlant.getActiveModuleCount(0, 0, 2)\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/modulecount.qml")));
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    // One input and one output are stored, so the unfiltered count is 2 and the filtered one 1. If
    // the filter were ignored, both would be 2.
    QCOMPARE(page->property("all").toInt(), 2);
    QCOMPARE(page->property("outputs").toInt(), 1);
}

void TstPlantQueries::repeaters()
{
    Plant plant;
    // A plant has a fixed set of 8 repeaters, with indexes 0 to 7.
    QCOMPARE(plant.getRepeatersCount(), 8u);
    plant.enableRepeater(2, true);
    QVERIFY(plant.getRepeaterStat(2));
    QCOMPARE(plant.getRepeatersEnabledCount(), 1u);
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_REPEATERS));

    // Never appended; the mark is set all the same.
    plant.clearModified(~0u);
    // Index 8 is one past the last repeater. The mask was cleared just before, so the mark found
    // afterwards comes from this call and not from enabling repeater 2.
    plant.enableRepeater(8, true);
    QCOMPARE(plant.getRepeatersCount(), 8u);
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_REPEATERS));

    plant.clearModified(~0u);
    // The text for index 9 must not land in another repeater, so all eight are read below. The
    // mark is set here too.
    plant.setRepeaterDescription(9, QStringLiteral("Gate"));
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_REPEATERS));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(plant.getRepeaterDescription(i), QString());
    // Index 7 is the last one that exists, and its text is stored.
    plant.setRepeaterDescription(7, QStringLiteral("Gate"));
    QCOMPARE(plant.getRepeaterDescription(7), QStringLiteral("Gate"));
}

// Each row holds an operation, the exact mask it must leave on a new plant, and a text to look for
// afterwards. Operations on CPUs and their parts leave 0x10, those on areas 0x20. The form of the
// text tells containerMasks() where to look.
void TstPlantQueries::containerMasks_data()
{
    QTest::addColumn<PlantOp>("op");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QString>("result");

    QTest::newRow("CPU") << PlantOp([](Plant &p) {
        // The constructor takes the CPU number, counted from 1: the description is read back from
        // index 2.
        CPUDevice cpu(3);
        cpu.setDescription(QStringLiteral("Roof"));
        p.updateCPU(cpu);
    }) << 0x10u << "Roof";
    QTest::newRow("areas") << PlantOp([](Plant &p) {
        // A copy is edited and handed back whole, so the plant's own areas change only through
        // setAreas().
        ZDAreasSystem areas(p.areas);
        areas.area(4)->description = QStringLiteral("Hall");
        p.setAreas(areas);
    }) << 0x20u << "Hall";
    QTest::newRow("annunciators") << PlantOp([](Plant &p) {
        // The set is made for CPU 3. Its single entry at index 2 must show up among the
        // annunciators and not among the viewers, hence "[2]/[]".
        ZDAnnunciatorsSystem set(3);
        set.insert(2, ZDAnnunciator());
        p.mergeAnnunciators(set);
    }) << 0x10u << "[2]/[]";
    QTest::newRow("viewers") << PlantOp([](Plant &p) {
        ZDAnnunciatorsSystem set(3);
        set.insert(4, ZDAnnunciator());
        p.mergeViewers(set);
    }) << 0x10u << "[]/[4]";
    QTest::newRow("viewers removed") << PlantOp([](Plant &p) {
        ZDAnnunciatorsSystem set(3);
        set.insert(4, ZDAnnunciator());
        // The viewer is first merged through cpuSystem, so that removeViewers() has something to
        // take away. Both lists must be empty at the end.
        p.cpuSystem.mergeViewers(set);
        p.removeViewers(set);
    }) << 0x10u << "[]/[]";
    QTest::newRow("loop") << PlantOp([](Plant &p) {
        // getLoop()'s result is held as a local ZDLoop, its place is set, and setLoop() stores it
        // back. The row expects an empty text, so only the mask is checked.
        ZDLoop loop = p.cpuSystem.cpu(2)->getLoop(0);
        loop.cpuIndex = 3;
        loop.loopIndex = 1;
        p.setLoop(loop);
    }) << 0x10u << QString();
}

void TstPlantQueries::containerMasks()
{
    QFETCH(PlantOp, op);
    QFETCH(uint, mask);
    QFETCH(QString, result);
    Plant plant;
    op(plant);
    // The plant is new and the operation is the only thing done to it, so the comparison is for
    // equality: an extra bit fails as well as a missing one.
    QCOMPARE(plant.getModificationStat(), mask);
    QString seen;
    // Chooses what to read: mask 0x20 means an area, a text without a slash a CPU description, a
    // text with a slash the two lists. With an empty expected text, seen stays empty and the
    // comparison holds.
    if (mask == 0x20u)
        seen = plant.areas.area(4)->description;
    else if (!result.isEmpty() && !result.contains('/'))
        seen = plant.getCPUDescription(2);
    else if (!result.isEmpty()) {
        const CPUDevice *cpu = plant.cpuSystem.cpu(2);
        const auto list = [](const QVector<int> &v) {
            QStringList parts;
            for (int i : v)
                parts << QString::number(i);
            return '[' + parts.join(',') + ']';
        };
        // Joins the indexes of both lists into one text, annunciators first: "[]/[4]" means no
        // annunciator and a viewer at index 4.
        seen = list(cpu->annunciators().indexes()) + '/' + list(cpu->viewers().indexes());
    }
    QCOMPARE(seen, result);
}

// setGroups() marks 0x40 in every row, even when nothing differs. 0x100 is added, giving 0x140,
// when a formula or the number of direct groups changes; a new description does not add it.
void TstPlantQueries::groupsMask_data()
{
    QTest::addColumn<PlantOp>("edit");
    QTest::addColumn<uint>("mask");

    // The plant's groups hold formula "Z1" in group 3.
    QTest::newRow("same groups") << PlantOp([](Plant &) {}) << 0x40u;
    QTest::newRow("description only") << PlantOp([](Plant &p) { p.groups.group(0)->setDescription("Doors"); })
                                      << 0x40u;
    QTest::newRow("formula changed") << PlantOp([](Plant &p) { p.groups.group(2)->setCBE("Z2"); }) << 0x140u;
    // Group 400 had no formula before, so a formula that appears counts as much as one that is
    // altered.
    QTest::newRow("formula added") << PlantOp([](Plant &p) { p.groups.group(399)->setCBE("Z2"); }) << 0x140u;
    QTest::newRow("direct count") << PlantOp([](Plant &p) { p.groups.setDirectGroupsCount(10); }) << 0x140u;
    // Shrinking to 2 groups removes group 3 with its "Z1", which is a formula change. Shrinking to
    // 390 in the next row removes only groups without a formula and stays at 0x40.
    QTest::newRow("group with formula dropped") << PlantOp([](Plant &p) { p.groups.resize(2); }) << 0x140u;
    QTest::newRow("group without formula dropped") << PlantOp([](Plant &p) { p.groups.resize(390); }) << 0x40u;
}

void TstPlantQueries::groupsMask()
{
    QFETCH(PlantOp, edit);
    QFETCH(uint, mask);
    // Replaces the choice made by init(), and has to come before the plants are built. The next
    // init() sets it back.
    QVERIFY(testutil::useModel(kModelVTJ2, false));
    Plant plant;
    // The formula goes in before the copy is taken, so both sides start equal. It is set on the
    // group directly, and the row without edits shows that this leaves no 0x100 in the plant's
    // mask.
    plant.groups.group(2)->setCBE(QStringLiteral("Z1"));
    // A whole Plant serves as the holder because the edits in the table are PlantOp functions.
    // Only its groups are handed back.
    Plant copy; // the model's copy
    copy.groups = plant.groups;
    edit(copy);

    plant.setGroups(copy.groups);
    QCOMPARE(plant.getModificationStat(), mask);
    // The group count and the direct count must follow the copy, so setGroups() also takes over a
    // shorter list.
    QCOMPARE(plant.groups.count(), copy.groups.count());
    QCOMPARE(plant.groups.directGroupsCount(), copy.groups.directGroupsCount());
}

// Status 0 and kCBEUnchecked are no errors; the other values, 520 and 1, are. Four groups are set
// and 2 are counted.
void TstPlantQueries::groupsCBEErrors()
{
    Plant plant;
    QCOMPARE(plant.getGroupsCBEErrorCount(), 0);
    plant.groups.group(0)->setCBEStatus(0);
    plant.groups.group(1)->setCBEStatus(ZDGroup::kCBEUnchecked);
    plant.groups.group(5)->setCBEStatus(520);
    plant.groups.group(9)->setCBEStatus(1);
    QCOMPARE(plant.getGroupsCBEErrorCount(), 2);
}

// A row describes the module to check at address 10 and, through setup, what else the loop holds.
// Expected codes: 0 for no fault, 581 for the first input, 582 for the second, 584 for a detector
// linked more than once. Type 181 has one input that must be filled, type 182 two.
void TstPlantQueries::torvaModule_data()
{
    QTest::addColumn<PlantOp>("setup");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("expected");

    // The loop holds detectors of the linked type at 1 to 3, another detector at 4, nothing at 9.
    const PlantOp none = [](Plant &) {};
    // The returned operation runs later, in torvaModule(), when these parameters are gone.
    // Capturing by value keeps them.
    const auto other = [](int address, quint16 hw, int d1, int d2) {
        return PlantOp([=](Plant &p) { store(p, torva(address, hw, d1, d2)); });
    };
    QTest::newRow("fine, one input") << none << 10 << 181 << 1 << 0 << 0;
    QTest::newRow("fine, two inputs") << none << 10 << 182 << 1 << 2 << 0;
    // The same detector on both inputs gives two results: 1 and 1 is accepted, 2 and 2 in the next
    // row is reported as 584.
    QTest::newRow("both inputs 1") << none << 10 << 181 << 1 << 1 << 0;
    QTest::newRow("both inputs 2") << none << 10 << 181 << 2 << 2 << 584;
    // The first input is required even when the second is filled.
    QTest::newRow("first input 0") << none << 10 << 181 << 0 << 2 << 581;
    QTest::newRow("first input of another type") << none << 10 << 181 << 4 << 0 << 581;
    QTest::newRow("first input missing") << none << 10 << 181 << 9 << 0 << 581;
    // A second input of 0 is a fault for type 182, while type 181 accepts it in the first row.
    QTest::newRow("second input 0") << none << 10 << 182 << 1 << 0 << 582;
    QTest::newRow("second input of another type") << none << 10 << 182 << 1 << 4 << 582;
    QTest::newRow("first input used") << other(11, 181, 1, 0) << 10 << 182 << 1 << 2 << 584;
    // Two faults at once: detector 1 is taken by module 11, and the second input is empty. The
    // result 582 shows that both inputs are validated before the search for other users.
    QTest::newRow("first input used, second 0") << other(11, 181, 1, 0) << 10 << 182 << 1 << 0 << 582;
    // Module 11 links detector 1 through its second input, so the search has to look at both
    // inputs of the other modules.
    QTest::newRow("first input used as a second") << other(11, 182, 3, 1) << 10 << 181 << 1 << 0 << 584;
    QTest::newRow("second input used") << other(11, 181, 2, 0) << 10 << 182 << 1 << 2 << 584;
    QTest::newRow("used by a channel") << other(11, 180, 3, 0) << 10 << 181 << 3 << 0 << 584;
    // The stored module at address 10 is the one being checked. It must not count as another user,
    // or a module that is already saved could never pass.
    QTest::newRow("used by itself only") << other(10, 181, 3, 0) << 10 << 181 << 3 << 0 << 0;
    // Module 11 links detector 3 too, but its type 129 is not an input module, so its link is
    // ignored.
    QTest::newRow("used by a module of another type") << PlantOp([](Plant &p) {
        ZDGenericPoint m = typed(ZD_FAMILY_MODULE, 1, 1, 11, 129, kOutputSub);
        m.fastInput1 = 3;
        store(p, m);
    }) << 10 << 181 << 3 << 0 << 0;
    // Channels: each is checked as a module of its own.
    QTest::newRow("channels fine") << none << 10 << 180 << 2 << 0 << 0;
    QTest::newRow("channel input invalid") << none << 10 << 180 << 4 << 0 << 581;
    // The stored module holds the same two channels: each finds the other linking its detector.
    QTest::newRow("two channels, one detector") << other(10, 180, 2, 0) << 10 << 180 << 2 << 0 << 584;
    // Detector 9 does not exist, but type 129 is not subject to the check. The next row, with hw
    // 0, asks for a detector to be passed instead of a module.
    QTest::newRow("not an input module") << none << 10 << 129 << 9 << 9 << 0;
    QTest::newRow("a detector") << none << 1 << 0 << 9 << 9 << 0;
}

void TstPlantQueries::torvaModule()
{
    QFETCH(PlantOp, setup);
    QFETCH(int, address);
    QFETCH(int, hw);
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(int, expected);
    Plant plant;
    // The common content of the loop goes in before setup, which then adds the modules that
    // compete for these detectors.
    for (int a = 1; a <= 3; ++a)
        store(plant, detector(1, 1, a));
    store(plant, detector(1, 1, 4, kOtherDetector));
    setup(plant);

    // The point is built and passed without being stored, like an edit not yet saved. The link
    // values of a row with hw 0 are unused.
    const ZDGenericPoint point = hw == 0 ? detector(1, 1, address) : torva(address, quint16(hw), d1, d2);
    QCOMPARE(plant.checkTorvaModule(&point), expected);
    QCOMPARE(plant.checkTorvaModule(nullptr), 0);
}

void TstPlantQueries::torvaInvalidChannel()
{
    Plant plant;
    store(plant, detector(1, 1, 2));
    // The second channel left without sub-type and input type.
    ZDGenericPoint m = torva(10, 180, 2, 0);
    // Changing the type of a finished module, unlike typed(), leaves the second channel invalid.
    // The two isValid() checks below confirm this starting state, without which 583 would prove
    // nothing.
    m.changePointType(PointType(ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE, ZD_SERIES_ADV, 180, kOutputSub, 2));
    // Both channels get a proper link again after the type change, so the only fault left is the
    // invalid second channel.
    for (ZDGenericSubPoint &c : m.channels)
        c.fastInput1 = 2;
    QVERIFY(m.channels.at(0).isValid());
    QVERIFY(!m.channels.at(1).isValid());
    QCOMPARE(plant.checkTorvaModule(&m), 583);
    // The first channel's own fault comes first.
    m.channels[0].fastInput1 = 0;
    QCOMPARE(plant.checkTorvaModule(&m), 581);
}

// Spreads points over loops and CPUs and follows nextPoint() from start to end, once for each
// mode. The order is by CPU, then loop, then detectors before modules, then address.
void TstPlantQueries::nextPoint()
{
    Plant plant;
    plant.cpuSystem.cpu(0)->setLibCount(2);
    store(plant, detector(1, 1, 3));
    // This module has two channels and is the only point that mode 1 leaves out.
    store(plant, typed(ZD_FAMILY_MODULE, 1, 1, 2, 180, kOutputSub, 2));
    store(plant, typed(ZD_FAMILY_MODULE, 1, 1, 5, 129, kOutputSub));
    store(plant, detector(1, 2, 1));
    // Loops 3 of CPU 1 and 1 of CPU 3 stay empty, so the walk has to step over gaps and not stop
    // at the first one.
    store(plant, detector(1, 4, 7));
    // CPU 2 is disabled and skipped; CPU 3 follows.
    plant.cpuSystem.cpu(1)->setLibCount(1);
    store(plant, detector(2, 1, 1));
    plant.cpuSystem.cpu(2)->setEnabled(true);
    store(plant, typed(ZD_FAMILY_MODULE, 3, 2, 9, 129, kOutputSub));

    for (int mode : {0, 1}) {
        QStringList walk;
        // A null pointer asks for the first point, and a null result means the end. Each result is
        // passed back in to get the next one.
        const ZDGenericPoint *p = nullptr;
        // The limit of 20 steps ends the loop if a walk should repeat itself; the comparison then
        // fails instead of the test hanging. A correct walk has at most 7 entries, with "end"
        // included.
        do {
            p = plant.nextPoint(p, mode);
            walk << placeText(p);
        } while (p && walk.size() < 20);
        // In mode 0, 1.1.s3 comes before 1.1.m2 although its address is higher, because detectors
        // go first. The detector at 2.1 is in neither text, as CPU 2 is disabled.
        QCOMPARE(walk.join(' '), mode == 0 ? QStringLiteral("1.1.s3 1.1.m2 1.1.m5 1.2.s1 1.4.s7 3.2.m9 end")
                                           : QStringLiteral("1.1.s3 1.1.m5 1.2.s1 1.4.s7 3.2.m9 end"));
    }
}

QTEST_GUILESS_MAIN(TstPlantQueries)
#include "tst_plantqueries.moc"
