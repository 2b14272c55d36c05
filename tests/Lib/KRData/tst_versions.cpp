/*
 * Exercises the versioned data objects of a configuration image, and the KRConf and Conf calls
 * around them. new_iface() builds a detached object for a block at a given version; handing it to
 * set_iface() installs it, and RecordingBlock logs the resulting change events. update() raises a
 * block one version at a time, and the tests then compare its bytes, events and CRC list entry. In
 * set_iface(), signal() and the valid-bit setters, 0 means changed and -1 means nothing to change,
 * whereas write_at() and read_chunk() return 1 for success and 0 for refusal.
 */
#include <QtTest>

#include "krfixtures.h"
#include "testutil.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <typeinfo>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "KRData/records_v2602.h"
#include "OS/result.h"
#include "OS/utils.h"

// Qt Test runs the private slots as tests. A slot named with the suffix _data fills a table first,
// and its partner then runs once per row. Each test builds its own KRConf, so no image state
// carries over from one to the next.
class TstVersions : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void classes();
    void refusals_data();
    void refusals();
    void upgradeTwoSteps();
    void downgradeRefused();
    void updateToUnknownVersion();
    void freshImage();
    void crcList();
    void setIfaceInstalledObject();
    void notifyStaleObject();
    void getBlock();
    void setDefaultAll();
    void signalRing();
    void validBits();
    void panelRecordFrom2600_data();
    void panelRecordFrom2600();
    void panelBlockTwoSteps();
    void chunks();
    void userCallback();
};

// Rows sit at both ends of the type ranges 6-69, 70-133 and 134-197, so an off-by-one in the
// mapping from type to record class shows up as a wrong length.
void TstVersions::lengths_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<uint>("v2600");
    QTest::addColumn<uint>("v2601");
    QTest::addColumn<uint>("v2602");
    QTest::newRow("0") << 0 << 4u << 4u << 4u;
    QTest::newRow("1") << 1 << 4u << 4u << 4u;
    QTest::newRow("2 panel") << 2 << 5310u << 5310u << 5310u;
    QTest::newRow("3 zones") << 3 << 1500u << 1500u << 1500u;
    QTest::newRow("4 zone names") << 4 << 64000u << 64000u << 64000u;
    QTest::newRow("5 groups") << 5 << 52800u << 52800u << 52800u;
    QTest::newRow("6 annunc") << 6 << 5200u << 5200u << 5200u;
    QTest::newRow("69 annunc") << 69 << 5200u << 5200u << 5200u;
    // Version 0x2602 adds one byte per device record: 2 + 700 * 42 = 29402 before, 2 + 700 * 43 =
    // 30102 after.
    QTest::newRow("70 devices") << 70 << 29402u << 29402u << 30102u;
    QTest::newRow("133 devices") << 133 << 29402u << 29402u << 30102u;
    QTest::newRow("134 names") << 134 << 22402u << 22402u << 22402u;
    QTest::newRow("197 names") << 197 << 22402u << 22402u << 22402u;
    QTest::newRow("198 assignment") << 198 << 5760u << 5760u << 5760u;
    QTest::newRow("199 index") << 199 << 89856u << 89856u << 89856u;
}

void TstVersions::lengths()
{
    QFETCH(int, dataType);
    QFETCH(uint, v2600);
    QFETCH(uint, v2601);
    QFETCH(uint, v2602);
    // conf must outlive the objects made below, since they point back to it and to its block.
    // Declared first, it is destroyed last.
    KRConf conf;
    KRConfBlock *block = conf.conf()[uint32_t(dataType)];
    const struct {
        uint16_t version;
        uint32_t length;
    } rows[] = {{0, v2600}, {0x2600, v2600}, {0x2601, v2601}, {0x2602, v2602}};
    for (const auto &r : rows) {
        // An expected length of 0 switches the length check off. The object is not installed in
        // the block, so the test owns it.
        std::unique_ptr<KRData::IFace> obj(new_iface(block, 0, r.version));
        QVERIFY(obj);
        QCOMPARE(obj->length(), r.length);
        QCOMPARE(uint(obj->version()), uint(r.version ? r.version : 0x2600));
        QVERIFY(obj->block() == block);
        QVERIFY(obj->conf() == &conf);
        // The expected length is accepted when it matches.
        std::unique_ptr<KRData::IFace> same(new_iface(block, r.length, r.version));
        QVERIFY(same);
    }
    // A fresh image holds every block at the current version.
    QCOMPARE(uint(block->get_version()), 0x2602u);
    QCOMPARE(block->get_length(), v2602);
}

