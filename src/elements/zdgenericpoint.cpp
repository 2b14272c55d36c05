/*
 * Keeps the configuration of a loop device, held either as one point or as a point with a list of
 * channels, where channel i of the list carries sub-index i + 1. Copying, moving, comparing and
 * clearing run over the field list from devicefields.h, while place, type, channels, CBE status
 * and sub-index are handled around it. Typing a point clears it, sets the type and only then
 * builds channels, because a new channel copies the point as it stands. Channels read from the
 * image come in through setSubPoint, which fills, splits or extends the list.
 */
#include "zdgenericpoint.h"

#include "KRData/pointtypes.h"
#include "apperrors.h"
#include "zdlog.h"

#include <QDebug>
#include <QStringBuilder>

#include <algorithm>
#include <functional>
#include <optional>
#include <typeinfo>

namespace {

// A field taken from a point that is discarded after: texts are swapped.
void takeField(QString &to, QString &from)
{
    // Avoids a text copy and leaves the target's former text in the source, so nobody may rely on
    // the source's text afterwards.
    to.swap(from);
}

// Serves the fields that are not texts: for a modifiable QString the plain overload above is the
// better match.
template <class T>
void takeField(T &to, const T &from)
{
    to = from;
}

// 1 and 2 are stored codes; anything else means unset.
int storedCode(int value)
{
    return value == 1 || value == 2 ? value : 0;
}

} // namespace

// ---- construction and copying ----

// The member initialisers are what clear() sets, but for the input type of a detector.
ZDGenericPoint::ZDGenericPoint() = default;

// In the initialiser list `family` is the parameter. The member inputType is declared before the
// member family and so set first, yet it still sees the right value.
ZDGenericPoint::ZDGenericPoint(int family, int cpu, int loop, int address)
    : cpu(cpu)
    , loop(loop)
    , address(address)
    , inputType(family == ZD_FAMILY_SENSOR ? PointType::PT_INPUT : PointType::PT_NO_IO)
    , family(family)
{
}

void ZDGenericPoint::renew(int newFamily, int newCpu, int newLoop, int newAddress)
{
    cpu = newCpu;
    loop = newLoop;
    address = newAddress;
    // Must be set before clear(), which reads the family to choose the input type and leaves it in
    // place.
    family = newFamily;
    // The name keeps its buffer, emptied, for the name read into the point next
    // (nametext::assign): a plant opened again has its names where they were in memory.
    QString name = std::move(description);
    // The input type follows the family as the constructor sets it.
    clear();
    // clear() does not touch the cached formula bytes, so they are dropped here to match a newly
    // built point.
    m_compiled = CompiledFormula();
    // Only a buffer that no other string shares is reused; otherwise the description stays as
    // clear() left it.
    if (name.isDetached()) {
        name.truncate(0);
        description = std::move(name);
    }
}

// The compiled formula cache is not copied, so a copy starts with an empty one. Copying a channel
// through this constructor gives a plain point without the sub-index.
ZDGenericPoint::ZDGenericPoint(const ZDGenericPoint &other)
    : channels(other.channels)
{
    copyMembers(other);
    cbeStatusCode = other.cbeStatusCode;
}

// Defaulted outside the class because the channel type is only declared, not defined, where the
// class holds its vector. Declaring the copy operations and the destructor also means there is no
// implicit move: std::move on a point copies it, and moveFrom is the way to take its texts and
// channels.
ZDGenericPoint::~ZDGenericPoint() = default;

ZDGenericPoint &ZDGenericPoint::operator=(const ZDGenericPoint &other)
{
    if (this != &other)
        takeAll(other);
    return *this;
}

void ZDGenericPoint::copyFields(const ZDGenericPoint &other)
{
    copyMembers(other);
    cbeStatusCode = other.cbeStatusCode;
    takeSubIndex(other);
}

