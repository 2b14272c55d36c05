// The CPU system: sizing, iteration over enabled CPUs, per-index getters and setters with their
// neutral answers outside the list, setters by CPU number and the write into the image.
#include <QtTest>

#include "KRData/KRConf.h"
#include "OS/result.h"
#include "cpusystem.h"
#include "zdgenericpoint.h"
#include "zdloop.h"

namespace {

constexpr uint32_t kKrx = 2;
constexpr int kModelQ7 = 0;

QByteArray blockBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

// Each part is cast before the shift because 192 << 24 does not fit a signed int. ip(192, 168, 1,
// 10) gives 0xC0A8010A.
constexpr uint32_t ip(int a, int b, int c, int d)
{
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
}

// Number, enabled (+ or -) and active LIB count of every record, e.g. "1+1 2-0".
QString listText(const CPUSystem &system)
{
    QStringList parts;
    for (const CPUDevice &d : system.cpus())
        parts << QStringLiteral("%1%2%3").arg(d.number()).arg(d.isEnabled() ? '+' : '-').arg(d.getLibCount());
    return parts.join(' ');
}

// Every per-index getter of one index as one line.
QString gettersText(const CPUSystem &s, int i)
{
    return QStringLiteral("sib %1 rs %2 sup %3 mb %4/%5 | %6 %7 %8 | %9 %10 %11 | %12 %13 %14 | %15")
        .arg(s.isSIBEnabled(i))
        .arg(s.getSIBRSPort(i))
        .arg(s.getSUPType(i))
        .arg(s.getSUPmbAddr(i))
        .arg(s.getSUPmbBaud(i))
        .arg(s.getSIBIPAddrValue(i), 0, 16)
        .arg(s.getSIBNetMaskValue(i), 0, 16)
        .arg(s.getSIBGatewayValue(i), 0, 16)
        .arg(s.getGWIPAddrValue(i), 0, 16)
        .arg(s.getGWNetMaskValue(i), 0, 16)
        .arg(s.getGWGatewayValue(i), 0, 16)
        .arg(s.getSUPIPAddrValue(i), 0, 16)
        .arg(s.getSUPNetMaskValue(i), 0, 16)
        .arg(s.getSUPGatewayValue(i), 0, 16)
        .arg(QStringList{s.getSIBIPAddr(i), s.getSIBNetMask(i), s.getSIBGateway(i), s.getGWIPAddr(i),
                         s.getGWNetMask(i), s.getGWGateway(i), s.getSUPIPAddr(i), s.getSUPNetMask(i),
                         s.getSUPGateway(i)}
                 .join(','));
}

// CPU 2 of a three-CPU system with SIB, gateway board and a Modbus TCP supervisor.
CPUSystem configured()
{
    CPUSystem s;
    s.init(3);
    s.enableRSSIB(1, 9);
    s.enableNetworkSIB(1, ip(192, 168, 1, 10), ip(255, 255, 255, 0), ip(192, 168, 1, 1));
    s.enableNetworkGW(1, ip(10, 0, 0, 2), ip(255, 0, 0, 0), 0);
    s.setSupervisorModbusTCP(1, ip(172, 16, 0, 5), ip(255, 255, 0, 0), ip(172, 16, 0, 1));
    return s;
}

// Makes a set addressed to one CPU number, each entry described by its own index. The same type
// serves for viewers and annunciators.
ZDAnnunciatorsSystem units(int cpuNumber, std::initializer_list<int> indexes)
{
    ZDAnnunciatorsSystem set(cpuNumber);
    for (int i : indexes) {
        ZDAnnunciator u;
        u.description = QString::number(i);
        set.insert(i, u);
    }
    return set;
}

} // namespace

// Two ways of addressing a CPU meet here: per-index calls count list positions from 0, while
// update, merge, remove, setLoop and setPoint find the CPU by the number in their argument. In a
// list fresh from init(), index i holds CPU i + 1.
class TstCPUSystem : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void initAndResize();
    void nextEnabledCPU();
    void enabledOnly();
    void assignment();
    void getters_data();
    void getters();
    void settersOutOfRange();
    void supervisorResults();
    void updateCPU();
    void settersByNumber();
    void libsAndFirstCPU();
    void writeConfFirst64();
};

void TstCPUSystem::init()
{
    QCOMPARE(KRConf::instance()->init_model(kModelQ7), 0);
}

