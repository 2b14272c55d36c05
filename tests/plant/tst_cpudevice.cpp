// CPU records: construction, LIB count sequences, copy against assignment, loops by CPU loop index,
// stored annunciator and viewer records, and the bytes written into the panel-wide record.
#include <QtTest>

#include "KRData/KRConf.h"
#include "OS/result.h"
#include "cpudevice.h"
#include "csvfile.h"
#include "zdloop.h"

namespace {

constexpr uint32_t kKrx = 2;
constexpr uint32_t kAnnunc = 6;
// Device slot s is data type 70 + s and its name 134 + s, so the 64 slots fill 70 to 133 and 134
// to 197 without a gap.
constexpr uint32_t kDevices = 70;
constexpr uint32_t kNames = 134;
constexpr int kModelQ7 = 0; // family 0: two loops per LIB
constexpr int kModelQ5 = 1; // family 3: one loop per LIB

// CPU records are 61 bytes each and start at byte 4: CPU 1 at 4, CPU 2 at 65, CPU 64 at 3847. The
// number must be at least 1, since 0 would wrap around in the unsigned arithmetic.
uint32_t cpuOffset(int number)
{
    return 4 + 61 * uint32_t(number - 1);
}

QByteArray blockBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

// The hooks stay suspended until the function returns, so the guard spans the write. A failed
// QCOMPARE marks the test as failed but leaves just this helper; the caller goes on.
void setBytes(uint32_t dataType, uint32_t offset, const QByteArray &bytes)
{
    KRConf *image = KRConf::instance();
    HooksSuspended held(image);
    QCOMPARE(image->set_data(dataType, bytes.constData(), uint32_t(bytes.size()), offset), 0);
}

// A default image with every device slot unassigned, as the transfer leaves it before the CPUs write.
void resetImage(int model)
{
    QCOMPARE(KRConf::instance()->init_model(model), 0);
    for (uint32_t s = 0; s < 64; ++s) {
        setBytes(kDevices + s, 0, QByteArray("\xff\xff", 2));
        setBytes(kNames + s, 0, QByteArray("\xff\xff", 2));
    }
}

// LIBs in list order: number and + enabled or - disabled, e.g. "1+ 2-"; "active n" appended.
QString libsText(const CPUDevice &cpu)
{
    QStringList parts;
    for (const ZDLib &l : cpu.libs())
        parts << QStringLiteral("%1%2").arg(l.index()).arg(l.isEnabled() ? '+' : '-');
    parts << QStringLiteral("active %1").arg(cpu.getActiveLibCount());
    return parts.join(' ');
}

// Everything assignment takes over, and the board code.
QString cpuText(const CPUDevice &cpu)
{
    return QStringLiteral("#%1 en %2 ups %3 '%4' sib %5/%6/%7 sup %8 board %9 libs [%10] ann %11/%12 view %13/%14")
        .arg(cpu.number())
        .arg(cpu.isEnabled())
        .arg(cpu.ups())
        .arg(cpu.description())
        .arg(cpu.sib().sibEnabled())
        .arg(cpu.sib().rsAddress())
        .arg(SIBConfiguration::addressText(cpu.sib().ipAddress()))
        .arg(cpu.sib().supervisorType())
        .arg(cpu.boardType())
        .arg(libsText(cpu))
        .arg(cpu.annunciators().cpuNumber())
        .arg(cpu.annunciators().count())
        .arg(cpu.viewers().cpuNumber())
        .arg(cpu.viewers().count());
}

// Builds an entry for either set, as viewers and annunciators both take a ZDAnnunciator; all
// fields but the description keep their defaults.
ZDAnnunciator unit(const QString &description)
{
    ZDAnnunciator u;
    u.description = description;
    return u;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Fills up with zero bytes to exactly size bytes. The text must not be longer than size, because
// nothing is cut off here.
QByteArray padded(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

} // namespace

// The tests share one KRConf image, which CPU records both read and write, so none may rely on
// what another left there. Behaviour is mostly checked through cpuText and libsText, which turn a
// record into one comparable line; the writeConf tests compare raw image bytes instead.
class TstCPUDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void construction_data();
    void construction();
    void placeholder();
    void libCountSequences_data();
    void libCountSequences();
    void setLibCountRecordsTheImage();
    void enablingReusesFirstLib();
    void copyKeepsBoardType();
    void assignmentKeepsOwnBoardType();
    void libsAreIndependent();
    void assignmentMatchesLibLists();
    void sibSwitchKeepsValues();
    void networkStoredAsItStands();
    void reset();
    void loopsByIndex_data();
    void loopsByIndex();
    void setLoopAppendsLibs();
    void loadUnits();
    void csvNames();
    void exportCSV();

    void writeConfRecord_data();
    void writeConfRecord();
    void writeConfUnits();
    void writeConfLibsOfEnabledOnly();
    void writeConfOutOfRange_data();
    void writeConfOutOfRange();
};

// Qt Test runs this before each test function and again before each data row. A test that needs
// another model resets the image itself, and the next init brings back two loops per LIB.
void TstCPUDevice::init()
{
    resetImage(kModelQ7);
}

// ---- construction and LIBs ----

void TstCPUDevice::construction_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Being CPU 1 is what makes a new record start enabled with one LIB; the rows for 2 and 64
    // start disabled with an empty list. The annunciator and viewer sets take over the CPU's
    // number from the start.
    QTest::newRow("CPU 1") << 1
                           << "#1 en 1 ups 0 '' sib 0/0/0.0.0.0 sup 0 board 0 libs [1+ active 1] ann 1/0 view 1/0";
    QTest::newRow("CPU 2") << 2
                           << "#2 en 0 ups 0 '' sib 0/0/0.0.0.0 sup 0 board 0 libs [active 0] ann 2/0 view 2/0";
    QTest::newRow("CPU 64") << 64
                            << "#64 en 0 ups 0 '' sib 0/0/0.0.0.0 sup 0 board 0 libs [active 0] ann 64/0 view 64/0";
}