void ZDGenericPoint::copySettings(const ZDGenericPoint &other)
{
    const int ownAddress = address;
    // This overwrites the address too, hence the save and restore around it; CPU and loop do
    // follow the other point.
    copyMembers(other);
    cbeStatusCode = other.cbeStatusCode;
    address = ownAddress;
}

void ZDGenericPoint::copyFrom(const ZDGenericPoint &other)
{
    const int ownCpu = cpu;
    const int ownLoop = loop;
    const int ownAddress = address;
    takeAll(other);
    cpu = ownCpu;
    loop = ownLoop;
    address = ownAddress;
    // The copied channels still carry the other point's place until this loop gives them the one
    // kept here.
    for (ZDGenericSubPoint &ch : channels) {
        ch.cpu = cpu;
        ch.loop = loop;
        ch.address = address;
    }
}

void ZDGenericPoint::assignData(const ZDGenericPoint &other)
{
    // The CBE status is left alone, so a caller that wants it copies it separately, as the
    // sub-point constructor does.
    copyMembers(other);
}

void ZDGenericPoint::copyType(const ZDGenericPoint &other)
{
    // Returning before clear() lets the name, zone and formula survive when the same type is
    // applied again.
    if (family == other.family && protocol == other.protocol && series == other.series
        && hwType == other.hwType && subType == other.subType)
        return;
    // `other` may be one of our own channels, which clear() deletes.
    const ZDGenericPoint type(other);
    clear();
    family = type.family;
    series = type.series;
    protocol = type.protocol;
    hwType = type.hwType;
    subType = type.subType;
    inputType = type.inputType;
    if (type.channels.size() > 1) {
        // The type is already set, so the new channels inherit it and only their sub-type and
        // input type need correcting. When this point is itself a channel nothing is appended, and
        // the loop, bounded by this point's own list, does not run.
        appendChannels(1, int(type.channels.size()));
        for (size_t i = 0; i < channels.size(); ++i) {
            channels[i].subType = type.channels[i].subType;
            channels[i].inputType = inputTypeOf(family, series, hwType, channels[i].subType);
        }
    }
    applyDefaultSensitivities();
}

void ZDGenericPoint::copyMembers(const ZDGenericPoint &o)
{
    copyPlace(o);
// Expands to one assignment per configured field, so a field added to the list is copied, moved,
// compared and cleared without edits here. Members outside the list need a line in copyPlace,
// equalMembers and clear().
#define TESSIVO_DEVICE_FIELD_COPY(member, ...) member = o.member;
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_COPY)
#undef TESSIVO_DEVICE_FIELD_COPY
}

// copyMembers, swapping the texts with those of a point that is discarded after.
void ZDGenericPoint::moveMembers(ZDGenericPoint &o)
{
    copyPlace(o);
#define TESSIVO_DEVICE_FIELD_TAKE(member, ...) takeField(member, o.member);
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_TAKE)
#undef TESSIVO_DEVICE_FIELD_TAKE
}

void ZDGenericPoint::copyPlace(const ZDGenericPoint &o)
{
    cpu = o.cpu;
    loop = o.loop;
    address = o.address;
    hwType = o.hwType;
    subType = o.subType;
    inputType = o.inputType;
    family = o.family;
    protocol = o.protocol;
    series = o.series;
}

// copyFields between two channels, without looking up their types.
void ZDGenericPoint::takeChannel(ZDGenericSubPoint &channel, const ZDGenericSubPoint &src)
{
    static_cast<ZDGenericPoint &>(channel).copyMembers(src);
    channel.cbeStatusCode = src.cbeStatusCode;
    channel.subIdx = src.subIdx;
}

// The sub-index passes only between two channels. Assigning a plain point to a channel, or a
// channel to a plain point, leaves it as it was.
void ZDGenericPoint::takeSubIndex(const ZDGenericPoint &other)
{
    // Points of the base class itself are no channels: the casts are not needed to know that.
    if (typeid(*this) == typeid(ZDGenericPoint) || typeid(other) == typeid(ZDGenericPoint))
        return;
    auto *self = dynamic_cast<ZDGenericSubPoint *>(this);
    const auto *src = dynamic_cast<const ZDGenericSubPoint *>(&other);
    if (self && src)
        self->subIdx = src->subIdx;
}

