/*
 * Checks the zone status table (KRStatus) and the per-zone device lists (Zones) by writing to them
 * and comparing bytes, return codes and printed lines with worked-out values. Device entries are
 * packed by hand in entry(), and their board-assignment flags are written into set 198 of a KRConf
 * by set_flag(). A status update then reads those flags for the listed devices and sets or clears
 * bit 2 of the zone in the status table. The tests therefore go in a fixed order: fill set 198,
 * set flags, add devices, update, and then look at activeCount, status_bit() and the raw image.
 * List order is checked against a plain vector version of the insertion rule.
 */
#include <QtTest>

#include "testutil.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRStatus.h"
#include "KRData/deviceprog.h"
#include "KRData/zone.h"
#include "OS/result.h"

namespace {

// A device entry written out byte by byte from its layout.
DeviceEntry entry(int cpu, int line, int module, int address, int sub, int type = 1, int block = 0, int record = 0,
                  int zone = 0)
{
    // The line number has three bits split over two bytes: its lowest bit is bit 7 of byte 0, the
    // other two are bits 0 and 1 of byte 1. For entry(3, 1, 1, 158, 9, 42) byte 0 is 0x03 | 0x80 =
    // 0x83 and byte 1 is 0x80 | 9 << 2 | 0x40 = 0xE4.
    DeviceEntry e;
    e.ref[0] = uint8_t((cpu & 0x7F) | ((line & 1) << 7));
    e.ref[1] = uint8_t(0x80 | ((line >> 1) & 3) | ((sub & 0x0F) << 2) | ((module & 1) << 6));
    e.ref[2] = uint8_t(type);
    e.ref[3] = 0x0B;
    e.ref[4] = 0x40;
    e.ref[5] = uint8_t(address);
    e.ref[6] = uint8_t(block);
    // Record and zone are stored low byte first: record 600 (0x258) becomes 0x58, 0x02. id_of()
    // puts the record together again in the same way.
    e.ref[7] = uint8_t(record & 0xFF);
    e.ref[8] = uint8_t(record >> 8);
    e.ref[9] = uint8_t(zone & 0xFF);
    e.ref[10] = uint8_t(zone >> 8);
    return e;
}

// Identity of an entry in the order tests: block * 700 + record.
int id_of(const DeviceEntry &e)
{
    // Ids stay unique as long as records are below 700: block 1, record 5 gives 705. With block 0
    // the id is simply the record number, which the short tests use as the position of adding.
    return e.ref[6] * 700 + (e.ref[7] | (e.ref[8] << 8));
}

QVector<int> order_of(const Zone &z)
{
    QVector<int> ids;
    for (const DeviceEntry &e : z.devices())
        ids << id_of(e);
    return ids;
}

// The insertion rule applied literally to a vector.
void reference_add(std::vector<DeviceEntry> &list, const DeviceEntry &n)
{
    // An element counts as greater only if all five fields are strictly greater; one equal or
    // smaller field is enough to fail. This is not a total order, so the resulting list is not
    // sorted in general and a binary search could not stand in for the scan from the front.
    auto greater = [&](const DeviceEntry &e) {
        return e.cpu() > n.cpu() && e.line() > n.line() && int(e.is_module()) > int(n.is_module())
               && e.address() > n.address() && e.sub_address() > n.sub_address();
    };
    for (auto it = list.begin(); it != list.end(); ++it)
        if (greater(*it)) {
            // The insert invalidates the iterator, so the loop has to end here. It also makes the
            // first greater element decide, whatever follows it.
            list.insert(it, n);
            return;
        }
    list.push_back(n);
}

// Board-assignment flag of record `index` of entry `block`: bit index % 8 of byte 90 * block + 2 + index / 8.
void set_flag(KRConf &conf, int block, int index, bool on)
{
    // Block 5, record 600 gives 90 * 5 + 2 + 75 = byte 527, bit 0.
    const uint32_t offset = uint32_t(90 * block + 2 + index / 8);
    uint8_t b = 0;
    // Eight records share a byte, so it is read first and only one bit is changed; writing a fresh
    // byte would wipe the flags of the seven neighbours.
    conf.get_data(198, &b, 1, offset);
    b = on ? uint8_t(b | (1 << (index % 8))) : uint8_t(b & ~(1 << (index % 8)));
    QCOMPARE(conf.set_data(198, &b, 1, offset), 0);
}

// The callback is a plain function with no object to write to, so the ranges it receives gather
// here. This is shared by the whole program: a test that counts calls must clear it first, as
// rawAccess() does.
std::vector<std::pair<uint32_t, uint32_t>> g_calls;
void record_call(uint32_t first, uint32_t last)
{
    g_calls.emplace_back(first, last);
}

} // namespace

