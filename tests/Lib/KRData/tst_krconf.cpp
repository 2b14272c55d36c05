#include <QtTest>

#include "krfixtures.h"
#include "testutil.h"

#include <cstring>
#include <optional>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "OS/result.h"

using namespace KRData;

namespace {

void put16(QByteArray &b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void put32(QByteArray &b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The panel-wide record after init_model, written out from the record layout.
QByteArray expectedPanelRecord(int model)
{
    QByteArray b(5310, '\0');
    put16(b, 0, 0x2602);
    for (int c = 0; c < 64; ++c) {
        const int base = 4 + 61 * c;
        if (model == 0) {
            // Board 1 (KR-Q7), CPU 0 installed with one LIB: ADV on both sides.
            b[base + 52] = char(c == 0 ? 0x09 : 0x08);
            if (c == 0) {
                b[base] = 0x01;
                b[base + 2] = 10;
                b[base + 4] = 10;
            }
        } else {
            // Board 7 (VT-J2); no ADV in the family, so every line is ZEFA (0x28);
            // CPU 0's LIB 0 installed with closed loops on both sides (0x2F).
            b[base + 52] = char(c == 0 ? 0x39 : 0x38);
            for (int l = 0; l < 4; ++l)
                b[base + 5 * l] = 0x28;
            if (c == 0) {
                b[base] = 0x2F;
                b[base + 2] = 10;
                b[base + 4] = 10;
            }
        }
    }
    for (int k = 0; k < 17; ++k)
        b[4006 + 54 * k] = 1;
    b[5176] = 0x02;
    b[5182] = 5;
    b[5183] = 8;
    b[5184] = 10;
    b[5185] = 20;
    b[5186] = char(216);
    b[5189] = 0x20;
    b[5191] = 70;
    put16(b, 5198, 1);
    put16(b, 5206, 300);
    put32(b, 5208, 61847);
    put32(b, 5212, 39506);
    put32(b, 5216, 47196);
    b[5220] = char(255);
    for (int i = 5221; i <= 5225; ++i)
        b[i] = 1;
    b[5239] = 4;
    b[5246] = char(model);
    b[5247] = char(model == 0 ? 0 : 2); // model 10: brand 3 from the default, corrected to 2
    return b;
}

IF_KrxProg *krxOf(KRConf &conf)
{
    return dynamic_cast<IF_KrxProg *>(conf.conf()[2]->iface());
}

void setByte(KRConf &conf, int type, uint32_t offset, uint8_t value)
{
    QCOMPARE(conf.set_data(uint32_t(type), &value, 1, offset), 0);
}

uint8_t lib0(KRConf &conf, int cpu, int ll)
{
    return conf.conf()[2]->data()[4 + 61 * cpu + 5 * ll];
}

} // namespace

class TstKRConf : public QObject
{
    Q_OBJECT

private slots:
    void initModelPanelRecord_data();
    void initModelPanelRecord();
    void initModelOtherBlocks();
    void standaloneForced();
    void secondRunNoChange();
    void brandNotAllowed();
    void brandApolloAndBack();
    void brandApolloEveryLine_data();
    void brandApolloEveryLine();
    void duplicateBoardHeaders();
    void noFreeBoardBlock();
    void zoneNames_data();
    void zoneNames();
    void deviceProgId_data();
    void deviceProgId();
    void typedReadersOutOfRange();
    void networkFlag();
    void globalInstance();
    void crcsAfterDeferredWrites_data();
    void crcsAfterDeferredWrites();
};

void TstKRConf::initModelPanelRecord_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<uint>("crc");
    QTest::newRow("model 0") << 0 << 0x7087u;
    QTest::newRow("model 10") << 10 << 0xF6D7u;
}

void TstKRConf::initModelPanelRecord()
{
    QFETCH(int, model);
    QFETCH(uint, crc);
    KRConf conf;
    QCOMPARE(conf.init_model(model), 0);
    QCOMPARE(conf.model(), model);
    const QByteArray want = expectedPanelRecord(model);
    const QByteArray got = blockBytes(conf, 2);
    for (int i = 0; i < want.size(); ++i)
        if (want[i] != got[i])
            QFAIL(qPrintable(QString("byte %1: %2 instead of %3").arg(i).arg(uint8_t(got[i])).arg(uint8_t(want[i]))));
    QCOMPARE(uint(testutil::crc16Modbus(reinterpret_cast<const uint8_t *>(want.constData()), size_t(want.size()))), crc);
    QCOMPARE(uint(conf.conf().crcList[0]), crc);
}

void TstKRConf::initModelOtherBlocks()
{
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    // The device index: CPU 0 / LIB 0 on board block 0, nothing else.
    const QByteArray index = blockBytes(conf, 199);
    QCOMPARE(int(uint8_t(index[0])), 0);
    for (int i = 1; i < index.size(); ++i)
        if (uint8_t(index[i]) != 0xFF)
            QFAIL(qPrintable(QString("index byte %1 is %2").arg(i).arg(uint8_t(index[i]))));
    // Every block's CRC in the list matches its bytes.
    for (int t = 2; t < 200; ++t) {
        const QByteArray b = blockBytes(conf, t);
        QCOMPARE(uint(conf.conf().crcList[t - 2]),
                 uint(testutil::crc16Modbus(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()))));
    }
    QCOMPARE(int(conf.get_device_prog_id(0, 0)), 0);
    QCOMPARE(int(conf.get_device_prog_id(0, 1)), 64);
}

