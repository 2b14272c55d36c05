#include "kreventfilter.h"

namespace {

// Byte 1 of an entry: CPU - 1 in bits 0-5 (CPU filters and point filters).
constexpr uint8_t kCpuMask = 0x3F;
// Byte 2 of a point entry.
constexpr uint8_t kLoopHighBit = 0x01;
constexpr int kSubShift = 1;
constexpr uint8_t kSubMask = 0x0F;
constexpr uint8_t kSubAll = 15;
constexpr uint8_t kModuleBit = 0x20;
constexpr uint8_t kPointByte2Kept = 0xC0;
// Byte 3 of a point entry: address - 1, or every address.
constexpr uint8_t kLastAddressCode = 158;
constexpr uint8_t kAddressAll = 159;

QString twoWide(int n)
{
    return QStringLiteral("%1").arg(n, 2);
}

std::unique_ptr<KREventFilter> makeCpuFilter(int type, int cpu)
{
    if (type == 1)
        return std::make_unique<KRCPUFailEvent>(cpu);
    return std::make_unique<KRCPUExclEvent>(cpu);
}

std::unique_ptr<KREventFilter> makeAreaFilter(int type, int area)
{
    switch (type) {
    case 3:
        return std::make_unique<KRAreaAlarmFilter>(area);
    case 4:
        return std::make_unique<KRAreaFailFilter>(area);
    case 5:
        return std::make_unique<KRAreaAlarmFailFilter>(area);
    case 6:
        return std::make_unique<KRAreaExclFilter>(area);
    default:
        return std::make_unique<KRAreaTestFilter>(area);
    }
}

// Types 8 to 11 on detectors, 12 to 15 on modules: alarm, fault, alarm and fault, disablement.
std::unique_ptr<KREventFilter> makePointFilter(int type, int address, int cpu, int loop, int sub)
{
    const int family = type < 12 ? 1 : 2;
    switch ((type - 8) % 4) {
    case 0:
        return std::make_unique<KRPointAlarmFilter>(address, cpu, loop, sub, family);
    case 1:
        return std::make_unique<KRPointFailFilter>(address, cpu, loop, sub, family);
    case 2:
        return std::make_unique<KRPointAlarmFailFilter>(address, cpu, loop, sub, family);
    default:
        return std::make_unique<KRPointExclFilter>(address, cpu, loop, sub, family);
    }
}

std::unique_ptr<KREventFilter> cpuFromBytes(int type, const uint8_t *entry)
{
    const int field = entry[1] & kCpuMask;
    // A system disablement always covers the whole system (its CPU plays no part in
    // comparisons), so the field the whole system is written as reads back as CPU 0.
    // A system fault filter keeps field + 1: the same field is CPU 64 of a full network.
    if (type == 2 && field == KRCPUEventFilter::kWholeSystemField)
        return makeCpuFilter(type, 0);
    return makeCpuFilter(type, field + 1);
}

std::unique_ptr<KREventFilter> areaFromBytes(int type, const uint8_t *entry)
{
    const int area = entry[1] | (entry[2] << 8);
    return makeAreaFilter(type, area > KREventFilter::kMaxArea ? 0 : area);
}

std::unique_ptr<KREventFilter> pointFromBytes(int type, const uint8_t *entry)
{
    const int address = entry[3] > kLastAddressCode ? 0 : entry[3] + 1;
    const int cpu = (entry[1] & kCpuMask) + 1;
    const int loop = (((entry[2] & kLoopHighBit) << 2) | (entry[1] >> 6)) + 1;
    const int s = (entry[2] >> kSubShift) & kSubMask;
    const int sub = s == kSubAll ? 0 : s + 1;
    return makePointFilter(type, address, cpu, loop, sub);
}

} // namespace

std::unique_ptr<KREventFilter> KREventFilter::clone() const
{
    return std::make_unique<KREventFilter>();
}

