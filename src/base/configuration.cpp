/*
 * Holds the active configuration as notifying properties and keeps it in step with the panel
 * image, m_image. A preset number selects a row of kPresets; setConfig copies its names into the
 * properties, initialises the image with the row's model for a new plant, and then derives flags,
 * limits, brand and lists from the model the image reports. loadDefaultConfig, newPlantTypeChosen
 * and selectConfigForModel pick a preset and apply it through setConfig. The current brand takes a
 * path of its own: it is offered to the image and read back.
 */
#include "configuration.h"
#include "zdlog.h"

#include <QDebug>
#include <QFile>
#include <QMetaProperty>
#include <QtQml/qqml.h>

#include <cstring>
#include <iterator>

#include "KRData/KRConf.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"

namespace {

// Organisation domains of the three brands.
const char *const kDomains[] = {
    "sandeval.tessivo.example.org",
    "orlimar.tessivo.example.org",
    "vennick.tessivo.example.org",
};
// Index into kDomains, so both lists have to keep the same order.
enum Domain { DOM_SANDEVAL, DOM_ORLIMAR, DOM_VENNICK };

const char kIconSandeval[] = ":/Resources/logoSandeval.ico";
const char kIconOrlimar[] = ":/Resources/logoOrlimar.ico";
const char kIconVennick[] = ":/Resources/logoVennick.ico";

struct Preset {
    const char *orgName;
    Domain domain;
    const char *appName;
    const char *windowIcon;
    const char *plantTypes[3];
    // Index into plantTypes: preset 6 has 1, its second entry.
    int defaultPlantType;
    // Used only for a new plant; otherwise the image keeps the model it has.
    int model;
};

#define PLANTS_Q7 {"ZDQ7", "ZDQ5", nullptr}
#define PLANTS_Q7N {"ZDQ7N", "ZDQ5", nullptr}
#define PLANTS_VT {"VTJ1", "VTJ2-Q0", nullptr}
#define PLANTS_XE {"KRJ1", "KRJ2", "KRJ6"}

// Presets 1 to 28.
const Preset kPresets[] = {
    {"Sandeval Italia", DOM_SANDEVAL, "ZDQ7", kIconSandeval, PLANTS_Q7, 0, 0},
    {"Orlimar", DOM_ORLIMAR, "ZDQ7", kIconOrlimar, PLANTS_Q7, 0, 13},
    {"Sandeval Italia", DOM_SANDEVAL, "ZDQ7N", kIconSandeval, PLANTS_Q7N, 0, 11},
    {"Orlimar", DOM_ORLIMAR, "ZDQ7N", kIconOrlimar, PLANTS_Q7N, 0, 12},
    {"Orlimar ES", DOM_ORLIMAR, "KRQ5", kIconOrlimar, PLANTS_Q7N, 0, 14},
    {"Sandeval Italia", DOM_SANDEVAL, "ZDQ5", kIconSandeval, PLANTS_Q7N, 1, 1},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-01", kIconVennick, PLANTS_VT, 0, 7},
    {"Vennick-Quorvel UK", DOM_VENNICK, "VTJ2-01", kIconVennick, PLANTS_VT, 1, 8},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-02", kIconVennick, PLANTS_VT, 0, 9},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-02", kIconVennick, PLANTS_VT, 1, 10},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-03", kIconVennick, PLANTS_VT, 0, 5},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-03", kIconVennick, PLANTS_VT, 1, 6},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-04", kIconVennick, PLANTS_VT, 0, 16},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-04", kIconVennick, PLANTS_VT, 1, 17},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-01", kIconVennick, PLANTS_VT, 0, 7},
    {"Vennick-Quorvel UK", DOM_VENNICK, "VTJ2-01", kIconVennick, PLANTS_VT, 1, 8},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-02", kIconVennick, PLANTS_VT, 0, 9},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-02", kIconVennick, PLANTS_VT, 1, 10},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-03", kIconVennick, PLANTS_VT, 0, 5},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-03", kIconVennick, PLANTS_VT, 1, 6},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ1-04", kIconVennick, PLANTS_VT, 0, 16},
    {"Vennick-Quorvel", DOM_VENNICK, "VTJ2-04", kIconVennick, PLANTS_VT, 1, 17},
    {"Sandeval IT", DOM_SANDEVAL, "KRJ1XE", kIconSandeval, PLANTS_XE, 0, 2},
    {"Sandeval ES", DOM_SANDEVAL, "KRJ1XE", kIconSandeval, PLANTS_XE, 0, 2},
    {"Sandeval IT", DOM_SANDEVAL, "KRJ2XE", kIconSandeval, PLANTS_XE, 1, 3},
    {"Sandeval ES", DOM_SANDEVAL, "KRJ2XE", kIconSandeval, PLANTS_XE, 1, 3},
    {"Sandeval IT", DOM_SANDEVAL, "KRJ6XE", kIconSandeval, PLANTS_XE, 2, 4},
    {"Sandeval ES", DOM_SANDEVAL, "KRJ6XE", kIconSandeval, PLANTS_XE, 2, 4},
};
// Row n - 1 belongs to preset n, and the number ranges in newPlantTypeChosen, getConfigsForModel
// and the tests such as isVT rely on this order. A row inserted in the middle would shift them.
static_assert(std::size(kPresets) == 28, "one row per preset");