void TstCPUDevice::construction()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    const CPUDevice cpu(number);
    QCOMPARE(cpuText(cpu), text);
    // A new record has a zeroed gateway and supervisor block.
    QCOMPARE(cpu.sib().gwSupervisorBlock(), SIBConfiguration::Block{});
    // Just CPU 1 has a LIB to look at after construction. Its two loops come from the model that
    // init() chose.
    if (number == 1) {
        QCOMPARE(cpu.lib(0)->cpu(), 1);
        QCOMPARE(cpu.lib(0)->loopCount(), 2);
    }
}

void TstCPUDevice::placeholder()
{
    // The default constructor gives number 0, a record that stands for no CPU and starts disabled
    // and without LIBs.
    CPUDevice cpu;
    QCOMPARE(cpuText(cpu), QStringLiteral("#0 en 0 ups 0 '' sib 0/0/0.0.0.0 sup 0 board 0 libs [active 0] ann 0/0 view 0/0"));
    QCOMPARE(cpu.sib().gwSupervisorBlock(), SIBConfiguration::Block{});
    // No LIB can be numbered for CPU 0.
    cpu.setEnabled(true);
    QCOMPARE(libsText(cpu), QStringLiteral("active 0"));
}

void TstCPUDevice::libCountSequences_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("states");
    // Shrinking disables LIBs from the end and keeps them in the list; growing enables those again
    // before it appends new ones. From 2 to 1 LIB 2 goes off, and 3 then switches it back on and
    // adds LIB 3.
    QTest::newRow("grow, shrink, grow again")
        << 2 << true << QList<int>{2, 1, 3}
        << QStringList{"1+ 2+ active 2", "1+ 2- active 1", "1+ 2+ 3+ active 3"};
    // A count above four still answers true and leaves four LIBs, so the return value does not
    // tell that the request was cut.
    QTest::newRow("capped at four")
        << 1 << true << QList<int>{4, 5}
        << QStringList{"1+ 2+ 3+ 4+ active 4", "1+ 2+ 3+ 4+ active 4"};
    // Zero leaves three disabled LIBs in the list, and the following 1 enables the first of them
    // instead of adding a fourth.
    QTest::newRow("down to none and back")
        << 1 << true << QList<int>{3, 0, 1}
        << QStringList{"1+ 2+ 3+ active 3", "1- 2- 3- active 0", "1+ 2- 3- active 1"};
    QTest::newRow("same count") << 1 << true << QList<int>{1} << QStringList{"1+ active 1"};
    // A disabled CPU stays at 0 active LIBs: one pass adds one LIB and the loop stops.
    QTest::newRow("disabled CPU")
        << 3 << false << QList<int>{3, 2} << QStringList{"1+ active 0", "1+ 2+ active 0"};
}

