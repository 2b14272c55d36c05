// The general parameters of a reset plant: the stored defaults through the parameters reference,
// the constants without one, and the values that are fixed either way.
#include <QtTest>

#include <memory>

#include "plant.h"
#include "plantbuilder.h"
#include "zdparametersreference.h"

// Both plants are edited and reset once, in initTestCase(); the tests after that only read them,
// so the data rows do not depend on each other.
class TstPlantDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resetDefaults_data();
    void resetDefaults();
    void passwordsAndGroups();

private:
    // Every parameter changed, then reset.
    static void editAndReset(Plant &plant);

    // Obtained with acquire() and given back with release(), so it is not deleted here.
    ZDParameters *m_stored = nullptr;
    std::unique_ptr<Plant> m_withDefaults;
    std::unique_ptr<Plant> m_constants;
};

void TstPlantDefaults::initTestCase()
{
    QVERIFY(testutil::useModel(10, false));
    // Stored defaults that differ from every constant, kept in memory only (one reference is held
    // for the whole run, so they are not read back from the settings).
    m_stored = ZDParameters::acquire();
    ZDParameters &s = *m_stored;
    s.driftAllertDefVal = true;
    s.storagePrintDefVal = true;
    s.walkTestDefVal = 1;
    s.flashingStatDefVal = true;
    s.sirenDelayTimeDefVal = 30;
    // False because the constant is true; an equal value could not show which source the reset
    // used.
    s.sirenInstantActivationDefVal = false;
    s.allarmsTxDelayTimeDefVal = 40;
    s.evacuationChecksDefVal = true;
    s.acknowledgementInhibitionTimeDefVal = 50;
    s.autoAcknowledgementStatDefVal = true;
    s.autoAcknowledgementTimeDefVal = 60;
    s.failureSystemTimeDefVal = 70;
    s.failureTxTimeDefVal = 80;
    s.detectorsCheckStatDefVal = true;
    s.detectorsCheckTimeDefVal = 9;
    s.falseFailureTimeTypeIDDefVal = 11;
    s.openCircuitsFailureTimeDefVal = 12;
    s.cameraLowValueTimeFailureDefVal = 13;
    s.sirenSoundTypeDefVal = 14;
    s.sirenVolumeDefVal = 3;
    s.printerStatDefVal = true;
    s.printerParityDefVal = 2;
    s.printerBaudDefVal = 19200;
    s.sirenPhaseStatDefVal = true;
    s.serialNumbersCheckStatDefVal = true;
    s.failureIvalidResponseTimeDefVal = 15;
    s.faultMaintenanceTimeDefVal = 100;
    s.sirenCorrelationDefVal = true;
    // Must differ from the fixed 70 that the preAlarmLvl row expects, to show that reset() ignores
    // it.
    s.preAlarmLevelDefVal = 55;
    s.directGroupDefCount = 120;

    // Built without an argument, the plant resets to the stored defaults; built with nullptr, it
    // resets to the constants. The stored values are filled in before either is created.
    m_withDefaults = std::make_unique<Plant>();
    m_constants = std::make_unique<Plant>(nullptr);
    editAndReset(*m_withDefaults);
    editAndReset(*m_constants);
}

void TstPlantDefaults::cleanupTestCase()
{
    // The plants go first, so that the parameters are still held while the plant that uses them is
    // destroyed.
    m_withDefaults.reset();
    m_constants.reset();
    ZDParameters::release();
}

void TstPlantDefaults::editAndReset(Plant &plant)
{
    const QMetaObject *meta = plant.metaObject();
    // Starting at propertyOffset() leaves out the inherited objectName and visits only what Plant
    // declares. A property added to Plant is edited here without further work, but its expected
    // values need a row in resetDefaults_data().
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty prop = meta->property(i);
        const QVariant v = prop.read(&plant);
        // Each write has to change the value: a bool is inverted, an int becomes 99, or 98 if it
        // already is 99. Other types must accept a string, or the write fails.
        if (v.type() == QVariant::Bool)
            QVERIFY(prop.write(&plant, !v.toBool()));
        else if (v.type() == QVariant::Int)
            QVERIFY(prop.write(&plant, v.toInt() == 99 ? 98 : 99));
        else
            QVERIFY(prop.write(&plant, QStringLiteral("Edited")));
    }
    plant.setWalkTestPoint(1, 2, 3, 4);
    // Passwords are set through their own setter, with 1000, 1001 and 1002 for the three levels,
    // so none equals the -1 expected after the reset.
    for (uint level = 0; level < 3; ++level)
        plant.setPassword(level, int(1000 + level));
    // Proves that the edits arrived. Without this, a setter that did nothing would let the reset
    // checks pass.
    QCOMPARE(plant.getPreAlarmLvl(), 99);
    QCOMPARE(plant.getWalkTestModuleID(), 3);
    plant.reset();
}