void TstKRConf::standaloneForced()
{
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    // A CPU switched on by hand in a stand-alone record is switched off by the next forced run.
    uint8_t flags = 0x09;
    QCOMPARE(conf.set_data(2, &flags, 1, 4 + 61 * 5 + 52), 0);
    QCOMPARE(conf.check_krxProg(true), 0);
    QCOMPARE(int(krxOf(conf)->is_cpu_installed(5)), 0);
    QCOMPARE(int(krxOf(conf)->is_cpu_installed(0)), 1);
    QCOMPARE(int(conf.network()), 0);
}

void TstKRConf::secondRunNoChange()
{
    KRConf conf;
    conf.init_model(0);
    const int waiting = conf.signals_waiting();
    const QByteArray before = blockBytes(conf, 2);
    QCOMPARE(conf.check_krxProg(false), -1);
    QCOMPARE(conf.check_krxProg(false), -1);
    QCOMPARE(conf.signals_waiting(), waiting);
    QCOMPARE(blockBytes(conf, 2), before);
}

void TstKRConf::brandNotAllowed()
{
    KRConf conf;
    conf.init_model(0);
    // Writing brand 5 runs the check through the block hook: model 0 allows brand 0 only.
    setByte(conf, 2, 5247, 5);
    QCOMPARE(int(conf.conf()[2]->data()[5247]), 0);
    // Model 6 allows 2, 3 and 4: brand 5 becomes the first by name (4, "APOLLO").
    KRConf conf6;
    conf6.init_model(6);
    setByte(conf6, 2, 5247, 5);
    QCOMPARE(int(conf6.conf()[2]->data()[5247]), 4);
}

void TstKRConf::brandApolloAndBack()
{
    KRConf conf;
    conf.init_model(6); // family 8: ZEFA and Apollo, no ADV
    QCOMPARE(int(conf.conf()[2]->data()[5247]), 3);
    for (uint32_t i = 5221; i <= 5224; ++i)
        setByte(conf, 2, i, 3);
    setByte(conf, 2, 5247, 4);
    // Every line to Apollo (2 in both two-bit fields), sounds back to 1.
    QCOMPARE(int(lib0(conf, 0, 0)), 0x01 | 0x06 | (2 << 3) | (2 << 5));
    QCOMPARE(int(lib0(conf, 17, 3)), (2 << 3) | (2 << 5));
    for (uint32_t i = 5221; i <= 5224; ++i)
        QCOMPARE(int(conf.conf()[2]->data()[i]), 1);
    QCOMPARE(int(krxOf(conf)->get_cpu_line_prot(0, 1)), 2);

    // Back to brand 3: Apollo lines become ZEFA, the family has no ADV.
    setByte(conf, 2, 5247, 3);
    QCOMPARE(int(lib0(conf, 0, 0)), 0x2F);
    QCOMPARE(int(lib0(conf, 17, 3)), 0x28);
}

