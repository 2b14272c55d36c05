// The plant's general-parameter setters with their refusals, notifications and debug lines, the
// relay and parity texts and the debug listing.
#include <QtTest>

#include <climits>
#include <functional>

#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "signalrecorder.h"

using PlantOp = std::function<void(Plant &)>;
Q_DECLARE_METATYPE(PlantOp)

namespace {

// Collects the messages written while it lives, as "D:text" (debug) or "I:text" (info).
class MessageCapture
{
public:
    MessageCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        const char *prefix = type == QtDebugMsg ? "D:" : type == QtInfoMsg ? "I:" : "W:";
        s_lines << QString::fromLatin1(prefix) + text;
    }

    static QStringList s_lines;
    QtMessageHandler m_previous;
};

QStringList MessageCapture::s_lines;

// The fields that the setters with exceptions touch, in one line.
QString stateText(const Plant &p)
{
    return QStringLiteral("walkTest=%1 point=%2,%3,%4,%5 preAlarm=%6 passwords=%7,%8,%9 relays=%10 "
                          "description=%11 mask=%12")
        .arg(p.getWalkTest())
        .arg(p.getWalkTestCPUID())
        .arg(p.getWalkTestLoopID())
        .arg(p.getWalkTestModuleID())
        .arg(p.getWalkTestSubID())
        .arg(p.getPreAlarmLvl())
        .arg(p.getPassword(0))
        .arg(p.getPassword(1))
        .arg(p.getPassword(2))
        .arg(QStringLiteral("%1,%2,%3,%4,%5")
                 .arg(p.plantReleAll)
                 .arg(p.plantReleU1)
                 .arg(p.plantReleU2)
                 .arg(p.plantReleFU1)
                 .arg(p.plantReleFU2))
        .arg(p.getDescription())
        .arg(p.getModificationStat());
}

const QString kDefaultState = QStringLiteral(
    "walkTest=0 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=0");

} // namespace

class TstPlantParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exceptions_data();
    void exceptions();
    void relaySetterResult();
    void everySetter_data();
    void everySetter();
    void debugLines_data();
    void debugLines();
    void descriptionDebugLine();
    void releValue_data();
    void releValue();
    void printerParityStr_data();
    void printerParityStr();
    void dumpListsWithoutSecrets();

private:
    testutil::EnglishTranslation m_english;
};

void TstPlantParameters::initTestCase()
{
    QVERIFY(m_english.install());
    QVERIFY(testutil::useModel(9, false));
}