void ZDGenericPoint::moveFrom(ZDGenericPoint &&other)
{
    if (this == &other)
        return;
    // The other's channels are taken first and swapped in last, because `other` may sit in this
    // point's own list. Replacing the list earlier would destroy it while it is still being read;
    // the old channels go when `taken` leaves scope.
    std::vector<ZDGenericSubPoint> taken;
    taken.swap(other.channels);
    moveMembers(other);
    cbeStatusCode = other.cbeStatusCode;
    takeSubIndex(other);
    channels.swap(taken);
}

void ZDGenericPoint::takeAll(const ZDGenericPoint &other)
{
    // Copy the channels first: `other` may be one of them.
    std::vector<ZDGenericSubPoint> copies = other.channels;
    copyMembers(other);
    cbeStatusCode = other.cbeStatusCode;
    takeSubIndex(other);
    // Swapped in last for the same reason: the old list, which may contain `other`, lives until
    // `copies` is destroyed at the end of the method.
    channels.swap(copies);
}

bool ZDGenericPoint::equalMembers(const ZDGenericPoint &o) const
{
    return cpu == o.cpu && loop == o.loop && address == o.address && hwType == o.hwType
        && subType == o.subType && inputType == o.inputType && family == o.family && protocol == o.protocol
        && series == o.series
#define TESSIVO_DEVICE_FIELD_EQUAL(member, ...) &&member == o.member
        TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_EQUAL)
#undef TESSIVO_DEVICE_FIELD_EQUAL
        ;
}

QVariant ZDGenericPoint::field(DeviceField::Id id) const
{
    switch (id) {
// One case per field, using the same name for the enumerator and the member, so the two must
// match.
#define TESSIVO_DEVICE_FIELD_VALUE(member, ...)                                                                       \
    case DeviceField::member:                                                                                         \
        return QVariant(member);
        TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_VALUE)
#undef TESSIVO_DEVICE_FIELD_VALUE
    case DeviceField::Count:
        // Count is no field and ends in the invalid QVariant below.
        break;
    }
    return QVariant();
}

bool ZDGenericPoint::operator==(const ZDGenericPoint &other) const
{
    // Comparing the list sizes first keeps the index loop inside the other's list.
    if (!equalMembers(other) || channels.size() != other.channels.size())
        return false;
    for (size_t i = 0; i < channels.size(); ++i)
        if (!(static_cast<const ZDGenericPoint &>(channels[i]) == other.channels[i]))
            return false;
    return true;
}

// ---- virtual operations ----

int ZDGenericPoint::subIndex() const
{
    return 0;
}

QString ZDGenericPoint::dumpHead() const
{
    // One allocation for the whole line.
    return QLatin1String(family == ZD_FAMILY_SENSOR ? "Sensore" : "Modulo") % QLatin1String("\tCentrale: ")
        % QString::number(cpu) % QLatin1String("\tLoop : ") % QString::number(loop) % QLatin1String("\tIndex = ")
        % QString::number(address) % QLatin1String("\tProtocollo = ") % QString::number(protocol)
        % QLatin1String("\tSerie\t\t= ") % QString::number(series) % QLatin1String("\tHType = ")
        % QString::number(hwType) % QLatin1String("\tSType") % QString::number(subType)
        % QLatin1String("\tDescrizione = ") % description % QLatin1String("\tZona = ") % QString::number(zone);
}

void ZDGenericPoint::dump() const
{
    qCInfo(zdLog).noquote() << dumpHead() % QLatin1String("\tSUB SIZE = ") % QString::number(channels.size());
}

