// The plant as the pages see it: its properties with their change signals, its signals in
// declaration order, its slots, and bindings of a QML object to the context property.
#include <QtTest>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

#include <memory>

#include "plant.h"
#include "plantbuilder.h"

namespace {

// Renders a method as "name(type name, ...)", for example "plantReleFU1Changed(int plantReleFU1)".
// The parameter names are kept, which QMetaMethod::methodSignature() would drop, because a QML
// handler can refer to a signal's arguments by them, so renaming one can break a page.
// properties() and signalList() both compare against this text.
QString methodText(const QMetaMethod &m)
{
    QStringList params;
    const QList<QByteArray> types = m.parameterTypes();
    const QList<QByteArray> names = m.parameterNames();
    // parameterNames() has one entry for each type and leaves it empty for an unnamed parameter,
    // so names[i] stays in range. An unnamed parameter gives just its type, with no trailing
    // space.
    for (int i = 0; i < types.size(); ++i)
        params << QString::fromLatin1(types[i] + (names[i].isEmpty() ? QByteArray() : " " + names[i]));
    return QString::fromLatin1(m.name()) + QLatin1Char('(') + params.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() once ahead of them. The
// first three tests compare lists read from Plant's static meta-object; the last one drives a live
// plant through a QML engine in both directions.
class TstPlantQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void properties();
    void signalList();
    void slotList();
    void qmlBindings();
};

void TstPlantQml::initTestCase()
{
    // The model is chosen once, before a Plant is built. A failure here makes Qt Test skip the
    // test functions that follow.
    QVERIFY(testutil::useModel(10, true));
}

// Turns each property into one line and compares the whole list, so a property that is added,
// removed, moved, retyped or given another change signal fails the test. A new property needs its
// line at the matching position. Property and signal names need not agree: prnParity notifies
// through printerParityChanged().
void TstPlantQml::properties()
{
    // name, type and change signal of every property, in declaration order.
    const QStringList expected = {
        "description QString descriptionChanged()",
        "driftAllert bool driftAllertChanged()",
        "plantReleAll int plantReleAllChanged(int plantReleAll)",
        "plantReleU1 int plantReleU1Changed(int plantReleU1)",
        "plantReleU2 int plantReleU2Changed(int plantReleU2)",
        "plantReleFU1 int plantReleFU1Changed(int plantReleFU1)",
        "plantReleFU2 int plantReleFU2Changed(int plantReleFU2)",
        "storagePrint bool storagePrintChanged()",
        "walkTest int walkTestChanged()",
        "walkTestCPUID int walkTestCPUIDChanged()",
        "walkTestLoopID int walkTestLoopIDChanged()",
        "walkTestModuleID int walkTestModuleIDChanged()",
        "walkTestSubID int walkTestSubIDChanged()",
        "flashingStat bool flashingStatChanged()",
        "sirenInstantActivation bool sirenInstantActivationChanged()",
        "sirenDelayTime int sirenDelayTimeChanged()",
        "allarmsTxDelayTime int allarmsTxDelayTimeChanged()",
        "evacuationChecks bool evacuationChecksChanged()",
        "acknowledgementInhibitionTime int acknowledgementInhibitionTimeChanged()",
        "autoAcknowledgementStat bool autoAcknowledgementStatChanged()",
        "autoAcknowledgementTime int autoAcknowledgementTimeChanged()",
        "failureSystemTime int failureSystemTimeChanged()",
        "failureTxTime int failureTxTimeChanged()",
        "detectorsCheckStat bool detectorsCheckStatChanged()",
        "detectorsCheckTime int detectorsCheckTimeChanged()",
        "falseFailureTimeTypeID int falseFailureTimeTypeIDChanged()",
        "openCircuitsFailureTime int openCircuitsFailureTimeChanged()",
        "cameraLowValueTimeFailure int cameraLowValueTimeFailureChanged()",
        "sirenSoundType int sirenSoundTypeChanged()",
        "sirenVolume int sirenVolumeChanged()",
        "printerStat bool printerStatChanged()",
        "prnParity int printerParityChanged()",
        "prnBaudRate int printerBaudRateChanged()",
        "sirenPhaseStat bool sirenPhaseStatChanged()",
        "serialNumbersCheckStat bool serialNumbersCheckStatChanged()",
        "failureIvalidResponseTime int failureIvalidResponseTimeChanged()",
        "faultMaintenanceTime int faultMaintenanceTimeChanged()",
        "evacSoundType int evacSoundTypeChanged()",
        "evacSoundVolume int evacSoundVolumeChanged()",
        "dataModified bool plantDataModified()",
        "preAlarmLvl int preAlarmLvlChanged()",
        "sirenReactMode bool sirenReactModeChanged()",
        "sirenCorrelation bool sirenCorrelationChanged()",
    };

    // The static meta-object carries the whole declaration, so no plant has to be built for this
    // test.
    const QMetaObject &meta = Plant::staticMetaObject;
    QStringList actual;
    // Starting at propertyOffset() leaves out what Plant inherits, such as objectName from
    // QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        // A property without a change signal would show "-" and so differ from its expected line;
        // bindings to such a property would not update. The three-argument arg() fills the places
        // in one pass, so a percent sign in a name could not be taken for a place marker.
        actual << QStringLiteral("%1 %2 %3")
                      .arg(QString::fromLatin1(p.name()), QString::fromLatin1(p.typeName()),
                           p.hasNotifySignal() ? methodText(p.notifySignal()) : QStringLiteral("-"));
        // These attributes are the same for the whole list, which is why they are checked here and
        // not spelled out in the expected lines. The property name is the failure message, since
        // the condition alone would not tell which one failed. A failure returns at once, before
        // the lists are compared.
        QVERIFY2(p.isReadable() && p.isWritable() && p.isDesignable() && p.isScriptable() && p.isStored() &&
                     !p.isConstant() && !p.isFinal(),
                 p.name());
    }
    QCOMPARE(actual, expected);
}