void TstPlantParameters::exceptions_data()
{
    QTest::addColumn<PlantOp>("before");
    QTest::addColumn<PlantOp>("action");
    QTest::addColumn<QString>("signalText");
    QTest::addColumn<QString>("state");

    const PlantOp none = [](Plant &) {};
    const PlantOp mode2 = [](Plant &p) { p.setWalkTest(2); };
    const PlantOp mode2Point = [](Plant &p) {
        p.setWalkTest(2);
        p.setWalkTestPoint(1, 2, 3, 4);
    };
    const QString marked = QStringLiteral("plantDataModified() plantDataChanged(2)");
    const auto state = [](QString s) { return s; };
    const QString d = kDefaultState;
    const QString dMarked = QString(kDefaultState).replace(QLatin1String("mask=0"), QLatin1String("mask=2"));

    QTest::newRow("pre-alarm 100") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(100); })
                                   << marked + " preAlarmLvlChanged()"
                                   << QString(dMarked).replace("preAlarm=70", "preAlarm=100");
    QTest::newRow("pre-alarm 0") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(0); })
                                 << marked + " preAlarmLvlChanged()"
                                 << QString(dMarked).replace("preAlarm=70", "preAlarm=0");
    QTest::newRow("pre-alarm 101") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(101); }) << "" << d;
    QTest::newRow("pre-alarm -1") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(-1); }) << "" << d;
    QTest::newRow("pre-alarm INT_MIN") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(INT_MIN); }) << ""
                                       << d;
    QTest::newRow("pre-alarm unchanged") << none << PlantOp([](Plant &p) { p.setPreAlarmLvl(70); }) << "" << d;

    QTest::newRow("walk-test id while the mode is 1")
        << PlantOp([](Plant &p) { p.setWalkTest(1); }) << PlantOp([](Plant &p) { p.setWalkTestCPUID(3); }) << ""
        << state("walkTest=1 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= "
                 "mask=2");
    QTest::newRow("walk-test ids while the mode is 2")
        << mode2 << PlantOp([](Plant &p) {
               p.setWalkTestCPUID(3);
               p.setWalkTestLoopID(1);
               p.setWalkTestModuleID(7);
               p.setWalkTestSubID(0);
           })
        << "walkTestCPUIDChanged() walkTestLoopIDChanged() walkTestModuleIDChanged() walkTestSubIDChanged()"
        << state("walkTest=2 point=3,1,7,0 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=2");
    QTest::newRow("walk-test id unchanged")
        << mode2 << PlantOp([](Plant &p) { p.setWalkTestCPUID(-1); }) << ""
        << state("walkTest=2 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= "
                 "mask=2");
    QTest::newRow("a new mode forgets the point")
        << mode2Point << PlantOp([](Plant &p) { p.setWalkTest(1); }) << "walkTestChanged()"
        << state("walkTest=1 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= "
                 "mask=2");
    QTest::newRow("the same mode keeps the point")
        << mode2Point << PlantOp([](Plant &p) { p.setWalkTest(2); }) << ""
        << state("walkTest=2 point=1,2,3,4 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=2");
    QTest::newRow("mode without range check")
        << none << PlantOp([](Plant &p) { p.setWalkTest(7); }) << marked + " walkTestChanged()"
        << state("walkTest=7 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= "
                 "mask=2");
    QTest::newRow("point whatever the mode")
        << none << PlantOp([](Plant &p) { p.setWalkTestPoint(1, 2, 3, 0); }) << marked + " walkTestChanged()"
        << state("walkTest=0 point=1,2,3,0 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=2");
    QTest::newRow("the same point")
        << mode2Point << PlantOp([](Plant &p) { p.setWalkTestPoint(1, 2, 3, 4); }) << ""
        << state("walkTest=2 point=1,2,3,4 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=2");
    QTest::newRow("a point with one id changed")
        << mode2Point << PlantOp([](Plant &p) { p.setWalkTestPoint(1, 2, 3, 5); }) << "walkTestChanged()"
        << state("walkTest=2 point=1,2,3,5 preAlarm=70 passwords=-1,-1,-1 relays=0,0,0,0,0 description= mask=2");

    QTest::newRow("password level 3") << none << PlantOp([](Plant &p) { p.setPassword(3, 1234); }) << "" << d;
    QTest::newRow("password level UINT_MAX") << none << PlantOp([](Plant &p) { p.setPassword(UINT_MAX, 5); })
                                             << "" << d;
    QTest::newRow("password unchanged") << none << PlantOp([](Plant &p) { p.setPassword(0, -1); }) << "" << d;
    QTest::newRow("password level 2") << none << PlantOp([](Plant &p) { p.setPassword(2, 99999); }) << marked
                                      << state("walkTest=0 point=-1,-1,-1,-1 preAlarm=70 passwords=-1,-1,99999 "
                                               "relays=0,0,0,0,0 description= mask=2");

    QTest::newRow("relay U2") << none << PlantOp([](Plant &p) { p.set_plantReleU2(1); })
                              << marked + " plantReleU2Changed(1)"
                              << QString(dMarked).replace("relays=0,0,0,0,0", "relays=0,0,1,0,0");
    QTest::newRow("relay unchanged") << none << PlantOp([](Plant &p) { p.set_plantReleFU2(0); }) << "" << d;

    QTest::newRow("description") << none << PlantOp([](Plant &p) { p.setDescription(QStringLiteral("Depot")); })
                                 << marked + " descriptionChanged()"
                                 << QString(dMarked).replace("description=", "description=Depot");
    QTest::newRow("description unchanged") << none << PlantOp([](Plant &p) { p.setDescription(QString()); }) << ""
                                           << d;
}

void TstPlantParameters::exceptions()
{
    QFETCH(PlantOp, before);
    QFETCH(PlantOp, action);
    QFETCH(QString, signalText);
    QFETCH(QString, state);

    Plant plant;
    QCOMPARE(stateText(plant), kDefaultState);
    before(plant);
    testutil::SignalRecorder recorder(&plant);
    action(plant);
    QCOMPARE(recorder.text(), signalText);
    QCOMPARE(stateText(plant), state);
}

void TstPlantParameters::relaySetterResult()
{
    Plant plant;
    QVERIFY(plant.set_plantReleAll(2));
    QVERIFY(!plant.set_plantReleAll(2));
    QVERIFY(plant.set_plantReleFU1(4));
    QCOMPARE(plant.property("plantReleAll").toInt(), 2);
    QCOMPARE(plant.property("plantReleFU1").toInt(), 4);
}

