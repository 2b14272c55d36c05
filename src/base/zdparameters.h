// What the program keeps between runs: the defaults and limits of the general parameters,
// the last folder, the language, the recent files and the font of the pages.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "generalparameters.h"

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

    // The stored default of a parameter (a flag as 0 or 1), that of the parameter it takes its
    // default from (sameAs); the table's default when none is kept.
    int storedDefault(GenParam::Id id) const;

    static constexpr int kMaxRecentFiles = 9;

    // Stored defaults and the ranges of the pages; before the settings are read, the values of the
    // table (generalparameters.h).
    bool driftAllertDefVal = GenParam::defaultValue(GenParam::DriftAllert) != 0;
    bool storagePrintDefVal = GenParam::defaultValue(GenParam::StoragePrint) != 0;
    int walkTestDefVal = GenParam::defaultValue(GenParam::WalkTest);
    bool flashingStatDefVal = GenParam::defaultValue(GenParam::FlashingStat) != 0;
    bool sirenInstantActivationDefVal = GenParam::defaultValue(GenParam::SirenInstantActivation) != 0;
    int sirenDelayTimeDefVal = GenParam::defaultValue(GenParam::SirenDelayTime);
    int sirenDelayTimeMaxVal = GenParam::rangeOf(GenParam::SirenDelayTime).maximum;
    int sirenDelayTimeMinVal = GenParam::rangeOf(GenParam::SirenDelayTime).minimum;
    int allarmsTxDelayTimeDefVal = GenParam::defaultValue(GenParam::AllarmsTxDelayTime);
    int allarmsTxDelayTimeMaxVal = GenParam::rangeOf(GenParam::AllarmsTxDelayTime).maximum;
    int allarmsTxDelayTimeMinVal = GenParam::rangeOf(GenParam::AllarmsTxDelayTime).minimum;
    bool evacuationChecksDefVal = GenParam::defaultValue(GenParam::EvacuationChecks) != 0;
    int acknowledgementInhibitionTimeDefVal = GenParam::defaultValue(GenParam::AcknowledgementInhibitionTime);
    int acknowledgementInhibitionTimeMaxVal = GenParam::rangeOf(GenParam::AcknowledgementInhibitionTime).maximum;
    int acknowledgementInhibitionTimeMinVal = GenParam::rangeOf(GenParam::AcknowledgementInhibitionTime).minimum;
    bool autoAcknowledgementStatDefVal = GenParam::defaultValue(GenParam::AutoAcknowledgementStat) != 0;
    int autoAcknowledgementTimeDefVal = GenParam::defaultValue(GenParam::AutoAcknowledgementTime);
    int autoAcknowledgementTimeMaxVal = GenParam::rangeOf(GenParam::AutoAcknowledgementTime).maximum;
    int autoAcknowledgementTimeMinVal = GenParam::rangeOf(GenParam::AutoAcknowledgementTime).minimum;
    int failureSystemTimeDefVal = GenParam::defaultValue(GenParam::FailureSystemTime);
    int failureSystemTimeMaxVal = GenParam::rangeOf(GenParam::FailureSystemTime).maximum;
    int failureSystemTimeMinVal = GenParam::rangeOf(GenParam::FailureSystemTime).minimum;
    int failureTxTimeDefVal = GenParam::defaultValue(GenParam::FailureTxTime);
    int failureTxTimeMaxVal = GenParam::rangeOf(GenParam::FailureTxTime).maximum;
    int failureTxTimeMinVal = GenParam::rangeOf(GenParam::FailureTxTime).minimum;
    bool detectorsCheckStatDefVal = GenParam::defaultValue(GenParam::DetectorsCheckStat) != 0;
    int detectorsCheckTimeDefVal = GenParam::defaultValue(GenParam::DetectorsCheckTime);
    int detectorsCheckTimeMaxVal = GenParam::rangeOf(GenParam::DetectorsCheckTime).maximum;
    int detectorsCheckTimeMinVal = GenParam::rangeOf(GenParam::DetectorsCheckTime).minimum;
    int falseFailureTimeTypeIDDefVal = GenParam::defaultValue(GenParam::FalseFailureTimeTypeID);
    int falseFailureTimeTypeIDMaxVal = GenParam::rangeOf(GenParam::FalseFailureTimeTypeID).maximum;
    int falseFailureTimeTypeIDMinVal = GenParam::rangeOf(GenParam::FalseFailureTimeTypeID).minimum;
    int openCircuitsFailureTimeDefVal = GenParam::defaultValue(GenParam::OpenCircuitsFailureTime);
    int openCircuitsFailureTimeMaxVal = GenParam::rangeOf(GenParam::OpenCircuitsFailureTime).maximum;
    int openCircuitsFailureTimeMinVal = GenParam::rangeOf(GenParam::OpenCircuitsFailureTime).minimum;
    int cameraLowValueTimeFailureDefVal = GenParam::defaultValue(GenParam::CameraLowValueTimeFailure);
    int cameraLowValueTimeFailureMaxVal = GenParam::rangeOf(GenParam::CameraLowValueTimeFailure).maximum;
    int cameraLowValueTimeFailureMinVal = GenParam::rangeOf(GenParam::CameraLowValueTimeFailure).minimum;
    int sirenSoundTypeDefVal = GenParam::defaultValue(GenParam::SirenSoundType);
    int sirenSoundTypeMinVal = GenParam::rangeOf(GenParam::SirenSoundType).minimum;
    int sirenSoundTypeMaxVal = GenParam::rangeOf(GenParam::SirenSoundType).maximum;
    int sirenVolumeDefVal = GenParam::defaultValue(GenParam::SirenVolume);
    bool sirenCorrelationDefVal = GenParam::defaultValue(GenParam::SirenCorrelation) != 0;
    int sirenVolumeMaxVal = GenParam::rangeOf(GenParam::SirenVolume).maximum;
    int sirenVolumeMinVal = GenParam::rangeOf(GenParam::SirenVolume).minimum;
    bool printerStatDefVal = GenParam::defaultValue(GenParam::PrinterStat) != 0;
    int printerParityDefVal = GenParam::defaultValue(GenParam::PrinterParity);
    int printerBaudDefVal = GenParam::defaultValue(GenParam::PrinterBaudRate);
    bool sirenPhaseStatDefVal = GenParam::defaultValue(GenParam::SirenPhaseStat) != 0;
    bool serialNumbersCheckStatDefVal = GenParam::defaultValue(GenParam::SerialNumbersCheckStat) != 0;
    int failureIvalidResponseTimeDefVal = GenParam::defaultValue(GenParam::FailureInvalidResponseTime);
    int failureIvalidResponseTimeMaxVal = GenParam::rangeOf(GenParam::FailureInvalidResponseTime).maximum;
    int failureIvalidResponseTimeMinVal = GenParam::rangeOf(GenParam::FailureInvalidResponseTime).minimum;
    int faultMaintenanceTimeDefVal = GenParam::defaultValue(GenParam::FaultMaintenanceTime);
    int faultMaintenanceTimeMaxVal = GenParam::rangeOf(GenParam::FaultMaintenanceTime).maximum;
    int faultMaintenanceTimeMinVal = GenParam::rangeOf(GenParam::FaultMaintenanceTime).minimum;
    int preAlarmLevelDefVal = GenParam::defaultValue(GenParam::PreAlarmLvl);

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
    // Keeps a stored default and writes it under its key; an equal value does nothing.
    void store(GenParam::Id id, int val);
};