#undef PLANTS_Q7
#undef PLANTS_Q7N
#undef PLANTS_VT
#undef PLANTS_XE

// The presets both programs allow; the first is the default.
const int kAllowedConfigs[] = {ConfigurationCommon::VTJ1_02, ConfigurationCommon::VTJ2_02};

const char kTranslationFileName[] = "zdq7";

QVariantList toVariantList(const CodeList &codes)
{
    QVariantList out;
    for (uint8_t c : codes)
        out << int(c);
    return out;
}

// QVariant::toString gives an empty text for a list of numbers, so lists are joined here: 6 and 7
// print as [6, 7].
QString variantText(const QVariant &v)
{
    if (v.type() != QVariant::List)
        return v.toString();
    QStringList parts;
    for (const QVariant &item : v.toList())
        parts << item.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

// ---- ConfigurationCommon ----

ConfigurationCommon::ConfigurationCommon(QObject *parent) : QObject(parent) {}

// Has to run before a page that imports com.config 0.1 is loaded. QML gets ConfigurationCommon,
// not the Configuration singleton.
void ConfigurationCommon::registerQmlType()
{
    qmlRegisterType<ConfigurationCommon>("com.config", 0, 1, "Config");
}

// ---- Configuration ----

Configuration *Configuration::instance()
{
    static Configuration config(KRConf::instance());
    return &config;
}

Configuration::Configuration(KRConf *image) : QObject(nullptr), m_image(image ? image : KRConf::instance())
{
}

Configuration::~Configuration() = default;

// Common part of the setters: an equal value emits nothing and returns false, which also ends
// loops where a slot writes the same value back.
template <typename T, typename Signal>
bool Configuration::assign(T &field, const T &value, Signal signal)
{
    if (field == value)
        return false;
    field = value;
    // The signal gets a copy because a slot may set the field again; a reference to the field
    // would then change under the slots still to be called.
    const T copy = field;
    emit(this->*signal)(copy);
    return true;
}

bool Configuration::set_configNumber(int v) { return assign(m_configNumber, v, &Configuration::configNumberChanged); }
bool Configuration::set_orgName(const QString &v) { return assign(m_orgName, v, &Configuration::orgNameChanged); }
bool Configuration::set_orgDomain(const QString &v) { return assign(m_orgDomain, v, &Configuration::orgDomainChanged); }
bool Configuration::set_appName(const QString &v) { return assign(m_appName, v, &Configuration::appNameChanged); }
bool Configuration::set_translationFileName(const QString &v)
{
    return assign(m_translationFileName, v, &Configuration::translationFileNameChanged);
}
bool Configuration::set_windowIcon(const QString &v) { return assign(m_windowIcon, v, &Configuration::windowIconChanged); }
bool Configuration::set_proto_adv(bool v) { return assign(m_proto_adv, v, &Configuration::proto_advChanged); }
bool Configuration::set_proto_apollo(bool v) { return assign(m_proto_apollo, v, &Configuration::proto_apolloChanged); }
bool Configuration::set_proto_zefa(bool v) { return assign(m_proto_zefa, v, &Configuration::proto_zefaChanged); }
bool Configuration::set_central_brand(int v) { return assign(m_central_brand, v, &Configuration::central_brandChanged); }
// Bypasses assign because the image decides which brand is kept. True means that another brand was
// offered, not that it was accepted.
bool Configuration::set_current_brand(int v)
{
    if (v == m_current_brand)
        return false;
    onCurrentBrandChanged(v);
    return true;
}
bool Configuration::set_brandChoices(const QVariantList &v)
{
    return assign(m_brandChoices, v, &Configuration::brandChoicesChanged);
}
bool Configuration::set_cpuTypeList(const QVariantList &v)
{
    return assign(m_cpuTypeList, v, &Configuration::cpuTypeListChanged);
}
bool Configuration::set_allowedPlantTypes(const QVariantList &v)
{
    return assign(m_allowedPlantTypes, v, &Configuration::allowedPlantTypesChanged);
}
bool Configuration::set_defaultPlantType(int v)
{
    return assign(m_defaultPlantType, v, &Configuration::defaultPlantTypeChanged);
}
bool Configuration::set_has_sib(bool v) { return assign(m_has_sib, v, &Configuration::has_sibChanged); }
bool Configuration::set_has_network_type(bool v)
{
    return assign(m_has_network_type, v, &Configuration::has_network_typeChanged);
}
bool Configuration::set_maxDevPerZone(int v) { return assign(m_maxDevPerZone, v, &Configuration::maxDevPerZoneChanged); }
bool Configuration::set_sirenMaxType(int v) { return assign(m_sirenMaxType, v, &Configuration::sirenMaxTypeChanged); }
bool Configuration::set_sirenMaxVolume(int v) { return assign(m_sirenMaxVolume, v, &Configuration::sirenMaxVolumeChanged); }

void Configuration::writeNotify(const QString &text)
{
    m_notify = text;
    emit notifyChanged();
}

// Reads the image at each call, while m_current_brand is the last brand announced; the two can
// differ until onCurrentBrandChanged has run.
int Configuration::recordBrand() const
{
    return m_image->brand();
}

// Applies preset n; a refused number returns false before any property is touched. newPlant
// decides whether the image is initialised with the row's model or left with the data it holds.
bool Configuration::setConfig(int n, bool newPlant)
{
    if (!getAllowedConfigs().contains(QVariant(n)) || n < 1 || n > int(std::size(kPresets)))
        return false;
    const Preset &p = kPresets[n - 1];

    // Set without regard to the row. getBrandedIcon and getFileExtension depend on it, so from
    // here on the extension is ".vzd".
    set_central_brand(ConfigurationCommon::Central_Vennick);
    set_configNumber(n);

    if (n == ConfigurationCommon::KRQ7_ORLIMAR_IT_OLD)
        qDebug("**************Impossible Config");
    set_orgName(QString::fromLatin1(p.orgName));
    set_orgDomain(QString::fromLatin1(kDomains[p.domain]));
    set_appName(QString::fromLatin1(p.appName));
    set_translationFileName(QString::fromLatin1(kTranslationFileName));
    set_windowIcon(QString::fromLatin1(p.windowIcon));
    QVariantList plantTypes;
    for (const char *t : p.plantTypes)
        if (t)
            plantTypes << QString::fromLatin1(t);
    set_allowedPlantTypes(plantTypes);
    set_defaultPlantType(p.defaultPlantType);

    // Has to come before the model is read below, since flags and limits follow the image's model
    // and not p.model.
    if (newPlant) {
        const int rc = m_image->init_model(p.model);
        if (rc != 0)
            qCritical() << "init_model" << p.model << "failed:" << rc;
    }

    if (n == ConfigurationCommon::VTJ2_03 || n == ConfigurationCommon::VTJ2_03A) {
        qDebug().noquote() << "TYPE OF 0 CPU " + QString::fromLatin1(board_name(m_image->cpu_type(0)));
    }

    const uint32_t model = uint32_t(m_image->model());
    const uint8_t family = model_family(model);
    set_proto_adv(family_has_proto_adv(family) != 0);
    set_proto_apollo(family_has_proto_apollo(family) != 0);
    set_proto_zefa(family_has_proto_zefa(family) != 0);
    set_has_network_type(family_has_network(family) != 0);
    set_maxDevPerZone(family_platform(family) == PLATFORM_VTJ ? 50 : 32);
    const int brand = recordBrand();
    qDebug().noquote() << "CFG CURRENT BRAND " + QString::number(brand);
    // The brand comes from the image itself, so onCurrentBrandChanged finds nothing to store and
    // only announces it.
    set_current_brand(brand);
    set_has_sib(family_has_sib(family) != 0);
    // Repeated here because set_current_brand does nothing for an unchanged brand. The low byte
    // limits the type and the bits above it the volume: 0x0403 would give 3 and 4.
    set_sirenMaxType(brand_siren_limits(uint32_t(recordBrand())) & 0xFF);
    set_sirenMaxVolume(brand_siren_limits(uint32_t(recordBrand())) >> 8);
    qDebug().noquote() << QStringLiteral("SOUND MAX INIT %1 %2").arg(m_sirenMaxType).arg(m_sirenMaxVolume);
    set_brandChoices(toVariantList(model_brands(model)));
    set_cpuTypeList(toVariantList(family_boards(family)));
    printCfg();
    return true;
}

QVariantList Configuration::getAllowedConfigs()
{
    QVariantList out;
    for (int n : kAllowedConfigs)
        out << n;
    return out;
}

// Models 5 to 10, 16 and 17 stand in two rows of kPresets, one within 7-14 and one within 15-22;
// the lower number is given. Models without a case, such as 0 and 13, give an empty list.
QVariantList Configuration::getConfigsForModel(int model)
{
    switch (model) {
    case 1: return {6};
    case 2: return {23, 24};
    case 3: return {25, 26};
    case 4: return {27, 28};
    case 5: return {11};
    case 6: return {12};
    case 7: return {7};
    case 8: return {8};
    case 9: return {9};
    case 10: return {10};
    case 11: return {3};
    case 12: return {4};
    case 14: return {5};
    case 16: return {13};
    case 17: return {14};
    default: return {};
    }
}

// Applies an allowed preset for the model without initialising the image. The loop goes on after a
// match, so the last matching preset stays; with no match the configuration is left as it was.
bool Configuration::selectConfigForModel(int model)
{
    const QVariantList allowed = getAllowedConfigs();
    qDebug().noquote() << "Allowed Configs " + variantText(allowed);
    const QVariantList candidates = getConfigsForModel(model);
    bool result = false;
    for (const QVariant &n : allowed)
        if (candidates.contains(n))
            result = setConfig(n.toInt(), false);
    return result;
}

void Configuration::loadDefaultConfig()
{
    setConfig(getAllowedConfigs().constFirst().toInt(), true);
    qDebug().noquote() << "LOADED CONFIG " + QString::number(m_configNumber);
}

// Moves to the sibling preset for the plant type at index and starts it as a new plant. The target
// still has to pass the allowed list in setConfig; a refused one leaves the current configuration
// in place.
void Configuration::newPlantTypeChosen(int index)
{
    if (index >= m_allowedPlantTypes.size()) {
        qDebug("IMPOSSIBLE: index of chosen plant not valid");
        return;
    }
    const int n = m_configNumber;
    int target = 0;
    if (n == 1 || n == 2) {
        qDebug("**************Impossible Config");
    } else if (n == 3 || n == 6) {
        target = index == 1 ? 6 : 3;
    } else if (n == 4 || n == 5) {
        target = index == 1 ? 5 : 4;
    } else if (n >= 7 && n <= 22) {
        // An odd preset and the even one after it form a pair, one per plant type: from 9, index 1
        // gives 10; from 10, odd is 9 and index 0 gives 9.
        const int odd = (n % 2) ? n : n - 1;
        target = index == 0 ? odd : index == 1 ? odd + 1 : n;
    } else if (n >= 23 && n <= 28) {
        // Odd and even presets here differ in organisation, so the parity is kept: from 26, first
        // is 24 and index 2 gives 24 + 4 = 28.
        const int first = (n % 2) ? 23 : 24;
        target = index >= 0 && index <= 2 ? first + 2 * index : n;
    }
    if (target)
        setConfig(target, true);
    qDebug().noquote() << "LOADED CONFIG!!! " + QString::number(m_configNumber);
}

// Presets 15-22 repeat the rows of 7-14 field by field, so only the number tells the two groups
// apart.
bool Configuration::isVTZefa() const { return m_configNumber >= 7 && m_configNumber <= 14; }
bool Configuration::isVTAdv() const { return m_configNumber >= 15 && m_configNumber <= 22; }
#ifdef TESSIVO_EDITION_XE
// The earlier edition knows the VT family of ZEFA panels only.
bool Configuration::isVT() const { return isVTZefa(); }
#else
bool Configuration::isVT() const { return m_configNumber >= 7 && m_configNumber <= 22; }
#endif
// Presets 5 and 6 belong neither to this group nor to the others tested here.
bool Configuration::isKRQx() const { return m_configNumber < 5; }
bool Configuration::isKRXE() const { return m_configNumber > 22; }

QString Configuration::getCpuTypeName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("KRQ7");
    case 2: return QStringLiteral("KRQ5");
    case 3: return QStringLiteral("KRJ1XE");
    case 4: return QStringLiteral("KRJ2XE");
    case 5: return QStringLiteral("KRJ6XE");
    case 6: return QStringLiteral("VTJ1");
    case 7: return QStringLiteral("VTJ2");
    case 8: return QStringLiteral("VTQ0");
    case 9: return QStringLiteral("KRQ7N");
    case 11: return QStringLiteral("NUM");
    default: return QStringLiteral("UNKNOWN");
    }
}

