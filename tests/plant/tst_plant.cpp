// The plant's construction and reset under the panel models of both presets, and its
// modification mask with the two change signals.
#include <QtTest>

#include <functional>

#include "plant.h"
#include "plantbuilder.h"
#include "signalrecorder.h"
#include "zdparametersreference.h"

using PlantOp = std::function<void(Plant &)>;
// Builds plants under the panel models that useModel() puts into the image, then compares a
// one-line summary of their containers with literal text. The model has to be chosen before a
// Plant is built or reset, because the container sizes come from it. The reset tests edit a plant
// and check what reset(), newPlant() and resetElements() each put back and what they leave. The
// mask table hands its steps over as PlantOp values, which QTest columns accept because of this
// metatype declaration. Signals are recorded from the point where a SignalRecorder is attached, so
// preparation stays out of the compared text.
Q_DECLARE_METATYPE(PlantOp)

namespace {

// Sizes and defaults of the containers, in one line.
QString containersText(const Plant &p)
{
    // Taken by reference because the loop below recognises the last CPU by its address.
    const std::vector<CPUDevice> &cpus = p.cpuSystem.cpus();
    QStringList numbers;
    QStringList enabled;
    for (const CPUDevice &cpu : cpus) {
        // Lists the first two numbers and the last, so 64 CPUs give 1,2,64. A single CPU passes
        // the size test and is listed once, although it is also the last.
        if (int(numbers.size()) < 2 || &cpu == &cpus.back())
            numbers << QString::number(cpu.number());
        if (cpu.isEnabled())
            enabled << QStringLiteral("%1(libs %2)").arg(cpu.number()).arg(cpu.getLibCount());
    }
    int direct = 0;
    int doubleConsent = 0;
    for (int i = 0; i < p.groups.count(); ++i) {
        // Counted from the groups themselves and printed beside directGroupsCount(), so a counter
        // that disagrees with the groups' flags shows as two different numbers, such as 300/299.
        direct += p.groups.group(i)->isDirect() ? 1 : 0;
        doubleConsent += p.groups.group(i)->doubleConsent() ? 1 : 0;
    }
    // area() takes a position from 0 while index counts from 1, so with 2000 areas position 1999
    // should report 2000. A null area is printed as 0.
    const ZDArea *lastArea = p.areas.area(p.areas.count() - 1);
    // Each arg() call fills the lowest placeholder left, so the calls must keep the order of the
    // numbers. The joined lists are inserted early and must therefore hold no percent sign
    // followed by a digit.
    return QStringLiteral("type=%1 cpus=%2 [%3] enabled=%4 groups=%5 direct=%6/%7 doubleConsent=%8 "
                          "areas=%9 last=%10 repeaters=%11 enabledRepeaters=%12")
        .arg(p.getPlantType())
        .arg(cpus.size())
        .arg(numbers.join(QLatin1Char(',')))
        .arg(enabled.join(QLatin1Char(',')))
        .arg(p.groups.count())
        .arg(p.groups.directGroupsCount())
        .arg(direct)
        .arg(doubleConsent)
        .arg(p.areas.count())
        .arg(lastArea ? lastArea->index : 0)
        .arg(p.repeaters.count())
        .arg(p.repeaters.enabledCount());
}

} // namespace

class TstPlant : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void resetSizes_data();
    void resetSizes();
    void resetFollowsImageNotType();
    void resetClearsEdits();
    void newPlant();
    void newPlantAfterProtocolChange();
    void resetElements();
    void mask_data();
    void mask();
};

