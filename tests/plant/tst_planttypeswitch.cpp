// The switch between stand-alone and networked plants, the loop settings of the pages, and the
// edited points with the zone usage counts they move.
#include <QtTest>

#include <functional>

#include "KRData/KRConf.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "scriptedprompt.h"
#include "signalrecorder.h"
#include "zdgenericpoint.h"
#include "zdloop.h"

using PlantOp = std::function<void(Plant &)>;
using PointList = QList<ZDGenericPoint>;
// QTest table cells travel through addColumn and QFETCH as meta types, so PointList has to be
// declared here, and at global scope, before a data function can use it as a column.
Q_DECLARE_METATYPE(PlantOp)
Q_DECLARE_METATYPE(PointList)

namespace {

constexpr int kModelVTJ1 = 9;  // no network: 1 CPU, 150 areas, 400 groups either way
constexpr int kModelVTJ2 = 10; // 1 or 64 CPUs, 2000 areas, 400 or 1600 groups
constexpr int kDetectorSub = 60;
constexpr int kOutputSub = 22;

// Compared character for character with what ScriptedPrompt records, so a change to the title, the
// text, its line break, the buttons or the default must be made here too.
const QString kLoopQuestion = QStringLiteral("Question||Change loop protocol|This operation will remove any points "
                                             "on the line.\nDo you want to continue?|Yes,No|default No");

// Every point starts on CPU 1, loop 1. Points number CPU, loop and address from 1, while the Plant
// calls take indexes from 0, so a test that needs another place sets p.cpu or p.loop afterwards.
ZDGenericPoint typed(int family, int address, quint16 hw, int subType, int zone, int channels = 1)
{
    ZDGenericPoint p(family, 1, 1, address);
    p.setPointType(PointType(ZD_PROTOCOL_ADV, family, ZD_SERIES_ADV, hw, subType, channels));
    p.zone = zone;
    return p;
}

ZDGenericPoint sensor(int address, int zone)
{
    return typed(ZD_FAMILY_SENSOR, address, 65, kDetectorSub, zone);
}

ZDGenericPoint module(int address, int zone)
{
    return typed(ZD_FAMILY_MODULE, address, 129, kOutputSub, zone);
}

// A two-channel module whose channels lie in zones z1 and z2.
ZDGenericPoint twoChannels(int address, int z1, int z2)
{
    // The module's own zone is z1 as well, yet the tables expect one module count per channel
    // zone: twoChannels(3, 3, 4) gives "3:s0m1 4:s0m1", with no further count for the module
    // itself.
    ZDGenericPoint m = typed(ZD_FAMILY_MODULE, address, 180, kOutputSub, z1, 2);
    m.channels[0].zone = z1;
    m.channels[1].zone = z2;
    return m;
}

// Areas with a count, by number: "3:s1m0 5:s0m2".
QString countsText(const Plant &plant)
{
    // Areas without a count are left out, so a plant with no counts gives the empty string that
    // the tables write as "". The index is turned into a zone number: index 2 holding one sensor
    // prints as "3:s1m0".
    QStringList parts;
    for (int i = 0; i < plant.areas.count(); ++i) {
        const ZDArea *a = plant.areas.area(i);
        if (a->sensorCount || a->moduleCount)
            parts << QStringLiteral("%1:s%2m%3").arg(i + 1).arg(a->sensorCount).arg(a->moduleCount);
    }
    return parts.join(' ');
}

// Stores the points and gives their zones the counts they make.
void place(Plant &plant, const PointList &points)
{
    // The recount comes last because it reads the points already stored. It adds to the counts it
    // finds, so call this once on a fresh plant; a second call would count the first points twice.
    for (const ZDGenericPoint &p : points)
        plant.cpuSystem.setPoint(&p);
    plant.recountAreaUsage();
}

// Call this after the set-up and before building the SignalRecorder. The modification mask then
// shows only what the tested call marks, and signals sent during the set-up stay out of the
// recorded text.
void settle(Plant &plant)
{
    plant.clearModified(~0u);
    plant.modifyPlantData(false);
}

// Sizes of the containers and what the plant type answers.
QString sizesText(const Plant &p)
{
    return QStringLiteral("type=%1 cpus=%2 groups=%3 areas=%4 repeaters=%5/%6 maxCpus=%7")
        .arg(p.getPlantType())
        .arg(p.cpuSystem.count())
        .arg(p.groups.count())
        .arg(p.areas.count())
        .arg(p.repeaters.enabledCount())
        .arg(p.repeaters.count())
        .arg(p.getCpuMaxCount());
}

// The start value 0xEE is neither of the expected bytes 0 and 1, so a read that leaves b untouched
// makes the comparison fail instead of matching by chance.
uint8_t networkByte()
{
    uint8_t b = 0xEE;
    KRConf::instance()->get_data(2, &b, 1, 5245);
    return b;
}

} // namespace

