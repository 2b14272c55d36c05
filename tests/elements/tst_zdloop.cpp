// Loops: capacities per protocol, settings read from the image, storing points, counters and
// iterators, the TORVA input check, and writing the devices into a device slot.
#include <QtTest>

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "OS/result.h"
#include "zdloop.h"

using KRData::DeviceProgRec;

namespace {

// Exercises ZDLoop, the detector and module lists of one loop, mostly through its public calls and
// partly by comparing raw bytes. Helpers build point types, store typed entries through put(), and
// read or change blocks of the KRConf image, which is one shared instance. Because tests write to
// that image, init() loads model 0 before each of them, and a test that depends on image settings
// must write them before it constructs or resets a loop. The output tests follow a point from the
// loop's lists through writeConf() into fixed-size device and name records. Expected results are
// spelled out as run-length strings, counts or hex, so a change in list length, record layout or
// error code shows up directly.
constexpr int PHOT = 2;
constexpr int CON = 21;     // output module
constexpr int KSW1 = 27;    // output module without zone
constexpr int MON = 42;     // input module

constexpr uint32_t kKrx = 2;
// Device slot n is data type 70 + n. With slots 0 to 63 these types end at 133, directly before
// kNames, so slot 5 has its devices in type 75 and its names in type 139.
constexpr uint32_t kDevices = 70;
constexpr uint32_t kNames = 134;
constexpr uint32_t kBoardByte = 4;   // CPU 1, board 1; board 2 follows 5 bytes later
// An offset within the kKrx block, like kBoardByte; both are written through setKrxByte().
constexpr uint32_t kBrand = 5247;
// Records per device slot. The name block uses the same record numbers, so record r of the devices
// and name r belong together.
constexpr int kRecords = 700;

// The second argument of PointType is the family, 1 here and 2 in module(). The series is derived
// from the hardware type, so a test selects it through hw: 20 gives series 1 and 0x4001 gives
// series 2.
PointType detector(int protocol, int hw, int subType = PHOT, int channels = 1)
{
    return PointType(protocol, 1, seriesOf(quint16(hw)), hw, subType, channels);
}

PointType module(int protocol, int hw, int subType, int channels = 1)
{
    return PointType(protocol, 2, seriesOf(quint16(hw)), hw, subType, channels);
}

// Types the entry at address of the family and gives it back to the loop; the stored entry.
ZDGenericPoint &put(ZDLoop &loop, int family, int address, const PointType &type)
{
    // Works on a copy and hands it back through setPoint(), so the normal storing path is used.
    // The address counts from 1 while point() counts from 0. It must lie inside the list, as the
    // pointer is dereferenced without a check.
    ZDGenericPoint p = *loop.point(address - 1, family);
    p.setPointType(type);
    loop.setPoint(p);
    // Looked up again after storing, so that callers can change zone, description or channels
    // directly in the loop and not in the local copy.
    return *loop.point(address - 1, family);
}

// Reads length bytes at offset of one data type. The buffer is zero-filled to its full length
// first, because get_data() writes through the raw pointer and does not resize it.
QByteArray blockBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

QByteArray recordBytes(int slot, int r, int count = 1)
{
    // Two bytes precede the first record and each record takes 43 bytes, so record 3 starts at 2 +
    // 3 * 43 = 131.
    return blockBytes(kDevices + uint32_t(slot), 2 + 43 * uint32_t(r), 43 * uint32_t(count));
}

QByteArray nameBytes(int slot, int r)
{
    // Same two leading bytes as the device block, but 32 bytes per name: name 3 starts at 2 + 96 =
    // 98.
    return blockBytes(kNames + uint32_t(slot), 2 + 32 * uint32_t(r), 32);
}

// The first eleven bytes as hex, then the empty record's CBE bytes.
QByteArray record(const char *hexFirst11)
{
    // fromHex() skips the blanks that group the fields. Eleven bytes from the text, one 0xF0 and
    // 31 zeros make the 43 bytes of a record; a shorter text would move the 0xF0 to the wrong
    // place.
    QByteArray r = QByteArray::fromHex(hexFirst11);
    r.append(char(0xF0));
    r.append(QByteArray(43 - r.size(), '\0'));
    return r;
}

QByteArray name(const QByteArray &text)
{
    // Pads with zeros to the fixed field of 32 bytes. The text may be at most 32 bytes long; at
    // exactly 32 nothing is added and the field has no terminating zero.
    return text + QByteArray(32 - text.size(), '\0');
}

// Marks the first `used` records of a slot as used (sub-type 1), without change reactions.
void fillSlot(int slot, int used)
{
    KRConf *image = KRConf::instance();
    const uint32_t length = 2 + 43 * kRecords;
    // The whole block is read, changed and written back, so all bytes other than the sub-type of
    // the marked records keep their values. Record i has its sub-type at 2 + 43 * i + 4.
    QByteArray block = blockBytes(kDevices + uint32_t(slot), 0, length);
    for (int i = 0; i < used; ++i)
        block[2 + 43 * i + 4] = char(1);
    HooksSuspended held(image);
    QCOMPARE(image->set_data(kDevices + uint32_t(slot), block.constData(), length, 0), 0);
}

void setKrxByte(uint32_t offset, uint8_t value)
{
    KRConf *image = KRConf::instance();
    // Lives until the function returns, so the write below happens while the hooks are suspended
    // and they are active again for the test itself.
    HooksSuspended held(image);
    QCOMPARE(image->set_data(kKrx, &value, 1, offset), 0);
}

// Protocols of a list, compressed: "count x protocol" per run.
QString protocols(const ZDLoop::PointList &list)
{
    // Reduces a list to its length and protocols in one comparable string: 159 entries of protocol
    // 1 give "159x1", and an empty list gives "". A list with mixed protocols would show several
    // runs.
    QStringList runs;
    int run = 0;
    int last = -1;
    for (const auto &p : list) {
        // A run is closed when the protocol changes. The test for run > 0 keeps the start value of
        // last from producing a "0x-1" run before the first entry.
        if (p->protocol != last && run > 0) {
            runs << QStringLiteral("%1x%2").arg(run).arg(last);
            run = 0;
        }
        last = p->protocol;
        ++run;
    }
    // The loop only closes a run at a change, so the final one is still open here; for an empty
    // list there is none.
    if (run > 0)
        runs << QStringLiteral("%1x%2").arg(run).arg(last);
    return runs.join(' ');
}

// Every entry carries the loop's CPU and loop numbers and the address of its position.
bool entriesInPlace(const ZDLoop &loop)
{
    // Checks both lists, as each numbers its own entries from 1: position 0 must hold address 1 in
    // the detectors and in the modules.
    for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()})
        for (size_t i = 0; i < list->size(); ++i) {
            const ZDGenericPoint &p = *(*list)[i];
            if (p.cpu != loop.cpuIndex || p.loop != loop.loopIndex || p.address != int(i) + 1)
                return false;
        }
    return true;
}

} // namespace

