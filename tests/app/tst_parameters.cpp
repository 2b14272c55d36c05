// The settings singleton and its QML wrapper: defaults from an empty store, every setter's
// value read back at the next start (from the file on disk), the reference count and the
// store's names.
#include <QtTest>

#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include "configuration.h"
#include "zdparameters.h"
#include "zdparametersreference.h"

namespace {

// Checks the stored settings through the wrapper's meta-object slots, so a getter or setter is
// reached by its name as a string. documentedDefaults() is the baseline: snapshot() calls the
// getters it names, and differences() turns mismatches into text for the failure message. Tests
// work on numbered stores, with the fixture's app member naming the current one; freshStore()
// moves to an unused name and nextStart() carries the file over to another. The order matters: the
// config directory is redirected before the first QSettings, the store is chosen before a
// reference is taken, and the reference is dropped before nextStart().
const char kOrg[] = "TessivoTest";
// Application name at start and base name of the first settings file, so that store is
// TessivoTest/VTJ1-02.conf under the config directory.
const char kStartApp[] = "VTJ1-02";

// Calls a getter slot of the wrapper by name, as QML does; invalid when there is none.
QVariant callGetter(QObject *obj, const QByteArray &name)
{
    const QMetaObject *mo = obj->metaObject();
    // indexOfMethod() wants the full signature, so the empty parentheses match only the version
    // without arguments.
    const int idx = mo->indexOfMethod(name + "()");
    if (idx < 0)
        return QVariant();
    const QMetaMethod m = mo->method(idx);
    // Built from a type and a null pointer, the variant holds a default value of the return type.
    // invoke() then writes the result straight into that storage, which is why the type has to be
    // right before the call.
    QVariant ret(m.returnType(), nullptr);
    // A return value can only be collected from a direct call; a queued one would come back before
    // the slot had run.
    if (!m.invoke(obj, Qt::DirectConnection, QGenericReturnArgument(m.typeName(), ret.data())))
        return QVariant();
    return ret;
}

// Calls a one-argument slot by name with the value converted to its parameter type.
bool callSetter(QObject *obj, const QByteArray &name, const QVariant &value)
{
    const QMetaObject *mo = obj->metaObject();
    // The parameter type is not known beforehand, so the method is searched by name and argument
    // count instead of by signature. The first match decides: if the value does not convert to its
    // type, the function returns false without trying a later overload.
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != name || m.parameterCount() != 1)
            continue;
        // convert() changes the variant in place, hence the copy. It also has to live until
        // invoke() returns, because QGenericArgument keeps just a pointer to its data.
        QVariant arg = value;
        if (!arg.convert(m.parameterType(0)))
            return false;
        return m.invoke(obj, Qt::DirectConnection, QGenericArgument(arg.typeName(), arg.constData()));
    }
    return false;
}

using Snapshot = QMap<QByteArray, QVariant>;