// Each test selects the model through useModel() before it builds its own Plant, so no plant is
// carried from one row to the next. Most tests then follow one pattern: store points, settle,
// attach the recorder, make one call, and compare signals, counts and the modification mask.
class TstPlantTypeSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // QTest pairs a slot with its table by name: plantType_data() runs first and plantType() then
    // runs once per row. Renaming one without the other breaks the pair.
    void plantType_data();
    void plantType();
    void loopOpenFlag_data();
    void loopOpenFlag();
    void loopType_data();
    void loopType();
    void pointChange_data();
    void pointChange();
    void pointsChange_data();
    void pointsChange();
    void pointsChangeOneChannel();
    void loopTypeBeyondCpus();
    void recountAreaUsage();

private:
    // A member because it must outlive every test between its installation in initTestCase() and
    // its removal in cleanupTestCase().
    testutil::EnglishTranslation m_english;
};

void TstPlantTypeSwitch::initTestCase()
{
    // A failure here makes QTest skip all the test functions, so none of them runs without the
    // translation.
    QVERIFY(m_english.install());
}

void TstPlantTypeSwitch::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

// model and network set the starting state, type and notify are the arguments of setPlantType(),
// and the rest is expected afterwards. A refused type returns 0, sends nothing and leaves sizes
// and network byte as they started.
void TstPlantTypeSwitch::plantType_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("network");
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("signalsText");
    QTest::addColumn<int>("byte");

    // An accepted type sends these two signals even if the plant already has it;
    // plantTypeChanged() follows only when notify is true. The mask 112 is 0x70, which includes
    // the 0x10 that the CPU system changes below report alone.
    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(112)");
    // The test enables one repeater beforehand, so 0/8 shows that the switch to stand-alone
    // disabled it. In the rows that end networked it stays at 1/8.
    QTest::newRow("to stand-alone") << kModelVTJ2 << true << 0u << false << 1
                                    << "type=0 cpus=1 groups=400 areas=2000 repeaters=0/8 maxCpus=1" << marked << 0;
    QTest::newRow("to networked") << kModelVTJ2 << false << 1u << true << 1
                                  << "type=1 cpus=64 groups=1600 areas=2000 repeaters=1/8 maxCpus=64"
                                  << marked + " plantTypeChanged()" << 1;
    QTest::newRow("networked again") << kModelVTJ2 << true << 1u << true << 1
                                     << "type=1 cpus=64 groups=1600 areas=2000 repeaters=1/8 maxCpus=64"
                                     << marked + " plantTypeChanged()" << 1;
    // The plant is stand-alone from the start but has a repeater enabled; setting type 0 again
    // still clears it, from 1/8 to 0/8.
    QTest::newRow("stand-alone again, quiet") << kModelVTJ2 << false << 0u << false << 1
                                              << "type=0 cpus=1 groups=400 areas=2000 repeaters=0/8 maxCpus=1"
                                              << marked << 0;
    QTest::newRow("type 2") << kModelVTJ2 << true << 2u << true << 0
                            << "type=1 cpus=64 groups=1600 areas=2000 repeaters=1/8 maxCpus=64" << QString() << 1;
    // The lowest bit alone would read as type 1. The refusal shows that the whole value is
    // checked, and the repeater stays enabled because nothing was carried out.
    QTest::newRow("type 0x80000001") << kModelVTJ2 << false << 0x80000001u << true << 0
                                     << "type=0 cpus=1 groups=400 areas=2000 repeaters=1/8 maxCpus=1" << QString() << 0;
    // A family without network keeps its sizes and its network byte.
    QTest::newRow("networked without network") << kModelVTJ1 << false << 1u << true << 1
                                               << "type=1 cpus=1 groups=400 areas=150 repeaters=1/8 maxCpus=1"
                                               << marked + " plantTypeChanged()" << 0;
}

