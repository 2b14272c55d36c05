// The CSV files that belong to the plant itself: the CPU list and the general parameters.
#include "cpusystem.h"
#include "plant.h"

#include "csvfile.h"
#include "zdlib.h"

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString enabledText(bool on)
{
    return on ? qtTrId("STR_ENABLED") : qtTrId("STR_DISABLED");
}

} // namespace

bool CPUSystem::exportCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    csv.writeRow({qtTrId("CSV_CPUINDEX"), qtTrId("CSV_CPUSTAT"), qtTrId("CSV_CPUDESCRIPTION"),
                  qtTrId("CSV_CPULINECOUNT"), qtTrId("CSV_SIBTYPE"), qtTrId("CSV_SIBRSADDRESS"),
                  qtTrId("CSV_SIBADDRESS"), qtTrId("CSV_SIBNETMASK"), qtTrId("CSV_SIBNETGATEWAY")},
                 CsvFile::Separator);
    const int perLib = ZDLib::loopsPerBoard();
    for (int i = 0; i < count(); ++i) {
        const CPUDevice &cpu = m_cpus[size_t(i)];
        const bool sib = cpu.sib().sibEnabled();
        csv.writeRow({QString::number(cpu.number()), flag(cpu.isEnabled()), cpu.description(),
                      QString::number(cpu.getActiveLibCount() * perLib), enabledText(sib),
                      sib ? QString::number(cpu.sib().rsAddress()) : QString(), sib ? getSIBIPAddr(i) : QString(),
                      sib ? getSIBNetMask(i) : QString(), sib ? getSIBGateway(i) : QString()},
                     CsvFile::Separator);
    }
    return csv.close();
}

bool Plant::exportParametersCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    const auto line = [&csv](const char *label, const QString &value) { csv.writeRow({qtTrId(label), value}); };
    const auto number = [&line](const char *label, int value) { line(label, QString::number(value)); };
    const auto onOff = [&line](const char *label, bool value) { line(label, flag(value)); };

    line(QT_TRID_NOOP("CSV_DESCRIPTION"), description);
    onOff(QT_TRID_NOOP("CSV_PRINTERSTAT"), printerStat);
    if (printerStat) {
        line(QT_TRID_NOOP("CSV_PRINTER_PARITY"), getPrinterParityStr());
        number(QT_TRID_NOOP("CSV_PRINTER_BAUD_RATE"), printerBaudRate);
    }
    number(QT_TRID_NOOP("CSV_WALKTEST"), walkTest);
    number(QT_TRID_NOOP("CSV_WALKTESTCPUID"), walkTestCPUID);
    number(QT_TRID_NOOP("CSV_WALKTESTLOOPID"), walkTestLoopID);
    number(QT_TRID_NOOP("CSV_WALKTESTMODULEID"), walkTestModuleID);
    number(QT_TRID_NOOP("CSV_WALKTESTSUBID"), walkTestSubID);
    onOff(QT_TRID_NOOP("CSV_FLASHINGSTAT"), flashingStat);
    line(QT_TRID_NOOP("CSV_SIRENINSTANTACTIVATION"), enabledText(sirenInstantActivation));
    if (!sirenInstantActivation)
        number(QT_TRID_NOOP("CSV_SIRENDELAYTIME"), sirenDelayTime);
    onOff(QT_TRID_NOOP("CSV_DETECTORSCHECKSTAT"), detectorsCheckStat);
    number(QT_TRID_NOOP("CSV_DETECTORSCHECKTIME"), detectorsCheckTime);
    number(QT_TRID_NOOP("CSV_ACKNOWLEDGEMENTINHIBITIONTIME"), acknowledgementInhibitionTime);
    onOff(QT_TRID_NOOP("CSV_AUTOACKNOWLEDGEMENTSTAT"), autoAcknowledgementStat);
    number(QT_TRID_NOOP("CSV_AUTOACKNOWLEDGEMENTTIME"), autoAcknowledgementTime);
    number(QT_TRID_NOOP("CSV_FAILURESYSTEMTIME"), failureSystemTime);
    onOff(QT_TRID_NOOP("CSV_DRIFTALLERT"), driftAllert);
    onOff(QT_TRID_NOOP("CSV_SERIALNUMBERSCHECKSTAT"), serialNumbersCheckStat);
    number(QT_TRID_NOOP("PRE_ALARM_LVL_PAR_LBL"), preAlarmLvl);
    onOff(QT_TRID_NOOP("CSV_STORAGEPRINT"), storagePrint);
    number(QT_TRID_NOOP("CSV_FAILUREIVALIDRESPONSETIME"), failureIvalidResponseTime);
    number(QT_TRID_NOOP("CSV_FALSEFAILURETIMETYPEID"), falseFailureTimeTypeID);
    number(QT_TRID_NOOP("CSV_OPENCIRCUITSFAILURETIME"), openCircuitsFailureTime);
    number(QT_TRID_NOOP("CSV_CAMERALOWVALUETIMEFAILURE"), cameraLowValueTimeFailure);
    number(QT_TRID_NOOP("CSV_FAULTMAINTENANCETIME"), faultMaintenanceTime);
    onOff(QT_TRID_NOOP("SIRENE_CORRELATION_ENABLED"), sirenCorrelation);
    number(QT_TRID_NOOP("CSV_SIRENSOUNDTYPE"), sirenSoundType);
    number(QT_TRID_NOOP("CSV_SIRENVOLUME"), sirenVolume);
    number(QT_TRID_NOOP("CSV_EVACSOUNDTYPE"), evacSoundType);
    number(QT_TRID_NOOP("CSV_EVACSOUNDVOLUME"), evacSoundVolume);
    onOff(QT_TRID_NOOP("CSV_SIRENPHASESTAT"), sirenPhaseStat);
    // Relays in the order of getReleValue: All, U1, U2, FU1, FU2.
    const char *const relays[] = {QT_TRID_NOOP("RLALLEnabled"), QT_TRID_NOOP("RLU1Enabled"),
                                  QT_TRID_NOOP("RLU2Enabled"), QT_TRID_NOOP("RLFU1Enabled"),
                                  QT_TRID_NOOP("RLFU2Enabled")};
    for (int which = 0; which < 5; ++which)
        line(relays[which], getReleValue(which));
    return csv.close();
}