// Qt Test runs the private slots as tests and feeds each row of a "_data" slot to the slot of the
// same name. Every test builds its own KRConf and the objects on top of it, so tests do not depend
// on the order they run in.
class TstZones : public QObject
{
    Q_OBJECT

private slots:
    void statusBits_data();
    void statusBits();
    void invalidZone_data();
    void invalidZone();
    void replaceAndNibble();
    void rawAccess();

    void indexAndAdd();
    void addGoesToItsZoneOnly_data();
    void addGoesToItsZoneOnly();
    void insertionOrder_data();
    void insertionOrder();
    void insertionOrderLarge_data();
    void insertionOrderLarge();
    void countersAndClear();
    void updateStatus_data();
    void updateStatus();
    void zoneZeroValue_data();
    void zoneZeroValue();
    void updateRange();
    void updateOneZone();
    void updateManyActive();
    void updateWithoutCurrentRecord();
};

// ---- zone status table ----

void TstZones::statusBits_data()
{
    // ops: zone, bits, on (triples); results per op; expect: byte offset, value pairs (all else 0).
    QTest::addColumn<QVector<int>>("ops");
    // One result is expected per triple: 0 when the table changed, -1 when there was nothing to
    // change.
    QTest::addColumn<QVector<int>>("results");
    QTest::addColumn<QVector<int>>("expect");
    // Byte 1 is the aggregate, the OR of the bits held by the zones. From zone 1 on, two zones
    // share byte 2 + (zone - 1) / 2, odd zones in the low nibble and even ones in the high. Zones
    // 3 and 4 thus both live in byte 3.
    QTest::newRow("zone 3") << QVector<int>{3, 2, 1} << QVector<int>{0} << QVector<int>{1, 0x02, 3, 0x02};
    QTest::newRow("zones 3 and 4") << QVector<int>{3, 2, 1, 4, 2, 1} << QVector<int>{0, 0}
                                   << QVector<int>{1, 0x02, 3, 0x22};
    // Zone 4 still holds bit 2, so the aggregate must keep it when zone 3 lets go; the next row
    // clears both and the aggregate falls to 0.
    QTest::newRow("clear 3 while 4 has the bit") << QVector<int>{3, 2, 1, 4, 2, 1, 3, 2, 0} << QVector<int>{0, 0, 0}
                                                 << QVector<int>{1, 0x02, 3, 0x20};
    QTest::newRow("clear 3 and 4") << QVector<int>{3, 2, 1, 4, 2, 1, 3, 2, 0, 4, 2, 0} << QVector<int>{0, 0, 0, 0}
                                   << QVector<int>{};
    QTest::newRow("set twice") << QVector<int>{3, 2, 1, 3, 2, 1} << QVector<int>{0, -1}
                               << QVector<int>{1, 0x02, 3, 0x02};
    QTest::newRow("clear a clear bit") << QVector<int>{3, 2, 0} << QVector<int>{-1} << QVector<int>{};
    // Zone 1 puts 4 in the low nibble and zone 2 puts 8 in the high one, giving 0x84. The
    // aggregate holds the bits unshifted: 4 | 8 = 0x0C.
    QTest::newRow("zone 1 low nibble, zone 2 high") << QVector<int>{1, 4, 1, 2, 8, 1} << QVector<int>{0, 0}
                                                    << QVector<int>{1, 0x0C, 2, 0x84};
    // Zone 1999 goes to 2 + 1998 / 2 = byte 1001, low nibble, and zone 2000 to the high nibble of
    // the same byte, so 0x21.
    QTest::newRow("zone 2000, last byte") << QVector<int>{2000, 2, 1, 1999, 1, 1} << QVector<int>{0, 0}
                                          << QVector<int>{1, 0x03, 1001, 0x21};
    // After zone 3 is cleared, the last byte of the table is the one place where bit 2 remains. A
    // search for remaining holders that stopped one byte short would drop it from the aggregate.
    QTest::newRow("zone 2000 keeps the aggregate") << QVector<int>{2000, 2, 1, 3, 2, 1, 3, 2, 0}
                                                   << QVector<int>{0, 0, 0} << QVector<int>{1, 0x02, 1001, 0x20};
    // Zone 0 has byte 0 to itself and counts towards the aggregate like the others, so clearing
    // zone 5 leaves bit 2 in byte 1.
    QTest::newRow("zone 0 byte keeps the aggregate") << QVector<int>{0, 2, 1, 5, 2, 1, 5, 2, 0}
                                                     << QVector<int>{0, 0, 0} << QVector<int>{0, 0x02, 1, 0x02};
    // Zone 0 can use all eight bits, and the aggregate takes the upper ones too; for other zones
    // only four bits fit.
    QTest::newRow("zone 0 whole byte") << QVector<int>{0, 0x80, 1} << QVector<int>{0}
                                       << QVector<int>{0, 0x80, 1, 0x80};
    // One of several bits already set counts as set.
    QTest::newRow("several bits, one set") << QVector<int>{7, 1, 1, 7, 3, 1} << QVector<int>{0, -1}
                                           << QVector<int>{1, 0x01, 5, 0x01};
    // The aggregate drops each bit that no zone has any longer, and keeps the others.
    QTest::newRow("several bits cleared") << QVector<int>{7, 3, 1, 8, 1, 1, 7, 3, 0} << QVector<int>{0, 0, 0}
                                          << QVector<int>{1, 0x01, 5, 0x10};
}