void TstKRConf::brandApolloEveryLine_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("lib");    // LIB 0 byte 0 of CPU 0 written before the change
    QTest::addColumn<int>("after");  // and after the change to brand 4
    // Installed, closed loops, both sides Apollo.
    const int apollo = 0x01 | 0x06 | (2 << 3) | (2 << 5);
    // Family 8 has no ADV, yet an ADV side still becomes Apollo, and so does a side without protocol (3).
    QTest::newRow("ADV side") << 6 << (0x01 | 0x06 | (0 << 3) | (1 << 5)) << apollo;
    QTest::newRow("side without protocol") << 6 << (0x01 | 0x06 | (1 << 3) | (3 << 5)) << apollo;
}

void TstKRConf::brandApolloEveryLine()
{
    QFETCH(int, model);
    QFETCH(int, lib);
    QFETCH(int, after);
    KRConf conf;
    conf.init_model(model);
    QCOMPARE(int(conf.conf()[2]->data()[5247]), 3);
    setByte(conf, 2, 4, uint8_t(lib));
    QCOMPARE(int(lib0(conf, 0, 0)), lib); // kept while the brand stays
    setByte(conf, 2, 5247, 4);
    QCOMPARE(int(lib0(conf, 0, 0)), after);
}

void TstKRConf::duplicateBoardHeaders()
{
    KRConf conf;
    conf.init_model(0);
    {
        KRConfBlock *b = conf.conf()[2];
        b->wr_lock();
        QCOMPARE(krxOf(conf)->set_cpu_ll_num(0, 2), 0);
        b->unlock();
    }
    // The hook gave LIB 1 the next free board block.
    QCOMPARE(int(conf.get_device_prog_id(0, 1)), 1);

    // Head board block 1 like block 0 and give it a record.
    const uint8_t header[2] = {0, 0};
    QCOMPARE(conf.set_data(71, header, 2, 0), 0);
    uint8_t rec[43] = {};
    rec[0] = 7;    // address
    rec[4] = 2;    // PHOT
    rec[11] = 0xF0;
    QCOMPARE(conf.set_data(71, rec, 43, 2), 0);

    QCOMPARE(conf.check_coeherence(), 0);
    const uint8_t *b0 = conf.conf()[70]->data();
    const uint8_t *b1 = conf.conf()[71]->data();
    QCOMPARE(int(b0[0]), 0);
    QCOMPARE(int(b0[1]), 0);
    QCOMPARE(int(b1[0]), 0);
    QCOMPARE(int(b1[1]), 1);
    QCOMPARE(int(b1[2 + 4]), 0); // record cleared
    QCOMPARE(int(b1[2 + 1]), 0x10);
    // Names and board assignment follow.
    QCOMPARE(int(conf.conf()[135]->data()[0]), 0);
    QCOMPARE(int(conf.conf()[135]->data()[1]), 1);
    QCOMPARE(int(conf.conf()[198]->data()[90]), 0);
    QCOMPARE(int(conf.conf()[198]->data()[91]), 1);
    QCOMPARE(int(conf.get_device_prog_id(0, 1)), 1);
}

void TstKRConf::noFreeBoardBlock()
{
    KRConf conf;
    conf.init_model(0);
    // Every board block claims CPU 63 / LIB 3, which is not installed: none is free for CPU 0 / LIB 0.
    const uint8_t header[2] = {63, 3};
    for (uint32_t b = 0; b < 64; ++b)
        QCOMPARE(conf.set_data(70 + b, header, 2, 0), 0);
    QCOMPARE(conf.check_coeherence(), int(LIB_ERR_NOT_FOUND));
}

