// The configuration preset of the program (brand, names, panel model, plant types) and the
// capabilities of the panel family read from the configuration image.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class KRConf;

// Named constants for QML ("Config" in module "com.config" 0.1) and for the program's own code.
class ConfigurationCommon : public QObject
{
    Q_OBJECT

public:
    // Device brand of the detectors and modules of a plant.
    enum sensorBrand {
        Sandeval = 0,
        OrliMar = 1,
        Vennick = 2,
        Tamberline = 3,
        Apollo = 4,
    };
    Q_ENUM(sensorBrand)

    // Brand of the panel and of the tool.
    enum centralBrand {
        Central_Sandeval = 0,
        Central_OrliMar = 1,
        Central_Vennick = 2,
    };
    Q_ENUM(centralBrand)

    // Preset numbers.
    enum Configuration {
        KRQ7_IT_OLD = 1,
        KRQ7_ORLIMAR_IT_OLD = 2,
        KRQ7N = 3,
        KRQ7N_ORLIMAR = 4,
        KRQ5_ES = 5,
        KRQ5_IT = 6,
        VTJ1_01 = 7,
        VTJ2_01 = 8,
        VTJ1_02 = 9,
        VTJ2_02 = 10,
        VTJ1_03 = 11,
        VTJ2_03 = 12,
        VTJ1_04 = 13,
        VTJ2_04 = 14,
        VTJ1_01A = 15,
        VTJ2_01A = 16,
        VTJ1_02A = 17,
        VTJ2_02A = 18,
        VTJ1_03A = 19,
        VTJ2_03A = 20,
        VTJ1_04A = 21,
        VTJ2_04A = 22,
        KRJ1XE_IT = 23,
        KRJ1XE_ES = 24,
        KRJ2XE_IT = 25,
        KRJ2XE_ES = 26,
        KRJ6XE_IT = 27,
        KRJ6XE_ES = 28,
    };
    Q_ENUM(Configuration)

    explicit ConfigurationCommon(QObject *parent = nullptr);

    // Registers this class as the QML type "Config" of module "com.config" 0.1.
    static void registerQmlType();
};

class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int configNumber READ configNumber WRITE set_configNumber NOTIFY configNumberChanged)
    Q_PROPERTY(QString orgName READ orgName WRITE set_orgName NOTIFY orgNameChanged)
    Q_PROPERTY(QString orgDomain READ orgDomain WRITE set_orgDomain NOTIFY orgDomainChanged)
    Q_PROPERTY(QString appName READ appName WRITE set_appName NOTIFY appNameChanged)
    Q_PROPERTY(QString translationFileName READ translationFileName WRITE set_translationFileName NOTIFY translationFileNameChanged)
    Q_PROPERTY(QString windowIcon READ windowIcon WRITE set_windowIcon NOTIFY windowIconChanged)
    Q_PROPERTY(bool proto_adv READ proto_adv WRITE set_proto_adv NOTIFY proto_advChanged)
    Q_PROPERTY(bool proto_apollo READ proto_apollo WRITE set_proto_apollo NOTIFY proto_apolloChanged)
    Q_PROPERTY(bool proto_zefa READ proto_zefa WRITE set_proto_zefa NOTIFY proto_zefaChanged)
    Q_PROPERTY(int central_brand READ central_brand WRITE set_central_brand NOTIFY central_brandChanged)
    Q_PROPERTY(int current_brand READ current_brand WRITE set_current_brand NOTIFY current_brandChanged)
    Q_PROPERTY(QVariantList brandChoices READ brandChoices WRITE set_brandChoices NOTIFY brandChoicesChanged)
    Q_PROPERTY(QVariantList cpuTypeList READ cpuTypeList WRITE set_cpuTypeList NOTIFY cpuTypeListChanged)
    Q_PROPERTY(QVariantList allowedPlantTypes READ allowedPlantTypes WRITE set_allowedPlantTypes NOTIFY allowedPlantTypesChanged)
    Q_PROPERTY(int defaultPlantType READ defaultPlantType WRITE set_defaultPlantType NOTIFY defaultPlantTypeChanged)
    Q_PROPERTY(bool has_sib READ has_sib WRITE set_has_sib NOTIFY has_sibChanged)
    Q_PROPERTY(bool has_network_type READ has_network_type WRITE set_has_network_type NOTIFY has_network_typeChanged)
    Q_PROPERTY(int maxDevPerZone READ maxDevPerZone WRITE set_maxDevPerZone NOTIFY maxDevPerZoneChanged)
    Q_PROPERTY(int sirenMaxType READ sirenMaxType WRITE set_sirenMaxType NOTIFY sirenMaxTypeChanged)
    Q_PROPERTY(int sirenMaxVolume READ sirenMaxVolume WRITE set_sirenMaxVolume NOTIFY sirenMaxVolumeChanged)
    Q_PROPERTY(QString notify READ notify WRITE writeNotify NOTIFY notifyChanged)