// Each private slot is a test that QtTest finds by name, except init() and the slots ending in
// _data, which supply rows to the slot of the same name without the suffix.
class TstZDLoop : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void capacities_data();
    void capacities();
    void fromImage();
    void reset();
    void changeType();
    void setType();
    void setOpen();
    void point();
    void copies();

    void setPoint();
    void storePoint();
    void setSubPoint();

    void countPoints_data();
    void countPoints();
    void iterators();
    void torvaInputs_data();
    void torvaInputs();
    void cbeErrorsAndZones();

    void writeConfFreshSlot();
    void writeConfOverflow();
    void writeConfFullSlot();
    void writeConfBadSlot();
    void cbeOwnReference();
};

// QtTest calls this before every test function and again before every data row. The tests rely on
// it: cbeOwnReference() needs free records in slot 0, which writeConfFullSlot() has filled before
// it.
void TstZDLoop::init()
{
    // Model 0: platform 0, two loops per board, device brand 0; slot 0 assigned to CPU 1 board 1.
    QCOMPARE(KRConf::instance()->init_model(0), 0);
}

// ---- types and capacities ----

void TstZDLoop::capacities_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sensors");
    QTest::addColumn<QString>("modules");

    QTest::newRow("ADV") << 0 << "159x1" << "159x1";
    QTest::newRow("ZEFA") << 1 << "99x2" << "99x2";
    QTest::newRow("APOLLO") << 2 << "126x4" << "159x2";
    QTest::newRow("undefined") << 0xFFFF << "" << "";
    // A type code without a name of its own still gets lists when passed to the constructor, with
    // the detector length of ZEFA but 159 modules. Only 0xFFFF leaves both lists empty.
    QTest::newRow("other code") << 7 << "99x2" << "159x2";
}

void TstZDLoop::capacities()
{
    QFETCH(int, type);
    QFETCH(QString, sensors);
    QFETCH(QString, modules);

    // The type is passed explicitly, so the lists depend on the row and not on the settings in the
    // image.
    const ZDLoop loop(1, 3, false, type);
    QCOMPARE(protocols(loop.sensors()), sensors);
    QCOMPARE(protocols(loop.modules()), modules);
    QVERIFY(entriesInPlace(loop));
    QVERIFY(loop.isEmpty());
    for (const auto &p : loop.modules())
        QCOMPARE(p->family, int(ZD_FAMILY_MODULE));

    // Another type through changeType gives the same lists.
    ZDLoop changed(1, 3, false, type == 0 ? 1 : 0);
    // The start type is chosen to differ from the target, because changeType() does nothing and
    // returns false for the type the loop already has. Row ADV therefore starts as ZEFA, and the
    // others start as ADV.
    changed.changeType(type);
    if (type != ZD_LOOP_UNDEFINED) {
        QCOMPARE(protocols(changed.sensors()), sensors);
        QCOMPARE(protocols(changed.modules()), modules);
    }
    // A loop of CPU 0 stays empty.
    QVERIFY(ZDLoop(0, 1, false, type).sensors().empty());
}