void TstCPUDevice::libCountSequences()
{
    QFETCH(int, number);
    QFETCH(bool, enable);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, states);
    CPUDevice cpu(number);
    cpu.setEnabled(enable);
    // The steps work on one CPU, so each count starts from the state the previous one left. A row
    // therefore needs as many states as counts, in the same order.
    for (int i = 0; i < counts.size(); ++i) {
        QVERIFY(cpu.setLibCount(unsigned(counts[i])));
        QCOMPARE(libsText(cpu), states[i]);
    }
}

void TstCPUDevice::setLibCountRecordsTheImage()
{
    // setLibCount reaches the image by itself; writeConf is not called here. The four LIB records
    // are 5 bytes each at the start of the CPU record, with the installed flag in bit 0 of bytes
    // 0, 5, 10 and 15.
    CPUDevice cpu(1);
    cpu.setLibCount(3);
    // LIB records 0-2 of CPU record 0 installed, record 3 not.
    const QByteArray libs = blockBytes(kKrx, cpuOffset(1), 20);
    QCOMPARE(QString("%1%2%3%4").arg(libs[0] & 1).arg(libs[5] & 1).arg(libs[10] & 1).arg(libs[15] & 1),
             QStringLiteral("1110"));
}

void TstCPUDevice::enablingReusesFirstLib()
{
    CPUDevice cpu(1);
    cpu.setLibCount(2);
    cpu.disableLib(0);
    cpu.disableLastLib();
    QCOMPARE(libsText(cpu), QStringLiteral("1- 2- active 0"));
    // With no active LIB left, another disableLastLib must change nothing.
    cpu.disableLastLib();
    QCOMPARE(libsText(cpu), QStringLiteral("1- 2- active 0"));
    QVERIFY(cpu.setEnabled(false));
    // Enabling a CPU whose LIBs are all disabled switches the first one back on. It does not
    // append LIB 3, so the list keeps its length.
    QVERIFY(cpu.setEnabled(true));
    QCOMPARE(libsText(cpu), QStringLiteral("1+ 2- active 1"));
    // Enabling an enabled CPU changes nothing.
    cpu.setEnabled(true);
    QCOMPARE(libsText(cpu), QStringLiteral("1+ 2- active 1"));
}

// ---- copy and assignment ----

void TstCPUDevice::copyKeepsBoardType()
{
    CPUDevice a(1);
    a.setBoardType(9);
    a.setDescription("Main");
    // The copy constructor takes the board code along, unlike assignment, which the next test
    // covers.
    const CPUDevice b(a);
    QCOMPARE(cpuText(b), cpuText(a));
    QCOMPARE(b.boardType(), uint8_t(9));
}

