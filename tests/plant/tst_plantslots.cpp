// The plant's public slots, the whole surface the pages call, and the supervisor network slot of
// the gateway page.
#include <QtTest>

#include "plant.h"
#include "plantbuilder.h"
#include "signalrecorder.h"

namespace {

// Pins two things about Plant: the exact set and order of public slots its meta-object publishes,
// and how enableNetworkSUP treats good and bad arguments. The slot list is read from the static
// meta-object, so it needs no plant. The network tests each build a fresh Plant, attach a
// SignalRecorder, call the slot, and then compare the getter text of CPU index 0 with the signals
// recorded. Addresses are plain integers with the first octet in the top byte, so 0xC0A80114 reads
// C0.A8.01.14, or 192.168.1.20.
constexpr uint kIp = 0xC0A80114;      // 192.168.1.20
constexpr uint kMask = 0xFFFFFF00;    // 255.255.255.0
// Must stay on the subnet of kIp, or the accepted rows would be refused: both addresses masked
// with kMask give 0xC0A80100.
constexpr uint kGateway = 0xC0A80101; // 192.168.1.1

// Folds the type and the three addresses into one string, so a single comparison covers them all
// and a failure shows them together. cpuIndex counts from 0.
QString supervisorText(const Plant &plant, int cpuIndex)
{
    // The type fills %1 first; the three-string arg() then fills the lowest places left, %2 to %4,
    // in one pass.
    return QStringLiteral("type %1 %2/%3/%4")
        .arg(plant.getSUPType(cpuIndex))
        .arg(plant.getSUPIPAddr(cpuIndex), plant.getSUPNetMask(cpuIndex), plant.getSUPGateway(cpuIndex));
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds networkSupervisor() one row at a
// time from the function of the same name ending in _data.
class TstPlantSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publicSlots();
    void networkSupervisor_data();
    void networkSupervisor();
    void networkSupervisorUnchanged();
};

void TstPlantSlots::initTestCase()
{
    // Selects the model before a Plant is built. If this check fails, Qt Test skips the remaining
    // test functions.
    QVERIFY(testutil::useModel(10, true));
}

// Compares signatures as moc writes them, without spaces or parameter names. moc lists a slot with
// a default argument a second time without that argument, so adding or dropping a default also
// changes the list.
void TstPlantSlots::publicSlots()
{
    // Every public slot in declaration order: nothing more, nothing less.
    const QStringList expected = {
        // relays
        "set_plantReleAll(int)", "set_plantReleU1(int)", "set_plantReleU2(int)", "set_plantReleFU1(int)",
        "set_plantReleFU2(int)",
        // mask
        "isModified()", "isCBESystemModified()",
        // parameter getters
        "getDriftAllert()", "getStoragePrint()", "getDescription()", "getWalkTest()", "getWalkTestCPUID()",
        "getWalkTestSubID()", "getWalkTestLoopID()", "getWalkTestModuleID()", "getFlashingStat()",
        "getSirenInstantActivation()", "getSirenDelayTime()", "getAllarmsTxDelayTime()", "getEvacuationChecks()",
        "getAcknowledgementInhibitionTime()", "getAutoAcknowledgementStat()", "getAutoAcknowledgementTime()",
        "getFailureSystemTime()", "getFailureTxTime()", "getDetectorsCheckStat()", "getDetectorsCheckTime()",
        "getFalseFailureTimeTypeID()", "getOpenCircuitsFailureTime()", "getCameraLowValueTimeFailure()",
        "getSirenSoundType()", "getSirenVolume()", "getPrinterStat()", "getPrinterParity()", "getPrinterParityStr()",
        "getPrinterBaudRate()", "getSirenPhaseStat()", "getSerialNumbersCheckStat()",
        "getFailureInvalidResponseTime()", "getFaultMaintenanceTime()", "getEvacSoundType()", "getEvacSoundVolume()",
        "getSirenReactMode()", "getPassword(uint)", "isPlantDataModified()", "getPreAlarmLvl()",
        "getSirenCorrelation()",
        // parameter setters
        "setDescription(QString)", "setStoragePrint(bool)", "setWalkTest(int)", "setWalkTestPoint(int,int,int,int)",
        "setDriftAllert(bool)", "getReleValue(int)", "setWalkTestCPUID(int)", "setWalkTestSubID(int)",
        "setWalkTestLoopID(int)", "setWalkTestModuleID(int)", "setFlashingStat(bool)",
        "setSirenInstantActivation(bool)", "setSirenDelayTime(int)", "setAllarmsTxDelayTime(int)",
        "setEvacuationChecks(bool)", "setAcknowledgementInhibitionTime(int)", "setAutoAcknowledgementStat(bool)",
        "setAutoAcknowledgementTime(int)", "setFailureSystemTime(int)", "setFailureTxTime(int)",
        "setDetectorsCheckStat(bool)", "setDetectorsCheckTime(int)", "setFalseFailureTimeTypeID(int)",
        "setOpenCircuitsFailureTime(int)", "setCameraLowValueTimeFailure(int)", "setSirenSoundType(int)",
        "setSirenVolume(int)", "setPrinterStat(bool)", "setPrinterParity(int)", "setPrinterBaudRate(int)",
        "setSirenPhaseStat(bool)", "setSerialNumbersCheckStat(bool)", "setFailureInvalidResponseTime(int)",
        "setFaultMaintenanceTime(int)", "setEvacSoundType(int)", "setEvacSoundVolume(int)", "setPassword(uint,int)",
        "setPreAlarmLvl(int)", "setSirenReactMode(bool)", "setSirenCorrelation(bool)", "modifyPlantData(bool)",
        // repeaters
        "getRepeaterStat(int)", "getRepeaterDescription(int)", "getRepeatersCount()", "getRepeatersEnabledCount()",
        "enableRepeater(int,bool)", "setRepeaterDescription(int,QString)",
        // CPU
        "getCPUDescription(int)", "setCPUDescription(int,QString)", "getCPUStat(int)", "setCPUStat(int,bool)",
        "getCPUType(int)", "getNLIbMin(int)", "getNLIbMax(int)",
        // loops and counts
        "getCPULibCount(int)", "getCPULoopCount(int)", "getCPULoopType(uint,uint)", "isCPULoopOpen(uint,uint)",
        "getActiveSensorCount(uint,uint)", "getActiveModuleCount(uint,uint)",
        "getActiveModuleCount(uint,uint,PointType::PT_INPUT_TYPE)", "getActiveOutputModuleCount()",
        "getActivePointCount(uint,uint,uint,uint,uint,uint)", "getActiveLoopCount()",
        // loop settings
        "setCPULoopOpenFlag(uint,uint,bool)", "setCPULoopType(uint,uint,uint)",
        // board and LIB count
        "setCPUType(int,int)", "setCPULibCount(int,int,bool)", "setCPULibCount(int,int)",
        // SIB, gateway board and supervisor
        "isSIBEnabled(int)", "getCheckPower(int)", "getSIBRSPort(int)", "getSIBGateway(int)", "getSIBNetMask(int)",
        "getSIBIPAddr(int)", "getSUPGateway(int)", "getSUPNetMask(int)", "getSUPIPAddr(int)", "getSUPType(int)",
        "getSUPmbAddr(int)", "getSUPmbBaud(int)", "getGWGateway(int)", "getGWNetMask(int)", "getGWIPAddr(int)",
        "enableSIB(int)", "enableRSSIB(int,uchar)", "enableNetworkSIB(int,uint,uint,uint)",
        "enableNetworkGW(int,uint,uint,uint)", "setSupervisorNotInstalled(int)", "setSupervisorModbusRTU(int,int,int)",
        "setSupervisorModbusTCP(int,uint,uint,uint)", "setSupervisorBacnet(int,uint,uint,uint)",
        "enableNetworkSUP(int,int,uint,uint,uint)", "disableSIB(int)", "isValidNetworkMask(int,int,int,int)",
        "isValidNetworkIP(int,int,int,int)", "isValidNetworkGatway(uint,uint,uint)",
        "optionalNetworkGatway(uint,uint,uint)", "setUPSFlag(int,bool)",
        // plant type and mask
        "getPlantType()", "getMaxAreasCount()", "getLoopMaxCount()", "getCpuMaxCount()", "getModificationStat()",
    };

    const QMetaObject &meta = Plant::staticMetaObject;
    QStringList actual;
    // Starting at methodOffset() leaves out the methods inherited from QObject, such as
    // deleteLater().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        // Signals and non-public slots are passed over, so adding one of those does not disturb
        // the list.
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Public)
            actual << QString::fromLatin1(m.methodSignature());
    }
    // A new or removed slot needs this number and the list above changed together.
    QCOMPARE(actual.size(), 151);
    // Order counts too: moving a declaration within the class fails here even though the set of
    // slots is the same.
    QCOMPARE(actual, expected);
    // Nothing else is invokable from the pages.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        QVERIFY2(meta.method(i).methodType() != QMetaMethod::Method, meta.method(i).methodSignature().constData());
}