void TstCPUSystem::initAndResize()
{
    CPUSystem s;
    s.init(3);
    QCOMPARE(listText(s), QStringLiteral("1+1 2-0 3-0"));
    // Growing continues the numbering and adds disabled CPUs without LIBs; shrinking drops records
    // from the end. A negative size leaves the list empty, just like 0.
    s.resize(5);
    QCOMPARE(listText(s), QStringLiteral("1+1 2-0 3-0 4-0 5-0"));
    s.resize(2);
    QCOMPARE(listText(s), QStringLiteral("1+1 2-0"));
    s.init(1);
    QCOMPARE(listText(s), QStringLiteral("1+1"));
    s.resize(0);
    QVERIFY(s.isEmpty());
    s.resize(-1);
    QVERIFY(s.isEmpty());
}

void TstCPUSystem::nextEnabledCPU()
{
    CPUSystem s;
    s.init(3);
    s.cpu(2)->setEnabled(true);
    QStringList seen;
    // The position is both input and output. Starting at -1 puts the walk before the first record;
    // each call moves it to the CPU it returns, and at the end the answer is null and the position
    // equals the count.
    int position = -1;
    // One step a CPU at most: a walk that never ends shows as a step too many.
    for (int steps = 0; const CPUDevice *d = s.nextEnabledCPU(position); ++steps) {
        if (steps == s.count()) {
            seen << QStringLiteral("no end after %1 steps").arg(steps);
            break;
        }
        seen << QStringLiteral("%1@%2").arg(d->number()).arg(position);
    }
    seen << QStringLiteral("end@%1").arg(position);
    QCOMPARE(seen.join(' '), QStringLiteral("1@0 3@2 end@3"));
    // The search begins after the given position, so from 0 it passes the disabled CPU 2 and finds
    // CPU 3. Any lower start, such as -7, counts as the beginning.
    position = 0;
    QCOMPARE(s.nextEnabledCPU(position)->number(), 3);
    position = -7;
    QCOMPARE(s.nextEnabledCPU(position)->number(), 1);
}

void TstCPUSystem::enabledOnly()
{
    CPUSystem s;
    s.init(3);
    s.cpu(2)->setEnabled(true);
    // The result keeps the CPU numbers, so CPU 3 sits at index 1 there. Code using such a list
    // must not work out a number from an index.
    const CPUSystem only = CPUSystem::enabledOnly(s);
    QCOMPARE(listText(only), QStringLiteral("1+1 3+1"));
    QCOMPARE(listText(s), QStringLiteral("1+1 2-0 3+1"));
}

void TstCPUSystem::assignment()
{
    CPUSystem s = configured();
    s.cpu(1)->setBoardType(9);
    const QString before = gettersText(s, 1);
    CPUSystem &self = s;
    // Assigning a system to itself must leave the records and their board codes intact.
    s = self;
    QCOMPARE(gettersText(s, 1), before);
    QCOMPARE(s.cpu(1)->boardType(), uint8_t(9));
    CPUSystem other;
    other.init(5);
    // The target shrinks from five records to the source's three.
    other = s;
    QCOMPARE(listText(other), QStringLiteral("1+1 2-0 3-0"));
    QCOMPARE(gettersText(other, 1), before);
    // Separate records: a change in the copy leaves the source alone.
    other.disableSIB(1);
    QVERIFY(s.isSIBEnabled(1));
}

void TstCPUSystem::getters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    const QString outside = "sib 0 rs -1 sup -1 mb -1/-1 | 0 0 0 | 0 0 0 | 0 0 0 | ,,,,,,,,";
    // The RTU bytes read the first two bytes of the TCP address, stored little-endian.
    QTest::newRow("configured") << 1
                                << "sib 1 rs 9 sup 2 mb 5/0 | c0a8010a ffffff00 c0a80101 | a000002 ff000000 0 | "
                                   "ac100005 ffff0000 ac100001 | 192.168.1.10,255.255.255.0,192.168.1.1,10.0.0.2,"
                                   "255.0.0.0,0.0.0.0,172.16.0.5,255.255.0.0,172.16.0.1";
    QTest::newRow("untouched") << 0
                               << "sib 0 rs 0 sup 0 mb 0/0 | 0 0 0 | 0 0 0 | 0 0 0 | "
                                  "0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0";
    QTest::newRow("-1") << -1 << outside;
    QTest::newRow("length") << 3 << outside;
    QTest::newRow("large") << 1000 << outside;
}

void TstCPUSystem::getters()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(gettersText(configured(), index), text);
}