// Length alone cannot tell the panel versions apart, as type 2 has 5310 bytes in all of them. The
// concrete class is therefore checked through RTTI, and IF_KrxProg must be reachable from the
// 0x2602 object but not from the 0x2601 one.
void TstVersions::classes()
{
    KRConf conf;
    std::unique_ptr<KRData::IFace> d2601(new_iface(conf.conf()[75], 0, 0x2601));
    std::unique_ptr<KRData::IFace> d2602(new_iface(conf.conf()[75], 0, 0x2602));
    std::unique_ptr<KRData::IFace> k2601(new_iface(conf.conf()[2], 0, 0x2601));
    std::unique_ptr<KRData::IFace> k2602(new_iface(conf.conf()[2], 0, 0x2602));
    QVERIFY(typeid(*d2601) == typeid(KRData_v2601::DeviceProg));
    QVERIFY(typeid(*d2602) == typeid(KRData_v2602::DeviceProg));
    QVERIFY(typeid(*k2601) == typeid(KRData_v2601::KrxProg));
    QVERIFY(dynamic_cast<KRData::IF_KrxProg *>(k2602.get()) != nullptr);
    QVERIFY(dynamic_cast<KRData::IF_KrxProg *>(k2601.get()) == nullptr);
    QCOMPARE(d2602->length(), 30102u);
    QVERIFY(d2602->block() == conf.conf()[75]);
}

// Each row has one thing wrong: the type, the version, or a length that belongs to another type or
// version. The first five pass length 0, so the refusal cannot come from the length check.
void TstVersions::refusals_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<uint>("version");
    QTest::newRow("dataType 200") << 200 << 0u << 0x2602u;
    QTest::newRow("dataType 255") << 255 << 0u << 0x2602u;
    QTest::newRow("version 0x2603") << 3 << 0u << 0x2603u;
    QTest::newRow("version 0x25FF") << 3 << 0u << 0x25FFu;
    QTest::newRow("version 0xFFFF") << 3 << 0u << 0xFFFFu;
    QTest::newRow("zones with the panel length") << 3 << 5310u << 0x2602u;
    QTest::newRow("devices 0x2602 with the old length") << 70 << 29402u << 0x2602u;
    QTest::newRow("devices 0x2601 with the new length") << 70 << 30102u << 0x2601u;
}

void TstVersions::refusals()
{
    QFETCH(int, dataType);
    QFETCH(uint, expected);
    QFETCH(uint, version);
    KRConf conf;
    // A block outside the image's table reaches dataTypes above 199; it has no data object.
    RecordingBlock loose(&conf, &conf.conf(), uint8_t(dataType));
    KRConfBlock *block = dataType < 200 ? conf.conf()[uint32_t(dataType)] : &loose;
    if (dataType >= 200)
        QVERIFY(loose.iface() == nullptr);
    QVERIFY(new_iface(block, expected, uint16_t(version)) == nullptr);
}

