// The plant's CPU operations: their change notifications in order, out-of-range indexes, the
// board code and LIB count changes with their boxes, and the per-CPU parts of the image.
#include <QtTest>

#include <functional>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "cputext.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "scriptedprompt.h"
#include "signalrecorder.h"
#include "zdlib.h"
#include "zdloop.h"

using PlantOp = std::function<void(Plant &)>;
// Lets QtTest keep a PlantOp in a data column: addColumn and QFETCH pass values through QVariant,
// which needs the type declared as a metatype at global scope.
Q_DECLARE_METATYPE(PlantOp)

namespace {

constexpr uint32_t kKrx = 2;
constexpr uint32_t kAnnunc = 6;
// The three constants above and here are the data types handed to KRConf's get_data and set_data.
// kAnnunc is a base to which the zero-based CPU index is added, so CPU 64 uses 6 + 63 = 69.
constexpr uint32_t kBoardAssignment = 198;
constexpr int kModelQ7 = 0;   // 32 CPUs and 64 lines networked, 2 lines per LIB, board 1
constexpr int kModelVTJ2 = 10; // 64 CPUs networked, 8 lines stand-alone, 2 lines per LIB, boards 7 and 8

// The box as ScriptedPrompt records it in asked, its parts joined by bars. A change to the
// wording, the buttons or the default button makes the rows that expect it fail.
const QString kConfirm = QStringLiteral("Warning||This command could remove some plant data.||Ok,Cancel|default Cancel");

// Byte offset of a CPU's flags in the kKrx block: 4 bytes in front, records of 61 bytes, the flags
// at byte 52 of a record. Index 1 gives 4 + 61 + 52 = 117. The index must be 0 or more, since a
// negative one wraps in the unsigned arithmetic.
uint32_t cpuFlagsOffset(int cpuIndex)
{
    return 4 + 61 * uint32_t(cpuIndex) + 52;
}

// Reads straight from the image, past the Plant, so that a test can see what an operation has
// really written. The offset comes before the length here, while get_data takes them the other way
// round.
QByteArray blockBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

// Puts raw bytes into the image as test input. The guard object lives until the helper returns and
// so covers the write. A failed QCOMPARE leaves only this helper, and the calling test runs on
// although it is already marked as failed.
void setBytes(uint32_t dataType, uint32_t offset, const QByteArray &bytes)
{
    KRConf *image = KRConf::instance();
    HooksSuspended held(image);
    QCOMPARE(image->set_data(dataType, bytes.constData(), uint32_t(bytes.size()), offset), 0);
}

// A plant whose mask and modified flag are clear again after the setup.
void settle(Plant &plant)
{
    plant.clearModified(~0u);
    plant.modifyPlantData(false);
}

} // namespace

// Each test picks a model with useModel, builds its own Plant on it, brings that into a starting
// state and then checks one operation by its signals, its boxes, its modification mask or the
// image bytes. A slot ending in _data fills the table for the slot of the same name, which QtTest
// runs once for each row.
class TstPlantCpu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void notifications_data();
    void notifications();
    void supervisorSwitchKeepsStoredNetwork_data();
    void supervisorSwitchKeepsStoredNetwork();
    void cpuStatWritesInstalledBit();
    void libLimits_data();
    void libLimits();
    void cpuType_data();
    void cpuType();
    void libCount_data();
    void libCount();
    void libCountOverLoopLimit();
    void writeLibSlots();
    void writeLibSlotsStopsAt64();
    void loadAnnunciatorsFromConf();

private:
    // A member, because an installed translator is not owned by the application and has to live
    // through all the tests, whose expected box texts are English.
    testutil::EnglishTranslation m_english;
};

void TstPlantCpu::initTestCase()
{
    // QtTest runs no test function when initTestCase fails, so a missing translation stops here
    // instead of showing up as wrong box texts in many rows.
    QVERIFY(m_english.install());
    testutil::registerCpuText();
}

