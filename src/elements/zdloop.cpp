/*
 * Keeps one loop's detectors and modules in two lists of owned points in which position i holds
 * address i + 1. fill creates an entry for each address the loop type allows, so an unused address
 * is an entry that is not valid, not a gap; queries skip such entries, and the lists must never
 * hold a null pointer. The type therefore has to be known before filling, and changing it means
 * rebuilding both lists. Points coming in are placed by family and address, channels inside their
 * module, and the result can be exported as CSV.
 */
#include "zdloop.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "csvfile.h"

#include <QDebug>

#include <typeinfo>

namespace {

// Used when the caller gives no series. A point whose series has none of these bits is still not
// counted.
constexpr int kAllSeries = ZD_SERIES_ADV | ZD_SERIES_ZEFA | ZD_SERIES_APOLLO;

// Input type as the counters see it: a point with channels is both.
int effectiveInputType(const ZDGenericPoint &p)
{
    return p.channels.empty() ? p.inputType : int(PointType::PT_IN_OUT);
}

bool isTorvaModule(const ZDGenericPoint &p)
{
    return is_torva_input_code(p.hwType);
}

// Protocol given to a new empty point of the family on a loop of the type.
int newPointProtocol(int type, int family)
{
    // An ADV loop gives its protocol to both families, an Apollo loop just to its sensors; modules
    // on an Apollo loop start as ZEFA, like everything on a ZEFA loop.
    if (type == ZD_LOOP_ADV)
        return ZD_PROTOCOL_ADV;
    if (type == ZD_LOOP_APOLLO && family == ZD_FAMILY_SENSOR)
        return ZD_PROTOCOL_APOLLO;
    return ZD_PROTOCOL_ZEFA;
}

} // namespace

// ---- construction and copying ----

ZDLoop::ZDLoop() = default;

ZDLoop::ZDLoop(int cpuIndex, int loopIndex)
    : cpuIndex(cpuIndex)
    , loopIndex(loopIndex)
{
    // Must run before the lists are filled: fill takes capacity and protocol from the type read
    // here.
    readLineSettings();
    fillSensors();
    fillModules();
}

ZDLoop::ZDLoop(int cpuIndex, int loopIndex, bool open, int type)
    : open(open)
    , type(type)
    , cpuIndex(cpuIndex)
    , loopIndex(loopIndex)
{
    // Open flag and type come from the caller, so the panel-wide record is not consulted.
    fillSensors();
    fillModules();
}

ZDLoop::ZDLoop(int cpuIndex, int loopIndex, PointList &spare)
    : cpuIndex(cpuIndex)
    , loopIndex(loopIndex)
{
    readLineSettings();
    // Sensors are filled before modules because givePoints leaves the sensors at the end of the
    // pool, where fill takes from.
    fill(m_sensors, ZD_FAMILY_SENSOR, &spare);
    fill(m_modules, ZD_FAMILY_MODULE, &spare);
}

ZDLoop::ZDLoop(const ZDLoop &other)
    : open(other.open)
    , type(other.type)
    , cpuIndex(other.cpuIndex)
    , loopIndex(other.loopIndex)
{
    copyPoints(other);
}

ZDLoop &ZDLoop::operator=(const ZDLoop &other)
{
    // Without this test a self-assignment would destroy the points before copying them.
    if (this == &other)
        return *this;
    open = other.open;
    type = other.type;
    cpuIndex = other.cpuIndex;
    loopIndex = other.loopIndex;
    // copyPoints appends, so the old points have to go first to keep position and address in step.
    m_sensors.clear();
    m_modules.clear();
    copyPoints(other);
    return *this;
}

ZDLoop::ZDLoop(ZDLoop &&other) noexcept = default;
ZDLoop &ZDLoop::operator=(ZDLoop &&other) noexcept = default;
ZDLoop::~ZDLoop() = default;

void ZDLoop::copyPoints(const ZDLoop &other)
{
    // Makes new points, so the two loops share none. Each entry is dereferenced unchecked, which
    // relies on the lists holding no null pointers.
    for (const auto &p : other.m_sensors)
        m_sensors.push_back(std::make_unique<ZDGenericPoint>(*p));
    for (const auto &p : other.m_modules)
        m_modules.push_back(std::make_unique<ZDGenericPoint>(*p));
}