bool ZDGenericPoint::isComplete() const
{
    // areaAssigned is virtual, so a channel is judged by its own rule here and a point by its
    // channels.
    return isValid() && areaAssigned();
}

void ZDGenericPoint::reset()
{
    clear();
}

bool ZDGenericPoint::hasCapability(int bits) const
{
    return subTypeHasFlag(subType, bits);
}

bool ZDGenericPoint::areaAssigned() const
{
    // Without channels a zone is required only when the sub-type has CAP_ZONE.
    if (channels.empty())
        return zone > 0 || !hasCapability(CAP_ZONE);
    bool assigned = false;
    for (const ZDGenericSubPoint &ch : channels) {
        // Channels without a complete type do not hold the device back. With one valid channel in
        // zone 5 and three unassigned ones the answer is true; a list with no valid channel at all
        // gives false.
        if (!ch.isValid())
            continue;
        if (ch.zone <= 0 && ch.hasCapability(CAP_ZONE))
            return false;
        assigned = true;
    }
    return assigned;
}

// ---- queries ----

bool ZDGenericPoint::isValid() const
{
    const bool hasChannels = !channels.empty();
    // A split device has sub-type 0 because its channels carry the sub-types, so the presence of
    // channels stands in for both sub-type and input type.
    return protocol != 0 && family != 0 && series != 0 && hwType != 0 && (inputType != 0 || hasChannels)
        && (subType != 0 || hasChannels);
}

bool ZDGenericPoint::isValid(int i) const
{
    if (i == 0 && channels.empty())
        return isValid();
    if (i < 0 || i >= int(channels.size()))
        return false;
    return channels[size_t(i)].isValid();
}

int ZDGenericPoint::subInputType(int i) const
{
    if (channels.empty())
        return inputType;
    if (i < 0 || i >= int(channels.size()))
        return PointType::PT_IN_OUT;
    return channels[size_t(i)].inputType;
}

int ZDGenericPoint::validCount() const
{
    if (channels.empty())
        return isValid() ? 1 : 0;
    int n = 0;
    for (const ZDGenericSubPoint &ch : channels)
        n += ch.isValid() ? 1 : 0;
    return n;
}

int ZDGenericPoint::inputCount() const
{
    if (channels.empty())
        return isValid() && inputType == PointType::PT_INPUT ? 1 : 0;
    int n = 0;
    for (const ZDGenericSubPoint &ch : channels)
        n += ch.isValid() && ch.inputType == PointType::PT_INPUT ? 1 : 0;
    return n;
}

int ZDGenericPoint::areaIndex(int i) const
{
    if (i == 0 && channels.empty())
        return zone;
    if (i < 0 || i >= int(channels.size()))
        return -1;
    return channels[size_t(i)].zone;
}

int ZDGenericPoint::cbeStatus() const
{
    if (cbeStatusCode != 0 || channels.empty())
        return cbeStatusCode;
    for (const ZDGenericSubPoint &ch : channels)
        if (ch.cbeStatusCode != 0)
            return ch.cbeStatusCode;
    return 0;
}

bool ZDGenericPoint::isOfType(const PointType &type) const
{
    return hwType == type.hwType && subType == type.subType && family == type.family()
        && protocol == type.protocol() && series == type.series();
}

int ZDGenericPoint::allowedChannel() const
{
    // A point asks as the device itself.
    return subIndex() > 0 ? subIndex() - 1 : 0;
}

bool ZDGenericPoint::acceptsSubType(const ZDGenericPoint &other) const
{
    if (other.hwType != hwType)
        return false;
    return allowed_point_types(hwType, uint32_t(protocolIndex(protocol)), uint32_t(allowedChannel()))
        .contains(other.subType);
}

bool ZDGenericPoint::acceptsPointType(const PointType &type) const
{
    return allowed_point_types(type.hwType, uint32_t(protocolIndex(type.protocol())),
                               uint32_t(allowedChannel()))
        .contains(type.subType);
}