void TstZones::statusBits()
{
    QFETCH(QVector<int>, ops);
    QFETCH(QVector<int>, results);
    QFETCH(QVector<int>, expect);
    KRConf conf(6); // 2000 zones
    KRStatus status(&conf);
    // The number of results sets the number of calls, so a row needs three ops values for each
    // result.
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(status.set_status(uint32_t(ops[3 * i]), uint8_t(ops[3 * i + 1]), ops[3 * i + 2] != 0), results[i]);
    // The whole image is compared, with zeros wherever a row names no byte, so a stray write
    // anywhere in the table fails the row.
    QByteArray want(int(KRStatus::SIZE), '\0');
    for (int i = 0; i < expect.size(); i += 2)
        want[expect[i]] = char(expect[i + 1]);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(status.image()), int(KRStatus::SIZE)), want);
}

void TstZones::invalidZone_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("result");
    // The model decides the highest zone: 500 for models 0 and 1, 150 for model 2, 2000 for model
    // 6. Each limit is tested on both sides, and model 255 has no valid zone at all.
    QTest::newRow("model 1, zone 500") << 1 << 500 << 0;
    QTest::newRow("model 1, zone 501") << 1 << 501 << 1003;
    QTest::newRow("model 0 stand-alone, zone 500") << 0 << 500 << 0;
    QTest::newRow("model 0 stand-alone, zone 501") << 0 << 501 << 1003;
    QTest::newRow("model 6, zone 2000") << 6 << 2000 << 0;
    QTest::newRow("model 6, zone 2001") << 6 << 2001 << 1003;
    QTest::newRow("model 2, zone 150") << 2 << 150 << 0;
    QTest::newRow("model 2, zone 151") << 2 << 151 << 1003;
    QTest::newRow("no model, zone 1") << 255 << 1 << 1003;
}

void TstZones::invalidZone()
{
    QFETCH(int, model);
    QFETCH(int, zone);
    QFETCH(int, result);
    KRConf conf(model);
    KRStatus status(&conf);
    const QByteArray line = "Invalid Zone (" + QByteArray::number(zone) + ")\n";
    testutil::StdoutCapture cap;
    // The two forms of set_status() differ: with a third argument it switches the given bits on or
    // off, without it the zone's value is replaced. Both must refuse the same zones.
    const int on = status.set_status(uint32_t(zone), 2, true);
    const int replace = status.set_status(uint32_t(zone), 5);
    const QByteArray out = cap.take();
    QCOMPARE(on, result);
    QCOMPARE(replace, result);
    // One message is expected from each of the two refused calls, and none when the zone is valid.
    QCOMPARE(out.count(line), result ? 2 : 0);
    // For a valid zone the aggregate shows 2, from the first call. The replacement by 5 does not
    // touch it, otherwise bits 1 and 4 would show up here.
    QCOMPARE(int(status.image()[1]), result ? 0 : 2);
}

void TstZones::replaceAndNibble()
{
    KRConf conf(6); // 2000 zones
    KRStatus status(&conf);
    // Only the low four bits of 0xFF fit zone 9; the rest must not spill into zone 10, which
    // shares the byte. The byte then reads 0x3F once zone 10 has its 3.
    QCOMPARE(status.set_status(9, 0xFF), 0);  // low nibble of byte 6
    QCOMPARE(status.set_status(10, 0x03), 0); // high nibble of byte 6
    QCOMPARE(status.set_status(0, 0xA5), 0);
    QCOMPARE(int(status.image()[6]), 0x3F);
    QCOMPARE(int(status.image()[1]), 0); // the aggregate is left alone
    QCOMPARE(int(status.get_nibble(9)), 0x0F);
    QCOMPARE(int(status.get_nibble(10)), 0x03);
    QCOMPARE(int(status.get_nibble(0)), 0xA5);
    // The old value is replaced, not merged: 0x0F becomes 0x04 and the neighbour's 3 stays, so
    // 0x34. An OR would have left 0x3F.
    QCOMPARE(status.set_status(9, 0x04), 0);
    QCOMPARE(int(status.image()[6]), 0x34);
    QCOMPARE(status.set_status(2000, 0x0F), 0);
    QCOMPARE(int(status.get_nibble(2000)), 0x0F);
    // Reading past the last zone gives 0 and no error code, even for the largest 32-bit number.
    QCOMPARE(int(status.get_nibble(2001)), 0);
    QCOMPARE(int(status.get_nibble(0xFFFFFFFFu)), 0);
}