// Open flag and type of this line in the panel-wide record.
void ZDLoop::readLineSettings()
{
    // Held to the end of the method, since krx is obtained through the lock and read further down.
    const BlockLock lock(KRConf::instance());
    const KRData::IF_KrxProg *krx = lock.krx();
    if (!krx) {
        qWarning() << "ZDLoop: panel-wide record not at the current version";
        open = false;
        type = ZD_LOOP_UNDEFINED;
        return;
    }
    // The record counts processors and lines from 0, the loop from 1.
    const uint32_t cpu0 = uint32_t(cpuIndex - 1);
    const uint32_t line0 = uint32_t(loopIndex - 1);
    const uint8_t style = krx->get_cpu_line_style(cpu0, line0);
    qDebug() << " IDX ZDLOOP" << cpuIndex << loopIndex << style;
    // Style 0 is an open line; any other value is taken as closed.
    open = style == 0;
    const int protocol = krx->get_cpu_line_prot(cpu0, line0);
    // A protocol outside the known range becomes undefined, for which fill creates no points.
    type = protocol >= ZD_LOOP_ADV && protocol <= ZD_LOOP_APOLLO ? protocol : int(ZD_LOOP_UNDEFINED);
}

// ---- capacities and filling ----

int ZDLoop::sensorCapacity(int type)
{
    switch (type) {
    case ZD_LOOP_ADV:
        return 159;
    case ZD_LOOP_APOLLO:
        return 126;
    case ZD_LOOP_UNDEFINED:
        return 0;
    // Covers ZEFA and any value not named above.
    default:
        return 99;
    }
}

int ZDLoop::moduleCapacity(int type)
{
    switch (type) {
    case ZD_LOOP_ZEFA:
        return 99;
    case ZD_LOOP_UNDEFINED:
        return 0;
    // Covers ADV and Apollo, so an Apollo loop has 126 detector addresses but 159 module
    // addresses.
    default:
        return 159;
    }
}

// Tops the list up from its present size to the capacity, taking points from spare while it has
// some and allocating the rest. A list that already has points keeps them, so callers that want a
// fresh one clear it first.
void ZDLoop::fill(PointList &list, int family, PointList *spare)
{
    if (type == ZD_LOOP_UNDEFINED || cpuIndex == 0)
        return;
    const size_t capacity = size_t(family == ZD_FAMILY_SENSOR ? sensorCapacity(type) : moduleCapacity(type));
    list.reserve(capacity);
    while (list.size() < capacity) {
        // Taken before the new entry is added: an empty list starts at address 1, and position i
        // ends up with address i + 1.
        const int address = int(list.size()) + 1;
        if (spare && !spare->empty()) {
            list.push_back(std::move(spare->back()));
            spare->pop_back();
            // A reused point still carries its former identity, so it is given the family, loop
            // and address of its new place.
            list.back()->renew(family, cpuIndex, loopIndex, address);
        } else {
            list.push_back(std::make_unique<ZDGenericPoint>(family, cpuIndex, loopIndex, address));
        }
        // A new point is clear: its protocol is set without clearing it again.
        list.back()->protocol = newPointProtocol(type, family);
    }
}

// Hands over the points in reverse, modules first. With sensors S1, S2 and modules M1, M2 the pool
// receives M2, M1, S2, S1; fill takes from the back and so gets S1, S2, M1, M2, the order in which
// it needs them.
void ZDLoop::givePoints(PointList &pool)
{
    for (PointList *list : {&m_modules, &m_sensors}) {
        for (auto p = list->rbegin(); p != list->rend(); ++p)
            pool.push_back(std::move(*p));
        // Moving left null pointers behind, which the other methods would dereference.
        list->clear();
    }
}

void ZDLoop::fillSensors()
{
    fill(m_sensors, ZD_FAMILY_SENSOR);
}

void ZDLoop::fillModules()
{
    fill(m_modules, ZD_FAMILY_MODULE);
}

// ---- queries ----

QString ZDLoop::typeName() const
{
    switch (type) {
    case ZD_LOOP_ADV:
        return QStringLiteral("LOOP_TYPE_ADV200");
    case ZD_LOOP_ZEFA:
        return QStringLiteral("LOOP_TYPE_ZEFA500");
    case ZD_LOOP_APOLLO:
        return QStringLiteral("LOOP_TYPE_APOLLO");
    default:
        return QStringLiteral("UNDEF_TYPE");
    }
}

