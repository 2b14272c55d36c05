/*
 * Exercises the device blocks 70 to 133, the name blocks 134 to 197, the board-assignment block
 * 198 and the device index built from them, under Qt Test. A test typically puts blocks at their
 * defaults, assigns a board to a CPU/LIB pair, writes raw 43-byte records, calls the interface and
 * compares the resulting bytes, return codes and recorded change events with values worked out by
 * hand. Order matters: defaults come before assigning, and assigning before records or names,
 * because a new pair wipes them. Setters mostly answer 0 for a change, -1 when nothing had to
 * change and a LIB_ERR code for a refusal. Two configurations built in initTestCase are shared by
 * table-driven tests; the others build their own.
 */
#include <QtTest>

#include "krfixtures.h"
#include "testutil.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "KRData/records_v2602.h"
#include "OS/result.h"

using namespace KRData;

namespace {

// Copies the n bytes into an owning array, so a comparison made later is not affected by changes
// to the image after this call.
QByteArray bytes(const uint8_t *p, uint32_t n)
{
    return QByteArray(reinterpret_cast<const char *>(p), int(n));
}

// The empty 43-byte record: flags bit 4, expression 0xF0.
QByteArray empty_record()
{
    QByteArray r(43, '\0');
    r[1] = 0x10;
    r[11] = char(0xF0);
    return r;
}

// A device record, byte by byte: address, flags, code (LE), type byte, zone (LE), option, byte 8.
QByteArray record(uint8_t address, uint8_t flags, uint16_t code, uint8_t typeByte, uint16_t zone, uint8_t b8 = 0)
{
    QByteArray r(43, '\0');
    r[0] = char(address);
    r[1] = char(flags);
    r[2] = char(code & 0xFF);
    r[3] = char(code >> 8);
    r[4] = char(typeByte);
    r[5] = char(zone & 0xFF);
    r[6] = char(zone >> 8);
    r[8] = char(b8);
    r[11] = char(0xF0);
    return r;
}

// Byte 1 of a record carries the kind in bit 7 and the side in bit 6, so MOD | SIDE1 is 0xC0. The
// constants are meant to be combined with OR and passed as the flags of record().
constexpr uint8_t DET = 0x00, MOD = 0x80, SIDE1 = 0x40;

// Writes through set_data() at offset 2 + 43 * index, past the two header bytes; record 6 starts
// at 260. A failing QCOMPARE returns from this helper and not from its caller, so the test goes on
// after a failed write, although it is still reported as failed.
void put_record(KRConf &conf, uint32_t board, uint32_t index, const QByteArray &rec)
{
    QCOMPARE(conf.set_data(70 + board, rec.constData(), 43, 2 + 43 * index), 0);
}

// Device and name blocks 70 to 197 at their defaults.
void default_boards(KRConf &conf)
{
    // Block 198 lies outside this range. Tests that use device flags or board entries must set its
    // default themselves.
    for (uint32_t t = 70; t <= 197; ++t)
        QCOMPARE(conf.set_default(t, 0x2602), 0);
}

// The board must be 0 to 63: from 64 on, 70 + board reaches the name blocks. The cast gives null
// when the block has an interface of another type, and the callers use the result directly.
IF_DeviceProg *dev(KRConf &conf, uint32_t board)
{
    return dynamic_cast<IF_DeviceProg *>(conf.conf()[70 + board]->iface());
}

IF_NameProg *name_block(KRConf &conf, uint32_t board)
{
    return dynamic_cast<IF_NameProg *>(conf.conf()[134 + board]->iface());
}

// A device index that is not installed, as the image builds it before installing it.
std::unique_ptr<IF_DeviceStatusProg> new_status(KRConf &conf)
{
    // new_iface() hands over a raw pointer. If the cast fails, the object is deleted here and the
    // caller gets a null pointer to test; otherwise the unique_ptr takes ownership. Since the
    // index is not installed in the configuration, a test can rebuild it without replacing the one
    // held there.
    KRData::IFace *obj = new_iface(conf.conf()[199], 0, 0x2602);
    auto *status = dynamic_cast<IF_DeviceStatusProg *>(obj);
    if (!status)
        delete obj;
    return std::unique_ptr<IF_DeviceStatusProg>(status);
}

// The image starts with a 256-byte map, followed by 1400 bytes per block, two for each of 700
// records. Block 5, record 699 is therefore at 256 + 7000 + 1398 = 8654. The indexes are not
// checked.
QByteArray status_entry(const IF_DeviceStatusProg &st, uint32_t board, uint32_t index)
{
    return bytes(st.image() + 256 + 1400 * board + 2 * index, 2);
}

QByteArray two(uint8_t a, uint8_t b)
{
    QByteArray r(2, '\0');
    r[0] = char(a);
    r[1] = char(b);
    return r;
}

// Stands in for a receiver of listed devices and keeps what it is given in arrival order, so that
// a test can check both the sequence and that clear() and finish() ran once.
class RecordingSink : public DeviceListSink
{
public:
    // Counts the call but leaves the entries in place. A sink reused for a second rebuild would
    // hold the devices of both.
    void clear() override { ++clears; }
    void add(const DeviceEntry &e) override { entries.push_back(e); }
    void finish() override { ++finishes; }
    int clears = 0;
    int finishes = 0;
    std::vector<DeviceEntry> entries;
};

// The context must point to a std::vector<int>, since the cast cannot check it. Storing int
// instead of uint8_t lets QCOMPARE compare with plain integer literals.
void record_progress(void *ctx, uint8_t p)
{
    static_cast<std::vector<int> *>(ctx)->push_back(p);
}

} // namespace

// Qt Test runs initTestCase() first and then the private slots in declaration order. A slot whose
// name ends in _data is not a test: it fills the table for the slot of the same name, and that
// slot then runs once per row. A renamed test must take its _data function with it.
class TstDeviceProg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults_data();
    void defaults();
    void recordBounds();
    void assignLeavesUnassigned();
    void clearing();
    void setPointType_data();
    void setPointType();
    void number_data();
    void number();
    void codeAndMode();
    void matching_data();
    void matching();
    void deviceEntryAndPointRef();
    void rebuildIndex();
    void zombies();
    void fullImage();
    void names();
    void nameStore_data();
    void nameStore();
    void boardFlags();
    void twoBitArrays();
    void upgradeRefusals();
    void check_data();
    void check();
    void entryThroughImage_data();
    void entryThroughImage();
    void entryConverters_data();
    void entryConverters();
    void flagOffset_data();
    void flagOffset();
    void recordFields_data();
    void recordItems_data();
    void recordItems();
    void recordFields();
    void headersAlone();

private:
    // Boards at their defaults, shared by the rows of the matching table.
    std::unique_ptr<KRConf> m_boards;
    // Block 4 serving CPU 2 / LIB 1 with named and flagged devices, for the entry rows.
    std::unique_ptr<KRConf> m_named;
};

// Builds the two shared configurations once, because setting 128 blocks to their defaults for each
// table row would be repeated work. The rows of matching() rewrite board 9 of m_boards, while the
// rows of entryThroughImage() depend on the contents given to m_named here.
void TstDeviceProg::initTestCase()
{
    m_boards.reset(new KRConf(0));
    default_boards(*m_boards);

    m_named.reset(new KRConf(0));
    KRConf &conf = *m_named;
    default_boards(conf);
    QCOMPARE(conf.set_default(198, 0x2602), 0);
    QCOMPARE(dev(conf, 4)->assign(2, 1), 0);
    // 6: module, mode 1, line 3, address 10, sub 3, zone 0x0208; 7: detector, line 2, address 4, zone 5.
    put_record(conf, 4, 6, record(10, MOD | SIDE1, 0x400A, 0x40 | 43, 0x0208, 3));
    // The last argument lands in byte 8, which for this detector is its sensitivity of 5. For the
    // module above, the same byte holds sub-address 3.
    put_record(conf, 4, 7, record(4, DET, 0x4003, 2, 5, 5));
    QCOMPARE(name_block(conf, 4)->set_name(uint16_t(6), "Pump room"), 0);
    // Exactly 32 characters, which fills the stored field and leaves no room for a terminator. The
    // entry rows use it to check that a full name is still ended properly when read.
    QCOMPARE(name_block(conf, 4)->set_name(uint16_t(7), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), 0);
    auto *aux = dynamic_cast<IF_DeviceAuxProg *>(conf.conf()[198]->iface());
    QVERIFY(aux);
    QCOMPARE(aux->set_device_flag(4, 6, true), 0);
}

// Each row gives the complete default image and its CRC. Blocks 70 and 134 have their own rows
// because the first device block and the first name block start as CPU 0 / LIB 0, while the next
// ones start unassigned as 255/255. A device block is 2 + 43 * 700 = 30102 bytes long.
void TstDeviceProg::defaults_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<uint>("crc");

    const QByteArray records = empty_record().repeated(700);
    QTest::newRow("device block 70") << 70 << two(0x00, 0x00) + records << 0x2436u;
    QTest::newRow("device block 71") << 71 << two(0xFF, 0xFF) + records << 0x7DF9u;
    QTest::newRow("name block 134") << 134 << two(0x00, 0x00) + QByteArray(22400, '\0') << 0x0298u;
    QTest::newRow("name block 135") << 135 << two(0xFF, 0xFF) + QByteArray(22400, '\0') << 0x0000u;
    const QByteArray unassigned = two(0xFF, 0xFF) + QByteArray(88, '\0');
    // Entry 0 is 90 zero bytes, so it belongs to CPU 0 / LIB 0 with no flag set. The other 63
    // start with 255/255 and 88 zero flag bytes, which makes 64 * 90 = 5760 bytes in total.
    QTest::newRow("board assignment") << 198 << QByteArray(90, '\0') + unassigned.repeated(63) << 0x6D97u;
}

void TstDeviceProg::defaults()
{
    QFETCH(int, dataType);
    QFETCH(QByteArray, expected);
    QFETCH(uint, crc);
    KRConf conf(0);
    compareDefaults(conf, dataType, expected, crc);
    // A failed comparison inside compareDefaults() leaves that helper and not this test, so the
    // failure has to be asked for. Without this, the checks below would run on a block already
    // known to be wrong.
    if (QTest::currentTestFailed())
        return;
    if (dataType == 70 || dataType == 71) {
        IF_DeviceProg *d = dev(conf, uint32_t(dataType - 70));
        QCOMPARE(int(d->is_assigned()), dataType == 70 ? 1 : 0);
        QCOMPARE(int(d->get_cpu()), dataType == 70 ? 0 : 255);
        QCOMPARE(int(d->get_ll()), dataType == 70 ? 0 : 255);
        QCOMPARE(d->first_free(), 0);
        // Side 2 stands for both sides together. It counts records in use, and a default block has
        // none.
        QCOMPARE(d->count_devices(2), 0);
    }
}

