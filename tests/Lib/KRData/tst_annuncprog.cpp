/*
 * Checks the byte layout of the annunciator and viewer programming of one CPU, a block of 5200
 * bytes with 16 annunciators followed by 16 viewers. Each test installs a default block, which is
 * all zeros, changes bytes either through the image or through the record views, and reads them
 * back the other way, so that accessors and offsets are proved against each other. The last two
 * table tests look at a single 4-byte event filter entry on its own, first its readers and then
 * its setters, against bytes written out by hand.
 */
#include <QtTest>

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/annuncprog.h"
#include "OS/result.h"

// The _data slots supply rows. Entries and records are given as raw bytes rather than built with
// the setters, so a reader and a setter that share a mistake cannot hide it.
class TstAnnuncProg : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void presence_data();
    void presence();
    void names_data();
    void names();
    void recordViews();
    void filterEntryFields_data();
    void filterEntryFields();
    void filterEntryWrites_data();
    void filterEntryWrites();
};

namespace {
// The block of CPU `cpu` (0-based) has dataType 6 + cpu, so CPU 63 is dataType 69. Callers install
// the block with set_default first. The cast gives null when the installed object is of another
// type.
KRData::IF_AnnuncProg *annunc(KRConf &conf, int cpu)
{
    return dynamic_cast<KRData::IF_AnnuncProg *>(conf.conf()[uint32_t(6 + cpu)]->iface());
}
// `hex` must give at least as many bytes as an entry has (8 digits for 4 bytes), since the copy
// takes the full size of the entry without looking at the length.
KRData::EventFilterEntry entryOf(const QByteArray &hex)
{
    KRData::EventFilterEntry e;
    const QByteArray bytes = QByteArray::fromHex(hex);
    std::memcpy(e.b, bytes.constData(), sizeof e.b);
    return e;
}

// Puts spaces between the bytes, which is why the expected values of the write rows are spaced and
// their starting values need not be.
QByteArray hexOf(const KRData::EventFilterEntry &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.b), sizeof e.b).toHex(' ');
}
} // namespace

// Uses the highest CPU, so that the mapping to dataType 69 is covered along with the size. The
// offsets of the last record of each kind prove the stride of all the ones before it.
void TstAnnuncProg::layout()
{
    KRConf conf(0);
    QCOMPARE(conf.set_default(69, 0x2602), 0);
    KRData::IF_AnnuncProg *a = annunc(conf, 63);
    QVERIFY(a);
    QCOMPARE(int(a->cpu()), 63);
    QCOMPARE(a->length(), 5200u);
    // Default: all zeros.
    for (uint32_t i = 0; i < 5200; ++i)
        QCOMPARE(int(a->image()[i]), 0);
    // Viewer 15 at 5167, its name ends at 5199; annunciator 15 ends at 4655.
    QCOMPARE(a->viewer_offset(15), 5167u);
    // One flag byte and 32 name bytes make a viewer record of 33, and 5167 + 33 = 5200 is exactly
    // the block length.
    QCOMPARE(a->viewer_offset(15) + 1 + 32 - 1, 5199u);
    // 15 * 291 = 4365, and adding 290 gives 4655. The viewers start at 4672, which leaves 16
    // unused bytes between the two tables.
    QCOMPARE(a->annunc_offset(15) + 291 - 1, 4655u);
}

// The two kinds of record judge their flag byte differently. For a viewer only bit 0 counts, so
// the value 2 means absent and 0xFF present. For an annunciator any non-zero byte means present,
// so 0x80 counts: record 3 has its flag at 3 * 291 + 290 = 1163.
void TstAnnuncProg::presence_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("present");
    QTest::newRow("viewer 0 bit 0") << 4672u << 1 << true << 0 << 1;
    QTest::newRow("viewer 0 byte 2") << 4672u << 2 << true << 0 << 0;
    QTest::newRow("viewer 15") << 5167u << 0xFF << true << 15 << 1;
    QTest::newRow("annunc 0 present") << 290u << 1 << false << 0 << 1;
    QTest::newRow("annunc 3 present any non-zero") << 291u * 3 + 290 << 0x80 << false << 3 << 1;
    QTest::newRow("annunc 15") << 291u * 15 + 290 << 1 << false << 15 << 1;
}

void TstAnnuncProg::presence()
{
    QFETCH(uint, offset);
    QFETCH(int, value);
    QFETCH(bool, viewer);
    QFETCH(int, index);
    QFETCH(int, present);
    KRConf conf(0);
    conf.set_default(6, 0x2602);
    const uint8_t b = uint8_t(value);
    QCOMPARE(conf.set_data(6, &b, 1, offset), 0);
    KRData::IF_AnnuncProg *a = annunc(conf, 0);
    // The accessors are compared with 0 or 1 as numbers, so they must return exactly 1 and not the
    // raw flag byte, such as 0x80.
    QCOMPARE(viewer ? a->is_viewer_present(uint8_t(index)) : a->is_annunc_present(uint8_t(index)), present);
    // The neighbours stay absent, and indices above 15 are never present.
    QCOMPARE(a->is_viewer_present(16), 0);
    QCOMPARE(a->is_annunc_present(16), 0);
}