void ZDLoop::dump() const
{
    qDebug().noquote() << "Loop: owner index = " + QString::number(cpuIndex) + "\tIndex = "
            + QString::number(loopIndex) + "\ttype = " + typeName() + (open ? "\tAperto" : "\tChiuso");
}

// Looks at validity and not at list size: a filled loop without a valid point counts as empty.
bool ZDLoop::isEmpty() const
{
    for (const PointList *list : {&m_sensors, &m_modules})
        for (const auto &p : *list)
            if (p->isValid())
                return false;
    return true;
}

namespace {

ZDGenericPoint *entryAt(const ZDLoop::PointList &list, int index)
{
    // The list is const but the points it owns are not, so this one lookup serves both overloads
    // of point.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}

} // namespace

ZDGenericPoint *ZDLoop::point(int index, int family)
{
    // index is a position, one less than the address: address 5 is index 4. Any family other than
    // sensor looks among the modules.
    return entryAt(family == ZD_FAMILY_SENSOR ? m_sensors : m_modules, index);
}

const ZDGenericPoint *ZDLoop::point(int index, int family) const
{
    return entryAt(family == ZD_FAMILY_SENSOR ? m_sensors : m_modules, index);
}

unsigned ZDLoop::countPoints(int protocolMask, int familyMask, int inputTypeMask) const
{
    return countPoints(protocolMask, kAllSeries, familyMask, inputTypeMask);
}

unsigned ZDLoop::countPoints(int protocolMask, int seriesMask, int familyMask, int inputTypeMask) const
{
    auto passes = [&](const ZDGenericPoint &p) {
        return p.isValid() && (p.protocol & protocolMask) != 0 && (p.series & seriesMask) != 0
            && (effectiveInputType(p) & inputTypeMask) != 0;
    };
    unsigned n = 0;
    // Bit 1 of familyMask selects the sensors and bit 2 the modules; 3 counts both.
    if (familyMask & 1)
        for (const auto &s : m_sensors)
            n += passes(*s) ? 1 : 0;
    if (familyMask & 2)
        for (const auto &m : m_modules) {
            if (!passes(*m))
                continue;
            if (m->channels.empty()) {
                ++n;
                continue;
            }
            // A module with channels counts once for each matching channel and not as a module:
            // with two inputs and one output it adds 2 for an input mask and 1 for an output mask.
            for (size_t j = 0; j < m->channels.size(); ++j)
                n += (m->subInputType(int(j)) & inputTypeMask) != 0 ? 1 : 0;
        }
    return n;
}

// position is the caller's cursor: a negative value starts at the front, any other continues
// behind it. With matching modules at positions 2 and 5, calls starting from -1 stop at 2, then 5,
// then return false. out receives a copy and is left alone when nothing is found.
bool ZDLoop::nextModule(int inputTypeMask, int &position, ZDGenericPoint &out) const
{
    for (int i = position < 0 ? 0 : position + 1; size_t(i) < m_modules.size(); ++i) {
        position = i;
        const ZDGenericPoint &m = *m_modules[size_t(i)];
        if (m.isValid() && (effectiveInputType(m) & inputTypeMask) != 0) {
            out = m;
            return true;
        }
    }
    // Parks the cursor at the end, so further calls keep returning false until the caller resets
    // it.
    position = int(m_modules.size());
    return false;
}

// Same cursor rules as nextModule, without the input type filter.
bool ZDLoop::nextSensor(int &position, ZDGenericPoint &out) const
{
    for (int i = position < 0 ? 0 : position + 1; size_t(i) < m_sensors.size(); ++i) {
        position = i;
        if (m_sensors[size_t(i)]->isValid()) {
            out = *m_sensors[size_t(i)];
            return true;
        }
    }
    position = int(m_sensors.size());
    return false;
}

namespace {

const ZDGenericPoint *nextValid(const ZDLoop::PointList &list, const ZDGenericPoint *after)
{
    // An address is one more than its position and so is already the position of the next entry:
    // after address 7, the search begins at index 7. As just the address is used, after may be a
    // copy from elsewhere.
    for (size_t i = after ? size_t(std::max(after->address, 0)) : 0; i < list.size(); ++i)
        if (list[i]->isValid())
            return list[i].get();
    return nullptr;
}

} // namespace

const ZDGenericPoint *ZDLoop::nextValidSensor(const ZDGenericPoint *after) const
{
    return nextValid(m_sensors, after);
}

const ZDGenericPoint *ZDLoop::nextValidModule(const ZDGenericPoint *after) const
{
    return nextValid(m_modules, after);
}

bool ZDLoop::areAreasAssigned() const
{
    for (const PointList *list : {&m_sensors, &m_modules})
        for (const auto &p : *list)
            if (p->isValid() && !p->areaAssigned())
                return false;
    // Also the answer for a loop without valid points.
    return true;
}

bool ZDLoop::hasCBEErrors() const
{
    for (const PointList *list : {&m_sensors, &m_modules})
        for (const auto &p : *list) {
            const int status = p->cbeStatus();
            // A formula not yet compiled is no error, so a false result does not prove that the
            // formulas were compiled.
            if (status != 0 && status != ZDGenericPoint::kCBENotCompiled)
                return true;
        }
    return false;
}

// A fast input names a valid detector of hardware type 65 on this loop.
bool ZDLoop::fastInputOk(int address) const
{
    // Address 0 fails here too, and the test keeps the index address - 1 inside the list.
    if (address < 1 || size_t(address) > m_sensors.size())
        return false;
    const ZDGenericPoint &s = *m_sensors[size_t(address - 1)];
    return s.isValid() && s.hwType == HW_TORVA_DETECTOR;
}

bool ZDLoop::torvaInputsOk(const ZDGenericPoint &module) const
{
    // Without channels the module itself names the detectors: the first input is needed in each
    // case, the second just for the two-input hardware type.
    if (module.channels.empty())
        return fastInputOk(module.fastInput1) && (module.hwType != HW_TORVA_TWO_INPUTS || fastInputOk(module.fastInput2));
    for (const ZDGenericSubPoint &ch : module.channels)
        if (!ch.isValid() || !fastInputOk(ch.fastInput1))
            return false;
    return true;
}

bool ZDLoop::hasInvalidTorvaInputs() const
{
    for (const auto &m : m_modules)
        if (isTorvaModule(*m) && !torvaInputsOk(*m))
            return true;
    return false;
}

// ---- changes ----

bool ZDLoop::setOpen(bool value)
{
    // A loop without type or processor has no line to open.
    if (type == ZD_LOOP_UNDEFINED || cpuIndex == 0)
        return false;
    open = value;
    return true;
}

void ZDLoop::setType(int value, bool rebuild)
{
    // Just the low byte counts, so 0x101 is read as 1. A code above the last known type becomes
    // undefined.
    const int code = value & 0xFF;
    type = code <= ZD_LOOP_APOLLO ? code : int(ZD_LOOP_UNDEFINED);
    // Without rebuild the points made for the former type stay, in number and protocol; the caller
    // then has to deal with them.
    if (!rebuild)
        return;
    m_sensors.clear();
    fillSensors();
    m_modules.clear();
    fillModules();
}

// Always rebuilds when it accepts the change, so true means the old points are gone and pointers
// from point() dangle. Changing to ZD_LOOP_UNDEFINED leaves both lists empty, and the guard then
// refuses any further change through this method.
bool ZDLoop::changeType(int value)
{
    if (type == ZD_LOOP_UNDEFINED || cpuIndex == 0 || value == type)
        return false;
    type = value;
    m_sensors.clear();
    fillSensors();
    m_modules.clear();
    fillModules();
    return true;
}

void ZDLoop::reset()
{
    readLineSettings();
    // Points are cleared in place, so pointers obtained from point() stay usable.
    for (const PointList *list : {&m_sensors, &m_modules})
        for (const auto &p : *list)
            p->clear();
}

void ZDLoop::compileCBE()
{
    for (const PointList *list : {&m_sensors, &m_modules})
        for (const auto &p : *list)
            p->compileCBE();
}

bool ZDLoop::belongs(const ZDGenericPoint &p) const
{
    // The lower bound protects the index address - 1 used by the callers; they compare the upper
    // bound with their own list.
    return p.address >= 1 && p.cpu == cpuIndex && p.loop == loopIndex;
}

bool ZDLoop::assignInto(PointList &list, const ZDGenericPoint &p)
{
    if (!belongs(p) || size_t(p.address) > list.size())
        return false;
    *list[size_t(p.address - 1)] = p;
    return true;
}

bool ZDLoop::setPoint(const ZDGenericPoint &p)
{
    return assignInto(p.family == ZD_FAMILY_SENSOR ? m_sensors : m_modules, p);
}

// The list is fixed by the method called; unlike in setPoint, p.family is not looked at.
bool ZDLoop::replaceSensor(const ZDGenericPoint &p)
{
    return assignInto(m_sensors, p);
}

bool ZDLoop::replaceModule(const ZDGenericPoint &p)
{
    return assignInto(m_modules, p);
}

bool ZDLoop::setSubPoint(const ZDGenericSubPoint &s)
{
    if (!belongs(s))
        return false;
    PointList &list = s.family == ZD_FAMILY_SENSOR ? m_sensors : m_modules;
    // A channel carries the address of its module, so that entry receives it and files it among
    // its channels.
    if (size_t(s.address) <= list.size())
        list[size_t(s.address - 1)]->setSubPoint(s);
    return true;
}

// The entry a point read from the image goes to; null when it has none.
ZDGenericPoint *ZDLoop::entryFor(const ZDGenericPoint &p)
{
    if (!belongs(p))
        return nullptr;
    PointList &list = p.family == ZD_FAMILY_SENSOR ? m_sensors : m_modules;
    // An address above the capacity has no entry: on a ZEFA loop with its 99 modules, a module at
    // address 120 yields null and storePoint drops it.
    return size_t(p.address) > list.size() ? nullptr : list[size_t(p.address - 1)].get();
}

// A null pointer, a point of another loop or an address without entry is ignored silently.
void ZDLoop::storePoint(const ZDGenericPoint *p)
{
    ZDGenericPoint *entry = p ? entryFor(*p) : nullptr;
    if (!entry)
        return;
    const auto *channel = dynamic_cast<const ZDGenericSubPoint *>(p);
    // A module's channel must go into the module; plain assignment would overwrite the whole
    // module with the channel's data. For the sensor family a channel object is stored as an
    // ordinary point.
    if (p->family != ZD_FAMILY_SENSOR && channel)
        entry->setSubPoint(*channel);
    else
        *entry = *p;
}

void ZDLoop::storePoint(ZDGenericPoint &&p)
{
    // Looked up first, while p still has its address and family. Without an entry p is not moved
    // from.
    ZDGenericPoint *entry = entryFor(p);
    if (!entry)
        return;
    // A point of the base class itself is no channel: the cast is not needed to know that.
    auto *channel = typeid(p) == typeid(ZDGenericPoint) ? nullptr : dynamic_cast<ZDGenericSubPoint *>(&p);
    if (p.family != ZD_FAMILY_SENSOR && channel)
        entry->setSubPoint(std::move(*channel));
    else
        entry->moveFrom(std::move(p));
}

// ---- the CSV file ----

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The overloads let the field macro in deviceLine write fieldText(p.member) whatever the member's
// type.
QString fieldText(bool value)
{
    return flag(value);
}

QString fieldText(int value)
{
    return QString::number(value);
}

QString fieldText(const QString &value)
{
    return value;
}

QStringList emptyLine()
{
    QStringList fields;
    // Each device line has the full number of columns, so fields can be set by column number and
    // stay under their titles.
    for (int c = 0; c < DeviceField::kColumns; ++c)
        fields << QString();
    return fields;
}

// Column titles of the device lines.
QStringList csvTitles()
{
    QStringList titles = emptyLine();
    titles[DeviceField::kColumnKind] = qtTrId("CSV_PT_FAMILY");
    titles[DeviceField::kColumnAddress] = qtTrId("CSV_PT_INDEX");
    titles[DeviceField::kColumnType] = qtTrId("Type");
    titles[DeviceField::kColumnInputType] = qtTrId("CSV_PT_TYPE_IN_OUT");
    for (const DeviceField::Row &row : DeviceField::rows)
        if (row.column >= 0)
            titles[row.column] = qtTrId(row.title);
    return titles;
}

QString typeText(const ZDGenericPoint &p)
{
    // A module with channels is named by its hardware alone; the point types belong to its
    // channels.
    if (!p.channels.empty())
        return hardwareTypeName(p.hwType);
    return pointTypeName(p.family, p.protocol, p.series, p.hwType, p.subType);
}

// A device line: the fields of a detector (`detector`) or module line, the others empty.
QStringList deviceLine(const ZDGenericPoint &p, bool detector, const QString &address, const QString &type)
{
    QStringList fields = emptyLine();
    fields[DeviceField::kColumnKind] = detector ? qtTrId("CSV_PT_SENSOR") : qtTrId("CSV_PT_MODULE");
    fields[DeviceField::kColumnAddress] = address;
    fields[DeviceField::kColumnType] = type;
    fields[DeviceField::kColumnInputType] = QString::number(effectiveInputType(p));
// Expanded once for each device field: the value is written if the field has a column and its
// scope includes this kind of line. The fieldText call is compiled even for fields without a
// column, so a new field needs a type that fieldText accepts.
#define TESSIVO_DEVICE_FIELD_CSV(member, type, cleared, item, scope, ...)                                             \
    if (DeviceField::columnOf(DeviceField::member) >= 0                                                               \
        && (detector ? DeviceField::onDetectorLine(DeviceField::Scope::scope)                                         \
                     : DeviceField::onModuleLine(DeviceField::Scope::scope)))                                         \
        fields[DeviceField::columnOf(DeviceField::member)] = fieldText(p.member);
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_CSV)
#undef TESSIVO_DEVICE_FIELD_CSV
    return fields;
}