void TstZones::rawAccess()
{
    KRConf conf(0);
    KRStatus status(&conf);
    // Before the first write crc() gives 0xFFFF, the start value of CRC-16/Modbus. After a write
    // it covers the whole table, not just the bytes written.
    QCOMPARE(int(status.crc()), 0xFFFF);
    uint8_t buf[8] = {};
    QCOMPARE(status.get_data(0, 4, nullptr), 1003);
    QCOMPARE(status.set_data(0, 4, nullptr), 1003);
    // The table has 1002 bytes, and 1000 + 3 and 999 + 4 both end one byte beyond it. A null
    // buffer gives 1003, a bad range 1013.
    QCOMPARE(status.get_data(1000, 3, buf), 1013);
    QCOMPARE(status.set_data(999, 4, buf), 1013);
    // In 32 bits 0xFFFFFFFF + 2 wraps round to 1, so a range check on the plain sum would let this
    // pass.
    QCOMPARE(status.set_data(0xFFFFFFFFu, 2, buf), 1013);

    status.set_callback(record_call);
    g_calls.clear();
    const uint8_t zone0[2] = {0x11, 0x22};
    QCOMPARE(status.set_data(0, 2, zone0), 0); // bytes 0 and 1 only: no zone bytes
    QVERIFY(g_calls.empty());
    uint8_t expected[KRStatus::SIZE] = {};
    expected[0] = 0x11;
    expected[1] = 0x22;
    QCOMPARE(int(status.crc()), int(testutil::crc16Modbus(expected, sizeof expected)));

    const uint8_t zones[3] = {0x01, 0x02, 0x03};
    // The callback receives twice the index of the first and last zone byte written. Zone bytes
    // start at table byte 2, so bytes 10 to 12 are zone bytes 8 to 10 and the call is (16, 20).
    QCOMPARE(status.set_data(10, 3, zones), 0); // zone bytes 8 to 10
    QCOMPARE(int(g_calls.size()), 1);
    QCOMPARE(g_calls[0].first, 16u);
    QCOMPARE(g_calls[0].second, 20u);
    QCOMPARE(status.set_data(10, 3, zones), 0); // mirror equal: no call
    QCOMPARE(int(g_calls.size()), 1);

    const uint8_t span[4] = {0x33, 0x44, 0x55, 0x66};
    // The write starts before the zone bytes, so the reported range is clipped to bytes 2 and 3 of
    // the table: zone bytes 0 and 1, hence (0, 2).
    QCOMPARE(status.set_data(0, 4, span), 0); // zone bytes 0 and 1
    QCOMPARE(int(g_calls.size()), 2);
    QCOMPARE(g_calls[1].first, 0u);
    QCOMPARE(g_calls[1].second, 2u);

    const uint8_t tail[2] = {0x77, 0x88};
    QCOMPARE(status.set_data(1000, 2, tail), 0); // the last two bytes
    QCOMPARE(int(g_calls.size()), 3);
    QCOMPARE(g_calls[2].first, 2u * 998);
    QCOMPARE(g_calls[2].second, 2u * 999);

    // This gathers the result of all successful writes so far; bytes 0 and 1 hold the values of
    // the later write.
    expected[0] = 0x33;
    expected[1] = 0x44;
    expected[2] = 0x55;
    expected[3] = 0x66;
    expected[10] = 0x01;
    expected[11] = 0x02;
    expected[12] = 0x03;
    expected[1000] = 0x77;
    expected[1001] = 0x88;
    QCOMPARE(int(status.crc()), int(testutil::crc16Modbus(expected, sizeof expected)));
    QCOMPARE(status.get_data(9, 5, buf), 0);
    // The length is given because the expected text starts with a zero byte, where a C string
    // would end.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 5), QByteArray("\x00\x01\x02\x03\x00", 5));
    QCOMPARE(int(status.get_nibble(21)), 0x3);    // byte 12 low nibble
    // Model 0 accepts set_status() only up to zone 500, yet the table can be read beyond that:
    // get_nibble() is not tied to the model's zones.
    QCOMPARE(int(status.get_nibble(1999)), 0x08); // byte 1001 low nibble
}

// ---- zone lists ----

void TstZones::indexAndAdd()
{
    KRConf conf(0);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    QCOMPARE(int(zones[0].zone), 0);
    QCOMPARE(int(zones[2001].zone), 2001);
    {
        testutil::StdoutCapture cap;
        // Indexing past the end prints a message and yields the last zone, 2001, so the caller
        // always gets a usable reference.
        Zone &z = zones[2002];
        const QByteArray out = cap.take();
        QCOMPARE(&z, &zones[2001]);
        QVERIFY2(out.contains("Invalid zone: 2002"), out.constData());
    }
    // add_device() does not fall back to the last zone as indexing does. The loop below proves
    // that the refused devices ended up nowhere, zone 2001 included.
    QCOMPARE(zones.add_device(2002, entry(0, 0, 0, 1, 0, 1, 0, 0, 2002)), 1013);
    QCOMPARE(zones.add_device(0xFFFFFFFFu, entry(0, 0, 0, 1, 0)), 1013);
    for (uint32_t z = 0; z < Zones::COUNT; ++z)
        QVERIFY(zones[z].devices().empty());
    // The entry's own zone bytes are 0 here, yet it lands in zone 2001: the argument chooses the
    // list, not the entry.
    QCOMPARE(zones.add_device(2001, entry(0, 0, 0, 1, 0)), 0);
    QCOMPARE(int(zones[2001].count()), 1);
    QCOMPARE(int(zones[2001].detectors), 1);
}