// Every getter with its value in an empty store, written out from the documented defaults.
Snapshot documentedDefaults()
{
    // Serves both as the list of getters to call and as the expected results, so a getter left out
    // here is not checked by the snapshot tests. The type of each literal counts: 2000u expects an
    // unsigned getter, 64 a signed one. The document folder and the language depend on the machine
    // and are worked out at run time; a system language of Italian gives the name it_IT and, cut
    // to two letters, "it".
    return {
        {"getDriftAllertDefVal", false},
        {"getStoragePrintDefVal", false},
        {"getWalkTestDefVal", 0},
        {"getFlashingStatDefVal", false},
        {"getSirenInstantActivationDefVal", true},
        {"getSirenDelayTimeDefVal", 0},
        {"getSirenDelayTimeMaxVal", 600},
        {"getSirenDelayTimeMinVal", 0},
        {"getAllarmsTxDelayTimeDefVal", 0},
        {"getAllarmsTxDelayTimeMaxVal", 600},
        {"getAllarmsTxDelayTimeMinVal", 0},
        {"getEvacuationChecksDefVal", false},
        {"getAcknowledgementInhibitionTimeDefVal", 0},
        {"getAcknowledgementInhibitionTimeMaxVal", 255},
        {"getAcknowledgementInhibitionTimeMinVal", 0},
        {"getAutoAcknowledgementStatDefVal", false},
        {"getAutoAcknowledgementTimeDefVal", 0},
        {"getAutoAcknowledgementTimeMaxVal", 2040},
        {"getAutoAcknowledgementTimeMinVal", 0},
        {"getFailureSystemTimeDefVal", 0},
        {"getFailureSystemTimeMaxVal", 300},
        {"getFailureSystemTimeMinVal", 0},
        {"getFailureTxTimeDefVal", 0},
        {"getFailureTxTimeMaxVal", 600},
        {"getFailureTxTimeMinVal", 0},
        {"getDetectorsCheckStatDefVal", false},
        {"getDetectorsCheckTimeDefVal", 0},
        {"getDetectorsCheckTimeMaxVal", 50},
        {"getDetectorsCheckTimeMinVal", 0},
        {"getFalseFailureTimeTypeIDDefVal", 8},
        {"getFalseFailureTimeTypeIDMaxVal", 30},
        {"getFalseFailureTimeTypeIDMinVal", 1},
        {"getOpenCircuitsFailureTimeDefVal", 10},
        {"getOpenCircuitsFailureTimeMaxVal", 30},
        {"getOpenCircuitsFailureTimeMinVal", 1},
        {"getCameraLowValueTimeFailureDefVal", 20},
        {"getCameraLowValueTimeFailureMaxVal", 30},
        {"getCameraLowValueTimeFailureMinVal", 1},
        {"getSirenSoundTypeDefVal", 1},
        {"getSirenSoundTypeMinVal", 1},
        {"getSirenSoundTypeMaxVal", 33},
        {"getSirenVolumeDefVal", 1},
        // the key's default, not the value before the settings are read
        {"getSirenCorrelationDefVal", true},
        {"getSirenVolumeMaxVal", 4},
        {"getSirenVolumeMinVal", 1},
        {"getPrinterStatDefVal", false},
        {"getPrinterStat", false},
        {"getPrinterParityDefVal", 0},
        {"getPrinterBaudDefVal", 9600},
        {"getSirenPhaseStatDefVal", false},
        {"getSerialNumbersCheckStatDefVal", false},
        {"getFailureInvalidResponseTimeDefVal", 5},
        {"getFailureInvalidResponseTimeMaxVal", 30},
        {"getFailureInvalidResponseTimeMinVal", 1},
        {"getFaultMaintenanceTimeDefVal", 216},
        {"getFaultMaintenanceTimeMaxVal", 216},
        {"getFaultMaintenanceTimeMinVal", 1},
        {"getPlantMaxCPUCount", 64},
        {"getPreAlarmLvlDefVal", 70},
        {"getDirectGroupMinCount", 0},
        {"getDirectGroupMaxCount", 400},
        {"getDirectGroupDefCount", 300},
        {"getGroupMaxCount", 400},
        {"getHightSensibilityGroupEnabledDefValue", false},
        {"getLowSensibilityGroupEnabledDefValue", false},
        {"getPrinterBaudRate", 9600},
        {"getFlashingStat", false},
        {"getSirenDelayTime", 0},
        {"getDetectorsCheckStat", false},
        {"getDetectorsCheckTime", 0},
        {"getAcknowledgementInhibitionTime", 0},
        {"getAutoAcknowledgementStat", false},
        {"getAutoAcknowledgementTime", 0},
        {"getFailureSystemTime", 0},
        {"getDriftAllert", false},
        {"getSerialNumbersCheckStat", false},
        {"getPreAlarmLvl", 70},
        {"getStoragePrint", false},
        {"getFailureInvalidResponseTime", 5},
        {"getFalseFailureTimeTypeID", 8},
        {"getOpenCircuitsFailureTime", 10},
        {"getCameraLowValueTimeFailure", 20},
        {"getFaultMaintenanceTime", 216},
        {"getSirenCorrelation", true},
        {"getSirenSoundType", 1},
        {"getSirenVolume", 1},
        {"getEvacSoundType", 1},
        {"getEvacSoundVolume", 1},
        {"getSirenPhaseStat", false},
        {"getWalkTest", 0},
        {"getActiveOutputModuleCount", 0},
        {"getDefaultFileExtensione", QStringLiteral(".vzd")},
        {"getDefaultFileBinExtensione", QStringLiteral(".bin")},
        {"getMxAreasCount", 2000u},
        {"getMxRepeatersCount", 8u},
        {"getCSVToken", QStringLiteral(",")},
        {"getAlertAgainstObsoletePlantFileVersion", true},
        {"recentFilesName", QStringList()},
        {"GetApplicationFontFamilyName", QStringLiteral("OrlimarSansWebMedium")},
        {"getLastFilePath", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        // The C and POSIX locales are English.
        {"getActualLanguage", QLocale::system().language() == QLocale::C
                                  ? QStringLiteral("en")
                                  : QLocale(QLocale::system().language()).name().left(2)},
    };
}

// Only the keys of names are used, its values are ignored. A getter that does not exist leaves an
// invalid variant under its key, which differences() then reports as a type mismatch.
Snapshot snapshot(QObject *ref, const Snapshot &names)
{
    Snapshot out;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        out.insert(it.key(), callGetter(ref, it.key()));
    return out;
}

// Names the differences, types included: a bool getter must not answer an int.
QString differences(const Snapshot &actual, const Snapshot &expected)
{
    QStringList out;
    // The loop follows expected, so an entry found only in actual goes unreported.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant got = actual.value(it.key());
        // The types are compared first because QVariant converts between numeric types when
        // comparing, and an int 0 would pass for false.
        if (got.userType() != it.value().userType() || got != it.value())
            out << QString::fromLatin1(it.key()) + QStringLiteral(": got ") + got.toString() + QLatin1Char(' ')
                       + QLatin1String(got.typeName()) + QStringLiteral(", expected ") + it.value().toString()
                       + QLatin1Char(' ') + QLatin1String(it.value().typeName());
    }
    // An empty string means that everything matched; the callers test for that and print the text
    // otherwise.
    return out.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so moving startupNamesKept() down
// would break it. A slot ending in _data supplies the rows for the slot of the same name, and
// init() and cleanup() run around every row. One object serves the whole run, so its members carry
// over from test to test.
class TstParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupNamesKept();
    void defaultsFromEmptySettings();
    void settersReadBackAtNextStart_data();
    void settersReadBackAtNextStart();
    void equalValueWritesNothing();
    void storedText_data();
    void storedText();
    void referenceCounting();
    void concurrentReferences();
    void readOnlyProperties();

private:
    QString settingsFile(const QString &app) const;
    // A store of its own for the test, empty.
    void freshStore();
    // What the next start of the program reads: the store's file is copied to a name this
    // process never opened, so it is parsed from disk and not taken from QSettings' cache.
    void nextStart();

    // Holds the settings files of the run and is deleted together with the fixture.
    QTemporaryDir configHome;
    // Application name of the store in use, and so the base name of its file. It has to agree with
    // the name last given to ZDParameters::setSettingsNames(), or the file checks look at the
    // wrong path.
    QString app;
    // Counts up and is not reset between tests, so a store name is not used twice in a run. A
    // repeated name could bring back an earlier test's values.
    int storeCount = 0;
};