void TstPlantCpu::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TstPlantCpu::notifications_data()
{
    // False is the stand-alone plant, which the rows for an index beyond the list use. The setup
    // column runs unrecorded, and only the signals of op are compared with signalsText.
    QTest::addColumn<bool>("network");
    QTest::addColumn<PlantOp>("setup");
    QTest::addColumn<PlantOp>("op");
    QTest::addColumn<QString>("signalsText");

    const PlantOp none = [](Plant &) {};
    // The start of the expected text where the plant is marked before the CPU's own signals. The
    // UPS rows write the pair out instead, because there it comes last.
    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(16) ");
    // The CPU text a signal carries when its index has no CPU: number 0, switched off, no LIBs.
    // Several operations still notify for such an index, and these rows pin that down.
    const QString nobody = QStringLiteral("#0 off libs=0 ups=0 sib=0 ''");

    QTest::newRow("enable a CPU") << true << none << PlantOp([](Plant &p) { p.setCPUStat(1, true); })
                                  << marked + "cpuDataChanged(#2 on libs=1 ups=0 sib=0 '') cpuDataChanged(1)";
    // Switching on a CPU that is on already still marks and notifies, unlike the UPS and SIB
    // operations, which stay silent when nothing changes.
    QTest::newRow("enable an enabled CPU") << true << none << PlantOp([](Plant &p) { p.setCPUStat(0, true); })
                                           << marked + "cpuDataChanged(#1 on libs=1 ups=0 sib=0 '') cpuDataChanged(0)";
    QTest::newRow("enable beyond the list") << false << none << PlantOp([](Plant &p) { p.setCPUStat(5, true); })
                                            << marked + "cpuDataChanged(" + nobody + ") cpuDataChanged(5)";
    // A new plant's description is empty, so setting an empty one is no change and sends nothing.
    QTest::newRow("same description") << true << none << PlantOp([](Plant &p) { p.setCPUDescription(0, QString()); })
                                      << QString();
    QTest::newRow("description") << true << none
                                 << PlantOp([](Plant &p) { p.setCPUDescription(0, QStringLiteral("Hall")); })
                                 << marked + "cpuDescriptionChanged(#1 on libs=1 ups=0 sib=0 'Hall') cpuDataChanged(0)";
    // The index leaves the signal as an unsigned number, so -1 arrives as 4294967295, which is
    // 2^32 - 1.
    QTest::newRow("description at -1")
        << true << none << PlantOp([](Plant &p) { p.setCPUDescription(-1, QStringLiteral("Hall")); })
        << marked + "cpuDescriptionChanged(" + nobody + ") cpuDataChanged(4294967295)";
    // An index without a CPU counts as having its UPS off. Switching it off is therefore no change
    // and silent, while switching it on in the next row sends all four signals. Both calls return
    // true.
    QTest::newRow("UPS off beyond the list") << false << none << PlantOp([](Plant &p) { QVERIFY(p.setUPSFlag(40, false)); })
                                             << QString();
    QTest::newRow("UPS on beyond the list")
        << false << none << PlantOp([](Plant &p) { QVERIFY(p.setUPSFlag(40, true)); })
        << "cpuExtensionFlagChanged(40) cpuExtensionFlagChanged(" + nobody + ") plantDataModified() plantDataChanged(16)";
    // The order differs from the other operations: the two CPU signals come first and the plant's
    // mark follows.
    QTest::newRow("UPS on") << true << none << PlantOp([](Plant &p) { QVERIFY(p.setUPSFlag(0, true)); })
                            << "cpuExtensionFlagChanged(0) cpuExtensionFlagChanged(#1 on libs=1 ups=1 sib=0 '') "
                               "plantDataModified() plantDataChanged(16)";
    QTest::newRow("UPS unchanged") << true << PlantOp([](Plant &p) { p.setUPSFlag(0, true); })
                                   << PlantOp([](Plant &p) { QVERIFY(p.setUPSFlag(0, true)); }) << QString();
    QTest::newRow("enable SIB") << true << none << PlantOp([](Plant &p) { p.enableSIB(0); })
                                << marked + "cpuSibDataChanged(#1 on libs=1 ups=0 sib=1 '') cpuDataChanged(0)";
    QTest::newRow("enable an enabled SIB") << true << PlantOp([](Plant &p) { p.enableSIB(0); })
                                           << PlantOp([](Plant &p) { p.enableSIB(0); }) << QString();
    QTest::newRow("enable SIB beyond the list") << false << none << PlantOp([](Plant &p) { p.enableSIB(3); })
                                                << marked + "cpuSibDataChanged(" + nobody + ") cpuDataChanged(3)";
    QTest::newRow("disable a disabled SIB") << true << none << PlantOp([](Plant &p) { p.disableSIB(0); }) << QString();
    QTest::newRow("disable SIB") << true << PlantOp([](Plant &p) { p.enableSIB(0); })
                                 << PlantOp([](Plant &p) { p.disableSIB(0); })
                                 << marked + "cpuSibDataChanged(#1 on libs=1 ups=0 sib=0 '') cpuDataChanged(0)";
    // The setup makes the same call as the operation, so the second call finds address 5 already
    // stored and does nothing.
    QTest::newRow("RS address unchanged") << true << PlantOp([](Plant &p) { p.enableRSSIB(2, 5); })
                                          << PlantOp([](Plant &p) { p.enableRSSIB(2, 5); }) << QString();
    // CPU 3 is off here, and its SIB still takes the new address: the SIB settings do not depend
    // on the CPU being installed.
    QTest::newRow("RS address") << true << PlantOp([](Plant &p) { p.enableRSSIB(2, 5); })
                                << PlantOp([](Plant &p) { p.enableRSSIB(2, 6); })
                                << marked + "cpuSibDataChanged(#3 off libs=0 ups=0 sib=1 '') cpuDataChanged(2)";
    const PlantOp network = [](Plant &p) { p.enableNetworkSIB(0, 0xC0A80A02, 0xFFFFFF00, 0xC0A80A01); };
    QTest::newRow("SIB network unchanged") << true << network << network << QString();
    QTest::newRow("SIB network") << true << none << network
                                 << marked + "cpuSibDataChanged(#1 on libs=1 ups=0 sib=1 '') cpuDataChanged(0)";
    // What the user types passes the pages' rule at the slot: refused, nothing changes.
    QTest::newRow("SIB network with the gateway off the subnet")
        << true << none << PlantOp([](Plant &p) { p.enableNetworkSIB(0, 0xC0A8010A, 0xFFFFFF00, 0x0A000001); })
        << QString();
    QTest::newRow("gateway board network with address 0")
        << true << none << PlantOp([](Plant &p) { p.enableNetworkGW(0, 0, 0xFFFFFF00, 0); }) << QString();
    QTest::newRow("supervisor Modbus TCP with a netmask gap")
        << true << none << PlantOp([](Plant &p) { p.setSupervisorModbusTCP(0, 0x0A000002, 0x00FF0000, 0); })
        << QString();
    // A gateway of 0 is accepted here, although a gateway outside the subnet is refused in the row
    // above.
    const PlantOp gateway = [](Plant &p) { p.enableNetworkGW(0, 0xC0A80A03, 0xFFFFFF00, 0); };
    // The two operations are captured by value because the row runs after this function has
    // returned and its locals are gone.
    QTest::newRow("gateway board unchanged") << true << PlantOp([=](Plant &p) {
                                                network(p);
                                                gateway(p);
                                            }) << gateway
                                             << QString();
    // The gateway board's network can be stored while the SIB is off. The change goes out through
    // the SIB signal, and sib stays 0.
    QTest::newRow("gateway board, SIB off") << true << none << gateway
                                            << marked + "cpuSibDataChanged(#1 on libs=1 ups=0 sib=0 '') cpuDataChanged(0)";
    QTest::newRow("supervisor not installed, unchanged")
        << true << none << PlantOp([](Plant &p) { p.setSupervisorNotInstalled(0); }) << QString();
    QTest::newRow("supervisor Modbus RTU") << true << none
                                           << PlantOp([](Plant &p) { p.setSupervisorModbusRTU(0, 3, 2); })
                                           << marked + "cpuSibDataChanged(#1 on libs=1 ups=0 sib=0 '') cpuDataChanged(0)";
    // Unlike the SIB row beyond the list, a supervisor call for an index without a CPU is fully
    // silent and leaves the plant unmarked.
    QTest::newRow("supervisor beyond the list")
        << false << none << PlantOp([](Plant &p) { p.setSupervisorModbusRTU(4, 3, 2); }) << QString();
    QTest::newRow("supervisor BACnet") << true << none
                                       << PlantOp([](Plant &p) { p.setSupervisorBacnet(1, 0x0A000005, 0xFF000000, 0); })
                                       << marked + "cpuSibDataChanged(#2 off libs=0 ups=0 sib=0 '') cpuDataChanged(1)";
}