// Takes a device block from 0x2600 to 0x2602 with a single update() call and follows one record
// through both conversions.
void TstVersions::upgradeTwoSteps()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 75);
    // The raw pointer goes to the block through set_iface() below, so the test does not delete it.
    KRData::IFace *old = new_iface(&block, 0, 0);
    // Record 0: address 5, flags 0x80, code byte 0x02, byte 3 = 0xC5, zone 0x0102.
    uint8_t *img = old->image();
    img[0] = 0x00;
    img[1] = 0x05;
    const uint8_t rec[10] = {5, 0x80, 0x02, 0xC5, 0x02, 0x01, 9, 8, 7, 6};
    // Records start at offset 2, behind the two bytes set above.
    std::memcpy(img + 2, rec, sizeof rec);
    QCOMPARE(block.set_iface(old), 0);
    QCOMPARE(uint(block.get_version()), 0x2600u);
    // set_iface() has logged an event of its own; clearing it leaves just those of update() to
    // count.
    block.events.clear();

    QCOMPARE(block.update(0x2602), 0);
    QCOMPARE(uint(block.get_version()), 0x2602u);
    QCOMPARE(block.get_length(), 30102u);
    // One event per step: the 0x2601 image of 29402 bytes is installed first, then the 0x2602
    // image of 30102 bytes, each reported as a whole from offset 0.
    QCOMPARE(int(block.events.size()), 2);
    for (const auto &e : block.events) {
        QCOMPARE(e.kind, 1u);
        QCOMPARE(e.offset, 0u);
    }
    QCOMPARE(block.events[0].length, 29402u);
    QCOMPARE(block.events[1].length, 30102u);
    // The device record moved to the 43-byte layout: code 0x4002, type byte 0x45.
    const uint8_t *out = block.data();
    QCOMPARE(int(out[1]), 0x05);
    // The code is now two bytes, low byte first, so 02 40 reads as 0x4002. The old byte 0xC5 has
    // lost its top bit and become 0x45, and the bytes from the zone onwards have moved up by one.
    const uint8_t want[11] = {5, 0x80, 0x02, 0x40, 0x45, 0x02, 0x01, 9, 8, 7, 6};
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out + 2), 11),
             QByteArray(reinterpret_cast<const char *>(want), 11));
    // The CRC list follows the installed image.
    QCOMPARE(uint(conf.conf().crcList[75 - 2]), uint(crc16(out, 30102)));
}

// A lower version is refused, while the current version counts as success without work: the same
// object stays installed and no event is logged.
void TstVersions::downgradeRefused()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 3);
    KRData::IFace *before = block.kr_iface();
    QCOMPARE(block.update(0x2601), int(LIB_ERR_INVALID));
    QVERIFY(block.kr_iface() == before);
    QCOMPARE(uint(block.get_version()), 0x2602u);
    QCOMPARE(block.update(0x2602), 0);
    QVERIFY(block.kr_iface() == before);
    QVERIFY(block.events.empty());
}

// 0x2601 and 0x2602 could be reached from here, yet the target 0x2700 is refused before the first
// step. A block is never left halfway.
void TstVersions::updateToUnknownVersion()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 3);
    block.set_iface(new_iface(&block, 0, 0x2600));
    block.events.clear();
    QCOMPARE(block.update(0x2700), int(LIB_ERR_INVALID));
    QCOMPARE(uint(block.get_version()), 0x2600u);
    QVERIFY(block.events.empty());
}

void TstVersions::freshImage()
{
    KRConf conf;
    QCOMPARE(conf.model(), 255);
    QCOMPARE(int(conf.network()), 0);
    for (int t = 0; t < 200; ++t) {
        QVERIFY(conf.conf()[uint32_t(t)]);
        QCOMPARE(uint(conf.conf()[uint32_t(t)]->get_version()), 0x2602u);
        QCOMPARE(conf.conf().is_valid(uint32_t(t)), 0);
    }
    // 0xAAAA is the starting value of a CRC entry, not a checksum of the block. Later tests rely
    // on it to see that an entry was not touched.
    for (int t = 2; t < 200; ++t)
        QCOMPARE(uint(conf.conf().crcList[t - 2]), 0xAAAAu);
    QCOMPARE(conf.signals_waiting(), 0);
}

void TstVersions::crcList()
{
    KRConf conf;
    const uint8_t four[4] = {1, 2, 3, 4};
    // dataType 0 and 1 store nothing.
    QCOMPARE(conf.set_data(0, four, 4, 0), 0);
    QCOMPARE(conf.set_data(1, four, 4, 0), 0);
    for (int t = 2; t < 200; ++t)
        QCOMPARE(uint(conf.conf().crcList[t - 2]), 0xAAAAu);
    // dataType 3: the list takes the CRC of the written block.
    QCOMPARE(conf.set_data(3, four, 4, 10), 0);
    // The CRC covers the whole 1500-byte block, not just the four bytes written. Index 1 is type
    // 3.
    QCOMPARE(uint(conf.conf().crcList[1]), uint(crc16(conf.conf()[3]->data(), 1500)));
    // The two writers report an unknown type differently: set_data() with LIB_ERR_NOT_FOUND,
    // set_data_checked() with LIB_ERR_RANGE. Callers that test for one code must know which they
    // called.
    QCOMPARE(conf.set_data(200, four, 4, 0), int(LIB_ERR_NOT_FOUND));
    QCOMPARE(conf.set_data_checked(200, four, 4, 0), int(LIB_ERR_RANGE));
    uint8_t back[4];
    uint32_t n = 0;
    QCOMPARE(conf.get_data(3, back, 4, 10, &n), 0);
    QCOMPARE(n, 4u);
    QVERIFY(std::memcmp(back, four, 4) == 0);
    QCOMPARE(conf.get_data(200, back, 4, 0), int(LIB_ERR_RANGE));
}