void TstCPUDevice::assignmentKeepsOwnBoardType()
{
    CPUDevice a(1);
    a.setBoardType(9);
    a.setDescription("Main");
    a.setUPS(true);
    a.enableRSSIB(4);
    QVERIFY(a.setSupervisorModbusRTU(2, 3));
    a.viewers().insert(1, unit("Lobby"));
    // The target starts with another number and another board code, so the text shows what came
    // across: the number becomes 1, also in the annunciator and viewer sets, while board 7 stays.
    CPUDevice c(2);
    c.setBoardType(7);
    c = a;
    QCOMPARE(cpuText(c),
             QStringLiteral("#1 en 1 ups 1 'Main' sib 1/4/0.0.0.0 sup 1 board 7 libs [1+ active 1] ann 1/0 view 1/1"));
    QCOMPARE(c.sib(), a.sib());
    // Self-assignment leaves the record as it was.
    const QString before = cpuText(c);
    CPUDevice &self = c;
    c = self;
    QCOMPARE(cpuText(c), before);
}

void TstCPUDevice::libsAreIndependent()
{
    // Both ways of duplicating a CPU must give it LIBs and loops of its own. Each of the three
    // records is changed in a different spot, and a shared LIB would show the change in one of the
    // others.
    CPUDevice a(1);
    a.setLibCount(2);
    CPUDevice copy(a);
    CPUDevice assigned(3);
    assigned = a;
    copy.disableLib(1);
    QVERIFY(copy.setLoopOpen(0, false));
    QCOMPARE(libsText(a), QStringLiteral("1+ 2+ active 2"));
    QVERIFY(a.isLoopOpen(0));
    QVERIFY(!copy.isLoopOpen(0));
    assigned.disableLib(0);
    QCOMPARE(libsText(a), QStringLiteral("1+ 2+ active 2"));
    QCOMPARE(libsText(copy), QStringLiteral("1+ 2- active 1"));
    QCOMPARE(libsText(assigned), QStringLiteral("1- 2+ active 1"));
}

void TstCPUDevice::assignmentMatchesLibLists()
{
    CPUDevice longer(1);
    longer.setLibCount(3);
    CPUDevice shorter(1);
    shorter.setLibCount(1);
    // Assignment makes the list as long as the source's: going from three LIBs to one removes two,
    // where setLibCount(1) would have kept them as disabled entries. The second assignment has to
    // append the two again.
    CPUDevice target(longer);
    target = shorter;
    QCOMPARE(libsText(target), QStringLiteral("1+ active 1"));
    target = longer;
    QCOMPARE(libsText(target), QStringLiteral("1+ 2+ 3+ active 3"));
}

// ---- SIB ----

void TstCPUDevice::sibSwitchKeepsValues()
{
    CPUDevice cpu(1);
    cpu.enableRSSIB(5);
    cpu.enableNetworkSIB(0xC0A8010A, 0xFFFF0000, 0);
    cpu.setNetworkGW(0x0A000002, 0xFF000000, 0x0A000001);
    // Disabling clears the switch and nothing else, so enabling without arguments brings back RS
    // address 5 and 192.168.1.10.
    cpu.disableSIB();
    QVERIFY(!cpu.sib().sibEnabled());
    cpu.enableSIB();
    // The two sections cut the text down to the SIB part: the first drops everything from " sup"
    // on, the second everything up to "sib ".
    QCOMPARE(cpuText(cpu).section(" sup", 0, 0).section("sib ", 1), QStringLiteral("1/5/192.168.1.10"));
    QCOMPARE(cpu.sib().gwGateway(), 0x0A000001u);
}

// The record keeps what it is given; the pages' rule is the plant slots' business.
void TstCPUDevice::networkStoredAsItStands()
{
    CPUDevice cpu(1);
    cpu.enableNetworkSIB(0xC0A8010A, 0xFFFF0000, 0x0A000001);
    QVERIFY(cpu.sib().sibEnabled());
    QCOMPARE(cpu.sib().getNetwork().gateway, 0x0A000001u);
    cpu.setNetworkGW(0xFFFFFFFF, 0xFFFFFF00, 0);
    QCOMPARE(cpu.sib().gwIpAddress(), 0xFFFFFFFFu);
    QVERIFY(cpu.setSupervisorModbusTCP(0x0A000002, 0x00FF0000, 0));
    QCOMPARE(cpu.sib().supNetMask(), 0x00FF0000u);
}

