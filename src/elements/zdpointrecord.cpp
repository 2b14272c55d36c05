// Device records of points: the 43-byte record a point or channel writes and is read back from,
// and the compile of its CBE formula into the record and into its CBE status.
#include "zdgenericpoint.h"

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "KRData/pointtypes.h"
#include "apperrors.h"
#include "cbe/cbeexpr.h"
#include "cbecompile.h"
#include "cbeeditor/cbetokens.h"
#include "cbeeditor/cbetree.h"
#include "zdlog.h"

#include <QByteArray>
#include <QDebug>
#include <QHash>

#include <algorithm>
#include <cstring>

using KRData::DeviceProgRec;

namespace {

uint8_t lowByte(int value)
{
    return uint8_t(value & 0xFF);
}

// How a point's record holds a field of this scope: Kept, Cleared (written as 0, not read back)
// or Absent.
enum class Held { Kept, Cleared, Absent };

// What a point is, as the scopes of its record's fields ask it: found once per record.
class RecordScopes
{
public:
    explicit RecordScopes(const ZDGenericPoint &p)
        : m_detector(p.family == ZD_FAMILY_SENSOR)
        , m_module(p.family == ZD_FAMILY_MODULE)
        , m_level(m_detector && p.hasCapability(CAP_ALARM_LEVEL))
        , m_torva(p.isTorvaInput())
    {
    }

    Held of(DeviceField::Scope scope) const
    {
        using DeviceField::Scope;
        switch (scope) {
        case Scope::Any:
            return Held::Kept;
        case Scope::Detector:
            return m_detector ? Held::Kept : Held::Absent;
        case Scope::DetectorLevel:
            return m_level ? Held::Kept : Held::Absent;
        case Scope::DetectorSensitivity:
            return m_detector && !m_level ? Held::Kept : Held::Absent;
        case Scope::Module:
            return m_module ? Held::Kept : Held::Absent;
        case Scope::TorvaInput:
            return m_torva ? Held::Kept : Held::Absent;
        case Scope::TorvaFlag:
            return m_torva ? Held::Kept : m_module ? Held::Cleared : Held::Absent;
        }
        return Held::Absent;
    }

private:
    bool m_detector;
    bool m_module;
    bool m_level;
    bool m_torva;
};

int storedValue(int value, unsigned flags)
{
    return (flags & DeviceField::NoneIsZero) && value < 0 ? 0 : value;
}

int storedValue(bool value, unsigned)
{
    return value ? 1 : 0;
}

void readValue(int &to, int stored, int cleared, unsigned flags)
{
    to = (flags & DeviceField::NoneIsZero) && stored == 0 ? cleared : stored;
}

void readValue(bool &to, int stored, bool, unsigned)
{
    to = stored != 0;
}

// Texts are not kept in the device record.
int storedValue(const QString &, unsigned)
{
    return 0;
}

void readValue(QString &, int, const QString &, unsigned)
{
}

// Protocol of a mode code read alone: 0 ADV, 1 ZEFA, 2 APOLLO, 3 none.
int protocolOfMode(int mode)
{
    switch (mode) {
    case 0:
        return ZD_PROTOCOL_ADV;
    case 1:
        return ZD_PROTOCOL_ZEFA;
    case 2:
        return ZD_PROTOCOL_APOLLO;
    default:
        return ZD_PROTOCOL_NONE;
    }
}

// Protocol of the devices a loop of this type is typed with; none for an undefined loop.
int protocolOfLoop(int loopType)
{
    switch (loopType) {
    case ZD_LOOP_ADV:
        return ZD_PROTOCOL_ADV;
    case ZD_LOOP_ZEFA:
        return ZD_PROTOCOL_ZEFA;
    case ZD_LOOP_APOLLO:
        return ZD_PROTOCOL_APOLLO;
    default:
        return ZD_PROTOCOL_NONE;
    }
}

// Series from bits 14 and 15 of the hardware type.
int seriesOfRecord(quint16 hwType)
{
    if (hwType & 0x8000)
        return ZD_SERIES_APOLLO;
    return (hwType & 0x4000) ? ZD_SERIES_ZEFA : ZD_SERIES_ADV;
}

} // namespace

// ---- the record ----