void TstPlantCpu::notifications()
{
    QFETCH(bool, network);
    QFETCH(PlantOp, setup);
    QFETCH(PlantOp, op);
    QFETCH(QString, signalsText);
    // The model comes before the Plant, since the Plant takes its CPUs from the image and the
    // plant type in force.
    QVERIFY(testutil::useModel(kModelVTJ2, network));

    Plant plant;
    setup(plant);
    settle(plant);
    // The recorder is made after the setup and settle, so that neither their signals nor their
    // marks reach the comparison. Moving it up would add the setup's signals to the rows that have
    // one.
    testutil::SignalRecorder recorder(&plant);
    op(plant);
    QCOMPARE(recorder.text(), signalsText);
    // In this table every row that expects signals also expects the mark, so an empty text stands
    // for a mask of 0.
    QCOMPARE(plant.getModificationStat(), signalsText.isEmpty() ? 0u : uint(Plant::MOD_CPU_SYSTEM));
}

// The supervisor network a CPU holds (from a file or an image, which the pages' rule does not
// check) stays as it stands when the protocol switches between Modbus TCP and BACnet or from
// another protocol: the switch is stored and notified. A network other than the one held is a
// typed one and is refused as before when the rule refuses it.
void TstPlantCpu::supervisorSwitchKeepsStoredNetwork_data()
{
    QTest::addColumn<QList<uint>>("stored"); // address, netmask, gateway
    QTest::addColumn<int>("from");           // 0 not installed, 2 Modbus TCP, 3 BACnet
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<uint>>("given");  // empty: the stored network
    QTest::addColumn<QString>("after");

    // Most of these sets break the rule for typed networks. They reach a CPU only past that rule,
    // which is why the test stores them directly in the device.
    const struct {
        const char *name;
        QList<uint> values;
        const char *text;
    } networks[] = {
        {"valid", {0xC0A80A02, 0xFFFFFF00, 0xC0A80A01}, "192.168.10.2 255.255.255.0 192.168.10.1"},
        {"gateway off the subnet", {0xC0A8010A, 0xFFFFFF00, 0x0A000001}, "192.168.1.10 255.255.255.0 10.0.0.1"},
        {"zero netmask", {0x0A000002, 0, 0}, "10.0.0.2 0.0.0.0 0.0.0.0"},
        {"netmask with a gap", {0x0A000002, 0x00FF0000, 0}, "10.0.0.2 0.255.0.0 0.0.0.0"},
        {"address 0", {0, 0xFFFFFF00, 0}, "0.0.0.0 255.255.255.0 0.0.0.0"},
        {"nothing", {0, 0, 0}, "0.0.0.0 0.0.0.0 0.0.0.0"},
    };
    const QList<QPair<int, int>> switches = {{2, 3}, {3, 2}, {0, 2}, {0, 3}};
    for (const auto &net : networks)
        for (const auto &sw : switches)
            QTest::addRow("%s, %d to %d", net.name, sw.first, sw.second)
                << net.values << sw.first << sw.second << QList<uint>()
                << QStringLiteral("type %1 %2 stored").arg(sw.second).arg(QLatin1String(net.text));
    // Typed: the rule holds as before.
    const QList<uint> valid{0xC0A80A02, 0xFFFFFF00, 0xC0A80A01};
    // A refused network refuses the switch as well: the type stays 2 and the old address stays,
    // rather than the protocol changing on its own.
    QTest::newRow("typed, gateway off the subnet")
        << valid << 2 << 3 << QList<uint>{0xC0A8010A, 0xFFFFFF00, 0x0A000001}
        << "type 2 192.168.10.2 255.255.255.0 192.168.10.1 unchanged";
    QTest::newRow("typed, zero netmask") << valid << 0 << 2 << QList<uint>{0x0A000002, 0, 0}
                                         << "type 0 192.168.10.2 255.255.255.0 192.168.10.1 unchanged";
    QTest::newRow("typed, valid") << valid << 2 << 3 << QList<uint>{0x0A000005, 0xFF000000, 0}
                                  << "type 3 10.0.0.5 255.0.0.0 0.0.0.0 stored";
}