void TstPlantSlots::networkSupervisor_data()
{
    // Column names and types must match the QFETCH calls below, and the values streamed into a row
    // must have the column's exact type, hence the u suffix on the literal addresses.
    QTest::addColumn<int>("cpuIndex");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("ip");
    QTest::addColumn<uint>("netmask");
    QTest::addColumn<uint>("gateway");
    QTest::addColumn<QString>("supervisor"); // of CPU 1 afterwards
    QTest::addColumn<bool>("changed");

    // What a new plant reports before any supervisor is set; refused rows must leave exactly this.
    const QString untouched = "type 0 0.0.0.0/0.0.0.0/0.0.0.0";
    const QString tcp = "type 2 192.168.1.20/255.255.255.0/192.168.1.1";
    QTest::newRow("Modbus TCP") << 0 << 2 << kIp << kMask << kGateway << tcp << true;
    QTest::newRow("BACnet") << 0 << 3 << kIp << kMask << kGateway << "type 3 192.168.1.20/255.255.255.0/192.168.1.1"
                            << true;
    QTest::newRow("no gateway") << 0 << 2 << kIp << 0xFFFF0000u << 0u << "type 2 192.168.1.20/255.255.0.0/0.0.0.0"
                                << true;
    QTest::newRow("type 0: not a network supervisor") << 0 << 0 << kIp << kMask << kGateway << untouched << false;
    QTest::newRow("type 1: not a network supervisor") << 0 << 1 << kIp << kMask << kGateway << untouched << false;
    QTest::newRow("type 4: unknown") << 0 << 4 << kIp << kMask << kGateway << untouched << false;
    QTest::newRow("type -1: unknown") << 0 << -1 << kIp << kMask << kGateway << untouched << false;
    QTest::newRow("address 0.0.0.0") << 0 << 2 << 0u << kMask << 0u << untouched << false;
    QTest::newRow("address 255.255.255.255") << 0 << 3 << 0xFFFFFFFFu << kMask << 0u << untouched << false;
    QTest::newRow("netmask 0.0.0.0") << 0 << 2 << kIp << 0u << 0u << untouched << false;
    QTest::newRow("netmask with a gap") << 0 << 2 << kIp << 0xFF00FF00u << 0u << untouched << false;
    QTest::newRow("gateway off the subnet") << 0 << 2 << kIp << kMask << 0xC0A80201u << untouched << false;
    // All zeros is refused like any other bad address, not taken as a request to clear the
    // supervisor.
    QTest::newRow("all three 0") << 0 << 2 << 0u << 0u << 0u << untouched << false;
    // The test still reads CPU index 0 afterwards, so a bad index that was clamped to the first
    // CPU would show up here.
    QTest::newRow("CPU outside the list") << 4000 << 2 << kIp << kMask << kGateway << untouched << false;
    QTest::newRow("negative CPU index") << -1 << 3 << kIp << kMask << kGateway << untouched << false;
}

