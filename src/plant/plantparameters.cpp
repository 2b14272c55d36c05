// The plant's general parameters: setters, relay and parity texts, debug listing.
#include "plant.h"

#include <QDebug>

namespace {

// The bool overload is what makes flags print as words; with the int one alone they would be
// promoted and print as 0 or 1.
QString valueText(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

QString valueText(int v)
{
    return QString::number(v);
}

// Without this overload a uint argument would be ambiguous between the bool and int versions.
QString valueText(uint v)
{
    return QString::number(v);
}

// Setters that trace their argument do so before comparing, so also when nothing changes.
template <typename T>
void logValue(T v)
{
    // The traced line holds the value alone, without the name of its parameter.
    qDebug().noquote() << valueText(v);
}

// Texts of the controlled relays (no, diode, resistor) and of the function relays.
QString controlledRelayText(int value)
{
    // qtTrId returns the ID itself when no translation is loaded, so these IDs can appear on
    // screen.
    switch (value) {
    case 0:
        return qtTrId("ReleCONTROLLEDNO");
    case 1:
        return qtTrId("ReleCONTROLLEDDIODE");
    // Code 2 and each value outside the codes, negative ones included, end here.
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

using Changed = void (Plant::*)();

// The plant's field and change signal of a parameter of the table.
struct PlantField {
    // The type of the member picks the constructor, so exactly one of b and i is set and the other
    // stays null. The code below tells a flag from a number by that.
    PlantField(bool Plant::*m, Changed c) : b(m), changed(c) {}
    PlantField(int Plant::*m, Changed c) : i(m), changed(c) {}
    bool Plant::*b = nullptr;
    int Plant::*i = nullptr;
    Changed changed;
};

// The table is built once, on the first call, by expanding the parameter list. Each entry pairs a
// field with the signal named after it, so a parameter added to the list needs both members in
// Plant.
const PlantField &fieldOf(GenParam::Id id)
{
    static const PlantField fields[] = {
#define TESSIVO_PLANT_FIELD(id, field, ...) PlantField(&Plant::field, &Plant::field##Changed),
        TESSIVO_GENERAL_PARAMETERS(TESSIVO_PLANT_FIELD)
#undef TESSIVO_PLANT_FIELD
    };
    // The ID is used directly as an index, without a range check: the IDs must follow the order of
    // the list and start at 0.
    return fields[id];
}

} // namespace

// Reads a parameter as an int whatever its field type; a flag gives 0 or 1.
int Plant::parameter(GenParam::Id id) const
{
    const PlantField &f = fieldOf(id);
    return f.b ? int(this->*f.b) : this->*f.i;
}

// Stores the value silently: no comparison, no modified mark and no change signal, unlike
// setParameter. For a flag each nonzero value means true, so 2 is read back as 1.
void Plant::assignParameter(GenParam::Id id, int value)
{
    const PlantField &f = fieldOf(id);
    if (f.b)
        this->*f.b = value != 0;
    else
        this->*f.i = value;
}

// Common path of the table setters: trace if the parameter asks for it, find field and signal,
// then leave comparing, storing and signalling to changeParameter. T must be the type of the
// field, bool or int.
template <typename T>
void Plant::setParameter(GenParam::Id id, T value)
{
    if (GenParam::parameter(id).flags & GenParam::Logged)
        logValue(value);
    const PlantField &f = fieldOf(id);
    // The choice has to be made at compile time, because changeParameter deduces one T from both
    // field and value and a bool field with an int value would not compile.
    if constexpr (std::is_same<T, bool>::value) {
        // The assertion is active in debug builds only. An int parameter set with a bool would
        // have a null member pointer here.
        Q_ASSERT(f.b);
        changeParameter(this->*f.b, value, f.changed);
    } else {
        Q_ASSERT(f.i);
        changeParameter(this->*f.i, value, f.changed);
    }
}

// Stores a value that differs from the current one and returns whether it did. An equal value
// leaves the modified mark alone and sends no signal, which also ends a chain of slots that set
// the same value back.
template <typename T>
bool Plant::changeParameter(T &field, T value, void (Plant::*changed)())
{
    if (field == value)
        return false;
    // Stored before the signal goes out, so that directly connected slots read the new value from
    // the plant.
    field = value;
    setModified(MOD_PARAMETERS);
    emit(this->*changed)();
    return true;
}

// Same steps as changeParameter, kept apart because the relay signals carry the new value as an
// argument.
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

// The single walk test IDs can be changed only while walkTest is 2. In another mode the value is
// traced, then dropped, and the result is false.
bool Plant::changeWalkTestId(int &field, int value, void (Plant::*changed)())
{
    logValue(value);
    if (walkTest != 2)
        return false;
    return changeParameter(field, value, changed);
}

// The relay setters return true only when the value really changed; the value itself is not
// checked against the known codes.
bool Plant::set_plantReleAll(int v) { return changeRelay(plantReleAll, v, &Plant::plantReleAllChanged); }
bool Plant::set_plantReleU1(int v) { return changeRelay(plantReleU1, v, &Plant::plantReleU1Changed); }
bool Plant::set_plantReleU2(int v) { return changeRelay(plantReleU2, v, &Plant::plantReleU2Changed); }
bool Plant::set_plantReleFU1(int v) { return changeRelay(plantReleFU1, v, &Plant::plantReleFU1Changed); }
bool Plant::set_plantReleFU2(int v) { return changeRelay(plantReleFU2, v, &Plant::plantReleFU2Changed); }

int Plant::getPassword(uint level) const
{
    // Level is unsigned, so one comparison covers both ends: a caller's -1 becomes a huge number
    // and gets kUndefinedPassword.
    return level < uint(kPasswordLevels) ? passwords[level] : kUndefinedPassword;
}

void Plant::setDescription(const QString &d)
{
    // Tested here as well as in changeParameter, so that only real changes are traced.
    if (d == description)
        return;
    // The two-argument arg() fills both places in one pass; with chained calls a "%2" typed in the
    // new description would be replaced as well.
    qDebug().noquote() << QStringLiteral("setDescription NEW = %1 OLD = %2").arg(d, description);
    changeParameter(description, d, &Plant::descriptionChanged);
}

// A new type clears the four IDs, so the type has to be set before the point. With type 2 and loop
// ID 3 stored, changing to type 1 leaves the loop ID at -1.
void Plant::setWalkTest(int type)
{
    if (type == walkTest)
        return;
    walkTest = type;
    walkTestCPUID = walkTestLoopID = walkTestModuleID = walkTestSubID = -1;
    setModified(MOD_PARAMETERS);
    // This one signal stands for the type and the cleared IDs; the signals of the single IDs are
    // not sent.
    emit walkTestChanged();
}

// Sets the four IDs together, whatever the walk test type, with one modified mark and one signal.
// A listener therefore never sees a mix of old and new IDs, as it could with the single setters.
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

// Selectors 1 and 2 read the controlled relays, 3 and 4 the function relays. The rest read
// plantReleAll.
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
        // The same stored value has two readings: with plantReleAll at 1, selector 0 gives the
        // diode text and selector 5 the exclusion text.
        return which <= 0 ? controlledRelayText(plantReleAll) : functionRelayText(plantReleAll);
    }
}

// These four go through the mode test of changeWalkTestId, and each sends its own signal rather
// than walkTestChanged. The result of the change is not passed on to the caller.
void Plant::setWalkTestCPUID(int p) { changeWalkTestId(walkTestCPUID, p, &Plant::walkTestCPUIDChanged); }
void Plant::setWalkTestSubID(int p) { changeWalkTestId(walkTestSubID, p, &Plant::walkTestSubIDChanged); }
void Plant::setWalkTestLoopID(int p) { changeWalkTestId(walkTestLoopID, p, &Plant::walkTestLoopIDChanged); }
void Plant::setWalkTestModuleID(int p) { changeWalkTestId(walkTestModuleID, p, &Plant::walkTestModuleIDChanged); }

// The parameters of the table without a rule of their own.
void Plant::setDriftAllert(bool on) { setParameter(GenParam::DriftAllert, on); }
// In these setters the argument type selects the bool or int version of setParameter, so it must
// stay equal to the type of the plant field.
void Plant::setStoragePrint(bool on) { setParameter(GenParam::StoragePrint, on); }
void Plant::setFlashingStat(bool p) { setParameter(GenParam::FlashingStat, p); }
void Plant::setSirenInstantActivation(bool p) { setParameter(GenParam::SirenInstantActivation, p); }
// The int setters of this group store the number as passed; a parameter that needs a range gets
// its own setter, as setPreAlarmLvl does.
void Plant::setSirenDelayTime(int p) { setParameter(GenParam::SirenDelayTime, p); }
void Plant::setAllarmsTxDelayTime(int p) { setParameter(GenParam::AllarmsTxDelayTime, p); }
void Plant::setEvacuationChecks(bool p) { setParameter(GenParam::EvacuationChecks, p); }
void Plant::setAcknowledgementInhibitionTime(int p) { setParameter(GenParam::AcknowledgementInhibitionTime, p); }
void Plant::setAutoAcknowledgementStat(bool p) { setParameter(GenParam::AutoAcknowledgementStat, p); }
void Plant::setAutoAcknowledgementTime(int p) { setParameter(GenParam::AutoAcknowledgementTime, p); }
void Plant::setFailureSystemTime(int p) { setParameter(GenParam::FailureSystemTime, p); }
void Plant::setFailureTxTime(int p) { setParameter(GenParam::FailureTxTime, p); }
void Plant::setDetectorsCheckStat(bool p) { setParameter(GenParam::DetectorsCheckStat, p); }
void Plant::setDetectorsCheckTime(int p) { setParameter(GenParam::DetectorsCheckTime, p); }
void Plant::setFalseFailureTimeTypeID(int p) { setParameter(GenParam::FalseFailureTimeTypeID, p); }
void Plant::setOpenCircuitsFailureTime(int p) { setParameter(GenParam::OpenCircuitsFailureTime, p); }
void Plant::setCameraLowValueTimeFailure(int p) { setParameter(GenParam::CameraLowValueTimeFailure, p); }
void Plant::setSirenSoundType(int p) { setParameter(GenParam::SirenSoundType, p); }
void Plant::setSirenVolume(int p) { setParameter(GenParam::SirenVolume, p); }
void Plant::setPrinterStat(bool p) { setParameter(GenParam::PrinterStat, p); }
void Plant::setPrinterParity(int p) { setParameter(GenParam::PrinterParity, p); }
void Plant::setPrinterBaudRate(int p) { setParameter(GenParam::PrinterBaudRate, p); }
void Plant::setSirenPhaseStat(bool p) { setParameter(GenParam::SirenPhaseStat, p); }
void Plant::setSerialNumbersCheckStat(bool p) { setParameter(GenParam::SerialNumbersCheckStat, p); }
void Plant::setFailureInvalidResponseTime(int val) { setParameter(GenParam::FailureInvalidResponseTime, val); }
void Plant::setFaultMaintenanceTime(int val) { setParameter(GenParam::FaultMaintenanceTime, val); }
void Plant::setEvacSoundType(int val) { setParameter(GenParam::EvacSoundType, val); }
void Plant::setEvacSoundVolume(int val) { setParameter(GenParam::EvacSoundVolume, val); }
void Plant::setSirenReactMode(bool val) { setParameter(GenParam::SirenReactMode, val); }
void Plant::setSirenCorrelation(bool val) { setParameter(GenParam::SirenCorrelation, val); }

// A level out of range or an unchanged password is ignored. A change marks the parameters as
// modified but sends no signal, so a view has to read the new value itself.
void Plant::setPassword(uint level, int pwd)
{
    if (level >= uint(kPasswordLevels) || passwords[level] == pwd)
        return;
    passwords[level] = pwd;
    setModified(MOD_PARAMETERS);
}

void Plant::setPreAlarmLvl(int val)
{
    // Values from 0 to kMaxPreAlarmLvl inclusive pass. The cast turns -1 into 4294967295, so one
    // comparison rejects both sides and the old level stays.
    if (uint(val) > uint(kMaxPreAlarmLvl)) // negative values too
        return;
    changeParameter(preAlarmLvl, val, &Plant::preAlarmLvlChanged);
}

QString Plant::getPrinterParityStr() const
{
    switch (printerParity) {
    case 0:
        return qtTrId("printerParityNone");
    case 1:
        return qtTrId("printerParityOdd");
    case 2:
        return qtTrId("printerParityEven");
    // An unknown code gets a text of its own here, whereas the relay texts fall back to their last
    // entry.
    default:
        return qtTrId("STR_UNDEFINED");
    }
}

// Writes the current values to the log and changes nothing. The list is written by hand, not taken
// from the parameter table, so a new parameter must be added here too.
void Plant::dump() const
{
    // All lines are put together first and written in the loop below, one log message per line.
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
    // Without noquote() QDebug would put each line in quotes and print the tabs as escape
    // sequences.
    for (const QString &line : lines)
        qInfo().noquote() << line;
    // The passwords themselves are never written out.
    for (int i = 0; i < kPasswordLevels; ++i)
        if (uint(passwords[i]) <= 99999u)
            qInfo().noquote() << QStringLiteral("\tPassword[%1]: Defined").arg(i);
    // The closing line stays outside the list because the password lines have to come before it.
    qInfo().noquote() << QStringLiteral("\t********************\t ***************** \t ***************************");
}