void TstPlantCpu::supervisorSwitchKeepsStoredNetwork()
{
    QFETCH(QList<uint>, stored);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<uint>, given);
    QFETCH(QString, after);
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    // Written through the device, since the Plant's slot would refuse most of these networks.
    // Modbus TCP is set for each row, even for type 0, because setSupervisorNotInstalled changes
    // the type and leaves the addresses the test needs.
    cpu->setSupervisorModbusTCP(stored[0], stored[1], stored[2]);
    if (from == 0)
        cpu->setSupervisorNotInstalled();
    else if (from == 3)
        cpu->setSupervisorBacnet(stored[0], stored[1], stored[2]);
    // Makes sure the starting protocol is the one the row names. Otherwise a switch could pass
    // without having switched anything.
    QCOMPARE(plant.getSUPType(0), from);
    settle(plant);
    testutil::SignalRecorder recorder(&plant);
    const QList<uint> net = given.isEmpty() ? stored : given;
    if (to == 2)
        plant.setSupervisorModbusTCP(0, net[0], net[1], net[2]);
    else
        plant.setSupervisorBacnet(0, net[0], net[1], net[2]);

    // One recorded signal is enough to count as stored. The two checks below then tie that to the
    // values read back and to the mask, so a silent change fails as well as a signal without a
    // change.
    const bool changed = !recorder.text().isEmpty();
    QCOMPARE(QStringLiteral("type %1 %2 %3 %4 %5")
                 .arg(plant.getSUPType(0))
                 .arg(plant.getSUPIPAddr(0), plant.getSUPNetMask(0), plant.getSUPGateway(0),
                      changed ? QStringLiteral("stored") : QStringLiteral("unchanged")),
             after);
    QCOMPARE(plant.getModificationStat(), changed ? uint(Plant::MOD_CPU_SYSTEM) : 0u);
}

void TstPlantCpu::cpuStatWritesInstalledBit()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    // CPU 2 starts switched off, so the bit seen after setCPUStat comes from that call.
    QCOMPARE(blockBytes(kKrx, cpuFlagsOffset(1), 1).at(0) & 0x01, 0);

    plant.setCPUStat(1, true);
    // Read from the image at once, with no save in between: setCPUStat itself must write the bit.
    // Enabling also has to leave the CPU with one LIB.
    QCOMPARE(blockBytes(kKrx, cpuFlagsOffset(1), 1).at(0) & 0x01, 1);
    QVERIFY(plant.getCPUStat(1));
    QCOMPARE(plant.getCPULibCount(1), 1);

    plant.setCPUStat(1, false);
    QCOMPARE(blockBytes(kKrx, cpuFlagsOffset(1), 1).at(0) & 0x01, 0);
    QVERIFY(!plant.getCPUStat(1));
    // Index 64 is one past the last CPU and must answer as not installed.
    QVERIFY(!plant.getCPUStat(64));
}