// Also changes the field: bytes after the first zero are overwritten with zeros. A, B, 0, x, y
// with len 5 returns "AB" and leaves three zeros. Without a zero byte all len characters are
// returned.
QString Configuration::charArrayToString(char *field, int len)
{
    if (!field || len <= 0)
        return QString();
    char *nul = static_cast<char *>(std::memchr(field, 0, size_t(len)));
    if (!nul)
        return QString::fromLatin1(field, len);
    std::memset(nul, 0, size_t(field + len - nul));
    return QString::fromLatin1(field, int(nul - field));
}

// The type's default code supplies the class. The codes of that class and kind on this platform
// are the candidates, and each is kept only if the type is among its allowed point types.
QVariantList Configuration::getSounderDeviceCodes(int pointType) const
{
    QVariantList out;
    // The range is tested before the cast to uint8_t, which would turn 256 into 0.
    if (pointType < 0 || pointType >= int(POINT_TYPE_COUNT) || !m_image->is_sounder_type(uint8_t(pointType)))
        return out;
    const int kind = point_type_kind(uint32_t(pointType));
    if (kind < 0)
        return out;
    const uint8_t cls = code_class(point_type_default_code(uint32_t(pointType)));
    const uint8_t platform = m_image->platform();
    for (uint16_t code : allowed_device_codes(platform, cls, uint32_t(kind)))
        if (allowed_point_types(code, code_class(code), 0, platform).contains(uint8_t(pointType)))
            out << int(code);
    return out;
}