QString TstParameters::settingsFile(const QString &name) const
{
    // The layout QSettings uses for its native format on Unix: config directory, organization,
    // then application name with .conf, for example TessivoTest/store1.conf.
    return configHome.path() + QLatin1Char('/') + QLatin1String(kOrg) + QLatin1Char('/') + name
         + QStringLiteral(".conf");
}

void TstParameters::freshStore()
{
    app = QStringLiteral("store%1").arg(++storeCount);
    ZDParameters::setSettingsNames(QLatin1String(kOrg), app);
}

void TstParameters::nextStart()
{
    // The old path must be taken before app moves on to the next name.
    const QString from = settingsFile(app);
    app = QStringLiteral("store%1").arg(++storeCount);
    // A store that was never written has no file, and the next start is then simply empty.
    // QFile::copy() does not overwrite, so it relies on the target name being unused. If the copy
    // fails, QVERIFY2 leaves this function before the names are switched.
    if (QFile::exists(from))
        QVERIFY2(QFile::copy(from, settingsFile(app)), qPrintable(from));
    ZDParameters::setSettingsNames(QLatin1String(kOrg), app);
}

void TstParameters::initTestCase()
{
    // A failure in initTestCase() keeps Qt Test from running the test functions, so nothing goes
    // on without the temporary directory.
    QVERIFY(configHome.isValid());
    // Before the first QSettings: the user path is fixed on first use.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QLatin1String(kOrg));
    QCoreApplication::setApplicationName(QLatin1String(kStartApp));
    // The store takes the names the application has on first use.
    QCOMPARE(ZDParameters::settingsApplication(), QLatin1String(kStartApp));
    // Proves that the redirect took effect: the path must lie in the temporary directory and not
    // in the user's own configuration.
    QCOMPARE(ZDParameters::openSettings()->fileName(), settingsFile(QLatin1String(kStartApp)));
    Configuration::instance()->loadDefaultConfig();
}