// The constructor with only CPU and loop number takes its settings from the image. Two loops share
// a board, so loops 1 and 2 read the first board byte and loop 3 reads the next board's.
void TstZDLoop::fromImage()
{
    // Board 1: position 0 closed and ZEFA, position 1 open and APOLLO; board 2: position 0 code 3.
    setKrxByte(kBoardByte, 0x01 | 0x02 | (1 << 3) | (2 << 5));
    // Offset 4 + 5 = 9 is board 2. Code 3 fills the type field of position 0 and matches no known
    // type, so loop 3 must come out undefined and without points.
    setKrxByte(kBoardByte + 5, 0x01 | (3 << 3));

    const ZDLoop first(1, 1);
    QCOMPARE(first.open, false);
    QCOMPARE(first.type, int(ZD_LOOP_ZEFA));
    QCOMPARE(protocols(first.sensors()), QString("99x2"));
    const ZDLoop second(1, 2);
    QCOMPARE(second.open, true);
    QCOMPARE(second.type, int(ZD_LOOP_APOLLO));
    QCOMPARE(protocols(second.sensors()), QString("126x4"));
    const ZDLoop third(1, 3);
    QCOMPARE(third.type, int(ZD_LOOP_UNDEFINED));
    QVERIFY(third.sensors().empty());

    // The Apollo device brand makes every line APOLLO.
    setKrxByte(kBrand, 4);
    // The board byte still says ZEFA for this position, so the result shows that the brand takes
    // precedence. A new loop is built because the settings are read during construction.
    QCOMPARE(ZDLoop(1, 1).type, int(ZD_LOOP_APOLLO));
}

void TstZDLoop::reset()
{
    setKrxByte(kBoardByte, 0x01 | 0x02);   // position 0 closed, ADV
    ZDLoop loop(1, 1);
    QCOMPARE(loop.type, int(ZD_LOOP_ADV));
    put(loop, 1, 3, detector(1, 20)).zone = 4;
    // Address 159 is the last module entry, so a reset that stopped short of the end of the list
    // would leave isEmpty() false.
    put(loop, 2, 159, module(1, 128, CON));

    setKrxByte(kBoardByte, 0x01 | (1 << 3));   // position 0 open, ZEFA
    // reset() reads open and type from the image again but does not rebuild the lists for the new
    // type. The loop is ZEFA afterwards and still has 159 entries instead of 99; changeType() or
    // setType() with true gives the lengths of a type.
    loop.reset();
    QCOMPARE(loop.open, true);
    QCOMPARE(loop.type, int(ZD_LOOP_ZEFA));
    QVERIFY(loop.isEmpty());
    // The lists keep their lengths; the points lose their type, data and protocol.
    QCOMPARE(loop.sensors().size(), size_t(159));
    QCOMPARE(loop.modules().size(), size_t(159));
    QVERIFY(entriesInPlace(loop));
    QCOMPARE(protocols(loop.sensors()), QString("159x0"));
    // -1 is the value of a zone that is not set, so the 4 stored above is gone.
    QCOMPARE(loop.point(2, 1)->zone, -1);
}

void TstZDLoop::changeType()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20));

    // Asking for the current type is refused and keeps the points. A real change returns true,
    // discards every point and builds lists of the new length, here 126 detectors for APOLLO.
    QVERIFY(!loop.changeType(ZD_LOOP_ADV));
    QVERIFY(!loop.isEmpty());
    QVERIFY(loop.changeType(ZD_LOOP_APOLLO));
    QCOMPARE(loop.type, int(ZD_LOOP_APOLLO));
    QVERIFY(loop.isEmpty());
    QCOMPARE(loop.sensors().size(), size_t(126));

    // An undefined loop cannot leave that state through changeType(), and a loop of CPU 0 cannot
    // change at all. Both calls return false and leave type as it was.
    ZDLoop undefined(1, 1, false, ZD_LOOP_UNDEFINED);
    QVERIFY(!undefined.changeType(ZD_LOOP_ADV));
    QCOMPARE(undefined.type, int(ZD_LOOP_UNDEFINED));

    ZDLoop orphan(0, 1, false, ZD_LOOP_ADV);
    QVERIFY(!orphan.changeType(ZD_LOOP_ZEFA));
    QCOMPARE(orphan.type, int(ZD_LOOP_ADV));
}