void TstPlantParameters::everySetter_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("notification"); // {v} stands for the new value

    const auto row = [](const char *property, const char *notification) {
        QTest::newRow(property) << QString::fromLatin1(property) << QString::fromLatin1(notification);
    };
    row("description", "descriptionChanged()");
    row("driftAllert", "driftAllertChanged()");
    row("plantReleAll", "plantReleAllChanged({v})");
    row("plantReleU1", "plantReleU1Changed({v})");
    row("plantReleU2", "plantReleU2Changed({v})");
    row("plantReleFU1", "plantReleFU1Changed({v})");
    row("plantReleFU2", "plantReleFU2Changed({v})");
    row("storagePrint", "storagePrintChanged()");
    row("walkTest", "walkTestChanged()");
    row("flashingStat", "flashingStatChanged()");
    row("sirenInstantActivation", "sirenInstantActivationChanged()");
    row("sirenDelayTime", "sirenDelayTimeChanged()");
    row("allarmsTxDelayTime", "allarmsTxDelayTimeChanged()");
    row("evacuationChecks", "evacuationChecksChanged()");
    row("acknowledgementInhibitionTime", "acknowledgementInhibitionTimeChanged()");
    row("autoAcknowledgementStat", "autoAcknowledgementStatChanged()");
    row("autoAcknowledgementTime", "autoAcknowledgementTimeChanged()");
    row("failureSystemTime", "failureSystemTimeChanged()");
    row("failureTxTime", "failureTxTimeChanged()");
    row("detectorsCheckStat", "detectorsCheckStatChanged()");
    row("detectorsCheckTime", "detectorsCheckTimeChanged()");
    row("falseFailureTimeTypeID", "falseFailureTimeTypeIDChanged()");
    row("openCircuitsFailureTime", "openCircuitsFailureTimeChanged()");
    row("cameraLowValueTimeFailure", "cameraLowValueTimeFailureChanged()");
    row("sirenSoundType", "sirenSoundTypeChanged()");
    row("sirenVolume", "sirenVolumeChanged()");
    row("printerStat", "printerStatChanged()");
    row("prnParity", "printerParityChanged()");
    row("prnBaudRate", "printerBaudRateChanged()");
    row("sirenPhaseStat", "sirenPhaseStatChanged()");
    row("serialNumbersCheckStat", "serialNumbersCheckStatChanged()");
    row("failureIvalidResponseTime", "failureIvalidResponseTimeChanged()");
    row("faultMaintenanceTime", "faultMaintenanceTimeChanged()");
    row("evacSoundType", "evacSoundTypeChanged()");
    row("evacSoundVolume", "evacSoundVolumeChanged()");
    row("preAlarmLvl", "preAlarmLvlChanged()");
    row("sirenReactMode", "sirenReactModeChanged()");
    row("sirenCorrelation", "sirenCorrelationChanged()");
}

void TstPlantParameters::everySetter()
{
    QFETCH(QString, property);
    QFETCH(QString, notification);
    const QByteArray name = property.toLatin1();

    Plant plant;
    const QVariant old = plant.property(name.constData());
    QVariant value;
    if (old.type() == QVariant::Bool)
        value = !old.toBool();
    else if (old.type() == QVariant::Int)
        value = old.toInt() + 7;
    else
        value = QStringLiteral("Depot");

    testutil::SignalRecorder recorder(&plant);
    QVERIFY(plant.setProperty(name.constData(), value));
    QCOMPARE(recorder.text(), "plantDataModified() plantDataChanged(2) " +
                                  QString(notification).replace(QLatin1String("{v}"), value.toString()));
    QCOMPARE(plant.property(name.constData()), value);
    QCOMPARE(plant.getModificationStat(), 2u);

    // The same value again: nothing.
    recorder.clear();
    QVERIFY(plant.setProperty(name.constData(), value));
    QCOMPARE(recorder.text(), QString());
}

