/*
 * Checks the zone, zone name and group blocks (types 3, 4 and 5) down to single bits and bytes.
 * Tests fill a block with defaults or known bytes, reach its typed interface by dynamic_cast from
 * the installed object, and compare getter results or the raw image. Zones are numbered from 1 to
 * 2000, groups from 0 to 1599. Setters return 0 for a change, -1 when the stored value is already
 * the same, and a LIB_ERR_ code when they refuse.
 */
#include <QtTest>

#include "krfixtures.h"
#include "testutil.h"

#include <cstring>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/records_v2602.h"
#include "KRData/zoneprog.h"
#include "OS/result.h"

// Slots with the suffix _data supply the rows for the slot of the same name. Each test or row
// starts from its own KRConf, so a write in one row cannot affect the next.
class TstZoneProg : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void zoneFlags_data();
    void zoneFlags();
    void zoneNames();
    void nameSetterReportsItsRange();
    void groupRecords();
    void zoneSetters_data();
    void zoneSetters();
};

void TstZoneProg::defaults_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<uint>("crc");

    // The CRC column holds fixed numbers instead of a call to the library's crc16(), so an error
    // in that function cannot hide itself.
    QTest::newRow("zone programming") << 3 << QByteArray(1500, '\0') << 0x988Fu;
    QTest::newRow("zone names") << 4 << QByteArray(64000, '\0') << 0xAB37u;
    QByteArray group(33, '\0');
    group[0] = char(0xF0); // empty expression
    group[32] = 0x01;      // double consent
    // 1600 records of 33 bytes make up the 52800 bytes of the block.
    QTest::newRow("group programming") << 5 << group.repeated(1600) << 0xF7FDu;
}

void TstZoneProg::defaults()
{
    QFETCH(int, dataType);
    QFETCH(QByteArray, expected);
    QFETCH(uint, crc);
    KRConf conf(0);
    compareDefaults(conf, dataType, expected, crc);
}

// The 1500 bytes are three tables: night-and-day bits at 0-249, pre-alarm bits at 250-499 and
// correlation nibbles at 500-1499. A bit flag for zone z is in byte (z - 1) / 8, bit (z - 1) % 8,
// counted from the start of its table. For zone 2000 that is byte 249, bit 7, hence 0x80.
void TstZoneProg::zoneFlags_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("which"); // 0 night and day, 1 pre-alarm, 2 correlation
    QTest::addColumn<uint>("zone");
    QTest::addColumn<uint>("expected");

    QTest::newRow("night-and-day zone 1") << 0u << 0x01u << 0 << 1u << 1u;
    QTest::newRow("night-and-day zone 2 clear") << 0u << 0x01u << 0 << 2u << 0u;
    QTest::newRow("night-and-day zone 9") << 1u << 0x01u << 0 << 9u << 1u;
    QTest::newRow("night-and-day zone 2000") << 249u << 0x80u << 0 << 2000u << 1u;
    // Zones 0 and 2001 must read as 0 even though the byte at the edge of the table is all ones.
    QTest::newRow("night-and-day zone 0") << 0u << 0xFFu << 0 << 0u << 0u;
    QTest::newRow("night-and-day zone 2001") << 249u << 0xFFu << 0 << 2001u << 0u;
    QTest::newRow("pre-alarm zone 1") << 250u << 0x01u << 1 << 1u << 1u;
    QTest::newRow("pre-alarm zone 2000") << 499u << 0x80u << 1 << 2000u << 1u;
    // Byte 250 is the first pre-alarm byte. Night-and-day for zone 8 is bit 7 of byte 0, so a
    // value here must not show through.
    QTest::newRow("pre-alarm zone 8 not night-and-day") << 250u << 0x80u << 0 << 8u << 0u;
    QTest::newRow("correlation zone 1 low nibble") << 500u << 0xA5u << 2 << 1u << 0x5u;
    QTest::newRow("correlation zone 2 high nibble") << 500u << 0xA5u << 2 << 2u << 0xAu;
    // Two zones share a byte, the odd one in the low nibble: zones 1999 and 2000 both map to 500 +
    // 999 = 1499, where 0x3C gives 0xC and 0x3.
    QTest::newRow("correlation zone 1999") << 1499u << 0x3Cu << 2 << 1999u << 0xCu;
    QTest::newRow("correlation zone 2000") << 1499u << 0x3Cu << 2 << 2000u << 0x3u;
    QTest::newRow("correlation zone 0") << 500u << 0xFFu << 2 << 0u << 0u;
    QTest::newRow("correlation zone 2001") << 1499u << 0xFFu << 2 << 2001u << 0u;
}