void TstZDLoop::setType()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20));
    // Only the low byte counts: 0x102 & 0xFF = 2, which is APOLLO. With false as second argument
    // just the type changes, so the point and the 159 ADV entries stay; with true the lists are
    // rebuilt and emptied.
    loop.setType(0x102, false);   // low byte 2
    QCOMPARE(loop.type, int(ZD_LOOP_APOLLO));
    QVERIFY(!loop.isEmpty());
    QCOMPARE(loop.sensors().size(), size_t(159));
    loop.setType(0x101, true);
    QCOMPARE(loop.type, int(ZD_LOOP_ZEFA));
    QVERIFY(loop.isEmpty());
    QCOMPARE(protocols(loop.sensors()), QString("99x2"));
    // Unlike the constructor, which gives code 7 usable lists, setType() turns an unknown code
    // into the undefined type, and rebuilding then leaves both lists empty.
    loop.setType(5, true);
    QCOMPARE(loop.type, int(ZD_LOOP_UNDEFINED));
    QVERIFY(loop.sensors().empty());
    QVERIFY(loop.modules().empty());
}

void TstZDLoop::setOpen()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    QVERIFY(loop.setOpen(true));
    QCOMPARE(loop.open, true);
    ZDLoop undefined(1, 1, false, ZD_LOOP_UNDEFINED);
    // Refused for an undefined loop, and below for one of CPU 0, under the same two conditions as
    // changeType(). The flag must keep its old value when the call returns false.
    QVERIFY(!undefined.setOpen(true));
    QCOMPARE(undefined.open, false);
    ZDLoop orphan(0, 1, false, ZD_LOOP_ADV);
    QVERIFY(!orphan.setOpen(true));
}

void TstZDLoop::point()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    // Positions run from 0 to 158 for 159 entries, and a position outside gives a null pointer.
    // Position 158 holds address 159, so callers with an address must subtract 1.
    QVERIFY(!loop.point(-1, 1));
    QVERIFY(!loop.point(159, 1));
    QCOMPARE(loop.point(158, 1)->address, 159);
    QCOMPARE(loop.point(158, 2)->family, int(ZD_FAMILY_MODULE));
    QCOMPARE(loop.point(0, 0), loop.point(0, 2));   // any family but 1: modules
}

void TstZDLoop::copies()
{
    ZDLoop loop(2, 3, true, ZD_LOOP_ZEFA);
    put(loop, 2, 4, module(2, 0x400E, MON, 2));
    ZDLoop copy(loop);
    // Changes a channel of the copy two levels down. The original must keep its -1, which holds
    // only if the points and their channels are duplicated and not shared.
    copy.point(3, 2)->channels[1].zone = 77;
    QCOMPARE(loop.point(3, 2)->channels[1].zone, -1);
    QCOMPARE(copy.open, true);
    QCOMPARE(copy.cpuIndex, 2);
    QCOMPARE(copy.loopIndex, 3);

    ZDLoop assigned(1, 1, false, ZD_LOOP_ADV);
    // The target starts with 159 ADV entries, so the assignment has to replace its lists and not
    // just overwrite their contents; 99 entries remain.
    assigned = copy;
    QCOMPARE(assigned.type, int(ZD_LOOP_ZEFA));
    QCOMPARE(assigned.sensors().size(), size_t(99));
    QCOMPARE(assigned.point(3, 2)->channels[1].zone, 77);
    QVERIFY(*assigned.point(3, 2) == *copy.point(3, 2));
}

// ---- storing points ----

void TstZDLoop::setPoint()
{
    ZDLoop loop(1, 2, false, ZD_LOOP_ADV);
    // The arguments are family, CPU, loop and address. Address 7 is found at position 6
    // afterwards.
    ZDGenericPoint p(1, 1, 2, 7);
    p.setPointType(detector(1, 20));
    QVERIFY(loop.setPoint(p));
    QVERIFY(*loop.point(6, 1) == p);

    ZDGenericPoint other = p;
    other.cpu = 2;
    // setPoint() accepts a point only if CPU and loop match and the address lies in the list. Each
    // case starts again from the valid p or varies the address alone, so one wrong value is the
    // reason for the refusal; 160 is the first address past the end.
    QVERIFY(!loop.setPoint(other));
    other = p;
    other.loop = 1;
    QVERIFY(!loop.setPoint(other));
    other = p;
    other.address = 0;
    QVERIFY(!loop.setPoint(other));
    other.address = -3;
    QVERIFY(!loop.setPoint(other));
    other.address = 160;
    QVERIFY(!loop.setPoint(other));

    // The named list, whatever the family.
    other.address = 5;
    // The point has family 1, yet it lands in the module list, and the detector entry of the same
    // address stays unconfigured until replaceSensor() is called.
    QVERIFY(loop.replaceModule(other));
    QCOMPARE(loop.point(4, 2)->hwType, quint16(20));
    QVERIFY(!loop.point(4, 1)->isValid());
    QVERIFY(loop.replaceSensor(other));
    QVERIFY(loop.point(4, 1)->isValid());
}

