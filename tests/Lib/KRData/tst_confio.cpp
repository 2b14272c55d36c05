/*
 * Tests reading and writing a whole configuration image as a file or a memory buffer in three
 * formats: v3 and v2, which frame each block with type, length and CRC, and v1, which is a bare
 * sequence of images and CRCs. Helper functions build such files byte by byte, independently of
 * the exporter, and the tests import them into a fresh configuration and compare blocks, CRC list,
 * version, model, return code and log text. Exports are checked against fixed sizes and offsets
 * and by importing them again. An import counts as successful when it returns 0 or -1. The tests
 * share one temporary folder and the global debug log, which is redirected to a file where its
 * messages matter.
 */
#include <QtTest>
#include <QFileInfo>

#include "krfixtures.h"
#include "testutil.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/deviceprog.h"
#include "OS/debuglog.h"
#include "OS/result.h"

using namespace KRData;

namespace {

// Image lengths by dataType at 0x2602; device records are 29,402 bytes at 0x2600 and 0x2601.
int lengthOf(int type, int version = 0x2602)
{
    // Each test is reached only when the ones before it failed, so a branch covers the types from
    // the previous limit up: 6 to 69 is one block for each of 64 CPUs, and 70 to 133 and 134 to
    // 197 are 64 blocks each. Valid arguments end at 199, which falls through to the last line.
    if (type < 2)
        return 4;
    if (type == 2)
        return 5310;
    if (type == 3)
        return 1500;
    if (type == 4)
        return 64000;
    if (type == 5)
        return 52800;
    if (type <= 69)
        return 5200;
    // The only length that depends on the version. A block is a 2-byte header and 700 records: 2 +
    // 700 * 43 = 30102 at 0x2602 and 2 + 700 * 42 = 29402 before.
    if (type <= 133)
        return version == 0x2602 ? 30102 : 29402;
    if (type <= 197)
        return 22402;
    if (type == 198)
        return 5760;
    return 89856;
}

// Built with shifts, so the result is little-endian on any host. Bits above the lowest 16 are
// dropped.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

QByteArray le32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Four upper-case digits with leading zeros, the form in which the import logs a CRC.
QByteArray hex4(uint16_t v)
{
    return QByteArray::number(v, 16).toUpper().rightJustified(4, '0');
}

// 8 bytes: magic, version, number of records and model. The count is a single byte; the full set
// of 198 records is 0xC6.
QByteArray v3Header(int version, int count, int model)
{
    return QByteArray("\x4F\x2A\x4B\x28", 4) + le16(version) + char(count) + char(model);
}

// Like the v3 header but with another magic and without the model, so the first record starts at
// byte 7 and not at 8.
QByteArray v2Header(int version, int count)
{
    return QByteArray("\xAD\xDE\x5A\xA5", 4) + le16(version) + char(count);
}

// A prefix of 7 bytes (type, 32-bit length, 16-bit CRC) and the image. The CRC covers the image
// alone, so a changed type or length is not noticed by the CRC; the import has to catch those in
// other ways.
QByteArray record(int type, const QByteArray &image)
{
    return char(type) + le32(uint32_t(image.size())) + le16(testutil::crc16Modbus(image)) + image;
}

// Deterministic filler bytes.
QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    // The generator relies on unsigned 32-bit overflow. The constants must stay as they are: the
    // stored seed files that fuzzSeeds compares byte for byte contain this output.
    uint32_t x = uint32_t(seed) * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte because the low bits of such a generator repeat after a short period.
        b[i] = char(x >> 24);
    }
    return b;
}

// A 0x2600/0x2601 panel-wide record: version word, model, CPU 0 installed with LIB 0 byte `lib0`.
QByteArray oldPanelRecord(int version, int model, uint8_t lib0, uint8_t network = 0)
{
    QByteArray b(5310, '\0');
    b.replace(0, 2, le16(version));
    // The entry of CPU c starts at 4 + 61 * c and has its installed flag 52 bytes further on; the
    // entry's first byte belongs to LIB 0.
    b[4 + 52] = 0x01;          // CPU 0 installed, no board code
    b[4] = char(lib0);         // CPU 0, LIB 0, byte 0
    b[5245] = char(network);
    b[5246] = char(model);
    return b;
}

// A 0x2600/0x2601 device block: header (CPU 0, LIB 0) and record 0 with the given code and type bytes.
QByteArray oldDeviceBlock(uint8_t code, uint8_t typeByte)
{
    QByteArray b(29402, '\0');
    b[0] = 0;
    b[1] = 0;
    // The parts add up to the old record size: 2 + 1 + 1 + 2 + 4 + 32 = 42. Lengths are passed
    // explicitly because a zero byte inside a literal would otherwise end it.
    const QByteArray rec = QByteArray("\x0C\x80", 2) + char(code) + char(typeByte) + QByteArray("\x05\x00", 2) +
                           QByteArray("\x01\x02\x03\x04", 4) + QByteArray(32, '\x11');
    b.replace(2, 42, rec);
    return b;
}