// A plant straight from the constructor has half of its groups direct (200 of 400, or 800 of
// 1600), none of them with double consent.
void TstPlant::construction_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("expected");

    // Model 9 (family VTJ1) has no network: its network byte is ignored.
    const QString vtj1 = QStringLiteral("type=0 cpus=1 [1] enabled=1(libs 1) groups=400 direct=200/200 "
                                        "doubleConsent=0 areas=150 last=150 repeaters=8 enabledRepeaters=0");
    QTest::newRow("model 9") << 9 << false << vtj1;
    QTest::newRow("model 9, network byte") << 9 << true << vtj1;
    QTest::newRow("model 10, stand-alone")
        << 10 << false
        << QStringLiteral("type=0 cpus=1 [1] enabled=1(libs 1) groups=400 direct=200/200 doubleConsent=0 "
                          "areas=2000 last=2000 repeaters=8 enabledRepeaters=0");
    // Against the stand-alone row just the network byte differs: it brings 64 CPUs for 1, 1600
    // groups for 400 and type 1, while areas and repeaters stay the same. One CPU is enabled
    // either way.
    QTest::newRow("model 10, networked")
        << 10 << true
        << QStringLiteral("type=1 cpus=64 [1,2,64] enabled=1(libs 1) groups=1600 direct=800/800 "
                          "doubleConsent=0 areas=2000 last=2000 repeaters=8 enabledRepeaters=0");
}

void TstPlant::construction()
{
    QFETCH(int, model);
    QFETCH(bool, network);
    QFETCH(QString, expected);
    // QVERIFY leaves the function on failure, so no plant is built on the image of the row before.
    QVERIFY(testutil::useModel(model, network));

    const Plant plant;
    QCOMPARE(containersText(plant), expected);
    QCOMPARE(plant.getModificationStat(), 0u);
    QVERIFY(!plant.isModified());
    QVERIFY(!plant.isPlantDataModified());
    QCOMPARE(plant.lastError, 0);
    QVERIFY(plant.parent() == nullptr);
}

// The sizes match those after construction, but the direct count no longer follows the group
// count: 300 is more than the constructed 200 of 400 groups and less than the constructed 800 of
// 1600.
void TstPlant::resetSizes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("expected");

    // A reset plant has the default 300 direct groups, with double consent.
    QTest::newRow("model 9") << 9 << false
                             << QStringLiteral("type=0 cpus=1 [1] enabled=1(libs 1) groups=400 direct=300/300 "
                                               "doubleConsent=300 areas=150 last=150 repeaters=8 "
                                               "enabledRepeaters=0");
    QTest::newRow("model 10, stand-alone")
        << 10 << false
        << QStringLiteral("type=0 cpus=1 [1] enabled=1(libs 1) groups=400 direct=300/300 doubleConsent=300 "
                          "areas=2000 last=2000 repeaters=8 enabledRepeaters=0");
    QTest::newRow("model 10, networked")
        << 10 << true
        << QStringLiteral("type=1 cpus=64 [1,2,64] enabled=1(libs 1) groups=1600 direct=300/300 "
                          "doubleConsent=300 areas=2000 last=2000 repeaters=8 enabledRepeaters=0");
}

void TstPlant::resetSizes()
{
    QFETCH(int, model);
    QFETCH(bool, network);
    QFETCH(QString, expected);
    QVERIFY(testutil::useModel(model, network));

    Plant plant;
    plant.reset();
    QCOMPARE(containersText(plant), expected);

    // Without stored defaults the direct count is 300 as well.
    Plant bare(nullptr);
    bare.reset();
    QCOMPARE(containersText(bare), expected);
}

// The expected text mixes both models: type 1 from the networked model 10, and 1 CPU, 400 groups
// and 150 areas from model 9.
void TstPlant::resetFollowsImageNotType()
{
    QVERIFY(testutil::useModel(10, true));
    Plant plant;
    // Fixes the starting size, so that the single CPU found later must come from the reset.
    QCOMPARE(plant.cpuSystem.count(), 64);

    // The image changes under the plant: a reset sizes the containers from the image, while the
    // plant-type object stays as it was built.
    QVERIFY(testutil::useModel(9, false));
    plant.reset();
    QCOMPARE(containersText(plant),
             QStringLiteral("type=1 cpus=1 [1] enabled=1(libs 1) groups=400 direct=300/300 doubleConsent=300 "
                            "areas=150 last=150 repeaters=8 enabledRepeaters=0"));
}

