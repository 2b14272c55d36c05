/*
 * Loads the program's persistent defaults into one shared object and writes changes back to a
 * QSettings store. acquire() builds the object when there is none; its constructor calls
 * readSettings(), which fills the general parameters from one table of keys, members and fallback
 * values. The setters of those parameters go through store(), which writes a changed value at
 * once, while the recent files and the font have no member and are read from the store on request.
 * The store's names are fixed at first use at the latest, so setSettingsNames() belongs before
 * that. Two mutexes guard the instance and the names; the members are accessed without a lock.
 */
#include "zdparameters.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <mutex>

#include "configuration.h"

namespace {

// Guards the count and the instance; constant-initialised, so usable before main().
std::mutex g_instanceLock;
// Above 0 exactly while g_instance is set; acquire() and release() change the two together under
// the lock.
int g_refCount = 0;
ZDParameters *g_instance = nullptr;

// Separate from g_instanceLock because acquire() constructs the object while holding that one, and
// the constructor opens the settings, which locks this one. A single std::mutex would be locked
// twice by the same thread. The order is instance first, then names; keep it so.
std::mutex g_namesLock;
// A flag of its own, so that names which happen to be empty still count as fixed.
bool g_namesFixed = false;
QString g_organization;
QString g_application;

// Keys, spelled as read: the INI store compares them with case, so writing uses the same text.
const char kDefaultPath[] = "defaultPath";
const char kDefaultLanguage[] = "defaultLanguage";
const char kObsoleteWarning[] = "allertForObsoletePlantFileVersion";
const char kRecentFiles[] = "recentFiles";
const char kFontFamily[] = "applicationFontFamily";
const char kDefaultFontFamily[] = "OrlimarSansWebMedium";

// The part before the slash is a QSettings group, so these keys are stored together under
// genParameters. Changing any text here makes values already stored look absent, and the fallback
// from kGenKeys is used instead.
const char kDriftAllert[] = "genParameters/DriftAllertDefVal";
const char kStoragePrint[] = "genParameters/StoragePrintDefVal";
const char kWalkTest[] = "genParameters/WalkTestDefVal";
const char kFlashingStat[] = "genParameters/FlashingStatDefVal";
const char kSirenInstantActivation[] = "genParameters/SirenInstantActivationDefVal";
const char kSirenDelayTime[] = "genParameters/SirenDelayTimeDefVal";
const char kAllarmsTxDelayTime[] = "genParameters/AllarmsTxDelayTimeDefVal";
const char kEvacuationChecks[] = "genParameters/EvacuationChecksDefVal";
const char kAckInhibitionTime[] = "genParameters/AcknowledgementInhibitionTimeDefVal";
const char kAutoAckStat[] = "genParameters/AutoAcknowledgementStatDefVal";
const char kAutoAckTime[] = "genParameters/AutoAcknowledgementTimeDefVal";
const char kFailureSystemTime[] = "genParameters/FailureSystemTimeDefVal";
const char kFailureTxTime[] = "genParameters/FailureTxTimeDefVal";
const char kDetectorsCheckStat[] = "genParameters/DetectorsCheckStatDefVal";
const char kDetectorsCheckTime[] = "genParameters/DetectorsCheckTimeDefVal";
const char kFalseFailureTimeTypeID[] = "genParameters/FalseFailureTimeTypeIDDefVal";
const char kOpenCircuitsFailureTime[] = "genParameters/OpenCircuitsFailureTimeDefVal";
const char kCameraLowValueTimeFailure[] = "genParameters/CameraLowValueTimeFailureDefVal";
const char kSirenSoundType[] = "genParameters/SirenSoundTypeDefVal";
const char kSirenVolume[] = "genParameters/SirenVolumeDefVal";
const char kPrinterStat[] = "genParameters/PrinterStatDefVal";
const char kPrinterParity[] = "genParameters/PrinterParityDefVal";
const char kPrinterBaudRate[] = "genParameters/PrinterBaudRateDefVal";
const char kSirenPhaseStat[] = "genParameters/SirenPhaseStatDefVal";
const char kSerialNumbersCheckStat[] = "genParameters/SerialNumbersCheckStatDefVal";
const char kFailureInvalidResponseTime[] = "genParameters/FailureIvalidResponseTimeDefVal";
const char kFaultMaintenanceTime[] = "genParameters/FaultMaintenanceTimeDefVal";
const char kPreAlarmLevel[] = "genParameters/PreAlarmLevelDefVal";
const char kSirenCorrelation[] = "genParameters/SirenCorrelationDefVal";

// The general-parameter defaults in reading order, each with its member (bool or int) and its
// value when the key is absent.
struct GenKey {
    const char *key;
    // Exactly one of b and i is set in a row; readSettings() tests b and otherwise dereferences i
    // without a check.
    bool ZDParameters::*b;
    int ZDParameters::*i;
    // Holds the fallback for both kinds: false and true are stored as 0 and 1 and turned back with
    // "!= 0".
    int absent;
};

// The fallback here outranks the initial value in the class, since readSettings() assigns every
// member listed. With no stored key, sirenCorrelationDefVal starts as false and is true after the
// read. A new parameter needs its key text, a member and a row here; without the row its stored
// value is never loaded.
const GenKey kGenKeys[] = {
    {kDriftAllert, &ZDParameters::driftAllertDefVal, nullptr, false},
    {kStoragePrint, &ZDParameters::storagePrintDefVal, nullptr, false},
    {kWalkTest, nullptr, &ZDParameters::walkTestDefVal, 0},
    {kFlashingStat, &ZDParameters::flashingStatDefVal, nullptr, false},
    {kSirenInstantActivation, &ZDParameters::sirenInstantActivationDefVal, nullptr, true},
    {kSirenDelayTime, nullptr, &ZDParameters::sirenDelayTimeDefVal, 0},
    {kAllarmsTxDelayTime, nullptr, &ZDParameters::allarmsTxDelayTimeDefVal, 0},
    {kEvacuationChecks, &ZDParameters::evacuationChecksDefVal, nullptr, false},
    {kAckInhibitionTime, nullptr, &ZDParameters::acknowledgementInhibitionTimeDefVal, 0},
    {kAutoAckStat, &ZDParameters::autoAcknowledgementStatDefVal, nullptr, false},
    {kAutoAckTime, nullptr, &ZDParameters::autoAcknowledgementTimeDefVal, 0},
    {kFailureSystemTime, nullptr, &ZDParameters::failureSystemTimeDefVal, 0},
    {kFailureTxTime, nullptr, &ZDParameters::failureTxTimeDefVal, 0},
    {kDetectorsCheckStat, &ZDParameters::detectorsCheckStatDefVal, nullptr, false},
    {kDetectorsCheckTime, nullptr, &ZDParameters::detectorsCheckTimeDefVal, 0},
    {kFalseFailureTimeTypeID, nullptr, &ZDParameters::falseFailureTimeTypeIDDefVal, 8},
    {kOpenCircuitsFailureTime, nullptr, &ZDParameters::openCircuitsFailureTimeDefVal, 10},
    {kCameraLowValueTimeFailure, nullptr, &ZDParameters::cameraLowValueTimeFailureDefVal, 20},
    {kSirenSoundType, nullptr, &ZDParameters::sirenSoundTypeDefVal, 1},
    {kSirenVolume, nullptr, &ZDParameters::sirenVolumeDefVal, 1},
    // Written as a bool, so read as one: an int reading of the stored "true" would give 0.
    {kPrinterStat, &ZDParameters::printerStatDefVal, nullptr, false},
    {kPrinterParity, nullptr, &ZDParameters::printerParityDefVal, 0},
    {kPrinterBaudRate, nullptr, &ZDParameters::printerBaudDefVal, 9600},
    {kSirenPhaseStat, &ZDParameters::sirenPhaseStatDefVal, nullptr, false},
    {kSerialNumbersCheckStat, &ZDParameters::serialNumbersCheckStatDefVal, nullptr, false},
    {kFailureInvalidResponseTime, nullptr, &ZDParameters::failureIvalidResponseTimeDefVal, 5},
    {kFaultMaintenanceTime, nullptr, &ZDParameters::faultMaintenanceTimeDefVal, 216},
    {kPreAlarmLevel, nullptr, &ZDParameters::preAlarmLevelDefVal, 70},
    {kSirenCorrelation, &ZDParameters::sirenCorrelationDefVal, nullptr, true},
};
// Stops the build when a row is added or dropped without adjusting the count; it does not check
// that a row pairs the right key and member.
static_assert(sizeof(kGenKeys) / sizeof(kGenKeys[0]) == 29, "29 general-parameter keys");

QString key(const char *text) { return QString::fromLatin1(text); }

} // namespace