void TstCPUSystem::settersOutOfRange()
{
    CPUSystem s = configured();
    // Several of the setters return nothing, so the check is that no record changed. All three are
    // captured, which would also reveal an index bent onto an existing CPU.
    const QString before = gettersText(s, 1) + gettersText(s, 0) + gettersText(s, 2);
    uint8_t block[SIBConfiguration::kBlockSize] = {};
    KRData::ViewerRec viewer{};
    viewer.set_present();
    // One below the list, the first index past its three records, and one far beyond.
    for (int i : {-1, 3, 64}) {
        s.enableRSSIB(i, 4);
        QVERIFY(!s.enableNetworkSIB(i, ip(10, 0, 0, 1), ip(255, 0, 0, 0), 0));
        QVERIFY(!s.enableNetworkGW(i, ip(10, 0, 0, 1), ip(255, 0, 0, 0), 0));
        s.disableSIB(i);
        s.setGWSupervisorBlock(i, block);
        QVERIFY(!s.setSupervisorNotInstalled(i));
        QVERIFY(!s.setSupervisorModbusRTU(i, 1, 2));
        QVERIFY(!s.setSupervisorModbusTCP(i, ip(10, 0, 0, 1), ip(255, 0, 0, 0), 0));
        QVERIFY(!s.setSupervisorBacnet(i, ip(10, 0, 0, 1), ip(255, 0, 0, 0), 0));
        s.loadViewers(i, &viewer, 1);
        s.loadAnnunciators(i, nullptr, 0);
        QVERIFY(!s.getPoint(i, 0, 0, ZD_FAMILY_SENSOR));
        QVERIFY(!s.isLibInstalled(i, 0));
    }
    QCOMPARE(gettersText(s, 1) + gettersText(s, 0) + gettersText(s, 2), before);
}

void TstCPUSystem::supervisorResults()
{
    CPUSystem s;
    s.init(2);
    // The answer tells whether anything changed. A new record already has no supervisor, and
    // repeating the same RTU values changes nothing, so both answer false.
    QVERIFY(!s.setSupervisorNotInstalled(1));
    QVERIFY(s.setSupervisorModbusRTU(1, 5, 3));
    QVERIFY(!s.setSupervisorModbusRTU(1, 5, 3));
    QVERIFY(s.setSupervisorBacnet(1, ip(10, 0, 0, 9), ip(255, 255, 255, 0), 0));
    QCOMPARE(s.getSUPType(1), 3);
    // The RTU bytes now hold the first bytes of the BACnet address (little-endian 9, 0).
    QCOMPARE(QStringLiteral("%1/%2").arg(s.getSUPmbAddr(1)).arg(s.getSUPmbBaud(1)), QStringLiteral("9/0"));
    // This changes the type and leaves the address in the block, as the next check shows.
    QVERIFY(s.setSupervisorNotInstalled(1));
    QCOMPARE(s.getSUPIPAddr(1), QStringLiteral("10.0.0.9"));
    // Stored as it stands, though the pages would not take that gateway.
    QVERIFY(s.enableNetworkSIB(1, ip(10, 0, 0, 9), ip(255, 255, 255, 0), ip(10, 0, 1, 1)));
    QVERIFY(s.isSIBEnabled(1));
    QCOMPARE(s.getSIBGateway(1), QStringLiteral("10.0.1.1"));
}

void TstCPUSystem::updateCPU()
{
    CPUSystem s;
    s.init(3);
    s.cpu(1)->setBoardType(9);
    // No record has number 70, so the update must neither change a CPU nor add one.
    CPUDevice far(70);
    far.setEnabled(true);
    far.setDescription("far");
    const QString before = listText(s);
    s.updateCPU(far);
    QCOMPARE(listText(s), before);
    CPUDevice two(2);
    two.setEnabled(true);
    two.setDescription("second");
    two.setUPS(true);
    two.enableRSSIB(3);
    // The record in the list has code 9 and keeps it: an update takes over the other values but
    // not the board code.
    two.setBoardType(1);
    s.updateCPU(two);
    const CPUDevice *d = s.cpu(1);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 rs %5 board %6")
                 .arg(d->number())
                 .arg(d->isEnabled())
                 .arg(d->description())
                 .arg(d->ups())
                 .arg(d->sib().rsAddress())
                 .arg(d->boardType()),
             QStringLiteral("2 1 second 1 rs 3 board 9"));
    QCOMPARE(listText(s), QStringLiteral("1+1 2+1 3-0"));
}

