// The table of the general parameters: its defaults lie in its ranges, its settings keys are the
// documented ones and come back from the store, its record places hold the bytes of the
// panel-wide record, and the pages' singleton answers defaults and ranges by name.
#include <QtTest>

#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

#include "KRData/krxprog.h"
#include "OS/result.h"
#include "configuration.h"
#include "generalparameters.h"
#include "zdparameters.h"

namespace {

// Organisation half of the settings names; freshStore pairs it with a numbered application name,
// so the stores used here stay apart from other settings.
const char kOrg[] = "TessivoTest";

// Lets the rows of recordPlaces_data spell record bytes as hex text: "2c01" becomes the two bytes
// 0x2c and 0x01, in that order.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A parameter's value that differs from its default and lies in its range.
int otherValue(const GenParam::Parameter &p)
{
    const int def = GenParam::defaultValue(p.id);
    if (p.isBool)
        return def ? 0 : 1;
    const GenParam::Range r = GenParam::rangeOf(p.id);
    // A number without a range has no limits to pick from, so the default plus 2 is enough to tell
    // the two apart.
    if (!r.valid)
        return def + 2;
    // Takes the maximum unless the default already sits there. The maintenance time has default
    // 216 in 1 to 216, so it gives 1; the pre-alarm level has 70 in 30 to 99, so it gives 99.
    return def == r.maximum ? r.minimum : r.maximum;
}

// What an empty store gives.
int absentValue(const GenParam::Parameter &p)
{
    // The flag is read from the origin, the parameter whose key supplies the default, and not from
    // p itself. With the flag set a missing key counts as 1, whatever defaultValue says.
    return (GenParam::parameter(GenParam::origin(p.id)).flags & GenParam::AbsentKeyOn) ? 1 : GenParam::defaultValue(p.id);
}

} // namespace

// Qt Test runs initTestCase once, then the other private slots in the order declared; a slot with
// a _data partner runs once for each row. The tests that read the store call freshStore first and
// then pair acquire with release, so a row does not depend on what an earlier one wrote.
class TstGeneralParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultsWithinRanges();
    void namesKeysAndLabelsUnique();
    void keysAreTheDocumentedOnes();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void absentKeysGiveDefaults();
    void recordPlaces_data();
    void recordPlaces();
    void parametersOutsideTheRecord();
    void singletonAnswersByName_data();
    void singletonAnswersByName();
    void singletonRefusesUnknownNames();

private:
    void freshStore();

    // Holds the settings files of the run and is removed with the test object, so it must outlive
    // every store opened in it.
    QTemporaryDir configHome;
    // Raised before use, so the first store is "store1" and no name comes twice in a run.
    int storeCount = 0;
};

void TstGeneralParameters::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Must come before the first store is opened: on Unix, Qt takes the user's settings directory
    // from this variable, and a later change could leave the tests writing to the user's own
    // settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    Configuration::instance()->loadDefaultConfig();
}

void TstGeneralParameters::freshStore()
{
    // The names have to be set before openSettings or acquire is called, since both are expected
    // to work on the store named last.
    ZDParameters::setSettingsNames(QLatin1String(kOrg), QStringLiteral("store%1").arg(++storeCount));
}

void TstGeneralParameters::defaultsWithinRanges()
{
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        const GenParam::Range r = GenParam::rangeOf(p.id);
        const int def = GenParam::defaultValue(p.id);
        if (p.isBool)
            QVERIFY2(def == 0 || def == 1, p.name);
        // Without a valid range there is nothing to compare the default with; switches leave the
        // loop here.
        if (!r.valid)
            continue;
        // A switch must not carry a range: otherValue flips it and never looks at one.
        QVERIFY2(!p.isBool, p.name);
        QVERIFY2(r.minimum <= def && def <= r.maximum, p.name);
    }
}

// The store compares keys without regard to case where the program runs.
void TstGeneralParameters::namesKeysAndLabelsUnique()
{
    QSet<QString> names, keys, labels;
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        // Each name is looked up before it is inserted, so the second holder of a name fails and
        // is the one reported.
        QVERIFY2(!names.contains(QLatin1String(p.name)), p.name);
        names.insert(QLatin1String(p.name));
        // Compares addresses: find must return the table's own entry, not an equal copy. The loop
        // variable has to stay a reference for this to work.
        QCOMPARE(GenParam::find(QLatin1String(p.name)), &p);
        // The key may be null, for a parameter that has none of its own in the store; such entries
        // are left out of the comparison.
        if (p.key) {
            // Lower case on both sides makes two keys that differ only in case count as the same
            // key.
            QVERIFY2(!keys.contains(QString::fromLatin1(p.key).toLower()), p.key);
            keys.insert(QString::fromLatin1(p.key).toLower());
        }
        if (p.label) {
            QVERIFY2(!labels.contains(QLatin1String(p.label)), p.label);
            labels.insert(QLatin1String(p.label));
        }
    }
    // The names are known to be distinct by now, so the size of the set is the number of table
    // entries, and it must match the number of ids.
    QCOMPARE(names.size(), int(GenParam::Count));
}

