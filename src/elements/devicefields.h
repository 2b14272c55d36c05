// The configured fields of a detector or module, one line each: the point's member, its cleared
// value, its place in the device record, the model role and editor of the pages, the column of the
// loop's CSV file and its title. ZDGenericPoint's members, its copy, compare and clear, the record
// transfer, the CSV writer and reader and the point model's roles all read them here.
#pragma once

#include <QString>
#include <QtGlobal>

#include "KRData/deviceprog.h"
#include "pointtype.h"

namespace DeviceField {

// X(member, type, cleared, item, scope, flags, role, editor, column, title, capability)
//   member   the field of ZDGenericPoint (and of each channel)
//   type     bool, int or QString
//   cleared  what a new or cleared point holds
//   item     its place in the device record (KRData::DeviceItem); NONE when the record keeps it
//            otherwise (the CBE formula is compiled into the record) or not at all
//   scope    the points whose record and CSV line hold it (Scope below)
//   flags    NoneIsZero (below) or 0
//   role     the point model's role name; nullptr when the pages do not show it
//   editor   how the pages show and edit it (Editor below)
//   column   column of the loop's CSV file; -1 when not exported
//   title    translation id of the column's title; nullptr when not exported
//   capability  the sub-type capability (CAP_*, pointtype.h) that offers it: a new type of a point
//            keeps the value when both types offer it; 0 when a new type clears it
#define TESSIVO_DEVICE_FIELDS(X)                                                                                    \
    X(description, QString, QString(), NONE, Any, 0, "description", Text, 2, QT_TRID_NOOP("Description"), 0)        \
    X(zone, int, -1, ZONE, Any, DeviceField::NoneIsZero, "areaIndex", Number, 12, QT_TRID_NOOP("areaIndex"), 0)     \
    X(audit, bool, true, AUDIT, Detector, 0, "checkAudit", Check, 4, QT_TRID_NOOP("checkAudit"), CAP_AUDIT)         \
    X(flashing, bool, false, FLASHING, Any, 0, "checkFlashing", Check, 6,                                           \
      QT_TRID_NOOP("checkFlashing"), CAP_FLASHING)                                                                  \
    X(spareFlag1, bool, false, NONE, Any, 0, nullptr, None, -1, nullptr, 0)                                         \
    X(tracking, bool, false, TRACKING, Any, 0, "checkTracking", Check, 5, QT_TRID_NOOP("Tracking"), CAP_TRACKING)   \
    X(omniRadio, bool, false, OMNI_RADIO, Detector, 0, "checkOmniSCtrlDisa", Check, 13,                             \
      QT_TRID_NOOP("checkOmniSCtrlDisa"), CAP_OMNI_RADIO)                                                           \
    X(trackingMod, bool, false, NONE, Any, 0, "checkTrackingMod", Check, -1, nullptr, 0)                            \
    X(flashingMod, bool, false, NONE, Any, 0, "checkFlashingMod", Check, -1, nullptr, 0)                            \
    X(autoSilenceMod, bool, false, AUTO_SILENCE, Module, 0, "checkAutoSilenceMod", Check, -1, nullptr,              \
      CAP_AUTO_SILENCE)                                                                                             \
    X(spareFlag2, bool, false, NONE, Any, 0, nullptr, None, -1, nullptr, 0)                                         \
    X(silenceMod, bool, false, SILENCE, Module, 0, "checkSilenceMod", Check, -1, nullptr, CAP_SILENCE)              \
    X(sensNormal, int, 1, SENS_NORMAL, DetectorSensitivity, 0, "sensNormal", Number, 9,                             \
      QT_TRID_NOOP("normalSensibility"), CAP_SENSITIVITY)                                                           \
    X(sensLow, int, 1, SENS_LOW, DetectorSensitivity, 0, "sensLow", Number, 8,                                      \
      QT_TRID_NOOP("lowSensibility"), CAP_SENSITIVITY)                                                              \
    X(sensHigh, int, 1, SENS_HIGH, DetectorSensitivity, 0, "sensHigh", Number, 10,                                  \
      QT_TRID_NOOP("highSensibility"), CAP_SENSITIVITY)                                                             \
    X(spareText1, QString, QString(), NONE, Any, 0, nullptr, None, -1, nullptr, 0)                                  \
    X(spareText2, QString, QString(), NONE, Any, 0, nullptr, None, -1, nullptr, 0)                                  \
    X(cbeFormula, QString, QString(), NONE, Any, 0, "cbe", Formula, 11, QT_TRID_NOOP("FormulaCBE"), 0)              \
    X(spareText3, QString, QString(), NONE, Any, 0, nullptr, None, -1, nullptr, 0)                                  \
    X(alarmLevel, int, 0, ALARM_LEVEL, DetectorLevel, 0, "alertLevelOMNI", Level, 7,                                \
      QT_TRID_NOOP("AlertLevel"), CAP_ALARM_LEVEL)                                                                  \
    X(fastInput1, int, 0, FAST_INPUT_1, TorvaInput, DeviceField::NoneIsZero, "fastInputDev1", Address, 14,          \
      QT_TRID_NOOP("CSV_TORVA_INPUT_DEV1"), 0)                                                                      \
    X(fastInput2, int, 0, FAST_INPUT_2, TorvaInput, DeviceField::NoneIsZero, "fastInputDev2", Address, 15,          \
      QT_TRID_NOOP("CSV_TORVA_INPUT_DEV2"), 0)                                                                      \
    X(fastInputLogic, bool, false, FAST_INPUT_LOGIC, TorvaFlag, 0, "fastInputLogic", Check, 16,                     \
      QT_TRID_NOOP("CSV_TORVA_INPUT_LGC"), 0)

enum Id : int {
#define TESSIVO_DEVICE_FIELD_ID(member, ...) member,
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_ID)
#undef TESSIVO_DEVICE_FIELD_ID
    Count
};