void KREventFilter::encode(uint8_t *) const
{
}

bool KREventFilter::isEqual(const KREventFilter *other) const
{
    return sameType(other);
}

bool KREventFilter::isCoveredBy(const KREventFilter *) const
{
    return false;
}

std::unique_ptr<KREventFilter> KREventFilter::fromBytes(const uint8_t *entry)
{
    if (!entry)
        return nullptr;
    const int type = entry[0];
    if (type >= 1 && type <= 2)
        return cpuFromBytes(type, entry);
    if (type >= 3 && type <= 7)
        return areaFromBytes(type, entry);
    if (type >= 8 && type <= 15)
        return pointFromBytes(type, entry);
    return nullptr;
}

std::unique_ptr<KREventFilter> KREventFilter::create(int type, int cpu, int loop, int address, int subAddress,
                                                     int area)
{
    if (area > kMaxArea)
        area = 0;
    if ((type == 1 || type == 2) && cpu >= 0)
        return makeCpuFilter(type, cpu);
    if (type >= 3 && type <= 7 && area >= 0)
        return makeAreaFilter(type, area);
    if (type >= 8 && type <= 15 && loop > 0 && address >= 0 && cpu > 0)
        return makePointFilter(type, address, cpu, loop, subAddress);
    return std::make_unique<KREventFilter>();
}

QString KRCPUEventFilter::targetText() const
{
    return m_cpu == 0 ? qtTrId("LBL_EVT_FILTER_ALL_SYSTEM") : twoWide(m_cpu);
}

void KRCPUEventFilter::encode(uint8_t *entry) const
{
    if (!entry)
        return;
    entry[0] = uint8_t(filterType());
    entry[1] = uint8_t((entry[1] & ~kCpuMask) | ((unsigned(m_cpu) - 1u) & kCpuMask));
}

bool KRCPUEventFilter::isEqual(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRCPUEventFilter *>(other);
    return o && (o->m_cpu == m_cpu || filterType() == 2);
}

bool KRCPUEventFilter::isCoveredBy(const KREventFilter *) const
{
    return false;
}

QString KRAreaEventFilter::targetText() const
{
    return m_area == 0 ? qtTrId("LBL_EVT_FILTER_ALL_AREA") : twoWide(m_area);
}

void KRAreaEventFilter::encode(uint8_t *entry) const
{
    if (!entry)
        return;
    const unsigned code = m_area >= 1 ? unsigned(m_area) : unsigned(kAllAreasCode);
    entry[0] = uint8_t(filterType());
    entry[1] = uint8_t(code & 0xFF);
    entry[2] = uint8_t((code >> 8) & 0xFF);
}

bool KRAreaEventFilter::isEqual(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRAreaEventFilter *>(other);
    return o && o->m_area == m_area;
}

bool KRAreaEventFilter::isCoveredBy(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRAreaEventFilter *>(other);
    return o && o->m_area == 0;
}

QString KRPointEventFilter::targetText() const
{
    QString text = twoWide(m_cpu) + QLatin1Char(':') + twoWide(m_loop) + QLatin1Char(':') + twoWide(m_address);
    if (m_subAddress >= 1)
        text += QLatin1Char('.') + twoWide(m_subAddress);
    return text;
}

void KRPointEventFilter::encode(uint8_t *entry) const
{
    if (!entry)
        return;
    const unsigned cpu = m_cpu < 1 ? 1u : unsigned(m_cpu);
    const unsigned line = (m_loop < 1 ? 1u : unsigned(m_loop)) - 1u;
    const unsigned sub = m_subAddress >= 1 ? (unsigned(m_subAddress) - 1u) & kSubMask : kSubAll;
    entry[0] = uint8_t(filterType());
    entry[1] = uint8_t(((cpu - 1u) & kCpuMask) | ((line & 3u) << 6));
    entry[2] = uint8_t((entry[2] & kPointByte2Kept) | ((line >> 2) & kLoopHighBit) | (sub << kSubShift)
                       | (m_family != 1 ? kModuleBit : 0));
    entry[3] = m_address >= 1 ? uint8_t((unsigned(m_address) - 1u) & 0xFF) : kAddressAll;
}