void TstPlantDefaults::resetDefaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("constant");
    QTest::addColumn<QVariant>("stored");

    // The property name also serves as the row's name, so a failure names the parameter directly.
    const auto row = [](const char *name, const QVariant &constant, const QVariant &stored) {
        QTest::newRow(name) << QString::fromLatin1(name) << constant << stored;
    };
    row("description", QString(), QString());
    row("driftAllert", false, true);
    row("plantReleAll", 0, 0);
    row("plantReleU1", 0, 0);
    row("plantReleU2", 0, 0);
    row("plantReleFU1", 0, 0);
    row("plantReleFU2", 0, 0);
    row("storagePrint", false, true);
    row("walkTest", 0, 1);
    // The four walk test IDs return to -1 for both plants, even though walkTest itself takes the
    // stored 1.
    row("walkTestCPUID", -1, -1);
    row("walkTestLoopID", -1, -1);
    row("walkTestModuleID", -1, -1);
    row("walkTestSubID", -1, -1);
    row("flashingStat", false, true);
    row("sirenInstantActivation", true, false);
    row("sirenDelayTime", 0, 30);
    row("allarmsTxDelayTime", 0, 40);
    row("evacuationChecks", false, true);
    row("acknowledgementInhibitionTime", 0, 50);
    row("autoAcknowledgementStat", false, true);
    row("autoAcknowledgementTime", 0, 60);
    row("failureSystemTime", 0, 70);
    row("failureTxTime", 0, 80);
    row("detectorsCheckStat", false, true);
    row("detectorsCheckTime", 0, 9);
    row("falseFailureTimeTypeID", 8, 11);
    row("openCircuitsFailureTime", 10, 12);
    row("cameraLowValueTimeFailure", 20, 13);
    row("sirenSoundType", 1, 14);
    row("sirenVolume", 1, 3);
    row("printerStat", false, true);
    // The property names differ from the fields here: prnParity and prnBaudRate stand for
    // printerParity and printerBaudRate.
    row("prnParity", 0, 2);
    row("prnBaudRate", 9600, 19200);
    row("sirenPhaseStat", false, true);
    row("serialNumbersCheckStat", false, true);
    row("failureIvalidResponseTime", 5, 15);
    row("faultMaintenanceTime", 216, 100);
    // The evacuation sounder takes the sounder's stored defaults.
    row("evacSoundType", 1, 14);
    row("evacSoundVolume", 1, 3);
    // Fixed, whatever is stored (the stored pre-alarm level is 55).
    row("preAlarmLvl", 70, 70);
    row("sirenReactMode", true, true);
    // Unlike the two rows above, this one follows the stored default: false without it, true with
    // it.
    row("sirenCorrelation", false, true);
}

void TstPlantDefaults::resetDefaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, constant);
    QFETCH(QVariant, stored);
    const QByteArray name = property.toLatin1();

    // A misspelt property name yields an invalid QVariant, which does not equal the expected
    // value, so the row fails.
    QCOMPARE(m_constants->property(name.constData()), constant);
    QCOMPARE(m_withDefaults->property(name.constData()), stored);
}

void TstPlantDefaults::passwordsAndGroups()
{
    for (const Plant *plant : {m_withDefaults.get(), m_constants.get()}) {
        QCOMPARE(plant->getPassword(0), -1);
        QCOMPARE(plant->getPassword(1), -1);
        QCOMPARE(plant->getPassword(2), -1);
        // The edits before the reset must not leave the plant marked as modified.
        QCOMPARE(plant->getModificationStat(), 0u);
    }
    // The group count is no property, so it is checked here: 120 is the stored
    // directGroupDefCount, 300 the count without stored defaults.
    QCOMPARE(m_withDefaults->groups.directGroupsCount(), 120);
    QCOMPARE(m_constants->groups.directGroupsCount(), 300);
}

QTEST_GUILESS_MAIN(TstPlantDefaults)
#include "tst_plantdefaults.moc"