void TstZones::addGoesToItsZoneOnly_data()
{
    QTest::addColumn<uint>("zone");
    QTest::addColumn<int>("rc");
    QTest::newRow("zone 0") << 0u << 0;
    QTest::newRow("zone 1") << 1u << 0;
    QTest::newRow("zone 2000") << 2000u << 0;
    QTest::newRow("zone 2001, the last") << 2001u << 0;
    // 2002 equals Zones::COUNT, the first number without a list.
    QTest::newRow("zone 2002: in no zone") << 2002u << 1013;
    QTest::newRow("zone 0xFFFF: in no zone") << 0xFFFFu << 1013;
}

// Three devices (a detector, two channels of a module) added for one zone: listed there in the order
// added, counted by kind, and no other zone lists anything.
void TstZones::addGoesToItsZoneOnly()
{
    QFETCH(uint, zone);
    QFETCH(int, rc);
    KRConf conf(0);
    // Adding devices needs no status table, so a null one is passed.
    Zones zones(&conf, nullptr);
    // The three share CPU and line, so none is greater than another in all five fields and each
    // goes to the tail. Types 2, 42 and 13 count as detector, input and output.
    QCOMPARE(zones.add_device(zone, entry(3, 1, 0, 158, 0, 2, 0, 10, int(zone))), rc);
    QCOMPARE(zones.add_device(zone, entry(3, 1, 1, 158, 9, 42, 0, 11, int(zone))), rc);
    QCOMPARE(zones.add_device(zone, entry(3, 1, 1, 158, 0, 13, 0, 12, int(zone))), rc);
    QStringList listed;
    for (uint32_t z = 0; z < Zones::COUNT; ++z) {
        const Zone &list = zones[z];
        if (list.count() == 0)
            continue;
        QStringList ids;
        for (int id : order_of(list))
            ids << QString::number(id);
        // Each list that is not empty becomes one line of text. A device that strayed into another
        // zone adds a line, and the single comparison at the end shows where it went.
        listed << QString("zone %1: %2; %3 detectors, %4 inputs, %5 outputs")
                      .arg(z)
                      .arg(ids.join(' '))
                      .arg(list.detectors)
                      .arg(list.inputs)
                      .arg(list.outputs);
    }
    const QStringList want = rc == 0 ? QStringList{QString("zone %1: 10 11 12; 1 detectors, 1 inputs, 1 outputs").arg(zone)}
                                     : QStringList{};
    QCOMPARE(listed, want);
}

void TstZones::insertionOrder_data()
{
    // entries: cpu, line, kind, address, sub (five per entry); order: positions in the final list.
    QTest::addColumn<QVector<int>>("entries");
    // For the row "first greater element": device 1 goes behind 0, device 2 in front of 0, and
    // device 3 passes 2 and 0 and stops at 1, the first with all fields greater. The result is 2,
    // 0, 3, 1.
    QTest::addColumn<QVector<int>>("order");
    QTest::newRow("ascending stays") << QVector<int>{0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0}
                                     << QVector<int>{0, 1, 2, 3};
    QTest::newRow("smaller in all five goes in front") << QVector<int>{1, 2, 1, 10, 2, 0, 1, 0, 5, 0}
                                                       << QVector<int>{1, 0};
    // This row and the next four each make one field equal and leave the other four smaller. The
    // new device must go to the tail each time, which shows that all five fields are compared
    // strictly.
    QTest::newRow("equal CPU goes to the tail") << QVector<int>{1, 2, 1, 10, 2, 1, 1, 0, 5, 0}
                                                << QVector<int>{0, 1};
    QTest::newRow("equal line goes to the tail") << QVector<int>{1, 2, 1, 10, 2, 0, 2, 0, 5, 0}
                                                 << QVector<int>{0, 1};
    QTest::newRow("same kind goes to the tail") << QVector<int>{1, 2, 1, 10, 2, 0, 1, 1, 5, 0}
                                                << QVector<int>{0, 1};
    QTest::newRow("equal address goes to the tail") << QVector<int>{1, 2, 1, 10, 2, 0, 1, 0, 10, 0}
                                                    << QVector<int>{0, 1};
    QTest::newRow("equal sub-address goes to the tail") << QVector<int>{1, 2, 1, 10, 0, 0, 1, 0, 5, 0}
                                                        << QVector<int>{0, 1};
    // The first greater element in list order wins, not the greatest.
    QTest::newRow("first greater element")
        << QVector<int>{1, 2, 1, 10, 2, 3, 4, 1, 40, 4, 0, 1, 0, 5, 0, 2, 3, 0, 20, 0}
        << QVector<int>{2, 0, 3, 1};
    // A later element in front of which nothing goes keeps its place behind the front insert.
    QTest::newRow("front insert then tail")
        << QVector<int>{5, 5, 1, 50, 5, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 4, 4, 0, 40, 0}
        << QVector<int>{1, 3, 0, 2};
}