// Without apolloLoop the brand does not matter, and platform 0 accepts any brand; otherwise the
// image is asked, not m_current_brand.
bool Configuration::checkApolloBrand(bool apolloLoop) const
{
    if (!apolloLoop)
        return true;
    if (m_image->platform() == 0)
        return true;
    return recordBrand() == ConfigurationCommon::Apollo;
}

QString Configuration::getBrandString(int brand) const
{
    // The position in this table is the brand number, so the order must not change.
    static const char *const ids[] = {
        QT_TRID_NOOP("Sandeval"),
        QT_TRID_NOOP("OrliMar"),
        QT_TRID_NOOP("Vennick"),
        QT_TRID_NOOP("Tamberline"),
        QT_TRID_NOOP("Apollo"),
    };
    if (brand < 0 || brand >= int(std::size(ids)))
        return QString();
    return qtTrId(ids[brand]);
}

// image must contain %1, which each suffix replaces in turn; the first resource that exists wins.
// The returned name lacks the ":/Resources/" prefix and is empty when no candidate exists.
QString Configuration::getBrandedIcon(const QString &image, int cpuType) const
{
    ZD_DEBUG_ONCE(QStringLiteral("GETTING IMAGE FOR BRAND%1 cpu:%2").arg(m_current_brand).arg(cpuType));
    // Low byte of the CPU type, so a negative type names no board.
    const QString board = QString::fromLatin1(board_name(uint8_t(cpuType & 0xFF)));
    QStringList suffixes;
    switch (m_central_brand) {
    case ConfigurationCommon::Central_Sandeval:
        if (cpuType <= 10)
            suffixes << QLatin1Char('_') + board;
        if (m_configNumber > 22)
            suffixes << QStringLiteral("_KR");
        suffixes << QString();
        break;
    case ConfigurationCommon::Central_OrliMar:
        suffixes << QStringLiteral("_o") << QString();
        break;
    // For "p%1.png" and a board B the order is "p_v_B.png", "p_v.png", "p_o.png"; above type 10
    // the first is left out.
    case ConfigurationCommon::Central_Vennick:
        if (cpuType <= 10)
            suffixes << QStringLiteral("_v_") + board;
        suffixes << QStringLiteral("_v") << QStringLiteral("_o");
        break;
    default:
        break;
    }
    for (const QString &suffix : qAsConst(suffixes)) {
        const QString name = image.arg(suffix);
        qDebug().noquote() << "checking " + name;
        if (QFile::exists(QStringLiteral(":/Resources/") + name)) {
            qDebug("OK");
            return name;
        }
        qDebug("IMMGINE NON TROVATA");
    }
    return QString();
}