int ZDGenericPoint::recordMode(int protocol, int series, bool channel)
{
    if (channel)
        return protocol == ZD_PROTOCOL_ADV ? 0 : 1;
    if (protocol == ZD_PROTOCOL_ZEFA)
        return 1;
    if (protocol == ZD_PROTOCOL_ADV)
        return series == ZD_SERIES_ADV ? 0 : 1;
    return -1;   // APOLLO points keep the empty record's 0
}

int ZDGenericPoint::recordProtocol(const DeviceProgRec &record, int loopType)
{
    const int byMode = protocolOfMode(record.get_mode());
    const int own = protocolOfLoop(loopType);
    if (own == ZD_PROTOCOL_NONE)
        return byMode;
    const quint16 hw = record.get_code();
    const int series = seriesOfRecord(hw);
    // APOLLO devices are series-4 hardware.
    if (own == ZD_PROTOCOL_APOLLO && series != ZD_SERIES_APOLLO)
        return byMode;
    // A multi-channel device is written one record per channel.
    const int expected = recordMode(own, series, code_sub_count(hw) > 1);
    return std::max(expected, 0) == record.get_mode() ? own : byMode;
}

bool ZDGenericPoint::isTorvaInput() const
{
    return family == ZD_FAMILY_MODULE && series == ZD_SERIES_ADV && is_torva_input_code(hwType);
}

void ZDGenericPoint::writeDeviceRecord(DeviceProgRec &record) const
{
    writeRecord(record, false);
}

void ZDGenericSubPoint::writeDeviceRecord(DeviceProgRec &record) const
{
    writeRecord(record, true);
}

bool ZDGenericPoint::keepsField(DeviceField::Id id) const
{
    return id >= 0 && id < DeviceField::Count && RecordScopes(*this).of(DeviceField::rows[id].scope) == Held::Kept;
}

void ZDGenericPoint::writeRecord(DeviceProgRec &record, bool channel) const
{
    record.set_kind_and_options(family != ZD_FAMILY_SENSOR ? DEVICE_KIND_MODULE : DEVICE_KIND_DETECTOR, 0);
    record.set_code(hwType);
    // A new sub-type also resets bytes 7 to 10 to the library's defaults.
    record.set_point_type(subType);
    const int mode = recordMode(protocol, series, channel);
    if (mode >= 0)
        record.set_mode(uint8_t(mode));
    if (family == ZD_FAMILY_MODULE)
        record.set_param(1, channel ? lowByte(subIndex() - 1) : 0);
    const RecordScopes scopes(*this);
    // Fields the record does not hold (item NONE) are passed over at compile time.
#define TESSIVO_DEVICE_FIELD_WRITE(member, type, cleared, item, scope, flags, ...)                                    \
    if (KRData::DeviceItem::item != KRData::DeviceItem::NONE)                                                         \
    switch (scopes.of(DeviceField::Scope::scope)) {                                                                   \
    case Held::Kept:                                                                                                  \
        record.set_item(KRData::DeviceItem::item, storedValue(member, flags));                                        \
        break;                                                                                                        \
    case Held::Cleared:                                                                                               \
        record.set_item(KRData::DeviceItem::item, 0);                                                                 \
        break;                                                                                                        \
    case Held::Absent:                                                                                                \
        break;                                                                                                        \
    }
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_WRITE)
#undef TESSIVO_DEVICE_FIELD_WRITE
}

ZDGenericPoint::ZDGenericPoint(int cpu, int loop, const DeviceProgRec &record, int loopType,
                               ZDFormulaTexts *formulas)
    : cpu(cpu)
    , loop(loop)
{
    ZDFormulaTexts own;
    readRecord(record, loopType, formulas ? *formulas : own);
    dump();
}

void ZDGenericPoint::readFrom(const ZDGenericPoint &place, const DeviceProgRec &record, ZDFormulaTexts &formulas)
{
    // As a new point: clear() leaves every member but those of the place as built.
    clear();
    copyPlace(place);
    readFields(record, formulas);
    // The constructor logs the point as a point, whatever it is built for.
    ZDGenericPoint::dump();
}

ZDGenericSubPoint::ZDGenericSubPoint(int cpu, int loop, const DeviceProgRec &record, int loopType,
                                     ZDFormulaTexts *formulas)
    : ZDGenericPoint(cpu, loop, record, loopType, formulas)
    , subIdx(record.get_param(1) + 1)
{
}