void TstParameters::init()
{
    // Only the member goes back to the start name. ZDParameters keeps the names set by the
    // previous test, so a test has to call freshStore() before it touches the settings;
    // startupNamesKept() can do without because it runs first.
    app = QLatin1String(kStartApp);
}

void TstParameters::cleanup()
{
    // startupNamesKept() renames the application. Undoing it here instead of at its end also
    // covers a test that stopped at a failed check.
    QCoreApplication::setApplicationName(QLatin1String(kStartApp));
}

// Choosing the other plant type renames the application; the settings stay where they were.
// Runs first: the names are those taken in initTestCase.
void TstParameters::startupNamesKept()
{
    {
        // The inner scope drops the reference, so the one taken after the rename builds a new
        // instance and has to read the values from the store.
        ZDParametersReference ref;
        ref.setPrinterBaudRate(38400);
        ref.setActualLanguage(QStringLiteral("it"));
        ref.addToRecentOpenFile(QStringLiteral("/plants/a.vzd"));
    }
    QCoreApplication::setApplicationName(QStringLiteral("VTJ2-02"));
    ZDParametersReference ref;
    // 38400 is not the default. Had the rename led to a different, empty store, this would answer
    // 9600.
    QCOMPARE(ref.getPrinterBaudDefVal(), 38400);
    QCOMPARE(ref.getActualLanguage(), QStringLiteral("it"));
    QCOMPARE(ref.recentFilesName(), QStringList{QStringLiteral("/plants/a.vzd")});
    QCOMPARE(ZDParameters::openSettings()->fileName(), settingsFile(QLatin1String(kStartApp)));
    QVERIFY(!QFile::exists(settingsFile(QStringLiteral("VTJ2-02"))));
}