// ---- changes ----

void ZDGenericPoint::clear()
{
    channels.clear();
    hwType = 0;
    subType = 0;
    inputType = family == ZD_FAMILY_SENSOR ? PointType::PT_INPUT : PointType::PT_NO_IO;
    protocol = ZD_PROTOCOL_NONE;
    series = ZD_SERIES_NONE;
// Uses the same cleared value as the member initialisers in the header, so a cleared point and a
// new one agree on every listed field.
#define TESSIVO_DEVICE_FIELD_CLEAR(member, type, cleared, ...) member = cleared;
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_CLEAR)
#undef TESSIVO_DEVICE_FIELD_CLEAR
    cbeStatusCode = 0;
}

bool ZDGenericPoint::setAreaIndex(int i, int newZone)
{
    // An index outside the list stores nothing; the result is true either way.
    if (i == 0 && channels.empty())
        zone = newZone;
    else if (i >= 0 && i < int(channels.size()))
        channels[size_t(i)].zone = newZone;
    return true;
}

bool ZDGenericPoint::setCBE(const QString &text)
{
    // Setting the same text again keeps the status of the last compile.
    if (text != cbeFormula) {
        cbeFormula = text;
        cbeStatusCode = kCBENotCompiled;
    }
    return true;
}

bool ZDGenericPoint::setSubType(int code, bool updateInputType)
{
    subType = quint8(code);
    // The lookup uses family, series and hardware type, so these have to be set before the
    // sub-type.
    if (updateInputType)
        inputType = inputTypeOf(family, series, hwType, code);
    return true;
}

bool ZDGenericPoint::setCheckAudit(bool value)
{
    audit = value;
    return true;
}

bool ZDGenericPoint::setProtocol(int value)
{
    if (value != protocol) {
        // clear() resets the protocol as well, so the new value goes in afterwards. Type, channels
        // and configured fields are lost on a change.
        clear();
        protocol = value;
    }
    return true;
}

void ZDGenericPoint::setFamilyCode(int value)
{
    family = storedCode(value);
}

void ZDGenericPoint::setProtocolCode(int value)
{
    protocol = storedCode(value);
}

void ZDGenericPoint::setInputTypeCode(int value)
{
    inputType = storedCode(value);
}

void ZDGenericPoint::setSeriesCode(int value)
{
    series = storedCode(value);
}

void ZDGenericPoint::applyDefaultSensitivities()
{
    // Capabilities come from the sub-type, so this runs after the type is set. With hardware type
    // 0x14 outside the ZEFA series the levels become 9, 5 and 1; a type not listed gets 6, 2 and
    // 1.
    if (hasCapability(CAP_SENSITIVITY)) {
        const bool wide = series == ZD_SERIES_ZEFA
            ? (hwType == 0x4002 || hwType == 0x4003 || hwType == 0x4005)
            : (hwType == 0x14 || hwType == 0x54);
        sensHigh = wide ? 9 : 6;
        sensNormal = wide ? 5 : 2;
        sensLow = 1;
    }
    if (hasCapability(CAP_ALARM_LEVEL))
        alarmLevel = 4;
}

void ZDGenericPoint::typeFrom(const PointType &type, bool firstChannelOnly)
{
    clear();
    hwType = type.hwType;
    subType = type.subType;
    family = type.family();
    protocol = type.protocol();
    series = type.series();
    // Replaces the input type that clear() chose from the former family, and so needs the four
    // codes above first.
    inputType = inputTypeOf(family, series, hwType, subType);
    if (type.channelCount > 1) {
        // Each channel copies the point as it is now, so the type must be complete by this step.
        appendChannels(1, type.channelCount);
        if (firstChannelOnly)
            for (size_t i = 1; i < channels.size(); ++i) {
                // Of four channels, the first keeps the type's sub-type and channels 2 to 4 wait
                // for one.
                channels[i].subType = 0;
                channels[i].inputType = PointType::PT_NO_IO;
            }
    }
    applyDefaultSensitivities();
}