// A v1 file: the images of dataType 2 to 198 at `version`, each followed by its CRC.
QByteArray v1File(const QByteArray &panel, int version, const QByteArray &device70)
{
    // A v1 file has no header and no lengths; where a block starts follows from the lengths of the
    // blocks before it at the given version. This helper stops at dataType 198, so it makes files
    // without block 199.
    QByteArray f = panel + le16(testutil::crc16Modbus(panel));
    for (int t = 3; t <= 198; ++t) {
        QByteArray img(lengthOf(t, version), '\0');
        // Must come before the range test below, which would otherwise mark the caller's block 70
        // as unassigned. The other board blocks need the 0xFF header because a header of two zeros
        // would claim CPU 0, LIB 0 for each of them.
        if (t == 70)
            img = device70;
        else if (t >= 70 && t <= 197)
            img[0] = img[1] = char(0xFF); // unassigned board blocks
        f += img + le16(testutil::crc16Modbus(img));
    }
    return f;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Replaces earlier content. The comparison of sizes makes a short write count as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The import and export functions take a plain char path. Call constData() on the result within
// the same expression: the array is a temporary and is gone at the end of the statement.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A model 0 image with devices, device names and a zone name.
void populate(KRConf &conf)
{
    // A failing check in here leaves only this function; the calling test goes on with whatever
    // has been set up so far.
    QCOMPARE(conf.init_model(0), 0);
    // The device block that serves CPU 0, LIB 0. Its number must lie below 64 because it is added
    // to dataType 70 below.
    const uint8_t b = conf.get_device_prog_id(0, 0);
    QVERIFY(b < 64);
    for (uint16_t i = 0; i < 10; ++i) {
        // Ten points that differ in each field used. For i = 7: address 8, module flag and side
        // flag set, point type 42, zone 8. Points 0 to 4 lack the module flag and have type 2; odd
        // i set the side flag.
        DeviceProgRec r = DeviceProgRec::empty();
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(i + 1);
        r.b[DeviceProgRec::OFF_FLAGS] = uint8_t((i >= 5 ? DeviceProgRec::FLAG_MODULE : 0) |
                                               (i % 2 ? DeviceProgRec::FLAG_SIDE : 0));
        r.set_point_type(i >= 5 ? 42 : 2);
        r.b[DeviceProgRec::OFF_ZONE] = uint8_t(i + 1);
        QCOMPARE(conf.set_data(70u + b, r.b, DeviceProgRec::SIZE, DeviceProgImage::record_offset(i)), 0);
        QCOMPARE(conf.set_device_name(b, i, qPrintable(QStringLiteral("Point %1").arg(i))), 0);
    }
    QCOMPARE(conf.set_data(4, "Stairs", 6, 32), 0);
    QCOMPARE(conf.count_devices(b), 10);
}

// The v3 records of a file as (offset, length) pairs.
QVector<QPair<int, int>> recordsOf(const QByteArray &file)
{
    // Starts at 8, so it fits v3 files only. A record is 7 + length bytes: the first one, with
    // 5310 bytes, covers 8 to 5324 and the next starts at 5325. Fewer than 7 bytes left at the end
    // are not reported as a record.
    QVector<QPair<int, int>> out;
    int pos = 8;
    while (pos + 7 <= file.size()) {
        // A length past the end takes the rest of the file, so that the walk ends.
        const quint32 len = qFromLittleEndian<quint32>(file.constData() + pos + 1);
        // Calculated in 64 bits, since 7 + 0xFFFFFFFF would wrap to 6 in 32 bits and the walk
        // would continue inside the record.
        const int size = int(qMin<qint64>(7 + qint64(len), file.size() - pos));
        out.append({pos, size});
        pos += size;
    }
    return out;
}

// Sends the debug log to a file for the lifetime of the object.
class LogCapture
{
public:
    // Removes the file of an earlier row first, so text() holds just what was logged since
    // construction.
    explicit LogCapture(const QString &path) : m_path(path)
    {
        QFile::remove(path);
        os_DbgLog().setFile(encoded(path).constData(), true);
    }
    // Detaches the log from the file, so later tests do not keep writing into it.
    ~LogCapture() { os_DbgLog().setFile(nullptr, false); }
    QByteArray text()
    {
        // Lines still held in the log's buffer would be missing from the file read next.
        os_DbgLog().flush();
        return readAll(m_path);
    }

private:
    QString m_path;
};

} // namespace

// Slots ending in _data supply the rows of the slot with the same name. The sizes and offsets used
// as expected values follow from the block lengths at version 0x2602, so they change together with
// lengthOf when a block grows.
class TstConfIO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void exportHeader_data();
    void exportHeader();
    void exportRecordFraming_data();
    void exportRecordFraming();
    void roundTrip_data();
    void roundTrip();
    void recordsInAnyOrder();
    void importErrors_data();
    void importErrors();
    void failedImportKeepsBlocksRead();
    void v2At2601Upgraded();
    void v1At2600Upgraded();
    void upgradeCheckReactsOnceForAllBoards();
    void exportUsesObjectVersion();
    void memoryImportArguments();
    void exportErrors();
    void exportFailureRemovesPartialFile();
    void v1Writer();
    void readCfgModel_data();
    void readCfgModel();
    void progress();
    void fuzzSeeds();

private:
    // Deleted with its files when the test object goes. Rows of one test reuse the same file
    // names, so a test that needs a file to be absent removes it first.
    QTemporaryDir m_dir;
    std::unique_ptr<KRConf> m_model0; // exported once for the framing rows
    // The exported bytes of m_model0, filled together with it by the first framing row.
    QByteArray m_model0File;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TstConfIO::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every import and export writes some 600 debug lines.
    os_DbgLog().setConsole(false);
}

void TstConfIO::exportHeader_data()
{
    // 15 bytes: the 8-byte file header and the 7-byte prefix of the first record. Count and length
    // in little-endian: 0xC6 = 198 and 0x14BE = 5310. The CRC differs between the rows because the
    // panel-wide block itself depends on the model.
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("head");
    // magic, version 0x2602, 198 records, model; record of dataType 2: type, length 5310, CRC.
    QTest::newRow("model 0") << 0 << QByteArray("\x4F\x2A\x4B\x28\x02\x26\xC6\x00" "\x02\xBE\x14\x00\x00\x87\x70", 15);
    QTest::newRow("model 10") << 10 << QByteArray("\x4F\x2A\x4B\x28\x02\x26\xC6\x0A" "\x02\xBE\x14\x00\x00\xD7\xF6", 15);
}

void TstConfIO::exportHeader()
{
    QFETCH(int, model);
    QFETCH(QByteArray, head);
    KRConf conf;
    QCOMPARE(conf.init_model(model), 0);
    const QString out = path("head.bin");
    QCOMPARE(export_cfg(&conf, encoded(out).constData()), 0);
    const QByteArray file = readAll(out);
    // 8 header bytes, 198 prefixes of 7 bytes (1386) and 3,912,282 bytes of images for dataType 2
    // to 199; types 0 and 1 are not exported.
    QCOMPARE(file.size(), 3913676);
    QCOMPARE(file.left(15), head);
    QCOMPARE(file.mid(15, 5310), blockBytes(conf, 2));
    // The same file made in memory.
    std::vector<uint8_t> bytes{1, 2, 3};
    QCOMPARE(export_cfg_data(&conf, bytes), 0);
    QVERIFY(QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())) == file);
}