public:
    // The one object of the program, working on KRConf::instance(); created on the first call.
    static Configuration *instance();

    // An object working on `image` (KRConf::instance() when null). The image must outlive it.
    explicit Configuration(KRConf *image = nullptr);
    ~Configuration() override;

    KRConf *image() const { return m_image; }

    int configNumber() const { return m_configNumber; }
    QString orgName() const { return m_orgName; }
    QString orgDomain() const { return m_orgDomain; }
    QString appName() const { return m_appName; }
    QString translationFileName() const { return m_translationFileName; }
    QString windowIcon() const { return m_windowIcon; }
    bool proto_adv() const { return m_proto_adv; }
    bool proto_apollo() const { return m_proto_apollo; }
    bool proto_zefa() const { return m_proto_zefa; }
    int central_brand() const { return m_central_brand; }
    int current_brand() const { return m_current_brand; }
    QVariantList brandChoices() const { return m_brandChoices; }
    QVariantList cpuTypeList() const { return m_cpuTypeList; }
    QVariantList allowedPlantTypes() const { return m_allowedPlantTypes; }
    int defaultPlantType() const { return m_defaultPlantType; }
    bool has_sib() const { return m_has_sib; }
    bool has_network_type() const { return m_has_network_type; }
    int maxDevPerZone() const { return m_maxDevPerZone; }
    int sirenMaxType() const { return m_sirenMaxType; }
    int sirenMaxVolume() const { return m_sirenMaxVolume; }
    QString notify() const { return m_notify; }
    // Stores the text and emits notifyChanged every time.
    void writeNotify(const QString &text);

    // Applies preset n; false (and nothing changed) when n is not allowed. With newPlant the
    // image is reset to the preset's panel model.
    bool setConfig(int configNumber, bool newPlant);
    // The allowed presets; the first is the default.
    static QVariantList getAllowedConfigs();
    // The presets of a panel model code.
    static QVariantList getConfigsForModel(int model);
    // Applies the allowed preset of the model of an image just loaded, keeping the image.
    bool selectConfigForModel(int model);
    // Applies the first allowed preset with a new plant.
    void loadDefaultConfig();

    static QString getCpuTypeName(int code);
    // Text of a fixed-length name field: the bytes up to the first NUL (all len bytes when
    // there is none) as Latin-1. The bytes after the first NUL are cleared in place.
    static QString charArrayToString(char *field, int len);
    // Hardware codes of the image's platform that can carry the sounder point type.
    QVariantList getSounderDeviceCodes(int pointType) const;
    // Whether Apollo device types may be offered under the device brand of the image.
    bool checkApolloBrand(bool apolloLoop) const;