// Follows the central brand, so changing the panel's current brand does not alter the extension.
QString Configuration::getFileExtension() const
{
    switch (m_central_brand) {
    case ConfigurationCommon::Central_Sandeval: return QStringLiteral(".szd");
    case ConfigurationCommon::Central_OrliMar: return QStringLiteral(".ozd");
    case ConfigurationCommon::Central_Vennick: return QStringLiteral(".vzd");
    default: return QStringLiteral(".zd");
    }
}

// Offers c to the image, then goes by what it holds. With 2 current and 3 offered, an image that
// keeps 2 ends this without a signal; one that takes 3 leads to new siren limits and the
// announcement of 3.
void Configuration::onCurrentBrandChanged(int c)
{
    qDebug() << "NOTIFY CHANGES change brand" << c << m_image->model();
    if (recordBrand() != c) {
        qDebug() << "CHANGING CONFIG BRAND TYPE TO:" << c;
        const int rc = m_image->set_brand(c);
        if (rc > 0)
            qWarning() << "brand" << c << "not stored in the panel record:" << rc;
    }
    // The image may keep another brand than the one offered: only the brand it holds is announced.
    const int kept = recordBrand();
    if (kept == m_current_brand)
        return;
    // Stored before the signals, and the limits before current_brandChanged, so its slots read
    // values that belong together.
    m_current_brand = kept;
    set_sirenMaxType(brand_siren_limits(uint32_t(kept)) & 0xFF);
    set_sirenMaxVolume(brand_siren_limits(uint32_t(kept)) >> 8);
    writeNotify(QString());
    emit current_brandChanged(kept);
}

void Configuration::printCfg() const
{
    qDebug("*****************************CONFIG***************************");
    const QMetaObject *mo = metaObject();
    // propertyOffset skips what is inherited from QObject, such as objectName; a property added to
    // this class is logged without a change here.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty prop = mo->property(i);
        qDebug().noquote() << QString::fromLatin1(prop.name()) + QStringLiteral(" = ") + variantText(prop.read(this));
    }
}