void TstCPUDevice::reset()
{
    CPUDevice cpu(1);
    cpu.setLibCount(3);
    cpu.setBoardType(9);
    cpu.setDescription("Main");
    cpu.setUPS(true);
    cpu.enableRSSIB(4);
    // This leaves supervisor type 1 in the block, which the expected text still shows after the
    // reset although the SIB values are zeroed.
    QVERIFY(cpu.setSupervisorModbusRTU(2, 3));
    cpu.annunciators().insert(1, unit("Desk"));
    cpu.reset();
    // The LIBs of a new CPU, none of those it had; the block and the board code stay.
    QCOMPARE(cpuText(cpu), QStringLiteral("#1 en 1 ups 0 '' sib 0/0/0.0.0.0 sup 1 board 9 libs [1+ active 1] ann 1/0 view 1/0"));
    // A reset goes back to the starting state for the CPU's number, so CPU 2 ends up disabled and
    // without LIBs even though it was enabled before.
    CPUDevice other(2);
    other.setEnabled(true);
    other.reset();
    QCOMPARE(libsText(other), QStringLiteral("active 0"));
    QVERIFY(!other.isEnabled());
}

// ---- loops ----

void TstCPUDevice::loopsByIndex_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("loop");
    QTest::addColumn<QString>("result");
    // CPU with LIBs 1 and 2 enabled; the loop's CPU and loop number or the default loop.
    QTest::newRow("Q7 loop 0") << kModelQ7 << 0 << "1/1 open-set 1";
    QTest::newRow("Q7 loop 3") << kModelQ7 << 3 << "1/4 open-set 1";
    QTest::newRow("Q7 loop 4") << kModelQ7 << 4 << "0/0 open-set 0";
    QTest::newRow("Q7 loop -1") << kModelQ7 << -1 << "0/0 open-set 0";
    QTest::newRow("Q5 loop 1") << kModelQ5 << 1 << "1/2 open-set 1";
    QTest::newRow("Q5 loop 2") << kModelQ5 << 2 << "0/0 open-set 0";
}

void TstCPUDevice::loopsByIndex()
{
    QFETCH(int, model);
    QFETCH(int, loop);
    QFETCH(QString, result);
    // The model has to be set before the CPU is built, as the number of loops per LIB depends on
    // it.
    resetImage(model);
    CPUDevice cpu(1);
    cpu.setLibCount(2);
    const bool set = cpu.setLoopOpen(loop, true);
    const ZDLoop line = cpu.getLoop(loop);
    QCOMPARE(QStringLiteral("%1/%2 open-set %3").arg(line.cpuIndex).arg(line.loopIndex).arg(set), result);
    QCOMPARE(cpu.isLoopOpen(loop), set);
    // A loop that does not exist gives a default loop, a null point and a count of 0, yet
    // isLoopEmpty answers false. A false there therefore does not prove that the loop holds
    // points.
    if (!set) {
        QCOMPARE(line.type, int(ZD_LOOP_UNDEFINED));
        QVERIFY(!cpu.getPoint(loop, 0, ZD_FAMILY_SENSOR));
        QCOMPARE(cpu.countLoopPoints(loop, 0xFF, 0xFF, 0xFF), 0);
        QVERIFY(!cpu.isLoopEmpty(loop));
    } else {
        QVERIFY(cpu.isLoopEmpty(loop));
    }
}