void TstParameters::defaultsFromEmptySettings()
{
    freshStore();
    ZDParametersReference ref;
    const Snapshot expected = documentedDefaults();
    // The same map gives the names to call and the values to compare with.
    const QString diff = differences(snapshot(&ref, expected), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Reading writes nothing.
    QVERIFY(ZDParameters::openSettings()->allKeys().isEmpty());
}

void TstParameters::settersReadBackAtNextStart_data()
{
    QTest::addColumn<QByteArray>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("changed");

    // The setter's name doubles as the row name. changed lists the getters that must follow the
    // setter; the remaining ones are expected to keep their defaults, so a setter that touches a
    // foreign key fails too.
    auto row = [](const char *setter, const QVariant &value, const QVariantMap &changed) {
        QTest::newRow(setter) << QByteArray(setter) << value << changed;
    };
    // Every value differs from its default, so a key written in another spelling than the
    // one read would come back as the default.
    row("setPrinterParity", 2, {{"getPrinterParityDefVal", 2}});
    row("setPrinterBaudRate", 19200, {{"getPrinterBaudDefVal", 19200}, {"getPrinterBaudRate", 19200}});
    row("setPrinterStat", true, {{"getPrinterStatDefVal", true}, {"getPrinterStat", true}});
    // The siren and the evacuation volume are expected to move together: either setter must change
    // all three getters.
    const QVariantMap volume3{{"getSirenVolumeDefVal", 3}, {"getSirenVolume", 3}, {"getEvacSoundVolume", 3}};
    row("setEvacSoundVolume", 3, volume3);
    row("setSirenVolume", 3, volume3);
    // As with the volume, both sound type setters must lead to the same three values.
    const QVariantMap type12{{"getSirenSoundTypeDefVal", 12}, {"getSirenSoundType", 12}, {"getEvacSoundType", 12}};
    row("setEvacSoundType", 12, type12);
    row("setSirenSoundType", 12, type12);
    row("setFaultMaintenanceTime", 100, {{"getFaultMaintenanceTimeDefVal", 100}, {"getFaultMaintenanceTime", 100}});
    row("setCameraLowValueTimeFailure", 25,
        {{"getCameraLowValueTimeFailureDefVal", 25}, {"getCameraLowValueTimeFailure", 25}});
    row("setOpenCircuitsFailureTime", 3, {{"getOpenCircuitsFailureTimeDefVal", 3}, {"getOpenCircuitsFailureTime", 3}});
    row("setSirenCorrelation", false, {{"getSirenCorrelationDefVal", false}, {"getSirenCorrelation", false}});
    row("setFalseFailureTimeTypeID", 30, {{"getFalseFailureTimeTypeIDDefVal", 30}, {"getFalseFailureTimeTypeID", 30}});
    row("setFailureInvalidResponseTime", 7,
        {{"getFailureInvalidResponseTimeDefVal", 7}, {"getFailureInvalidResponseTime", 7}});
    row("setPreAlarmLvl", 55, {{"getPreAlarmLvlDefVal", 55}, {"getPreAlarmLvl", 55}});
    row("setWalkTest", 2, {{"getWalkTestDefVal", 2}, {"getWalkTest", 2}});
    row("setSirenDelayTime", 120, {{"getSirenDelayTimeDefVal", 120}, {"getSirenDelayTime", 120}});
    // an int from QML: any value but 0 is on
    row("setDetectorsCheckStat", 2, {{"getDetectorsCheckStatDefVal", true}, {"getDetectorsCheckStat", true}});
    row("setDetectorsCheckTime", 40, {{"getDetectorsCheckTimeDefVal", 40}, {"getDetectorsCheckTime", 40}});
    row("setAcknowledgementInhibitionTime", 30,
        {{"getAcknowledgementInhibitionTimeDefVal", 30}, {"getAcknowledgementInhibitionTime", 30}});
    row("setAutoAcknowledgementStat", true,
        {{"getAutoAcknowledgementStatDefVal", true}, {"getAutoAcknowledgementStat", true}});
    // 2040 is what getAutoAcknowledgementTimeMaxVal answers, so this row also shows that the upper
    // limit itself is accepted. The 300 for the system failure time and the 30 for the type ID are
    // at their limits as well.
    row("setAutoAcknowledgementTime", 2040,
        {{"getAutoAcknowledgementTimeDefVal", 2040}, {"getAutoAcknowledgementTime", 2040}});
    row("setFailureSystemTime", 300, {{"getFailureSystemTimeDefVal", 300}, {"getFailureSystemTime", 300}});
    row("setDriftAllert", true, {{"getDriftAllertDefVal", true}, {"getDriftAllert", true}});
    row("setSerialNumbersCheckStat", true,
        {{"getSerialNumbersCheckStatDefVal", true}, {"getSerialNumbersCheckStat", true}});
    row("setStoragePrint", true, {{"getStoragePrintDefVal", true}, {"getStoragePrint", true}});
    row("setFlashingStat", true, {{"getFlashingStatDefVal", true}, {"getFlashingStat", true}});
    row("setSirenPhaseStat", true, {{"getSirenPhaseStatDefVal", true}, {"getSirenPhaseStat", true}});
    row("setSirenInstantActivationDefVal", false, {{"getSirenInstantActivationDefVal", false}});
    row("setAlertAgainstObsoletePlantFileVersion", false, {{"getAlertAgainstObsoletePlantFileVersion", false}});
    row("setActualLanguage", QStringLiteral("pt"), {{"getActualLanguage", QStringLiteral("pt")}});
    // In an INI file an unquoted comma separates list items. The path contains one, and spaces, to
    // show that it comes back as a single string.
    row("setLastFilePath", QStringLiteral("/plants/site A, north"),
        {{"getLastFilePath", QStringLiteral("/plants/site A, north")}});
}

// Each row uses two stores. In a full run defaultsFromEmptySettings() takes store1, so the first
// row writes store2 and reads back store3. For setPrinterBaudRate with 19200, the two baud getters
// must answer 19200 and the others their defaults, first in the instance that was set and again in
// one built from the copied file.
void TstParameters::settersReadBackAtNextStart()
{
    QFETCH(QByteArray, setter);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, changed);

    Snapshot expected = documentedDefaults();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        // operator[] would quietly add an unknown name as a new entry; the check keeps the rows to
        // getters that have a documented default.
        QVERIFY2(expected.contains(it.key().toLatin1()), qPrintable(it.key()));
        expected[it.key().toLatin1()] = it.value();
    }

    freshStore();
    {
        // The scope ends the only reference before nextStart(), so the later wrapper cannot be
        // given the instance that already holds the new value in memory.
        ZDParametersReference ref;
        QVERIFY(callSetter(&ref, setter, value));
        const QString now = differences(snapshot(&ref, expected), expected);
        QVERIFY2(now.isEmpty(), qPrintable(QStringLiteral("same instance:\n") + now));
    }
    nextStart();
    // A failed QVERIFY2 inside nextStart() returns from that function alone. Without this test the
    // comparison below would run against the old store and could pass.
    if (QTest::currentTestFailed())
        return;
    ZDParametersReference ref;
    const QString later = differences(snapshot(&ref, expected), expected);
    QVERIFY2(later.isEmpty(), qPrintable(QStringLiteral("next start:\n") + later));
}

