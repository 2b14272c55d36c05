// What the program keeps between runs: the defaults and limits of the general parameters,
// the last folder, the language, the recent files and the font of the pages.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// One process-wide instance with a reference count: acquire() it, release() it again; the
// last release destroys it. The settings are read once per instance, at construction.
// The members are read directly by their readers and changed only through the setters.
class ZDParameters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool driftAllertDefVal MEMBER driftAllertDefVal CONSTANT)
    Q_PROPERTY(bool storagePrintDefVal MEMBER storagePrintDefVal CONSTANT)
    Q_PROPERTY(int walkTestDefVal MEMBER walkTestDefVal CONSTANT)
    Q_PROPERTY(bool flashingStatDefVal MEMBER flashingStatDefVal CONSTANT)
    Q_PROPERTY(bool sirenInstantActivationDefVal MEMBER sirenInstantActivationDefVal CONSTANT)
    Q_PROPERTY(int sirenDelayTimeDefVal MEMBER sirenDelayTimeDefVal CONSTANT)
    Q_PROPERTY(int sirenDelayTimeMaxVal MEMBER sirenDelayTimeMaxVal CONSTANT)
    Q_PROPERTY(int sirenDelayTimeMinVal MEMBER sirenDelayTimeMinVal CONSTANT)
    Q_PROPERTY(int allarmsTxDelayTimeMaxVal MEMBER allarmsTxDelayTimeMaxVal CONSTANT)
    Q_PROPERTY(int allarmsTxDelayTimeMinVal MEMBER allarmsTxDelayTimeMinVal CONSTANT)
    Q_PROPERTY(bool evacuationChecksDefVal MEMBER evacuationChecksDefVal CONSTANT)
    Q_PROPERTY(int acknowledgementInhibitionTimeDefVal MEMBER acknowledgementInhibitionTimeDefVal CONSTANT)
    Q_PROPERTY(int acknowledgementInhibitionTimeMaxVal MEMBER acknowledgementInhibitionTimeMaxVal CONSTANT)
    Q_PROPERTY(int acknowledgementInhibitionTimeMinVal MEMBER acknowledgementInhibitionTimeMinVal CONSTANT)
    Q_PROPERTY(bool autoAcknowledgementStatDefVal MEMBER autoAcknowledgementStatDefVal CONSTANT)
    Q_PROPERTY(int autoAcknowledgementTimeDefVal MEMBER autoAcknowledgementTimeDefVal CONSTANT)
    Q_PROPERTY(int autoAcknowledgementTimeMaxVal MEMBER autoAcknowledgementTimeMaxVal CONSTANT)
    Q_PROPERTY(int autoAcknowledgementTimeMinVal MEMBER autoAcknowledgementTimeMinVal CONSTANT)
    Q_PROPERTY(int failureSystemTimeDefVal MEMBER failureSystemTimeDefVal CONSTANT)
    Q_PROPERTY(int failureSystemTimeMaxVal MEMBER failureSystemTimeMaxVal CONSTANT)
    Q_PROPERTY(int failureSystemTimeMinVal MEMBER failureSystemTimeMinVal CONSTANT)
    Q_PROPERTY(int failureTxTimeDefVal MEMBER failureTxTimeDefVal CONSTANT)
    Q_PROPERTY(int failureTxTimeMaxVal MEMBER failureTxTimeMaxVal CONSTANT)
    Q_PROPERTY(int failureTxTimeMinVal MEMBER failureTxTimeMinVal CONSTANT)
    Q_PROPERTY(bool detectorsCheckStatDefVal MEMBER detectorsCheckStatDefVal CONSTANT)
    Q_PROPERTY(int detectorsCheckTimeDefVal MEMBER detectorsCheckTimeDefVal CONSTANT)
    Q_PROPERTY(int detectorsCheckTimeMaxVal MEMBER detectorsCheckTimeMaxVal CONSTANT)
    Q_PROPERTY(int detectorsCheckTimeMinVal MEMBER detectorsCheckTimeMinVal CONSTANT)
    Q_PROPERTY(int falseFailureTimeTypeIDDefVal MEMBER falseFailureTimeTypeIDDefVal CONSTANT)
    Q_PROPERTY(int falseFailureTimeTypeIDMaxVal MEMBER falseFailureTimeTypeIDMaxVal CONSTANT)
    Q_PROPERTY(int falseFailureTimeTypeIDMinVal MEMBER falseFailureTimeTypeIDMinVal CONSTANT)
    Q_PROPERTY(int openCircuitsFailureTimeDefVal MEMBER openCircuitsFailureTimeDefVal CONSTANT)
    Q_PROPERTY(int openCircuitsFailureTimeMaxVal MEMBER openCircuitsFailureTimeMaxVal CONSTANT)
    Q_PROPERTY(int openCircuitsFailureTimeMinVal MEMBER openCircuitsFailureTimeMinVal CONSTANT)
    Q_PROPERTY(int cameraLowValueTimeFailureDefVal MEMBER cameraLowValueTimeFailureDefVal CONSTANT)
    Q_PROPERTY(int cameraLowValueTimeFailureMaxVal MEMBER cameraLowValueTimeFailureMaxVal CONSTANT)
    Q_PROPERTY(int cameraLowValueTimeFailureMinVal MEMBER cameraLowValueTimeFailureMinVal CONSTANT)
    Q_PROPERTY(int sirenSoundTypeDefVal MEMBER sirenSoundTypeDefVal CONSTANT)
    Q_PROPERTY(int sirenSoundTypeMinVal MEMBER sirenSoundTypeMinVal CONSTANT)
    Q_PROPERTY(int sirenSoundTypeMaxVal MEMBER sirenSoundTypeMaxVal CONSTANT)
    Q_PROPERTY(int sirenVolumeDefVal MEMBER sirenVolumeDefVal CONSTANT)
    Q_PROPERTY(int sirenVolumeMaxVal MEMBER sirenVolumeMaxVal CONSTANT)
    Q_PROPERTY(int sirenVolumeMinVal MEMBER sirenVolumeMinVal CONSTANT)
    Q_PROPERTY(bool printerStatDefVal MEMBER printerStatDefVal CONSTANT)
    Q_PROPERTY(int printerParityDefVal MEMBER printerParityDefVal CONSTANT)
    Q_PROPERTY(int printerBaudDefVal MEMBER printerBaudDefVal CONSTANT)
    Q_PROPERTY(bool sirenPhaseStatDefVal MEMBER sirenPhaseStatDefVal CONSTANT)
    Q_PROPERTY(bool serialNumbersCheckStatDefVal MEMBER serialNumbersCheckStatDefVal CONSTANT)
    Q_PROPERTY(int failureIvalidResponseTimeDefVal MEMBER failureIvalidResponseTimeDefVal CONSTANT)
    Q_PROPERTY(int failureIvalidResponseTimeMaxVal MEMBER failureIvalidResponseTimeMaxVal CONSTANT)
    Q_PROPERTY(int failureIvalidResponseTimeMinVal MEMBER failureIvalidResponseTimeMinVal CONSTANT)
    Q_PROPERTY(int faultMaintenanceTimeDefVal MEMBER faultMaintenanceTimeDefVal CONSTANT)
    Q_PROPERTY(int faultMaintenanceTimeMaxVal MEMBER faultMaintenanceTimeMaxVal CONSTANT)
    Q_PROPERTY(int faultMaintenanceTimeMinVal MEMBER faultMaintenanceTimeMinVal CONSTANT)