void TstCPUDevice::setLoopAppendsLibs()
{
    CPUDevice cpu(1);
    // Loop number 5 is index 4 and belongs to the third LIB at two loops each, so a CPU with one
    // LIB gains LIBs 2 and 3 on the way.
    ZDLoop loop(1, 5, true, ZD_LOOP_ADV);
    cpu.setLoop(loop);
    QCOMPARE(libsText(cpu), QStringLiteral("1+ 2+ 3+ active 3"));
    QVERIFY(cpu.isLoopOpen(4));
    // Another CPU's loop, or one past the fourth LIB: nothing.
    cpu.setLoop(ZDLoop(2, 7, true, ZD_LOOP_ADV));
    // Loop 9 is index 8, which would need a fifth LIB.
    cpu.setLoop(ZDLoop(1, 9, true, ZD_LOOP_ADV));
    QCOMPARE(libsText(cpu), QStringLiteral("1+ 2+ 3+ active 3"));
    QVERIFY(!cpu.isLoopOpen(6));
}

// ---- stored records and CSV ----

void TstCPUDevice::loadUnits()
{
    QByteArray viewers(3 * 33, '\0');
    // The literal is split because "\x01A" would be read as the single escape 0x1A; B and C are
    // hex digits as well. In a 33-byte viewer record byte 0 carries the present flag in bit 0 and
    // the name starts at byte 1.
    viewers.replace(0, 4, QByteArray("\x01" "A\0\0", 4));
    viewers.replace(33, 4, QByteArray("\x02" "B\0\0", 4));   // bit 0 clear: not present
    viewers.replace(66, 4, QByteArray("\x03" "C\0\0", 4));
    QByteArray annunciators(2 * 291, '\0');
    annunciators.replace(256, 1, "X");                        // not present
    // Record positions become one-based indexes: this second record of 291 bytes turns into unit
    // 2. Its name is at byte 256, and byte 290 marks it as present.
    annunciators.replace(291 + 256, 1, "Y");
    annunciators[291 + 290] = 1;
    CPUDevice cpu(2);
    // Loading replaces the whole set, so this entry must be gone afterwards.
    cpu.viewers().insert(9, unit("old"));
    cpu.loadViewers(reinterpret_cast<const KRData::ViewerRec *>(viewers.constData()), 3);
    cpu.loadAnnunciators(reinterpret_cast<const KRData::AnnuncRec *>(annunciators.constData()), 2);
    QCOMPARE(cpu.viewers().indexes(), (QVector<int>{1, 3}));
    QCOMPARE(cpu.viewers().unit(3)->description, QStringLiteral("C"));
    QCOMPARE(cpu.annunciators().indexes(), (QVector<int>{2}));
    QCOMPARE(cpu.annunciators().unit(2)->description, QStringLiteral("Y"));
    cpu.clearElements();
    QVERIFY(cpu.viewers().isEmpty() && cpu.annunciators().isEmpty());
}

void TstCPUDevice::csvNames()
{
    // The prefixes come from the same translation lookup as in the code under test, so the check
    // holds with or without a loaded translation. The number is padded with a space to two
    // characters.
    const QString viewers = qtTrId("CSV_VIWER_FILE_PREFIX");
    const QString annunciators = qtTrId("CSV_ANNUNCIATOR_FILE_PREFIX");
    QCOMPARE(CPUDevice(1).viewersCSVName(), viewers + "_ 1");
    QCOMPARE(CPUDevice(12).viewersCSVName(), viewers + "_12");
    QCOMPARE(CPUDevice(3).annunciatorsCSVName(), annunciators + "_ 3");
}