void TstConfIO::exportRecordFraming_data()
{
    // Each offset is the one before plus 7 and the length of that block. From block 2 to 3: 8 + 7
    // + 5310 = 5325; from 6 to 69: 123646 + 63 * 5207 = 451687. The rows take the first and last
    // block of each group, so a wrong length anywhere shifts a later row.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("framing"); // dataType and length
    QTest::newRow("2") << 2 << 8 << QByteArray("\x02\xBE\x14\x00\x00", 5);
    QTest::newRow("3") << 3 << 5325 << QByteArray("\x03\xDC\x05\x00\x00", 5);
    QTest::newRow("4") << 4 << 6832 << QByteArray("\x04\x00\xFA\x00\x00", 5);
    QTest::newRow("5") << 5 << 70839 << QByteArray("\x05\x40\xCE\x00\x00", 5);
    QTest::newRow("6") << 6 << 123646 << QByteArray("\x06\x50\x14\x00\x00", 5);
    QTest::newRow("69") << 69 << 451687 << QByteArray("\x45\x50\x14\x00\x00", 5);
    QTest::newRow("70") << 70 << 456894 << QByteArray("\x46\x96\x75\x00\x00", 5);
    QTest::newRow("133") << 133 << 2353761 << QByteArray("\x85\x96\x75\x00\x00", 5);
    QTest::newRow("134") << 134 << 2383870 << QByteArray("\x86\x82\x57\x00\x00", 5);
    QTest::newRow("197") << 197 << 3795637 << QByteArray("\xC5\x82\x57\x00\x00", 5);
    QTest::newRow("198") << 198 << 3818046 << QByteArray("\xC6\x80\x16\x00\x00", 5);
    QTest::newRow("199") << 199 << 3823813 << QByteArray("\xC7\x00\x5F\x01\x00", 5);
}

void TstConfIO::exportRecordFraming()
{
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(QByteArray, framing);
    // The first row to run builds the file and the others reuse it, since an export is close to 4
    // MB. Later rows must therefore not modify m_model0.
    if (!m_model0) {
        m_model0 = std::make_unique<KRConf>();
        QCOMPARE(m_model0->init_model(0), 0);
        const QString out = path("framing.bin");
        QCOMPARE(export_cfg(m_model0.get(), encoded(out).constData()), 0);
        m_model0File = readAll(out);
        QCOMPARE(m_model0File.size(), 3913676);
    }
    const QByteArray &file = m_model0File;
    const QByteArray image = blockBytes(*m_model0, type);
    QCOMPARE(image.size(), lengthOf(type));
    QCOMPARE(file.mid(offset, 5), framing);
    QCOMPARE(file.mid(offset + 5, 2), le16(testutil::crc16Modbus(image)));
    QCOMPARE(file.mid(offset + 7, image.size()), image);
    // Block 199 is the last record; its image has to end exactly where the file does.
    if (type == 199)
        QCOMPARE(offset + 7 + image.size(), file.size());
}

void TstConfIO::roundTrip_data()
{
    // The third row adds devices, names and a zone, so that data beyond the defaults makes the
    // trip too.
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("devices");
    QTest::newRow("model 0 defaults") << 0 << false;
    QTest::newRow("model 10 defaults") << 10 << false;
    QTest::newRow("model 0 with devices and names") << 0 << true;
}

void TstConfIO::roundTrip()
{
    QFETCH(int, model);
    QFETCH(bool, devices);
    KRConf source;
    if (devices)
        populate(source);
    else
        QCOMPARE(source.init_model(model), 0);
    const QString first = path("rt1.bin"), second = path("rt2.bin");
    QCOMPARE(export_cfg(&source, encoded(first).constData()), 0);

    KRConf target;
    // Model 255 means none set. Starting there, the model compared below can only have come from
    // the file.
    QCOMPARE(target.init_model(255), 0);
    const int rc = import_cfg(&target, encoded(first).constData());
    // Both results mean success here, and the message shows the actual code when it is another
    // one.
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    QCOMPARE(target.model(), model);
    QCOMPARE(target.conf().count_invalid(), 0);
    for (int t = 2; t <= 199; ++t) {
        QCOMPARE(target.conf()[uint32_t(t)]->get_version(), uint16_t(0x2602));
        QCOMPARE(blockBytes(target, t), blockBytes(source, t));
        // The CRC list is kept apart from the images, so equal images do not prove that it was
        // brought up to date.
        QCOMPARE(target.conf().crc(uint32_t(t)), source.conf().crc(uint32_t(t)));
    }
    if (devices)
        QCOMPARE(target.count_devices(target.get_device_prog_id(0, 0)), 10);

    // Exporting what was imported has to give the same file byte for byte, which also covers
    // header and framing.
    QCOMPARE(export_cfg(&target, encoded(second).constData()), 0);
    QCOMPARE(readAll(second), readAll(first));

    // From memory: the same image and CRC list.
    const QByteArray bytes = readAll(first);
    KRConf fromMemory;
    QCOMPARE(fromMemory.init_model(255), 0);
    // The two ways in must agree even on which of the success codes they return, hence the
    // comparison with rc instead of a range.
    QCOMPARE(import_cfg_data(&fromMemory, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())),
             rc);
    for (int t = 2; t <= 199; ++t) {
        QCOMPARE(blockBytes(fromMemory, t), blockBytes(target, t));
        QCOMPARE(fromMemory.conf().crc(uint32_t(t)), target.conf().crc(uint32_t(t)));
    }
}

