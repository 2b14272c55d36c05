// The plant file: the configuration image saved as a compressed configuration file in a small
// container, and read back into the image.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/result.h"
#include "configuration.h"
#include "legacyplantreader.h"
#include "plantcontainer.h"
#include "zdprompt.h"

#include <QDebug>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

#include "wholefile.h"
#include "zdlog.h"

namespace {

constexpr AppErrorCode kBadMagic = 259;
constexpr AppErrorCode kCrcError = 264;
constexpr AppErrorCode kBadContent = 265;
// No plant or configuration file comes near this; a larger one is refused unread.
constexpr qint64 kMaxFileSize = qint64(plantfile::kMaxConfigSize) + 64 * 1024;

LegacyPlantReaderFactory &legacyFactory()
{
    static LegacyPlantReaderFactory factory;
    return factory;
}

// The program's image as it was, put back when the scope ends.
class ImageKept
{
public:
    explicit ImageKept(KRConf *image) : m_image(image), m_model(image->model())
    {
        m_kept = export_cfg_data(image, m_bytes) <= 0;
    }
    ~ImageKept()
    {
        m_image->init_model(KRCONF_MODEL_UNSET);
        if (!m_kept || import_cfg_data(m_image, m_bytes.data(), m_bytes.size()) > 0)
            m_image->init_model(m_model);
    }
    ImageKept(const ImageKept &) = delete;
    ImageKept &operator=(const ImageKept &) = delete;

private:
    KRConf *m_image;
    int m_model;
    bool m_kept = false;
    std::vector<uint8_t> m_bytes;
};

// The preset as it was, applied again with a new plant when the scope ends, unless kept.
class PresetKept
{
public:
    explicit PresetKept(Configuration *config) : m_config(config), m_preset(config->configNumber()) {}
    ~PresetKept()
    {
        if (!m_keep && m_config->configNumber() != m_preset)
            m_config->setConfig(m_preset, true);
    }
    PresetKept(const PresetKept &) = delete;
    PresetKept &operator=(const PresetKept &) = delete;
    int preset() const { return m_preset; }
    void keep() { m_keep = true; }

private:
    Configuration *m_config;
    int m_preset;
    bool m_keep = false;
};

// An older plant file being read: the program's image and preset put back when it ends (the preset
// first: applying it makes a new plant in the image), the preset only unless the file was taken.
struct LegacyRead {
    std::optional<ImageKept> image;
    std::optional<PresetKept> preset;
    std::unique_ptr<LegacyPlantReader> reader;
};

// An older plant file read into a plant of its own and made into a configuration file through the
// program's image. The file is read under its reading preset (legacyReadingPreset), which stays
// applied only when the caller takes the file (legacy.preset->keep()): a refused file changes
// nothing of the program.
AppErrorCode readLegacy(const QString &path, QByteArray &config, LegacyRead &legacy)
{
    const LegacyPlantReaderFactory &factory = legacyFactory();
    legacy.reader = factory ? factory(path) : nullptr;
    if (!legacy.reader)
        return logged(APP_ERR_FILE_VERSION, QStringLiteral("Older plant file not supported: ") + path);

    KRConf *image = KRConf::instance();
    legacy.image.emplace(image);
    Configuration *settings = Configuration::instance();
    legacy.preset.emplace(settings);
    const int reading = legacyReadingPreset(legacy.preset->preset());
    if (reading != legacy.preset->preset())
        settings->setConfig(reading, true);

    const AppErrorCode header = legacy.reader->readHeader();
    if (header != APP_ERR_NONE)
        return logged(APP_ERR_READ_FILE, QString("Older plant file refused (%1): %2").arg(header).arg(path));
    Plant plant(nullptr);
    plant.newPlant();
    const AppErrorCode rc = legacy.reader->readPlant(plant);
    if (rc != APP_ERR_NONE)
        return logged(rc, QString("Older plant file not read (%1): %2").arg(rc).arg(path));
    std::vector<uint8_t> bytes;
    if (!plant.copyTo() || export_cfg_data(image, bytes) > 0)
        return logged(APP_ERR_UNCLASSIFIED, QStringLiteral("Older plant file not converted: ") + path);
    config = QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    return APP_ERR_NONE;
}

// The code of a result of the configuration file reader: every refusal has its code of the
// error table, whose reason the file commands name.
AppErrorCode importResult(int rc)
{
    switch (rc) {
    case LIB_OK:
    case LIB_NOCHANGE:
        return APP_ERR_NONE;
    case LIB_ERR_BAD_VALUE: // records missing, too many, of no block or twice, a bad v1 version
    case LIB_ERR_GENERAL:   // a record whose length is not its block's
        return kBadContent;
    case LIB_ERR_INVALID:   // a record version without layouts
        return APP_ERR_FILE_VERSION;
    case LIB_ERR_NOT_FOUND:
        return APP_ERR_FILE_NOT_FOUND;
    case LIB_ERR_CRC:
        return kCrcError;
    default:                // cut short, or not taken whole
        return APP_ERR_READ_FILE;
    }
}

} // namespace

CheckedConfig::CheckedConfig() = default;

CheckedConfig::CheckedConfig(const QByteArray &bytes) : m_bytes(bytes) {}

CheckedConfig::~CheckedConfig() = default;

CheckedConfig::CheckedConfig(CheckedConfig &&other) noexcept = default;

CheckedConfig &CheckedConfig::operator=(CheckedConfig &&other) noexcept = default;