// Checks both edges of the record range: 699, whose bytes end the block at 2 + 43 * 700 = 30102,
// and 700, which must be refused without reading past the image.
void TstDeviceProg::recordBounds()
{
    KRConf conf(0);
    default_boards(conf);
    IF_DeviceProg *d = dev(conf, 1);
    // Record 699 occupies the last 43 bytes of the block.
    const QByteArray last = record(158, MOD | SIDE1, 0x4011, 0x40 | 43, 2000, 9);
    put_record(conf, 1, 699, last);
    QCOMPARE(blockBytes(conf, 71).right(43), last);
    QCOMPARE(int(d->get_point_type(699)), 43);
    QCOMPARE(uint(d->get_code(699)), 0x4011u);
    QCOMPARE(int(d->get_zone(699)), 2000);
    // The mode is the top two bits of byte 4 and the point type the low six: 0x40 | 43 gives mode
    // 1 and type 43.
    QCOMPARE(d->get_mode(699), 1);
    QCOMPARE(d->get_code_class(699), 1);
    QCOMPARE(int(d->is_used(699)), 1);
    DeviceProgRec r;
    QCOMPARE(d->get_record(699, r), 0);
    QCOMPARE(bytes(r.b, 43), last);
    QCOMPARE(d->count_devices(1), 1);
    QCOMPARE(d->count_devices(0), 0);

    // Beyond 699.
    QCOMPARE(int(d->is_used(700)), 0);
    QCOMPARE(d->get_mode(700), -1);
    QCOMPARE(d->get_code_class(700), -1);
    QCOMPARE(uint(d->get_code(700)), 0u);
    QCOMPARE(int(d->get_point_type(700)), 0);
    QCOMPARE(int(d->get_zone(700)), 0);
    // A refused read still fills the output with an empty record. The variable held record 699
    // until now, so leftover bytes would show in the next comparison.
    QCOMPARE(d->get_record(700, r), int(LIB_ERR_RANGE));
    QCOMPARE(bytes(r.b, 43), empty_record());
    QVERIFY(d->get_point_ref(700).is_none());
    QVERIFY(!d->get_device_entry(700).is_valid());
    QCOMPARE(d->clear_record(uint16_t(700)), int(LIB_ERR_RANGE));
    // 65536 + 699 becomes 699 when cut to 16 bits, and record 699 is in use here. The range error
    // shows that the index is tested before any narrowing; otherwise the wrong device would be
    // cleared.
    QCOMPARE(d->clear_record(65536 + 699), int(LIB_ERR_RANGE));
    // Offsets 0 and 1 are the header and belong to no record. Offset 30101 is the last byte of
    // record 699, as (30101 - 2) / 43 rounds down to 699, and 30102 is one past the block.
    QCOMPARE(DeviceProgImage::record_of_offset(1), -1);
    QCOMPARE(DeviceProgImage::record_of_offset(2), 0);
    QCOMPARE(DeviceProgImage::record_of_offset(30101), 699);
    QCOMPARE(DeviceProgImage::record_of_offset(30102), -1);
}

// Checks that 255/255 is what an unassigned device block, name block and board entry hold, that a
// new pair wipes the data belonging to the old one, and that repeating a pair on a device block is
// reported as no change.
void TstDeviceProg::assignLeavesUnassigned()
{
    KRConf conf(0);
    default_boards(conf);
    QCOMPARE(conf.set_default(198, 0x2602), 0);
    put_record(conf, 0, 3, record(7, DET, 0x4003, 2, 1));

    // Block 0 starts as CPU 0 / LIB 0; unassigning it must not leave it looking assigned.
    IF_DeviceProg *d0 = dev(conf, 0);
    // Besides writing the header this removes record 3, which was put in before. The comparison
    // below covers the whole block, so a record left behind would fail it.
    QCOMPARE(d0->assign(255, 255), 0);
    QCOMPARE(blockBytes(conf, 70), two(0xFF, 0xFF) + empty_record().repeated(700));
    QCOMPARE(int(d0->is_assigned()), 0);
    QCOMPARE(d0->assign(255, 255), -1);
    // An out-of-range pair unassigns as well.
    QCOMPARE(d0->assign(2, 1), 0);
    QCOMPARE(blockBytes(conf, 70).left(2), two(2, 1));
    QCOMPARE(d0->assign(64, 0), 0);
    QCOMPARE(blockBytes(conf, 70).left(2), two(0xFF, 0xFF));
    // LIB 4 is out of range and is therefore taken as 255/255. The block already holds that after
    // the call with CPU 64, so the answer is -1 and not 0.
    QCOMPARE(d0->assign(0, 4), -1);

    // Assigning resets the records.
    IF_DeviceProg *d1 = dev(conf, 1);
    put_record(conf, 1, 0, record(7, DET, 0x4003, 2, 1));
    QCOMPARE(d1->assign(3, 2), 0);
    QCOMPARE(blockBytes(conf, 71), two(3, 2) + empty_record().repeated(700));
    QCOMPARE(d1->assign(3, 2), -1);

    // Name block 0 and board-assignment entry 0 unassign to 255/255 too.
    IF_NameProg *n0 = name_block(conf, 0);
    QCOMPARE(n0->set_name(uint16_t(4), "Kitchen"), 0);
    QCOMPARE(n0->assign(255, 255), 0);
    QCOMPARE(blockBytes(conf, 134), two(0xFF, 0xFF) + QByteArray(22400, '\0'));
    // A name block answers 0 again for the pair it already has, where the device block above
    // answers -1. Callers cannot use this return value to tell whether anything changed.
    QCOMPARE(n0->assign(255, 255), 0);

    auto *aux = dynamic_cast<IF_DeviceAuxProg *>(conf.conf()[198]->iface());
    QVERIFY(aux);
    QCOMPARE(aux->set_device_flag(0, 12, true), 0);
    // The pair 0/0 is replaced and flag 12, set just before, goes with it: the 88 bytes behind the
    // pair must be zero again.
    QCOMPARE(aux->set_cpu_llId(0, 255, 255), 0);
    QCOMPARE(blockBytes(conf, 198).left(90), two(0xFF, 0xFF) + QByteArray(88, '\0'));
    QCOMPARE(aux->set_cpu_llId(0, 255, 255), -1);
    QCOMPARE(aux->set_cpu_llId(64, 1, 1), int(LIB_ERR_RANGE));
}

// Clears one record, one side and then the whole block, and checks the change event each step
// raises. Calls that find nothing to clear must answer -1 and raise none, which is why exactly
// three events remain at the end.
void TstDeviceProg::clearing()
{
    KRConf conf(0);
    RecordingBlock block(&conf, &conf.conf(), 72);
    auto *d = dynamic_cast<IF_DeviceProg *>(block.iface());
    QVERIFY(d);
    QCOMPARE(d->block_index(), uint8_t(2));
    d->set_default();
    QCOMPARE(block.wr_lock(), 0);
    QCOMPARE(d->assign(1, 0), 0);
    block.unlock();
    // The default and the assignment may have raised events of their own. Dropping them lets the
    // indexes below count from the first clear.
    block.events.clear();

    const QByteArray s0 = record(1, DET, 0x4003, 2, 1);
    const QByteArray s1 = record(2, DET | SIDE1, 0x4003, 2, 1);
    // Copying straight into the image bypasses the block's write path, so the three records appear
    // without adding events. Records 10 and 12 are on side 0 and record 11 on side 1, which gives
    // the counts 2, 1 and 3 below.
    std::memcpy(d->image() + 2 + 43 * 10, s0.constData(), 43);
    std::memcpy(d->image() + 2 + 43 * 11, s1.constData(), 43);
    std::memcpy(d->image() + 2 + 43 * 12, s0.constData(), 43);
    QCOMPARE(d->first_free(), 0);
    QCOMPARE(d->count_devices(0), 2);
    QCOMPARE(d->count_devices(1), 1);
    QCOMPARE(d->count_devices(2), 3);

    QCOMPARE(block.wr_lock(), 0);
    QCOMPARE(d->clear_record(uint16_t(9)), -1);
    QVERIFY(block.events.empty());
    QCOMPARE(d->clear_record(uint16_t(12)), 0);
    QCOMPARE(bytes(d->image() + 2 + 43 * 12, 43), empty_record());
    QCOMPARE(int(block.events.size()), 1);
    QCOMPARE(block.events[0].kind, 1u);
    QCOMPARE(block.events[0].offset, 2u + 43u * 12u);
    QCOMPARE(block.events[0].length, 43u);

    QCOMPARE(d->clear_side(uint8_t(3)), int(LIB_ERR_RANGE));
    // Record 12 is already gone, so just record 10 is emptied. The event nevertheless spans the
    // whole record area, offset 2 and length 700 * 43 = 30100, instead of naming single records.
    QCOMPARE(d->clear_side(uint8_t(0)), 0);
    QCOMPARE(int(block.events.size()), 2);
    QCOMPARE(block.events[1].offset, 2u);
    QCOMPARE(block.events[1].length, 30100u);
    QCOMPARE(d->count_devices(2), 1);
    QCOMPARE(d->clear_side(0), -1);
    // Record 11 on side 1 is the last one in use. After this the block is empty, so the next call
    // has nothing to do and answers -1.
    QCOMPARE(d->clear_all(), 0);
    QCOMPARE(d->clear_all_2(), -1);
    block.unlock();
    QCOMPARE(int(block.events.size()), 3);
    // Clearing records leaves the header alone: the block is still assigned to CPU 1 / LIB 0. The
    // CRC list is indexed by block number minus 2, so block 72 uses entry 70.
    QCOMPARE(bytes(d->image(), 30102), two(1, 0) + empty_record().repeated(700));
    QCOMPARE(uint(conf.conf().crcList[72 - 2]), uint(testutil::crc16Modbus(bytes(d->image(), 30102))));
}