void TstPlantTypeSwitch::plantType()
{
    QFETCH(int, model);
    QFETCH(bool, network);
    QFETCH(uint, type);
    QFETCH(bool, notify);
    QFETCH(int, result);
    QFETCH(QString, sizes);
    QFETCH(QString, signalsText);
    QFETCH(int, byte);
    // This has to precede the Plant, which takes its type and sizes from the chosen model: in the
    // row "type 2" the refused call leaves type=1 with 64 CPUs.
    QVERIFY(testutil::useModel(model, network));

    Plant plant;
    // Gives the switch to stand-alone something to disable; without it 0/8 would prove nothing.
    plant.repeaters.setEnabled(3, true, false);
    // CPU index 0 exists with 1 CPU and with 64, so its description has to survive resizing in
    // both directions.
    plant.cpuSystem.cpu(0)->setDescription(QStringLiteral("Main"));
    settle(plant);
    testutil::SignalRecorder recorder(&plant);
    QCOMPARE(plant.setPlantType(type, notify), result);
    QCOMPARE(sizesText(plant), sizes);
    QCOMPARE(recorder.text(), signalsText);
    QCOMPARE(plant.getModificationStat(), result ? uint(Plant::MOD_PLANT_TYPE) : 0u);
    QCOMPARE(int(networkByte()), byte);
    // The kept CPUs keep their data.
    QCOMPARE(plant.getCPUDescription(0), QStringLiteral("Main"));
}

// The signal arguments are the indexes as passed, counted from 0, so "open loop 2" reports (0 1
// true).
void TstPlantTypeSwitch::loopOpenFlag_data()
{
    QTest::addColumn<uint>("cpuIndex");
    QTest::addColumn<uint>("loopIndex");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("signalsText");
    QTest::addColumn<bool>("after");

    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(16) ");
    QTest::newRow("open loop 1") << 0u << 0u << true << marked + "loopOpenFlagChanged(0 0 true)" << true;
    QTest::newRow("open loop 2") << 0u << 1u << true << marked + "loopOpenFlagChanged(0 1 true)" << true;
    // The flag already has the requested value, so no signal is sent and nothing is marked as
    // modified.
    QTest::newRow("close a closed loop") << 0u << 0u << false << QString() << false;
    // There is no flag to set at this index, so it still reads as closed afterwards, yet the
    // signals and the mark are the same as for a real change. A receiver of loopOpenFlagChanged
    // cannot take it as proof that a loop is open.
    QTest::newRow("open beyond the CPUs") << 70u << 0u << true << marked + "loopOpenFlagChanged(70 0 true)" << false;
    // An index out of range reads as closed, so closing it counts as no change.
    QTest::newRow("close beyond the CPUs") << 70u << 0u << false << QString() << false;
    QTest::newRow("open beyond the LIBs") << 0u << 2u << true << marked + "loopOpenFlagChanged(0 2 true)" << false;
}

void TstPlantTypeSwitch::loopOpenFlag()
{
    QFETCH(uint, cpuIndex);
    QFETCH(uint, loopIndex);
    QFETCH(bool, open);
    QFETCH(QString, signalsText);
    QFETCH(bool, after);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    Plant plant;
    // The table relies on loops being closed in a new plant; otherwise "close a closed loop" would
    // test a real change.
    QVERIFY(!plant.isCPULoopOpen(0, 0));
    settle(plant);
    testutil::SignalRecorder recorder(&plant);
    plant.setCPULoopOpenFlag(cpuIndex, loopIndex, open);
    QCOMPARE(recorder.text(), signalsText);
    QCOMPARE(plant.isCPULoopOpen(cpuIndex, loopIndex), after);
    QCOMPARE(plant.getModificationStat(), signalsText.isEmpty() ? 0u : uint(Plant::MOD_CPU_SYSTEM));
}