// Changes plant parameters and an element in each container, then expects the values of a fresh
// plant. The networked model is needed because the test edits a second CPU.
void TstPlant::resetClearsEdits()
{
    QVERIFY(testutil::useModel(10, true));
    Plant plant;
    plant.setDescription(QStringLiteral("Site A"));
    plant.setSirenDelayTime(120);
    plant.set_plantReleU1(2);
    plant.setPassword(1, 4711);
    plant.setWalkTestPoint(1, 2, 3, 4);
    // Adds mask bits beyond the parameter bit that the setters leave, so the later comparison with
    // 0 covers several bits.
    plant.setModified(Plant::MOD_CPU_SYSTEM | Plant::MOD_CBE);
    plant.lastError = 257;
    plant.cpuSystem.cpu(1)->setEnabled(true);
    plant.cpuSystem.cpu(1)->setDescription(QStringLiteral("CPU 2"));
    plant.areas.area(4)->description = QStringLiteral("Hall");
    plant.groups.group(0)->setCBE(QStringLiteral("Z1"));
    plant.repeaters.setEnabled(3, true, false);
    // The flag must be up before the reset; otherwise finding it up afterwards would prove
    // nothing.
    QVERIFY(plant.isPlantDataModified());

    // Attached after the edits, whose own signals would otherwise end up in the text.
    testutil::SignalRecorder recorder(&plant);
    plant.reset();
    QCOMPARE(recorder.text(), QString()); // a reset emits nothing

    QCOMPARE(plant.getModificationStat(), 0u);
    QVERIFY(plant.isPlantDataModified()); // the pages' flag is the application's to clear
    QCOMPARE(plant.lastError, 0);
    QCOMPARE(plant.getDescription(), QString());
    QCOMPARE(plant.getSirenDelayTime(), 0);
    QCOMPARE(plant.plantReleU1, 0);
    // An unset password reads -1, not 0, and so do the walk test's CPU and sub IDs.
    QCOMPARE(plant.getPassword(1), -1);
    QCOMPARE(plant.getWalkTestCPUID(), -1);
    QCOMPARE(plant.getWalkTestSubID(), -1);
    QVERIFY(!plant.cpuSystem.cpu(1)->isEnabled());
    QCOMPARE(plant.cpuSystem.cpu(1)->description(), QString());
    QCOMPARE(plant.areas.area(4)->description, QString());
    // The reset clears the description but numbers the area again from its position: position 4
    // gives index 5.
    QCOMPARE(plant.areas.area(4)->index, 5);
    QCOMPARE(plant.groups.group(0)->cbe(), QString());
    QCOMPARE(plant.repeaters.enabledCount(), 0u);
    QCOMPARE(containersText(plant),
             QStringLiteral("type=1 cpus=64 [1,2,64] enabled=1(libs 1) groups=1600 direct=300/300 "
                            "doubleConsent=300 areas=2000 last=2000 repeaters=8 enabledRepeaters=0"));
}

// Unlike reset(), which ends with mask 0, newPlant() leaves the plant marked as modified.
void TstPlant::newPlant()
{
    QVERIFY(testutil::useModel(9, false));
    Plant plant;
    plant.setSirenVolume(3);
    plant.lastError = 266;

    testutil::SignalRecorder recorder(&plant);
    QVERIFY(plant.newPlant());
    QCOMPARE(recorder.text(), QString());
    // The exact value matters: bit 1 is set alone, without the 0x100 bit that asks for formulas to
    // be compiled.
    QCOMPARE(plant.getModificationStat(), 1u);
    QVERIFY(plant.isModified());
    QVERIFY(!plant.isCBESystemModified());
    QCOMPARE(plant.lastError, 0);
    // The volume goes from 3 to 1, so the default here is not zero as it is for the siren delay.
    QCOMPARE(plant.getSirenVolume(), 1);
}