// A name field holds 32 bytes and a name may fill it completely, in which case no terminator is
// stored. Index 16 is one past the last record and gives LIB_ERR_RANGE with an empty name.
void TstAnnuncProg::names_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("viewer short") << true << 2 << QByteArray("Hall") << 0 << QByteArray("Hall");
    QTest::newRow("viewer full 32") << true << 15 << QByteArray(32, 'V') << 0 << QByteArray(32, 'V');
    QTest::newRow("annunc short") << false << 0 << QByteArray("Entrance") << 0 << QByteArray("Entrance");
    QTest::newRow("annunc full 32") << false << 15 << QByteArray(32, 'A') << 0 << QByteArray(32, 'A');
    QTest::newRow("viewer 16") << true << 16 << QByteArray() << int(LIB_ERR_RANGE) << QByteArray();
    QTest::newRow("annunc 16") << false << 16 << QByteArray() << int(LIB_ERR_RANGE) << QByteArray();
}

void TstAnnuncProg::names()
{
    QFETCH(bool, viewer);
    QFETCH(int, index);
    QFETCH(QByteArray, stored);
    QFETCH(int, result);
    QFETCH(QByteArray, name);
    KRConf conf(0);
    conf.set_default(7, 0x2602);
    KRData::IF_AnnuncProg *a = annunc(conf, 1);
    if (!stored.isEmpty()) {
        // A viewer's name follows its flag byte; an annunciator's name comes after 64 filter
        // entries of 4 bytes, hence 256.
        const uint32_t at = viewer ? a->viewer_offset(uint8_t(index)) + 1 : a->annunc_offset(uint8_t(index)) + 256;
        QCOMPARE(conf.set_data(7, stored.constData(), uint32_t(stored.size()), at), 0);
    }
    char dst[40];
    // With the buffer full of 'x', zeros found after the call were written by the call, and an 'x'
    // at position 32 shows that it stopped in time.
    std::memset(dst, 'x', sizeof dst);
    const uint8_t i = uint8_t(index);
    QCOMPARE(viewer ? a->get_viewer_name(i, dst) : a->get_annunc_name(i, dst), result);
    if (result != 0) {
        // Even on a range error the buffer is turned into an empty string, so a caller that
        // ignores the result does not read leftovers.
        QCOMPARE(dst[0], '\0');
    } else {
        // The length search is limited to 32 because a full name has no terminator and is followed
        // by 'x'.
        QCOMPARE(QByteArray(dst, int(strnlen(dst, 32))), name);
        // Padded with zeros, nothing written past 32 bytes.
        for (int k = name.size(); k < 32; ++k)
            QCOMPARE(dst[k], '\0');
        QCOMPARE(dst[32], 'x');
    }
    // This form has no result code; an index out of range just gives an empty string.
    const std::string copy = viewer ? a->get_viewer_name(i) : a->get_annunc_name(i);
    QCOMPARE(QByteArray::fromStdString(copy), name);
}

// The annunciator and viewer records as views over the block, against offsets written out by hand:
// annunciator 15 at 291 * 15 = 4365 (filter 63 at +252, name at +256, present at +290), viewer 15
// at 4672 + 33 * 15 = 5167.
void TstAnnuncProg::recordViews()
{
    KRConf conf(0);
    conf.set_default(7, 0x2602);
    KRData::IF_AnnuncProg *a = annunc(conf, 1);
    QVERIFY(a);
    // These are references into the block's own image, not copies: what is written through them
    // appears in image() below without a call to set_data.
    KRData::AnnuncRec &unit = a->annunc_records()[15];
    KRData::ViewerRec &viewer = a->viewer_records()[15];
    QVERIFY(!unit.is_present());
    QVERIFY(!viewer.is_present());

    unit.set_present();
    std::memcpy(unit.name(), "Entrance", 8);
    std::memset(unit.filter(63).b, 0x0F, 4);
    // Bit 1 alone does not make a viewer present. set_present then adds bit 0 and keeps the
    // others, so the byte ends as 0x03, as checked further down.
    viewer.b[0] = 0x02;
    QVERIFY(!viewer.is_present());
    viewer.set_present();
    std::memcpy(viewer.name(), "Hall", 4);

    const uint8_t *img = a->image();
    QCOMPARE(int(img[4365 + 290]), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(img + 4365 + 256), 8), QByteArray("Entrance"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(img + 4365 + 252), 4), QByteArray(4, 0x0F));
    QCOMPARE(int(img[5167]), 0x03);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(img + 5168), 4), QByteArray("Hall"));
    QVERIFY(unit.is_present());
    QVERIFY(viewer.is_present());
    QCOMPARE(int(a->is_annunc_present(15)), 1);
    QCOMPARE(int(a->is_viewer_present(15)), 1);
    // Nothing between the last annunciator and the first viewer.
    for (uint32_t i = 4656; i < 4672; ++i)
        QCOMPARE(int(img[i]), 0);
}