// ---- settings store ----

void ZDParameters::setSettingsNames(const QString &organization, const QString &application)
{
    // Replaces the names even if they were fixed before. An instance that already exists keeps the
    // values it read, while later openings go to the new store, hence the call at start-up.
    std::lock_guard<std::mutex> guard(g_namesLock);
    g_organization = organization;
    g_application = application;
    g_namesFixed = true;
}

// Takes the application's current names once; later calls return at the flag. It locks g_namesLock
// itself, so callers must call it before taking that lock, because the mutex is not recursive.
static void fixSettingsNames()
{
    std::lock_guard<std::mutex> guard(g_namesLock);
    if (g_namesFixed)
        return;
    g_organization = QCoreApplication::organizationName();
    g_application = QCoreApplication::applicationName();
    g_namesFixed = true;
}

QString ZDParameters::settingsOrganization()
{
    fixSettingsNames();
    std::lock_guard<std::mutex> guard(g_namesLock);
    return g_organization;
}

QString ZDParameters::settingsApplication()
{
    fixSettingsNames();
    std::lock_guard<std::mutex> guard(g_namesLock);
    return g_application;
}

// Each caller gets and owns its own QSettings. Objects with the same names share their data within
// the process, so a value set through one is seen by the next, and pending changes are written
// when the object is destroyed.
std::unique_ptr<QSettings> ZDParameters::openSettings()
{
    fixSettingsNames();
    std::lock_guard<std::mutex> guard(g_namesLock);
    return std::make_unique<QSettings>(g_organization, g_application);
}