// Each row gives bytes 4 to 10 as they should be after the type is set. A new type replaces the
// option byte and the three parameters with defaults that depend on both type and code: PHOT gets
// 5, 9 and 1 on 0x4003, but 3, 5 and 1 on 0xF400.
void TstDeviceProg::setPointType_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("typeBefore");
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes4to10");

    // Builds the seven bytes in record order: type, two zone bytes, option and three parameters.
    // The zone positions stay zero here because setPointType() fills in the zone it stored itself.
    auto b = [](uint8_t t, uint8_t o, uint8_t p1, uint8_t p2, uint8_t p3) {
        QByteArray r(7, '\0');
        r[0] = char(t);
        r[3] = char(o);
        r[4] = char(p1);
        r[5] = char(p2);
        r[6] = char(p3);
        return r;
    };
    // The zone (bytes 5-6) stays; bytes 7-10 start as 0xAA.
    QTest::newRow("PHOT on 0x4003: sensitivity 5 of 9") << 0x4003u << 0u << 2u << 0 << b(0x02, 0, 5, 9, 1);
    QTest::newRow("BEAM: maximum 6") << 0x4003u << 0u << 10u << 0 << b(0x0A, 0, 3, 6, 1);
    QTest::newRow("type 60: maximum 10") << 0u << 0u << 60u << 0 << b(0x3C, 0, 5, 10, 1);
    QTest::newRow("PHOT on 0xF400: maximum 5") << 0xF400u << 0u << 2u << 0 << b(0x02, 0, 3, 5, 1);
    QTest::newRow("ACC: alarm level 4") << 0x4001u << 0u << 9u << 0 << b(0x09, 0, 4, 0, 0);
    QTest::newRow("ACC on a class-2 code: none") << 0xB800u << 0u << 9u << 0 << b(0x09, 0, 0, 0, 0);
    QTest::newRow("CON: none") << 0x400Bu << 0u << 21u << 0 << b(0x15, 0, 0, 0, 0);
    // The top two bits of byte 4 are the mode and must survive a change of type: 0xC0 | 21 is
    // 0xD5.
    QTest::newRow("mode bits kept") << 0x400Bu << 0xC0u << 21u << 0 << b(0xD5, 0, 0, 0, 0);
    // 0x42 is type 2 in mode 1. The comparison ignores the mode bits, so type 2 counts as
    // unchanged and the parameters a user may have set are not put back to defaults.
    QTest::newRow("same type") << 0x4003u << 0x42u << 2u << -1 << b(0x42, 0xAA, 0xAA, 0xAA, 0xAA);
    // A type has six bits, so 63 is the largest that fits. Storing 64 would spill into the mode
    // bits, hence the refusal with the record untouched.
    QTest::newRow("type 64") << 0x4003u << 0u << 64u << int(LIB_ERR_RANGE) << b(0x00, 0xAA, 0xAA, 0xAA, 0xAA);
}

void TstDeviceProg::setPointType()
{
    QFETCH(uint, code);
    QFETCH(uint, typeBefore);
    QFETCH(uint, type);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes4to10);
    DeviceProgRec r = DeviceProgRec::empty();
    r.b[2] = uint8_t(code);
    r.b[3] = uint8_t(code >> 8);
    r.b[4] = uint8_t(typeBefore);
    r.b[5] = 0x34;
    r.b[6] = 0x12;
    // A filler other than zero makes it visible whether set_point_type() really writes the zeros
    // expected in bytes 7 to 10, and whether a refused call leaves them alone.
    std::memset(r.b + 7, 0xAA, 4);
    QCOMPARE(r.set_point_type(uint8_t(type)), result);
    QByteArray want = bytes4to10;
    want[1] = 0x34;
    want[2] = 0x12;
    QCOMPARE(bytes(r.b + 4, 7), want);
}

// The number of a device is its address, except for modules in modes 1 and 3, where the
// sub-address in byte 8 is added: 12 + 2 = 14. The detector row has mode 1 and 5 in byte 8, yet
// stays at 12, because that byte is no sub-address for a detector.
void TstDeviceProg::number_data()
{
    QTest::addColumn<QByteArray>("rec");
    QTest::addColumn<int>("number");
    QTest::newRow("empty") << empty_record() << -1;
    QTest::newRow("detector") << record(12, DET, 0x4003, 0x42, 0, 5) << 12;
    QTest::newRow("module mode 0") << record(12, MOD, 202, 0x2B, 0, 2) << 12;
    QTest::newRow("module mode 1") << record(12, MOD, 0x400A, 0x6B, 0, 2) << 14;
    // The sum is kept to eight bits: 250 + 9 = 259, which leaves 3.
    QTest::newRow("module mode 3 wraps") << record(250, MOD, 0x400A, 0xEB, 0, 9) << 3;
}

void TstDeviceProg::number()
{
    QFETCH(QByteArray, rec);
    QFETCH(int, number);
    DeviceProgRec r;
    std::memcpy(r.b, rec.constData(), 43);
    QCOMPARE(r.get_number(), number);
}

// The code is stored low byte first, so 0xA801 gives 0x01 in byte 2 and 0xA8 in byte 3. The mode
// goes to the top two bits of byte 4 without touching the type below: 2 << 6 | 0x2B is 0xAB.
// Writing a value already there answers -1.
void TstDeviceProg::codeAndMode()
{
    DeviceProgRec r = DeviceProgRec::empty();
    r.b[4] = 0x2B;
    QCOMPARE(r.set_code(0), -1);
    QCOMPARE(r.set_code(0xA801), 0);
    QCOMPARE(int(r.b[2]), 0x01);
    QCOMPARE(int(r.b[3]), 0xA8);
    QCOMPARE(r.set_mode(4), int(LIB_ERR_RANGE));
    QCOMPARE(r.set_mode(2), 0);
    QCOMPARE(int(r.b[4]), 0xAB);
    QCOMPARE(r.set_mode(2), -1);
    QCOMPARE(r.set_mode(0), 0);
    QCOMPARE(int(r.b[4]), 0x2B);
}

// A query has a line, a kind (0 detector, 1 module, 254 either), an address and a sub-address,
// where 15 and above means any. The low bit of the line must equal the side of the record. The
// protocol mode decides how address and sub-address are compared.
void TstDeviceProg::matching_data()
{
    QTest::addColumn<QByteArray>("rec");
    QTest::addColumn<uint>("line");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("sub");
    QTest::addColumn<bool>("match");

    // Module in protocol mode 1 at address 10, sub-address 3, side 1 (lines 1, 3, 5, 7).
    const QByteArray m1 = record(10, MOD | SIDE1, 0x400A, 0x40 | 43, 4, 3);
    // With any sub-address, a mode 1 module is known by address plus sub-address, 10 + 3 = 13.
    // With a definite one it is known by its own address 10 and sub-address 3. That is why a query
    // for 10 with any sub-address, further down, finds nothing.
    QTest::newRow("mode 1, any sub, address + sub") << m1 << 3u << 1u << 13u << 15u << true;
    QTest::newRow("mode 1, sub 3 at its address") << m1 << 3u << 1u << 10u << 3u << true;
    QTest::newRow("mode 1, sub above 15 is any") << m1 << 3u << 1u << 13u << 200u << true;
    QTest::newRow("mode 1, any sub at its own address") << m1 << 3u << 1u << 10u << 15u << false;
    QTest::newRow("mode 1, other sub") << m1 << 3u << 1u << 10u << 2u << false;
    QTest::newRow("mode 1, other side") << m1 << 2u << 1u << 13u << 15u << false;
    QTest::newRow("mode 1, detector query") << m1 << 3u << 0u << 10u << 15u << false;
    QTest::newRow("mode 1, either kind") << m1 << 3u << 254u << 10u << 3u << true;

    const QByteArray m0 = record(20, MOD, 202, 43, 4, 2);
    QTest::newRow("mode 0 module, sub 2") << m0 << 0u << 1u << 20u << 2u << true;
    QTest::newRow("mode 0 module, any sub") << m0 << 0u << 1u << 20u << 15u << true;
    // In mode 0 the sub-address is not added to the address, so 20 + 2 = 22 is no valid way to
    // reach this module.
    QTest::newRow("mode 0 module, no address + sub") << m0 << 0u << 1u << 22u << 15u << false;

    const QByteArray det = record(5, DET, 0x4003, 2, 4, 5);
    QTest::newRow("detector on its address") << det << 6u << 0u << 5u << 0u << true;
    // Byte 8 of a detector holds its sensitivity. The query's sub-address is ignored for it, so 7
    // matches although the byte holds 5.
    QTest::newRow("detector, sensitivity is no sub-address") << det << 6u << 0u << 5u << 7u << true;
    QTest::newRow("detector, module query") << det << 6u << 1u << 5u << 15u << false;
    QTest::newRow("detector, either kind") << det << 6u << 254u << 5u << 15u << true;
    QTest::newRow("detector, other address") << det << 6u << 0u << 6u << 0u << false;

    const QByteArray m2 = record(30, MOD, 0xA800, 0x80 | 43, 4, 1);
    // In mode 2 a detector query also finds a module and a module query a detector. As a detector
    // query does not compare sub-addresses, 9 matches a module whose sub-address is 1. Kind 7 is
    // still refused.
    QTest::newRow("mode 2 module, detector query") << m2 << 0u << 0u << 30u << 9u << true;
    QTest::newRow("mode 2 module, invalid kind") << m2 << 0u << 7u << 30u << 1u << false;
    const QByteArray d2 = record(31, DET, 0xF400, 0x80 | 2, 4, 0);
    QTest::newRow("mode 2 detector, module query") << d2 << 0u << 1u << 31u << 15u << true;
    // The zero bytes of an empty record would otherwise look like a detector at address 0 on side
    // 0. It must be recognised as unused before its fields are compared.
    QTest::newRow("empty record") << empty_record() << 0u << 254u << 0u << 15u << false;
}

// The same rules on the record, on the block and on the device index.
void TstDeviceProg::matching()
{
    QFETCH(QByteArray, rec);
    QFETCH(uint, line);
    QFETCH(uint, kind);
    QFETCH(uint, address);
    QFETCH(uint, sub);
    QFETCH(bool, match);

    DeviceProgRec r;
    std::memcpy(r.b, rec.constData(), 43);
    QCOMPARE(r.is_me(uint8_t(line), uint8_t(kind), uint8_t(address), uint8_t(sub)), match);

    KRConf &conf = *m_boards;
    // The configuration is shared by the rows, so board 9 is put back to unassigned first.
    // Otherwise a row with the same LIB as the one before would get -1 from assign() below, as the
    // pair would not change.
    QCOMPARE(conf.set_default(70 + 9, 0x2602), 0);
    IF_DeviceProg *d = dev(conf, 9);
    const uint8_t ll = uint8_t(line / 2);
    QCOMPARE(d->assign(5, ll), 0);
    // An empty record in front of the one under test makes the search step over an unused slot, so
    // a match must report record 1 and not just the first slot.
    put_record(conf, 9, 0, empty_record());
    put_record(conf, 9, 1, rec);
    DevSlot slot = d->find(5, uint8_t(line), uint8_t(kind), uint8_t(address), uint8_t(sub));
    QCOMPARE(int(slot.block), 9);
    QCOMPARE(int(slot.record), match ? 1 : 0xFFFF);
    // Another CPU, or a LIB the block does not serve, finds nothing.
    QCOMPARE(int(d->find(4, uint8_t(line), uint8_t(kind), uint8_t(address), uint8_t(sub)).record), 0xFFFF);
    QCOMPARE(int(d->find(5, uint8_t(line ^ 2), uint8_t(kind), uint8_t(address), uint8_t(sub)).record), 0xFFFF);

    auto st = new_status(conf);
    QVERIFY(st);
    QCOMPARE(st->update_device_status(false), 0);
    slot = st->find_device(5, uint8_t(line), uint8_t(kind), uint8_t(address), uint8_t(sub));
    // On a miss the index answers block 255, whereas the block's own find() still names itself and
    // marks the miss by record 0xFFFF alone. Code handling both must test the record.
    QCOMPARE(int(slot.block), match ? 9 : 255);
    QCOMPARE(int(slot.record), match ? 1 : 0xFFFF);
}

