/*
 * Keeps the program's preferences and the stored defaults of the GenParam parameters in QSettings,
 * behind one reference-counted object. The first acquire() creates it, its constructor reads the
 * store, and the last release() deletes it. Setters write to the store at once. openSettings()
 * also serves callers without an instance and settles the organization and application names on
 * first use. kMembers links a parameter's id to the field that holds its default.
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
// g_instance is set exactly while g_refCount is above zero.
int g_refCount = 0;
ZDParameters *g_instance = nullptr;

// Separate from g_instanceLock because the constructor runs under that one and opens the settings,
// which takes this one. Lock them in this order only.
std::mutex g_namesLock;
bool g_namesFixed = false;
QString g_organization;
QString g_application;

// Keys, spelled as read: the INI store compares them with case, so writing uses the same text.
const char kDefaultPath[] = "defaultPath";
const char kDefaultLanguage[] = "defaultLanguage";
// The key texts are part of the stored data: changing one, even by a letter, loses sight of the
// values already saved under it.
const char kObsoleteWarning[] = "allertForObsoletePlantFileVersion";
const char kRecentFiles[] = "recentFiles";
const char kFontFamily[] = "applicationFontFamily";
const char kDefaultFontFamily[] = "OrlimarSansWebMedium";

// The member that keeps each stored default, by the parameter's id.
struct Member {
    // Not explicit, so that a table row can name the field alone. One of b and i is set and the
    // other stays null, which tells store() and readSettings() the field's type.
    Member(bool ZDParameters::*m) : b(m) {}
    Member(int ZDParameters::*m) : i(m) {}
    bool ZDParameters::*b = nullptr;
    int ZDParameters::*i = nullptr;
};

// A parameter that has a key needs a row here under its origin's id, with a bool or int field to
// match its isBool: readSettings() and store() use the row without a fallback.
const std::pair<GenParam::Id, Member> kMembers[] = {
    {GenParam::DriftAllert, &ZDParameters::driftAllertDefVal},
    {GenParam::StoragePrint, &ZDParameters::storagePrintDefVal},
    {GenParam::WalkTest, &ZDParameters::walkTestDefVal},
    {GenParam::FlashingStat, &ZDParameters::flashingStatDefVal},
    {GenParam::SirenInstantActivation, &ZDParameters::sirenInstantActivationDefVal},
    {GenParam::SirenDelayTime, &ZDParameters::sirenDelayTimeDefVal},
    {GenParam::AllarmsTxDelayTime, &ZDParameters::allarmsTxDelayTimeDefVal},
    {GenParam::EvacuationChecks, &ZDParameters::evacuationChecksDefVal},
    {GenParam::AcknowledgementInhibitionTime, &ZDParameters::acknowledgementInhibitionTimeDefVal},
    {GenParam::AutoAcknowledgementStat, &ZDParameters::autoAcknowledgementStatDefVal},
    {GenParam::AutoAcknowledgementTime, &ZDParameters::autoAcknowledgementTimeDefVal},
    {GenParam::FailureSystemTime, &ZDParameters::failureSystemTimeDefVal},
    {GenParam::FailureTxTime, &ZDParameters::failureTxTimeDefVal},
    {GenParam::DetectorsCheckStat, &ZDParameters::detectorsCheckStatDefVal},
    {GenParam::DetectorsCheckTime, &ZDParameters::detectorsCheckTimeDefVal},
    {GenParam::FalseFailureTimeTypeID, &ZDParameters::falseFailureTimeTypeIDDefVal},
    {GenParam::OpenCircuitsFailureTime, &ZDParameters::openCircuitsFailureTimeDefVal},
    {GenParam::CameraLowValueTimeFailure, &ZDParameters::cameraLowValueTimeFailureDefVal},
    {GenParam::SirenSoundType, &ZDParameters::sirenSoundTypeDefVal},
    {GenParam::SirenVolume, &ZDParameters::sirenVolumeDefVal},
    {GenParam::PrinterStat, &ZDParameters::printerStatDefVal},
    {GenParam::PrinterParity, &ZDParameters::printerParityDefVal},
    {GenParam::PrinterBaudRate, &ZDParameters::printerBaudDefVal},
    {GenParam::SirenPhaseStat, &ZDParameters::sirenPhaseStatDefVal},
    {GenParam::SerialNumbersCheckStat, &ZDParameters::serialNumbersCheckStatDefVal},
    {GenParam::FailureInvalidResponseTime, &ZDParameters::failureIvalidResponseTimeDefVal},
    {GenParam::FaultMaintenanceTime, &ZDParameters::faultMaintenanceTimeDefVal},
    {GenParam::PreAlarmLvl, &ZDParameters::preAlarmLevelDefVal},
    {GenParam::SirenCorrelation, &ZDParameters::sirenCorrelationDefVal},
};

// The member of a parameter's stored default (that of its origin); nullptr when none is kept.
const Member *memberOf(GenParam::Id id)
{
    // Parameters that share an origin share its row. EvacSoundVolume has no row of its own, so
    // setEvacSoundVolume() depends on this step.
    const GenParam::Id origin = GenParam::origin(id);
    for (const auto &m : kMembers)
        if (m.first == origin)
            return &m.second;
    return nullptr;
}

QString key(const char *text) { return QString::fromLatin1(text); }

} // namespace

// ---- settings store ----

void ZDParameters::setSettingsNames(const QString &organization, const QString &application)
{
    // Takes precedence over the names of QCoreApplication. Called after a ZDParameters exists, it
    // redirects later writes but leaves the values already read.
    std::lock_guard<std::mutex> guard(g_namesLock);
    g_organization = organization;
    g_application = application;
    g_namesFixed = true;
}

static void fixSettingsNames()
{
    // Takes and releases the lock itself, so callers must not hold it. The first use freezes the
    // names: set them in QCoreApplication before that, as later changes there are ignored.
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

std::unique_ptr<QSettings> ZDParameters::openSettings()
{
    fixSettingsNames();
    std::lock_guard<std::mutex> guard(g_namesLock);
    // QSettings objects for the same names share their data within the process, so a value set
    // through one is seen by the next, and destroying the object writes out pending changes. The
    // caller owns the object.
    return std::make_unique<QSettings>(g_organization, g_application);
}

// ---- instance ----

ZDParameters *ZDParameters::acquire()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // The constructor runs with g_instanceLock held, so nothing it calls may call acquire() or
    // release().
    if (!g_instance)
        g_instance = new ZDParameters();
    ++g_refCount;
    return g_instance;
}

void ZDParameters::release()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // A surplus release() leaves the count at zero, so the next acquire() still creates an
    // instance.
    if (g_refCount <= 0) {
        qWarning("ZDParameters::release without acquire");
        return;
    }
    if (--g_refCount == 0) {
        // Pointers from earlier acquire() calls are invalid from here on; the next acquire() reads
        // the store anew.
        delete g_instance;
        g_instance = nullptr;
    }
}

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
    // Keeps the system's language but takes that language's default country, so de_AT becomes
    // de_DE, and makes it the default for QLocale objects in the whole program. The first two
    // letters, de, serve as the language when none is stored.
    const QLocale locale(QLocale::system().language(), QLocale::AnyCountry);
    QLocale::setDefault(locale);
    // The C and POSIX locales are English.
    const QString systemLanguage = locale.language() == QLocale::C ? QStringLiteral("en") : locale.name().left(2);

    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::currentPath();

    const std::unique_ptr<QSettings> settings = openSettings();
    lastFilePath = settings->value(key(kDefaultPath), documents).toString();
    qInfo().noquote() << "lastFilePath = " + lastFilePath;
    actualLanguage = settings->value(key(kDefaultLanguage), systemLanguage).toString();
    // Stored by a first start in the C locale before it was read as English.
    if (actualLanguage == QLatin1String("C"))
        actualLanguage = QStringLiteral("en");
    alertAgainstObsoletePlantFileVersion = settings->value(key(kObsoleteWarning), true).toBool();
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        if (!p.key)
            continue;
        const Member *m = memberOf(p.id);
        // The field's type decides how the value is read. An absent flag is on when AbsentKeyOn is
        // set or its built-in default is not 0; an absent number takes the built-in default.
        Q_ASSERT(m && (m->b != nullptr) == p.isBool);
        // Flags are written as bools, so read as bools: an int reading of a stored "true" gives 0.
        if (m->b)
            this->*m->b = settings->value(key(p.key), (p.flags & GenParam::AbsentKeyOn) || p.def.value != 0).toBool();
        else
            this->*m->i = settings->value(key(p.key), p.def.value).toInt();
    }
}

void ZDParameters::store(GenParam::Id id, int val)
{
    const Member &m = *memberOf(id);
    const QString name = key(GenParam::parameter(GenParam::origin(id)).key);
    if (m.b) {
        // A flag counts any value but 0 as on: with the field true, 5 changes nothing and 0 stores
        // false. Skipping equal values saves a write and leaves an absent key absent, so the
        // built-in default goes on applying.
        if (this->*m.b == (val != 0))
            return;
        this->*m.b = val != 0;
        openSettings()->setValue(name, this->*m.b);
    } else {
        if (this->*m.i == val)
            return;
        this->*m.i = val;
        openSettings()->setValue(name, val);
    }
}

int ZDParameters::storedDefault(GenParam::Id id) const
{
    const Member *m = memberOf(id);
    // Without a field the built-in default is the answer; flags come back as 0 or 1.
    if (!m)
        return GenParam::defaultValue(id);
    return m->b ? int(this->*m->b) : this->*m->i;
}

void ZDParameters::setPrinterParity(int val) { store(GenParam::PrinterParity, val); }
void ZDParameters::setPrinterBaudRate(int val) { store(GenParam::PrinterBaudRate, val); }
void ZDParameters::setPrinterStat(bool val) { store(GenParam::PrinterStat, val); }
void ZDParameters::setEvacSoundVolume(int val) { store(GenParam::EvacSoundVolume, val); }
// Another name for the same stored default, as is setSirenSoundType() for setEvacSoundType().
void ZDParameters::setSirenVolume(int val) { setEvacSoundVolume(val); }
void ZDParameters::setEvacSoundType(int val) { store(GenParam::EvacSoundType, val); }
void ZDParameters::setSirenSoundType(int val) { setEvacSoundType(val); }
void ZDParameters::setFaultMaintenanceTime(int val) { store(GenParam::FaultMaintenanceTime, val); }
void ZDParameters::setCameraLowValueTimeFailure(int val) { store(GenParam::CameraLowValueTimeFailure, val); }
void ZDParameters::setOpenCircuitsFailureTime(int val) { store(GenParam::OpenCircuitsFailureTime, val); }
void ZDParameters::setSirenCorrelation(bool val) { store(GenParam::SirenCorrelation, val); }
void ZDParameters::setFalseFailureTimeTypeID(int val) { store(GenParam::FalseFailureTimeTypeID, val); }
void ZDParameters::setFailureInvalidResponseTime(int val) { store(GenParam::FailureInvalidResponseTime, val); }
void ZDParameters::setPreAlarmLvl(int val) { store(GenParam::PreAlarmLvl, val); }
void ZDParameters::setWalkTest(int val) { store(GenParam::WalkTest, val); }
void ZDParameters::setSirenDelayTime(int val) { store(GenParam::SirenDelayTime, val); }
void ZDParameters::setDetectorsCheckStat(bool val) { store(GenParam::DetectorsCheckStat, val); }
void ZDParameters::setDetectorsCheckTime(int val) { store(GenParam::DetectorsCheckTime, val); }
void ZDParameters::setAcknowledgementInhibitionTime(int val) { store(GenParam::AcknowledgementInhibitionTime, val); }
void ZDParameters::setSirenPhaseStat(bool val) { store(GenParam::SirenPhaseStat, val); }
void ZDParameters::setFlashingStat(bool val) { store(GenParam::FlashingStat, val); }
void ZDParameters::setAutoAcknowledgementStat(bool val) { store(GenParam::AutoAcknowledgementStat, val); }
void ZDParameters::setAutoAcknowledgementTime(int val) { store(GenParam::AutoAcknowledgementTime, val); }
void ZDParameters::setFailureSystemTime(int val) { store(GenParam::FailureSystemTime, val); }
void ZDParameters::setDriftAllert(bool val) { store(GenParam::DriftAllert, val); }
void ZDParameters::setSerialNumbersCheckStat(bool val) { store(GenParam::SerialNumbersCheckStat, val); }
void ZDParameters::setStoragePrint(bool val) { store(GenParam::StoragePrint, val); }
void ZDParameters::setSirenInstantActivationDefVal(bool val) { store(GenParam::SirenInstantActivation, val); }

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
    // Removing first moves a known file to the front instead of listing it twice: b added to a, b,
    // c gives b, a, c. The comparison is exact, so two spellings of one path are two entries.
    files.removeAll(name);
    files.prepend(name);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    settings->setValue(key(kRecentFiles), files);
}

void ZDParameters::clearRecentOpenFile()
{
    // Stores an empty list rather than removing the key; both read back as an empty list.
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
    // The default stands in only for an absent key. The family is not cached, so a saved name
    // counts at the next call.
    return openSettings()->value(key(kFontFamily), QString::fromLatin1(kDefaultFontFamily)).toString();
}

void ZDParameters::saveSettings()
{
    // Writes these three whether or not they changed. The parameter defaults are left out because
    // store() has written their changes already. Once defaultLanguage is stored, a change of the
    // system language no longer affects it.
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(key(kDefaultPath), lastFilePath);
    settings->setValue(key(kDefaultLanguage), actualLanguage);
    settings->setValue(key(kObsoleteWarning), alertAgainstObsoletePlantFileVersion);
}
