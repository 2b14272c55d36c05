#include <QtTest>

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/annuncprog.h"
#include "OS/result.h"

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
};

namespace {
KRData::IF_AnnuncProg *annunc(KRConf &conf, int cpu)
{
    return dynamic_cast<KRData::IF_AnnuncProg *>(conf.conf()[uint32_t(6 + cpu)]->iface());
}
} // namespace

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
    QCOMPARE(a->viewer_offset(15) + 1 + 32 - 1, 5199u);
    QCOMPARE(a->annunc_offset(15) + 291 - 1, 4655u);
}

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
    QCOMPARE(viewer ? a->is_viewer_present(uint8_t(index)) : a->is_annunc_present(uint8_t(index)), present);
    // The neighbours stay absent, and indices above 15 are never present.
    QCOMPARE(a->is_viewer_present(16), 0);
    QCOMPARE(a->is_annunc_present(16), 0);
}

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
        const uint32_t at = viewer ? a->viewer_offset(uint8_t(index)) + 1 : a->annunc_offset(uint8_t(index)) + 256;
        QCOMPARE(conf.set_data(7, stored.constData(), uint32_t(stored.size()), at), 0);
    }
    char dst[40];
    std::memset(dst, 'x', sizeof dst);
    const uint8_t i = uint8_t(index);
    QCOMPARE(viewer ? a->get_viewer_name(i, dst) : a->get_annunc_name(i, dst), result);
    if (result != 0) {
        QCOMPARE(dst[0], '\0');
    } else {
        QCOMPARE(QByteArray(dst, int(strnlen(dst, 32))), name);
        // Padded with zeros, nothing written past 32 bytes.
        for (int k = name.size(); k < 32; ++k)
            QCOMPARE(dst[k], '\0');
        QCOMPARE(dst[32], 'x');
    }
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
    KRData::AnnuncRec &unit = a->annunc_records()[15];
    KRData::ViewerRec &viewer = a->viewer_records()[15];
    QVERIFY(!unit.is_present());
    QVERIFY(!viewer.is_present());

    unit.set_present();
    std::memcpy(unit.name(), "Entrance", 8);
    std::memset(unit.filter(63), 0x0F, 4);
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

QTEST_APPLESS_MAIN(TstAnnuncProg)
#include "tst_annuncprog.moc"