void CheckedConfig::clear()
{
    m_bytes.clear();
    m_image.reset();
}

void setLegacyPlantReaderFactory(LegacyPlantReaderFactory factory)
{
    legacyFactory() = std::move(factory);
}

bool legacyPlantFilesAllowed(int configNumber)
{
    return configNumber >= 3 && configNumber <= 6;
}

int legacyReadingPreset(int configNumber)
{
    switch (configNumber) {
    case 6: return 3;
    case 5: return 4;
    default: return configNumber;
    }
}

void LegacyPlantReader::reportImported()
{
    PromptRequest box;
    box.icon = PromptRequest::Warning;
    box.textId = QString::fromLatin1(QT_TRID_NOOP("LegacyFileZDQ7"));
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

AppErrorCode Plant::saveToFile(const QString &path, QString *reason, const std::function<bool()> &proceed)
{
    if (!copyTo())
        return logged(APP_ERR_UNCLASSIFIED, QStringLiteral("Plant not saved: the image does not hold it whole"));
    if (proceed && !proceed()) {
        qInfo().noquote() << QStringLiteral("Plant not saved, stopped before writing: ") + path;
        return APP_ERR_SAVE_ABORTED;
    }
    std::vector<uint8_t> config;
    const int rc = export_cfg_data(KRConf::instance(), config);
    if (rc > 0)
        return logged(APP_ERR_UNCLASSIFIED, QString("export_cfg: %1").arg(rc));
    const QByteArray packed = plantfile::pack(
        QByteArray::fromRawData(reinterpret_cast<const char *>(config.data()), int(config.size())));
    // Written beside the old file and put in its place only when complete.
    WholeFile file(path);
    const bool opened = file.open();
    if (opened && file.write(packed) && file.commit())
        return APP_ERR_NONE;
    if (reason)
        *reason = file.reason();
    if (!opened)
        return logged(APP_ERR_WRITE_FILE, QStringLiteral("Non sono riuscito ad aprire il file ") + path);
    return logged(APP_ERR_WRITE_FILE, QStringLiteral("Plant file not written: ") + path + QStringLiteral(": ") +
                                    file.errorString());
}

AppErrorCode Plant::readConfigFile(const QString &path, bool container, CheckedConfig &config, int *model)
{
    config.clear();
    LegacyRead legacy;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return logged(container ? APP_ERR_READ_FILE : APP_ERR_FILE_NOT_FOUND,
                      QStringLiteral("Plant file not opened: ") + path);
    if (file.size() > kMaxFileSize)
        return logged(APP_ERR_READ_FILE, QStringLiteral("Plant file too large: ") + path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return logged(APP_ERR_READ_FILE, QStringLiteral("Plant file not read: ") + path);
    file.close();

    if (container) {
        plantfile::Contents contents = plantfile::unpack(bytes);
        switch (contents.status) {
        case plantfile::Status::Ok:
            break;
        case plantfile::Status::BadMagic:
            return logged(kBadMagic, QStringLiteral("Not a plant file: ") + path);
        case plantfile::Status::OlderVersion:
            // Older plant files are read only under presets that neither program offers.
            if (legacyPlantFilesAllowed(Configuration::instance()->configNumber())) {
                const AppErrorCode rc = readLegacy(path, contents.config, legacy);
                if (rc != APP_ERR_NONE)
                    return rc;
                break;
            }
            Q_FALLTHROUGH();
        case plantfile::Status::NewerVersion:
            return logged(APP_ERR_FILE_VERSION,
                          QString("Plant file version %1 not supported: %2").arg(contents.version).arg(path));
        case plantfile::Status::Truncated:
            return logged(APP_ERR_READ_FILE, QStringLiteral("Plant file truncated: ") + path);
        case plantfile::Status::Corrupt:
            return logged(APP_ERR_READ_FILE, QStringLiteral("Plant file data do not unpack: ") + path);
        }
        bytes = std::move(contents.config);
    }

    // The whole file is read into an image of its own: the program's image is not touched.
    auto scratch = std::make_unique<KRConf>();
    scratch->init_model(KRCONF_MODEL_UNSET);
    const AppErrorCode rc = importResult(
        import_cfg_data(scratch.get(), reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())));
    if (rc != APP_ERR_NONE) {
        qCritical().noquote() << "Configuration file refused:" << path << rc;
        return rc;
    }
    if (model)
        *model = scratch->model();
    config.m_bytes = std::move(bytes);
    config.m_image = std::move(scratch);
    if (legacy.reader) {
        legacy.preset->keep();
        legacy.reader->reportImported();
    }
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadConfig(CheckedConfig &config)
{
    KRConf *image = KRConf::instance();
    if (config.m_image) {
        // The image the file was checked in holds what reading it again would give.
        image->swap_image(*config.m_image);
        config.m_image.reset();
        return APP_ERR_NONE;
    }
    image->init_model(KRCONF_MODEL_UNSET);
    const QByteArray &bytes = config.bytes();
    const AppErrorCode rc = importResult(
        import_cfg_data(image, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())));
    if (rc != APP_ERR_NONE)
        qCritical().noquote() << "Configuration file refused by the image:" << rc;
    return rc;
}

AppErrorCode Plant::loadFromFile(const QString &path, bool container)
{
    CheckedConfig config;
    const AppErrorCode rc = readConfigFile(path, container, config);
    return rc != APP_ERR_NONE ? rc : loadConfig(config);
}