void TstKRConf::zoneNames_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("zone 0, platform 0") << 0 << 0 << QByteArray("default");
    QTest::newRow("zone 0, platform 2") << 10 << 0 << QByteArray("unassigned");
    QTest::newRow("zone 2001") << 0 << 2001 << QByteArray("Zone not available");
    QTest::newRow("zone 5 stored") << 0 << 5 << QByteArray("Stairs");
    QTest::newRow("zone 2000 stored") << 10 << 2000 << QByteArray("Roof");
}

void TstKRConf::zoneNames()
{
    QFETCH(int, model);
    QFETCH(int, zone);
    QFETCH(QByteArray, name);
    KRConf conf;
    conf.init_model(model);
    if (zone >= 1 && zone <= 2000)
        QCOMPARE(conf.set_data(4, name.constData(), uint32_t(name.size()), uint32_t(32 * (zone - 1))), 0);
    char dst[40] = {};
    QCOMPARE(conf.get_zone_name(uint32_t(zone), dst), 0);
    QCOMPARE(QByteArray(dst), name);
}

void TstKRConf::deviceProgId_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("ll");
    QTest::addColumn<int>("block");
    QTest::newRow("served") << 0 << 0 << 0;
    QTest::newRow("not assigned") << 0 << 2 << 64;
    QTest::newRow("LIB 4") << 0 << 4 << 64;
    QTest::newRow("CPU 64") << 64 << 0 << 64;
}

void TstKRConf::deviceProgId()
{
    QFETCH(int, cpu);
    QFETCH(int, ll);
    QFETCH(int, block);
    KRConf conf;
    conf.init_model(0);
    QCOMPARE(int(conf.get_device_prog_id(uint32_t(cpu), uint32_t(ll))), block);
}

void TstKRConf::typedReadersOutOfRange()
{
    KRConf conf;
    conf.init_model(0);
    char dst[40];
    std::memset(dst, 'x', sizeof dst);
    QCOMPARE(conf.get_device_name(64, 0, dst), int(LIB_ERR_RANGE));
    QCOMPARE(dst[0], '\0');
    QCOMPARE(conf.get_viewer_name(64, 0, dst), int(LIB_ERR_RANGE));
    QCOMPARE(conf.get_annunc_name(64, 0, dst), int(LIB_ERR_RANGE));
    QCOMPARE(conf.set_device_name(64, 0, "x"), int(LIB_ERR_RANGE));
    QVERIFY(!conf.get_device_ref(64, 0).is_valid());
    QCOMPARE(conf.count_devices(64), 0);
    QCOMPARE(conf.is_device_present(0, 700), 0);
    QCOMPARE(conf.get_device_protocol(64, 0), -1);
    QCOMPARE(conf.get_device_code(0, 700), 0);
    DeviceProgRec rec;
    std::memset(rec.b, 0x55, sizeof rec.b);
    QCOMPARE(conf.get_device(64, 0, &rec), int(LIB_ERR_NOT_FOUND));
    QCOMPARE(int(rec.b[0]), 0);
    QCOMPARE(conf.clear_device(DevSlot()), int(LIB_ERR_NOT_FOUND));
    QVERIFY(conf.get_point_ref(0, 0, 0, 5, 0).is_none());
    QCOMPARE(conf.find_device(&rec, 0, 0, 0, 5, 0), int(LIB_ERR_NOT_FOUND));
    QCOMPARE(conf.get_device_num(0, 4), 0);
    QCOMPARE(conf.get_device_num(0, 0), 0);
    QCOMPARE(conf.clear_line_devices(64, 0), int(LIB_ERR_RANGE));
    QCOMPARE(conf.clear_line_devices(0, 2), int(LIB_ERR_RANGE));
    QCOMPARE(conf.get_first_free_device(0), 0);
    QCOMPARE(conf.get_free_device_prog(), 1);

    // A device not in the index: a reference built from its coordinates.
    const DeviceEntry e = conf.find_device_ref(3, 5, 1, 20, 2);
    const uint8_t want[11] = {uint8_t(0x80 | 3), uint8_t(0x80 | 2 | (2 << 2) | 0x40), 0xC0, 0, 0, 20,
                              0xFF, 0xFF, 0xFF, 0, 0};
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.ref), 11),
             QByteArray(reinterpret_cast<const char *>(want), 11));
}