void TstZoneProg::zoneFlags()
{
    QFETCH(uint, offset);
    QFETCH(uint, value);
    QFETCH(int, which);
    QFETCH(uint, zone);
    QFETCH(uint, expected);
    KRConf conf(0);
    QCOMPARE(conf.set_default(3, 0x2602), 0);
    const uint8_t byte = uint8_t(value);
    QCOMPARE(conf.set_data(3, &byte, 1, offset), 0);
    // Looked up after set_default() and set_data(), so that the pointer belongs to the object
    // installed at that point.
    auto *zp = dynamic_cast<KRData::IF_ZoneProg *>(conf.conf()[3]->iface());
    QVERIFY(zp);
    const uint16_t z = uint16_t(zone);
    const uint8_t got = which == 0 ? zp->get_night_and_day(z) : which == 1 ? zp->get_pre_alarm(z) : zp->get_correlation(z);
    QCOMPARE(uint(got), expected);
}

void TstZoneProg::zoneNames()
{
    KRConf conf(0);
    QCOMPARE(conf.set_default(4, 0x2602), 0);
    auto *zn = dynamic_cast<KRData::IF_ZoneName *>(conf.conf()[4]->iface());
    QVERIFY(zn);

    // 32 characters plus a terminator. A refused get_name() must still empty the buffer, so the
    // caller never prints old content.
    char buf[33];
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(zn->get_name(0, buf), int(LIB_ERR_RANGE));
    QCOMPARE(buf[0], '\0');
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(zn->get_name(2001, buf), int(LIB_ERR_RANGE));
    QCOMPARE(buf[0], '\0');
    QCOMPARE(zn->set_name(uint16_t(0), "x"), int(LIB_ERR_RANGE));
    QCOMPARE(zn->set_name(uint16_t(2001), "x"), int(LIB_ERR_RANGE));
    // A wide zone number does not wrap onto a valid zone.
    QCOMPARE(zn->set_name(65536 + 1, "x"), int(LIB_ERR_RANGE));
    QCOMPARE(zn->set_name(-1, "x"), int(LIB_ERR_RANGE));
    QCOMPARE(zn->set_name(uint16_t(1), nullptr), int(LIB_ERR_INVALID));
    // None of the refused calls above may have touched the image.
    QCOMPARE(blockBytes(conf, 4), QByteArray(64000, '\0'));

    // Zone 5 starts at 32 * 4 = 128; a short name is zero-padded.
    QCOMPARE(zn->set_name(uint16_t(5), "Hall"), 0);
    QByteArray img = blockBytes(conf, 4);
    QCOMPARE(img.mid(128, 32), QByteArray("Hall") + QByteArray(28, '\0'));
    QCOMPARE(zn->get_name(5, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray("Hall"));

    // 40 characters: the first 32 fill the name without a terminator; zone 2001 does not exist,
    // so zone 2000 is the last 32 bytes of the block.
    const char *longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    QCOMPARE(zn->set_name(uint16_t(2000), longText), 0);
    img = blockBytes(conf, 4);
    QCOMPARE(img.mid(63968), QByteArray(longText, 32));
    // The comparison uses the stored 32 characters, so the same overlong text counts as unchanged,
    // and so does its cut form below.
    QCOMPARE(zn->set_name(uint16_t(2000), longText), -1);
    QCOMPARE(zn->set_name(uint16_t(2000), QByteArray(longText, 32).constData()), -1);
    std::memset(buf, 'x', sizeof buf);
    // A name that fills its 32 bytes has no terminator in the block, so the test supplies one
    // behind them before reading the buffer as a string.
    buf[32] = '\0';
    QCOMPARE(zn->get_name(2000, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray(longText, 32));

    QCOMPARE(zn->set_name(uint16_t(5), "Hall"), -1);
    // An empty string is a valid name: it clears the 32 bytes and counts as a change.
    QCOMPARE(zn->set_name(uint32_t(5), ""), 0);
    QCOMPARE(blockBytes(conf, 4).mid(128, 32), QByteArray(32, '\0'));
}

// A name change must report just the bytes of that zone, so that listeners need not treat the
// whole block as changed.
void TstZoneProg::nameSetterReportsItsRange()
{
    KRConf conf(0);
    RecordingBlock block(&conf, &conf.conf(), 4);
    auto *zn = dynamic_cast<KRData::IF_ZoneName *>(block.iface());
    QVERIFY(zn);
    // Known content is needed first, because the setter compares with what is stored before it
    // decides between 0 and -1.
    std::memset(zn->image(), 0, zn->length());

    // Both writes happen under the write lock, and the CRC entry is checked after unlock().
    QCOMPARE(block.wr_lock(), 0);
    QCOMPARE(zn->set_name(uint16_t(3), "Lab"), 0);
    QCOMPARE(zn->set_name(uint16_t(3), "Lab"), -1);
    block.unlock();
    // The second, unchanged write adds no event, and neither does unlock().
    QCOMPARE(int(block.events.size()), 1);
    QCOMPARE(block.events[0].kind, 1u);
    // Zone 3 starts at 32 * 2 = 64, and the full 32 bytes are reported although the name has three
    // letters.
    QCOMPARE(block.events[0].offset, 64u);
    QCOMPARE(block.events[0].length, 32u);
    // The change reached the CRC list at unlock.
    const QByteArray img(reinterpret_cast<const char *>(zn->image()), 64000);
    QCOMPARE(uint(conf.conf().crcList[4 - 2]), uint(testutil::crc16Modbus(img)));
}

// Group 1599 starts at 33 * 1599 = 52767: 32 expression bytes and the flags byte.
void TstZoneProg::groupRecords()
{
    KRConf conf(0);
    QCOMPARE(conf.set_default(5, 0x2602), 0);
    auto *groups = dynamic_cast<KRData::IF_GroupProg *>(conf.conf()[5]->iface());
    QVERIFY(groups);

    KRData::GroupProgRec rec;
    QCOMPARE(groups->get_record(1599, rec), 0);
    QCOMPARE(int(rec.cbe()[0]), 0xF0);
    QVERIFY(rec.get_double_consent());
    // Double consent is bit 0 of the flags byte. The other bits of 0x86 must survive both setting
    // (0x87) and clearing (0x86).
    rec.b[32] = char(0x86);
    rec.set_double_consent(true);
    QCOMPARE(int(rec.b[32]), 0x87);
    rec.set_double_consent(false);
    QCOMPARE(int(rec.b[32]), 0x86);
    // rec is a copy: the block changes when set_record() is called, not here.
    std::memset(rec.cbe(), 0x5A, 32);
    QCOMPARE(groups->set_record(1599, rec), 0);
    const QByteArray img = blockBytes(conf, 5);
    QCOMPARE(img.mid(52767, 33).toHex(), (QByteArray(32, 0x5A) + QByteArray(1, char(0x86))).toHex());
    // Group 1598, at 33 * 1598 = 52734, must still hold its defaults, which shows that the write
    // did not start too early.
    QCOMPARE(img.mid(52734, 33).toHex(), (QByteArray(1, char(0xF0)) + QByteArray(31, '\0') + QByteArray(1, 1)).toHex());
    QCOMPARE(groups->set_record(1599, rec), -1);
    QCOMPARE(groups->set_record(1600, rec), int(LIB_ERR_RANGE));
    QCOMPARE(groups->get_record(1600, rec), int(LIB_ERR_RANGE));
}

void TstZoneProg::zoneSetters_data()
{
    QTest::addColumn<int>("which"); // 0 night and day, 1 pre-alarm, 2 correlation
    QTest::addColumn<uint>("zone");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("expected"); // the byte at offset, set beforehand to 0x5A

    // The start byte 0x5A is 0101 1010, so both bit values and two different nibbles are present.
    // Setting bit 0 gives 0x5B, and clearing bit 1 gives 0x58.
    QTest::newRow("night-and-day zone 1 on") << 0 << 1u << 1u << 0 << 0u << 0x5Bu;
    QTest::newRow("night-and-day zone 2 off") << 0 << 2u << 0u << 0 << 0u << 0x58u;
    QTest::newRow("night-and-day zone 2000 on") << 0 << 2000u << 1u << 0 << 249u << 0xDAu;
    QTest::newRow("night-and-day unchanged") << 0 << 2u << 1u << -1 << 0u << 0x5Au;
    QTest::newRow("pre-alarm zone 9 off") << 1 << 9u << 0u << -1 << 251u << 0x5Au;
    // Zone 12 is byte 250 + 11 / 8 = 251, bit 3. Clearing 0x08 turns 0x5A into 0x52.
    QTest::newRow("pre-alarm zone 12 off") << 1 << 12u << 0u << 0 << 251u << 0x52u;
    QTest::newRow("pre-alarm zone 0") << 1 << 0u << 1u << int(LIB_ERR_RANGE) << 250u << 0x5Au;
    QTest::newRow("correlation zone 1 low nibble") << 2 << 1u << 0x3u << 0 << 500u << 0x53u;
    QTest::newRow("correlation zone 2 high nibble") << 2 << 2u << 0xCu << 0 << 500u << 0xCAu;
    // Of 0x1F just the low four bits are stored. Zone 2000 uses the high nibble, so 0x5A becomes
    // 0xFA and its neighbour's 0xA is kept.
    QTest::newRow("correlation keeps 4 bits") << 2 << 2000u << 0x1Fu << 0 << 1499u << 0xFAu;
    QTest::newRow("correlation unchanged") << 2 << 1999u << 0xAu << -1 << 1499u << 0x5Au;
    QTest::newRow("correlation zone 2001") << 2 << 2001u << 0x1u << int(LIB_ERR_RANGE) << 1499u << 0x5Au;
}

void TstZoneProg::zoneSetters()
{
    QFETCH(int, which);
    QFETCH(uint, zone);
    QFETCH(uint, value);
    QFETCH(int, result);
    QFETCH(uint, offset);
    QFETCH(uint, expected);
    KRConf conf(0);
    QCOMPARE(conf.set_default(3, 0x2602), 0);
    const uint8_t byte = 0x5A;
    QCOMPARE(conf.set_data(3, &byte, 1, offset), 0);
    auto *zp = dynamic_cast<KRData::IF_ZoneProg *>(conf.conf()[3]->iface());
    QVERIFY(zp);
    const uint16_t z = uint16_t(zone);
    // The correlation value is passed on uncut, so dropping the upper bits is left to the setter.
    // For the two flags any non-zero value means on.
    const int rc = which == 0 ? zp->set_night_and_day(z, value != 0)
                   : which == 1 ? zp->set_pre_alarm(z, value != 0)
                                : zp->set_correlation(z, uint8_t(value));
    QCOMPARE(rc, result);
    // The comparison covers the whole block, so a write that lands in another byte or table fails
    // too, also in the rows where the setter refuses.
    QByteArray want(1500, '\0');
    want[int(offset)] = char(expected);
    QCOMPARE(blockBytes(conf, 3).toHex(), want.toHex());
}

QTEST_APPLESS_MAIN(TstZoneProg)
#include "tst_zoneprog.moc"