void TstPlantCpu::libLimits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("cpuIndex");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Boards: 1 KR-Q7 2-8 lines, 7 VT-J2 2-2, 8 VT-Q0 4-8, 0 undefined 1-1 in a family of 2 lines per LIB.
    QTest::newRow("VT-J2") << kModelVTJ2 << 7 << 0 << 7 << 1 << 1;
    // With two lines per LIB, the 4 to 8 lines of board 8 become 2 to 4 LIBs.
    QTest::newRow("VT-Q0") << kModelVTJ2 << 8 << 0 << 8 << 2 << 4;
    QTest::newRow("KR-Q7") << kModelQ7 << 1 << 0 << 1 << 1 << 4;
    // One line is less than a full LIB. Plain division gives 1 / 2 = 0, but the limits must still
    // be one LIB.
    QTest::newRow("one line, two per LIB") << kModelVTJ2 << 0 << 0 << 0 << 1 << 1;
    QTest::newRow("last CPU record") << kModelVTJ2 << 8 << 63 << 8 << 2 << 4;
    // Outside 0 to 63 the type is 255 and both limits are 0. Index 63, in the row above, is the
    // last one with a record.
    QTest::newRow("CPU 65") << kModelVTJ2 << 8 << 64 << 255 << 0 << 0;
    QTest::newRow("CPU index -1") << kModelVTJ2 << 8 << -1 << 255 << 0 << 0;
}

void TstPlantCpu::libLimits()
{
    QFETCH(int, model);
    QFETCH(int, board);
    QFETCH(int, cpuIndex);
    QFETCH(int, type);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QVERIFY(testutil::useModel(model, true));
    // Keeps the write inside the 64 records for the rows with index 64 and -1. They put board 8
    // into the nearest record, 63 or 0, so a getter that clamped its index would answer 8 instead
    // of 255 and fail.
    const int record = qBound(0, cpuIndex, 63);
    // Bit 0 marks the CPU as installed and the board code starts at bit 3: board 8 gives (8 << 3)
    // | 1 = 65. The byte is written before the Plant is built, so the Plant starts out from it.
    setBytes(kKrx, cpuFlagsOffset(record), QByteArray(1, char((board << 3) | 1)));

    const Plant plant;
    QCOMPARE(plant.getCPUType(cpuIndex), type);
    QCOMPARE(plant.getNLIbMin(cpuIndex), minimum);
    QCOMPARE(plant.getNLIbMax(cpuIndex), maximum);
}

void TstPlantCpu::cpuType_data()
{
    QTest::addColumn<int>("board"); // CPU 1's board before
    QTest::addColumn<int>("libs"); // and its LIB count, a detector on each loop
    QTest::addColumn<int>("recordLibs"); // the LIBs the image's record holds for it (-1: the same)
    QTest::addColumn<int>("cpuIndex");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("after"); // CPU 1 afterwards

    const int ok = PromptRequest::Ok;
    const int cancel = PromptRequest::Cancel;
    const int closed = PromptClosed;
    // "VT-J2" holds one LIB, "VT-Q0" two to four; the stand-alone plant takes four.
    const int j2 = 7;
    const int q0 = 8;
    // A LIB has two loops with one detector on each, so the number of ones shows which loops kept
    // their points. A zero is a loop that came without any.
    const QString one = QStringLiteral("board 7, 1 LIBs, points by loop 1 1");
    const QString two = QStringLiteral("board 8, 2 LIBs, points by loop 1 1 1 1");
    const QString three = QStringLiteral("board 8, 3 LIBs, points by loop 1 1 1 1 1 1");
    const QString four = QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 1 1 1 1");

    // A board that leaves the CPU its LIBs, or gives it more, removes nothing and asks nothing.
    QTest::newRow("one LIB, same board") << j2 << 1 << -1 << 0 << j2 << cancel << QString() << one;
    // Board 8 needs at least two LIBs, so the CPU goes from one to two and the new loops are
    // empty. The scripted answer is Cancel: had a box come up, the expected change would not have
    // happened.
    QTest::newRow("one LIB, board of two to four") << j2 << 1 << -1 << 0 << q0 << cancel << QString()
                                                   << QStringLiteral("board 8, 2 LIBs, points by loop 1 1 0 0");
    QTest::newRow("two LIBs, same board") << q0 << 2 << -1 << 0 << q0 << cancel << QString() << two;
    QTest::newRow("three LIBs, same board") << q0 << 3 << -1 << 0 << q0 << cancel << QString() << three;
    QTest::newRow("four LIBs, same board") << q0 << 4 << -1 << 0 << q0 << cancel << QString() << four;
    // A board that leaves fewer LIBs asks; only OK takes the board and the LIBs that go.
    QTest::newRow("two LIBs, board of one, Ok") << q0 << 2 << -1 << 0 << j2 << ok << kConfirm << one;
    QTest::newRow("two LIBs, board of one, Cancel") << q0 << 2 << -1 << 0 << j2 << cancel << kConfirm << two;
    QTest::newRow("four LIBs, board of one, Ok") << q0 << 4 << -1 << 0 << j2 << ok << kConfirm << one;
    QTest::newRow("four LIBs, board of one, Cancel") << q0 << 4 << -1 << 0 << j2 << cancel << kConfirm << four;
    // Closing the box without a button counts as Cancel, and the board and all three LIBs stay.
    QTest::newRow("three LIBs, board of one, closed") << q0 << 3 << -1 << 0 << j2 << closed << kConfirm << three;
    // The CPU takes its count from the record: the same board asks where the record holds fewer.
    QTest::newRow("four LIBs, the record two, same board, Ok") << q0 << 4 << 2 << 0 << q0 << ok << kConfirm << two;
    QTest::newRow("four LIBs, the record two, same board, Cancel")
        << q0 << 4 << 2 << 0 << q0 << cancel << kConfirm << four;
    // Index 70 has no CPU. The call must leave CPU 1 untouched, yet the test still expects the
    // mark and both signals.
    QTest::newRow("beyond the list") << j2 << 1 << -1 << 70 << q0 << ok << QString() << one;
}