// Checks how a device is packed into an 11-byte entry and a 3-byte point reference, first from its
// record and then from an index lookup, which knows less about the device.
void TstDeviceProg::deviceEntryAndPointRef()
{
    KRConf conf(0);
    default_boards(conf);
    IF_DeviceProg *d = dev(conf, 4);
    QCOMPARE(d->assign(2, 1), 0);
    // Module, mode 1, side 1 (line 3), address 10, sub 3, code 0x400A, type 43, zone 0x0208.
    put_record(conf, 4, 6, record(10, MOD | SIDE1, 0x400A, 0x40 | 43, 0x0208, 3));
    // Detector, side 0 (line 2), address 4, code 0x4003, PHOT, zone 7.
    put_record(conf, 4, 7, record(4, DET, 0x4003, 2, 7, 5));

    const DeviceEntry m = d->get_device_entry(6);
    // Byte 0 is the CPU with the line's low bit in bit 7: 2 | 0x80. Byte 1, 0xCD, holds the rest
    // of the line (1) in bits 0-1, sub-address 3 in bits 2-5 and the module bit 6, with bit 7 set.
    // Then come the type byte, the code, the address, the block, the record and the zone, with
    // two-byte values low byte first.
    const uint8_t mWant[11] = {0x82, 0xCD, 0x6B, 0x0A, 0x40, 10, 4, 6, 0, 0x08, 0x02};
    QCOMPARE(bytes(m.ref, 11), bytes(mWant, 11));
    QVERIFY(m.conf == &conf);
    const DeviceEntry s = d->get_device_entry(7);
    // The sub-address bits are 0 in 0x81, although byte 8 of the record is 5: a detector's
    // sensitivity must not end up there.
    const uint8_t sWant[11] = {0x02, 0x81, 0x02, 0x03, 0x40, 4, 4, 7, 0, 7, 0};
    QCOMPARE(bytes(s.ref, 11), bytes(sWant, 11));

    const PointRef pm = d->get_point_ref(6);
    // The CPU is in the low six bits of byte 0 and the low two bits of the line above them: 2 | 3
    // << 6 is 0xC2. Byte 1 has the line's third bit in bit 0, the sub-address in bits 1-4 and the
    // kind in bit 5: 3 << 1 | 0x20 is 0x26. The last byte is the address.
    const uint8_t pmWant[3] = {0xC2, 0x26, 10};
    QCOMPARE(bytes(pm.b, 3), bytes(pmWant, 3));
    const PointRef ps = d->get_point_ref(7);
    const uint8_t psWant[3] = {0x82, 0x00, 4};
    QCOMPARE(bytes(ps.b, 3), bytes(psWant, 3));
    // Line 7 sets bit 0 of byte 1.
    const PointRef p7 = PointRef::make(63, 7, 1, 15, 158);
    const uint8_t p7Want[3] = {0xFF, 0x3F, 158};
    QCOMPARE(bytes(p7.b, 3), bytes(p7Want, 3));

    // Through the device index: only the address part is filled.
    auto st = new_status(conf);
    QCOMPARE(st->update_device_status(false), 0);
    const DeviceEntry e = st->get_device_entry(2, 3, 1, 13, 15);
    // The entry repeats the query and not the record: address 13 and sub-address 15, where the
    // record has 10 and 3. Type, code and zone stay 0xFF, so a reader has to follow block 4,
    // record 6 for them.
    const uint8_t eWant[11] = {0x82, 0xFD, 0xFF, 0xFF, 0xFF, 13, 4, 6, 0, 0xFF, 0xFF};
    QCOMPARE(bytes(e.ref, 11), bytes(eWant, 11));
    const DeviceEntry e2 = st->get_device_entry(2, 2, 254, 4, 15);
    // The query asked for either kind and any sub-address. Because a detector was found, the entry
    // says detector with sub-address 0.
    const uint8_t e2Want[11] = {0x02, 0x81, 0xFF, 0xFF, 0xFF, 4, 4, 7, 0, 0xFF, 0xFF};
    QCOMPARE(bytes(e2.ref, 11), bytes(e2Want, 11));
    QVERIFY(!st->get_device_entry(2, 2, 0, 5, 0).is_valid());
    QVERIFY(!st->get_device_entry(2, 8, 0, 4, 0).is_valid());
    QVERIFY(!st->get_device_entry(64, 2, 0, 4, 0).is_valid());
    // A status entry has the side but neither CPU nor LIB, so the caller supplies them. The result
    // equals the reference made from the record, with the module's own address 10.
    QCOMPARE(bytes(st->status().entry[4][6].to_point_ref(2, 1).b, 3), bytes(pmWant, 3));
    // The search begins at the given record. Records 6 and 7 are in use, so from 6 the first free
    // one is 8, and from 0 it is 0. CPU 2 / LIB 2 has no block, hence -1.
    QCOMPARE(st->status().find_free(2, 1, 6), 8);
    QCOMPARE(st->status().find_free(2, 1, 0), 0);
    QCOMPARE(st->status().find_free(2, 2, 0), -1);
}