void TstZDLoop::storePoint()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    // A null pointer is accepted and ignored; the test passes this step if the call returns.
    loop.storePoint(nullptr);

    // Detectors are taken whole, also as a channel read from the image.
    ZDGenericPoint sensor(1, 1, 1, 4);
    sensor.setPointType(detector(1, 20));
    sensor.zone = 6;
    // Wraps the detector as its channel 1. The stored entry must equal the original detector, so
    // the channel wrapper must not cause a split as it does for modules.
    const ZDGenericSubPoint sensorChannel(sensor, 1);
    loop.storePoint(&sensorChannel);
    QVERIFY(*loop.point(3, 1) == sensor);

    // A module channel splits its entry into the device's channels.
    ZDGenericPoint read(2, 1, 1, 9);
    read.setPointType(module(1, 202, CON));
    read.zone = 12;
    // Channel numbers count from 1, so channel 2 fills channels[1]. The hardware type 202 gives
    // the entry four channels, and those not read yet keep sub-type 0.
    const ZDGenericSubPoint channel(read, 2);
    loop.storePoint(&channel);
    const ZDGenericPoint &entry = *loop.point(8, 2);
    QCOMPARE(entry.channels.size(), size_t(4));
    QCOMPARE(entry.channels[1].zone, 12);
    QCOMPARE(entry.channels[0].subType, quint8(0));

    // Any other module is taken whole.
    ZDGenericPoint whole(2, 1, 1, 10);
    whole.setPointType(module(1, 128, CON));
    loop.storePoint(&whole);
    QVERIFY(*loop.point(9, 2) == whole);

    // Another CPU or loop, address 0 or beyond the list: ignored.
    const ZDLoop before(loop);
    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // have four different types and the list could not be deduced.
    for (auto change : {+[](ZDGenericPoint &p) { p.cpu = 2; }, +[](ZDGenericPoint &p) { p.loop = 2; },
                        +[](ZDGenericPoint &p) { p.address = 0; }, +[](ZDGenericPoint &p) { p.address = 160; }}) {
        ZDGenericPoint p = whole;
        // The entry at address 10 already equals whole, so a wrongly accepted point would go
        // unnoticed without a differing zone.
        p.zone = 99;
        change(p);
        loop.storePoint(&p);
    }
    for (size_t i = 0; i < loop.modules().size(); ++i)
        QVERIFY(*loop.modules()[i] == *before.modules()[i]);
}

void TstZDLoop::setSubPoint()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    ZDGenericPoint read(2, 1, 1, 9);
    read.setPointType(module(1, 202, CON));
    read.zone = 12;
    // Does the same split as storePoint() but reports a result. True means that CPU, loop and
    // lower address limit were accepted, not that something was stored: address 200 also returns
    // true, whereas setPoint() returns false for an address past the end.
    QVERIFY(loop.setSubPoint(ZDGenericSubPoint(read, 2)));
    const ZDGenericPoint &entry = *loop.point(8, 2);
    QCOMPARE(entry.channels.size(), size_t(4));
    QCOMPARE(entry.channels[1].zone, 12);
    QCOMPARE(entry.channels[1].subType, quint8(CON));

    ZDGenericPoint far = read;
    far.address = 200;
    QVERIFY(loop.setSubPoint(ZDGenericSubPoint(far, 1)));   // beyond the list: nothing stored
    ZDGenericPoint alien = read;
    alien.cpu = 3;
    QVERIFY(!loop.setSubPoint(ZDGenericSubPoint(alien, 1)));
    alien = read;
    alien.address = 0;
    QVERIFY(!loop.setSubPoint(ZDGenericSubPoint(alien, 1)));
}

// ---- counters and iterators ----

namespace {

// Detectors: 1 ADV series 1, 2 ADV series 2, 3 with two channels. Modules: 1 with three
// channels of input types 1, 2, 1; 2 an output module.
ZDLoop countingLoop()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20));
    put(loop, 1, 2, detector(1, 0x4001));
    put(loop, 1, 3, detector(1, 20, PHOT, 2));
    ZDGenericPoint &m = put(loop, 2, 1, module(1, 134, MON, 3));
    // Makes the middle channel an output, so this one module counts for both input masks: two
    // inputs and one output.
    m.channels[1].setSubType(CON, true);
    put(loop, 2, 2, module(1, 128, CON));
    return loop;
}

} // namespace