void TstPlantCpu::cpuType()
{
    QFETCH(int, board);
    QFETCH(int, libs);
    QFETCH(int, recordLibs);
    QFETCH(int, cpuIndex);
    QFETCH(int, type);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QString, after);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    // CPU 1 with the board and count asked for, a detector on each of its loops.
    Plant plant;
    // Describes CPU 1 as it stands at the moment of the call, since the plant is captured by
    // reference. The LIB count comes from the device and not from the image's record, which is
    // what lets the rows with a differing record tell the two apart.
    const auto text = [&plant] {
        const CPUDevice &cpu = *plant.cpuSystem.cpu(0);
        QStringList loops;
        for (int l = 0; l < cpu.getActiveLibCount() * ZDLib::loopsPerBoard(); ++l)
            loops << QString::number(cpu.getLoop(l).countPoints(~0, ~0, ~0));
        return QStringLiteral("board %1, %2 LIBs, points by loop %3")
            .arg(plant.getCPUType(0))
            .arg(cpu.getActiveLibCount())
            .arg(loops.join(QLatin1Char(' ')));
    };
    {
        // Answers the boxes of the setup and goes out of scope before the prompt under test is
        // made. The board is set before the count because a board can itself change the count:
        // board 8 raises one LIB to two.
        const testutil::ScriptedPrompt setupPrompt({PromptRequest::Ok, PromptRequest::Ok});
        plant.setCPUType(0, board);
        plant.setCPULibCount(0, libs, true);
    }
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    QVERIFY(cpu);
    for (int l = 0; cpu->loop(l) && l < libs * ZDLib::loopsPerBoard(); ++l) {
        // getLoop's result is kept in a local copy, so the detector reaches the CPU only through
        // setLoop. The loop also ends at the first index for which the CPU has no loop.
        ZDLoop line = cpu->getLoop(l);
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003)));
        cpu->setLoop(line);
    }
    // Lowers the count in the image's record behind the CPU's back: the device keeps its four LIBs
    // while the record says two. The access is released at the end of this block, before the
    // operation runs.
    if (recordLibs >= 0) {
        const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
        QVERIFY(record);
        QCOMPARE(record->set_cpu_ll_num(0, recordLibs), 0);
    }
    // Compares the first two comma-separated fields, such as "board 8, 4 LIBs". This confirms the
    // starting state and that rewriting the record has not changed the device.
    QCOMPARE(text().section(QLatin1Char(','), 0, 1), QStringLiteral("board %1, %2 LIBs").arg(board).arg(libs));
    settle(plant);
    testutil::ScriptedPrompt prompt({answer});

    testutil::SignalRecorder recorder(&plant);
    plant.setCPUType(cpuIndex, type);
    QCOMPARE(prompt.asked.join('\n'), asked);
    QCOMPARE(text(), after);
    // The CPU takes the code only when the change went through (a new CPU's own code is 0); the
    // mark and both signals come all the same.
    if (cpuIndex == 0 && after.startsWith(QStringLiteral("board %1,").arg(type)))
        QCOMPARE(plant.cpuSystem.cpu(0)->boardType(), uint8_t(type));
    // Built from the CPU after the call, since the LIB count in the signal depends on the row and
    // on the answer. Index 70 gets the text for no CPU.
    const QString changed = cpuIndex == 0 ? testutil::cpuText(*plant.cpuSystem.cpu(0)) : QStringLiteral("#0 off libs=0 ups=0 sib=0 ''");
    QCOMPARE(recorder.text(), QStringLiteral("plantDataModified() plantDataChanged(16) cpuLibCountChanged(%1) cpuDataChanged(%2)")
                                  .arg(changed)
                                  .arg(cpuIndex));
    // The mask is set even after Cancel, because the notifications do not depend on the answer.
    QCOMPARE(plant.getModificationStat(), uint(Plant::MOD_CPU_SYSTEM));
}