// Compares the signals with their parameter names and in declaration order. Overloads are separate
// entries: cpuDataChanged appears once with a CPUDevice and once with an index.
void TstPlantQml::signalList()
{
    // The list is put together in three parts that must stay in this order: 15 signals written
    // out, 33 made from bare names, and 7 more at the end.
    QStringList expected = {
        "plantReleAllChanged(int plantReleAll)",
        "plantReleU1Changed(int plantReleU1)",
        "plantReleU2Changed(int plantReleU2)",
        "plantReleFU1Changed(int plantReleFU1)",
        "plantReleFU2Changed(int plantReleFU2)",
        "plantDataChanged(uint changeType)",
        "plantTypeChanged()",
        "updateAreasModelRqst(QVector<int> areas)",
        "cpuDataChanged(CPUDevice device)",
        "cpuDescriptionChanged(CPUDevice device)",
        "cpuSibDataChanged(CPUDevice device)",
        "cpuLibCountChanged(CPUDevice device)",
        "cpuDataChanged(uint cpuDataIndex)",
        "loopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal)",
        "loopTypeChanged(uint cpuIndex, uint loopIndex, int newVal)",
    };
    // These signals take no argument, so the name is enough and "Changed()" is appended. The order
    // is that of the signals and not of the properties: walkTestLoopID comes before walkTestCPUID
    // here. The names are the signals' own too, hence printerParity where the property is
    // prnParity.
    for (const char *name :
         {"description", "driftAllert", "storagePrint", "walkTest", "walkTestLoopID", "walkTestModuleID",
          "walkTestCPUID", "walkTestSubID", "flashingStat", "sirenDelayTime", "allarmsTxDelayTime",
          "evacuationChecks", "acknowledgementInhibitionTime", "autoAcknowledgementStat",
          "autoAcknowledgementTime", "failureSystemTime", "failureTxTime", "detectorsCheckStat",
          "detectorsCheckTime", "falseFailureTimeTypeID", "openCircuitsFailureTime", "cameraLowValueTimeFailure",
          "sirenSoundType", "sirenVolume", "printerStat", "printerParity", "printerBaudRate", "sirenPhaseStat",
          "serialNumbersCheckStat", "failureIvalidResponseTime", "faultMaintenanceTime", "evacSoundType",
          "evacSoundVolume"})
        expected << QString::fromLatin1(name) + QStringLiteral("Changed()");
    expected << "plantDataModified()"
             << "cpuExtensionFlagChanged(CPUDevice device)"
             << "cpuExtensionFlagChanged(int cpuIndex)"
             << "preAlarmLvlChanged()"
             << "sirenReactModeChanged()"
             << "sirenCorrelationChanged()"
             << "sirenInstantActivationChanged()";
    // 15 + 33 + 7 = 55. This checks the expected list itself, so an entry lost while editing is
    // noticed before the comparison with the plant. Adding a signal means raising this number.
    QCOMPARE(expected.size(), 55);

    // From methodOffset() on, inherited signals such as destroyed() stay out. The filter on the
    // method type is needed because slots and invokable methods share the same index range.
    const QMetaObject &meta = Plant::staticMetaObject;
    QStringList actual;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            actual << methodText(meta.method(i));
    QCOMPARE(actual, expected);

    // Arguments that travel by value are known to the meta-type system once there is a plant.
    const Plant plant;
    // The lookup is by type name, the way a queued connection finds how to copy a signal's
    // arguments. UnknownType would mean that such a connection cannot deliver them.
    QVERIFY(QMetaType::type("CPUDevice") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QVector<int>") != QMetaType::UnknownType);
}

// Checks that the listed slots exist, are public and keep their relative order. The signatures are
// in normalized form, without parameter names or return types, so a changed return type goes
// unnoticed here, while a changed parameter type fails.
void TstPlantQml::slotList()
{
    // The public slots of the parameters and the mask, in this order among all public slots.
    const QStringList expected = {
        "set_plantReleAll(int)", "set_plantReleU1(int)", "set_plantReleU2(int)", "set_plantReleFU1(int)",
        "set_plantReleFU2(int)", "isModified()", "isCBESystemModified()", "getDriftAllert()", "getStoragePrint()",
        "getDescription()", "getWalkTest()", "getWalkTestCPUID()", "getWalkTestSubID()", "getWalkTestLoopID()",
        "getWalkTestModuleID()", "getFlashingStat()", "getSirenInstantActivation()", "getSirenDelayTime()",
        "getAllarmsTxDelayTime()", "getEvacuationChecks()", "getAcknowledgementInhibitionTime()",
        "getAutoAcknowledgementStat()", "getAutoAcknowledgementTime()", "getFailureSystemTime()",
        "getFailureTxTime()", "getDetectorsCheckStat()", "getDetectorsCheckTime()", "getFalseFailureTimeTypeID()",
        "getOpenCircuitsFailureTime()", "getCameraLowValueTimeFailure()", "getSirenSoundType()",
        "getSirenVolume()", "getPrinterStat()", "getPrinterParity()", "getPrinterParityStr()",
        "getPrinterBaudRate()", "getSirenPhaseStat()", "getSerialNumbersCheckStat()",
        "getFailureInvalidResponseTime()", "getFaultMaintenanceTime()", "getEvacSoundType()",
        "getEvacSoundVolume()", "getSirenReactMode()", "getPassword(uint)", "isPlantDataModified()",
        "getPreAlarmLvl()", "getSirenCorrelation()", "setDescription(QString)", "setStoragePrint(bool)",
        "setWalkTest(int)", "setWalkTestPoint(int,int,int,int)", "setDriftAllert(bool)", "getReleValue(int)",
        "setWalkTestCPUID(int)", "setWalkTestSubID(int)", "setWalkTestLoopID(int)", "setWalkTestModuleID(int)",
        "setFlashingStat(bool)", "setSirenInstantActivation(bool)", "setSirenDelayTime(int)",
        "setAllarmsTxDelayTime(int)", "setEvacuationChecks(bool)", "setAcknowledgementInhibitionTime(int)",
        "setAutoAcknowledgementStat(bool)", "setAutoAcknowledgementTime(int)", "setFailureSystemTime(int)",
        "setFailureTxTime(int)", "setDetectorsCheckStat(bool)", "setDetectorsCheckTime(int)",
        "setFalseFailureTimeTypeID(int)", "setOpenCircuitsFailureTime(int)", "setCameraLowValueTimeFailure(int)",
        "setSirenSoundType(int)", "setSirenVolume(int)", "setPrinterStat(bool)", "setPrinterParity(int)",
        "setPrinterBaudRate(int)", "setSirenPhaseStat(bool)", "setSerialNumbersCheckStat(bool)",
        "setFailureInvalidResponseTime(int)", "setFaultMaintenanceTime(int)", "setEvacSoundType(int)",
        "setEvacSoundVolume(int)", "setPassword(uint,int)", "setPreAlarmLvl(int)", "setSirenReactMode(bool)",
        "setSirenCorrelation(bool)", "modifyPlantData(bool)", "getPlantType()", "getMaxAreasCount()",
        "getLoopMaxCount()", "getCpuMaxCount()", "getModificationStat()",
    };

    const QMetaObject &meta = Plant::staticMetaObject;
    QStringList actual;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        const QString signature = QString::fromLatin1(m.methodSignature());
        // Public slots outside the expected list are passed over, so adding one does not fail the
        // test. A listed slot that is renamed, moved, made private or turned into a plain
        // invokable method does, because it is then missing or out of place in the result.
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Public &&
            expected.contains(signature))
            actual << signature;
    }
    QCOMPARE(actual, expected);
}