// The points whose record and CSV line hold a field.
enum class Scope {
    Any,
    Detector,
    DetectorLevel,       // detectors with an alarm level (CAP_ALARM_LEVEL); the CSV line of every detector
    DetectorSensitivity, // detectors without; the CSV line of every detector
    Module,
    TorvaInput,          // modules of a TORVA input; the CSV line of every module
    TorvaFlag,           // as TorvaInput, but every other module writes it cleared into its record
};

enum Flag : unsigned {
    NoneIsZero = 0x01, // the record keeps a value below 0 as 0 and gives 0 back as the cleared value
};

enum class Editor {
    None,    // not shown
    Text,
    Number,
    Check,
    Level,   // a 1-based level shown from 0
    Formula, // the CBE formula, shown as the editor's text; set through the model's setCBE
    Address, // a linked detector's address, shown as a number; set through the model's setFastInputDevice
};

struct Row {
    const char *member;
    KRData::DeviceItem item;
    Scope scope;
    unsigned flags;
    const char *role;
    Editor editor;
    int column;
    const char *title;
    int capability;
};

constexpr Row rows[Count] = {
#define TESSIVO_DEVICE_FIELD_ROW(member, type, cleared, item, scope, flags, role, editor, column, title, capability) \
    {#member, KRData::DeviceItem::item, Scope::scope, flags, role, Editor::editor, column, title, capability},
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_ROW)
#undef TESSIVO_DEVICE_FIELD_ROW
};

// Columns of a device line of the loop's CSV file that are no field: the kind, the address, the
// type and, after the last field, the input type.
constexpr int kColumnKind = 0;
constexpr int kColumnAddress = 1;
constexpr int kColumnType = 3;

constexpr int lastFieldColumn()
{
    int last = kColumnType;
    for (const Row &row : rows)
        last = row.column > last ? row.column : last;
    return last;
}

constexpr int kColumnInputType = lastFieldColumn() + 1;
constexpr int kColumns = kColumnInputType + 1;

constexpr int columnOf(Id id)
{
    return rows[id].column;
}

// The columns a reader of device lines looks up by name.
constexpr int kColumnDescription = columnOf(description);
constexpr int kColumnZone = columnOf(zone);

// Whether the scope holds a detector (or a module) of the CSV file: every one of its family.
constexpr bool onDetectorLine(Scope scope)
{
    return scope == Scope::Any || scope == Scope::Detector || scope == Scope::DetectorLevel
        || scope == Scope::DetectorSensitivity;
}

constexpr bool onModuleLine(Scope scope)
{
    return scope == Scope::Any || scope == Scope::Module || scope == Scope::TorvaInput || scope == Scope::TorvaFlag;
}

} // namespace DeviceField