// Viewers and annunciators files by name; loop files only for the enabled LIBs of an enabled CPU.
void TstCPUDevice::exportCSV()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CsvFrame frame;
    CPUDevice cpu(2);
    cpu.viewers().insert(1, unit("Lobby"));
    cpu.annunciators().insert(1, unit("Desk"));
    QVERIFY(cpu.exportViewersCSV(dir.path(), frame));
    QVERIFY(cpu.exportAnnunciatorsCSV(dir.path(), frame));
    // CPU 2 is still disabled here: the call succeeds and adds no file, which leaves the two unit
    // files.
    QVERIFY(cpu.exportLoopsCSV(dir.path(), frame));
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList{cpu.annunciatorsCSVName() + ".csv", cpu.viewersCSVName() + ".csv"}));
    cpu.setEnabled(true);
    cpu.setLibCount(2);
    cpu.disableLib(1);
    QVERIFY(cpu.exportLoopsCSV(dir.path(), frame));
    files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // Two unit files plus one for each of the two loops of LIB 1; the disabled LIB 2 adds none.
    QCOMPARE(files.size(), 4);
    QVERIFY(!QDir(dir.path()).entryList({"Loop_*"}).isEmpty());
}

// ---- the panel-wide record ----

// Name bytes 20-51, flags byte 52 and the spare bytes 53-60 of the CPU record, written out by hand.
// Before the write the name is filled with 0xAA, the flags hold 0x07 and the spare bytes 0x5A.
void TstCPUDevice::writeConfRecord_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("sib");
    QTest::addColumn<bool>("ups");
    QTest::addColumn<int>("board");
    QTest::addColumn<QByteArray>("name");
    // The board code starts at bit 3, UPS is bit 2, and bits 0 and 1 stand for the enabled and SIB
    // flags. Board 1 with both of these gives 8 + 3 = 0x0B, board 9 with UPS gives 72 + 4 = 0x4C,
    // and board 10 with all three gives 80 + 7 = 0x57.
    QTest::addColumn<int>("flags");
    QTest::newRow("short name, SIB, KR-Q7")
        << 1 << true << "Main hall" << true << false << 1 << padded("Main hall", 32) << 0x0B;
    QTest::newRow("disabled, UPS, KR-Q7N")
        << 2 << false << "Annex" << false << true << 9 << padded("Annex", 32) << 0x4C;
    QTest::newRow("all flags, KR-Q7G")
        << 64 << true << "" << true << true << 10 << QByteArray(32, '\0') << 0x57;
    QTest::newRow("board undefined") << 5 << false << "x" << false << false << 0 << padded("x", 32) << 0x00;
    // 40 Latin-1 characters: the first 32, no terminator.
    QTest::newRow("40 characters")
        << 3 << false << QString::fromLatin1("Caf\xe9-0123456789abcdefghijklmnopqrstuvwxy") << false << false << 1
        << QByteArray("Caf\xe9-0123456789abcdefghijklmnopq") << 0x08;
    // The omega takes two bytes in UTF-8 but is one character, so it becomes a single question
    // mark.
    QTest::newRow("outside Latin-1")
        << 4 << false << QString::fromUtf8("Zone \xce\xa9 1") << false << false << 1 << padded("Zone ? 1", 32)
        << 0x08;
}

void TstCPUDevice::writeConfRecord()
{
    QFETCH(int, number);
    QFETCH(bool, enabled);
    QFETCH(QString, description);
    QFETCH(bool, sib);
    QFETCH(bool, ups);
    QFETCH(int, board);
    QFETCH(QByteArray, name);
    QFETCH(int, flags);
    const uint32_t at = cpuOffset(number);
    // The old contents differ from what the rows expect, so a name tail that is not zeroed, a flag
    // that is not cleared or a touched spare byte shows up.
    setBytes(kKrx, at + 20, QByteArray(32, char(0xAA)) + QByteArray(1, 0x07) + QByteArray(8, 0x5A));
    // Taken before the CPU is built, because its setters can write to the image too, not just
    // writeConf.
    const QByteArray nextBefore = blockBytes(kKrx, at + 61, 61);

    CPUDevice cpu(number);
    cpu.setEnabled(enabled);
    cpu.setDescription(description);
    if (sib)
        cpu.enableSIB();
    cpu.setUPS(ups);
    cpu.setBoardType(uint8_t(board));
    QCOMPARE(cpu.writeConf(), int(LIB_OK));

    QCOMPARE(blockBytes(kKrx, at + 20, 32).toHex(' '), name.toHex(' '));
    QCOMPARE(int(uint8_t(blockBytes(kKrx, at + 52, 1).at(0))), flags);
    QCOMPARE(blockBytes(kKrx, at + 53, 8), QByteArray(8, 0x5A));
    // Record 64 is the last one, so no neighbouring CPU record follows it.
    if (number < 64)
        QCOMPARE(blockBytes(kKrx, at + 61, 61), nextBefore);
}

