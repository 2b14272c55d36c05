/*
 * Exercises the lock, CRC and event behaviour of a data block through a subclass that stores each
 * hook call. A test creates an object with create_iface, fills its image, installs it with
 * set_iface and then looks at the return code, the recorded events and the recorded CRCs. Tests
 * that care about a later step clear both records after the install, because installing already
 * fires both hooks. The last tests feed the block from a file instead: a 7-byte header followed by
 * the payload.
 */
#include <QtTest>

#include <cstring>
#include <vector>

#include "DataBlock/DataBlock.h"
#include "OS/result.h"
#include "OS/utils.h"

namespace {

// A block that records what its hooks see.
class RecordingBlock : public DataBlock
{
public:
    using DataBlock::DataBlock;
    // The override stores the event and does not forward it to the base class, so what a test
    // finds in `events` is exactly what the block raised, in order.
    void on_change(const ChangeEvent &e) override { events.push_back(e); }
    void on_crc_change(uint16_t crc) override { crcs.push_back(crc); }
    std::vector<ChangeEvent> events;
    std::vector<uint16_t> crcs;
};

} // namespace

// Each slot builds its own block, so the slots do not depend on the order they run in. A slot with
// a partner ending in _data runs once per row of that partner's table.
class TstDataBlock : public QObject
{
    Q_OBJECT

private slots:
    void noObject();
    void setIfaceSameObject();
    void setIfaceNull();
    void setIfaceNew();
    void setData_data();
    void setData();
    void getData_data();
    void getData();
    void crcOncePerUnlock();
    void setIfaceKnownCrc();
    void loadV1_data();
    void loadV1();
    void loadWithoutFileName();
};

// A block starts without an object. Reads and writes then report LIB_ERR_NOT_FOUND, the length is
// 0 and the data pointer is null, and a refused write raises no event.
void TstDataBlock::noObject()
{
    RecordingBlock b(7);
    uint8_t buf[4];
    uint32_t n = 99;
    QCOMPARE(b.get_data(buf, 4, 0, &n), int(LIB_ERR_NOT_FOUND));
    QCOMPARE(b.set_data(buf, 4, 0), int(LIB_ERR_NOT_FOUND));
    QCOMPARE(b.get_length(), 0u);
    QVERIFY(b.data() == nullptr);
    QVERIFY(b.events.empty());
}

// Installing the object that is already installed returns -1, which here means "nothing changed"
// rather than a failure: no event, no CRC, and the block is not marked dirty.
void TstDataBlock::setIfaceSameObject()
{
    RecordingBlock b(7);
    auto *obj = b.create_iface(4, 0x2602);
    QCOMPARE(b.set_iface(obj), 0);
    // The first install fired both hooks; without clearing, its entries would be mistaken for
    // those of the second call.
    b.events.clear();
    b.crcs.clear();
    QCOMPARE(b.set_iface(obj), -1);
    QVERIFY(b.events.empty());
    QVERIFY(b.crcs.empty());
    QVERIFY(!b.is_dirty());
}

void TstDataBlock::setIfaceNull()
{
    RecordingBlock b(7);
    QCOMPARE(b.set_iface(nullptr), int(LIB_ERR_INVALID));
}

void TstDataBlock::setIfaceNew()
{
    RecordingBlock b(9);
    auto *obj = b.create_iface(3, 0x2601);
    const uint8_t bytes[3] = {1, 2, 3};
    // The image is filled before the install because set_iface triggers the CRC; bytes written
    // straight into the image afterwards would need mark_dirty to be counted.
    std::memcpy(obj->image(), bytes, 3);
    QCOMPARE(b.set_iface(obj), 0);
    // CRC of the new image reaches the hook at the unlock, then the change event: kind 1, offset 0, whole length.
    QCOMPARE(int(b.crcs.size()), 1);
    // Both sides are cast because QCOMPARE needs two operands of the same type.
    QCOMPARE(uint(b.crcs[0]), uint(crc16(bytes, 3)));
    QCOMPARE(int(b.events.size()), 1);
    QCOMPARE(b.events[0].kind, 1u);
    QCOMPARE(int(b.events[0].dataType), 9);
    QCOMPARE(b.events[0].offset, 0u);
    QCOMPARE(b.events[0].length, 3u);
    QCOMPARE(uint(b.get_version()), 0x2601u);
}