void TstPlantParameters::debugLines_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("isBool");
    QTest::addColumn<bool>("logs");

    const auto row = [](const char *slot, bool isBool, bool logs) {
        QTest::newRow(slot) << QString::fromLatin1(slot) << isBool << logs;
    };
    row("setDriftAllert", true, false);
    row("setStoragePrint", true, true);
    row("setWalkTest", false, false);
    row("setWalkTestCPUID", false, true);
    row("setWalkTestLoopID", false, true);
    row("setWalkTestModuleID", false, true);
    row("setWalkTestSubID", false, true);
    row("setFlashingStat", true, true);
    row("setSirenDelayTime", false, true);
    row("setSirenInstantActivation", true, false);
    row("setAllarmsTxDelayTime", false, true);
    row("setEvacuationChecks", true, true);
    row("setAcknowledgementInhibitionTime", false, true);
    row("setAutoAcknowledgementStat", true, true);
    row("setAutoAcknowledgementTime", false, true);
    row("setFailureSystemTime", false, true);
    row("setFailureTxTime", false, true);
    row("setDetectorsCheckStat", true, true);
    row("setDetectorsCheckTime", false, true);
    row("setFalseFailureTimeTypeID", false, true);
    row("setOpenCircuitsFailureTime", false, true);
    row("setCameraLowValueTimeFailure", false, true);
    row("setSirenSoundType", false, true);
    row("setSirenVolume", false, true);
    row("setPrinterStat", true, true);
    row("setPrinterParity", false, true);
    row("setPrinterBaudRate", false, true);
    row("setSirenPhaseStat", true, true);
    row("setSerialNumbersCheckStat", true, true);
    row("setFailureInvalidResponseTime", false, true);
    row("setFaultMaintenanceTime", false, true);
    row("setEvacSoundType", false, false);
    row("setEvacSoundVolume", false, false);
    row("setPreAlarmLvl", false, false);
    row("setSirenReactMode", true, false);
    row("setSirenCorrelation", true, false);
    row("set_plantReleAll", false, false);
    row("set_plantReleFU2", false, false);
}

void TstPlantParameters::debugLines()
{
    QFETCH(QString, slot);
    QFETCH(bool, isBool);
    QFETCH(bool, logs);
    const QByteArray name = slot.toLatin1();

    // Twice the same value: a logging setter writes its line also when nothing changes (and the
    // walk-test ids also while they are refused).
    Plant plant;
    QStringList lines;
    {
        MessageCapture capture;
        for (int i = 0; i < 2; ++i) {
            const bool ok = isBool ? QMetaObject::invokeMethod(&plant, name.constData(), Q_ARG(bool, true))
                                   : QMetaObject::invokeMethod(&plant, name.constData(), Q_ARG(int, 42));
            QVERIFY(ok);
        }
        lines = capture.lines();
    }
    const QString line = isBool ? QStringLiteral("D:true") : QStringLiteral("D:42");
    const QStringList expected = logs ? QStringList{line, line} : QStringList();
    QCOMPARE(lines, expected);
}

void TstPlantParameters::descriptionDebugLine()
{
    Plant plant;
    plant.setDescription(QStringLiteral("Old"));
    MessageCapture capture;
    plant.setDescription(QStringLiteral("Depot"));
    plant.setDescription(QStringLiteral("Depot"));
    QCOMPARE(capture.lines(), QStringList{QStringLiteral("D:setDescription NEW = Depot OLD = Old")});
}

void TstPlantParameters::releValue_data()
{
    QTest::addColumn<QVector<int>>("relays"); // All, U1, U2, FU1, FU2
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");

    // The other relays hold values whose texts differ from the expected one.
    QTest::newRow("0: All no") << QVector<int>{0, 1, 2, 6, 6} << 0 << "No";
    QTest::newRow("-3: All diode") << QVector<int>{1, 0, 2, 6, 6} << -3 << "Diode";
    QTest::newRow("1: U1 resistor") << QVector<int>{0, 2, 1, 0, 0} << 1 << "Resistor";
    QTest::newRow("1: U1 out of codes") << QVector<int>{0, 9, 1, 0, 0} << 1 << "Resistor";
    QTest::newRow("2: U2 diode") << QVector<int>{0, 2, 1, 0, 0} << 2 << "Diode";
    QTest::newRow("3: FU1 none") << QVector<int>{2, 2, 2, 0, 6} << 3 << "None";
    QTest::newRow("3: FU1 disablement") << QVector<int>{2, 2, 2, 1, 6} << 3 << "Disablement";
    QTest::newRow("3: FU1 fault") << QVector<int>{0, 0, 0, 2, 6} << 3 << "Fault";
    QTest::newRow("3: FU1 evacuation") << QVector<int>{0, 0, 0, 3, 6} << 3 << "Evacuation";
    QTest::newRow("3: FU1 alarm") << QVector<int>{0, 0, 0, 4, 6} << 3 << "Alarm";
    QTest::newRow("3: FU1 pre-alarm") << QVector<int>{0, 0, 0, 5, 6} << 3 << "Pre-Alarm";
    QTest::newRow("3: FU1 sounder") << QVector<int>{0, 0, 0, 6, 0} << 3 << "Sounder";
    QTest::newRow("3: FU1 out of codes") << QVector<int>{0, 0, 0, 9, 0} << 3 << "Sounder";
    QTest::newRow("3: FU1 negative") << QVector<int>{0, 0, 0, -1, 0} << 3 << "Sounder";
    QTest::newRow("4: FU2 pre-alarm") << QVector<int>{0, 0, 0, 0, 5} << 4 << "Pre-Alarm";
    QTest::newRow("5: All as a function") << QVector<int>{2, 0, 0, 0, 0} << 5 << "Fault";
    QTest::newRow("9: All as a function") << QVector<int>{0, 1, 1, 1, 1} << 9 << "None";
}