// ---- instance ----

ZDParameters *ZDParameters::acquire()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // Construction runs under the lock, so two threads cannot both build an instance. Nothing
    // called from the constructor may call acquire() or release(), which would wait on this same
    // lock.
    if (!g_instance)
        g_instance = new ZDParameters();
    // Raised only after construction, so an exception from the constructor leaves the count as it
    // was and the pointer null.
    ++g_refCount;
    return g_instance;
}

void ZDParameters::release()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // A surplus call is reported and leaves the count at 0; going to -1 would make the next
    // acquire() return with a count of 0 and upset the pairing.
    if (g_refCount <= 0) {
        qWarning("ZDParameters::release without acquire");
        return;
    }
    // With two holders the count goes 2, 1, 0 and only the second call deletes. Pointers from
    // acquire() are invalid from then on, and the next acquire() builds a new object that reads
    // the settings again.
    if (--g_refCount == 0) {
        delete g_instance;
        g_instance = nullptr;
    }
}

// Has no parent, so that release() is the one place that deletes it.
ZDParameters::ZDParameters() : QObject(nullptr)
{
    defaultFileExtension = Configuration::instance()->getFileExtension();
    defaultBinExtension = QStringLiteral(".bin");
    csvToken = QStringLiteral(",");
    alertAgainstObsoletePlantFileVersion = true;
    readSettings();
}