void TstZDLoop::countPoints_data()
{
    QTest::addColumn<int>("protocolMask");
    QTest::addColumn<int>("seriesMask");   // -1: the three-mask form
    QTest::addColumn<int>("familyMask");
    QTest::addColumn<int>("inputMask");
    QTest::addColumn<unsigned>("count");

    // Mask bits: family 1 is detectors and 2 modules, input 1 is inputs and 2 outputs. A detector
    // counts once whatever its channels, a module once per matching channel. Modules give channels
    // 1 and 3 as inputs (2), channel 2 and the second module as outputs (2), so 4 together and 7
    // with the three detectors.
    QTest::newRow("detectors") << 1 << -1 << 1 << 3 << 3u;
    QTest::newRow("detectors, inputs") << 1 << -1 << 1 << 1 << 3u;
    QTest::newRow("detectors, outputs: only the one with channels") << 1 << -1 << 1 << 2 << 1u;
    QTest::newRow("detectors of series 2") << 1 << 2 << 1 << 3 << 1u;
    QTest::newRow("modules, inputs") << 1 << -1 << 2 << 1 << 2u;
    QTest::newRow("modules, outputs") << 1 << -1 << 2 << 2 << 2u;
    QTest::newRow("modules, both") << 1 << -1 << 2 << 3 << 4u;
    QTest::newRow("both families") << 1 << -1 << 3 << 3 << 7u;
    QTest::newRow("series 1 and 2, both families") << 7 << 3 << 3 << 3 << 7u;
    QTest::newRow("series 4") << 7 << 4 << 3 << 3 << 0u;
    QTest::newRow("ZEFA protocol") << 2 << -1 << 3 << 3 << 0u;
    QTest::newRow("no input type") << 1 << -1 << 3 << 0 << 0u;
}

void TstZDLoop::countPoints()
{
    QFETCH(int, protocolMask);
    QFETCH(int, seriesMask);
    QFETCH(int, familyMask);
    QFETCH(int, inputMask);
    QFETCH(unsigned, count);

    const ZDLoop loop = countingLoop();
    // -1 is no mask but selects the overload without a series argument, so one table serves both
    // forms.
    if (seriesMask < 0)
        QCOMPARE(loop.countPoints(protocolMask, familyMask, inputMask), count);
    else
        QCOMPARE(loop.countPoints(protocolMask, seriesMask, familyMask, inputMask), count);
}

void TstZDLoop::iterators()
{
    const ZDLoop loop = countingLoop();
    ZDGenericPoint out;
    // The search starts after pos, so -1 includes position 0. A hit leaves pos on the entry found,
    // ready for the next call; a miss sets it to the list length, 159.
    int pos = -1;
    QVERIFY(loop.nextModule(1, pos, out));
    QCOMPARE(pos, 0);
    QCOMPARE(out.address, 1);
    QVERIFY(!loop.nextModule(1, pos, out));   // the output module does not match
    QCOMPARE(pos, 159);

    pos = -1;
    // The first module is found again with the output mask because one of its channels is an
    // output; a match needs one fitting channel, not all of them.
    QVERIFY(loop.nextModule(2, pos, out));
    QCOMPARE(pos, 0);
    QVERIFY(loop.nextModule(2, pos, out));
    QCOMPARE(pos, 1);
    QCOMPARE(out.hwType, quint16(128));
    QVERIFY(!loop.nextModule(2, pos, out));
    QCOMPARE(pos, 159);

    pos = -1;
    QVERIFY(loop.nextSensor(pos, out));
    QVERIFY(loop.nextSensor(pos, out));
    QVERIFY(loop.nextSensor(pos, out));
    QCOMPARE(out.address, 3);
    QVERIFY(!loop.nextSensor(pos, out));
    QCOMPARE(pos, 159);

    // This form walks by pointer: null starts at the first configured entry, and null comes back
    // after the last one. It takes no input mask, so the output module is found as well.
    QCOMPARE(loop.nextValidSensor(nullptr), loop.point(0, 1));
    QCOMPARE(loop.nextValidSensor(loop.point(0, 1)), loop.point(1, 1));
    QCOMPARE(loop.nextValidSensor(loop.point(2, 1)), nullptr);
    QCOMPARE(loop.nextValidModule(loop.point(0, 2)), loop.point(1, 2));
    QCOMPARE(loop.nextValidModule(loop.point(1, 2)), nullptr);
}

// ---- checks ----

void TstZDLoop::torvaInputs_data()
{
    QTest::addColumn<int>("hwType");
    QTest::addColumn<int>("channels");   // 0: unconfigured module
    QTest::addColumn<int>("fast1");
    QTest::addColumn<int>("fast2");
    QTest::addColumn<bool>("invalid");

    // Detectors 4 and 5 are of hardware type 65, detector 6 of type 20.
    QTest::newRow("182, both inputs") << 182 << 1 << 4 << 5 << false;
    QTest::newRow("182, second input 0") << 182 << 1 << 4 << 0 << true;
    QTest::newRow("180, second input 0") << 180 << 1 << 4 << 0 << false;
    QTest::newRow("181, first input 0") << 181 << 1 << 0 << 0 << true;
    QTest::newRow("detector of another type") << 180 << 1 << 6 << 0 << true;
    QTest::newRow("no detector there") << 180 << 1 << 7 << 0 << true;
    QTest::newRow("beyond the detectors") << 180 << 1 << 160 << 0 << true;
    QTest::newRow("channels, both valid") << 180 << 2 << 4 << 5 << false;
    QTest::newRow("channels, one wrong") << 180 << 2 << 4 << 6 << true;
    QTest::newRow("unconfigured, input set") << 181 << 0 << 4 << 0 << false;
    QTest::newRow("unconfigured, no input") << 181 << 0 << 0 << 0 << true;
    QTest::newRow("other module") << 150 << 1 << 0 << 0 << false;
}