// The rows apply to a 4-byte block. A write must fit completely: offset 1 with length 4 ends at 5
// and is refused, not shortened. The last row adds up to 0xFFFFFFFF + 2 = 1 in 32 bits, which
// would pass a check of the plain sum against 4. Offset 0 with length 0 stands for the whole
// block, so its event reports 4 bytes.
void TstDataBlock::setData_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("eventLength");
    QTest::newRow("whole") << 0u << 4u << 0 << 4u;
    QTest::newRow("0/0 means whole") << 0u << 0u << 0 << 4u;
    QTest::newRow("tail") << 3u << 1u << 0 << 1u;
    QTest::newRow("5 at 10") << 10u << 5u << int(LIB_ERR_RANGE) << 0u;
    QTest::newRow("one past") << 1u << 4u << int(LIB_ERR_RANGE) << 0u;
    QTest::newRow("wraps in 32 bits") << 0xFFFFFFFFu << 2u << int(LIB_ERR_RANGE) << 0u;
}

void TstDataBlock::setData()
{
    QFETCH(uint, offset);
    QFETCH(uint, length);
    QFETCH(int, result);
    QFETCH(uint, eventLength);

    RecordingBlock b(4);
    auto *obj = b.create_iface(4, 0x2602);
    // 0xEE occurs nowhere in the source bytes below, so even a partly performed write of a refused
    // row would show.
    std::memset(obj->image(), 0xEE, 4);
    b.set_iface(obj);
    b.events.clear();
    b.crcs.clear();

    const uint8_t src[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    QCOMPARE(b.set_data(src, length, offset), result);
    if (result != 0) {
        const uint8_t untouched[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        QVERIFY(std::memcmp(b.data(), untouched, 4) == 0);
        QVERIFY(b.events.empty());
        QVERIFY(b.crcs.empty());
        return;
    }
    // One write gives one CRC, taken over the whole block and not just over the bytes written, and
    // one event of kind 2 that carries the written range.
    QCOMPARE(int(b.crcs.size()), 1);
    QCOMPARE(uint(b.crcs[0]), uint(crc16(b.data(), 4)));
    QCOMPARE(int(b.events.size()), 1);
    QCOMPARE(b.events[0].kind, 2u);
    QCOMPARE(b.events[0].offset, offset);
    QCOMPARE(b.events[0].length, eventLength);
    // Compares eventLength bytes and not length, since the 0/0 row passes length 0 but writes 4
    // bytes.
    QVERIFY(std::memcmp(b.data() + offset, src, eventLength) == 0);
}

// The block holds 5310 bytes. Unlike a write, a read that runs over the end is shortened: 4096
// bytes at 4096 give 5310 - 4096 = 1214. Length 0 asks for the rest, so offset 5000 gives 310. An
// offset equal to the block length is already out of range, whatever the length.
void TstDataBlock::getData_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("copied");
    QTest::newRow("4096 at 4096") << 4096u << 4096u << 0 << 1214u;
    QTest::newRow("at the end") << 5310u << 4096u << int(LIB_ERR_RANGE) << 0u;
    QTest::newRow("all from 0") << 0u << 0u << 0 << 5310u;
    QTest::newRow("rest from 5000") << 5000u << 0u << 0 << 310u;
    QTest::newRow("length 0 past the end") << 6000u << 0u << int(LIB_ERR_RANGE) << 0u;
    QTest::newRow("huge offset") << 0xFFFFFFF0u << 0u << int(LIB_ERR_RANGE) << 0u;
    QTest::newRow("short") << 10u << 3u << 0 << 3u;
}

void TstDataBlock::getData()
{
    QFETCH(uint, offset);
    QFETCH(uint, length);
    QFETCH(int, result);
    QFETCH(uint, copied);

    RecordingBlock b(2);
    auto *obj = b.create_iface(5310, 0x2602);
    // Multiplying by 7 runs through all 256 byte values before repeating, so a copy that starts a
    // few bytes off fails the comparison.
    for (uint32_t i = 0; i < 5310; ++i)
        obj->image()[i] = uint8_t(i * 7);
    b.set_iface(obj);

    // The 16 spare bytes keep dst[copied] inside the buffer even when all 5310 bytes are copied,
    // and their 0xCD shows a copy that runs on too far.
    std::vector<uint8_t> dst(5310 + 16, 0xCD);
    uint32_t n = 12345;
    QCOMPARE(b.get_data(dst.data(), length, offset, &n), result);
    if (result != 0) {
        // A failed read leaves the caller's count as it was.
        QCOMPARE(n, 12345u);
        return;
    }
    QCOMPARE(n, copied);
    QVERIFY(std::memcmp(dst.data(), b.data() + offset, copied) == 0);
    QCOMPARE(int(dst[copied]), 0xCD);
}

// Bytes changed through data() are unknown to the block until mark_dirty is called. That call only
// notes the change: two edits under one write lock lead to a single CRC, computed when the lock is
// released and covering both.
void TstDataBlock::crcOncePerUnlock()
{
    RecordingBlock b(5);
    b.set_iface(b.create_iface(16, 0x2602));
    b.crcs.clear();
    QCOMPARE(b.wr_lock(), 0);
    b.data()[0] = 1;
    b.mark_dirty();
    b.data()[1] = 2;
    b.mark_dirty();
    b.unlock();
    QCOMPARE(int(b.crcs.size()), 1);
    QCOMPARE(uint(b.crcs[0]), uint(crc16(b.data(), 16)));
    // A clean unlock computes nothing.
    QCOMPARE(b.rd_lock(), 0);
    b.unlock();
    QCOMPARE(int(b.crcs.size()), 1);
}

void TstDataBlock::setIfaceKnownCrc()
{
    RecordingBlock b(9);
    // The outer lock stays held across both installs, so set_iface has to work inside a lock its
    // caller already holds.
    QCOMPARE(b.wr_lock(), 0);
    b.set_iface(b.create_iface(3, 0x2602));
    b.mark_dirty(); // an edit of the old image, replaced below
    b.crcs.clear();
    auto *obj = b.create_iface(3, 0x2602);
    const uint8_t bytes[3] = {1, 2, 3};
    std::memcpy(obj->image(), bytes, 3);
    // The CRC handed over is taken as it stands (0x1234 is not the image's): nothing is computed,
    // neither now nor when the outer lock goes.
    QCOMPARE(b.set_iface(obj, 0x1234), 0);
    b.unlock();
    QCOMPARE(int(b.crcs.size()), 1);
    QCOMPARE(uint(b.crcs[0]), 0x1234u);
    // Two installs give two events; mark_dirty alone raises none.
    QCOMPARE(int(b.events.size()), 2);
    QCOMPARE(b.events[1].kind, 1u);
    QCOMPARE(b.events[1].length, 3u);
    // A later edit is computed again.
    QCOMPARE(b.set_data(bytes, 1, 2), 0);
    QCOMPARE(int(b.crcs.size()), 2);
    const uint8_t now[3] = {1, 2, 1};
    QCOMPARE(uint(b.crcs[1]), uint(crc16(now, 3)));
    QCOMPARE(b.set_iface(nullptr, 0), int(LIB_ERR_INVALID));
}

// Layout of the file: byte 0 is left zero, bytes 1 to 4 hold the payload length, bytes 5 and 6 its
// CRC, both little-endian, and the payload starts at 7. Index 8 is therefore the second payload
// byte, changed from 2 to 3. Dropping the last byte leaves 4 payload bytes against a stated 5, and
// 6 bytes are one short of a header.
void TstDataBlock::loadV1_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    const QByteArray payload("\x01\x02\x03\x04\x05", 5);
    const uint16_t crc = crc16(payload.constData(), 5);
    QByteArray good(7, '\0');
    put_u32_le(reinterpret_cast<uint8_t *>(good.data()) + 1, 5);
    put_u16_le(reinterpret_cast<uint8_t *>(good.data()) + 5, crc);
    good += payload;
    QTest::newRow("good") << good << 0;
    QByteArray badCrc = good;
    badCrc[8] = char(badCrc[8] ^ 0x01);
    QTest::newRow("bad crc") << badCrc << int(LIB_ERR_CRC);
    QTest::newRow("length mismatch") << good.left(good.size() - 1) << int(LIB_ERR_BAD_VALUE);
    QTest::newRow("short header") << good.left(6) << int(LIB_ERR_READ);
}