ZDParameters::~ZDParameters() = default;

void ZDParameters::readSettings()
{
    // Keeps the system's language but drops its country, letting Qt choose the usual one: a Swiss
    // German system gives de_DE, and left(2) then yields "de". setDefault() affects every QLocale
    // default-constructed afterwards in the process.
    const QLocale locale(QLocale::system().language(), QLocale::AnyCountry);
    QLocale::setDefault(locale);
    const QString systemLanguage = locale.name().left(2);

    // Fallback for the last path when none is stored; the current directory steps in if the
    // platform reports no documents folder.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::currentPath();

    const std::unique_ptr<QSettings> settings = openSettings();
    lastFilePath = settings->value(key(kDefaultPath), documents).toString();
    qInfo().noquote() << "lastFilePath = " + lastFilePath;
    actualLanguage = settings->value(key(kDefaultLanguage), systemLanguage).toString();
    alertAgainstObsoletePlantFileVersion = settings->value(key(kObsoleteWarning), true).toBool();
    // The fallback applies only to a missing key. A stored text that is not a number makes toInt()
    // return 0, not k.absent.
    for (const GenKey &k : kGenKeys) {
        if (k.b)
            this->*k.b = settings->value(key(k.key), k.absent != 0).toBool();
        else
            this->*k.i = settings->value(key(k.key), k.absent).toInt();
    }
}

// T is deduced from both the member and the value, so the two must have the same type. The
// comparison is with the member, not the store: with no baud rate stored the member is 9600, so
// setting 9600 writes nothing and the key stays absent, while 19200 updates the member and writes
// the key.
template <typename T>
void ZDParameters::store(T &member, T val, const char *name)
{
    if (member == val)
        return;
    member = val;
    openSettings()->setValue(key(name), val);
}

// These setters pass the value on as given; keeping it within the Min and Max members is up to the
// caller.
void ZDParameters::setPrinterParity(int val) { store(printerParityDefVal, val, kPrinterParity); }
void ZDParameters::setPrinterBaudRate(int val) { store(printerBaudDefVal, val, kPrinterBaudRate); }
void ZDParameters::setPrinterStat(bool val) { store(printerStatDefVal, val, kPrinterStat); }
// The evacuation and siren names for volume share one member and one key, so setting either
// changes both. The sound type below works the same way.
void ZDParameters::setEvacSoundVolume(int val) { store(sirenVolumeDefVal, val, kSirenVolume); }
void ZDParameters::setSirenVolume(int val) { setEvacSoundVolume(val); }
void ZDParameters::setEvacSoundType(int val) { store(sirenSoundTypeDefVal, val, kSirenSoundType); }
void ZDParameters::setSirenSoundType(int val) { setEvacSoundType(val); }
void ZDParameters::setFaultMaintenanceTime(int val) { store(faultMaintenanceTimeDefVal, val, kFaultMaintenanceTime); }
void ZDParameters::setCameraLowValueTimeFailure(int val)
{
    store(cameraLowValueTimeFailureDefVal, val, kCameraLowValueTimeFailure);
}
void ZDParameters::setOpenCircuitsFailureTime(int val)
{
    store(openCircuitsFailureTimeDefVal, val, kOpenCircuitsFailureTime);
}
void ZDParameters::setSirenCorrelation(bool val) { store(sirenCorrelationDefVal, val, kSirenCorrelation); }
void ZDParameters::setFalseFailureTimeTypeID(int val) { store(falseFailureTimeTypeIDDefVal, val, kFalseFailureTimeTypeID); }
void ZDParameters::setFailureInvalidResponseTime(int val)
{
    store(failureIvalidResponseTimeDefVal, val, kFailureInvalidResponseTime);
}
void ZDParameters::setPreAlarmLvl(int val) { store(preAlarmLevelDefVal, val, kPreAlarmLevel); }
void ZDParameters::setWalkTest(int val) { store(walkTestDefVal, val, kWalkTest); }
void ZDParameters::setSirenDelayTime(int val) { store(sirenDelayTimeDefVal, val, kSirenDelayTime); }
void ZDParameters::setDetectorsCheckStat(bool val) { store(detectorsCheckStatDefVal, val, kDetectorsCheckStat); }
void ZDParameters::setDetectorsCheckTime(int val) { store(detectorsCheckTimeDefVal, val, kDetectorsCheckTime); }
void ZDParameters::setAcknowledgementInhibitionTime(int val)
{
    store(acknowledgementInhibitionTimeDefVal, val, kAckInhibitionTime);
}
void ZDParameters::setSirenPhaseStat(bool val) { store(sirenPhaseStatDefVal, val, kSirenPhaseStat); }
void ZDParameters::setFlashingStat(bool val) { store(flashingStatDefVal, val, kFlashingStat); }
void ZDParameters::setAutoAcknowledgementStat(bool val) { store(autoAcknowledgementStatDefVal, val, kAutoAckStat); }
void ZDParameters::setAutoAcknowledgementTime(int val) { store(autoAcknowledgementTimeDefVal, val, kAutoAckTime); }
void ZDParameters::setFailureSystemTime(int val) { store(failureSystemTimeDefVal, val, kFailureSystemTime); }
void ZDParameters::setDriftAllert(bool val) { store(driftAllertDefVal, val, kDriftAllert); }
void ZDParameters::setSerialNumbersCheckStat(bool val)
{
    store(serialNumbersCheckStatDefVal, val, kSerialNumbersCheckStat);
}
void ZDParameters::setStoragePrint(bool val) { store(storagePrintDefVal, val, kStoragePrint); }
void ZDParameters::setSirenInstantActivationDefVal(bool val)
{
    store(sirenInstantActivationDefVal, val, kSirenInstantActivation);
}