// The fields of one event-filter entry read from bytes written out by hand. Byte 0 the type;
// CPU filters: byte 1 bits 0-5; area filters: bytes 1-2 as u16; point filters: the PointRef in
// bytes 1-3 (byte 1 bits 0-5 CPU index, bits 6-7 line bits 0-1; byte 2 bit 0 line bit 2, bits 1-4
// sub-address, bit 5 kind; byte 3 address). Every reader is shown on every row.
void TstAnnuncProg::filterEntryFields_data()
{
    // Row 4 worked through: 0c 42 27 9e. Byte 1 is 0x42, giving CPU 2 and line bits 01. Byte 2 is
    // 0x27, with bit 0 as line bit 2, so the line is 4 + 1 = 5; bits 1 to 4 give sub-address 3 and
    // bit 5 gives kind 1. Byte 3 is 158. The area reader takes the same bytes 1 and 2 as 0x2742 =
    // 10050. The readers do not look at the type, so choosing the fitting one is up to the caller.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fields");
    QTest::newRow("CPU fault, CPU index 4") << QByteArray("01040000") << QStringLiteral("type 1 cpu 4 area 4 point 4/0/0/0/0");
    QTest::newRow("CPU field ignores bits 6-7") << QByteArray("02ff0000") << QStringLiteral("type 2 cpu 63 area 255 point 63/3/0/0/0");
    QTest::newRow("every area") << QByteArray("03d10700") << QStringLiteral("type 3 cpu 17 area 2001 point 17/7/0/3/0");
    QTest::newRow("module, line 5, sub 3, address 158") << QByteArray("0c42279e")
                                                        << QStringLiteral("type 12 cpu 2 area 10050 point 2/5/1/3/158");
    QTest::newRow("detector, every sub and address, spare bits set") << QByteArray("08ffdf9f")
                                                                     << QStringLiteral("type 8 cpu 63 area 57343 point 63/7/0/15/159");
}

void TstAnnuncProg::filterEntryFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fields);
    const KRData::EventFilterEntry e = entryOf(bytes);
    QCOMPARE(QStringLiteral("type %1 cpu %2 area %3 point %4/%5/%6/%7/%8")
                 .arg(e.type())
                 .arg(e.cpu())
                 .arg(e.area())
                 .arg(e.point_cpu())
                 .arg(e.point_line())
                 .arg(e.point_kind())
                 .arg(e.point_sub())
                 .arg(e.point_address()),
             fields);
}

// Each setter on an entry that held other bytes: the bytes after it, written out by hand. Bits
// outside the field keep their value.
void TstAnnuncProg::filterEntryWrites_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("type alone") << QByteArray("00aabbcc") << QStringLiteral("type 12") << QByteArray("0c aa bb cc");
    QTest::newRow("CPU keeps bits 6-7 and bytes 2-3") << QByteArray("01c0aabb") << QStringLiteral("cpu 4") << QByteArray("01 c4 aa bb");
    QTest::newRow("CPU cut to 6 bits") << QByteArray("02000000") << QStringLiteral("cpu 255") << QByteArray("02 3f 00 00");
    QTest::newRow("every area, little-endian, byte 3 kept") << QByteArray("03ffffff") << QStringLiteral("area 2001")
                                                            << QByteArray("03 d1 07 ff");
    QTest::newRow("module point keeps byte 2 bits 6-7") << QByteArray("0c00c000") << QStringLiteral("point 2 5 1 3 158")
                                                        << QByteArray("0c 42 e7 9e");
    QTest::newRow("every address and sub-address") << QByteArray("08000000") << QStringLiteral("point 63 7 0 15 159")
                                                   << QByteArray("08 ff 1f 9f");
    QTest::newRow("point replaces every PointRef bit") << QByteArray("08ff3fff") << QStringLiteral("point 0 0 0 0 0")
                                                       << QByteArray("08 00 00 00");
}

void TstAnnuncProg::filterEntryWrites()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, write);
    QFETCH(QByteArray, after);
    KRData::EventFilterEntry e = entryOf(before);
    const QStringList w = write.split(' ');
    // Cuts to one byte, which is enough for the fields except the area; that one is converted on
    // its own because 2001 needs 16 bits.
    const auto arg = [&](int i) { return uint8_t(w.at(i).toUInt()); };
    if (w.at(0) == QLatin1String("type"))
        e.set_type(arg(1));
    else if (w.at(0) == QLatin1String("cpu"))
        e.set_cpu(arg(1));
    else if (w.at(0) == QLatin1String("area"))
        e.set_area(uint16_t(w.at(1).toUInt()));
    else
        e.set_point(arg(1), arg(2), arg(3), arg(4), arg(5));
    QCOMPARE(hexOf(e), after);
}

// Starts the slots without an application object; the include below brings in the moc code that a
// Q_OBJECT class in a source file needs.
QTEST_APPLESS_MAIN(TstAnnuncProg)
#include "tst_annuncprog.moc"