// Each row gives the prompt an answer, even where no question is expected; an empty asked column
// then proves that the call decided without asking.
void TstPlantTypeSwitch::loopType_data()
{
    QTest::addColumn<uint>("cpuIndex");
    QTest::addColumn<bool>("point");
    QTest::addColumn<bool>("sameType");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("changed");

    const int yes = PromptRequest::Yes;
    const int no = PromptRequest::No;
    // The loop holds a point, but an unchanged type costs nothing, so the call succeeds without a
    // question or a signal.
    QTest::newRow("same type") << 0u << true << true << yes << true << QString() << false;
    // With no points to lose the type changes at once. The scripted No would have stopped it had
    // the question been asked.
    QTest::newRow("empty loop") << 0u << false << false << no << true << QString() << true;
    QTest::newRow("points kept") << 0u << true << false << no << false << kLoopQuestion << false;
    // Closing the box counts as No: the call returns false, and the type and the point are kept.
    QTest::newRow("box closed") << 0u << true << false << int(PromptClosed) << false << kLoopQuestion << false;
    QTest::newRow("points removed") << 0u << true << false << yes << true << kLoopQuestion << true;
}

void TstPlantTypeSwitch::loopType()
{
    QFETCH(uint, cpuIndex);
    QFETCH(bool, point);
    QFETCH(bool, sameType);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(QString, asked);
    QFETCH(bool, changed);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    Plant plant;
    // Loop index 1 is the second loop. Its starting type is read from the plant, and the next
    // check limits it to the three known types so that a different one can be chosen below.
    const int before = plant.getCPULoopType(0, 1);
    QVERIFY(before == ZD_LOOP_ADV || before == ZD_LOOP_ZEFA || before == ZD_LOOP_APOLLO);
    // The other type always differs from the current one: ZEFA becomes APOLLO, and both ADV and
    // APOLLO become ZEFA.
    const uint type = sameType ? uint(before) : uint(before == ZD_LOOP_ZEFA ? ZD_LOOP_APOLLO : ZD_LOOP_ZEFA);
    if (point) {
        // sensor() places its point on loop 1, so it is moved to loop 2, which is the loop index 1
        // that the test changes.
        ZDGenericPoint p = sensor(4, 3);
        p.loop = 2;
        plant.cpuSystem.setPoint(&p);
    }
    settle(plant);
    testutil::ScriptedPrompt prompt({answer});
    testutil::SignalRecorder recorder(&plant);

    QCOMPARE(plant.setCPULoopType(cpuIndex, 1, type), result);
    QCOMPARE(prompt.asked.join('\n'), asked);
    QCOMPARE(plant.getCPULoopType(0, 1), changed ? int(type) : before);
    // The sensor is still there only if it was stored and the type was kept; an accepted change
    // empties the loop.
    QCOMPARE(plant.getActiveSensorCount(0, 1), point && !changed ? 1u : 0u);
    QCOMPARE(recorder.text(), changed ? QStringLiteral("plantDataModified() plantDataChanged(16) loopTypeChanged(0 1 %1)")
                                            .arg(type)
                                      : QString());
}