signals:
    void configNumberChanged(int configNumber);
    void orgNameChanged(QString orgName);
    void orgDomainChanged(QString orgDomain);
    void appNameChanged(QString appName);
    void translationFileNameChanged(QString translationFileName);
    void windowIconChanged(QString windowIcon);
    void proto_advChanged(bool proto_adv);
    void proto_apolloChanged(bool proto_apollo);
    void proto_zefaChanged(bool proto_zefa);
    void central_brandChanged(int central_brand);
    void current_brandChanged(int current_brand);
    void brandChoicesChanged(QVariantList brandChoices);
    void cpuTypeListChanged(QVariantList cpuTypeList);
    void allowedPlantTypesChanged(QVariantList allowedPlantTypes);
    void defaultPlantTypeChanged(int defaultPlantType);
    void has_sibChanged(bool has_sib);
    void has_network_typeChanged(bool has_network_type);
    void maxDevPerZoneChanged(int maxDevPerZone);
    void sirenMaxTypeChanged(int sirenMaxType);
    void sirenMaxVolumeChanged(int sirenMaxVolume);
    void notifyChanged();

public slots:
    // Each stores a different value, emits its change signal and returns true; an equal value
    // does nothing and returns false. set_current_brand stores the brand the image keeps (see
    // onCurrentBrandChanged).
    bool set_configNumber(int configNumber);
    bool set_orgName(const QString &orgName);
    bool set_orgDomain(const QString &orgDomain);
    bool set_appName(const QString &appName);
    bool set_translationFileName(const QString &translationFileName);
    bool set_windowIcon(const QString &windowIcon);
    bool set_proto_adv(bool proto_adv);
    bool set_proto_apollo(bool proto_apollo);
    bool set_proto_zefa(bool proto_zefa);
    bool set_central_brand(int central_brand);
    bool set_current_brand(int current_brand);
    bool set_brandChoices(const QVariantList &brandChoices);
    bool set_cpuTypeList(const QVariantList &cpuTypeList);
    bool set_allowedPlantTypes(const QVariantList &allowedPlantTypes);
    bool set_defaultPlantType(int defaultPlantType);
    bool set_has_sib(bool has_sib);
    bool set_has_network_type(bool has_network_type);
    bool set_maxDevPerZone(int maxDevPerZone);
    bool set_sirenMaxType(int sirenMaxType);
    bool set_sirenMaxVolume(int sirenMaxVolume);

    // Offers device brand c to the panel-wide record and takes over the brand the record keeps
    // (the model may not allow c): when that differs from current_brand, the siren limits follow,
    // notifyChanged and then current_brandChanged are emitted. set_current_brand runs it for a brand
    // other than the current one (and then answers true).
    void onCurrentBrandChanged(int c);

public:
    Q_INVOKABLE bool isVTZefa() const;
    Q_INVOKABLE bool isVTAdv() const;
    Q_INVOKABLE bool isVT() const;
    Q_INVOKABLE bool isKRQx() const;
    Q_INVOKABLE bool isKRXE() const;
    // Translated name of a device brand; "" outside 0-4.
    Q_INVOKABLE QString getBrandString(int brand) const;
    // The name, relative to ":/Resources/", of the first branded variant of a "%1" pattern that
    // exists; "" when none does.
    Q_INVOKABLE QString getBrandedIcon(const QString &image, int cpuType = 255) const;
    // Applies the preset of the chosen plant type with a new plant.
    Q_INVOKABLE void newPlantTypeChosen(int index);
    // Plant-file extension of the central brand.
    Q_INVOKABLE QString getFileExtension() const;
    Q_INVOKABLE void printCfg() const;

private:
    template <typename T, typename Signal>
    bool assign(T &field, const T &value, Signal signal);

    int recordBrand() const;

    KRConf *m_image;

    int m_configNumber = 0;
    QString m_orgName;
    QString m_orgDomain;
    QString m_appName;
    QString m_translationFileName;
    QString m_windowIcon;
    bool m_proto_adv = false;
    bool m_proto_apollo = false;
    bool m_proto_zefa = false;
    int m_central_brand = 0;
    int m_current_brand = 0;
    QVariantList m_brandChoices;
    QVariantList m_cpuTypeList;
    QVariantList m_allowedPlantTypes;
    int m_defaultPlantType = 0;
    bool m_has_sib = false;
    bool m_has_network_type = false;
    int m_maxDevPerZone = 0;
    int m_sirenMaxType = 0;
    int m_sirenMaxVolume = 0;
    QString m_notify;
};
