// QML and C++ access to the settings singleton: each instance holds one reference on it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "zdparameters.h"

// Apart from a few constants and the static calls, the slots only pass on to m_params, so no value
// is cached here. A default changed through one reference is read by another at its next call,
// because both point to the same ZDParameters. The getters and setters are slots so that QML can
// call them by name through the meta-object; renaming one breaks QML that uses it without any
// error from the C++ build.
class ZDParametersReference : public QObject
{
    Q_OBJECT

public:
    // Takes its reference in the initialiser list, so m_params is set before any slot can run. The
    // first reference in the process builds ZDParameters and so reads the settings; later ones
    // only raise the count.
    explicit ZDParametersReference(QObject *parent = nullptr);
    // Gives back the reference taken by the constructor. If it was the last one, ZDParameters is
    // destroyed with it.
    ~ZDParametersReference() override;

    // The pointer is borrowed: do not delete it, and do not keep it beyond the life of this object
    // unless you hold a reference of your own. It is not const, so the setters can be called even
    // through a const ZDParametersReference.
    ZDParameters *parameters() const { return m_params; }

signals:
    void driftAllertChanged();

public slots:
    // Defaults and limits.
    bool getDriftAllertDefVal() const { return m_params->driftAllertDefVal; }
    bool getStoragePrintDefVal() const { return m_params->storagePrintDefVal; }
    int getWalkTestDefVal() const { return m_params->walkTestDefVal; }
    bool getFlashingStatDefVal() const { return m_params->flashingStatDefVal; }
    bool getSirenInstantActivationDefVal() const { return m_params->sirenInstantActivationDefVal; }
    // Many numeric parameters come as a group of three: the stored default, which a setter can
    // change, and the two limits, which start from the range in the GenParam table and have no
    // setter.
    int getSirenDelayTimeDefVal() const { return m_params->sirenDelayTimeDefVal; }
    int getSirenDelayTimeMaxVal() const { return m_params->sirenDelayTimeMaxVal; }
    int getSirenDelayTimeMinVal() const { return m_params->sirenDelayTimeMinVal; }
    // ZDParameters has Q_PROPERTY entries for the two limits of this delay but none for its
    // default, so QML reads the default through this slot. There is no setter for it either.
    int getAllarmsTxDelayTimeDefVal() const { return m_params->allarmsTxDelayTimeDefVal; }
    int getAllarmsTxDelayTimeMaxVal() const { return m_params->allarmsTxDelayTimeMaxVal; }
    int getAllarmsTxDelayTimeMinVal() const { return m_params->allarmsTxDelayTimeMinVal; }
    // ZDParameters declares no setter for this flag, so it can be read here but not changed
    // through this class.
    bool getEvacuationChecksDefVal() const { return m_params->evacuationChecksDefVal; }
    int getAcknowledgementInhibitionTimeDefVal() const { return m_params->acknowledgementInhibitionTimeDefVal; }
    int getAcknowledgementInhibitionTimeMaxVal() const { return m_params->acknowledgementInhibitionTimeMaxVal; }
    int getAcknowledgementInhibitionTimeMinVal() const { return m_params->acknowledgementInhibitionTimeMinVal; }
    bool getAutoAcknowledgementStatDefVal() const { return m_params->autoAcknowledgementStatDefVal; }
    int getAutoAcknowledgementTimeDefVal() const { return m_params->autoAcknowledgementTimeDefVal; }
    int getAutoAcknowledgementTimeMaxVal() const { return m_params->autoAcknowledgementTimeMaxVal; }
    int getAutoAcknowledgementTimeMinVal() const { return m_params->autoAcknowledgementTimeMinVal; }
    int getFailureSystemTimeDefVal() const { return m_params->failureSystemTimeDefVal; }
    int getFailureSystemTimeMaxVal() const { return m_params->failureSystemTimeMaxVal; }
    int getFailureSystemTimeMinVal() const { return m_params->failureSystemTimeMinVal; }
    // Like the alarm transmission delay, this default has limits but no setter in ZDParameters.
    int getFailureTxTimeDefVal() const { return m_params->failureTxTimeDefVal; }
    int getFailureTxTimeMaxVal() const { return m_params->failureTxTimeMaxVal; }
    int getFailureTxTimeMinVal() const { return m_params->failureTxTimeMinVal; }
    bool getDetectorsCheckStatDefVal() const { return m_params->detectorsCheckStatDefVal; }
    int getDetectorsCheckTimeDefVal() const { return m_params->detectorsCheckTimeDefVal; }
    int getDetectorsCheckTimeMaxVal() const { return m_params->detectorsCheckTimeMaxVal; }
    int getDetectorsCheckTimeMinVal() const { return m_params->detectorsCheckTimeMinVal; }
    int getFalseFailureTimeTypeIDDefVal() const { return m_params->falseFailureTimeTypeIDDefVal; }
    int getFalseFailureTimeTypeIDMaxVal() const { return m_params->falseFailureTimeTypeIDMaxVal; }
    int getFalseFailureTimeTypeIDMinVal() const { return m_params->falseFailureTimeTypeIDMinVal; }
    int getOpenCircuitsFailureTimeDefVal() const { return m_params->openCircuitsFailureTimeDefVal; }
    int getOpenCircuitsFailureTimeMaxVal() const { return m_params->openCircuitsFailureTimeMaxVal; }
    int getOpenCircuitsFailureTimeMinVal() const { return m_params->openCircuitsFailureTimeMinVal; }
    int getCameraLowValueTimeFailureDefVal() const { return m_params->cameraLowValueTimeFailureDefVal; }
    int getCameraLowValueTimeFailureMaxVal() const { return m_params->cameraLowValueTimeFailureMaxVal; }
    int getCameraLowValueTimeFailureMinVal() const { return m_params->cameraLowValueTimeFailureMinVal; }
    int getSirenSoundTypeDefVal() const { return m_params->sirenSoundTypeDefVal; }
    int getSirenSoundTypeMinVal() const { return m_params->sirenSoundTypeMinVal; }
    int getSirenSoundTypeMaxVal() const { return m_params->sirenSoundTypeMaxVal; }
    int getSirenVolumeDefVal() const { return m_params->sirenVolumeDefVal; }
    // The member behind this has no Q_PROPERTY in ZDParameters, unlike the siren volume and sound
    // type, so QML needs the slot.
    bool getSirenCorrelationDefVal() const { return m_params->sirenCorrelationDefVal; }
    int getSirenVolumeMaxVal() const { return m_params->sirenVolumeMaxVal; }
    int getSirenVolumeMinVal() const { return m_params->sirenVolumeMinVal; }
    bool getPrinterStatDefVal() const { return m_params->printerStatDefVal; }
    // Gives the same member as getPrinterStatDefVal(): the stored default, not the state of a
    // connected printer.
    bool getPrinterStat() const { return m_params->printerStatDefVal; }
    int getPrinterParityDefVal() const { return m_params->printerParityDefVal; }
    int getPrinterBaudDefVal() const { return m_params->printerBaudDefVal; }
    bool getSirenPhaseStatDefVal() const { return m_params->sirenPhaseStatDefVal; }
    bool getSerialNumbersCheckStatDefVal() const { return m_params->serialNumbersCheckStatDefVal; }
    // The member is spelled failureIvalidResponseTime while the slot says Invalid. The Q_PROPERTY
    // of ZDParameters uses the member's spelling, so correcting it there also changes the name QML
    // sees.
    int getFailureInvalidResponseTimeDefVal() const { return m_params->failureIvalidResponseTimeDefVal; }
    int getFailureInvalidResponseTimeMaxVal() const { return m_params->failureIvalidResponseTimeMaxVal; }
    int getFailureInvalidResponseTimeMinVal() const { return m_params->failureIvalidResponseTimeMinVal; }
    int getFaultMaintenanceTimeDefVal() const { return m_params->faultMaintenanceTimeDefVal; }
    int getFaultMaintenanceTimeMaxVal() const { return m_params->faultMaintenanceTimeMaxVal; }
    int getFaultMaintenanceTimeMinVal() const { return m_params->faultMaintenanceTimeMinVal; }