QStringList sensorLine(const ZDGenericPoint &s)
{
    return deviceLine(s, true, QString::number(s.address), typeText(s));
}

// A module without channels (`address` and type text given) or one channel of a module.
QStringList moduleLine(const ZDGenericPoint &m, const QString &address, const QString &type)
{
    return deviceLine(m, false, address, type);
}

// Names just the module; the field values follow on the lines of its channels.
QStringList parentLine(const ZDGenericPoint &m)
{
    QStringList fields = emptyLine();
    fields[DeviceField::kColumnKind] = qtTrId("CSV_PT_MODULE");
    fields[DeviceField::kColumnAddress] = QString::number(m.address);
    fields[DeviceField::kColumnType] = hardwareTypeName(m.hwType);
    return fields;
}

QString protocolText(int type)
{
    switch (type) {
    case ZD_LOOP_ADV:
        return qtTrId("CSV_LOOP_PROTOCOL_ADV");
    case ZD_LOOP_APOLLO:
        return qtTrId("CSV_LOOP_PROTOCOL_APOLLO");
    default:
        return qtTrId("CSV_LOOP_PROTOCOL_ZEFA");
    }
}

// A module's lines: a parent line and channels addressed "address_subindex", or, for series-2
// modules and on ZEFA loops, channels at consecutive addresses from the module's.
void writeModule(CsvFile &csv, const ZDGenericPoint &m, int loopType)
{
    if (m.channels.empty()) {
        csv.writeRow(moduleLine(m, QString::number(m.address), typeText(m)), CsvFile::Separator);
        return;
    }
    const bool consecutive = m.series == ZD_SERIES_ZEFA || loopType == ZD_LOOP_ZEFA;
    if (!consecutive)
        csv.writeRow(parentLine(m), CsvFile::Separator);
    for (size_t i = 0; i < m.channels.size(); ++i) {
        const ZDGenericSubPoint &ch = m.channels[i];
        // A skipped channel still uses up its address, which comes from i: if the second of three
        // is not valid, the lines are 10 and 12.
        if (!ch.isValid())
            continue;
        const QString address = consecutive ? QString::number(m.address + int(i))
                                             : QStringLiteral("%1_%2").arg(m.address).arg(ch.subIndex());
        csv.writeRow(moduleLine(ch, address, subTypeRow(ch.subType).name), CsvFile::Separator);
    }
}

} // namespace

QString ZDLoop::csvFileName() const
{
    // The width of 2 pads with blanks, not zeros: processor 1, loop 3 gives "Loop_ 1_ 3.csv".
    return QStringLiteral("Loop_%1_%2.csv").arg(cpuIndex, 2).arg(loopIndex, 2);
}

bool ZDLoop::exportCSV(const QString &folder, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(folder + QLatin1Char('/') + csvFileName()))
        return false;
    csv.writeRow({qtTrId("CSV_LOOP_TYPE"), open ? qtTrId("CSV_LOOP_TYPE_OPEN") : qtTrId("CSV_LOOP_TYPE_CLOSE")});
    csv.writeRow({qtTrId("CSV_LOOP_PROTOCOL"), protocolText(type)});
    csv.writeRow({});
    csv.writeRow(csvTitles(), CsvFile::Separator);
    // Sensors come before modules, each in address order, because the lists are kept that way.
    for (const auto &s : m_sensors)
        if (s->isValid())
            csv.writeRow(sensorLine(*s));
    for (const auto &m : m_modules)
        if (m->isValid())
            writeModule(csv, *m, type);
    // The result of close becomes the result of the export, so success is known only here.
    return csv.close();
}