void TstPlantCpu::libCount_data()
{
    QTest::addColumn<int>("libs");
    QTest::addColumn<int>("cpuIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("signalsText");
    QTest::addColumn<int>("libsAfter");

    // The %1 is filled in by each row with the LIB count the signal must carry.
    const QString changed = QStringLiteral("plantDataModified() plantDataChanged(16) cpuLibCountChanged(#1 on libs=%1 "
                                           "ups=0 sib=0 '') cpuDataChanged(0)");
    const QString tooMany = QStringLiteral("Critical||It has reached the maximum loop limit for the active plant type|"
                                           "The maximum number of programmable lines for the type of active system "
                                           "is : 8|Ok|default Ok");
    const int ok = PromptRequest::Ok;
    const int cancel = PromptRequest::Cancel;

    // Stand-alone: 8 lines at most, 2 lines per LIB; CPU 1 holds 1 LIB.
    QTest::newRow("count 0") << 1 << 0 << 0 << true << ok << QString() << QString() << 1;
    // A negative index is dropped without a signal, whereas index 6 in the last row, also without
    // a CPU, still marks and notifies.
    QTest::newRow("index -1") << 1 << -1 << 2 << true << ok << QString() << QString() << 1;
    QTest::newRow("current count") << 1 << 0 << 1 << true << ok << QString() << QString() << 1;
    // Five LIBs need 10 lines and the limit is 8. The request is refused with a box, and only
    // cpuDataChanged comes, with no mark.
    QTest::newRow("over the loop limit") << 1 << 0 << 5 << true << ok << tooMany << "cpuDataChanged(0)" << 1;
    // Four LIBs use exactly 8 lines: the limit itself is allowed. More LIBs remove nothing, so no
    // question is asked.
    QTest::newRow("up to the loop limit") << 1 << 0 << 4 << true << ok << QString() << changed.arg(4) << 4;
    QTest::newRow("unchecked") << 1 << 0 << 3 << false << ok << QString() << changed.arg(3) << 3;
    QTest::newRow("lower, Ok") << 3 << 0 << 1 << true << ok << kConfirm << changed.arg(1) << 1;
    // After Cancel the CPU keeps three LIBs, but the mark and the signals still come and carry the
    // old count.
    QTest::newRow("lower, Cancel") << 3 << 0 << 2 << true << cancel << kConfirm << changed.arg(3) << 3;
    QTest::newRow("beyond the list")
        << 1 << 6 << 2 << false << ok << QString()
        << "plantDataModified() plantDataChanged(16) cpuLibCountChanged(#0 off libs=0 ups=0 sib=0 '') cpuDataChanged(6)"
        << 1;
}

void TstPlantCpu::libCount()
{
    QFETCH(int, libs);
    QFETCH(int, cpuIndex);
    QFETCH(int, count);
    QFETCH(bool, check);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QString, signalsText);
    QFETCH(int, libsAfter);
    QVERIFY(testutil::useModel(kModelVTJ2, false));

    Plant plant;
    plant.setCPULibCount(0, libs);
    settle(plant);
    testutil::ScriptedPrompt prompt({answer});
    testutil::SignalRecorder recorder(&plant);
    // The rows with check false leave the third argument out, so that the default is tested too.
    if (check)
        plant.setCPULibCount(cpuIndex, count, true);
    else
        plant.setCPULibCount(cpuIndex, count);
    QCOMPARE(prompt.asked.join('\n'), asked);
    QCOMPARE(recorder.text(), signalsText);
    QCOMPARE(plant.getCPULibCount(0), libsAfter);
    // Looks for plantDataChanged rather than for any signal, because the row over the loop limit
    // sends cpuDataChanged without marking the plant.
    QCOMPARE(plant.getModificationStat(), signalsText.contains("plantDataChanged") ? uint(Plant::MOD_CPU_SYSTEM) : 0u);
}

void TstPlantCpu::libCountOverLoopLimit()
{
    // Networked: 64 lines at most, 2 lines per LIB; 31 CPUs of one LIB use 62 lines.
    QVERIFY(testutil::useModel(kModelQ7, true));
    Plant plant;
    QCOMPARE(plant.getLoopMaxCount(), 64);
    // Switches on 30 more CPUs directly on the devices. With CPU 1, on from the start, that makes
    // 31 CPUs of two lines, 62 in all.
    for (int i = 1; i < 31; ++i)
        plant.cpuSystem.cpu(i)->setEnabled(true);
    QCOMPARE(plant.getActiveLoopCount(), 62);
    settle(plant);

    testutil::ScriptedPrompt prompt;
    testutil::SignalRecorder recorder(&plant);
    // Three LIBs would replace CPU 1's 2 lines by 6: 62 - 2 + 6 = 66, over the limit of 64.
    plant.setCPULibCount(0, 3, true);
    QCOMPARE(prompt.asked, QStringList(QStringLiteral(
                               "Critical||It has reached the maximum loop limit for the active plant type|The maximum "
                               "number of programmable lines for the type of active system is : 64|Ok|default Ok")));
    QCOMPARE(recorder.text(), QStringLiteral("cpuDataChanged(0)"));
    QCOMPARE(plant.getCPULibCount(0), 1);
    QCOMPARE(plant.getModificationStat(), 0u);

    // One LIB more reaches the limit exactly.
    plant.setCPULibCount(0, 2, true);
    // Still the one box from the refused call above: 62 - 2 + 4 = 64 lines are allowed without
    // another.
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(plant.getCPULibCount(0), 2);
    QCOMPARE(plant.getActiveLoopCount(), 64);
}