// applyPointChange() requests the areas by index from 0, the new zone before the old one, and
// leaves out zones that are unassigned or beyond the areas. Moving from zone 3 to 5 gives [4, 2].
void TstPlantTypeSwitch::pointChange_data()
{
    QTest::addColumn<PointList>("stored");
    QTest::addColumn<PointList>("edited");
    QTest::addColumn<QString>("countsBefore");
    QTest::addColumn<QString>("countsAfter");
    QTest::addColumn<QString>("signalsText");

    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(16)");
    QTest::newRow("sensor from 3 to 5") << PointList{sensor(1, 3)} << PointList{sensor(1, 5)} << "3:s1m0"
                                        << "5:s1m0" << "updateAreasModelRqst([4, 2]) " + marked;
    QTest::newRow("sensor unassigned") << PointList{sensor(1, 3)} << PointList{sensor(1, 0)} << "3:s1m0" << ""
                                       << "updateAreasModelRqst([2]) " + marked;
    // Zone -1 counts as unassigned just like zone 0, so there is no old area to update and only
    // index 6 is listed.
    QTest::newRow("sensor assigned") << PointList{sensor(1, -1)} << PointList{sensor(1, 7)} << "" << "7:s1m0"
                                     << "updateAreasModelRqst([6]) " + marked;
    // No count moves, so no area update is requested, but the plant is still marked as modified.
    QTest::newRow("zone kept") << PointList{sensor(1, 3)} << PointList{sensor(1, 3)} << "3:s1m0" << "3:s1m0" << marked;
    // Sensor and module share address 2 and differ only in family. Moving the module must leave
    // the sensor's count in zone 3.
    QTest::newRow("module from 3 to 4") << PointList{module(2, 3), sensor(2, 3)} << PointList{module(2, 4)}
                                        << "3:s1m1" << "3:s1m0 4:s0m1" << "updateAreasModelRqst([3, 2]) " + marked;
    // The model has 2000 areas, so zone 2001 has no counter: the old zone loses its sensor and no
    // area gains one.
    QTest::newRow("zone beyond the areas") << PointList{sensor(1, 3)} << PointList{sensor(1, 2001)} << "3:s1m0" << ""
                                           << "updateAreasModelRqst([2]) " + marked;
    // CPU 70 lies outside the plant, so there is no stored point to compare with. No count
    // changes, not even for the new zone 5, unlike the row of the same name for
    // applyPointsChange().
    QTest::newRow("no stored point") << PointList{} << PointList{[] {
        ZDGenericPoint p = sensor(1, 5);
        p.cpu = 70;
        return p;
    }()} << "" << "" << marked;
    QTest::newRow("channel moved") << PointList{twoChannels(3, 3, 4)} << PointList{twoChannels(3, 3, 6)} << "3:s0m1 4:s0m1"
                                   << "3:s0m1 6:s0m1" << "updateAreasModelRqst([5, 3]) " + marked;
    // The channels are handled one after the other and repeats are kept: channel 1 from 3 to 4
    // gives 3, 2 and channel 2 from 4 to 3 gives 2, 3. The counts end as they began.
    QTest::newRow("channels swapped") << PointList{twoChannels(3, 3, 4)} << PointList{twoChannels(3, 4, 3)}
                                      << "3:s0m1 4:s0m1" << "3:s0m1 4:s0m1"
                                      << "updateAreasModelRqst([3, 2, 2, 3]) " + marked;
}

void TstPlantTypeSwitch::pointChange()
{
    QFETCH(PointList, stored);
    QFETCH(PointList, edited);
    QFETCH(QString, countsBefore);
    QFETCH(QString, countsAfter);
    QFETCH(QString, signalsText);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    Plant plant;
    place(plant, stored);
    QCOMPARE(countsText(plant), countsBefore);
    settle(plant);
    testutil::SignalRecorder recorder(&plant);
    // Only the first edited point is applied, so each row needs at least one.
    plant.applyPointChange(&edited.first());
    QCOMPARE(recorder.text(), signalsText);
    QCOMPARE(countsText(plant), countsAfter);
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_CPU_SYSTEM));
    const ZDGenericPoint &e = edited.first();
    // getPoint() gives null for the point on CPU 70, which is then skipped. For a module with
    // channels the second one is compared, since that is the channel whose zone the rows change.
    if (const ZDGenericPoint *now = plant.getPoint(e.cpu - 1, e.loop - 1, e.address - 1, e.family))
        QCOMPARE(now->areaIndex(e.channels.empty() ? 0 : 1), e.areaIndex(e.channels.empty() ? 0 : 1));
}