// A loop switched to ZEFA in the plant (the image still holds ADV): a new plant, and the image
// read into it as the new-file command does, give loop 1 ADV's 159 detector and 159 module
// addresses again, and a detector at address 150 can be stored.
void TstPlant::newPlantAfterProtocolChange()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
    Plant plant;
    // This pointer is used again after newPlant() and copyFrom(), so the test relies on the CPU
    // object at position 0 staying in place through both.
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    QCOMPARE(cpu->getLoop(0).type, int(ZD_LOOP_ADV));
    QVERIFY(plant.setCPULoopType(0, 0, ZD_LOOP_ZEFA));
    // ZEFA has 99 detector addresses. Address 150, used at the end, lies above that and within
    // ADV's 159, so it can be stored only if the loop really has its ADV size back.
    QCOMPARE(cpu->getLoop(0).sensors().size(), size_t(99));

    QVERIFY(plant.newPlant());
    QCOMPARE(plant.copyFrom(), APP_ERR_NONE);
    ZDLoop loop = cpu->getLoop(0);
    QCOMPARE(loop.type, int(ZD_LOOP_ADV));
    QCOMPARE(loop.sensors().size(), size_t(159));
    QCOMPARE(loop.modules().size(), size_t(159));
    QVERIFY(testutil::typePoint(loop, ZD_FAMILY_SENSOR, 150, testutil::detectorType(ZD_PROTOCOL_ADV, 65)));
}

// Contrasts with reset(): the elements lose their texts and formulas, while the CPU's enabled
// state, the plant's own description and the mask survive.
void TstPlant::resetElements()
{
    QVERIFY(testutil::useModel(10, true));
    Plant plant;
    plant.setDescription(QStringLiteral("Site B"));
    plant.cpuSystem.cpu(2)->setEnabled(true);
    plant.cpuSystem.cpu(2)->setDescription(QStringLiteral("CPU 3"));
    plant.areas.area(0)->description = QStringLiteral("Hall");
    plant.groups.group(1)->setCBE(QStringLiteral("Z2"));

    plant.resetElements();
    QCOMPARE(plant.cpuSystem.cpu(2)->description(), QString());
    QVERIFY(plant.cpuSystem.cpu(2)->isEnabled()); // the CPU list stays
    QCOMPARE(plant.areas.area(0)->description, QString());
    QCOMPARE(plant.groups.group(1)->cbe(), QString());
    QCOMPARE(plant.groups.directGroupsCount(), 300);
    QCOMPARE(plant.getDescription(), QStringLiteral("Site B"));
    // An exact comparison: the parameter bit is still there after resetElements(), and no other
    // bit has joined it.
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_PARAMETERS));
}