// Rebuilds the index from a mixed image and checks what one pass produces: the board map, the
// record entries, the devices sent to both sinks, the progress values, the waiting signal and the
// emptied names. It ends with lookups and with a rebuild that has no image at all.
void TstDeviceProg::rebuildIndex()
{
    KRConf conf(0);
    default_boards(conf);
    // Block 0 serves CPU 2 / LIB 1, block 5 CPU 0 / LIB 0; block 1 is unassigned but holds a record.
    QCOMPARE(dev(conf, 0)->assign(2, 1), 0);
    QCOMPARE(dev(conf, 5)->assign(0, 0), 0);
    put_record(conf, 0, 0, record(4, DET, 0x4003, 2, 7, 5));                   // PHOT, listed
    put_record(conf, 0, 1, record(10, MOD | SIDE1, 0x400A, 0x40 | 43, 8, 3));  // NCMN mode 1, listed
    put_record(conf, 0, 3, record(20, MOD, 0x400D, 27, 9, 1));                 // UDS1, not listed
    put_record(conf, 1, 0, record(1, DET, 0x4003, 2, 7, 5));
    put_record(conf, 5, 699, record(158, MOD | SIDE1, 0xA800, 0x80 | 13, 1, 1)); // APND mode 2, listed
    QCOMPARE(name_block(conf, 0)->set_name(uint16_t(0), "kept"), 0);
    QCOMPARE(name_block(conf, 0)->set_name(uint16_t(2), "stale"), 0);
    QCOMPARE(name_block(conf, 1)->set_name(uint16_t(2), "untouched"), 0);

    auto st = new_status(conf);
    QVERIFY(st);
    RecordingSink zones, modbus;
    std::vector<int> progress;
    QCOMPARE(st->update_device_status(true, record_progress, &progress, &zones, &modbus), 0);

    // Map: CPU c, LIB l at 4c + l.
    QByteArray map(256, char(0xFF));
    // CPU 2 / LIB 1 is at 4 * 2 + 1 = 9 and holds block 0, and position 0 holds block 5. The other
    // 254 positions stay 0xFF, meaning that no block serves the pair.
    map[4 * 2 + 1] = 0;
    map[0] = 5;
    QCOMPARE(bytes(st->image(), 256), map);
    QCOMPARE(int(st->get_block_of(2, 1)), 0);
    QCOMPARE(int(st->get_block_of(0, 0)), 5);
    QCOMPARE(int(st->get_block_of(1, 0)), 255);
    // 64 marks a CPU or LIB out of range, which differs from 255 for a valid pair without a block.
    // Both lie beyond the last block, 63.
    QCOMPARE(int(st->get_block_of(64, 0)), 64);
    QCOMPARE(int(st->get_block_of(0, 4)), 64);

    // Entries: address, then sub | side << 4 | kind << 5 | mode << 6.
    QCOMPARE(status_entry(*st, 0, 0), two(4, 0x00));
    // 0x73 is sub-address 3, side 1 (0x10), module (0x20) and mode 1 (0x40). In the same way, 0xB1
    // below is sub-address 1 on side 1, a module in mode 2.
    QCOMPARE(status_entry(*st, 0, 1), two(10, 0x73));
    QCOMPARE(status_entry(*st, 0, 2), two(0xFF, 0xFF));
    QCOMPARE(status_entry(*st, 0, 3), two(20, 0x21));
    // Block 1 does hold a detector, but it is unassigned, so the record is left out of the index.
    QCOMPARE(status_entry(*st, 1, 0), two(0xFF, 0xFF));
    QCOMPARE(status_entry(*st, 5, 699), two(158, 0xB1));
    // Everything else is 0xFF.
    QByteArray entries = bytes(st->image() + 256, 89600);
    // Blanks the four entries checked above, given as byte offsets: two per record, and 5 * 1400 +
    // 1398 for block 5, record 699. What is left must be all 0xFF, which catches an entry written
    // to a wrong place.
    for (int off : {0, 2, 6, 5 * 1400 + 1398})
        entries.replace(off, 2, two(0xFF, 0xFF));
    QCOMPARE(entries, QByteArray(89600, char(0xFF)));

    // Listed devices reach both sinks, in block and record order.
    for (RecordingSink *s : {&zones, &modbus}) {
        QCOMPARE(s->clears, 1);
        QCOMPARE(s->finishes, 1);
        // Four records are indexed but three are listed: the module of type 27 gets an entry and
        // is not passed to the sinks.
        QCOMPARE(int(s->entries.size()), 3);
        QCOMPARE(int(s->entries[0].zone()), 7);
        QCOMPARE(int(s->entries[1].zone()), 8);
        QCOMPARE(int(s->entries[2].block()), 5);
        QCOMPARE(int(s->entries[2].record()), 699);
    }
    const uint8_t want[11] = {0x82, 0xCD, 0x6B, 0x0A, 0x40, 10, 0, 1, 0, 8, 0};
    QCOMPARE(bytes(zones.entries[1].ref, 11), bytes(want, 11));

    // Progress (b * 199) / 64 for every block; one device-index signal waits.
    QCOMPARE(int(progress.size()), 64);
    // Integer division rounds down: block 1 gives 199 / 64 = 3 and block 63 gives 12537 / 64 =
    // 195, so the scan itself ends below 199.
    QCOMPARE(progress[0], 0);
    QCOMPARE(progress[1], 3);
    QCOMPARE(progress[63], 195);
    // Signal 207 is waiting (the ring keeps one entry per code).
    QCOMPARE(conf.signal(207), -1);

    // Names of records not in use are emptied in assigned blocks only.
    char buf[33] = {};
    QCOMPARE(name_block(conf, 0)->get_name(0, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray("kept"));
    QCOMPARE(name_block(conf, 0)->get_name(2, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray());
    QCOMPARE(name_block(conf, 1)->get_name(2, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray("untouched"));

    // Lookups through the index.
    DevSlot slot = st->find_device(2, 3, 1, 13, 15);
    QCOMPARE(int(slot.block), 0);
    QCOMPARE(int(slot.record), 1);
    QVERIFY(!st->find_device(2, 3, 1, 159, 15).found());
    QVERIFY(!st->find_device(2, 8, 1, 13, 15).found());
    QVERIFY(!st->find_device(64, 3, 1, 13, 15).found());
    QVERIFY(!st->find_device(1, 0, 0, 1, 0).found());

    // Without a configuration image nothing is scanned and the sinks are still cleared and finished.
    RecordingSink alone;
    // Built directly with a null block, so there is no configuration to reach. The map must still
    // be filled with 0xFF, and the sink must get its clear and finish, so that a receiver drops an
    // old list.
    std::unique_ptr<KRData_v2602::DeviceStatusProg> loose(
        new KRData_v2602::DeviceStatusProg(nullptr, IF_DeviceStatusProg::LENGTH, 0x2602));
    QCOMPARE(loose->update_device_status(true, nullptr, nullptr, &alone), 0);
    QCOMPARE(bytes(loose->image(), 256), QByteArray(256, char(0xFF)));
    QCOMPARE(alone.clears + alone.finishes, 2);
    QVERIFY(alone.entries.empty());
}

// A zombie is a record that repeats the address, side and kind of an earlier one in the block and,
// for modules, the sub-address too. The earlier record wins. Point type and zone play no part:
// record 3 has another type and zone than record 0 and is still removed.
void TstDeviceProg::zombies()
{
    KRConf conf(0);
    default_boards(conf);
    // Watch block 70 for change events.
    conf.conf().blocks[70].reset(new RecordingBlock(&conf, &conf.conf(), 70));
    // The static_cast is valid because the line above has just put a RecordingBlock there. The
    // replacement is a new block, so it gets its default and its assignment before any record is
    // written.
    auto *block = static_cast<RecordingBlock *>(conf.conf()[70]);
    QCOMPARE(conf.set_default(70, 0x2602), 0);
    QCOMPARE(dev(conf, 0)->assign(1, 2), 0);

    const QByteArray recs[] = {
        record(5, DET, 0x4003, 2, 1, 5),              // 0 kept
        record(5, DET | SIDE1, 0x4003, 2, 1, 5),      // 1 other side: kept
        record(5, MOD, 202, 43, 1, 1),                // 2 module at the same address: kept
        record(5, DET, 0x4001, 3, 2, 0),              // 3 second detector at 5 on side 0: zombie
        record(5, MOD, 202, 44, 1, 1),                // 4 second module 5.1: zombie
        record(5, MOD, 202, 43, 1, 2),                // 5 module 5.2: kept
        record(6, DET, 0x4003, 2, 1, 5),              // 6 kept
        record(5, DET | SIDE1, 0x4003, 2, 1, 5),      // 7 zombie of 1
    };
    for (int i = 0; i < 8; ++i)
        put_record(conf, 0, uint32_t(i), recs[i]);
    QCOMPARE(name_block(conf, 0)->set_name(uint16_t(3), "zombie"), 0);
    const QByteArray before = blockBytes(conf, 70);

    // Without duplicate checking every record stays.
    auto st = new_status(conf);
    // With false the duplicates are indexed like other records, so records 0 and 3 both give
    // address 5 with 0x00, and the block keeps its bytes.
    QCOMPARE(st->update_device_status(false), 0);
    QCOMPARE(blockBytes(conf, 70), before);
    QCOMPARE(status_entry(*st, 0, 3), two(5, 0x00));
    QCOMPARE(status_entry(*st, 0, 4), two(5, 0x21));

    // Writing the records and assigning the board may have left events behind. They are dropped so
    // that the list shows what the duplicate check alone causes.
    block->events.clear();
    QCOMPARE(st->update_device_status(true), 0);
    QByteArray after = before;
    for (int i : {3, 4, 7})
        after.replace(2 + 43 * i, 43, empty_record());
    QCOMPARE(blockBytes(conf, 70), after);
    for (int i : {0, 1, 2, 5, 6})
        QVERIFY(status_entry(*st, 0, uint32_t(i)) != two(0xFF, 0xFF));
    for (int i : {3, 4, 7})
        QCOMPARE(status_entry(*st, 0, uint32_t(i)), two(0xFF, 0xFF));
    // Module 5.2 shares its address with record 2 but has sub-address 2, so it is a different
    // device: 0x20 for the module plus 2.
    QCOMPARE(status_entry(*st, 0, 5), two(5, 0x22));
    // No change hook ran for the block, but its CRC follows the new image.
    QVERIFY(block->events.empty());
    // The records are emptied without raising a change event, so the check value in the list has
    // to be compared separately. A stale one would no longer fit the shortened image.
    QCOMPARE(uint(conf.conf().crcList[70 - 2]), uint(testutil::crc16Modbus(after)));
    // The zombie's name went with it.
    char buf[33] = {};
    QCOMPARE(name_block(conf, 0)->get_name(3, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray());
}

// Every board assigned and full: linear work, every device indexed.
void TstDeviceProg::fullImage()
{
    KRConf conf(0);
    default_boards(conf);
    for (uint32_t b = 0; b < 64; ++b) {
        IF_DeviceProg *d = dev(conf, b);
        // Four LIBs per CPU spread the 64 blocks over CPUs 0 to 15: block 63 is CPU 15, LIB 3.
        // Block 0 already has its pair, so its call reports no change.
        QCOMPARE(d->assign(uint8_t(b / 4), uint8_t(b % 4)), b == 0 ? -1 : 0); // block 0 starts as 0/0
        for (uint32_t i = 0; i < 700; ++i) {
            // Side i % 2; 159 detectors per side, then modules with sub-addresses 1 and 2.
            const uint32_t j = i / 2;
            // A side has 350 records: addresses 0 to 158 as detectors, then 191 modules. The first
            // 159 modules use sub-address 1 and the other 32 use sub-address 2 from address 0
            // again. Each combination occurs once per side, so the duplicate check must not remove
            // any.
            const QByteArray r = j < 159 ? record(uint8_t(j), uint8_t(DET | ((i % 2) ? SIDE1 : 0)), 0x4003, 2, 1, 5)
                                         : record(uint8_t((j - 159) % 159), uint8_t(MOD | ((i % 2) ? SIDE1 : 0)),
                                                  202, 43, 1, uint8_t((j - 159) / 159 + 1));
            std::memcpy(d->image() + 2 + 43 * i, r.constData(), 43);
        }
    }
    auto st = new_status(conf);
    RecordingSink sink;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(st->update_device_status(true, nullptr, nullptr, &sink), 0);
    // The time is printed for information and is not compared with a limit, so a slow machine does
    // not fail the test.
    qInfo("rebuild of 64 x 700 records: %lld ms", timer.elapsed());
    QCOMPARE(int(sink.entries.size()), 64 * 700);
    for (uint32_t b = 0; b < 64; ++b)
        QCOMPARE(int(st->get_block_of(uint8_t(b / 4), uint8_t(b % 4))), int(b));
    // Record 699 is on side 1 with j = 349. 349 - 159 = 190 gives address 190 % 159 = 31 and
    // sub-address 190 / 159 + 1 = 2, and 0x32 is sub-address 2, side 1, module. Its line is 2 * 3
    // + 1 = 7.
    QCOMPARE(status_entry(*st, 63, 699), two(31, 0x32));
    const DevSlot slot = st->find_device(15, 7, 1, 31, 2);
    QCOMPARE(int(slot.block), 63);
    QCOMPARE(int(slot.record), 699);
}

// Checks the limits of a name block: the last record, indexes beyond it, a null text and a text
// longer than the 32-byte field. Refused calls must not raise a change event.
void TstDeviceProg::names()
{
    KRConf conf(0);
    RecordingBlock block(&conf, &conf.conf(), 135);
    auto *n = dynamic_cast<IF_NameProg *>(block.iface());
    QVERIFY(n);
    QCOMPARE(n->block_index(), uint8_t(1));
    QCOMPARE(n->set_default(), 0);
    block.events.clear();

    char buf[33];
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(n->get_name(700, buf), int(LIB_ERR_RANGE));
    // The buffer was filled with 'x', so this terminator was written by the refused call. A caller
    // that ignores the error still gets an empty string.
    QCOMPARE(buf[0], '\0');
    QCOMPARE(n->set_name(uint16_t(700), "x"), int(LIB_ERR_RANGE));
    // Cut to 16 bits this index would be 3, a valid record. It has to be refused as it stands, or
    // the name of another device would be overwritten.
    QCOMPARE(n->set_name(65536 + 3, "x"), int(LIB_ERR_RANGE));
    QCOMPARE(n->set_name(uint16_t(3), nullptr), int(LIB_ERR_INVALID));
    QVERIFY(block.events.empty());

    const char *longText = "0123456789abcdefghijklmnopqrstuvwxyz";
    QCOMPARE(block.wr_lock(), 0);
    QCOMPARE(n->set_name(uint16_t(699), longText), 0);
    // The 36-character text is cut to 32 when stored. The comparison has to stop at 32 as well;
    // otherwise storing the same text again would look like a change each time.
    QCOMPARE(n->set_name(uint16_t(699), longText), -1);
    block.unlock();
    // The field of record 699 begins at 2 + 32 * 699 = 22370 and ends with the block at 22402.
    QCOMPARE(bytes(n->image() + 22370, 32), QByteArray(longText, 32));
    QCOMPARE(int(block.events.size()), 1);
    QCOMPARE(block.events[0].offset, 22370u);
    QCOMPARE(block.events[0].length, 32u);
    std::memset(buf, 'x', sizeof buf);
    // The name fills 32 characters, so the buffer needs 33. Placing the terminator here keeps
    // QByteArray(buf) from reading past the array whatever the call below writes.
    buf[32] = '\0';
    QCOMPARE(n->get_name(699, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray(longText, 32));

    // A new pair empties the names of the old board, including the one just stored for record 699,
    // and raises one more event.
    QCOMPARE(n->assign(1, 3), 0);
    QCOMPARE(bytes(n->image(), 22402), two(1, 3) + QByteArray(22400, '\0'));
    QCOMPARE(int(block.events.size()), 2);
}

void TstDeviceProg::nameStore_data()
{
    QTest::addColumn<QByteArray>("before"); // the 32 stored bytes
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QByteArray>("after");

    const QByteArray z(32, '\0');
    const QByteArray abc("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // Pads a text with zeros to the 32 bytes of a field. It expects at most 32 bytes; a text of
    // exactly 32 gets no padding and so no terminator.
    const auto field = [&](const QByteArray &t) { return t + z.left(32 - t.size()); };
    QTest::newRow("empty field, short text") << z << QByteArray("Lobby") << 0 << field("Lobby");
    QTest::newRow("the same text") << field("Lobby") << QByteArray("Lobby") << -1 << field("Lobby");
    QTest::newRow("the same text, other bytes after its end")
        << QByteArray("Lobby\0ZZZZZZZZZZZZZZZZZZZZZZZZZZ", 32) << QByteArray("Lobby") << -1
        << QByteArray("Lobby\0ZZZZZZZZZZZZZZZZZZZZZZZZZZ", 32);
    QTest::newRow("other bytes after the end of another text")
        << QByteArray("Lobby\0ZZZZZZZZZZZZZZZZZZZZZZZZZZ", 32) << QByteArray("Lobbx") << 0 << field("Lobbx");
    QTest::newRow("longer text: 32 characters kept") << z << abc + "6789" << 0 << abc;
    QTest::newRow("the first 32 characters stored already") << abc << abc + "6789" << -1 << abc;
    QTest::newRow("text a head of the stored name") << field("Lobby2") << QByteArray("Lobby") << 0 << field("Lobby");
    QTest::newRow("stored name a head of the text") << field("Lob") << QByteArray("Lobby") << 0 << field("Lobby");
    // The new text is a head of the stored one and one character shorter, so the two differ just
    // in the last byte, which must become zero. A comparison over the length of the new text would
    // miss this.
    QTest::newRow("31 of 32 stored characters") << abc << abc.left(31) << 0 << field(abc.left(31));
    QTest::newRow("empty text empties the field") << field("Lobby") << QByteArray() << 0 << z;
    QTest::newRow("empty text, empty field") << z << QByteArray() << -1 << z;
}

// A name stored over the bytes a field holds: changed (one change event over the field) or equal as a
// comparison of C strings of at most 32 characters sees it (nothing written, no event).
void TstDeviceProg::nameStore()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, text);
    QFETCH(int, rc);
    QFETCH(QByteArray, after);
    KRConf conf(0);
    RecordingBlock block(&conf, &conf.conf(), 135);
    auto *n = dynamic_cast<IF_NameProg *>(block.iface());
    QVERIFY(n);
    QCOMPARE(n->set_default(), 0);
    // Put straight into the image, because set_name() could not produce a field with bytes after
    // its terminator. Field 5 starts at 2 + 32 * 5 = 162.
    std::memcpy(n->image() + IF_NameProg::name_offset(5), before.constData(), 32);
    block.events.clear();
    QCOMPARE(n->set_name(uint16_t(5), text.constData()), rc);
    QCOMPARE(bytes(n->image() + IF_NameProg::name_offset(5), 32), after);
    // The following field must still be zero, so a text longer than 32 characters did not run over
    // into it.
    QCOMPARE(bytes(n->image() + IF_NameProg::name_offset(6), 32), QByteArray(32, '\0'));
    QCOMPARE(int(block.events.size()), rc == 0 ? 1 : 0);
    if (rc == 0) {
        QCOMPARE(block.events[0].offset, IF_NameProg::name_offset(5));
        QCOMPARE(block.events[0].length, 32u);
    }
}

// Checks the one-bit flag kept per record in the board entries. An entry is 90 bytes: CPU, LIB and
// 88 flag bytes, enough for 700 bits.
void TstDeviceProg::boardFlags()
{
    KRConf conf(0);
    RecordingBlock block(&conf, &conf.conf(), 198);
    auto *aux = dynamic_cast<IF_DeviceAuxProg *>(block.iface());
    QVERIFY(aux);
    QCOMPARE(aux->set_default(), 0);
    block.events.clear();

    QCOMPARE(aux->set_device_flag(1, 699, true), 0);
    // Entry 1 at 90; record 699 is bit 3 of byte 90 + 2 + 87.
    QCOMPARE(int(aux->image()[179]), 0x08);
    QCOMPARE(int(aux->get_device_flag(1, 699)), 1);
    QCOMPARE(int(aux->get_device_flag(1, 698)), 0);
    QCOMPARE(int(block.events.size()), 1);
    // The event covers the whole entry of 90 bytes, although one bit changed.
    QCOMPARE(block.events[0].offset, 90u);
    QCOMPARE(block.events[0].length, 90u);
    QCOMPARE(aux->set_device_flag(1, 699, true), -1);
    QCOMPARE(aux->set_device_flag(1, 700, true), int(LIB_ERR_RANGE));
    QCOMPARE(aux->set_device_flag(64, 0, true), int(LIB_ERR_RANGE));
    QCOMPARE(aux->set_device_flag(1, 65536 + 5, 1), int(LIB_ERR_RANGE));
    // The getter has no error code: an index out of range reads as a flag that is not set.
    QCOMPARE(int(aux->get_device_flag(1, 700)), 0);
    QCOMPARE(int(aux->get_device_flag(64, 0)), 0);
    QCOMPARE(int(block.events.size()), 1);

    // A new pair clears the entry's flags.
    QCOMPARE(aux->set_cpu_llId(1, 7, 3), 0);
    QCOMPARE(bytes(aux->image() + 90, 90), two(7, 3) + QByteArray(88, '\0'));
    QCOMPARE(aux->set_device_flag(1, 0, true), 0);
    QCOMPARE(aux->set_device_flag(1, 0, false), 0);
    QCOMPARE(int(aux->image()[92]), 0);

    // The bit array alone.
    uint8_t flags[IF_DeviceAuxProg::FLAG_BYTES] = {};
    // Works on a plain array without a block. Flag 9 is bit 1 of byte 1, hence 0x02 below.
    QCOMPARE(IF_DeviceAuxProg::set_flag_bit(flags, 9, true), 0);
    QCOMPARE(int(flags[1]), 0x02);
    QCOMPARE(IF_DeviceAuxProg::set_flag_bit(flags, 9, true), -1);
    QCOMPARE(IF_DeviceAuxProg::set_flag_bit(flags, 700, true), int(LIB_ERR_RANGE));
    QCOMPARE(IF_DeviceAuxProg::set_flag_bit(flags, 9, false), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(flags), sizeof flags), QByteArray(sizeof flags, '\0'));
}

void TstDeviceProg::twoBitArrays()
{
    // Four values share a byte, the lowest index in the lowest bits, so 700 values take 175 bytes.
    // The extra byte at index 175 is there to catch a write for index 700.
    uint8_t a[TWO_BIT_BYTES + 1] = {};
    set_2bit(a, 0, 3);
    set_2bit(a, 5, 2);
    // 699 is 174 * 4 + 3, so the value 1 goes to the top two bits of byte 174, which is 0x40. In
    // the same way, index 5 with value 2 gives 0x08 in byte 1.
    set_2bit(a, 699, 1);
    set_2bit(a, 700, 3);   // beyond: ignored
    set_2bit(a, 1, 4);     // above 3: ignored
    QCOMPARE(int(a[0]), 0x03);
    QCOMPARE(int(a[1]), 0x08);
    QCOMPARE(int(a[174]), 0x40);
    QCOMPARE(int(a[175]), 0);
    QCOMPARE(int(get_2bit(a, 5)), 2);
    QCOMPARE(int(get_2bit(a, 699)), 1);
    QCOMPARE(int(get_2bit(a, 700)), 0);
    // The old value was 3. Unless both bits are cleared before the new value is put in, the result
    // would stay 3.
    set_2bit(a, 0, 1);
    QCOMPARE(int(a[0]), 0x01);
}

// copy_from() must refuse a source of layout 0x2600 with an error and answer -1 for one of its own
// layout. The fill of 0x5A shows that neither call wrote to the target.
void TstDeviceProg::upgradeRefusals()
{
    KRConf conf(0);
    std::unique_ptr<KRData::IFace> target(new_iface(conf.conf()[70], 0, 0x2602));
    std::unique_ptr<KRData::IFace> from2600(new_iface(conf.conf()[70], 0, 0x2600));
    std::unique_ptr<KRData::IFace> same(new_iface(conf.conf()[70], 0, 0x2602));
    std::memset(target->image(), 0x5A, target->length());
    std::memset(from2600->image(), 0, from2600->length());
    QCOMPARE(target->copy_from(*from2600), int(LIB_ERR_INVALID));
    QCOMPARE(target->copy_from(*same), -1);
    QCOMPARE(bytes(target->image(), 30102), QByteArray(30102, 0x5A));
}

// Records of CPU 2 / LIB 1 at address 17; bytes 8, 9, 10 before and after the check.
void TstDeviceProg::check_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("log");

    // The three bytes are the normal, high and low sensitivity, or the alarm level first for types
    // that have one. A wrong high value becomes the maximum, a wrong low value 1 and a wrong
    // normal value the default. The result is 0 when something was corrected and -1 when not.
    auto p = [](uint8_t b8, uint8_t b9, uint8_t b10) {
        QByteArray r(3, '\0');
        r[0] = char(b8);
        r[1] = char(b9);
        r[2] = char(b10);
        return r;
    };
    // PHOT on 0x4003: sensitivity 1..9, default 5.
    QTest::newRow("PHOT at the limits") << 0x4003u << 2u << uint(DET) << p(9, 9, 9) << p(9, 9, 9) << -1
                                        << QStringList();
    QTest::newRow("PHOT high 10") << 0x4003u << 2u << uint(DET) << p(5, 10, 1) << p(5, 9, 1) << 0
                                  << QStringList{"C2L2S17 - wrong highSensib(10) -> 9"};
    // The line in the message is 2 * LIB + side, so LIB 1 on side 1 is written as L3, and on side
    // 0 as L2. S17 carries the address.
    QTest::newRow("PHOT low 10, side 1") << 0x4003u << 2u << uint(DET | SIDE1) << p(5, 9, 10) << p(5, 9, 1) << 0
                                         << QStringList{"C2L3S17 - wrong lowSensib(10) -> 1"};
    QTest::newRow("PHOT normal 200") << 0x4003u << 2u << uint(DET) << p(200, 9, 1) << p(5, 9, 1) << 0
                                     << QStringList{"C2L2S17 - wrong sensib(200) -> 5"};
    // BEAM: maximum 6, default 3; high, low and normal in that order.
    QTest::newRow("BEAM all three") << 0x4003u << 10u << uint(DET) << p(7, 7, 7) << p(3, 6, 1) << 0
                                    << QStringList{"C2L2S17 - wrong highSensib(7) -> 6",
                                                   "C2L2S17 - wrong lowSensib(7) -> 1",
                                                   "C2L2S17 - wrong sensib(7) -> 3"};
    QTest::newRow("type 60 maximum 10") << 65u << 60u << uint(DET) << p(10, 10, 10) << p(10, 10, 10) << -1
                                        << QStringList();
    // 0xF400: sensitivity up to 5 and no alarm level; a sensitivity of 5 is not an alarm level.
    QTest::newRow("PHOT on 0xF400") << 0xF400u << 2u << uint(DET) << p(5, 6, 1) << p(5, 5, 1) << 0
                                    << QStringList{"C2L2S17 - wrong highSensib(6) -> 5"};
    // MULTI on 0x4004: alarm level up to 5; byte 8 is no sensitivity.
    QTest::newRow("MULTI alarm level 4") << 0x4004u << 4u << uint(DET) << p(4, 0, 0) << p(4, 0, 0) << -1
                                         << QStringList();
    // A wrong alarm level is cut to the maximum of 5; it does not fall back to the default that a
    // new type gets.
    QTest::newRow("MULTI alarm level 6") << 0x4004u << 4u << uint(DET) << p(6, 0, 0) << p(5, 0, 0) << 0
                                         << QStringList{"C2L2S17 - wrong alarmLev(6) -> 5"};
    // THER: neither; the alarm maximum is 0 and bytes 9 and 10 are left alone.
    QTest::newRow("THER") << 0x4001u << 3u << uint(DET) << p(3, 7, 7) << p(0, 7, 7) << 0
                          << QStringList{"C2L2S17 - wrong alarmLev(3) -> 0"};
    // Modules: sub-address and parameters stay.
    QTest::newRow("APND module") << 202u << 13u << uint(MOD) << p(3, 7, 2) << p(3, 7, 2) << -1 << QStringList();
    QTest::newRow("module on 0xF400") << 0xF400u << 43u << uint(MOD) << p(9, 9, 9) << p(9, 9, 9) << -1
                                      << QStringList();
    // The record has a code but type 0, which makes it unused. Its parameters are not judged, even
    // at 200.
    QTest::newRow("empty record") << 0x4003u << 0u << uint(DET) << p(200, 200, 200) << p(200, 200, 200) << -1
                                  << QStringList();
}

void TstDeviceProg::check()
{
    QFETCH(uint, code);
    QFETCH(uint, type);
    QFETCH(uint, flags);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, result);
    QFETCH(QStringList, log);

    DeviceProgRec r = DeviceProgRec::empty();
    r.b[0] = 17;
    r.b[1] = uint8_t(flags);
    r.b[2] = uint8_t(code);
    r.b[3] = uint8_t(code >> 8);
    r.b[4] = uint8_t(type);
    std::memcpy(r.b + 8, before.constData(), 3);
    // Bytes 0 to 7 and 11 to 42, that is, the record without the three checked bytes. Comparing
    // them afterwards shows that the check corrects nothing else.
    const QByteArray untouched = bytes(r.b, 8) + bytes(r.b + 11, 32);

    // The messages go to standard output, so the capture must begin before check() is called.
    // Taking the text before the comparisons also keeps it available when one of them fails.
    testutil::StdoutCapture capture;
    const int rc = r.check(2, 1);
    const QByteArray out = capture.take();
    QCOMPARE(rc, result);
    QCOMPARE(bytes(r.b + 8, 3), after);
    QCOMPARE(bytes(r.b, 8) + bytes(r.b + 11, 32), untouched);
    QStringList lines;
    // Other output may be mixed in, so just the correction messages are kept, in order. Each is
    // cut from "C2L" on to drop whatever the logger put in front; this works because the rows all
    // use CPU 2.
    for (const QByteArray &l : out.split('\n'))
        if (l.contains(" - wrong "))
            lines << QString::fromLatin1(l.mid(l.indexOf("C2L")));
    QCOMPARE(lines, log);
}

enum EntrySource { FROM_RECORD_6, FROM_RECORD_7, FROM_RECORD_8, FROM_INDEX, WITHOUT_IMAGE, INVALID };

// Checks what a device entry can look up through its configuration pointer: name, zone and flag. A
// zone below 2000 stored in the entry is taken as it is, while 2000 or 0xFFFF makes it read the
// record, where record 7 has zone 5.
void TstDeviceProg::entryThroughImage_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("storedZone");   // -1 keeps the entry's
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("nameResult");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("flag");

    QTest::newRow("module") << int(FROM_RECORD_6) << -1 << QByteArray("Pump room") << 0 << 0x0208 << 1;
    QTest::newRow("full name, zone 5") << int(FROM_RECORD_7) << -1 << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                       << 0 << 5 << 0;
    QTest::newRow("stored zone 1999 kept") << int(FROM_RECORD_7) << 1999 << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                           << 0 << 1999 << 0;
    QTest::newRow("stored zone 2000 read again") << int(FROM_RECORD_7) << 2000
                                                 << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") << 0 << 5 << 0;
    QTest::newRow("empty record") << int(FROM_RECORD_8) << -1 << QByteArray() << 0 << 0 << 0;
    // Found through the index: the zone bytes stay 0xFF and are read from the record.
    QTest::newRow("index entry") << int(FROM_INDEX) << -1 << QByteArray("Pump room") << 0 << 0x0208 << 1;
    // With no configuration there is no record to ask, so even the stored 2000 is returned as it
    // is. The name fails with the null error and the flag reads 0.
    QTest::newRow("without image") << int(WITHOUT_IMAGE) << 2000 << QByteArray() << int(LIB_ERR_NULL) << 2000 << 0;
    QTest::newRow("invalid entry") << int(INVALID) << -1 << QByteArray() << int(LIB_ERR_RANGE) << 0 << 0;
}