void TstPlantCpu::writeLibSlots()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    plant.cpuSystem.cpu(0)->setLibCount(2);
    plant.cpuSystem.cpu(2)->setEnabled(true);
    plant.cpuSystem.cpu(3)->setEnabled(true);
    plant.cpuSystem.cpu(3)->setLibCount(3);
    // A disabled CPU keeps its LIBs but gets no entry.
    plant.cpuSystem.cpu(5)->setLibCount(2);
    plant.cpuSystem.cpu(5)->setEnabled(false);
    // Room for eight entries, of which only six are used. The filler shows that the remaining
    // bytes of each entry and the two entries behind the last LIB are left alone.
    const QByteArray before(90 * 8, '\xAA');
    setBytes(kBoardAssignment, 0, before);

    plant.writeLibSlots();

    // Entries of 90 bytes: CPU index, LIB position, then the flags, which stay.
    QByteArray expected = before;
    // Both numbers count from zero: {3, 2} is the third LIB of CPU 4. CPUs that are off are
    // skipped without a gap, so CPU 3's entry follows directly on CPU 1's.
    const char pairs[][2] = {{0, 0}, {0, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (int j = 0; j < 6; ++j) {
        expected[90 * j] = pairs[j][0];
        expected[90 * j + 1] = pairs[j][1];
    }
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(blockBytes(kBoardAssignment, 0, 90 * 8).toHex(), expected.toHex());
}

void TstPlantCpu::writeLibSlotsStopsAt64()
{
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    Plant plant;
    // Set directly on the devices, since a checked setCPULibCount would stop at the line limit. 20
    // CPUs of four LIBs make 80 LIBs, more than the 64 entries filled below.
    for (int i = 0; i < 20; ++i) {
        plant.cpuSystem.cpu(i)->setEnabled(true);
        plant.cpuSystem.cpu(i)->setLibCount(4);
    }
    QCOMPARE(plant.getActiveLoopCount(), 160);
    setBytes(kBoardAssignment, 0, QByteArray(90 * 64, '\xAA'));

    plant.writeLibSlots();

    // The first 64 LIBs in CPU order: CPU indexes 0 to 15 with LIB positions 0 to 3.
    QByteArray firstBytes;
    // Reads just the CPU index and the LIB position of each entry. The last one, at 90 * 63 =
    // 5670, must hold 15 and 3.
    for (int j = 0; j < 64; ++j)
        firstBytes += blockBytes(kBoardAssignment, 90 * uint32_t(j), 2);
    QByteArray expected;
    for (int cpu = 0; cpu < 16; ++cpu)
        for (int lib = 0; lib < 4; ++lib)
            expected += QByteArray(1, char(cpu)) + QByteArray(1, char(lib));
    QCOMPARE(firstBytes.toHex(), expected.toHex());
}

void TstPlantCpu::loadAnnunciatorsFromConf()
{
    // Records count from 0 and the numbers in the plant from 1, so record 2 is viewer 3. In the
    // viewer's bytes below, the literal is split after \x01 because the hex escape would otherwise
    // take in the D and e of "Desk".
    QVERIFY(testutil::useModel(kModelVTJ2, true));
    // CPU 2: viewer 3 (record 2 at 4672 + 33 * 2, bit 0 of byte 0) and annunciator 1 (byte 290 of
    // record 0); CPU 64: annunciator 16.
    setBytes(kAnnunc + 1, 4672 + 33 * 2, QByteArray("\x01" "Desk", 5));
    setBytes(kAnnunc + 1, 290, QByteArray(1, '\x01'));
    // Record 15 starts at 291 * 15 = 4365, so its flag lies at 4655, just before the viewers at
    // 4672.
    setBytes(kAnnunc + 63, 291 * 15 + 290, QByteArray(1, '\x01'));
    Plant plant;
    // A viewer the image does not hold. Loading must replace what the CPU has rather than add to
    // it, so this one has to be gone afterwards.
    plant.cpuSystem.cpu(0)->viewers().insert(5, ZDAnnunciator());

    QCOMPARE(plant.loadAnnunciatorsFromConf(), 0);
    QCOMPARE(plant.cpuSystem.cpu(0)->viewers().count(), 0);
    QCOMPARE(plant.cpuSystem.cpu(1)->viewers().indexes(), QVector<int>({3}));
    QCOMPARE(plant.cpuSystem.cpu(1)->annunciators().indexes(), QVector<int>({1}));
    QCOMPARE(plant.cpuSystem.cpu(63)->annunciators().indexes(), QVector<int>({16}));
    QCOMPARE(plant.cpuSystem.cpu(63)->viewers().count(), 0);
    // Counts cover the enabled CPUs only.
    QCOMPARE(plant.getViewersCount(), 0);
    plant.cpuSystem.cpu(1)->setEnabled(true);
    QCOMPARE(plant.getViewersCount(), 1);
    // Annunciator 16 on CPU 64 was loaded too, but that CPU is still off, which leaves one.
    QCOMPARE(plant.getAnnunciatorsCount(), 1);
}

// Runs on a QCoreApplication without a GUI, so the tests need no display. The .moc include below
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstPlantCpu)
#include "tst_plantcpu.moc"