void TstConfIO::recordsInAnyOrder()
{
    KRConf source;
    populate(source);
    const QString out = path("order.bin");
    QCOMPARE(export_cfg(&source, encoded(out).constData()), 0);
    const QByteArray file = readAll(out);

    // The records in reverse order (199 first, the panel-wide record last); no record of block 5.
    const auto recs = recordsOf(file);
    // Makes sure that the walk found the full set; otherwise the reordered file would lack blocks
    // without this test noticing.
    QCOMPARE(recs.size(), 198);
    QByteArray body;
    for (int i = recs.size() - 1; i >= 0; --i)
        if (file[recs[i].first] != char(5))
            body += file.mid(recs[i].first, recs[i].second);
    // The count must match what is left after dropping block 5: with 198 the import would report
    // too few blocks, and with less it would complain about extra bytes.
    const QByteArray reordered = v3Header(0x2602, 197, 0) + body;
    const QString in = path("reordered.bin");
    QVERIFY(writeAll(in, reordered));

    KRConf target;
    QCOMPARE(target.init_model(255), 0);
    QCOMPARE(target.set_data(5, "\x77", 1, 100), 0); // block 5 keeps what it held
    // Taken after the byte at 100 was set, so the later comparison tells a block that was left
    // alone from one reset to defaults.
    const QByteArray block5 = blockBytes(target, 5);
    const int rc = import_cfg(&target, encoded(in).constData());
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    QCOMPARE(blockBytes(target, 5), block5);
    for (int t = 2; t <= 199; ++t)
        if (t != 5)
            QCOMPARE(blockBytes(target, t), blockBytes(source, t));
    // Device blocks came before the panel-wide block here, yet the devices still have to be found,
    // so the index may not depend on the order of the records.
    QCOMPARE(target.count_devices(target.get_device_prog_id(0, 0)), 10);
}

void TstConfIO::importErrors_data()
{
    // The last column tells whether a good record comes before the fault. Records are installed as
    // they are read, so such a record stays in place even though the import as a whole fails.
    QTest::addColumn<QByteArray>("file"); // "<missing>" for no file
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<bool>("installs"); // records before the fault are installed

    const QByteArray zones = pattern(1500, 1);
    const QByteArray zoneRec = record(3, zones);
    QByteArray flipped = zoneRec;
    // Skips the 7-byte prefix and changes one bit of image byte 700, so type, length and stored
    // CRC stay valid.
    flipped[7 + 700] = char(flipped[7 + 700] ^ 0x01);
    QByteArray badCrc = zoneRec;
    // Byte 5 is the low byte of the stored CRC; here the image is intact and the CRC is wrong.
    badCrc[5] = char(badCrc[5] ^ 0x80);
    const QByteArray panel2601 = oldPanelRecord(0x2601, 0, 0x19);
    // The wrong CRC belongs to the first block, so nothing is installed.
    QByteArray v1CrcFlipped = panel2601 + le16(testutil::crc16Modbus(panel2601) ^ 0x0100);

    QTest::newRow("missing file") << QByteArray("<missing>") << 1008 << QByteArray("non found\n") << false;
    QTest::newRow("empty file") << QByteArray() << 1015 << QByteArray("errore lettura\n") << false;
    QTest::newRow("7 bytes") << v3Header(0x2602, 0, 0).left(7) << 1015 << QByteArray("errore lettura\n") << false;
    QTest::newRow("v3 count 3, 2 records") << v3Header(0x2602, 3, 0) + zoneRec + record(0, pattern(4, 2)) << 1005
                                           << QByteArray("too few blocks (2 < 3)\n") << true;
    // A prefix cut short counts as a missing record, so this is reported as too few blocks with
    // 1005, while an image cut short further down is a read error, 1015.
    QTest::newRow("v3 record header cut") << v3Header(0x2602, 1, 0) + zoneRec.left(4) << 1005
                                          << QByteArray("too few blocks (0 < 1)\n") << false;
    QTest::newRow("v2 count 2, 1 record") << v2Header(0x2602, 2) + zoneRec << 1005
                                          << QByteArray("too few blocks (1 < 2)\n") << true;
    // A count lowered or a dataType changed would drop or overwrite a block.
    QTest::newRow("v3 count 1, 2 records") << v3Header(0x2602, 1, 0) + zoneRec + record(5, pattern(52800, 5)) << 1005
                                           << QByteArray("52807 bytes after 1 blocks\n") << true;
    QTest::newRow("v3, one byte after the records") << v3Header(0x2602, 1, 0) + zoneRec + '\0' << 1005
                                                    << QByteArray("1 bytes after 1 blocks\n") << true;
    QTest::newRow("v2, one byte after the records") << v2Header(0x2602, 1) + zoneRec + '\xFF' << 1005
                                                    << QByteArray("1 bytes after 1 blocks\n") << true;
    QTest::newRow("v3 block 3 twice") << v3Header(0x2602, 2, 0) + zoneRec + record(3, pattern(1500, 2)) << 1005
                                      << QByteArray("dataType 3 twice\n") << true;
    // The two copies do not follow each other, so remembering just the previous type would not be
    // enough to detect the repeat.
    QTest::newRow("v2 block 70 twice, another between")
        << v2Header(0x2602, 3) + record(70, pattern(30102, 6)) + zoneRec + record(70, pattern(30102, 7)) << 1005
        << QByteArray("dataType 70 twice\n") << true;
    QTest::newRow("v3 block 0 twice") << v3Header(0x2602, 2, 0) + record(0, pattern(4, 2)) + record(0, pattern(4, 2))
                                      << 1005 << QByteArray("dataType 0 twice\n") << true;
    QTest::newRow("v3 image cut") << v3Header(0x2602, 1, 0) + zoneRec.left(7 + 1499) << 1015
                                  << QByteArray("Can't read\n") << false;
    QTest::newRow("dataType 220") << v3Header(0x2602, 1, 0) + record(220, zones) << 1005
                                  << QByteArray("invalid datatype (220)\n") << false;
    QTest::newRow("dataType 200") << v3Header(0x2602, 1, 0) + record(200, pattern(4, 3)) << 1005
                                  << QByteArray("invalid datatype (200)\n") << false;
    // The length in the record has to equal the length that the block has at the version in the
    // header, even though CRC and image agree with each other here.
    QTest::newRow("dataType 3, length 1499") << v3Header(0x2602, 1, 0) + record(3, zones.left(1499)) << 1000
                                             << QByteArray("Size mismatch (1500 != 1499)\n") << false;
    // The length is logged as a signed number, hence -1. It is refused by comparison with the
    // expected 1500 and not because bytes are missing.
    QTest::newRow("dataType 3, length 0xFFFFFFFF")
        << v3Header(0x2602, 1, 0) + QByteArray("\x03\xFF\xFF\xFF\xFF\x00\x00", 7) << 1000
        << QByteArray("Size mismatch (1500 != -1)\n") << false;
    // The version in the header decides: a block with the length of 0x2602 is wrong in a file that
    // says 0x2601.
    QTest::newRow("v2 device block at 0x2602 length, header 0x2601")
        << v2Header(0x2601, 1) + record(70, pattern(30102, 4)) << 1000 << QByteArray("Size mismatch (29402 != 30102)\n") << false;
    QTest::newRow("version 0x2603") << v3Header(0x2603, 1, 0) + zoneRec << 1003 << QByteArray("KRData::new_iface FAIL\n") << false;
    QTest::newRow("flipped image byte") << v3Header(0x2602, 1, 0) + flipped << 1018
                                        << "Crc err (" + hex4(testutil::crc16Modbus(flipped.mid(7))) + " != " + hex4(testutil::crc16Modbus(zones)) + ")\n"
                                        << false;
    QTest::newRow("flipped CRC byte") << v2Header(0x2602, 1) + badCrc << 1018 << QByteArray("Crc err (") << false;
    // Without one of the two magics a file is taken as v1, and its first two bytes are then the
    // version word of the panel-wide block. 0x2602 does not exist in that format.
    QTest::newRow("v1, version word 0x2602") << oldPanelRecord(0x2602, 0, 0x01) + QByteArray(2, '\0') << 1005
                                              << QByteArray("KRData VERSION 0x2602 invalid for bin v1\n") << false;
    // Long enough for a whole panel-wide block, so the result comes from the version check and not
    // from a short read.
    QTest::newRow("v1, version word 0") << QByteArray(6000, '\0') << 1005
                                         << QByteArray("KRData VERSION 0x0000 invalid for bin v1\n") << false;
    // Block 2 with its CRC is complete and stays installed; the file ends 100 bytes into the next
    // one.
    QTest::newRow("v1, cut after block 2") << panel2601 + le16(testutil::crc16Modbus(panel2601)) + zones.left(100) << 1015
                                           << QByteArray("Can't read\n") << true;
    // Only one of the two CRC bytes is there, so the block cannot be checked and is not installed.
    QTest::newRow("v1, CRC of block 2 missing") << panel2601 + "\x01" << 1015 << QByteArray("Can't read\n") << false;
    QTest::newRow("v1, flipped CRC") << v1CrcFlipped << 1018 << QByteArray("Crc err (") << false;
}