    // A fixed limit that neither the settings nor the GenParam table can change.
    int getPlantMaxCPUCount() const { return 64; }
    // The only value offered for this parameter besides its short name getPreAlarmLvl();
    // ZDParameters keeps no minimum or maximum member for it, nor a Q_PROPERTY.
    int getPreAlarmLvlDefVal() const { return m_params->preAlarmLevelDefVal; }
    // The group counts and the two sensitivity flags start from literals in ZDParameters, not from
    // the GenParam table. The direct groups run from 0 to 400 with 300 as the default, so a change
    // to one of the three has to keep minimum <= default <= maximum.
    int getDirectGroupMinCount() const { return m_params->directGroupMinCount; }
    int getDirectGroupMaxCount() const { return m_params->directGroupMaxCount; }
    int getDirectGroupDefCount() const { return m_params->directGroupDefCount; }
    // A member separate from directGroupMaxCount, although both start at 400; changing one leaves
    // the other as it is.
    int getGroupMaxCount() const { return m_params->groupMaxCount; }
    bool getHightSensibilityGroupEnabledDefValue() const { return m_params->hightSensibilityGroupEnabledDefValue; }
    bool getLowSensibilityGroupEnabledDefValue() const { return m_params->lowSensibilityGroupEnabledDefValue; }