void TstGeneralParameters::keysAreTheDocumentedOnes()
{
    QStringList keys;
    for (const GenParam::Parameter &p : GenParam::kParameters)
        if (p.key)
            keys << QLatin1String(p.key);
    // Spelling counts letter for letter, odd forms included: a value saved under one key is not
    // found under another spelling.
    const QStringList documented{
        "genParameters/DriftAllertDefVal",
        "genParameters/StoragePrintDefVal",
        "genParameters/WalkTestDefVal",
        "genParameters/FlashingStatDefVal",
        "genParameters/SirenInstantActivationDefVal",
        "genParameters/SirenDelayTimeDefVal",
        "genParameters/AllarmsTxDelayTimeDefVal",
        "genParameters/EvacuationChecksDefVal",
        "genParameters/AcknowledgementInhibitionTimeDefVal",
        "genParameters/AutoAcknowledgementStatDefVal",
        "genParameters/AutoAcknowledgementTimeDefVal",
        "genParameters/FailureSystemTimeDefVal",
        "genParameters/FailureTxTimeDefVal",
        "genParameters/DetectorsCheckStatDefVal",
        "genParameters/DetectorsCheckTimeDefVal",
        "genParameters/FalseFailureTimeTypeIDDefVal",
        "genParameters/OpenCircuitsFailureTimeDefVal",
        "genParameters/CameraLowValueTimeFailureDefVal",
        "genParameters/SirenSoundTypeDefVal",
        "genParameters/SirenVolumeDefVal",
        "genParameters/PrinterStatDefVal",
        "genParameters/PrinterParityDefVal",
        "genParameters/PrinterBaudRateDefVal",
        "genParameters/SirenPhaseStatDefVal",
        "genParameters/SerialNumbersCheckStatDefVal",
        "genParameters/FailureIvalidResponseTimeDefVal",
        "genParameters/FaultMaintenanceTimeDefVal",
        "genParameters/PreAlarmLevelDefVal",
        "genParameters/SirenCorrelationDefVal",
    };
    // List comparison covers order and length too, so moving, adding or dropping a keyed entry in
    // the table means changing the list above.
    QCOMPARE(keys, documented);
}

void TstGeneralParameters::settingsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    for (const GenParam::Parameter &p : GenParam::kParameters)
        if (p.key)
            QTest::newRow(p.name) << int(p.id);
}

// The value kept under a key is what the next instance reads, for that parameter and those that
// take their default from it (sameAs); the others keep their defaults.
void TstGeneralParameters::settingsRoundTrip()
{
    QFETCH(int, id);
    const GenParam::Parameter &p = GenParam::parameter(GenParam::Id(id));
    // Differs from the default, so a key that is ignored on loading cannot pass unnoticed.
    const int value = otherValue(p);
    freshStore();
    // Written before acquire, because the instance has to find the value when it loads. A switch
    // is stored as a bool, the rest as a number.
    ZDParameters::openSettings()->setValue(QLatin1String(p.key), p.isBool ? QVariant(value != 0) : QVariant(value));

    ZDParameters *params = ZDParameters::acquire();
    for (const GenParam::Parameter &other : GenParam::kParameters) {
        // One key is set in an otherwise empty store, so the loop also shows that the value does
        // not leak into unrelated parameters.
        const int expected = GenParam::origin(other.id) == p.id ? value : absentValue(other);
        QVERIFY2(params->storedDefault(other.id) == expected, other.name);
    }
    // Ends the use of this instance, so that the next row's acquire can load from its own store.
    ZDParameters::release();
}

void TstGeneralParameters::absentKeysGiveDefaults()
{
    freshStore();
    ZDParameters *params = ZDParameters::acquire();
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        QVERIFY2(params->storedDefault(p.id) == absentValue(p), p.name);
    }
    ZDParameters::release();
    // Loading must not write the defaults back: the store is still empty after an instance has
    // come and gone.
    QVERIFY(ZDParameters::openSettings()->allKeys().isEmpty());
}