void TstConfIO::importErrors()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(QByteArray, logged);
    QFETCH(bool, installs);

    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    // Valid bits set, as after a good import, so that the failing one has bits to clear.
    conf.conf().set_valid_all(true);
    // Copies all 200 blocks, including types 0 and 1, because some rows carry records of those
    // types as well.
    std::vector<QByteArray> before;
    for (int t = 0; t < 200; ++t)
        before.push_back(blockBytes(conf, t));

    const QString in = path("error.bin");
    // Removes the file of the row before; without this the row for a missing file would read that
    // one.
    QFile::remove(in);
    if (file != "<missing>")
        QVERIFY(writeAll(in, file));
    LogCapture log(path("error.log"));
    QCOMPARE(import_cfg(&conf, encoded(in).constData()), result);
    const QByteArray text = log.text();
    QVERIFY2(text.contains(logged), text.right(600).constData());

    // A failed import clears the valid bits of all 198 blocks from dataType 2 on, also when the
    // file was never opened or some records were good.
    QCOMPARE(conf.conf().count_invalid(), 198);
    // The model in the header of a failed file must not be taken over.
    QCOMPARE(conf.model(), 255);
    if (!installs)
        for (int t = 0; t < 200; ++t)
            QCOMPARE(blockBytes(conf, t), before[size_t(t)]);

    // The same bytes from memory: the same result and the same message.
    if (file == "<missing>")
        return;
    // Starts from the same defaults as `conf`, so the block comparison at the end holds for the
    // rows that install something too.
    KRConf fromMemory;
    QCOMPARE(fromMemory.init_model(255), 0);
    // Takes the global log over from the first capture, whose text has already been read into a
    // variable.
    LogCapture memoryLog(path("error-memory.log"));
    QCOMPARE(import_cfg_data(&fromMemory, reinterpret_cast<const uint8_t *>(file.constData()), size_t(file.size())),
             result);
    const QByteArray memoryText = memoryLog.text();
    QVERIFY2(memoryText.contains(logged), memoryText.right(600).constData());
    for (int t = 0; t < 200; ++t)
        QCOMPARE(blockBytes(fromMemory, t), blockBytes(conf, t));
}

void TstConfIO::failedImportKeepsBlocksRead()
{
    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    const QByteArray block5 = blockBytes(conf, 5);
    // Board block 10 assigned to CPU 0, LIB 0 with one device, and zone programming; the third of
    // three records is missing.
    QByteArray dev = blockBytes(conf, 80);
    // The first two bytes of a board block name its CPU and LIB, both 0-based. DataType 80 is
    // board block 80 - 70 = 10.
    dev[0] = 0;
    dev[1] = 0;
    DeviceProgRec r = DeviceProgRec::empty();
    r.b[DeviceProgRec::OFF_ADDRESS] = 7;
    r.set_point_type(2);
    // Record 0 follows the 2-byte header and is 43 bytes long at 0x2602.
    dev.replace(2, 43, QByteArray(reinterpret_cast<const char *>(r.b), 43));
    const QByteArray zones = pattern(1500, 9);
    const QString in = path("partial.bin");
    // The header promises three records and two follow, so the failure comes after both were
    // installed.
    QVERIFY(writeAll(in, v3Header(0x2602, 3, 0) + record(3, zones) + record(80, dev)));

    QCOMPARE(import_cfg(&conf, encoded(in).constData()), 1005);
    QCOMPARE(blockBytes(conf, 3), zones);
    QCOMPARE(blockBytes(conf, 80), dev);
    QCOMPARE(blockBytes(conf, 5), block5);
    QCOMPARE(conf.conf().count_invalid(), 198);
    // post_load did not run (the model stays unset), but the device index follows the blocks read.
    QCOMPARE(conf.model(), 255);
    QCOMPARE(conf.get_device_prog_id(0, 0), uint8_t(10));
    // The CRC list follows each installed block and does not wait for the import to succeed.
    QCOMPARE(conf.conf().crc(3), testutil::crc16Modbus(zones));
}