void ZDGenericPoint::readPlace(const DeviceProgRec &record, int loopType)
{
    address = record.get_address() + 1;
    family = record.get_kind() == DEVICE_KIND_MODULE ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR;
    hwType = record.get_code();
    series = seriesOfRecord(hwType);
    protocol = recordProtocol(record, loopType);
    subType = record.get_point_type();
    inputType = inputTypeOf(family, protocol, hwType, subType);
}

void ZDGenericPoint::readRecord(const DeviceProgRec &record, int loopType, ZDFormulaTexts &formulas)
{
    // A new point: its members are as clear() leaves them; the input type follows here.
    readPlace(record, loopType);
    readFields(record, formulas);
}

void ZDGenericPoint::readFields(const DeviceProgRec &record, ZDFormulaTexts &formulas)
{
    readFormula(record, formulas);
    const RecordScopes scopes(*this);
#define TESSIVO_DEVICE_FIELD_READ(member, type, cleared, item, scope, flags, ...)                                     \
    if (scopes.of(DeviceField::Scope::scope) == Held::Kept)                                                           \
        readValue(member, record.get_item(KRData::DeviceItem::item), cleared, flags);
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_READ)
#undef TESSIVO_DEVICE_FIELD_READ
}

// Four 8-byte words and the mode byte, each mixed in by one multiplication.
size_t ZDFormulaTexts::KeyHash::operator()(const Key &key) const noexcept
{
    uint64_t h = key[CBE_STORED_SIZE];
    for (size_t at = 0; at < CBE_STORED_SIZE; at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, key.data() + at, sizeof word);
        h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    }
    return size_t(h);
}

const ZDFormulaTexts::Formula &ZDFormulaTexts::of(const uint8_t stored[32], bool direct)
{
    Key key;
    std::memcpy(key.data(), stored, CBE_STORED_SIZE);
    key[CBE_STORED_SIZE] = direct ? 1 : 0;
    if (!m_recent) {
        m_recent = std::make_unique<Recent[]>(kRecent);
        m_known.reserve(1024);
    }
    const size_t hash = KeyHash()(key);
    Recent &recent = m_recent[hash % kRecent];
    if (recent.formula && recent.key == key)
        return *recent.formula;
    const auto [entry, added] = m_known.try_emplace(key);
    Formula &formula = entry->second;
    // Entries of an unordered map stay where they are while others are added.
    recent.key = key;
    recent.formula = &formula;
    if (!added)
        return formula;
    QByteArray buffer(int(CBE_TEXT_SIZE), '\0');
    std::memcpy(buffer.data(), stored, CBE_STORED_SIZE);
    CBEExpr request;
    request.text = buffer.data();
    request.textSize = size_t(buffer.size());
    if (CBEExpr_ToText(&request) != 0 || request.textLength == 0)
        return formula;
    formula.decoded = true;
    formula.stored = QString::fromLatin1(buffer.constData());
    formula.text = ZDQ7::CBETree::normalisePanelText(direct, formula.stored, &formula.whole);
    return formula;
}

// The stored CBE bytes as text, through the editor's tree; no formula when they do not decode.
// A text the tree does not take whole is kept as decoded, with one warning.
void ZDGenericPoint::readFormula(const DeviceProgRec &record, ZDFormulaTexts &formulas)
{
    const ZDFormulaTexts::Formula &formula =
        formulas.of(record.cbe(), inputType == PointType::PT_INPUT);
    if (!formula.decoded)
        return;
    cbeFormula = formula.text;
    if (!formula.whole) {
        const QString point = QStringLiteral("C%1L%2%3%4").arg(cpu).arg(loop)
                                  .arg(family == ZD_FAMILY_SENSOR ? QLatin1Char('S') : QLatin1Char('M')).arg(address);
        qWarning().noquote() << "CBE formula of point" << point << "kept as stored, the editor does not take it:"
                             << formula.stored;
    }
}

// ---- the CBE formula ----