// Installing the object that is already installed must be a no-op. The block keeps using it, logs
// no event and leaves the CRC entry at its starting value.
void TstVersions::setIfaceInstalledObject()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 2);
    QCOMPARE(block.set_iface(block.iface()), -1);
    QVERIFY(block.events.empty());
    QCOMPARE(uint(conf.conf().crcList[0]), 0xAAAAu);
}

void TstVersions::notifyStaleObject()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 3);
    KRData::IFace *first = new_iface(&block, 0, 0x2602);
    block.set_iface(first);
    block.events.clear();
    first->notify(1, 0, 1);
    QCOMPARE(int(block.events.size()), 1);
    QVERIFY(block.is_dirty());
    // This clears the dirty mark set by the first notify(). Without it the final is_dirty() check
    // would fail for the wrong reason.
    block.unlock();

    // After a replacement the old object is gone; a stale object kept aside must not reach the hook.
    std::unique_ptr<KRData::IFace> loose(new_iface(&block, 0, 0x2602));
    block.events.clear();
    // The loose object knows the block but is not the installed one, so neither kind of
    // notification may log an event or mark the block dirty.
    loose->notify(1, 0, 1);
    loose->notify(2, 0, 1);
    QVERIFY(block.events.empty());
    QVERIFY(!block.is_dirty());
}

// The arguments are an index, the first type and the last type: 70 + 63 = 133 is the last one
// allowed, and index 64 would give 134. In contrast to the plain [] lookup, which returns null for
// type 200, get_block() ends the process, so these calls go through diesInChild().
void TstVersions::getBlock()
{
    KRConf conf;
    QVERIFY(conf.get_block(63, 70, 133) == conf.conf()[133]);
    QVERIFY(conf.get_block(0, 2, 2) == conf.conf()[2]);
    QVERIFY(testutil::diesInChild([&] { conf.get_block(64, 70, 133); }));
    // 0xFFFF + 1 would wrap to 0 in 16 bits and look like a valid type, so the sum has to be
    // checked at a wider size.
    QVERIFY(testutil::diesInChild([&] { conf.get_block(0xFFFF, 1, 0xFFFF); }));
    QVERIFY(conf.conf()[200] == nullptr);
}

void TstVersions::setDefaultAll()
{
    KRConf conf(0);
    QCOMPARE(conf.set_default_all(0x2602), 0);
    // The loop stops at 198, so the CRC entry of type 199 is not covered here.
    for (int t = 2; t <= 198; ++t)
        QCOMPARE(uint(conf.conf().crcList[t - 2]), uint(crc16(conf.conf()[uint32_t(t)]->data(),
                                                              conf.conf()[uint32_t(t)]->get_length())));
    QCOMPARE(conf.set_default(3, 0x2603), int(LIB_ERR_GENERAL));
}

void TstVersions::signalRing()
{
    KRConf conf;
    QCOMPARE(conf.signal(207), 0);
    // A code that is still waiting is not queued twice; -1 tells the sender so.
    QCOMPARE(conf.signal(207), -1);
    QCOMPARE(conf.signal(1), 0);
    QCOMPARE(conf.signals_waiting(), 2);
    // Distinct codes fill the ring; a full ring refuses instead of waiting for ever.
    for (uint16_t c = 1000; conf.signals_waiting() < 210; ++c) {
        QVERIFY2(c < 1000 + 210, qPrintable(QStringLiteral("the ring holds %1 signals after %2 sent")
                                                .arg(conf.signals_waiting()).arg(c - 1000 + 2)));
        QCOMPARE(conf.signal(c), 0);
    }
    QCOMPARE(conf.signal(4000), int(LIB_ERR_FULL));
    // The duplicate test comes before the full test: 207 is still waiting, so the answer is -1 and
    // not LIB_ERR_FULL.
    QCOMPARE(conf.signal(207), -1);
}