void ZDGenericPoint::setPointType(const PointType &type)
{
    typeFrom(type, false);
}

void ZDGenericPoint::changePointType(const PointType &type)
{
    typeFrom(type, true);
}

void ZDGenericPoint::appendChannels(int from, int to)
{
    if (subIndex() > 0)
        return;   // a channel has no channels of its own
    // Channels have no cheap move, so reserving avoids copying the existing ones again as the list
    // grows. From 3 to 6 reserves 4 more; a `to` below `from` adds nothing.
    if (to >= from)
        channels.reserve(channels.size() + size_t(to - from + 1));
    for (int k = from; k <= to; ++k)
        channels.emplace_back(*this, k);
}

void ZDGenericPoint::appendUnassignedChannels(int from, int to)
{
    const size_t first = channels.size();
    appendChannels(from, to);
    // Starts at the old size, so channels that already hold data are not reset.
    for (size_t i = first; i < channels.size(); ++i)
        channels[i].reset();
}

void ZDGenericPoint::splitInto(int count)
{
    inputType = PointType::PT_IN_OUT;
    // Adds only what is missing: with one channel present and a count of 4, channels 2 to 4 are
    // appended.
    appendUnassignedChannels(int(channels.size()) + 1, count);
}

// `sub` is this point or one of its channels.
bool ZDGenericPoint::holds(const ZDGenericSubPoint &sub) const
{
    // std::less orders pointers into unrelated objects consistently, which the built-in < does not
    // promise.
    const std::less<const ZDGenericPoint *> before;
    return static_cast<const ZDGenericPoint *>(&sub) == this
        || (!channels.empty() && !before(&sub, channels.data()) && before(&sub, channels.data() + channels.size()));
}

bool ZDGenericPoint::setSubPoint(ZDGenericSubPoint &&sub)
{
    const int c = sub.subIdx;
    // The cast picks the copying overload; without it this one would call itself. It handles a
    // `sub` inside this point, where swapping texts would disturb the source, and a sub-index with
    // no channel yet.
    if (holds(sub) || c < 1 || c > int(channels.size()))
        return setSubPoint(static_cast<const ZDGenericSubPoint &>(sub));
    ZDGenericSubPoint &channel = channels[size_t(c - 1)];
    static_cast<ZDGenericPoint &>(channel).moveMembers(sub);
    channel.cbeStatusCode = sub.cbeStatusCode;
    channel.subIdx = sub.subIdx;
    return true;
}