void TstZDLoop::torvaInputs()
{
    QFETCH(int, hwType);
    QFETCH(int, channels);
    QFETCH(int, fast1);
    QFETCH(int, fast2);
    QFETCH(bool, invalid);

    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 4, detector(1, 65));
    put(loop, 1, 5, detector(1, 65));
    put(loop, 1, 6, detector(1, 20));
    ZDGenericPoint m = *loop.point(0, 2);
    // Without setPointType() only the hardware type is set and the module stays unconfigured. The
    // check must still look at its inputs.
    if (channels > 0)
        m.setPointType(module(1, hwType, MON, channels));
    else
        m.hwType = quint16(hwType);
    m.fastInput1 = fast1;
    m.fastInput2 = fast2;
    // With more than one channel the two values of the row go into the first input of each
    // channel, so the row's second value is a first input here too.
    if (channels > 1) {
        m.channels[0].fastInput1 = fast1;
        m.channels[1].fastInput1 = fast2;
    }
    loop.setPoint(m);
    QCOMPARE(loop.hasInvalidTorvaInputs(), invalid);
}

void TstZDLoop::cbeErrorsAndZones()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    // An empty loop passes both checks, since no configured point lacks a zone and no status code
    // reports an error.
    QVERIFY(loop.areAreasAssigned());
    QVERIFY(!loop.hasCBEErrors());

    ZDGenericPoint &s = put(loop, 1, 1, detector(1, 20));
    QVERIFY(!loop.areAreasAssigned());
    // s refers to the entry inside the loop, so this assignment is visible to the next check
    // without storing the point again.
    s.zone = 3;
    QVERIFY(loop.areAreasAssigned());
    put(loop, 2, 1, module(1, 128, KSW1));   // needs no zone
    QVERIFY(loop.areAreasAssigned());

    s.setCBE("OR(Z1)");
    QCOMPARE(s.cbeStatusCode, 0xFFFF);
    QVERIFY(!loop.hasCBEErrors());   // not compiled is no error
    loop.point(5, 2)->cbeStatusCode = 5;   // an unconfigured point counts too
    QVERIFY(loop.hasCBEErrors());
    // Cleared so that the error found at the end can come only from compiling the formula of s.
    loop.point(5, 2)->cbeStatusCode = 0;

    s.setCBE("Z1");
    // Must be registered before compileCBE() logs the message. QtTest also fails the test if the
    // announced message does not arrive.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: Z1\t"));
    loop.compileCBE();
    QCOMPARE(s.cbeStatusCode, 547);
    QVERIFY(loop.hasCBEErrors());
}

// ---- writing into the device slot ----

void TstZDLoop::writeConfFreshSlot()
{
    // CPU 1, loop 2 (the board's second loop): detector at 3; two-channel module at 1.
    ZDLoop loop(1, 2, false, ZD_LOOP_ADV);
    ZDGenericPoint &s = put(loop, 1, 3, detector(1, 20));
    s.zone = 4;
    s.description = QStringLiteral("Hall");
    ZDGenericPoint &m = put(loop, 2, 1, module(1, 201, CON, 2));
    m.channels[0].zone = 5;
    m.channels[0].description = QStringLiteral("Ch \u00e9");
    m.channels[1].zone = 5;
    m.channels[1].silenceMod = true;
    m.channels[1].description = QStringLiteral("A name of exactly thirty-two ch.");
    m.channels[1].description += QStringLiteral(" and more");
    // Detectors are written before modules, and a module takes one record per channel, so this
    // loop fills records 0 to 2. Addresses are stored from 0 (detector 3 gives 02) and hardware
    // types low byte first (20 gives 14 00, 201 gives c9 00).
    QCOMPARE(loop.writeConf(0), int(LIB_OK));

    QCOMPARE(recordBytes(0, 0).toHex(' '), record("02 40 1400 02 0400 01 05 09 01").toHex(' '));
    QCOMPARE(recordBytes(0, 1).toHex(' '), record("00 c0 c900 15 0500 00 00 00 00").toHex(' '));
    QCOMPARE(recordBytes(0, 2).toHex(' '), record("00 c0 c900 15 0500 01 01 00 00").toHex(' '));
    QCOMPARE(recordBytes(0, 3).toHex(' '), record("00 10 0000 00 0000 00 00 00 00").toHex(' '));
    QCOMPARE(nameBytes(0, 0), name("Hall"));
    // The accented letter takes one byte, 0xE9, and not the two of UTF-8. The next name is cut to
    // its first 32 characters, which fill the field without a terminating zero.
    QCOMPARE(nameBytes(0, 1), name("Ch \xe9"));
    QCOMPARE(nameBytes(0, 2), QByteArray("A name of exactly thirty-two ch."));
    QCOMPARE(nameBytes(0, 3), name(""));

    // The board's first loop continues after them, with bit 6 of byte 1 clear.
    ZDLoop first(1, 1, false, ZD_LOOP_ZEFA);
    put(first, 1, 1, detector(2, 0x4003));
    // Writing appends to the records already used and does not clear the slot, so a second call
    // for the same loop would need free records again. The detector's unset zone, -1 in memory,
    // appears as 00 00.
    QCOMPARE(first.writeConf(0), int(LIB_OK));
    QCOMPARE(recordBytes(0, 3).toHex(' '), record("00 00 0340 42 0000 01 05 09 01").toHex(' '));
    QCOMPARE(recordBytes(0, 4).toHex(' '), record("00 10 0000 00 0000 00 00 00 00").toHex(' '));
}