void TstDeviceProg::entryThroughImage()
{
    QFETCH(int, source);
    QFETCH(int, storedZone);
    QFETCH(QByteArray, name);
    QFETCH(int, nameResult);
    QFETCH(int, zone);
    QFETCH(int, flag);

    KRConf &conf = *m_named;
    IF_DeviceProg *d = dev(conf, 4);
    auto st = new_status(conf);
    QCOMPARE(st->update_device_status(false), 0);
    DeviceEntry e;
    switch (source) {
    case FROM_RECORD_6: e = d->get_device_entry(6); break;
    case FROM_RECORD_7: e = d->get_device_entry(7); break;
    case FROM_RECORD_8: e = d->get_device_entry(8); break;
    // The entry comes from the index, which leaves its zone at 0xFFFF. Sub-address 3 is definite,
    // so the mode 1 module is found at its own address 10 and not at 13.
    case FROM_INDEX: e = st->get_device_entry(2, 3, 1, 10, 3); break;
    case WITHOUT_IMAGE: e = d->get_device_entry(6); e.conf = nullptr; break;
    default: e.conf = &conf; break;
    }
    QVERIFY(source == WITHOUT_IMAGE || e.conf == &conf);
    if (storedZone >= 0)
        put_u16_le(e.ref + 9, uint16_t(storedZone));

    char buf[40];
    // With 'x' in all 40 bytes, the name comparison proves that get_name() ends the string itself,
    // also after 32 characters, and that a failed call leaves an empty string.
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(e.get_name(buf), nameResult);
    QCOMPARE(QByteArray(buf), name);
    QCOMPARE(int(e.current_zone()), zone);
    QCOMPARE(int(e.board_flag()), flag);
    // The null buffer is reported in every row, including the invalid entry, whose name otherwise
    // fails with a range error. The buffer is therefore tested before the entry.
    QCOMPARE(e.get_name(nullptr), int(LIB_ERR_NULL));
}