void TstGeneralParameters::recordPlaces_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes"); // there afterwards, in a record of zeros
    QTest::addColumn<QVariant>("readBack"); // invalid: refused, the record unchanged

    // Casts the id to int and the text to bytes, since the type of each streamed value must match
    // its column.
    const auto row = [](const char *name, GenParam::Id id, int value, int offset, const char *bytes,
                        const QVariant &readBack) {
        QTest::newRow(name) << int(id) << value << offset << hex(bytes) << readBack;
    };
    row("detectors check: flags 1 bit 0", GenParam::DetectorsCheckStat, 1, 5176, "01", 1);
    row("blinking: flags 1 bit 1", GenParam::FlashingStat, 1, 5176, "02", 1);
    row("auto silence: flags 1 bit 3", GenParam::AutoAcknowledgementStat, 1, 5176, "08", 1);
    row("drift alert: flags 1 bit 4", GenParam::DriftAllert, 1, 5176, "10", 1);
    row("print and storage: flags 1 bit 5", GenParam::StoragePrint, 1, 5176, "20", 1);
    row("walk-test mode: flags 1 bits 6-7", GenParam::WalkTest, 3, 5176, "c0", 3);
    // 6 is binary 110; the two low bits, 10, land in bits 6 and 7 as 0x80 and read back as 2.
    row("walk-test mode keeps two bits", GenParam::WalkTest, 6, 5176, "80", 2);
    row("sounder reaction: flags 2 bit 0", GenParam::SirenReactMode, 1, 5177, "01", 1);
    row("sounder correlation: flags 2 bit 1", GenParam::SirenCorrelation, 1, 5177, "02", 1);
    row("sounder phase: flags 2 bit 2", GenParam::SirenPhaseStat, 1, 5177, "04", 1);
    row("serial numbers: flags 2 bit 3", GenParam::SerialNumbersCheckStat, 1, 5177, "08", 1);
    // This bit is inverted in the record: value 0 sets bit 3 (0x08), and value 1 leaves it clear.
    row("sounders delayed: flags 3 bit 3", GenParam::SirenInstantActivation, 0, 5178, "08", 0);
    row("sounders at once: flags 3 bit 3 clear", GenParam::SirenInstantActivation, 1, 5178, "00", 1);
    row("invalid reply: time 1", GenParam::FailureInvalidResponseTime, 5, 5182, "05", 5);
    row("type id: time 2", GenParam::FalseFailureTimeTypeID, 30, 5183, "1e", 30);
    row("open circuits: time 3", GenParam::OpenCircuitsFailureTime, 10, 5184, "0a", 10);
    row("low chamber: time 4", GenParam::CameraLowValueTimeFailure, 20, 5185, "14", 20);
    row("maintenance: time 5", GenParam::FaultMaintenanceTime, 216, 5186, "d8", 216);
    // 0x1ff is 511; the field is one byte, so 0xff is kept and 255 comes back, without an error.
    row("silence inhibition: time 6, low byte", GenParam::AcknowledgementInhibitionTime, 0x1ff, 5187, "ff", 255);
    row("pre-alarm level 55", GenParam::PreAlarmLvl, 55, 5191, "37", 55);
    row("pre-alarm level 100 is not stored", GenParam::PreAlarmLvl, 100, 5191, "00", QVariant());
    row("pre-alarm level -1 is not stored", GenParam::PreAlarmLvl, -1, 5191, "00", QVariant());
    // Words lie low byte first: 300 is 0x012c and is stored as 2c 01.
    row("mains fault: word 1", GenParam::FailureSystemTime, 300, 5194, "2c01", 300);
    row("detectors check time: word 2", GenParam::DetectorsCheckTime, 50, 5196, "3200", 50);
    row("auto silence time: word 3", GenParam::AutoAcknowledgementTime, 2040, 5198, "f807", 2040);
    // The part above 16 bits is dropped: 0x10809 becomes 0x0809, stored as 09 08.
    row("sounders delay: word 4, low 16 bits", GenParam::SirenDelayTime, 0x10809, 5200, "0908", 0x0809);
    row("sounder tone", GenParam::SirenSoundType, 33, 5221, "21", 33);
    row("sounder volume", GenParam::SirenVolume, 4, 5222, "04", 4);
    row("evacuation tone", GenParam::EvacSoundType, 7, 5223, "07", 7);
    row("evacuation volume", GenParam::EvacSoundVolume, 2, 5224, "02", 2);
    row("printer present", GenParam::PrinterStat, 1, 5238, "01", 1);
}