void TstZones::insertionOrder()
{
    QFETCH(QVector<int>, entries);
    QFETCH(QVector<int>, order);
    KRConf conf(0);
    Zones zones(&conf, nullptr);
    for (int i = 0; i < entries.size() / 5; ++i) {
        // The loop index is stored as the record of block 0, so the ids read back are the
        // positions in which the devices were added.
        const int *c = entries.constData() + 5 * i;
        QCOMPARE(zones.add_device(7, entry(c[0], c[1], c[2], c[3], c[4], 1, 0, i, 7)), 0);
    }
    QCOMPARE(order_of(zones[7]), order);
}

void TstZones::insertionOrderLarge_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("earlier"); // devices of a fill emptied before this one
    QTest::newRow("random") << 0 << 3000 << 0;
    // Six blocks of 700 records have CPUs 63 down to 58, so each new block has a smaller CPU than
    // everything already listed.
    QTest::newRow("boards in descending CPU order") << 1 << 6 * 700 << 0;
    QTest::newRow("descending everything") << 2 << 2000 << 0;
    // The last two rows fill and clear the list first, once with more and once with fewer devices
    // than follow. Anything the list kept from the earlier fill would disturb the order here.
    QTest::newRow("random after a longer fill") << 0 << 3000 << 5000;
    QTest::newRow("descending after a shorter fill") << 2 << 2000 << 300;
}

// Long lists against the rule applied literally.
void TstZones::insertionOrderLarge()
{
    QFETCH(int, pattern);
    QFETCH(int, count);
    QFETCH(int, earlier);
    // The fixed seed repeats the sequence on each run. Which argument of a call draws its number
    // first is up to the compiler, so entries may differ between builds; this does no harm, as
    // both lists receive the same entry.
    std::mt19937 rng(1234);
    KRConf conf(0);
    Zones zones(&conf, nullptr);
    for (int i = 0; i < earlier; ++i)
        zones.add_device(3, entry(int(rng() % 64), int(rng() % 8), int(rng() % 2), int(rng() % 159),
                                  int(rng() % 16), 1, 0, i % 700));
    zones.clear();
    std::vector<DeviceEntry> want;
    for (int i = 0; i < count; ++i) {
        DeviceEntry e;
        const int block = i / 700, record = i % 700;
        if (pattern == 0) {
            e = entry(int(rng() % 8), int(rng() % 8), int(rng() % 2), int(rng() % 159), int(rng() % 10), 1, block,
                      record);
        } else if (pattern == 1) {
            // The kind is drawn before the call because the sub-address depends on it: only
            // modules get one other than 0.
            const int module = int(rng() % 2);
            e = entry(63 - block, int(rng() % 8), module, int(rng() % 159), module ? int(rng() % 10) : 0, 1, block,
                      record);
        } else {
            // k falls from count to 1, but each field is a remainder and wraps round. k = 2000
            // gives CPU 16 and address 92, k = 1999 gives 15 and 91, and CPU jumps from 0 to 63
            // after k = 64.
            const int k = count - i;
            e = entry(k % 64, k % 8, (k / 8) % 2, k % 159, k % 16, 1, block, record);
        }
        reference_add(want, e);
        QCOMPARE(zones.add_device(3, e), 0);
    }
    QVector<int> wantIds;
    for (const DeviceEntry &e : want)
        wantIds << id_of(e);
    QCOMPARE(order_of(zones[3]), wantIds);
    QCOMPARE(int(zones[3].count()), count);
}