// The default setters write only a change; the last folder, the language and the warning
// switch are written every time.
void TstParameters::equalValueWritesNothing()
{
    freshStore();
    ZDParametersReference ref;
    // These three values are the documented defaults, so each call asks for what is already in
    // force.
    ref.setPrinterBaudRate(9600);
    ref.setSirenCorrelation(true);
    ref.setPreAlarmLvl(70);
    QVERIFY(ZDParameters::openSettings()->allKeys().isEmpty());

    // Passing back the value just read makes it equal for certain, whatever the machine's folder
    // and language are.
    ref.setLastFilePath(ref.getLastFilePath());
    ref.setActualLanguage(ref.getActualLanguage());
    ref.setAlertAgainstObsoletePlantFileVersion(true);
    QStringList keys = ZDParameters::openSettings()->allKeys();
    // Sorted so that the comparison does not depend on the order in which allKeys() lists them.
    keys.sort();
    // The whole list is compared, so a further key written by any setter above would fail as well.
    // The three keys have no group, which QSettings puts under [General] in the file.
    QCOMPARE(keys, (QStringList{"allertForObsoletePlantFileVersion", "defaultLanguage", "defaultPath"}));
}

// Settings files written by hand, as a previous run leaves them on disk.
void TstParameters::storedText_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("getter");
    QTest::addColumn<QVariant>("expected");

    // Values in an INI file are plain text, so the getter has to turn the string into a bool. The
    // four printer rows cover both spellings, true and false as well as 1 and 0.
    QTest::newRow("printer on") << QByteArray("[genParameters]\nPrinterStatDefVal=true\n")
                                << QByteArray("getPrinterStatDefVal") << QVariant(true);
    QTest::newRow("printer off") << QByteArray("[genParameters]\nPrinterStatDefVal=false\n")
                                 << QByteArray("getPrinterStatDefVal") << QVariant(false);
    QTest::newRow("printer 1") << QByteArray("[genParameters]\nPrinterStatDefVal=1\n")
                               << QByteArray("getPrinterStatDefVal") << QVariant(true);
    QTest::newRow("printer 0") << QByteArray("[genParameters]\nPrinterStatDefVal=0\n")
                               << QByteArray("getPrinterStatDefVal") << QVariant(false);
    QTest::newRow("correlation off") << QByteArray("[genParameters]\nSirenCorrelationDefVal=false\n")
                                     << QByteArray("getSirenCorrelationDefVal") << QVariant(false);
    QTest::newRow("baud") << QByteArray("[genParameters]\nPrinterBaudRateDefVal=115200\n")
                          << QByteArray("getPrinterBaudDefVal") << QVariant(115200);
    // A key that is present but not numeric gives 0, the result of a failed conversion, and not
    // the default of 9600, which stands in only for a missing key.
    QTest::newRow("baud not a number") << QByteArray("[genParameters]\nPrinterBaudRateDefVal=fast\n")
                                       << QByteArray("getPrinterBaudDefVal") << QVariant(0);
    QTest::newRow("inhibition") << QByteArray("[genParameters]\nAcknowledgementInhibitionTimeDefVal=30\n")
                                << QByteArray("getAcknowledgementInhibitionTimeDefVal") << QVariant(30);
    // Keys under [General] are read without a group prefix, here as plain defaultLanguage.
    QTest::newRow("language") << QByteArray("[General]\ndefaultLanguage=hu\n") << QByteArray("getActualLanguage")
                              << QVariant(QStringLiteral("hu"));
    QTest::newRow("font") << QByteArray("[General]\napplicationFontFamily=DejaVu Sans\n")
                          << QByteArray("GetApplicationFontFamilyName") << QVariant(QStringLiteral("DejaVu Sans"));
}