// The value goes into its field and nowhere else, and comes back from it.
void TstGeneralParameters::recordPlaces()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, readBack);
    const GenParam::Id param = GenParam::Id(id);
    const KRData::Field &field = GenParam::parameter(param).record;
    QVERIFY(GenParam::hasRecordField(param));

    std::vector<uint8_t> image(KRData::krx::LENGTH, 0);
    // toRecord turns the value into its stored form first, such as the inverted bit of the instant
    // sounders; fromRecord undoes this below.
    const int rc = KRData::set_field_raw(image.data(), field, GenParam::toRecord(param, value));
    // LIB_NOCHANGE is as good as LIB_OK here, because a row may write zero into a record that is
    // already zero. A refused row must give LIB_ERR_RANGE exactly.
    QVERIFY2(readBack.isValid() ? rc == LIB_OK || rc == LIB_NOCHANGE : rc == LIB_ERR_RANGE, qPrintable(QString::number(rc)));
    const QByteArray record(reinterpret_cast<const char *>(image.data()), int(image.size()));
    QCOMPARE(record.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
    // Nothing outside the field: as many bytes other than 0 in the record as in the field.
    QCOMPARE(record.size() - record.count('\0'), bytes.size() - bytes.count('\0'));
    if (readBack.isValid())
        QCOMPARE(GenParam::fromRecord(param, KRData::get_field(image.data(), field)), readBack.toInt());
}

// These are not in the record, or the transfer stores them itself.
void TstGeneralParameters::parametersOutsideTheRecord()
{
    QStringList outside;
    for (const GenParam::Parameter &p : GenParam::kParameters)
        if (!GenParam::hasRecordField(p.id))
            outside << QLatin1String(p.name);
    // Names are compared in table order. The inner parentheses keep the commas of the braced list
    // from being read as further macro arguments.
    QCOMPARE(outside, (QStringList{"allarmsTxDelayTime", "evacuationChecks", "failureTxTime", "printerParity",
                                   "printerBaudRate"}));
}

void TstGeneralParameters::singletonAnswersByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("def");
    QTest::addColumn<QVariant>("minimum");
    // An empty QVariant in either limit column means that the parameter has no range and that
    // asking for it must warn.
    QTest::addColumn<QVariant>("maximum");

    QTest::newRow("maintenance") << "faultMaintenanceTime" << QVariant(216) << QVariant(1) << QVariant(216);
    QTest::newRow("auto silence") << "autoAcknowledgementTime" << QVariant(0) << QVariant(0) << QVariant(2040);
    QTest::newRow("pre-alarm") << "preAlarmLvl" << QVariant(70) << QVariant(30) << QVariant(99);
    QTest::newRow("evacuation tone as the sounder tone") << "evacSoundType" << QVariant(1) << QVariant(1)
                                                         << QVariant(33);
    QTest::newRow("instant sounders") << "sirenInstantActivation" << QVariant(true) << QVariant() << QVariant();
    QTest::newRow("correlation") << "sirenCorrelation" << QVariant(false) << QVariant() << QVariant();
}

void TstGeneralParameters::singletonAnswersByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, def);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);

    const GeneralParameterTable table;
    QCOMPARE(table.defaultValue(name), def);
    // An expected warning has to be announced before the call that prints it, and each
    // announcement covers one message; so minimum and maximum have one each.
    if (!minimum.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no range of ") + name));
    QCOMPARE(table.minimum(name), minimum);
    if (!maximum.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no range of ") + name));
    QCOMPARE(table.maximum(name), maximum);
}

void TstGeneralParameters::singletonRefusesUnknownNames()
{
    const GeneralParameterTable table;
    // The name is a mere prefix of faultMaintenanceTime and must not match; the $ pins the end of
    // the message, so a longer name in the warning would not do.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no parameter faultMaintenance$")));
    QCOMPARE(table.defaultValue(QStringLiteral("faultMaintenance")), QVariant());
    // Only the first letter's case differs from a parameter that has the range 1 to 216, so this
    // shows that the lookup by name heeds case.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no range of FaultMaintenanceTime$")));
    QCOMPARE(table.maximum(QStringLiteral("FaultMaintenanceTime")), QVariant());
}

// Runs with a core application and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstGeneralParameters)
#include "tst_generalparameters.moc"
