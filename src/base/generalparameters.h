// The general parameters of a plant, one line each: the plant's field, the settings key of its
// stored default, its default, the range the pages offer, the label of the exports and its place
// in the panel-wide record. The plant, the settings, the transfer to the image and back, the CSV
// file, the report and the pages all read them here.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <type_traits>

#include "KRData/krxprog.h"

namespace GenParam {

// X(id, field, type, key, default, range, label, record, flags)
//   id       also the stem of the plant's getter and setter (getFaultMaintenanceTime)
//   field    the plant's field, property and QML name; its change signal is field + "Changed"
//   type     bool or int
//   key      settings key of the stored default; nullptr when none is kept
//   default  of a new plant without stored defaults; sameAs(id): that parameter's default,
//            stored default and range
//   range    what the pages offer: range(minimum, maximum), range(field) for the values a field of
//            the record keeps, or NO_RANGE
//   label    translation id in the CSV file and the report; nullptr when not exported
//   record   place in the panel-wide record (KRData::krx::field); NO_FIELD when not stored there,
//            or stored by the transfer itself (the printer's parity and rate, while it is on)
//   flags    Logged, Inverted, FixedDefault, AbsentKeyOn (below)
#define TESSIVO_GENERAL_PARAMETERS(X)                                                                                 \
    X(DriftAllert, driftAllert, bool, "genParameters/DriftAllertDefVal", false, NO_RANGE,                             \
      QT_TRID_NOOP("CSV_DRIFTALLERT"), krx::field::bit(krx::OFF_OPTIONS1, 4), 0)                                      \
    X(StoragePrint, storagePrint, bool, "genParameters/StoragePrintDefVal", false, NO_RANGE,                          \
      QT_TRID_NOOP("CSV_STORAGEPRINT"), krx::field::bit(krx::OFF_OPTIONS1, 5), Logged)                                \
    X(WalkTest, walkTest, int, "genParameters/WalkTestDefVal", 0, NO_RANGE, QT_TRID_NOOP("CSV_WALKTEST"),             \
      krx::field::WALK_TEST_MODE, 0)                                                                                  \
    X(FlashingStat, flashingStat, bool, "genParameters/FlashingStatDefVal", false, NO_RANGE,                          \
      QT_TRID_NOOP("CSV_FLASHINGSTAT"), krx::field::bit(krx::OFF_OPTIONS1, 1), Logged)                                \
    X(SirenInstantActivation, sirenInstantActivation, bool, "genParameters/SirenInstantActivationDefVal", true,       \
      NO_RANGE, QT_TRID_NOOP("CSV_SIRENINSTANTACTIVATION"), krx::field::bit(krx::OFF_OPTIONS3, 3), Inverted)          \
    X(SirenDelayTime, sirenDelayTime, int, "genParameters/SirenDelayTimeDefVal", 0, range(0, 600),                    \
      QT_TRID_NOOP("CSV_SIRENDELAYTIME"), krx::field::word(4), Logged)                                                \
    X(AllarmsTxDelayTime, allarmsTxDelayTime, int, "genParameters/AllarmsTxDelayTimeDefVal", 0, range(0, 600),        \
      nullptr, NO_FIELD, Logged)                                                                                      \
    X(EvacuationChecks, evacuationChecks, bool, "genParameters/EvacuationChecksDefVal", false, NO_RANGE,              \
      nullptr, NO_FIELD, Logged)                                                                                      \
    X(AcknowledgementInhibitionTime, acknowledgementInhibitionTime, int,                                              \
      "genParameters/AcknowledgementInhibitionTimeDefVal", 0, range(0, 255),                                          \
      QT_TRID_NOOP("CSV_ACKNOWLEDGEMENTINHIBITIONTIME"), krx::field::time(6), Logged)                                 \
    X(AutoAcknowledgementStat, autoAcknowledgementStat, bool, "genParameters/AutoAcknowledgementStatDefVal",          \
      false, NO_RANGE, QT_TRID_NOOP("CSV_AUTOACKNOWLEDGEMENTSTAT"), krx::field::bit(krx::OFF_OPTIONS1, 3),            \
      Logged)                                                                                                         \
    X(AutoAcknowledgementTime, autoAcknowledgementTime, int, "genParameters/AutoAcknowledgementTimeDefVal", 0,        \
      range(0, 2040), QT_TRID_NOOP("CSV_AUTOACKNOWLEDGEMENTTIME"), krx::field::word(3), Logged)                       \
    X(FailureSystemTime, failureSystemTime, int, "genParameters/FailureSystemTimeDefVal", 0, range(0, 300),           \
      QT_TRID_NOOP("CSV_FAILURESYSTEMTIME"), krx::field::word(1), Logged)                                             \
    X(FailureTxTime, failureTxTime, int, "genParameters/FailureTxTimeDefVal", 0, range(0, 600), nullptr,              \
      NO_FIELD, Logged)                                                                                               \
    X(DetectorsCheckStat, detectorsCheckStat, bool, "genParameters/DetectorsCheckStatDefVal", false, NO_RANGE,        \
      QT_TRID_NOOP("CSV_DETECTORSCHECKSTAT"), krx::field::bit(krx::OFF_OPTIONS1, 0), Logged)                          \
    X(DetectorsCheckTime, detectorsCheckTime, int, "genParameters/DetectorsCheckTimeDefVal", 0, range(0, 50),         \
      QT_TRID_NOOP("CSV_DETECTORSCHECKTIME"), krx::field::word(2), Logged)                                            \
    X(FalseFailureTimeTypeID, falseFailureTimeTypeID, int, "genParameters/FalseFailureTimeTypeIDDefVal", 8,           \
      range(1, 30), QT_TRID_NOOP("CSV_FALSEFAILURETIMETYPEID"), krx::field::time(2), Logged)                          \
    X(OpenCircuitsFailureTime, openCircuitsFailureTime, int, "genParameters/OpenCircuitsFailureTimeDefVal", 10,       \
      range(1, 30), QT_TRID_NOOP("CSV_OPENCIRCUITSFAILURETIME"), krx::field::time(3), Logged)                         \
    X(CameraLowValueTimeFailure, cameraLowValueTimeFailure, int,                                                      \
      "genParameters/CameraLowValueTimeFailureDefVal", 20, range(1, 30),                                              \
      QT_TRID_NOOP("CSV_CAMERALOWVALUETIMEFAILURE"), krx::field::time(4), Logged)                                     \
    X(SirenSoundType, sirenSoundType, int, "genParameters/SirenSoundTypeDefVal", 1, range(1, 33),                     \
      QT_TRID_NOOP("CSV_SIRENSOUNDTYPE"), krx::field::SIREN_TONE, Logged)                                             \
    X(SirenVolume, sirenVolume, int, "genParameters/SirenVolumeDefVal", 1, range(1, 4),                               \
      QT_TRID_NOOP("CSV_SIRENVOLUME"), krx::field::SIREN_VOLUME, Logged)                                              \
    X(PrinterStat, printerStat, bool, "genParameters/PrinterStatDefVal", false, NO_RANGE,                             \
      QT_TRID_NOOP("CSV_PRINTERSTAT"), krx::field::PRINTER_PRESENT, Logged)                                           \
    X(PrinterParity, printerParity, int, "genParameters/PrinterParityDefVal", 0, NO_RANGE,                            \
      QT_TRID_NOOP("CSV_PRINTER_PARITY"), NO_FIELD, Logged)                                                           \
    X(PrinterBaudRate, printerBaudRate, int, "genParameters/PrinterBaudRateDefVal", 9600, NO_RANGE,                   \
      QT_TRID_NOOP("CSV_PRINTER_BAUD_RATE"), NO_FIELD, Logged)                                                        \
    X(SirenPhaseStat, sirenPhaseStat, bool, "genParameters/SirenPhaseStatDefVal", false, NO_RANGE,                    \
      QT_TRID_NOOP("CSV_SIRENPHASESTAT"), krx::field::bit(krx::OFF_OPTIONS2, 2), Logged)                              \
    X(SerialNumbersCheckStat, serialNumbersCheckStat, bool, "genParameters/SerialNumbersCheckStatDefVal",             \
      false, NO_RANGE, QT_TRID_NOOP("CSV_SERIALNUMBERSCHECKSTAT"), krx::field::bit(krx::OFF_OPTIONS2, 3),             \
      Logged)                                                                                                         \
    X(FailureInvalidResponseTime, failureIvalidResponseTime, int,                                                     \
      "genParameters/FailureIvalidResponseTimeDefVal", 5, range(1, 30),                                               \
      QT_TRID_NOOP("CSV_FAILUREIVALIDRESPONSETIME"), krx::field::time(1), Logged)                                     \
    X(FaultMaintenanceTime, faultMaintenanceTime, int, "genParameters/FaultMaintenanceTimeDefVal", 216,               \
      range(1, 216), QT_TRID_NOOP("CSV_FAULTMAINTENANCETIME"), krx::field::time(5), Logged)                           \
    X(PreAlarmLvl, preAlarmLvl, int, "genParameters/PreAlarmLevelDefVal", 70, range(krx::field::GENERAL_LEVEL),       \
      QT_TRID_NOOP("PRE_ALARM_LVL_PAR_LBL"), krx::field::GENERAL_LEVEL, FixedDefault)                                 \
    X(SirenCorrelation, sirenCorrelation, bool, "genParameters/SirenCorrelationDefVal", false, NO_RANGE,              \
      QT_TRID_NOOP("SIRENE_CORRELATION_ENABLED"), krx::field::bit(krx::OFF_OPTIONS2, 1), AbsentKeyOn)                 \
    X(EvacSoundType, evacSoundType, int, nullptr, sameAs(SirenSoundType), NO_RANGE,                                   \
      QT_TRID_NOOP("CSV_EVACSOUNDTYPE"), krx::field::EVAC_TONE, 0)                                                    \
    X(EvacSoundVolume, evacSoundVolume, int, nullptr, sameAs(SirenVolume), NO_RANGE,                                  \
      QT_TRID_NOOP("CSV_EVACSOUNDVOLUME"), krx::field::EVAC_VOLUME, 0)                                                \
    X(SirenReactMode, sirenReactMode, bool, nullptr, true, NO_RANGE, nullptr,                                         \
      krx::field::bit(krx::OFF_OPTIONS2, 0), FixedDefault)

namespace krx = KRData::krx;

enum Id : int {
#define TESSIVO_GENERAL_PARAMETER_ID(id, ...) id,
    TESSIVO_GENERAL_PARAMETERS(TESSIVO_GENERAL_PARAMETER_ID)
#undef TESSIVO_GENERAL_PARAMETER_ID
    Count
};

enum Flag : unsigned {
    Logged = 0x01,       // the plant's setter writes the new value to the debug log
    Inverted = 0x02,     // a flag that the record holds as its opposite
    FixedDefault = 0x04, // a new plant takes the default above, whatever is stored
    AbsentKeyOn = 0x08,  // read as true when its key is absent
};

struct Range {
    int minimum;
    int maximum;
    bool valid;
};
constexpr Range range(int minimum, int maximum) { return {minimum, maximum, true}; }
// The values a field of the record keeps.
constexpr Range range(const KRData::Field &f) { return {int(f.lowest), int(f.highest), true}; }
inline constexpr Range NO_RANGE{0, 0, false};

// A default of its own, or the one of another parameter.
struct Default {
    constexpr Default(int v) : value(v) {}
    int value;
    int sameAs = -1;
};
constexpr Default sameAs(Id other)
{
    Default d(0);
    d.sameAs = other;
    return d;
}

inline constexpr KRData::Field NO_FIELD{0, 0, 0, 0};

struct Parameter {
    Id id;
    const char *name;
    bool isBool;
    const char *key;
    Default def;
    Range range;
    const char *label;
    KRData::Field record;
    unsigned flags;
};

inline constexpr Parameter kParameters[] = {
#define TESSIVO_GENERAL_PARAMETER_ROW(id, field, type, key, def, range, label, record, flags)                  \
    {id, #field, std::is_same<type, bool>::value, key, def, range, label, record, flags},
    TESSIVO_GENERAL_PARAMETERS(TESSIVO_GENERAL_PARAMETER_ROW)
#undef TESSIVO_GENERAL_PARAMETER_ROW
};
static_assert(sizeof(kParameters) / sizeof(kParameters[0]) == Count, "one row per id");

constexpr const Parameter &parameter(Id id) { return kParameters[id]; }

// The parameter whose default, stored default and range this one takes (itself unless sameAs).
constexpr Id origin(Id id)
{
    return parameter(id).def.sameAs < 0 ? id : Id(parameter(id).def.sameAs);
}

constexpr int defaultValue(Id id) { return parameter(origin(id)).def.value; }
constexpr Range rangeOf(Id id) { return parameter(origin(id)).range; }
constexpr bool hasRecordField(Id id) { return parameter(id).record.width != 0; }

// The parameter of a field name; nullptr for none.
const Parameter *find(const QString &name);

// The plant's value of a parameter as stored in its record field (Inverted flags turned over),
// and back.
constexpr uint32_t toRecord(Id id, int value)
{
    return (parameter(id).flags & Inverted) ? uint32_t(value == 0) : uint32_t(value);
}
constexpr int fromRecord(Id id, uint32_t stored)
{
    return (parameter(id).flags & Inverted) ? int(stored == 0) : int(stored);
}

} // namespace GenParam

// The table for the pages, as the QML singleton "GeneralParameters" of module com.config 0.1:
// defaultValue, minimum and maximum of a parameter by its field name. An unknown name is logged
// and answers undefined.
class GeneralParameterTable : public QObject
{
    Q_OBJECT

public:
    explicit GeneralParameterTable(QObject *parent = nullptr);

    Q_INVOKABLE QVariant defaultValue(const QString &name) const;
    Q_INVOKABLE QVariant minimum(const QString &name) const;
    Q_INVOKABLE QVariant maximum(const QString &name) const;

    static void registerQmlType();

private:
    const GenParam::Parameter *lookUp(const QString &name, bool needsRange) const;
};