// Viewer records at 4672 + 33 v, annunciator records of 291 bytes: name at 256, present at 290.
void TstCPUDevice::writeConfUnits()
{
    CPUDevice cpu(2);
    cpu.viewers().insert(1, unit("Lobby"));
    cpu.annunciators().insert(2, unit("Desk"));
    QCOMPARE(cpu.writeConf(), int(LIB_OK));
    // Each CPU has its own block of units; the one for CPU 2 is the second, counted from kAnnunc.
    const uint32_t block = kAnnunc + 1;
    QCOMPARE(blockBytes(block, 4672, 33).toHex(' '), (hex("01") + padded("Lobby", 32)).toHex(' '));
    QCOMPARE(blockBytes(block, 4672 + 33, 1).toHex(), QByteArray("00"));
    // Index 2 is the second record. The 35 bytes are the 32-byte name, two zero bytes and the
    // present byte; record 1 next to it must stay marked absent.
    QCOMPARE(blockBytes(block, 291 + 256, 35).toHex(' '), (padded("Desk", 32) + hex("000001")).toHex(' '));
    QCOMPARE(blockBytes(block, 290, 1).toHex(), QByteArray("00"));
}

// An enabled CPU writes its LIB byte and takes a device slot; a disabled one writes no LIB.
void TstCPUDevice::writeConfLibsOfEnabledOnly()
{
    KRConf *image = KRConf::instance();
    CPUDevice off(3);
    // Switching on and off again leaves a CPU that has a LIB in its list but is itself disabled,
    // which is the case that must not take a slot.
    off.setEnabled(true);
    off.setEnabled(false);
    off.setBoardType(1);
    const int freeBefore = image->get_free_device_prog();
    QCOMPARE(off.writeConf(), int(LIB_OK));
    QCOMPARE(image->get_free_device_prog(), freeBefore);

    CPUDevice on(2);
    on.setEnabled(true);
    on.setBoardType(1);
    QCOMPARE(on.writeConf(), int(LIB_OK));
    // LIB record 0 of CPU 2 installed.
    QCOMPARE(int(uint8_t(blockBytes(kKrx, cpuOffset(2), 1).at(0)) & 0x01), 0x01);
    // The slot that was free before is now in use: both its blocks start with 01 00 in place of
    // the ff ff that resetImage wrote.
    QCOMPARE(blockBytes(kDevices + uint32_t(freeBefore), 0, 2).toHex(' '), QByteArray("01 00"));
    QCOMPARE(blockBytes(kNames + uint32_t(freeBefore), 0, 2).toHex(' '), QByteArray("01 00"));
}

void TstCPUDevice::writeConfOutOfRange_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("65") << 65;
}

void TstCPUDevice::writeConfOutOfRange()
{
    QFETCH(int, number);
    CPUDevice bad(number);
    bad.setDescription("x");
    const QByteArray before = blockBytes(kKrx, 0, 5310);
    // This must be announced before the call. The test also fails if the message does not appear,
    // so the log entry is part of what is checked.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no CPU record for CPU"));
    QCOMPARE(bad.writeConf(), int(LIB_ERR_RANGE));
    QCOMPARE(blockBytes(kKrx, 0, 5310), before);
}

QTEST_GUILESS_MAIN(TstCPUDevice)
#include "tst_cpudevice.moc"