void TstPlantSlots::networkSupervisor()
{
    QFETCH(int, cpuIndex);
    QFETCH(int, type);
    QFETCH(uint, ip);
    QFETCH(uint, netmask);
    QFETCH(uint, gateway);
    QFETCH(QString, supervisor);
    QFETCH(bool, changed);

    Plant plant;
    // Read before the call, so the accepted case can require that MOD_CPU_SYSTEM is added and the
    // other bits stay as they were.
    const uint maskBefore = plant.getModificationStat();
    testutil::SignalRecorder recorder(&plant);
    // Only rows whose type and index are valid reach the address checks and log a warning.
    // ignoreMessage also fails the test if the message never comes, so it must not be set for type
    // 4 or index 4000, for example.
    if (!changed && type >= 2 && type <= 3 && cpuIndex == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Plant::enableNetworkSUP: network refused"));
    // Called as the page calls it.
    QVERIFY(QMetaObject::invokeMethod(&plant, "enableNetworkSUP", Q_ARG(int, cpuIndex), Q_ARG(int, type),
                                      Q_ARG(uint, ip), Q_ARG(uint, netmask), Q_ARG(uint, gateway)));
    // The invokeMethod result above only says that the slot was found and called; refused rows
    // return true as well, so the outcome is judged from here on.
    QCOMPARE(supervisorText(plant, 0), supervisor);
    if (changed) {
        // One string holds the signals in order with their arguments, so an extra, missing or
        // reordered signal fails.
        QCOMPARE(recorder.text(), QStringLiteral("plantDataModified() plantDataChanged(16) cpuSibDataChanged() "
                                                 "cpuDataChanged(0)"));
        QCOMPARE(plant.getModificationStat(), maskBefore | Plant::MOD_CPU_SYSTEM);
    } else {
        QCOMPARE(recorder.text(), QString());
        QCOMPARE(plant.getModificationStat(), maskBefore);
    }
}

void TstPlantSlots::networkSupervisorUnchanged()
{
    // The same supervisor written again changes nothing and emits nothing.
    Plant plant;
    // Called before the recorder exists, so the signals of this first, real change are not
    // counted.
    plant.enableNetworkSUP(0, 3, kIp, kMask, kGateway);
    testutil::SignalRecorder recorder(&plant);
    plant.enableNetworkSUP(0, 3, kIp, kMask, kGateway);
    QCOMPARE(recorder.text(), QString());
    // Another network type over it is a change.
    plant.enableNetworkSUP(0, 2, kIp, kMask, kGateway);
    // Only the type differs from the stored supervisor, 3 to 2, so a comparison of the addresses
    // alone would miss this change.
    QCOMPARE(supervisorText(plant, 0), QStringLiteral("type 2 192.168.1.20/255.255.255.0/192.168.1.1"));
    // The recorder was still empty after the repeated call, so this signal can only come from the
    // change of type.
    QVERIFY(recorder.text().contains(QLatin1String("cpuSibDataChanged")));
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstPlantSlots)
#include "tst_plantslots.moc"