void TstVersions::validBits()
{
    KRConf conf;
    Conf &c = conf.conf();
    QCOMPARE(c.l_set_valid(5, false), -1);
    QCOMPARE(c.l_set_valid(5, true), 0);
    QCOMPARE(c.is_valid(5), 1);
    QCOMPARE(c.l_set_valid(200, true), int(LIB_ERR_INVALID));
    // Types 2 to 199 are counted, 198 in total, and type 5 has just been made valid.
    QCOMPARE(c.count_invalid(), 197);
    for (int t = 2; t < 200; ++t)
        c.l_set_valid(uint32_t(t), true);
    // allValid is a summary that has to follow the single bits: the last bit set raises it, and
    // clearing one bit drops it.
    QCOMPARE(int(c.allValid), 1);
    c.l_set_valid(7, false);
    QCOMPARE(int(c.allValid), 0);
    // Just type 7 is invalid at this point, but the summary is already 0, so a request for false
    // reports no change.
    QCOMPARE(c.set_valid_all_if_changed(false), -1);
    QCOMPARE(c.set_valid_all(true), 0);
    QCOMPARE(c.is_valid(0), 1);

    // CmpCRC: equal lists validate, a difference clears the bit and names the first type.
    uint16_t crcs[198];
    std::memcpy(crcs, c.crcList, sizeof crcs);
    crcs[10 - 2] ^= 1;
    crcs[12 - 2] ^= 1;
    // Sized for the worst case, in which the CRC of each type from 2 to 199 differs.
    uint8_t changed[198];
    int count = 0;
    QCOMPARE(c.CmpCRC(crcs, changed, &count), 10);
    QCOMPARE(count, 2);
    QCOMPARE(int(changed[0]), 10);
    QCOMPARE(int(changed[1]), 12);
    QCOMPARE(c.is_valid(10), 0);
    QCOMPARE(c.is_valid(11), 1);
    // 200, one past the last type, means that no difference was found. This call also makes types
    // 10 and 12 valid again, which brings allValid back to 1.
    QCOMPARE(c.CmpCRC(c.crcList), 200);
    QCOMPARE(int(c.allValid), 1);
}

// Any non-zero network byte of 0x2600 becomes 1, and 0 stays 0. In the last two rows nothing is
// copied, so the destination keeps its fill byte 0xEE.
void TstVersions::panelRecordFrom2600_data()
{
    QTest::addColumn<uint>("sourceVersion");
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("networkAfter");
    QTest::newRow("networked 7") << 0x2600u << 7 << 0 << 1;
    QTest::newRow("networked 1") << 0x2600u << 1 << 0 << 1;
    QTest::newRow("stand-alone") << 0x2600u << 0 << 0 << 0;
    QTest::newRow("same version") << 0x2601u << 7 << -1 << 0xEE;
    QTest::newRow("from 0x2602") << 0x2602u << 7 << int(LIB_ERR_INVALID) << 0xEE;
}

void TstVersions::panelRecordFrom2600()
{
    QFETCH(uint, sourceVersion);
    QFETCH(int, network);
    QFETCH(int, result);
    QFETCH(int, networkAfter);
    KRConf conf;
    KRConfBlock *block = conf.conf()[2];
    std::unique_ptr<KRData::IFace> src(new_iface(block, 0, uint16_t(sourceVersion)));
    std::unique_ptr<KRData::IFace> dst(new_iface(block, 0, 0x2601));
    // This overwrites the source's version word as well, so copy_from() has to take the version
    // from the object and not from the first two bytes.
    std::memset(src->image(), 0x11, src->length());
    src->image()[5245] = uint8_t(network);
    std::memset(dst->image(), 0xEE, dst->length());
    QCOMPARE(dst->copy_from(*src), result);
    QCOMPARE(int(dst->image()[5245]), networkAfter);
    if (result == 0) {
        // The rest is copied; the version word is its own.
        QCOMPARE(int(dst->image()[0]), 0x01);
        QCOMPARE(int(dst->image()[1]), 0x26);
        QCOMPARE(int(dst->image()[2]), 0x11);
        QCOMPARE(int(dst->image()[5309]), 0x11);
    }
}

