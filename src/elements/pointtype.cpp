/*
 * Answers questions about device types from the library's tables and implements PointType, the
 * copyable value that carries one such type. The free functions translate hardware types,
 * sub-types and protocol codes into series, input types, names and icons and keep no state between
 * them. PointType's copy constructor and assignment both go through assign.
 */
#include "pointtype.h"
#include "zdlog.h"

#include "KRData/KRConf.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"

#include <QDebug>

namespace {

[[maybe_unused]] const int kPointTypeMetaType = qRegisterMetaType<PointType>("PointType");

// The library keeps a sub-type's capability word split in two: the rule byte holds the low eight
// bits, the category the CBE and zone bits above them.
int capabilityWord(const PointTypeRow &row)
{
    // Category 2 with rule 0x41 gives 0x241, which is CAP_ZONE, CAP_SILENCE and CAP_AUDIT.
    return (int(row.category) << 8) | int(row.rule);
}

} // namespace

ZDSubTypeRow subTypeRow(int subType)
{
    ZDSubTypeRow out;
    // The sign is tested before the cast, which would turn -1 into a huge row number. Without a
    // row the caller gets the struct's defaults.
    const PointTypeRow *row = subType >= 0 ? point_type_row(uint32_t(subType)) : nullptr;
    if (!row)
        return out;
    out.name = QString::fromLatin1(row->name);
    out.kind = row->kind;
    out.protocols = row->class_mask;
    out.capabilities = capabilityWord(*row);
    return out;
}

int protocolIndex(int protocol)
{
    switch (protocol) {
    case ZD_PROTOCOL_ADV:
        return PROTO_ADV;
    case ZD_PROTOCOL_ZEFA:
        return PROTO_ZEFA;
    case ZD_PROTOCOL_APOLLO:
        return PROTO_APOLLO;
    default:
        return ZD_NO_PROTOCOL_INDEX;
    }
}

int seriesOf(quint16 hardwareType)
{
    switch (code_class(hardwareType)) {
    case 0:
        return ZD_SERIES_ADV;
    case 1:
        return ZD_SERIES_ZEFA;
    case 2:
        return ZD_SERIES_APOLLO;
    default:
        return ZD_SERIES_NONE;
    }
}

int inputTypeOf(int /*family*/, int /*series*/, quint16 /*hardwareType*/, int subType)
{
    // Wraps instead of rejecting: sub-type 70 is looked up as row 6, whereas subTypeRow(70)
    // returns the empty row. Detectors count as inputs below, and PT_IN_OUT is never returned.
    const int row = subType < 0 ? 0 : (subType & 63);
    switch (point_type_raw_kind(uint32_t(row))) {
    case PT_KIND_DETECTOR:
    case PT_KIND_INPUT:
        return PointType::PT_INPUT;
    case PT_KIND_OUTPUT:
        return PointType::PT_OUTPUT;
    default:
        return PointType::PT_NO_IO;
    }
}

bool subTypeHasFlag(quint8 subType, int bits)
{
    // The row's capabilities alone: no name is made.
    const PointTypeRow *row = point_type_row(uint32_t(subType));
    return row && (capabilityWord(*row) & bits) != 0;
}

QString hardwareTypeName(quint16 hardwareType)
{
    return QString::fromLatin1(device_model_name(hardwareType));
}

QString pointTypeName(int family, int /*protocol*/, int /*series*/, quint16 hardwareType, quint8 subType)
{
    const QString subName = subTypeRow(subType).name;
    const uint8_t kind = family == ZD_FAMILY_MODULE ? DEVICE_KIND_MODULE : DEVICE_KIND_DETECTOR;
    // A sub-type not allowed for this kind is shown by its own name alone. An allowed one gets the
    // hardware name in front, unless both names are equal. Any family but module is checked as a
    // detector.
    if (!KRConf::instance()->is_point_type_allowed(kind, subType))
        return subName;
    const QString hwName = hardwareTypeName(hardwareType);
    return hwName == subName ? subName : hwName + QStringLiteral(" - ") + subName;
}

QString protocolIconName(int family, int protocol)
{
    ZD_DEBUG_ONCE(QStringLiteral("Point Type %1").arg(protocol));
    if (family != ZD_FAMILY_SENSOR && family != ZD_FAMILY_MODULE)
        return QStringLiteral("null.png");
    switch (protocol) {
    case ZD_PROTOCOL_ADV:
        return QStringLiteral("adv.png");
    case ZD_PROTOCOL_ZEFA:
        return QStringLiteral("zefa.png");
    case ZD_PROTOCOL_APOLLO:
        return QStringLiteral("apl.png");
    default:
        return QStringLiteral("null.png");
    }
}

// ---- PointType ----

PointType::PointType() = default;

// The narrowing casts turn -1 into the "none" values: 0xFFFF for the hardware type and 255 for the
// sub-type.
PointType::PointType(int protocol, int family, int series, int hardwareType, int subType, int channelCount)
    : hwType(quint16(hardwareType))
    , subType(quint8(subType))
    , protocolCode(protocol)
    , familyCode(family)
    , seriesCode(series)
    , channelCount(channelCount)
{
}

// QObject cannot be copied, so the base is built afresh: parent, object name and connections stay
// with the source.
PointType::PointType(const PointType &other)
    : QObject()
{
    assign(&other);
}

PointType &PointType::operator=(const PointType &other)
{
    assign(&other);
    return *this;
}

PointType::~PointType() = default;

bool PointType::isComplete() const
{
    // Hardware type, sub-type and channel count are not looked at, so a complete type may still
    // hold their "none" values.
    return protocolCode != 0 && familyCode != 0 && seriesCode != 0;
}

void PointType::assign(const PointType *source)
{
    if (!source || source == this)
        return;
    // A new data member has to be added here, or copies silently keep its default or old value.
    hwType = source->hwType;
    subType = source->subType;
    protocolCode = source->protocolCode;
    familyCode = source->familyCode;
    seriesCode = source->seriesCode;
    channelCount = source->channelCount;
}