// The before step runs unrecorded and the action recorded. signalText is the whole output in
// order, so an empty text demands silence.
void TstPlant::mask_data()
{
    QTest::addColumn<PlantOp>("before");
    QTest::addColumn<PlantOp>("action");
    QTest::addColumn<QString>("signalText");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("dataModified");

    // An empty lambda rather than an empty std::function, since mask() calls the step without
    // testing it and calling an empty function throws.
    const PlantOp none = [](Plant &) {};
    const PlantOp modified = [](Plant &p) { p.modifyPlantData(true); };

    QTest::newRow("first parameter change")
        << none << PlantOp([](Plant &p) { p.setSirenDelayTime(5); })
        << "plantDataModified() plantDataChanged(2) sirenDelayTimeChanged()" << 0x02u << true;
    // The first call raises the flag and bit 0x02. The next two find both set, so they add just
    // their own signals.
    QTest::newRow("two parameter changes: one mark, two notifications")
        << none << PlantOp([](Plant &p) {
               p.setSirenDelayTime(5);
               p.setSirenDelayTime(6);
               p.setPrinterParity(1);
           })
        << "plantDataModified() plantDataChanged(2) sirenDelayTimeChanged() sirenDelayTimeChanged() "
           "printerParityChanged()"
        << 0x02u << true;
    // A fresh plant already has a delay of 0, so the setter changes and reports nothing.
    QTest::newRow("same value") << none << PlantOp([](Plant &p) { p.setSirenDelayTime(0); }) << "" << 0u
                                << false;
    // The flag is up while the mask is still 0, so plantDataModified() is missing but the new bit
    // is still announced.
    QTest::newRow("flag already set")
        << modified << PlantOp([](Plant &p) { p.setFlashingStat(true); })
        << "plantDataChanged(2) flashingStatChanged()" << 0x02u << true;
    // The mask becomes 0x10 | 0x02 = 0x12, while the signal carries the added 2.
    QTest::newRow("parameters after CPU bits")
        << PlantOp([](Plant &p) { p.setModified(0x10); }) << PlantOp([](Plant &p) { p.setDriftAllert(true); })
        << "plantDataChanged(2) driftAllertChanged()" << 0x12u << true;
    QTest::newRow("setModified, new bit")
        << none << PlantOp([](Plant &p) { p.setModified(0x10); }) << "plantDataModified() plantDataChanged(16)"
        << 0x10u << true;
    QTest::newRow("setModified, bit already set")
        << PlantOp([](Plant &p) { p.setModified(0x10); }) << PlantOp([](Plant &p) { p.setModified(0x10); }) << ""
        << 0x10u << true;
    // Only 0x40 is new, yet the signal carries the whole argument, 0x50 or 80 in decimal. A
    // receiver can't take the number as the bits just added.
    QTest::newRow("setModified, one of two bits new")
        << PlantOp([](Plant &p) { p.setModified(0x10); }) << PlantOp([](Plant &p) { p.setModified(0x50); })
        << "plantDataChanged(80)" << 0x50u << true;
    // 0x12 without 0x10 leaves 0x02. The flag stays true, yet plantDataModified() is sent, so that
    // signal can also mean that the mask has shrunk.
    QTest::newRow("clearModified")
        << PlantOp([](Plant &p) { p.setModified(0x12); }) << PlantOp([](Plant &p) { p.clearModified(0x10); })
        << "plantDataModified()" << 0x02u << true;
    QTest::newRow("clearModified, bits not set")
        << PlantOp([](Plant &p) { p.setModified(0x12); }) << PlantOp([](Plant &p) { p.clearModified(0x20); })
        << "" << 0x12u << true;
    QTest::newRow("modifyPlantData false when false")
        << none << PlantOp([](Plant &p) { p.modifyPlantData(false); }) << "" << 0u << false;
    QTest::newRow("modifyPlantData true: the mask stays")
        << none << PlantOp([](Plant &p) { p.modifyPlantData(true); }) << "plantDataModified()" << 0u << true;
    // Lowering the flag keeps bit 0x02: the flag and the mask are separate states.
    QTest::newRow("modifyPlantData false after a change")
        << PlantOp([](Plant &p) { p.setSirenVolume(2); }) << PlantOp([](Plant &p) { p.modifyPlantData(false); })
        << "plantDataModified()" << 0x02u << false;
    QTest::newRow("relay change marks the plant")
        << none << PlantOp([](Plant &p) { p.set_plantReleFU1(4); })
        << "plantDataModified() plantDataChanged(2) plantReleFU1Changed(4)" << 0x02u << true;
    QTest::newRow("relay, same value") << none << PlantOp([](Plant &p) { p.set_plantReleU2(0); }) << "" << 0u
                                       << false;
    // A password change marks the plant but has no signal of its own.
    QTest::newRow("password") << none << PlantOp([](Plant &p) { p.setPassword(0, 1234); })
                              << "plantDataModified() plantDataChanged(2)" << 0x02u << true;
    // 0x140 is 0x100 and 0x40 together, 320 in decimal. The 0x100 part is what
    // isCBESystemModified() answers to.
    QTest::newRow("formulas to compile")
        << none << PlantOp([](Plant &p) { p.setModified(0x140); }) << "plantDataModified() plantDataChanged(320)"
        << 0x140u << true;
}

void TstPlant::mask()
{
    QFETCH(PlantOp, before);
    QFETCH(PlantOp, action);
    QFETCH(QString, signalText);
    QFETCH(uint, mask);
    QFETCH(bool, dataModified);
    QVERIFY(testutil::useModel(9, false));

    Plant plant;
    before(plant);
    // The recorder has to come between the two steps, or the signals of the preparation would be
    // compared too.
    testutil::SignalRecorder recorder(&plant);
    action(plant);
    QCOMPARE(recorder.text(), signalText);
    QCOMPARE(plant.getModificationStat(), mask);
    // isModified() follows the mask and isPlantDataModified() the flag, so they can differ: after
    // modifyPlantData(true) alone the first is false and the second true.
    QCOMPARE(plant.isModified(), mask != 0);
    QCOMPARE(plant.isCBESystemModified(), (mask & 0x100) != 0);
    QCOMPARE(plant.isPlantDataModified(), dataModified);
}

QTEST_GUILESS_MAIN(TstPlant)
#include "tst_plant.moc"