void TstParameters::storedText()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, getter);
    QFETCH(QVariant, expected);

    freshStore();
    // The organization's directory does not exist until something has been saved, for instance
    // when this test is run alone.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile(app)).absolutePath()));
    QFile f(settingsFile(app));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ini);
    // Closing flushes the text to disk, which must happen before the wrapper below reads the
    // store.
    f.close();

    ZDParametersReference ref;
    const QVariant got = callGetter(&ref, getter);
    QCOMPARE(got.userType(), expected.userType());
    QCOMPARE(got, expected);
}

void TstParameters::referenceCounting()
{
    freshStore();
    // The count goes to 1 here, to 2 with the acquire() inside the next QCOMPARE, and back to 1
    // with the first release(). The wrapper raises it to 2 and drops it to 1 again, and the second
    // release() brings it to 0. Every acquire(), even one used only for its result, needs its
    // release().
    ZDParameters *first = ZDParameters::acquire();
    // QPointer turns null when the object is destroyed, so the test can see the end of the
    // instance without touching freed memory.
    QPointer<ZDParameters> watch(first);
    QCOMPARE(ZDParameters::acquire(), first);
    first->setPrinterBaudRate(4800);
    ZDParameters::release();
    QVERIFY(watch);
    {
        // A wrapper made and dropped while another reference exists changes nothing.
        ZDParametersReference ref;
        QCOMPARE(ref.parameters(), first);
        QCOMPARE(ref.getPrinterBaudDefVal(), 4800);
    }
    QVERIFY(watch);
    // Read through the original pointer, to show that the wrapper neither replaced the instance
    // nor loaded its values anew.
    QCOMPARE(first->printerBaudDefVal, 4800);
    ZDParameters::release();
    QVERIFY(!watch);

    // A new instance reads the store again.
    ZDParameters::openSettings()->setValue(QStringLiteral("genParameters/PrinterBaudRateDefVal"), 2400);
    ZDParametersReference ref;
    // 4800 was set in the destroyed instance, so 2400 can only come from the store.
    QCOMPARE(ref.getPrinterBaudDefVal(), 2400);
}

void TstParameters::concurrentReferences()
{
    freshStore();
    // This reference keeps the count at 1 or more while the threads run, so each of their
    // acquire() calls must return this same object.
    ZDParameters *held = ZDParameters::acquire();
    QPointer<ZDParameters> watch(held);
    std::vector<std::thread> threads;
    // Mismatches are counted in the threads and checked once after the join, on the test's own
    // thread.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([held, &wrong] {
            // Eight threads make 16000 balanced pairs in all. A lost increment would let the count
            // reach 0 early and destroy the instance; a lost decrement would keep it alive after
            // the last release(). The two checks on watch at the end catch one case each.
            for (int i = 0; i < 2000; ++i) {
                if (ZDParameters::acquire() != held)
                    ++wrong;
                ZDParameters::release();
            }
        });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(wrong.load(), 0);
    QVERIFY(watch);
    ZDParameters::release();
    QVERIFY(!watch);
}

// The members are offered to the meta-object for reading only.
void TstParameters::readOnlyProperties()
{
    freshStore();
    ZDParametersReference ref;
    // Points to the shared instance and stays valid as long as ref holds its reference.
    ZDParameters *p = ref.parameters();
    const QMetaObject *mo = p->metaObject();
    // Subtracting the offset leaves out inherited properties such as objectName. The number must
    // be changed along with the properties ZDParameters declares.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 54);
    // -1 means that there is no such property: these two members must stay out of the meta-object.
    QCOMPARE(mo->indexOfProperty("allarmsTxDelayTimeDefVal"), -1);
    QCOMPARE(mo->indexOfProperty("sirenCorrelationDefVal"), -1);
    // Starts at the offset because the inherited objectName is writable and would fail the check.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        QVERIFY2(!mo->property(i).isWritable(), mo->property(i).name());
    QCOMPARE(p->property("faultMaintenanceTimeMaxVal"), QVariant(216));
    // setProperty() also answers false for a name that is not declared, so the member itself is
    // read afterwards to show that it still holds 4.
    QVERIFY(!p->setProperty("sirenVolumeMaxVal", 9));
    QCOMPARE(p->sirenVolumeMaxVal, 4);
}

// Creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TstParameters)
#include "tst_parameters.moc"