void TstConfIO::v2At2601Upgraded()
{
    const QByteArray panel = oldPanelRecord(0x2601, 0, 0x19);
    // One record with code byte 0x02 and type byte 0xC5, to be followed through the conversion
    // below.
    const QByteArray dev = oldDeviceBlock(0x02, 0xC5);
    const QString in = path("v2.bin");
    QVERIFY(writeAll(in, v2Header(0x2601, 2) + record(2, panel) + record(70, dev)));

    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    const int rc = import_cfg(&conf, encoded(in).constData());
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    QCOMPARE(conf.model(), 0);
    // Includes the blocks that the file does not contain: afterwards there may be no mix of
    // versions, since an export refuses one.
    for (int t = 2; t <= 199; ++t)
        QCOMPARE(conf.conf()[uint32_t(t)]->get_version(), uint16_t(0x2602));

    const QByteArray krx = blockBytes(conf, 2);
    QCOMPARE(krx.left(2), QByteArray("\x02\x26", 2));
    // The byte was 0x19 in the file; the upgrade rewrites it as 0x29.
    QCOMPARE(uint8_t(krx[4]), uint8_t(0x29)); // LIB 0: installed, ZEFA on both sides
    // The board code is in bits 3 and up of the CPU's flag byte. Shifting by 3 drops the low bits
    // with the installed flag, so CPU 0 and the CPUs that are not installed can be compared alike.
    for (int c = 0; c < 64; ++c)
        QCOMPARE(uint8_t(krx[4 + 61 * c + 52]) >> 3, 1); // board code 1

    const QByteArray device = blockBytes(conf, 70);
    QCOMPARE(device.size(), 30102);
    // The code grows from one byte to two, 02 40, read back as 0x4002 below; the type byte 0xC5
    // becomes 0x45; the remaining bytes move up by one. Header and record now take 2 + 43 = 45
    // bytes.
    const QByteArray want = QByteArray("\x00\x00" "\x0C\x80\x02\x40\x45\x05\x00\x01\x02\x03\x04", 13) + QByteArray(32, '\x11');
    QCOMPARE(device.left(45), want);
    // The next record has to stay empty. Records moved with the old step of 42 bytes would leave
    // remains of record 0 here.
    QCOMPARE(device.mid(45, 43), QByteArray(43, '\0'));
    QCOMPARE(conf.get_device_prog_id(0, 0), uint8_t(0));
    QCOMPARE(conf.get_device_code(0, 0), 0x4002);
}

// The board check after an upgrade releases and labels every board block; their reactions are
// held and run once at its end, not once per block (the device index rebuilt once).
void TstConfIO::upgradeCheckReactsOnceForAllBoards()
{
    // A network with CPUs 0 to 7, LIB 0 installed on each; the file holds the board of CPU 0 alone,
    // so the check assigns a block to each of the other seven.
    QByteArray panel = oldPanelRecord(0x2601, 0, 0x19, 1);
    // CPU 0 was set up by the helper. Each further CPU gets the same LIB 0 byte and its installed
    // flag, 61 bytes after the one before.
    for (int c = 1; c < 8; ++c) {
        panel[4 + 61 * c] = char(0x19);
        panel[4 + 61 * c + 52] = 0x01;
    }
    const QString in = path("v2-zones.bin");
    QVERIFY(writeAll(in, v2Header(0x2601, 2) + record(2, panel) + record(70, oldDeviceBlock(0x02, 0xC5))));

    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    LogCapture log(path("v2-zones.log"));
    const int rc = import_cfg(&conf, encoded(in).constData());
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    // One zone update after the check, one at the end of the load.
    QCOMPARE(log.text().count("Inizio aggiornamento stato zone\n"), 2);
    QCOMPARE(conf.get_device_prog_id(0, 0), uint8_t(0));
    QCOMPARE(conf.get_device_code(0, 0), 0x4002);
    // The free blocks are handed out in ascending order, so CPU c gets block c. Block 0 stays with
    // CPU 0, whose device came from the file.
    for (uint32_t c = 1; c < 8; ++c)
        QCOMPARE(conf.get_device_prog_id(c, 0), uint8_t(c));
}

void TstConfIO::v1At2600Upgraded()
{
    const QByteArray panel = oldPanelRecord(0x2600, 0, 0x11, 7); // LIB 0: installed, side 1 ZEFA
    const QString in = path("v1.bin");
    const QByteArray file = v1File(panel, 0x2600, oldDeviceBlock(0x03, 0x41));
    // Checks the helper itself: 197 images at the lengths of 0x2600 and two CRC bytes for each.
    QCOMPARE(file.size(), 3778020);
    // In v1 the extra bytes are accepted, whereas a v2 or v3 file with even one byte too many is
    // refused.
    QVERIFY(writeAll(in, file + "trailing bytes are ignored"));

    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    LogCapture log(path("v1.log"));
    const int rc = import_cfg(&conf, encoded(in).constData());
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    const QByteArray text = log.text();
    // The log shows that the upgrade goes one version at a time: 0x2600 to 0x2601 and then 0x2601
    // to 0x2602.
    QVERIFY(text.contains("Check KRData_curr::VERSION OK\n"));
    QVERIFY(text.contains("Importing dataype 2 2600 -> 2601\n"));
    QVERIFY(text.contains("Importing dataype 70 2601 -> 2602\n"));

    QCOMPARE(conf.model(), 0);
    const QByteArray krx = blockBytes(conf, 2);
    QCOMPARE(krx.left(2), QByteArray("\x02\x26", 2));
    QCOMPARE(uint8_t(krx[5245]), uint8_t(1)); // networked: any non-zero value becomes 1
    QCOMPARE(conf.network(), uint8_t(1));
    // LIB 0 was 0x11 in the file. Compare the 0x2601 test, where 0x19 becomes 0x29.
    QCOMPARE(uint8_t(krx[4]), uint8_t(0x21));
    QCOMPARE(blockBytes(conf, 70).mid(2, 5), QByteArray("\x0C\x80\x03\x40\x01", 5)); // code 0x4003, type 1, mode 0
}