// Unlike applyPointChange(), applyPointsChange() sends one list for all the points, with each old
// and new area once in ascending order. An area is listed even when the zone stays the same.
void TstPlantTypeSwitch::pointsChange_data()
{
    QTest::addColumn<PointList>("stored");
    QTest::addColumn<PointList>("edited");
    QTest::addColumn<QString>("countsBefore");
    QTest::addColumn<QString>("countsAfter");
    QTest::addColumn<QString>("signalsText");
    QTest::addColumn<uint>("mask");

    // Takes the point by value, so the edit changes a copy and the row can state its one
    // difference inline.
    const auto with = [](ZDGenericPoint p, const std::function<void(ZDGenericPoint &)> &edit) {
        edit(p);
        return p;
    };
    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(%1)");
    const QString same = marked.arg(16);
    // 272 is 0x110: the CPU system bit 0x10 plus 0x100. The rows below show what adds the second
    // bit: a changed formula, hardware type or linked detector, and a removed point.
    const QString formulas = marked.arg(272);

    // An empty list still marks the CPU system as modified, but requests no area update.
    QTest::newRow("empty list") << PointList{sensor(1, 3)} << PointList{} << "3:s1m0" << "3:s1m0" << same << 0x10u;
    QTest::newRow("description") << PointList{sensor(1, 3)}
                                 << PointList{with(sensor(1, 3), [](ZDGenericPoint &p) { p.description = "Hall"; })}
                                 << "3:s1m0" << "3:s1m0" << "updateAreasModelRqst([2]) " + same << 0x10u;
    QTest::newRow("formula") << PointList{sensor(1, 3)}
                             << PointList{with(sensor(1, 3), [](ZDGenericPoint &p) { p.cbeFormula = "Z1"; })}
                             << "3:s1m0" << "3:s1m0" << "updateAreasModelRqst([2]) " + formulas << 0x110u;
    QTest::newRow("hardware type") << PointList{module(2, 3)}
                                   << PointList{typed(ZD_FAMILY_MODULE, 2, 128, kOutputSub, 3)} << "3:s0m1"
                                   << "3:s0m1" << "updateAreasModelRqst([2]) " + formulas << 0x110u;
    QTest::newRow("linked detector") << PointList{module(2, 3)}
                                     << PointList{with(module(2, 3), [](ZDGenericPoint &p) { p.fastInput2 = 4; })}
                                     << "3:s0m1" << "3:s0m1" << "updateAreasModelRqst([2]) " + formulas << 0x110u;
    // A point built without a point type stands for an empty address: applying it takes the sensor
    // out of zone 3.
    QTest::newRow("point removed") << PointList{sensor(1, 3)} << PointList{ZDGenericPoint(ZD_FAMILY_SENSOR, 1, 1, 1)}
                                   << "3:s1m0" << "" << "updateAreasModelRqst([2]) " + formulas << 0x110u;
    // Both points touch zones 3 and 5, yet the areas 2 and 4 are listed only once each.
    QTest::newRow("zones moved") << PointList{sensor(1, 3), module(1, 5)} << PointList{sensor(1, 5), module(1, 3)}
                                 << "3:s1m0 5:s0m1" << "3:s0m1 5:s1m0"
                                 << "updateAreasModelRqst([2, 4]) " + same << 0x10u;
    QTest::newRow("channels") << PointList{twoChannels(3, 3, 4)} << PointList{twoChannels(3, 3, 6)} << "3:s0m1 4:s0m1"
                              << "3:s0m1 6:s0m1" << "updateAreasModelRqst([2, 3, 5]) " + same << 0x10u;
    // Without a stored point nothing is compared and nothing taken away.
    QTest::newRow("no stored point") << PointList{} << PointList{with(sensor(1, 5), [](ZDGenericPoint &p) {
        // The formula is set on purpose: with nothing stored to compare it with, the mask stays at
        // 0x10 instead of 0x110.
        p.cpu = 70;
        p.cbeFormula = "Z1";
    })} << "" << "5:s1m0" << "updateAreasModelRqst([4]) " + same << 0x10u;
}

void TstPlantTypeSwitch::pointsChange()
{
    QFETCH(PointList, stored);
    QFETCH(PointList, edited);
    QFETCH(QString, countsBefore);
    QFETCH(QString, countsAfter);
    QFETCH(QString, signalsText);
    QFETCH(uint, mask);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    Plant plant;
    place(plant, stored);
    QCOMPARE(countsText(plant), countsBefore);
    settle(plant);
    // These pointers refer to the elements of edited, so that list must not be changed until
    // applyPointsChange() has returned.
    QList<const ZDGenericPoint *> points;
    for (const ZDGenericPoint &p : edited)
        points << &p;
    testutil::SignalRecorder recorder(&plant);
    plant.applyPointsChange(points);
    QCOMPARE(recorder.text(), signalsText);
    QCOMPARE(countsText(plant), countsAfter);
    QCOMPARE(plant.getModificationStat(), mask);
    for (const ZDGenericPoint &e : edited)
        if (const ZDGenericPoint *now = plant.getPoint(e.cpu - 1, e.loop - 1, e.address - 1, e.family))
            QCOMPARE(now->cbeFormula, e.cbeFormula);
}