void TstDeviceProg::entryConverters_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("pointRef");

    // Taking int values allows bytes above 127 in the lists below, which would be narrowing errors
    // for a list of char.
    auto b = [](std::initializer_list<int> v) {
        QByteArray r;
        for (int x : v)
            r.append(char(x));
        return r;
    };
    // CPU 2, line 3, module, sub 3, type 43 mode 1, code 0x400A, address 10, block 4, record 6.
    QTest::newRow("module mode 1") << b({0x82, 0xCD, 0x6B, 0x0A, 0x40, 10, 4, 6, 0, 0x08, 0x02}) << b({10, 0x73})
                                   << b({0xC2, 0x26, 10});
    // CPU 2, line 2, detector PHOT mode 0, address 4.
    QTest::newRow("detector") << b({0x02, 0x81, 0x02, 0x03, 0x40, 4, 4, 7, 0, 7, 0}) << b({4, 0x00})
                              << b({0x82, 0x00, 4});
    // CPU 63, line 7, module, sub 9, APND mode 2, code 0xA800, address 158, block 5, record 699.
    QTest::newRow("module mode 2 line 7") << b({0xBF, 0xE7, 0x8D, 0x00, 0xA8, 158, 5, 0xBB, 0x02, 1, 0})
                                          << b({158, 0xB9}) << b({0xFF, 0x33, 158});
    QTest::newRow("invalid") << QByteArray(11, char(0xFF)) << b({0xFF, 0xFF}) << b({0xFF, 0xFF, 0xFF});
}

// Just the 11 bytes are filled in and the configuration pointer is not set by the test, so both
// conversions have to work from the entry alone.
void TstDeviceProg::entryConverters()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, pointRef);
    DeviceEntry e;
    std::memcpy(e.ref, entry.constData(), 11);
    const DeviceStatusEntry s = DeviceStatusEntry::from_entry(e);
    QCOMPARE(bytes(&s.address, 1) + bytes(&s.info, 1), status);
    QCOMPARE(bytes(PointRef::from_entry(e).b, 3), pointRef);
}

// The offset is 90 * entry + 2 + index / 8: for entry 63, record 699 that is 5670 + 2 + 87 = 5759,
// the last byte of the block. Out of range gives 0, which cannot be mistaken for a flag byte
// because offset 0 is a header byte.
void TstDeviceProg::flagOffset_data()
{
    QTest::addColumn<uint>("entry");
    QTest::addColumn<uint>("index");
    QTest::addColumn<uint>("offset");
    QTest::newRow("first flag") << 0u << 0u << 2u;
    QTest::newRow("record 7") << 0u << 7u << 2u;
    QTest::newRow("record 8") << 0u << 8u << 3u;
    QTest::newRow("entry 1 record 699") << 1u << 699u << 179u;
    QTest::newRow("last flag byte") << 63u << 699u << 5759u;
    QTest::newRow("entry 64") << 64u << 0u << 0u;
    QTest::newRow("record 700") << 0u << 700u << 0u;
    QTest::newRow("entry 63 record 700") << 63u << 700u << 0u;
}