void TstCPUSystem::settersByNumber()
{
    CPUSystem s;
    s.init(3);
    s.mergeViewers(units(2, {1, 2}));
    s.mergeAnnunciators(units(3, {4}));
    // An empty answer means that no index was refused. It also comes back when the CPU number is
    // not in the list, so it does not prove that something was stored.
    QCOMPARE(s.mergeViewers(units(9, {1})), QVector<int>());
    // Index 17 has no place in the image: refused and answered.
    QCOMPARE(s.mergeViewers(units(2, {17})), QVector<int>{17});
    // The refused index left the entries merged earlier in place.
    QCOMPARE(s.cpu(1)->viewers().indexes(), (QVector<int>{1, 2}));
    QCOMPARE(s.cpu(2)->annunciators().indexes(), (QVector<int>{4}));
    s.removeViewers(units(2, {1}));
    s.removeAnnunciators(units(3, {4}));
    QCOMPARE(s.cpu(1)->viewers().indexes(), (QVector<int>{2}));
    QVERIFY(s.cpu(2)->annunciators().isEmpty());
    QVERIFY(s.cpu(0)->viewers().isEmpty());

    // A loop of CPU 2 number 3 lands on its second LIB (two loops per LIB).
    s.setLoop(ZDLoop(2, 3, false, ZD_LOOP_ADV));
    QCOMPARE(listText(s), QStringLiteral("1+1 2-2 3-0"));
    QVERIFY(!s.cpu(1)->isLoopOpen(2));
    s.setLoop(ZDLoop(7, 1, false, ZD_LOOP_ADV));
    QCOMPARE(listText(s), QStringLiteral("1+1 2-2 3-0"));

    // A point of CPU 1, loop 1, address 1 goes into that loop; a null point is ignored.
    ZDGenericPoint *slot = s.getPoint(0, 0, 0, ZD_FAMILY_SENSOR);
    QVERIFY(slot);
    // Copying the existing slot keeps its CPU, loop and address, and setPoint uses these to find
    // the place to store it.
    ZDGenericPoint p(*slot);
    p.description = "stored";
    s.setPoint(&p);
    s.setPoint(nullptr);
    QCOMPARE(s.getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->description, QStringLiteral("stored"));
    p.description = "replaced";
    s.replacePoint(p);
    QCOMPARE(s.getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->description, QStringLiteral("replaced"));
}

void TstCPUSystem::libsAndFirstCPU()
{
    CPUSystem s;
    s.init(2);
    s.cpu(1)->setEnabled(true);
    s.cpu(1)->setLibCount(2);
    QVERIFY(s.isLibInstalled(1, 1));
    QVERIFY(!s.isLibInstalled(1, 2));
    ZDLib lib(2, 2);
    s.setLib(lib);  // LIB 2 of CPU 2 as a new disabled board
    // The new board replaced the enabled LIB 2. Once the CPU is off as well, its LIB 1 no longer
    // counts as installed either.
    QVERIFY(!s.isLibInstalled(1, 1));
    s.cpu(1)->setEnabled(false);
    QVERIFY(!s.isLibInstalled(1, 0));

    s.cpu(0)->setEnabled(false);
    // Enables the CPU at the head of the list and leaves the disabled CPU 2 alone. On an empty
    // list it does nothing, and areAreasAssigned answers true there.
    s.enableFirstCPU();
    QCOMPARE(listText(s), QStringLiteral("1+1 2-1"));
    CPUSystem empty;
    empty.enableFirstCPU();
    QVERIFY(empty.isEmpty());
    QVERIFY(empty.areAreasAssigned());
}

// 65 records: the first 64 write their names; record 65 is not written (it would fail).
void TstCPUSystem::writeConfFirst64()
{
    CPUSystem s;
    s.init(65);
    for (int i = 0; i < 65; ++i)
        s.cpu(i)->setDescription(QStringLiteral("CPU%1").arg(i + 1));
    // A single CPU numbered 65 would answer LIB_ERR_RANGE, so the OK shows that the system stops
    // after 64 records.
    QCOMPARE(s.writeConf(), int(LIB_OK));
    // The name starts 20 bytes into each record, and the compared length includes its terminating
    // zero. For CPU 64 that is byte 4 + 61 * 63 + 20 = 3867.
    QCOMPARE(blockBytes(kKrx, 4 + 20, 5), QByteArray("CPU1\0", 5));
    QCOMPARE(blockBytes(kKrx, 4 + 61 * 63 + 20, 6), QByteArray("CPU64\0", 6));
}

QTEST_GUILESS_MAIN(TstCPUSystem)
#include "tst_cpusystem.moc"