void TstConfIO::exportUsesObjectVersion()
{
    // A panel-wide record whose version word is off still gives a file that loads.
    KRConf source;
    populate(source);
    // Overwrites the version word inside the image with 0x2601, while the object that holds the
    // image stays at 0x2602.
    QCOMPARE(source.set_data(2, "\x01\x26", 2, 0), 0);
    const QString out = path("word.bin");
    QCOMPARE(export_cfg(&source, encoded(out).constData()), 0);
    const QByteArray file = readAll(out);
    // The header takes its version from the object, while the image is written out unchanged: at
    // 15, after header and prefix, the odd word is still there. Taken from the image instead, the
    // version would call for device blocks of 29402 bytes and the file would not load.
    QCOMPARE(file.mid(4, 2), QByteArray("\x02\x26", 2));
    QCOMPARE(file.mid(15, 2), QByteArray("\x01\x26", 2));

    KRConf target;
    QCOMPARE(target.init_model(255), 0);
    const int rc = import_cfg(&target, encoded(out).constData());
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
    // Compares the device blocks that each side assigned to CPU 0, LIB 0, and does not assume that
    // both picked the same number.
    QCOMPARE(blockBytes(target, 70 + target.get_device_prog_id(0, 0)),
             blockBytes(source, 70 + source.get_device_prog_id(0, 0)));
}

void TstConfIO::memoryImportArguments()
{
    KRConf conf;
    QCOMPARE(conf.init_model(255), 0);
    // A null pointer with a length is an invalid argument, but a null pointer with length 0 is
    // just an empty file and gives the read error an empty file gives.
    QCOMPARE(import_cfg_data(&conf, nullptr, 8), int(LIB_ERR_INVALID));
    QCOMPARE(import_cfg_data(nullptr, reinterpret_cast<const uint8_t *>("12345678"), 8), int(LIB_ERR_INVALID));
    QCOMPARE(import_cfg_data(&conf, nullptr, 0), int(LIB_ERR_READ));
}

void TstConfIO::exportErrors()
{
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    // No path, an empty path and a path that cannot be created share one code; a missing
    // configuration has its own, 1003.
    QCOMPARE(export_cfg(&conf, nullptr), 1008);
    QCOMPARE(export_cfg(&conf, ""), 1008);
    QCOMPARE(export_cfg(&conf, encoded(path("no/such/folder/CFG_IN.BIN")).constData()), 1008);

    QCOMPARE(export_cfg(nullptr, encoded(path("x.bin")).constData()), 1003);

    // A block left at an older record version (an import that failed half-way) would give a file
    // whose record lengths contradict its header: refused before the file is created.
    KRConfBlock *block = conf.conf()[75];
    QVERIFY(block->set_iface(new_iface(block, 0, 0x2601)) == 0);
    const QString out = path("mixed.bin");
    // Removes a possible leftover, so that the check for existence below speaks about this export
    // alone.
    QFile::remove(out);
    QCOMPARE(export_cfg(&conf, encoded(out).constData()), 1003);
    QVERIFY(!QFile::exists(out));
    std::vector<uint8_t> bytes{1, 2, 3};
    QCOMPARE(export_cfg_data(&conf, bytes), 1003);
    // On failure the vector is emptied, so a caller cannot take its old content for an export.
    QVERIFY(bytes.empty());
    QCOMPARE(export_cfg_data(nullptr, bytes), 1003);

#ifdef Q_OS_LINUX
    // On this Linux device opening succeeds and writing fails for lack of space, which reaches the
    // error path after a successful open. The test is skipped where the path is missing or is an
    // ordinary file.
    if (QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile()) {
        KRConf full;
        QCOMPARE(full.init_model(0), 0);
        QCOMPARE(export_cfg(&full, "/dev/full"), 1000);
        // A failed export removes its partial file, as the next test shows; the device node must
        // not fall to that, nor be replaced by an ordinary file.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
#endif
}

void TstConfIO::exportFailureRemovesPartialFile()
{
#ifdef Q_OS_LINUX
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    const QString out = path("partial-out.bin");
    // The target exists beforehand, so the final check also covers that a failed export leaves no
    // old file that could pass for the new one.
    QVERIFY(writeAll(out, "an older CFG_IN.BIN"));

    // Writes beyond 1 MB fail (EFBIG) instead of raising SIGXFSZ.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // 1 << 20 is 1,048,576 bytes, well below the 3.9 MB of an export, so the failure comes in the
    // middle. Only the soft limit is lowered, which lets the process raise it again afterwards.
    small.rlim_cur = 1 << 20;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int rc = export_cfg(&conf, encoded(out).constData());
    // Limit and signal handler are restored before the result is checked. A failing QCOMPARE
    // leaves the function at once, and the tests after it would then run with the 1 MB limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(rc, 1000);
    QVERIFY(!QFile::exists(out));
#else
    QSKIP("needs RLIMIT_FSIZE");
#endif
}

void TstConfIO::v1Writer()
{
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    const QString out = path("v1out.bin");
    QCOMPARE(export_bin_v1(&conf, encoded(out).constData()), 0);
    const QByteArray file = readAll(out);
    // 3,912,282 bytes of images plus 198 CRCs of 2 bytes. Unlike v1File above, the writer also
    // includes block 199.
    QCOMPARE(file.size(), 3912678); // images and CRCs of dataType 2 to 199
    QCOMPARE(file.left(5310), blockBytes(conf, 2));
    QCOMPARE(file.mid(5310, 2), QByteArray("\x87\x70", 2));
    QCOMPARE(file.mid(5312, 1500), blockBytes(conf, 3));
    const QByteArray index = blockBytes(conf, 199);
    // Counted from the end: the last 2 bytes are the CRC, with the 89856 bytes of block 199 before
    // them.
    QCOMPARE(file.mid(file.size() - 2 - 89856, 89856), index);
    QCOMPARE(file.right(2), le16(testutil::crc16Modbus(index)));
    QCOMPARE(export_bin_v1(&conf, encoded(path("no/such/v1.bin")).constData()), 1008);
}

void TstConfIO::readCfgModel_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("model");
    // Only v3 has the model in its header, and 8 header bytes without any record are enough to
    // read it. 255 stands for unknown in all the other rows. The v2 row has a 10 right where v3
    // keeps its model, and the v1 row has one inside the panel-wide block; neither may be
    // reported.
    QTest::newRow("v3, model 10") << v3Header(0x2602, 0, 10) << 10;
    QTest::newRow("v3, model 0") << v3Header(0x2602, 0, 0) << 0;
    QTest::newRow("v2") << v2Header(0x2602, 0) + char(10) << 255;
    QTest::newRow("v1") << oldPanelRecord(0x2601, 10, 0) << 255;
    QTest::newRow("7 bytes") << v3Header(0x2602, 0, 10).left(7) << 255;
    QTest::newRow("missing") << QByteArray("<missing>") << 255;
}