void TstZones::countersAndClear()
{
    KRConf conf(0);
    // The status update needs set 198 created with 0x2602; with 0x2601 it returns 1003, as
    // updateWithoutCurrentRecord() shows.
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    // Types by kind: 1 detector, 42 input, 13 and 27 output, 23 and 0 none.
    const int types[] = {1, 42, 13, 27, 23, 0, 63, 56};
    for (int i = 0; i < 8; ++i) {
        set_flag(conf, 0, i, true);
        zones.add_device(12, entry(0, 0, types[i] > 12 ? 1 : 0, i, 0, types[i], 0, i, 12));
    }
    Zone &z = zones[12];
    QCOMPARE(int(z.count()), 8);
    // The type decides the kind, not the module bit: type 63 is added as a module and still counts
    // as a detector. Types 23 and 0 count in no kind, so the three counters add up to 6 of the 8
    // devices.
    QCOMPARE(int(z.detectors), 2); // 1, 63
    QCOMPARE(int(z.inputs), 2);    // 42, 56
    QCOMPARE(int(z.outputs), 2);   // 13, 27
    QCOMPARE(zones.zone_status_update(), 0);
    QCOMPARE(int(z.activeCount), 8);
    QCOMPARE(zones.status_bit(12), 1);

    // Clearing empties the lists and the counters by kind. It leaves activeCount and the status
    // table alone, so both show the old state until the next update. The reference z stays usable
    // throughout.
    zones.clear();
    QCOMPARE(int(z.count()), 0);
    QCOMPARE(int(z.detectors), 0);
    QCOMPARE(int(z.inputs), 0);
    QCOMPARE(int(z.outputs), 0);
    QCOMPARE(int(z.activeCount), 8); // until the next status update
    QCOMPARE(zones.status_bit(12), 1);
    // The list starts again from scratch.
    zones.add_device(12, entry(0, 0, 0, 1, 0, 1, 0, 0, 12));
    QCOMPARE(int(z.count()), 1);
    QCOMPARE(int(z.detectors), 1);
}

void TstZones::updateStatus_data()
{
    // flags of records 0..n-1 of block 5 listed in zone 40; bit 2 was set before the update.
    QTest::addColumn<QVector<int>>("flags");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("bit");
    // The bit needs every listed device to be flagged, while activeCount counts the flagged ones:
    // two out of three give 2 and bit 0.
    QTest::newRow("all set") << QVector<int>{1, 1, 1} << 3 << 1;
    QTest::newRow("one clear") << QVector<int>{1, 0, 1} << 2 << 0;
    QTest::newRow("none set") << QVector<int>{0, 0} << 0 << 0;
    // With no devices there is none unflagged, but the bit must still be 0.
    QTest::newRow("empty list") << QVector<int>{} << 0 << 0;
}

void TstZones::updateStatus()
{
    QFETCH(QVector<int>, flags);
    QFETCH(int, active);
    QFETCH(int, bit);
    KRConf conf(0);
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    // Zone 39 shares the status byte and keeps its own bit and the aggregate.
    set_flag(conf, 5, 600, true);
    zones.add_device(39, entry(1, 2, 0, 9, 0, 1, 5, 600, 39));
    // The bit is set beforehand so that the rows expecting 0 prove that the update clears it, not
    // just that it never sets it.
    status.set_status(40, 2, true);
    // A stale value that the update must overwrite; counting on from it would give 102 in the
    // first row.
    zones[40].activeCount = 99;
    for (int i = 0; i < flags.size(); ++i) {
        set_flag(conf, 5, 100 + i, flags[i] != 0);
        zones.add_device(40, entry(1, 2, 0, 10 + i, 0, 1, 5, 100 + i, 40));
    }
    testutil::StdoutCapture cap;
    QCOMPARE(zones.zone_status_update(), 0);
    const QByteArray out = cap.take();
    QVERIFY2(out.contains("Inizio aggiornamento stato zone\n"), out.constData());
    QVERIFY2(out.contains("Stato zone aggiornato ("), out.constData());
    QCOMPARE(int(zones[40].activeCount), active);
    QCOMPARE(zones.status_bit(40), bit);
    // get_nibble() returns the bit in its place, 2, where status_bit() returns 1.
    QCOMPARE(int(status.get_nibble(40)), bit ? 2 : 0);
    QCOMPARE(int(status.image()[2 + 39 / 2]), bit ? 0x22 : 0x02); // zones 39 (low) and 40 (high)
    // Zone 39 is fully flagged and keeps bit 2, so the aggregate holds it even in rows where zone
    // 40 loses it.
    QCOMPARE(int(status.image()[1]), 0x02);
    QCOMPARE(int(zones[39].activeCount), 1);
    // Lists are read, never changed.
    QCOMPARE(int(zones[40].count()), flags.size());
}

void TstZones::zoneZeroValue_data()
{
    // entries of zone 0: module, sub, type, flag (four per entry).
    QTest::addColumn<QVector<int>>("entries");
    QTest::addColumn<int>("value");
    // The value of zone 0 is the flag of the last listed device with type 27 and sub-address 0.
    // Other devices have no say, and the module bit does not matter.
    QTest::newRow("type 27 flagged") << QVector<int>{1, 0, 27, 1} << 1;
    QTest::newRow("type 27 not flagged") << QVector<int>{1, 0, 27, 0} << 0;
    QTest::newRow("sub-address 1 ignored") << QVector<int>{1, 0, 27, 1, 1, 1, 27, 0} << 1;
    QTest::newRow("only sub-address 1") << QVector<int>{1, 1, 27, 1} << 0;
    // Both devices have the same CPU, so the list keeps the order of adding and the second,
    // unflagged one decides.
    QTest::newRow("the last type 27 wins") << QVector<int>{1, 0, 27, 1, 1, 0, 27, 0} << 0;
    QTest::newRow("detector of type 27") << QVector<int>{0, 0, 27, 1} << 1;
    QTest::newRow("other types") << QVector<int>{1, 0, 13, 1, 0, 0, 1, 1} << 0;
    QTest::newRow("empty list") << QVector<int>{} << 0;
}