void TstPlantQml::qmlBindings()
{
    // Declared before the engine and so destroyed after it. setContextProperty() does not take
    // ownership, and the page's bindings refer to this object for as long as they live.
    Plant plant;
    QQmlEngine engine;
    QList<QQmlError> warnings;
    // Errors raised while a binding or handler runs do not make create() fail; the engine only
    // reports them as warnings. They are gathered here and checked at the end of the test.
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &w) { warnings << w; });
    // The name has to be in the context before create(), because the bindings are first evaluated
    // there.
    engine.rootContext()->setContextProperty(QStringLiteral("activePlant"), &plant);

    QQmlComponent component(&engine);
    // The page reads five properties through bindings, catches one signal with its argument and
    // writes three properties in write(). fu1Seen starts at -1, so a later 4 can only come from
    // the handler. The text is compiled from memory; the URL serves as its name in error messages.
    component.setData(R"(
import QtQml 2.15
QtObject {
    property int level: activePlant.preAlarmLvl
    property int parity: activePlant.prnParity
    property int fu1: activePlant.plantReleFU1
    property bool modified: activePlant.dataModified
    property string text: activePlant.description
    property int fu1Seen: -1
    property Connections relays: Connections {
        target: activePlant
        function onPlantReleFU1Changed(plantReleFU1) { fu1Seen = plantReleFU1 }
    }
    function write() {
        activePlant.prnBaudRate = 19200
        activePlant.preAlarmLvl = 101
        activePlant.dataModified = false
    }
}
)",
                      QUrl(QStringLiteral("qrc:/plantbindings.qml")));
    // create() returns null when the text does not compile, and errorString() then holds the
    // reason. The caller owns the object, hence the unique_ptr, which releases the page before the
    // component and the engine go.
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    // The values right after creation: a new plant starts at level 70 and unmodified. Both differ
    // from what is expected after the edits below, so those checks prove a change.
    QCOMPARE(page->property("level").toInt(), 70);
    QCOMPARE(page->property("modified").toBool(), false);

    // The setters are called from C++, and the page follows only through the change signals.
    // Delivery is direct within one thread, so the page is up to date when each setter returns and
    // no event loop has to run.
    plant.setPreAlarmLvl(50);
    plant.setPrinterParity(2);
    plant.set_plantReleFU1(4);
    plant.setDescription(QStringLiteral("Depot"));
    QCOMPARE(page->property("level").toInt(), 50);
    QCOMPARE(page->property("parity").toInt(), 2);
    QCOMPARE(page->property("fu1").toInt(), 4);
    // fu1 is read again by its binding, while fu1Seen takes the value the signal carried. Checking
    // both shows that the signal sends the new value.
    QCOMPARE(page->property("fu1Seen").toInt(), 4);
    QCOMPARE(page->property("text").toString(), QStringLiteral("Depot"));
    QCOMPARE(page->property("modified").toBool(), true);

    // Now the other direction: QML writes through the property setters. invokeMethod() only tells
    // whether the function could be called, so the effects are checked one by one below.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "write"));
    QCOMPARE(plant.getPrinterBaudRate(), 19200);
    QCOMPARE(plant.getPreAlarmLvl(), 50); // 101 is refused
    QCOMPARE(page->property("level").toInt(), 50);
    // write() clears dataModified last. Put before the other assignments, the clearing could be
    // undone by the baud rate change.
    QCOMPARE(plant.isPlantDataModified(), false);
    QCOMPARE(page->property("modified").toBool(), false);
    // The mask is kept apart from the dataModified flag: with the flag cleared, the mask still
    // holds 2.
    QCOMPARE(plant.getModificationStat(), 2u);

    // The message is built even when the check passes, so value(0) is used: on an empty list it
    // returns a default error, where first() would fail.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
}

// Runs on a QCoreApplication, so no display is needed; the page uses only QtQml types. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TstPlantQml)
#include "tst_plantqml.moc"