bool ZDGenericPoint::setSubPoint(const ZDGenericSubPoint &sub)
{
    // `sub` may be this point or live in its channel list, which changes below: then a copy.
    const bool own = holds(sub);
    std::optional<ZDGenericSubPoint> copy;
    // Filling, splitting or growing the list can overwrite or relocate `sub`, so everything below
    // reads from `src`.
    if (own)
        copy.emplace(sub);
    const ZDGenericSubPoint &src = own ? *copy : sub;
    const int c = src.subIdx;
    const int n = int(channels.size());
    if (c < 1)
        return false;
    // The only path that answers true. Storing the data by splitting or extending the list below
    // still answers false.
    if (c <= n) {
        takeChannel(channels[size_t(c - 1)], src);
        return true;
    }
    if (c == 1) {
        // The first channel of a point without channels: split it when its device has several.
        assignData(src);
        const int m = code_sub_count(src.hwType);
        if (m > 1) {
            // The point becomes the container: the sub-type moves to channel 1, pushed next, and
            // splitInto adds the rest. For a 4-channel device that is `src` followed by unassigned
            // channels 2 to 4.
            subType = 0;
            inputType = PointType::PT_IN_OUT;
            if (subIndex() == 0) {
                channels.reserve(size_t(m));
                channels.push_back(src);
            }
            splitInto(m);
        }
        return false;
    }
    // From here on the sub-index is above 1 and beyond the list. A channel from another place, of
    // another hardware type or over the limit is refused before anything changes.
    if (src.cpu != cpu || src.loop != loop || src.address != address)
        return false;
    if (hwType != 0 && hwType != src.hwType)
        return false;
    if (c > channelLimit(src)) {
        qCWarning(zdLog).noquote().nospace() << "Channel " << c << " of C" << cpu << "L" << loop << "A" << address
                                             << " skipped: its device has " << channelLimit(src) << " channels";
        return false;
    }
    if (hwType == 0) {
        // An untyped point takes its device data from the first channel that arrives, even when
        // that is not channel 1. The sub-type is dropped again because it belongs to the channel.
        assignData(src);
        subType = 0;
        const int m = code_sub_count(src.hwType);
        if (channels.empty() && m > 1)
            splitInto(m);
    }
    // Fills the gap up to c. With 2 channels and c = 4, channels 3 and 4 are added and 4 is filled
    // below; after a split into 4 with c = 3 the range 5 to 3 is empty and adds nothing.
    appendUnassignedChannels(int(channels.size()) + 1, c);
    // A channel gets no channels of its own from the call above, so the size is checked before
    // indexing.
    if (int(channels.size()) >= c)
        takeChannel(channels[size_t(c - 1)], src);
    return false;
}

int ZDGenericPoint::channelLimit(const ZDGenericPoint &sub) const
{
    // This point's own hardware type takes precedence; that of `sub` counts only while this one is
    // untyped.
    const quint16 code = hwType != 0 ? hwType : sub.hwType;
    return code == 0 ? kMaxChannels : std::min<int>(code_sub_count(code), kMaxChannels);
}

// ---- ZDGenericSubPoint ----

ZDGenericSubPoint::ZDGenericSubPoint(const ZDGenericPoint &parent, int subIndex)
    : subIdx(subIndex)
{
    // Copies place, type and configured fields but not the parent's channel list, so a channel
    // starts with an empty one.
    assignData(parent);
    cbeStatusCode = parent.cbeStatusCode;
}

ZDGenericSubPoint::ZDGenericSubPoint(const ZDGenericSubPoint &other)
    : ZDGenericPoint(other)
    , subIdx(other.subIdx)
{
}

ZDGenericSubPoint &ZDGenericSubPoint::operator=(const ZDGenericSubPoint &other)
{
    // Copies the sub-index as well: the base assignment reaches takeSubIndex, which finds a
    // channel on both sides.
    ZDGenericPoint::operator=(other);
    return *this;
}

ZDGenericSubPoint::~ZDGenericSubPoint() = default;

void ZDGenericSubPoint::dump() const
{
    qCInfo(zdLog).noquote() << dumpHead() % QLatin1String("\tSUB INDEX = ") % QString::number(subIdx);
}

void ZDGenericSubPoint::reset()
{
    const quint16 keepHwType = hwType;
    const int keepProtocol = protocol;
    const int keepSeries = series;
    // Place, family and sub-index survive clear() by themselves; the three saved codes would not.
    // What remains is a channel of the same device that is not valid until a sub-type is set.
    clear();
    hwType = keepHwType;
    protocol = keepProtocol;
    series = keepSeries;
}

bool ZDGenericSubPoint::areaAssigned() const
{
    // Stricter than the rule for points, as CAP_ZONE is not consulted. The check over a point's
    // channels reads their zones directly and does not call this.
    return zone > 0;
}

int ZDGenericPoint::checkCBE() const
{
    uint8_t stored[32];
    // Stands as the answer if compilation fails without setting a more specific code.
    int error = APP_ERR_UNCLASSIFIED;
    // No context is passed, so cached bytes are not reused and the formula is compiled anew; the
    // resulting bytes are discarded.
    return compileFormula(stored, error) >= 1 ? APP_ERR_NONE : error;
}