void TstZDLoop::writeConfOverflow()
{
    // One record left: the detector fits, the two-channel module does not.
    fillSlot(0, kRecords - 1);
    // Kept to show that the write stops at the end of slot 0 and does not run into the block of
    // slot 1.
    const QByteArray nextBlock = blockBytes(kDevices + 1, 0, 2 + 43 * kRecords);
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20)).description = QStringLiteral("last");
    put(loop, 2, 1, module(1, 201, CON, 2));
    put(loop, 2, 2, module(1, 128, CON));
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^ZDLoop::writeConf: device slot 0 full, CPU 1 loop 1: module 1 "));
    // With 699 of 700 records used, the detector takes record 699 and module 1 would need two
    // more. Writing ends with that error, but what was written before it stays, so a full slot can
    // hold part of a loop.
    QCOMPARE(loop.writeConf(0), int(LIB_ERR_FULL));
    QCOMPARE(recordBytes(0, kRecords - 1).toHex(' '), record("00 00 1400 02 0000 01 05 09 01").toHex(' '));
    QCOMPARE(nameBytes(0, kRecords - 1), name("last"));
    QCOMPARE(blockBytes(kDevices + 1, 0, 2 + 43 * kRecords), nextBlock);
}

void TstZDLoop::writeConfFullSlot()
{
    fillSlot(0, kRecords);
    const QByteArray before = blockBytes(kDevices, 0, 2 + 43 * kRecords);
    ZDLoop empty(1, 1, false, ZD_LOOP_ADV);
    // An empty loop needs no record, so even a full slot is no error for it.
    QCOMPARE(empty.writeConf(0), int(LIB_OK));

    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^ZDLoop::writeConf: device slot 0 full"));
    QCOMPARE(loop.writeConf(0), int(LIB_ERR_FULL));
    // No byte of the block may change when not even the first point fits.
    QCOMPARE(blockBytes(kDevices, 0, 2 + 43 * kRecords), before);
}

void TstZDLoop::writeConfBadSlot()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no device slot -1"));
    // Valid slots are 0 to 63, so -1 and 64 are the nearest wrong numbers on both sides. They give
    // the range error, distinct from the one for a full slot.
    QCOMPARE(loop.writeConf(-1), int(LIB_ERR_RANGE));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no device slot 64"));
    QCOMPARE(loop.writeConf(64), int(LIB_ERR_RANGE));
}

// A module's formula may not name the module itself; its neighbour may.
void TstZDLoop::cbeOwnReference()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    ZDGenericPoint &self = put(loop, 2, 5, module(1, 150, MON));
    ZDGenericPoint &next = put(loop, 2, 6, module(1, 150, MON));
    // Both modules must be in the image and its device status rebuilt before compiling, so that
    // the formula's reference to C1L1M5 finds a device.
    QCOMPARE(loop.writeConf(0), int(LIB_OK));
    KRConf::instance()->rebuild_device_status(false);

    // The same text goes to both modules: CPU 1, loop 1, module 5 is self for the first and a
    // neighbour for the second. Only the first may get an error code, so the outcome depends on
    // the owner of the formula.
    self.setCBE("OR(C1L1M5)");
    next.setCBE("OR(C1L1M5)");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: OR\\(C1L1M5\\)\t.*\\(15\\)"));
    loop.compileCBE();
    QCOMPARE(self.cbeStatusCode, 544);
    QCOMPARE(next.cbeStatusCode, 0);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstZDLoop)
#include "tst_zdloop.moc"