public:
    // The instance, built (and the settings read) when there is none; raises the count.
    static ZDParameters *acquire();
    // Lowers the count; at 0 the instance is destroyed.
    static void release();

    // The settings store of the program. It lives under the organisation and application
    // names fixed by setSettingsNames(), or else under those the application had the first
    // time the settings were used, so that a later change of the application name (another
    // plant type) keeps the same store.
    static std::unique_ptr<QSettings> openSettings();
    // Fixes the names of the store; called once at start-up, after the preset is applied.
    static void setSettingsNames(const QString &organization, const QString &application);
    static QString settingsOrganization();
    static QString settingsApplication();

    ~ZDParameters() override;

    // Setters of the defaults: an equal value does nothing, another is kept and written.
    void setPrinterParity(int val);
    void setPrinterBaudRate(int val);
    void setPrinterStat(bool val);
    void setEvacSoundVolume(int val);
    void setSirenVolume(int val);
    void setEvacSoundType(int val);
    void setSirenSoundType(int val);
    void setFaultMaintenanceTime(int val);
    void setCameraLowValueTimeFailure(int val);
    void setOpenCircuitsFailureTime(int val);
    void setSirenCorrelation(bool val);
    void setFalseFailureTimeTypeID(int val);
    void setFailureInvalidResponseTime(int val);
    void setPreAlarmLvl(int val);
    void setWalkTest(int val);
    void setSirenDelayTime(int val);
    void setDetectorsCheckStat(bool val);
    void setDetectorsCheckTime(int val);
    void setAcknowledgementInhibitionTime(int val);
    void setSirenPhaseStat(bool val);
    void setFlashingStat(bool val);
    void setAutoAcknowledgementStat(bool val);
    void setAutoAcknowledgementTime(int val);
    void setFailureSystemTime(int val);
    void setDriftAllert(bool val);
    void setSerialNumbersCheckStat(bool val);
    void setStoragePrint(bool val);
    void setSirenInstantActivationDefVal(bool val);

    // These three write their key every time.
    void setLastFilePath(const QString &name);
    void setActualLanguage(const QString &name);
    void setAlertAgainstObsoletePlantFileVersion(bool val);

    // Recent plant files, newest first, at most kMaxRecentFiles, without duplicates.
    void addToRecentOpenFile(const QString &name);
    void clearRecentOpenFile();
    QStringList recentFilesName() const;

    void SaveApplicationFontFamilyName(const QString &name);
    // "OrlimarSansWebMedium" when nothing is stored.
    QString GetApplicationFontFamilyName() const;

    // Writes the last folder, the language and the obsolete-file warning switch.
    void saveSettings();

    static constexpr int kMaxRecentFiles = 9;

    bool driftAllertDefVal = false;
    bool storagePrintDefVal = false;
    int walkTestDefVal = 0;
    bool flashingStatDefVal = false;
    bool sirenInstantActivationDefVal = true;
    int sirenDelayTimeDefVal = 0;
    int sirenDelayTimeMaxVal = 600;
    int sirenDelayTimeMinVal = 0;
    int allarmsTxDelayTimeDefVal = 0;
    int allarmsTxDelayTimeMaxVal = 600;
    int allarmsTxDelayTimeMinVal = 0;
    bool evacuationChecksDefVal = false;
    int acknowledgementInhibitionTimeDefVal = 0;
    int acknowledgementInhibitionTimeMaxVal = 255;
    int acknowledgementInhibitionTimeMinVal = 0;
    bool autoAcknowledgementStatDefVal = false;
    int autoAcknowledgementTimeDefVal = 0;
    int autoAcknowledgementTimeMaxVal = 2040;
    int autoAcknowledgementTimeMinVal = 0;
    int failureSystemTimeDefVal = 0;
    int failureSystemTimeMaxVal = 300;
    int failureSystemTimeMinVal = 0;
    int failureTxTimeDefVal = 0;
    int failureTxTimeMaxVal = 600;
    int failureTxTimeMinVal = 0;
    bool detectorsCheckStatDefVal = false;
    int detectorsCheckTimeDefVal = 0;
    int detectorsCheckTimeMaxVal = 50;
    int detectorsCheckTimeMinVal = 0;
    int falseFailureTimeTypeIDDefVal = 8;
    int falseFailureTimeTypeIDMaxVal = 30;
    int falseFailureTimeTypeIDMinVal = 1;
    int openCircuitsFailureTimeDefVal = 10;
    int openCircuitsFailureTimeMaxVal = 30;
    int openCircuitsFailureTimeMinVal = 1;
    int cameraLowValueTimeFailureDefVal = 20;
    int cameraLowValueTimeFailureMaxVal = 30;
    int cameraLowValueTimeFailureMinVal = 1;
    int sirenSoundTypeDefVal = 1;
    int sirenSoundTypeMinVal = 1;
    int sirenSoundTypeMaxVal = 33;
    int sirenVolumeDefVal = 1;
    bool sirenCorrelationDefVal = false;
    int sirenVolumeMaxVal = 4;
    int sirenVolumeMinVal = 1;
    bool printerStatDefVal = false;
    int printerParityDefVal = 0;
    int printerBaudDefVal = 9600;
    bool sirenPhaseStatDefVal = false;
    bool serialNumbersCheckStatDefVal = false;
    int failureIvalidResponseTimeDefVal = 5;
    int failureIvalidResponseTimeMaxVal = 30;
    int failureIvalidResponseTimeMinVal = 1;
    int faultMaintenanceTimeDefVal = 216;
    int faultMaintenanceTimeMaxVal = 216;
    int faultMaintenanceTimeMinVal = 1;
    int preAlarmLevelDefVal = 70;

    QString defaultFileExtension;
    QString defaultBinExtension;
    QString csvToken;
    QString lastFilePath;
    QString actualLanguage;
    bool alertAgainstObsoletePlantFileVersion = true;

    int directGroupMinCount = 0;
    int directGroupMaxCount = 400;
    int directGroupDefCount = 300;
    int groupMaxCount = 400;
    bool hightSensibilityGroupEnabledDefValue = false;
    bool lowSensibilityGroupEnabledDefValue = false;
    uint mxAreasCount = 2000;
    uint mxRepeatersCount = 8;

private:
    ZDParameters();
    void readSettings();
    template <typename T>
    void store(T &member, T val, const char *key);
};