    // The same defaults under short names.
    int getPrinterBaudRate() const { return m_params->printerBaudDefVal; }
    // The short names read the very members that the DefVal getters read, so getFlashingStat() and
    // getFlashingStatDefVal() cannot differ. They give the defaults, not the values of an open
    // plant.
    bool getFlashingStat() const { return m_params->flashingStatDefVal; }
    int getSirenDelayTime() const { return m_params->sirenDelayTimeDefVal; }
    bool getDetectorsCheckStat() const { return m_params->detectorsCheckStatDefVal; }
    int getDetectorsCheckTime() const { return m_params->detectorsCheckTimeDefVal; }
    int getAcknowledgementInhibitionTime() const { return m_params->acknowledgementInhibitionTimeDefVal; }
    bool getAutoAcknowledgementStat() const { return m_params->autoAcknowledgementStatDefVal; }
    int getAutoAcknowledgementTime() const { return m_params->autoAcknowledgementTimeDefVal; }
    int getFailureSystemTime() const { return m_params->failureSystemTimeDefVal; }
    bool getDriftAllert() const { return m_params->driftAllertDefVal; }
    bool getSerialNumbersCheckStat() const { return m_params->serialNumbersCheckStatDefVal; }
    int getPreAlarmLvl() const { return m_params->preAlarmLevelDefVal; }
    bool getStoragePrint() const { return m_params->storagePrintDefVal; }
    int getFailureInvalidResponseTime() const { return m_params->failureIvalidResponseTimeDefVal; }
    int getFalseFailureTimeTypeID() const { return m_params->falseFailureTimeTypeIDDefVal; }
    int getOpenCircuitsFailureTime() const { return m_params->openCircuitsFailureTimeDefVal; }
    int getCameraLowValueTimeFailure() const { return m_params->cameraLowValueTimeFailureDefVal; }
    int getFaultMaintenanceTime() const { return m_params->faultMaintenanceTimeDefVal; }
    bool getSirenCorrelation() const { return m_params->sirenCorrelationDefVal; }
    int getSirenSoundType() const { return m_params->sirenSoundTypeDefVal; }
    int getSirenVolume() const { return m_params->sirenVolumeDefVal; }
    // ZDParameters has no evacuation member of its own for the sound type, so this returns the
    // siren's. If sirenSoundTypeDefVal is 2, both getSirenSoundType() and getEvacSoundType()
    // return 2.
    int getEvacSoundType() const { return m_params->sirenSoundTypeDefVal; }
    // Shares the siren's member in the same way, here for the volume.
    int getEvacSoundVolume() const { return m_params->sirenVolumeDefVal; }
    bool getSirenPhaseStat() const { return m_params->sirenPhaseStatDefVal; }
    int getWalkTest() const { return m_params->walkTestDefVal; }

    int getActiveOutputModuleCount() const { return 0; }
    // Returned by value, so the caller's string stays valid after ZDParameters is gone; QString
    // shares its data, which keeps the copy cheap.
    QString getDefaultFileExtensione() const { return m_params->defaultFileExtension; }
    QString getDefaultFileBinExtensione() const { return m_params->defaultBinExtension; }
    QString getLastFilePath() const { return m_params->lastFilePath; }