void TstDeviceProg::flagOffset()
{
    QFETCH(uint, entry);
    QFETCH(uint, index);
    QFETCH(uint, offset);
    QCOMPARE(uint(IF_DeviceAuxProg::flag_offset(entry, index)), offset);
}

// Supplies a main() that runs the tests without creating an application object, so nothing here
// may depend on an event loop.
QTEST_APPLESS_MAIN(TstDeviceProg)

using RecordEdit = std::function<void(DeviceProgRec &)>;
// QTest keeps column values as variants, so the function type has to be declared as a metatype.
// This must stand outside any namespace and before the first addColumn<RecordEdit>() below.
Q_DECLARE_METATYPE(RecordEdit)

// Each setter of a device record against its bytes of the 43, written out by hand; every other
// byte of the record keeps its 0xA5.
void TstDeviceProg::recordFields_data()
{
    // The start value 0xA5 has bits 7, 5, 2 and 0 set. Setting side 1 adds bit 6, giving 0xE5.
    // Setting kind and options replaces bits 7, 5 and 4 and clears bits 0 to 3, so a module with
    // 0x30 becomes 0xB0 and a detector with 0x1F becomes 0x10.
    QTest::addColumn<RecordEdit>("edit");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("expected");

    auto row = [](const char *name, RecordEdit edit, int at, QByteArray expected) {
        QTest::newRow(name) << edit << at << expected;
    };
    row("address", [](DeviceProgRec &r) { r.set_address(158); }, 0, QByteArray::fromHex("9e"));
    row("side 1 keeps the other flags", [](DeviceProgRec &r) { r.set_side(1); }, 1, QByteArray::fromHex("e5"));
    row("side 0", [](DeviceProgRec &r) { r.set_side(0); }, 1, QByteArray::fromHex("a5"));
    row("module with both options keeps the side", [](DeviceProgRec &r) { r.set_kind_and_options(DEVICE_KIND_MODULE, 0x30); },
        1, QByteArray::fromHex("b0"));
    row("detector with option bit 4, bits 0-3 cleared",
        [](DeviceProgRec &r) { r.set_kind_and_options(DEVICE_KIND_DETECTOR, 0x1F); }, 1, QByteArray::fromHex("10"));
    row("zone 2000", [](DeviceProgRec &r) { r.set_zone(2000); }, 5, QByteArray::fromHex("d007"));
    row("option byte", [](DeviceProgRec &r) { r.set_option(0x05); }, 7, QByteArray::fromHex("05"));
    row("byte 8", [](DeviceProgRec &r) { r.set_param(1, 0x11); }, 8, QByteArray::fromHex("11"));
    row("byte 9", [](DeviceProgRec &r) { r.set_param(2, 0x22); }, 9, QByteArray::fromHex("22"));
    row("byte 10", [](DeviceProgRec &r) { r.set_param(3, 0x33); }, 10, QByteArray::fromHex("33"));
    row("expression", [](DeviceProgRec &r) { std::memset(r.cbe(), 0xF0, 32); }, 11, QByteArray(32, char(0xF0)));
}

void TstDeviceProg::recordFields()
{
    QFETCH(RecordEdit, edit);
    QFETCH(int, at);
    QFETCH(QByteArray, expected);

    DeviceProgRec r;
    std::memset(r.b, 0xA5, sizeof r.b);
    edit(r);
    QByteArray want(43, char(0xA5));
    want.replace(at, expected.size(), expected);
    // The whole record is compared, so a setter that also touches a neighbouring byte fails. Hex
    // text makes the differing byte easy to find in the failure message.
    QCOMPARE(bytes(r.b, 43).toHex(' '), want.toHex(' '));

    // The getters read the same bytes back.
    std::memcpy(r.b, want.constData(), 43);
    QCOMPARE(r.get_flags(), uint8_t(want[1]));
    QCOMPARE(r.get_option(), uint8_t(want[7]));
    QCOMPARE(r.get_param(1), uint8_t(want[8]));
    QCOMPARE(r.get_param(2), uint8_t(want[9]));
    QCOMPARE(r.get_param(3), uint8_t(want[10]));
    QCOMPARE(bytes(r.cbe(), 32), want.mid(11, 32));
}

// Each item of a point in a record of 0xA5 bytes against the bytes it changes, written out by
// hand, and the value read back.
void TstDeviceProg::recordItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("readBack");

    auto row = [](const char *name, DeviceItem item, int value, int at, QByteArray expected, int readBack) {
        QTest::newRow(name) << int(item) << value << at << expected << readBack;
    };
    // Setting bit 4 of 0xA5 gives 0xB5. The rows choose on or off so that the bit really changes,
    // since an item already at its value would prove nothing.
    row("flashing on: byte 1 bit 4", DeviceItem::FLASHING, 1, 1, QByteArray::fromHex("b5"), 1);
    row("tracking off: byte 1 bit 5", DeviceItem::TRACKING, 0, 1, QByteArray::fromHex("85"), 0);
    row("audit off: byte 7 bit 0", DeviceItem::AUDIT, 0, 7, QByteArray::fromHex("a4"), 0);
    // Several items share storage: silence uses the same bit as audit, auto-silence the same as
    // omni radio, and alarm level the same byte as normal sensitivity. Which one applies is for
    // the caller to know; set_item() does not look at the point type here.
    row("silence off: byte 7 bit 0", DeviceItem::SILENCE, 0, 7, QByteArray::fromHex("a4"), 0);
    row("omni radio on: byte 7 bit 1", DeviceItem::OMNI_RADIO, 1, 7, QByteArray::fromHex("a7"), 1);
    row("auto-silence any non-zero: byte 7 bit 1", DeviceItem::AUTO_SILENCE, 5, 7, QByteArray::fromHex("a7"), 1);
    row("fast-input logic off: byte 7 bit 2", DeviceItem::FAST_INPUT_LOGIC, 0, 7, QByteArray::fromHex("a1"), 0);
    row("zone 2000: bytes 5-6", DeviceItem::ZONE, 2000, 5, QByteArray::fromHex("d007"), 2000);
    row("normal sensitivity: byte 8", DeviceItem::SENS_NORMAL, 9, 8, QByteArray::fromHex("09"), 9);
    row("alarm level: byte 8", DeviceItem::ALARM_LEVEL, 4, 8, QByteArray::fromHex("04"), 4);
    row("high sensitivity: byte 9", DeviceItem::SENS_HIGH, 6, 9, QByteArray::fromHex("06"), 6);
    row("low sensitivity: byte 10", DeviceItem::SENS_LOW, 1, 10, QByteArray::fromHex("01"), 1);
    row("fast input 1: byte 9", DeviceItem::FAST_INPUT_1, 200, 9, QByteArray::fromHex("c8"), 200);
    row("fast input 2 keeps the low byte: byte 10", DeviceItem::FAST_INPUT_2, 0x1FF, 10, QByteArray::fromHex("ff"),
        255);
    // The expected bytes are empty, so the replacement in recordItems() changes nothing and the
    // full 0xA5 record is the wanted result. Reading the item gives 0 and not the 7 passed in.
    row("none changes nothing", DeviceItem::NONE, 7, 0, QByteArray(), 0);
}

void TstDeviceProg::recordItems()
{
    QFETCH(int, item);
    QFETCH(int, value);
    QFETCH(int, at);
    QFETCH(QByteArray, expected);
    QFETCH(int, readBack);

    DeviceProgRec r;
    std::memset(r.b, 0xA5, sizeof r.b);
    r.set_item(DeviceItem(item), value);
    QByteArray want(43, char(0xA5));
    want.replace(at, expected.size(), expected);
    QCOMPARE(bytes(r.b, 43).toHex(' '), want.toHex(' '));
    QCOMPARE(r.get_item(DeviceItem(item)), readBack);
}

// The header of a device block, of a name block and of a board-assignment entry, each alone.
void TstDeviceProg::headersAlone()
{
    KRConf conf(0);
    {
        RecordingBlock block(&conf, &conf.conf(), 70);
        auto *prog = dynamic_cast<IF_DeviceProg *>(block.iface());
        QVERIFY(prog);
        QCOMPARE(prog->set_default(), 0);
        prog->prog().rec[3].b[0] = 7;
        block.events.clear();
        // Block 0 defaults to CPU 0, LIB 0.
        QCOMPARE(prog->set_unassigned(), 0);
        QCOMPARE(bytes(prog->image(), 2), QByteArray::fromHex("ffff"));
        // Byte 131 is the address of record 3, set before the call. It must still be 7, as
        // set_unassigned() leaves the records in place.
        QCOMPARE(int(prog->image()[2 + 43 * 3]), 7);
        QCOMPARE(int(block.events.size()), 1);
        QCOMPARE(block.events[0].offset, 0u);
        QCOMPARE(block.events[0].length, 2u);
        QCOMPARE(prog->set_unassigned(), -1);
        QCOMPARE(int(block.events.size()), 1);
    }
    {
        RecordingBlock block(&conf, &conf.conf(), 134);
        auto *names = dynamic_cast<IF_NameProg *>(block.iface());
        QVERIFY(names);
        // Written directly into the image, so that the getters are tested against fixed positions:
        // the CPU is byte 0 and the LIB byte 1.
        names->image()[0] = 12;
        names->image()[1] = 3;
        QCOMPARE(int(names->get_cpu()), 12);
        QCOMPARE(int(names->get_ll()), 3);
    }
    RecordingBlock block(&conf, &conf.conf(), 198);
    auto *aux = dynamic_cast<IF_DeviceAuxProg *>(block.iface());
    QVERIFY(aux);
    QCOMPARE(aux->set_default(), 0);
    // Entry 63 at 90 * 63 = 5670; its flags stay.
    aux->image()[5672] = 0x81;
    block.events.clear();
    QCOMPARE(aux->set_entry_board(63, 5, 2), 0);
    // The new pair is followed by the flag byte set before, which is still 0x81. The event is
    // accordingly two bytes long and not the 90 of a whole entry.
    QCOMPARE(bytes(aux->image() + 5670, 3), QByteArray::fromHex("050281"));
    QCOMPARE(int(block.events.size()), 1);
    QCOMPARE(block.events[0].offset, 5670u);
    QCOMPARE(block.events[0].length, 2u);
    QCOMPARE(aux->set_entry_board(63, 5, 2), -1);
    QCOMPARE(aux->set_entry_board(64, 5, 2), int(LIB_ERR_RANGE));
    QCOMPARE(int(block.events.size()), 1);
}

#include "tst_deviceprog.moc"
