// The plant's general parameters: setters, relay and parity texts, debug listing.
#include "plant.h"

#include <QDebug>

namespace {

QString valueText(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

QString valueText(int v)
{
    return QString::number(v);
}

QString valueText(uint v)
{
    return QString::number(v);
}

// Setters that trace their argument do so before comparing, so also when nothing changes.
template <typename T>
void logValue(T v)
{
    qDebug().noquote() << valueText(v);
}

// Texts of the controlled relays (no, diode, resistor) and of the function relays.
QString controlledRelayText(int value)
{
    switch (value) {
    case 0:
        return qtTrId("ReleCONTROLLEDNO");
    case 1:
        return qtTrId("ReleCONTROLLEDDIODE");
    default:
        return qtTrId("ReleCONTROLLEDRESISTOR");
    }
}

QString functionRelayText(int value)
{
    switch (value) {
    case 0:
        return qtTrId("ReleFNessuno");
    case 1:
        return qtTrId("ReleFExclusion");
    case 2:
        return qtTrId("ReleFGuasto");
    case 3:
        return qtTrId("ReleFEvac");
    case 4:
        return qtTrId("ReleFAllarme");
    case 5:
        return qtTrId("ReleFPreAllarme");
    default: // 6, and whatever lies outside the codes
        return qtTrId("ReleFSirena");
    }
}

} // namespace

template <typename T>
bool Plant::changeParameter(T &field, T value, void (Plant::*changed)())
{
    if (field == value)
        return false;
    field = value;
    setModified(MOD_PARAMETERS);
    emit(this->*changed)();
    return true;
}

bool Plant::changeRelay(int &field, int value, void (Plant::*changed)(int))
{
    if (field == value)
        return false;
    field = value;
    // A relay is a parameter like the others: an edit of relays alone must be saved too.
    setModified(MOD_PARAMETERS);
    emit(this->*changed)(value);
    return true;
}

bool Plant::changeWalkTestId(int &field, int value, void (Plant::*changed)())
{
    logValue(value);
    if (walkTest != 2)
        return false;
    return changeParameter(field, value, changed);
}

bool Plant::set_plantReleAll(int v) { return changeRelay(plantReleAll, v, &Plant::plantReleAllChanged); }
bool Plant::set_plantReleU1(int v) { return changeRelay(plantReleU1, v, &Plant::plantReleU1Changed); }
bool Plant::set_plantReleU2(int v) { return changeRelay(plantReleU2, v, &Plant::plantReleU2Changed); }
bool Plant::set_plantReleFU1(int v) { return changeRelay(plantReleFU1, v, &Plant::plantReleFU1Changed); }
bool Plant::set_plantReleFU2(int v) { return changeRelay(plantReleFU2, v, &Plant::plantReleFU2Changed); }

int Plant::getPassword(uint level) const
{
    return level < uint(kPasswordLevels) ? passwords[level] : kUndefinedPassword;
}

void Plant::setDescription(const QString &d)
{
    if (d == description)
        return;
    qDebug().noquote() << QStringLiteral("setDescription NEW = %1 OLD = %2").arg(d, description);
    changeParameter(description, d, &Plant::descriptionChanged);
}

void Plant::setStoragePrint(bool on)
{
    logValue(on);
    changeParameter(storagePrint, on, &Plant::storagePrintChanged);
}

void Plant::setWalkTest(int type)
{
    if (type == walkTest)
        return;
    walkTest = type;
    walkTestCPUID = walkTestLoopID = walkTestModuleID = walkTestSubID = -1;
    setModified(MOD_PARAMETERS);
    emit walkTestChanged();
}

void Plant::setWalkTestPoint(int cpuIdx, int loopIdx, int moduleIdx, int subIdx)
{
    if (cpuIdx == walkTestCPUID && loopIdx == walkTestLoopID && moduleIdx == walkTestModuleID &&
        subIdx == walkTestSubID)
        return;
    walkTestCPUID = cpuIdx;
    walkTestLoopID = loopIdx;
    walkTestModuleID = moduleIdx;
    walkTestSubID = subIdx;
    setModified(MOD_PARAMETERS);
    emit walkTestChanged();
}

void Plant::setDriftAllert(bool on) { changeParameter(driftAllert, on, &Plant::driftAllertChanged); }

QString Plant::getReleValue(int which) const
{
    switch (which) {
    case 1:
        return controlledRelayText(plantReleU1);
    case 2:
        return controlledRelayText(plantReleU2);
    case 3:
        return functionRelayText(plantReleFU1);
    case 4:
        return functionRelayText(plantReleFU2);
    default:
        return which <= 0 ? controlledRelayText(plantReleAll) : functionRelayText(plantReleAll);
    }
}

void Plant::setWalkTestCPUID(int p) { changeWalkTestId(walkTestCPUID, p, &Plant::walkTestCPUIDChanged); }
void Plant::setWalkTestSubID(int p) { changeWalkTestId(walkTestSubID, p, &Plant::walkTestSubIDChanged); }
void Plant::setWalkTestLoopID(int p) { changeWalkTestId(walkTestLoopID, p, &Plant::walkTestLoopIDChanged); }
void Plant::setWalkTestModuleID(int p) { changeWalkTestId(walkTestModuleID, p, &Plant::walkTestModuleIDChanged); }

void Plant::setFlashingStat(bool p)
{
    logValue(p);
    changeParameter(flashingStat, p, &Plant::flashingStatChanged);
}

void Plant::setSirenInstantActivation(bool p)
{
    changeParameter(sirenInstantActivation, p, &Plant::sirenInstantActivationChanged);
}

void Plant::setSirenDelayTime(int p)
{
    logValue(p);
    changeParameter(sirenDelayTime, p, &Plant::sirenDelayTimeChanged);
}

void Plant::setAllarmsTxDelayTime(int p)
{
    logValue(p);
    changeParameter(allarmsTxDelayTime, p, &Plant::allarmsTxDelayTimeChanged);
}

void Plant::setEvacuationChecks(bool p)
{
    logValue(p);
    changeParameter(evacuationChecks, p, &Plant::evacuationChecksChanged);
}

void Plant::setAcknowledgementInhibitionTime(int p)
{
    logValue(p);
    changeParameter(acknowledgementInhibitionTime, p, &Plant::acknowledgementInhibitionTimeChanged);
}

void Plant::setAutoAcknowledgementStat(bool p)
{
    logValue(p);
    changeParameter(autoAcknowledgementStat, p, &Plant::autoAcknowledgementStatChanged);
}

void Plant::setAutoAcknowledgementTime(int p)
{
    logValue(p);
    changeParameter(autoAcknowledgementTime, p, &Plant::autoAcknowledgementTimeChanged);
}

void Plant::setFailureSystemTime(int p)
{
    logValue(p);
    changeParameter(failureSystemTime, p, &Plant::failureSystemTimeChanged);
}

void Plant::setFailureTxTime(int p)
{
    logValue(p);
    changeParameter(failureTxTime, p, &Plant::failureTxTimeChanged);
}

void Plant::setDetectorsCheckStat(bool p)
{
    logValue(p);
    changeParameter(detectorsCheckStat, p, &Plant::detectorsCheckStatChanged);
}

void Plant::setDetectorsCheckTime(int p)
{
    logValue(p);
    changeParameter(detectorsCheckTime, p, &Plant::detectorsCheckTimeChanged);
}

void Plant::setFalseFailureTimeTypeID(int p)
{
    logValue(p);
    changeParameter(falseFailureTimeTypeID, p, &Plant::falseFailureTimeTypeIDChanged);
}

void Plant::setOpenCircuitsFailureTime(int p)
{
    logValue(p);
    changeParameter(openCircuitsFailureTime, p, &Plant::openCircuitsFailureTimeChanged);
}

void Plant::setCameraLowValueTimeFailure(int p)
{
    logValue(p);
    changeParameter(cameraLowValueTimeFailure, p, &Plant::cameraLowValueTimeFailureChanged);
}

void Plant::setSirenSoundType(int p)
{
    logValue(p);
    changeParameter(sirenSoundType, p, &Plant::sirenSoundTypeChanged);
}

void Plant::setSirenVolume(int p)
{
    logValue(p);
    changeParameter(sirenVolume, p, &Plant::sirenVolumeChanged);
}

void Plant::setPrinterStat(bool p)
{
    logValue(p);
    changeParameter(printerStat, p, &Plant::printerStatChanged);
}

void Plant::setPrinterParity(int p)
{
    logValue(p);
    changeParameter(printerParity, p, &Plant::printerParityChanged);
}

void Plant::setPrinterBaudRate(int p)
{
    logValue(p);
    changeParameter(printerBaudRate, p, &Plant::printerBaudRateChanged);
}

void Plant::setSirenPhaseStat(bool p)
{
    logValue(p);
    changeParameter(sirenPhaseStat, p, &Plant::sirenPhaseStatChanged);
}

void Plant::setSerialNumbersCheckStat(bool p)
{
    logValue(p);
    changeParameter(serialNumbersCheckStat, p, &Plant::serialNumbersCheckStatChanged);
}

void Plant::setFailureInvalidResponseTime(int val)
{
    logValue(val);
    changeParameter(failureIvalidResponseTime, val, &Plant::failureIvalidResponseTimeChanged);
}

void Plant::setFaultMaintenanceTime(int val)
{
    logValue(val);
    changeParameter(faultMaintenanceTime, val, &Plant::faultMaintenanceTimeChanged);
}

void Plant::setEvacSoundType(int val) { changeParameter(evacSoundType, val, &Plant::evacSoundTypeChanged); }
void Plant::setEvacSoundVolume(int val) { changeParameter(evacSoundVolume, val, &Plant::evacSoundVolumeChanged); }

void Plant::setPassword(uint level, int pwd)
{
    if (level >= uint(kPasswordLevels) || passwords[level] == pwd)
        return;
    passwords[level] = pwd;
    setModified(MOD_PARAMETERS);
}

void Plant::setPreAlarmLvl(int val)
{
    if (uint(val) > uint(kMaxPreAlarmLvl)) // negative values too
        return;
    changeParameter(preAlarmLvl, val, &Plant::preAlarmLvlChanged);
}

void Plant::setSirenReactMode(bool val) { changeParameter(sirenReactMode, val, &Plant::sirenReactModeChanged); }
void Plant::setSirenCorrelation(bool val) { changeParameter(sirenCorrelation, val, &Plant::sirenCorrelationChanged); }

QString Plant::getPrinterParityStr() const
{
    switch (printerParity) {
    case 0:
        return qtTrId("printerParityNone");
    case 1:
        return qtTrId("printerParityOdd");
    case 2:
        return qtTrId("printerParityEven");
    default:
        return qtTrId("STR_UNDEFINED");
    }
}

void Plant::dump() const
{
    const QString lines[] = {
        QStringLiteral("\t********************\t PLANT PARAMETERS \t ***************************"),
        QStringLiteral("\tm_description\t\t= ") + description,
        QStringLiteral("\tdriftAllert\t\t= ") + valueText(driftAllert),
        QStringLiteral("\tplantReleAll\t\t= ") + valueText(plantReleAll),
        QStringLiteral("\tplantReleU1\t\t= ") + valueText(plantReleU1),
        QStringLiteral("\tplantReleU2\t\t= ") + valueText(plantReleU2),
        QStringLiteral("\tplantReleFU1\t\t= ") + valueText(plantReleFU1),
        QStringLiteral("\tplantReleFU2\t\t= ") + valueText(plantReleFU2),
        QStringLiteral("\tstoragePrint\t\t= ") + valueText(storagePrint),
        QStringLiteral("\twalkTest\t\t= ") + valueText(walkTest),
        QStringLiteral("\twalkTestCPUID\t\t= ") + valueText(walkTestCPUID),
        QStringLiteral("\twalkTestLoopID\t\t= ") + valueText(walkTestLoopID),
        QStringLiteral("\twalkTestModuleID\t= ") + valueText(walkTestModuleID),
        QStringLiteral("\twalkTestSubID\t\t= ") + valueText(walkTestSubID),
        QStringLiteral("\tflashingStat\t\t= ") + valueText(flashingStat),
        QStringLiteral("\tsirenInstantActivation\t= ") + valueText(sirenInstantActivation),
        QStringLiteral("\tsirenDelayTime\t\t= ") + valueText(sirenDelayTime),
        QStringLiteral("\tallarmsTxDelayTime\t= ") + valueText(allarmsTxDelayTime),
        QStringLiteral("\tevacuationChecks\t= ") + valueText(evacuationChecks),
        QStringLiteral("\tacknowledgementInhibitionTime\t= ") + valueText(acknowledgementInhibitionTime),
        QStringLiteral("\tautoAcknowledgementStat\t= ") + valueText(autoAcknowledgementStat),
        QStringLiteral("\tautoAcknowledgementTime\t= ") + valueText(autoAcknowledgementTime),
        QStringLiteral("\tfailureSystemTime\t= ") + valueText(failureSystemTime),
        QStringLiteral("\tfailureTxTime\t\t= ") + valueText(failureTxTime),
        QStringLiteral("\tdetectorsCheckStat\t= ") + valueText(detectorsCheckStat),
        QStringLiteral("\tdetectorsCheckTime\t= ") + valueText(detectorsCheckTime),
        QStringLiteral("\tfalseFailureTimeTypeID\t= ") + valueText(falseFailureTimeTypeID),
        QStringLiteral("\topenCircuitsFailureTime\t= ") + valueText(openCircuitsFailureTime),
        QStringLiteral("\tcameraLowValueTimeFailure\t= ") + valueText(cameraLowValueTimeFailure),
        QStringLiteral("\tsirenSoundType\t\t= ") + valueText(sirenSoundType),
        QStringLiteral("\tsirenVolume\t\t= ") + valueText(sirenVolume),
        QStringLiteral("\tevacSoundType\t\t= ") + valueText(evacSoundType),
        QStringLiteral("\tevacSoundVolume\t\t= ") + valueText(evacSoundVolume),
        QStringLiteral("\tpreAlarmLvl\t\t\t= ") + valueText(preAlarmLvl),
        QStringLiteral("\tprinterStat\t\t= ") + valueText(printerStat),
        QStringLiteral("\tprinterParity\t\t\t= ") + valueText(printerParity),
        QStringLiteral("\tprinterBaudRate\t\t= ") + valueText(printerBaudRate),
        QStringLiteral("\tsirenPhaseStat\t\t= ") + valueText(sirenPhaseStat),
        QStringLiteral("\tserialNumbersCheckStat\t= ") + valueText(serialNumbersCheckStat),
        QStringLiteral("\tfailureIvalidResponseTime\t= ") + valueText(failureIvalidResponseTime),
        QStringLiteral("\tfaultMaintenanceTime\t= ") + valueText(faultMaintenanceTime),
        QStringLiteral("\tsirenReactMode \t=") + valueText(sirenReactMode),
        QStringLiteral("\tsirenCorrelation \t=") + valueText(sirenCorrelation),
        QStringLiteral("\tmodificationStat\t= ") + valueText(modificationStat),
        QStringLiteral("\tlastError\t\t= ") + valueText(lastError),
    };
    for (const QString &line : lines)
        qInfo().noquote() << line;
    // The passwords themselves are never written out.
    for (int i = 0; i < kPasswordLevels; ++i)
        if (uint(passwords[i]) <= 99999u)
            qInfo().noquote() << QStringLiteral("\tPassword[%1]: Defined").arg(i);
    qInfo().noquote() << QStringLiteral("\t********************\t ***************** \t ***************************");
}