void TstZones::zoneZeroValue()
{
    QFETCH(QVector<int>, entries);
    QFETCH(int, value);
    KRConf conf(0);
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    for (int i = 0; i < entries.size() / 4; ++i) {
        const int *c = entries.constData() + 4 * i;
        set_flag(conf, 2, i, c[3] != 0);
        zones.add_device(0, entry(0, 0, c[0], 20 + i, c[1], c[2], 2, i, 0));
    }
    QCOMPARE(zones.zone_status_update(), 0);
    // The result for zone 0 is kept apart from the status table and is read through
    // zone0_status().
    QCOMPARE(int(zones.zone0_status()), value);
    QCOMPARE(int(status.image()[0]), 0); // the table's own zone-0 byte is not written
    QCOMPARE(int(status.image()[1]), 0);
}

void TstZones::updateRange()
{
    KRConf conf(1); // 500 zones
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    QCOMPARE(zones.max_zone(), 500u);
    set_flag(conf, 0, 0, true);
    set_flag(conf, 0, 1, true);
    zones.add_device(500, entry(0, 0, 0, 1, 0, 1, 0, 0, 500));
    // Zone 501 has a list and accepts the device although model 1 ends at 500. Its device is
    // flagged, so a visit would change activeCount from the 7 planted below to 1.
    zones.add_device(501, entry(0, 0, 0, 2, 0, 1, 0, 1, 501));
    zones[501].activeCount = 7;
    testutil::StdoutCapture cap;
    QCOMPARE(zones.zone_status_update(), 0);
    const QByteArray out = cap.take();
    // The update has to stop at max_zone() by itself; relying on set_status() to refuse zone 501
    // would print this message.
    QVERIFY2(!out.contains("Invalid Zone"), out.constData());
    QCOMPARE(zones.status_bit(500), 1);
    QCOMPARE(int(zones[501].activeCount), 7); // beyond the model's zones: not visited
    QCOMPARE(zones.status_bit(501), 0);
}

void TstZones::updateOneZone()
{
    KRConf conf(0);
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    set_flag(conf, 3, 0, true);
    set_flag(conf, 3, 1, true);
    zones.add_device(40, entry(1, 2, 0, 10, 0, 1, 3, 0, 40));
    zones.add_device(41, entry(1, 2, 0, 11, 0, 1, 3, 1, 41));
    // With a zone as argument only that list is evaluated. Zone 41 has a flagged device too, so
    // its 0 shows that it was left out.
    QCOMPARE(zones.zone_status_update(40), 0);
    QCOMPARE(zones.status_bit(40), 1);
    QCOMPARE(int(zones[40].activeCount), 1);
    QCOMPARE(zones.status_bit(41), 0); // not visited
    QCOMPARE(int(zones[41].activeCount), 0);
    QCOMPARE(zones.zone_status_update(2002), int(LIB_ERR_RANGE));
}

// More flagged devices than a byte counts.
void TstZones::updateManyActive()
{
    KRConf conf(0);
    conf.set_default(198, 0x2602);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    for (int b = 0; b < 2; ++b) {
        // 88 bytes hold 704 bits, enough for the 700 records of a block. With the two bytes in
        // front they make up the 90 bytes per block.
        const QByteArray ones(88, '\xFF');
        QCOMPARE(conf.set_data(198, ones.constData(), 88, uint32_t(90 * b + 2)), 0);
        for (int i = 0; i < 200; ++i)
            zones.add_device(9, entry(b, i % 2, 0, i / 2, 0, 1, b, i, 9));
    }
    QCOMPARE(zones.zone_status_update(), 0);
    // Two blocks of 200 devices make 400; a counter of one byte would show 400 - 256 = 144.
    QCOMPARE(int(zones[9].activeCount), 400);
    QCOMPARE(zones.status_bit(9), 1);
}

void TstZones::updateWithoutCurrentRecord()
{
    KRConf conf(0);
    // Set 198 exists but with 0x2601, so the update must give up with 1003 before it touches any
    // zone. The bit set by hand below has to survive.
    QCOMPARE(conf.set_default(198, 0x2601), 0);
    KRStatus status(&conf);
    Zones zones(&conf, &status);
    zones.add_device(4, entry(0, 0, 0, 1, 0, 1, 0, 0, 4));
    status.set_status(4, 2, true);
    testutil::StdoutCapture cap;
    QCOMPARE(zones.zone_status_update(), 1003);
    cap.take();
    QCOMPARE(zones.status_bit(4), 1); // left as it was
}

// This main creates no application object; nothing here needs an event loop. The .moc include
// below must stay, since the class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstZones)
#include "tst_zones.moc"
