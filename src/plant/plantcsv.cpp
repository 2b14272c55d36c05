// The CSV files that belong to the plant itself: the CPU list and the general parameters.
#include "cpusystem.h"
#include "plant.h"

#include "csvfile.h"
#include "zdlib.h"

namespace {

// Written untranslated, so a 0/1 cell reads the same in whatever language the labels are.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Translated at the moment of the call, so the cell text follows the language loaded during the
// export.
QString enabledText(bool on)
{
    return on ? qtTrId("STR_ENABLED") : qtTrId("STR_DISABLED");
}

} // namespace

// Writes a header row, then a row for each CPU in list order, disabled ones included. Returns
// false when the file does not open, otherwise the result of close().
bool CPUSystem::exportCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    // The nine titles pair by position with the nine cells written in the loop below; a column
    // added or moved here needs the same change there.
    csv.writeRow({qtTrId("CSV_CPUINDEX"), qtTrId("CSV_CPUSTAT"), qtTrId("CSV_CPUDESCRIPTION"),
                  qtTrId("CSV_CPULINECOUNT"), qtTrId("CSV_SIBTYPE"), qtTrId("CSV_SIBRSADDRESS"),
                  qtTrId("CSV_SIBADDRESS"), qtTrId("CSV_SIBNETMASK"), qtTrId("CSV_SIBNETGATEWAY")},
                 CsvFile::Separator);
    const int perLib = ZDLib::loopsPerBoard();
    for (int i = 0; i < count(); ++i) {
        const CPUDevice &cpu = m_cpus[size_t(i)];
        const bool sib = cpu.sib().sibEnabled();
        // The line count is derived, not stored: 3 active LIBs at 2 loops per LIB would give 6.
        // With the SIB disabled its four detail cells stay empty but are still written, which
        // keeps the row at nine cells. The SIB getters take the list index i, while the first cell
        // shows the CPU's own number.
        csv.writeRow({QString::number(cpu.number()), flag(cpu.isEnabled()), cpu.description(),
                      QString::number(cpu.getActiveLibCount() * perLib), enabledText(sib),
                      sib ? QString::number(cpu.sib().rsAddress()) : QString(), sib ? getSIBIPAddr(i) : QString(),
                      sib ? getSIBNetMask(i) : QString(), sib ? getSIBGateway(i) : QString()},
                     CsvFile::Separator);
    }
    return csv.close();
}

// Writes one label and value pair per row. Some rows depend on the settings, so a parameter's row
// position is not fixed and only its label identifies it.
bool Plant::exportParametersCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    // Takes a translation id, not display text; QT_TRID_NOOP at the callers only marks the id for
    // extraction, and the lookup happens here.
    const auto line = [&csv](const char *label, const QString &value) { csv.writeRow({qtTrId(label), value}); };
    const auto number = [&line](const char *label, int value) { line(label, QString::number(value)); };
    // A parameter of the table under its label: a flag as 0 or 1, a number in decimal.
    const auto param = [this, &line](GenParam::Id id) {
        const int value = parameter(id);
        // Any non-zero flag comes out as 1, so a stored 2 gives 1 for a flag but 2 for a number.
        line(GenParam::parameter(id).label, GenParam::parameter(id).isBool ? flag(value != 0) : QString::number(value));
    };

    line(QT_TRID_NOOP("CSV_DESCRIPTION"), description);
    param(GenParam::PrinterStat);
    if (printerStat) {
        line(GenParam::parameter(GenParam::PrinterParity).label, getPrinterParityStr());
        param(GenParam::PrinterBaudRate);
    }
    param(GenParam::WalkTest);
    number(QT_TRID_NOOP("CSV_WALKTESTCPUID"), walkTestCPUID);
    number(QT_TRID_NOOP("CSV_WALKTESTLOOPID"), walkTestLoopID);
    number(QT_TRID_NOOP("CSV_WALKTESTMODULEID"), walkTestModuleID);
    number(QT_TRID_NOOP("CSV_WALKTESTSUBID"), walkTestSubID);
    param(GenParam::FlashingStat);
    // Bypasses param because this flag is written as enabled/disabled text; the delay row follows
    // only when instant activation is off.
    line(GenParam::parameter(GenParam::SirenInstantActivation).label, enabledText(sirenInstantActivation));
    if (!sirenInstantActivation)
        param(GenParam::SirenDelayTime);
    for (GenParam::Id id : {GenParam::DetectorsCheckStat, GenParam::DetectorsCheckTime,
                            GenParam::AcknowledgementInhibitionTime, GenParam::AutoAcknowledgementStat,
                            GenParam::AutoAcknowledgementTime, GenParam::FailureSystemTime, GenParam::DriftAllert,
                            GenParam::SerialNumbersCheckStat, GenParam::PreAlarmLvl, GenParam::StoragePrint,
                            GenParam::FailureInvalidResponseTime, GenParam::FalseFailureTimeTypeID,
                            GenParam::OpenCircuitsFailureTime, GenParam::CameraLowValueTimeFailure,
                            GenParam::FaultMaintenanceTime, GenParam::SirenCorrelation, GenParam::SirenSoundType,
                            GenParam::SirenVolume, GenParam::EvacSoundType, GenParam::EvacSoundVolume,
                            GenParam::SirenPhaseStat})
        param(id);
    // Relays in the order of getReleValue: All, U1, U2, FU1, FU2.
    const char *const relays[] = {QT_TRID_NOOP("RLALLEnabled"), QT_TRID_NOOP("RLU1Enabled"),
                                  QT_TRID_NOOP("RLU2Enabled"), QT_TRID_NOOP("RLFU1Enabled"),
                                  QT_TRID_NOOP("RLFU2Enabled")};
    // The index selects both label and value, so 3 pairs RLFU1Enabled with getReleValue(3); the
    // bound must match the array's length.
    for (int which = 0; which < 5; ++which)
        line(relays[which], getReleValue(which));
    return csv.close();
}