void ZDParameters::setLastFilePath(const QString &name)
{
    lastFilePath = name;
    openSettings()->setValue(key(kDefaultPath), lastFilePath);
}

void ZDParameters::setActualLanguage(const QString &name)
{
    actualLanguage = name;
    openSettings()->setValue(key(kDefaultLanguage), actualLanguage);
}

void ZDParameters::setAlertAgainstObsoletePlantFileVersion(bool val)
{
    alertAgainstObsoletePlantFileVersion = val;
    openSettings()->setValue(key(kObsoleteWarning), alertAgainstObsoletePlantFileVersion);
}

void ZDParameters::addToRecentOpenFile(const QString &name)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    QStringList files = settings->value(key(kRecentFiles)).toStringList();
    // Removing before prepending moves a known file to the front instead of listing it twice. From
    // nine entries, reopening one goes 9, 8, 9; a new one goes 9, 10 and then loses the oldest.
    // The match is on exact text, so two spellings of one path are two entries.
    files.removeAll(name);
    files.prepend(name);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    settings->setValue(key(kRecentFiles), files);
}

void ZDParameters::clearRecentOpenFile()
{
    // Stores an empty list rather than removing the key; recentFilesName() returns an empty list
    // in both cases.
    openSettings()->setValue(key(kRecentFiles), QStringList());
}

QStringList ZDParameters::recentFilesName() const
{
    return openSettings()->value(key(kRecentFiles)).toStringList();
}

void ZDParameters::SaveApplicationFontFamilyName(const QString &name)
{
    openSettings()->setValue(key(kFontFamily), name);
}

QString ZDParameters::GetApplicationFontFamilyName() const
{
    return openSettings()->value(key(kFontFamily), QString::fromLatin1(kDefaultFontFamily)).toString();
}

// The general parameters are left out because store() has already written each change.
void ZDParameters::saveSettings()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(key(kDefaultPath), lastFilePath);
    settings->setValue(key(kDefaultLanguage), actualLanguage);
    settings->setValue(key(kObsoleteWarning), alertAgainstObsoletePlantFileVersion);
}