bool KRPointEventFilter::isEqual(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRPointEventFilter *>(other);
    return o && o->m_address == m_address && o->m_cpu == m_cpu && o->m_loop == m_loop
           && o->m_subAddress == m_subAddress && o->m_family == m_family;
}

bool KRPointEventFilter::isCoveredBy(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRPointEventFilter *>(other);
    return o && o->m_cpu == m_cpu && o->m_loop == m_loop && o->m_family == m_family
           && (o->m_address == m_address || o->m_address == 0 || o->m_address == -1)
           && (o->m_subAddress == 0 || o->m_subAddress == -1);
}

std::unique_ptr<KREventFilter> KRCPUFailEvent::clone() const
{
    return std::make_unique<KRCPUFailEvent>(cpu());
}

std::unique_ptr<KREventFilter> KRCPUExclEvent::clone() const
{
    return std::make_unique<KRCPUExclEvent>(cpu());
}

std::unique_ptr<KREventFilter> KRAreaAlarmFilter::clone() const
{
    return std::make_unique<KRAreaAlarmFilter>(clonedArea());
}

std::unique_ptr<KREventFilter> KRAreaFailFilter::clone() const
{
    return std::make_unique<KRAreaFailFilter>(clonedArea());
}

std::unique_ptr<KREventFilter> KRAreaAlarmFailFilter::clone() const
{
    return std::make_unique<KRAreaAlarmFailFilter>(clonedArea());
}

std::unique_ptr<KREventFilter> KRAreaExclFilter::clone() const
{
    return std::make_unique<KRAreaExclFilter>(clonedArea());
}

std::unique_ptr<KREventFilter> KRAreaTestFilter::clone() const
{
    return std::make_unique<KRAreaTestFilter>(clonedArea());
}

std::unique_ptr<KREventFilter> KRPointAlarmFilter::clone() const
{
    return std::make_unique<KRPointAlarmFilter>(address(), cpu(), loop(), subAddress(), family());
}

std::unique_ptr<KREventFilter> KRPointFailFilter::clone() const
{
    return std::make_unique<KRPointFailFilter>(address(), cpu(), loop(), subAddress(), family());
}

std::unique_ptr<KREventFilter> KRPointAlarmFailFilter::clone() const
{
    return std::make_unique<KRPointAlarmFailFilter>(address(), cpu(), loop(), subAddress(), family());
}

std::unique_ptr<KREventFilter> KRPointExclFilter::clone() const
{
    return std::make_unique<KRPointExclFilter>(address(), cpu(), loop(), subAddress(), family());
}

QString eventFilterTypeLabel(int type)
{
    static const char *const kLabels[] = {
        QT_TRID_NOOP("LBL_EVT_FILTER_NONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_FAIL_SYS"),
        QT_TRID_NOOP("LBL_EVT_FILTER_EXCL_SYS"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_ZONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_FAIL_ZONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_FAIL_ZONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_EXCL_ZONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_TEST_ZONE"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_DET"),
        QT_TRID_NOOP("LBL_EVT_FILTER_FAIL_DET"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_FAIL_DET"),
        QT_TRID_NOOP("LBL_EVT_FILTER_EXCL_DET"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_MOD"),
        QT_TRID_NOOP("LBL_EVT_FILTER_FAIL_MOD"),
        QT_TRID_NOOP("LBL_EVT_FILTER_ALARM_FAIL_MOD"),
        QT_TRID_NOOP("LBL_EVT_FILTER_EXCL_MOD"),
    };
    if (type < 0 || type >= int(sizeof kLabels / sizeof kLabels[0]))
        return QString();
    return qtTrId(kLabels[type]);
}