void TstDataBlock::loadV1()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QTemporaryFile tmp;
    QVERIFY(tmp.open());
    tmp.write(file);
    // The file is opened a second time below; bytes still buffered here would be missing from that
    // second view.
    tmp.flush();
    FILE *f = std::fopen(tmp.fileName().toLocal8Bit().constData(), "rb");
    QVERIFY(f);
    RecordingBlock b(3);
    b.set_file_name("block3.bin");
    const int rc = b.load_v1_nolock(f);
    std::fclose(f);
    QCOMPARE(rc, result);
    if (result == 0) {
        QCOMPARE(b.get_length(), 5u);
        // A block loaded this way ends up with version 0.
        QCOMPARE(uint(b.get_version()), 0u);
        QCOMPARE(int(b.crcs.size()), 1);
        QVERIFY(std::memcmp(b.data(), "\x01\x02\x03\x04\x05", 5) == 0);
    } else {
        // The block had no object before the load, and a failed load must not leave one behind.
        QVERIFY(b.iface() == nullptr);
    }
}

// The open but empty file never gets to matter: the missing file name is reported first, not a
// read error.
void TstDataBlock::loadWithoutFileName()
{
    RecordingBlock b(3);
    FILE *f = std::tmpfile();
    QVERIFY(f);
    QCOMPARE(b.load_file(f, 0x2602, 0xFFFF), int(LIB_ERR_NOT_FOUND));
    std::fclose(f);
}

// Runs the slots without creating an application object. The class with Q_OBJECT is defined in
// this source file, so its generated moc code has to be included below.
QTEST_APPLESS_MAIN(TstDataBlock)
#include "tst_datablock.moc"