void TstPlantParameters::releValue()
{
    QFETCH(QVector<int>, relays);
    QFETCH(int, which);
    QFETCH(QString, text);

    Plant plant;
    plant.set_plantReleAll(relays[0]);
    plant.set_plantReleU1(relays[1]);
    plant.set_plantReleU2(relays[2]);
    plant.set_plantReleFU1(relays[3]);
    plant.set_plantReleFU2(relays[4]);
    QCOMPARE(plant.getReleValue(which), text);
}

void TstPlantParameters::printerParityStr_data()
{
    QTest::addColumn<int>("parity");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "None";
    QTest::newRow("1") << 1 << "Odd";
    QTest::newRow("2") << 2 << "Even";
    QTest::newRow("7") << 7 << "Undefined";
    QTest::newRow("-1") << -1 << "Undefined";
}

void TstPlantParameters::printerParityStr()
{
    QFETCH(int, parity);
    QFETCH(QString, text);
    Plant plant;
    plant.setPrinterParity(parity);
    QCOMPARE(plant.getPrinterParityStr(), text);
}

void TstPlantParameters::dumpListsWithoutSecrets()
{
    Plant plant;
    plant.setDescription(QStringLiteral("Depot"));
    plant.set_plantReleFU1(4);
    plant.lastError = 257;

    // Setting a password writes nothing; the listing says only which are defined.
    MessageCapture capture;
    plant.setPassword(0, 4711);
    plant.setPassword(1, 123456); // beyond five digits: not listed as defined
    plant.dump();
    const QStringList expected = {
        "I:\t********************\t PLANT PARAMETERS \t ***************************",
        "I:\tm_description\t\t= Depot",
        "I:\tdriftAllert\t\t= false",
        "I:\tplantReleAll\t\t= 0",
        "I:\tplantReleU1\t\t= 0",
        "I:\tplantReleU2\t\t= 0",
        "I:\tplantReleFU1\t\t= 4",
        "I:\tplantReleFU2\t\t= 0",
        "I:\tstoragePrint\t\t= false",
        "I:\twalkTest\t\t= 0",
        "I:\twalkTestCPUID\t\t= -1",
        "I:\twalkTestLoopID\t\t= -1",
        "I:\twalkTestModuleID\t= -1",
        "I:\twalkTestSubID\t\t= -1",
        "I:\tflashingStat\t\t= false",
        "I:\tsirenInstantActivation\t= true",
        "I:\tsirenDelayTime\t\t= 0",
        "I:\tallarmsTxDelayTime\t= 0",
        "I:\tevacuationChecks\t= false",
        "I:\tacknowledgementInhibitionTime\t= 0",
        "I:\tautoAcknowledgementStat\t= false",
        "I:\tautoAcknowledgementTime\t= 0",
        "I:\tfailureSystemTime\t= 0",
        "I:\tfailureTxTime\t\t= 0",
        "I:\tdetectorsCheckStat\t= false",
        "I:\tdetectorsCheckTime\t= 0",
        "I:\tfalseFailureTimeTypeID\t= 8",
        "I:\topenCircuitsFailureTime\t= 10",
        "I:\tcameraLowValueTimeFailure\t= 20",
        "I:\tsirenSoundType\t\t= 1",
        "I:\tsirenVolume\t\t= 1",
        "I:\tevacSoundType\t\t= 1",
        "I:\tevacSoundVolume\t\t= 1",
        "I:\tpreAlarmLvl\t\t\t= 70",
        "I:\tprinterStat\t\t= false",
        "I:\tprinterParity\t\t\t= 0",
        "I:\tprinterBaudRate\t\t= 9600",
        "I:\tsirenPhaseStat\t\t= false",
        "I:\tserialNumbersCheckStat\t= false",
        "I:\tfailureIvalidResponseTime\t= 5",
        "I:\tfaultMaintenanceTime\t= 216",
        "I:\tsirenReactMode \t=true",
        "I:\tsirenCorrelation \t=true", // the stored default of empty settings
        "I:\tmodificationStat\t= 2",
        "I:\tlastError\t\t= 257",
        "I:\tPassword[0]: Defined",
        "I:\t********************\t ***************** \t ***************************",
    };
    QCOMPARE(capture.lines(), expected);
}

QTEST_GUILESS_MAIN(TstPlantParameters)
#include "tst_plantparameters.moc"