void TstPlantTypeSwitch::pointsChangeOneChannel()
{
    QVERIFY(testutil::useModel(kModelVTJ2, false));
    Plant plant;
    place(plant, {twoChannels(3, 3, 4)});
    settle(plant);
    // Channel 2 moves from zone 4 to zone 6; channel 1 stays in zone 3.
    ZDGenericSubPoint channel(twoChannels(3, 3, 4), 2);
    // The channel object starts as a copy of the stored state and only its zone is edited, which
    // makes the zone the single difference.
    channel.zone = 6;
    testutil::SignalRecorder recorder(&plant);
    plant.applyPointsChange({&channel});
    // Only the edited channel's old zone 4 and new zone 6 appear. Applying the whole module, as in
    // the row "channels", also lists area 2 for the channel that stayed.
    QCOMPARE(recorder.text(), QStringLiteral("updateAreasModelRqst([3, 5]) plantDataModified() plantDataChanged(16)"));
    QCOMPARE(countsText(plant), QStringLiteral("3:s0m1 6:s0m1"));
    const ZDGenericPoint *stored = plant.getPoint(0, 0, 2, ZD_FAMILY_MODULE);
    QVERIFY(stored);
    // Channel 1 must keep its zone; an edit of one channel may not overwrite the rest of the
    // module. areaIndex() counts channels from 0 but returns the zone number from 1.
    QCOMPARE(stored->areaIndex(0), 3);
    QCOMPARE(stored->areaIndex(1), 6);
}

void TstPlantTypeSwitch::loopTypeBeyondCpus()
{
    QVERIFY(testutil::useModel(kModelVTJ2, false));
    Plant plant;
    testutil::ScriptedPrompt prompt;
    testutil::SignalRecorder recorder(&plant);
    // A loop beyond the CPUs compares as ADV, so asking for ADV changes nothing and sends nothing.
    QVERIFY(plant.setCPULoopType(70, 0, ZD_LOOP_ADV));
    QCOMPARE(recorder.text(), QString());
    QVERIFY(plant.setCPULoopType(70, 0, ZD_LOOP_ZEFA));
    // The recorder was still empty after the first call, so this text comes from the ZEFA call
    // alone. As with the open flag, the change is announced although the plant has no such loop.
    QCOMPARE(recorder.text(),
             QStringLiteral("plantDataModified() plantDataChanged(16) loopTypeChanged(70 0 1)"));
    // No points can be lost on a loop that does not exist, so the question is never asked; the
    // prompt was given no answer either.
    QCOMPARE(prompt.asked, QStringList());
}

void TstPlantTypeSwitch::recountAreaUsage()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    // A count already present in zone 3 shows that the recount adds to it and does not start from
    // zero: 5 plus the one sensor gives s6.
    plant.areas.area(2)->sensorCount = 5;
    // Two entries must leave no trace: the second channel of the module, with zone 0, and the
    // sensor in zone 2001, beyond the 2000 areas. The first channel gives zone 4 its m1.
    const PointList points{sensor(1, 3), module(1, 3), twoChannels(2, 4, 0), sensor(2, 2001)};
    for (const ZDGenericPoint &p : points)
        plant.cpuSystem.setPoint(&p);
    // CPU 2 is disabled; its points do not count.
    plant.cpuSystem.cpu(1)->setLibCount(1);
    // This sensor would raise zone 3 to s7 if the points of a disabled CPU were counted.
    ZDGenericPoint other = sensor(1, 3);
    other.cpu = 2;
    plant.cpuSystem.setPoint(&other);
    settle(plant);

    testutil::SignalRecorder recorder(&plant);
    plant.recountAreaUsage();
    QCOMPARE(countsText(plant), QStringLiteral("3:s6m1 4:s0m1"));
    // Recounting is bookkeeping, not an edit: it sends no signal and leaves the modification mask
    // at 0.
    QCOMPARE(recorder.text(), QString());
    QCOMPARE(plant.getModificationStat(), 0u);
}

// Runs with a QCoreApplication and no GUI, so the loop question has to be answered by
// ScriptedPrompt. The moc include after it is needed because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(TstPlantTypeSwitch)
#include "tst_planttypeswitch.moc"