void TstConfIO::readCfgModel()
{
    QFETCH(QByteArray, file);
    QFETCH(int, model);
    const QString in = path("model.bin");
    QFile::remove(in);
    if (file != "<missing>")
        QVERIFY(writeAll(in, file));
    KRConf conf;
    QCOMPARE(read_cfg_model(&conf, encoded(in).constData()), model);
}

void TstConfIO::progress()
{
    // Reaches the callback through its context pointer, since a function pointer accepts only
    // lambdas without captures.
    struct Seen {
        QStringList calls;
    } seen;
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    const QString in = path("progress.bin");
    // Block 5 comes before block 3, so the calls show the order of the file and not that of the
    // types.
    QVERIFY(writeAll(in, v3Header(0x2602, 2, 0) + record(5, blockBytes(conf, 5)) + record(3, blockBytes(conf, 3))));
    const int rc = import_cfg(&conf, encoded(in).constData(), [](void *ctx, const char *phase, unsigned value) {
        static_cast<Seen *>(ctx)->calls << QStringLiteral("%1 %2").arg(QLatin1String(phase)).arg(value);
    }, &seen);
    QVERIFY(rc <= 0);
    QCOMPARE(seen.calls.mid(0, 3), QStringList({"Read 5", "Read 3", "Process 0"}));
    // One "Read" call for each of the two records and 64 "Process" calls. The latter do not depend
    // on how many records the file has.
    QCOMPARE(seen.calls.size(), 2 + 64);
    QCOMPARE(seen.calls.last(), QStringLiteral("Process 195"));

    std::vector<unsigned> types;
    QCOMPARE(export_cfg(&conf, encoded(path("progress-out.bin")).constData(),
                        [](void *ctx, unsigned t) { static_cast<std::vector<unsigned> *>(ctx)->push_back(t); }, &types),
             0);
    // The export reports each block it writes, from type 2 to 199.
    QCOMPARE(types.size(), size_t(198));
    QCOMPARE(types.front(), 2u);
    QCOMPARE(types.back(), 199u);
}

void TstConfIO::fuzzSeeds()
{
    // The seed corpus of fuzz_import_cfg: small v3 and v2 files, and a v1 file cut after block 3
    // (a whole v1 file is 3.8 MB). TESSIVO_WRITE_CFG_SEEDS=<folder> writes them out.
    struct Seed {
        const char *name;
        QByteArray bytes;
        // Keeping one value for both success codes lets the table stay independent of which of
        // them an import returns.
        int result; // 0 for success (0 or -1)
    };
    const QByteArray panel2601 = oldPanelRecord(0x2601, 0, 0x19);
    const QByteArray zones = pattern(1500, 8);
    // Has to match the stored files exactly. After a change here, or in one of the helpers used,
    // the files must be written again with the environment variable.
    const Seed seeds[] = {
        {"v3-2602.bin",
         v3Header(0x2602, 4, 0) + record(2, oldPanelRecord(0x2602, 0, 0x01)) + record(3, pattern(1500, 5)) +
             record(0, pattern(4, 6)) + record(1, pattern(4, 7)),
         0},
        {"v2-2601.bin", v2Header(0x2601, 2) + record(2, panel2601) + record(70, oldDeviceBlock(0x02, 0xC5)), 0},
        {"v2-2600.bin",
         v2Header(0x2600, 2) + record(2, oldPanelRecord(0x2600, 0, 0x11, 3)) + record(198, QByteArray(5760, '\xFF')), 0},
        {"v1-2601-cut.bin", panel2601 + le16(testutil::crc16Modbus(panel2601)) + zones + le16(testutil::crc16Modbus(zones)), 1015},
    };
    const QByteArray out = qgetenv("TESSIVO_WRITE_CFG_SEEDS");
    if (!out.isEmpty()) {
        // Creates the folder with its parents if needed. The checks below still read the stored
        // corpus, wherever the seeds were written to.
        QVERIFY(QDir().mkpath(QString::fromLocal8Bit(out)));
        for (const Seed &s : seeds)
            QVERIFY(writeAll(QDir(QString::fromLocal8Bit(out)).filePath(QLatin1String(s.name)), s.bytes));
    }

    const QString dir = QFINDTESTDATA("../../../fuzz/corpus/cfg");
    QVERIFY2(!dir.isEmpty(), "fuzz/corpus/cfg not found");
    // A file in the folder that has no entry in the table, or the other way round, fails here.
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), int(std::size(seeds)));
    for (const Seed &s : seeds) {
        const QString file = QDir(dir).filePath(QLatin1String(s.name));
        // Compared before the import, so a stale stored file is reported as such and not as a
        // wrong import result.
        QCOMPARE(readAll(file), s.bytes);
        KRConf conf;
        QCOMPARE(conf.init_model(255), 0);
        const int rc = import_cfg(&conf, encoded(file).constData());
        // Turns 0 and -1 into 0 and leaves error codes as they are.
        QCOMPARE(rc <= 0 ? 0 : rc, s.result);
    }
}

// No application object is created, so the code under test has to do without an event loop.
QTEST_APPLESS_MAIN(TstConfIO)
#include "tst_confio.moc"