void TstKRConf::networkFlag()
{
    KRConf conf;
    conf.init_model(17); // family 8 offers the network
    QCOMPARE(int(conf.network()), 0);
    setByte(conf, 2, 5245, 1);
    QCOMPARE(int(conf.network()), 1);
    QCOMPARE(conf.post_load(), -1);
    QCOMPARE(int(conf.network()), 1);
    // Family 3 does not offer it, whatever byte 5245 says.
    KRConf conf1;
    conf1.init_model(1);
    setByte(conf1, 2, 5245, 1);
    QCOMPARE(int(conf1.network()), 0);
}

void TstKRConf::globalInstance()
{
    KRConf *g = KRConf::instance();
    QVERIFY(g);
    QCOMPARE(KRConf::instance(), g);
    QCOMPARE(g->model(), 255);
    QCOMPARE(uint(g->conf()[2]->get_version()), 0x2602u);
}

void TstKRConf::crcsAfterDeferredWrites_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    QTest::newRow("hooks suspended") << "hooks" << "";
    QTest::newRow("CRCs deferred") << "crcs" << "";
    QTest::newRow("hooks suspended inside deferred CRCs") << "crcs" << "hooks";
    QTest::newRow("CRCs deferred inside suspended hooks") << "hooks" << "crcs";
}

// Blocks written while their CRCs wait keep the old CRC until the last guard ends; then each holds
// the CRC of its whole image, a block written twice included.
void TstKRConf::crcsAfterDeferredWrites()
{
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    const uint16_t zonesBefore = conf.conf().crc(3);
    const uint16_t groupsBefore = conf.conf().crc(5);
    auto state = [&] {
        QStringList text;
        for (uint32_t t : {3u, 5u}) {
            KRConfBlock *block = conf.conf()[t];
            const uint16_t now = testutil::crc16Modbus(block->data(), block->get_length());
            const uint16_t before = t == 3 ? zonesBefore : groupsBefore;
            text << QString("%1:%2").arg(t).arg(conf.conf().crc(t) == now ? "current"
                                                : conf.conf().crc(t) == before ? "old" : "other");
        }
        return text.join(' ');
    };
    const uint8_t first[4] = {1, 2, 3, 4}, second[4] = {9, 8, 7, 6};
    QString during, between;
    {
        std::optional<HooksSuspended> hooks;
        std::optional<CrcsDeferred> crcs;
        (outer == "hooks" ? (void)hooks.emplace(&conf) : (void)crcs.emplace(&conf));
        QCOMPARE(conf.set_data(3, first, 4, 10), 0);
        {
            std::optional<HooksSuspended> innerHooks;
            std::optional<CrcsDeferred> innerCrcs;
            if (inner == "hooks")
                innerHooks.emplace(&conf);
            else if (inner == "crcs")
                innerCrcs.emplace(&conf);
            QCOMPARE(conf.set_data(5, first, 4, 20), 0);
            QCOMPARE(conf.set_data(3, second, 4, 12), 0);
            during = state();
        }
        between = state();
    }
    QCOMPARE(during + " | " + between + " | " + state(), QString("3:old 5:old | 3:old 5:old | 3:current 5:current"));
}

QTEST_APPLESS_MAIN(TstKRConf)
#include "tst_krconf.moc"