    // Passed on even when the name is unchanged, and ZDParameters then writes the key again; avoid
    // calling it in a tight loop.
    void setLastFilePath(const QString &name) { m_params->setLastFilePath(name); }
    // Order, duplicates and the limit of kMaxRecentFiles are handled by ZDParameters, so callers
    // pass the name without looking through the list first.
    void addToRecentOpenFile(const QString &name) { m_params->addToRecentOpenFile(name); }
    void clearRecentOpenFile() { m_params->clearRecentOpenFile(); }
    // For the stored defaults from here on, setting the value already held does nothing, so a page
    // may hand back all its fields without causing a write for each.
    void setPrinterStat(bool val) { m_params->setPrinterStat(val); }
    void setEvacSoundVolume(int val) { m_params->setEvacSoundVolume(val); }
    void setEvacSoundType(int val) { m_params->setEvacSoundType(val); }
    void setSirenVolume(int val) { m_params->setSirenVolume(val); }
    void setSirenCorrelation(bool val) { m_params->setSirenCorrelation(val); }
    void setSirenSoundType(int val) { m_params->setSirenSoundType(val); }
    void setFaultMaintenanceTime(int val) { m_params->setFaultMaintenanceTime(val); }
    void setCameraLowValueTimeFailure(int val) { m_params->setCameraLowValueTimeFailure(val); }
    void setOpenCircuitsFailureTime(int val) { m_params->setOpenCircuitsFailureTime(val); }
    void setFalseFailureTimeTypeID(int val) { m_params->setFalseFailureTimeTypeID(val); }
    void setFailureInvalidResponseTime(int val) { m_params->setFailureInvalidResponseTime(val); }
    void setPreAlarmLvl(int val) { m_params->setPreAlarmLvl(val); }
    void setPrinterParity(int val) { m_params->setPrinterParity(val); }
    void setPrinterBaudRate(int val) { m_params->setPrinterBaudRate(val); }
    void setWalkTest(int val) { m_params->setWalkTest(val); }
    // The number is passed on as it comes. The range that a page should offer is given by
    // getSirenDelayTimeMinVal() and getSirenDelayTimeMaxVal().
    void setSirenDelayTime(int val) { m_params->setSirenDelayTime(val); }
    // Any value but 0 is "on".
    void setDetectorsCheckStat(int val) { m_params->setDetectorsCheckStat(val != 0); }
    void setDetectorsCheckTime(int val) { m_params->setDetectorsCheckTime(val); }
    void setAcknowledgementInhibitionTime(int val) { m_params->setAcknowledgementInhibitionTime(val); }
    void setAutoAcknowledgementStat(bool val) { m_params->setAutoAcknowledgementStat(val); }
    void setAutoAcknowledgementTime(int val) { m_params->setAutoAcknowledgementTime(val); }
    void setFailureSystemTime(int val) { m_params->setFailureSystemTime(val); }
    void setDriftAllert(bool val) { m_params->setDriftAllert(val); }
    void setSerialNumbersCheckStat(bool val) { m_params->setSerialNumbersCheckStat(val); }
    void setStoragePrint(bool val) { m_params->setStoragePrint(val); }
    void setFlashingStat(bool val) { m_params->setFlashingStat(val); }
    void setSirenPhaseStat(bool val) { m_params->setSirenPhaseStat(val); }
    // Has no short name, unlike the setters above; its counterpart is
    // getSirenInstantActivationDefVal().
    void setSirenInstantActivationDefVal(bool val) { m_params->setSirenInstantActivationDefVal(val); }
    void setAlertAgainstObsoletePlantFileVersion(bool val) { m_params->setAlertAgainstObsoletePlantFileVersion(val); }

    // Differs only by the case of its first letter from the static GetActualLanguage(). This one
    // uses the reference the object already holds.
    QString getActualLanguage() const { return m_params->actualLanguage; }
    void setActualLanguage(const QString &name) { m_params->setActualLanguage(name); }
    uint getMxAreasCount() const { return m_params->mxAreasCount; }
    uint getMxRepeatersCount() const { return m_params->mxRepeatersCount; }
    QString getCSVToken() const { return m_params->csvToken; }
    bool getAlertAgainstObsoletePlantFileVersion() const { return m_params->alertAgainstObsoletePlantFileVersion; }
    // Gives a list of its own to the caller, which a later clearRecentOpenFile() does not empty.
    QStringList recentFilesName() const { return m_params->recentFilesName(); }

    // Each through a reference of its own for the time of the call.
    static QString GetActualLanguage();
    // When nothing else holds a reference, a static call builds ZDParameters, reads the settings
    // and destroys it again. Code that asks repeatedly does better with an object of its own.
    static QStringList RecentFilesName();
    static void ClearRecentOpenFile();

    void SaveApplicationFontFamilyName(const QString &name) { m_params->SaveApplicationFontFamilyName(name); }
    QString GetApplicationFontFamilyName() const { return m_params->GetApplicationFontFamilyName(); }

private:
    // Set once by the constructor and kept alive by the count, not owned through this pointer.
    // QObject forbids copying, so no second object can share this reference and release it twice.
    ZDParameters *m_params;
};