int ZDGenericPoint::compileFormula(uint8_t stored[32], int &error, const uint32_t *checkContext) const
{
    const int ownerKind = family == ZD_FAMILY_SENSOR ? CBE_OWNER_DETECTOR : CBE_OWNER_MODULE;
    KRConf *image = KRConf::instance();
    const bool reuse = checkContext != nullptr;
    const uint32_t context = reuse ? *checkContext : 0;
    const auto kept = [&] {
        std::memcpy(stored, m_compiled.stored, std::min<size_t>(size_t(m_compiled.length), CBE_STORED_SIZE));
        return m_compiled.length;
    };
    // The kept text usually shares the formula's data: then they are equal without reading it.
    if (reuse && m_compiled.length > 0 && m_compiled.image == image && m_compiled.context == context
        && m_compiled.ownerKind == ownerKind
        && (m_compiled.text.isSharedWith(cbeFormula) || m_compiled.text == cbeFormula))
        return kept();
    // The same, shared by every point of the owner's kind: a plant repeats its formulas across
    // points, and a point opened anew has kept nothing of its own.
    constexpr int kMaxShared = 1 << 16;
    struct SharedFormulas {
        const void *image = nullptr;
        uint32_t context = 0;
        QHash<QString, CompiledFormula> known[2]; // detectors, modules
    };
    static thread_local SharedFormulas shared;
    QHash<QString, CompiledFormula> *known = nullptr;
    if (reuse) {
        if (shared.image != image || shared.context != context) {
            for (QHash<QString, CompiledFormula> &kind : shared.known)
                kind.clear();
            shared.image = image;
            shared.context = context;
        }
        known = &shared.known[ownerKind == CBE_OWNER_DETECTOR ? 0 : 1];
        const auto found = known->constFind(cbeFormula);
        if (found != known->constEnd()) {
            m_compiled = *found;
            m_compiled.text = cbeFormula;
            return kept();
        }
    }
    // The point as the compiler names devices: CPU, line, channel and address counted from 0.
    const KRData::PointRef owner = KRData::PointRef::make(
        uint8_t(cpu - 1), uint8_t(loop - 1), family == ZD_FAMILY_SENSOR ? 0 : 1,
        uint8_t(subIndex() > 0 ? subIndex() - 1 : 0), uint8_t(address - 1));
    const bool direct = ZDQ7::CBETree::textMode(cbeFormula) == ZDQ7::CBETree::MODE_DIRECT;
    const CBECompiled compiled =
        compileCBEFormula(cbeFormula, CBEFormulaOwner::ofPoint(family == ZD_FAMILY_SENSOR, owner), direct, image);
    if (!compiled.ok()) {
        error = compiled.appError;
        return -1;
    }
    const size_t written = std::min<size_t>(size_t(compiled.length), CBE_STORED_SIZE);
    std::memcpy(stored, compiled.stored, written);
    if (reuse && compiled.textOnly) {
        m_compiled = CompiledFormula{cbeFormula, image, context, ownerKind, compiled.length, {}};
        std::memcpy(m_compiled.stored, stored, written);
        if (known->size() >= kMaxShared)
            known->clear();
        known->insert(cbeFormula, m_compiled);
    }
    return compiled.length;
}

void ZDGenericPoint::parseCBE(uint8_t destination[32]) const
{
    if (!cbeFormula.isEmpty())
        parseCBE(destination, CBEExpr_CheckContext(KRConf::instance()));
}

void ZDGenericPoint::parseCBE(uint8_t destination[32], uint32_t context) const
{
    // A formula that shares its data with the one compiled last is not empty: its text is not
    // read to know that.
    if (!(m_compiled.length > 0 && m_compiled.text.isSharedWith(cbeFormula)) && cbeFormula.isEmpty())
        return;
    uint8_t stored[CBE_STORED_SIZE];
    int error = 0;
    const int length = compileFormula(stored, error, &context);
    if (length < 1)
        return;
    std::memcpy(destination, stored, size_t(length));
    qCInfo(zdLog).noquote() << "CBEExpr_Parse: OK. LEN = " + QString::number(length);
}

bool ZDGenericPoint::formulaWrittenEmpty(uint32_t context) const
{
    if (cbeFormula.isEmpty())
        return false;
    uint8_t stored[CBE_STORED_SIZE];
    int error = 0;
    return compileFormula(stored, error, &context) < 1;
}

void ZDGenericPoint::compileCBE()
{
    if (!isValid()) {
        cbeStatusCode = 0;
        return;
    }
    cbeStatusCode = 0;
    if (!cbeFormula.isEmpty()) {
        uint8_t stored[CBE_STORED_SIZE];
        int error = ZDGenericPoint::kCBENotCompiled;
        cbeStatusCode = compileFormula(stored, error) >= 1 ? 0 : error;
    }
    // Channels carry formulas of their own, whatever the point's own formula.
    for (ZDGenericSubPoint &ch : channels)
        ch.compileCBE();
}