void TstVersions::panelBlockTwoSteps()
{
    KRConf conf;
    RecordingBlock block(&conf, &conf.conf(), 2);
    KRData::IFace *old = new_iface(&block, 0, 0x2600);
    uint8_t *img = old->image();
    img[4] = 0x19;          // CPU 0, LIB 0: installed, side 0 and side 1 ZEFA (one bit each)
    img[4 + 52] = 0x07;     // installed, SIB, UPS
    img[5245] = 3;          // networked, 0x2600 style
    block.set_iface(old);
    block.events.clear();
    QCOMPARE(block.update(0x2602), 0);
    QCOMPARE(int(block.events.size()), 2);
    const uint8_t *out = block.data();
    QCOMPARE(int(out[0]), 0x02);
    QCOMPARE(int(out[1]), 0x26);
    // 0x19 has bits 0, 3 and 4 set, 0x29 has bits 0, 3 and 5. Side 1 moves up by one bit, making
    // room for a wider side 0.
    QCOMPARE(int(out[4]), 0x29);
    QCOMPARE(int(out[4 + 52]), 0x0F);      // bits 0-2 kept, board code 1
    // The same byte for CPU 63, with 61 bytes per CPU: 4 + 3843 + 52 = 3899. The test never set
    // it, so board code 1 is also given where nothing is installed.
    QCOMPARE(int(out[4 + 61 * 63 + 52]), 0x08);
    QCOMPARE(int(out[5245]), 1);
}

void TstVersions::chunks()
{
    KRConf conf;
    // 5310 / 1000 is rounded up to 6, and the last chunk holds the remaining 310 bytes. A block
    // without data or a chunk size of 0 gives 0 chunks.
    QCOMPARE(conf.chunk_count(2, 1000), 6);
    QCOMPARE(conf.chunk_count(199, 89856), 1);
    QCOMPARE(conf.chunk_count(1, 1000), 0);
    QCOMPARE(conf.chunk_count(2, 0), 0);
    const uint8_t bytes[3] = {7, 8, 9};
    // 5307 + 3 = 5310 just fits; one byte further is refused as a whole.
    QCOMPARE(conf.write_at(2, bytes, 3, 5307), 1);
    QCOMPARE(conf.write_at(2, bytes, 3, 5308), 0);
    QCOMPARE(conf.write_at(200, bytes, 3, 0), 0);
    uint8_t buf[1000];
    uint32_t n = 0;
    QCOMPARE(conf.read_chunk(2, 5, 1000, buf, &n), 1);
    QCOMPARE(n, 310u);
    // Chunk 5 starts at 5000, so the byte written at 5307 is at index 307.
    QCOMPARE(int(buf[307]), 7);
    QCOMPARE(int(buf[309]), 9);
    QCOMPARE(conf.read_chunk(2, 6, 1000, buf, &n), 0);
    // In 32 bits this chunk's start plus its size wraps to exactly 0, which a plain end check
    // would accept. The range check below has the same trap, as 0xFFFFFFFF + 2 wraps to 1.
    QCOMPARE(conf.read_chunk(2, 0xFFFFFFFFu, 1000, buf, &n), 0);
    QCOMPARE(conf.check_range(2, 5300, 10), 0);
    QCOMPARE(conf.check_range(2, 5300, 11), int(LIB_ERR_RANGE));
    QCOMPARE(conf.check_range(2, 0xFFFFFFFFu, 2), int(LIB_ERR_RANGE));
    QVERIFY(conf.data_block(1) == nullptr);
    QVERIFY(conf.data_block(200) == nullptr);
    QVERIFY(conf.data_block(199) == conf.conf()[199]);
}

namespace {
// The callback lambda captures nothing, so it hands its code back through this variable.
uint16_t lastUserCode = 0;
}

void TstVersions::userCallback()
{
    KRConf conf;
    conf.notify_user(5); // none set: nothing happens
    conf.set_user_callback([](uint16_t code) { lastUserCode = code; });
    conf.notify_user(42);
    QCOMPARE(int(lastUserCode), 42);
    QCOMPARE(conf.user_value(), 0u);
}

// Runs the tests without creating an application object. The .moc include that follows is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstVersions)
#include "tst_versions.moc"
