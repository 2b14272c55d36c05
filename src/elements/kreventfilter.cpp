/*
 * Builds, compares, copies and describes event filters and converts them to and from packed
 * annunciator entries. Types 1 and 2 are CPU filters, 3 to 7 area filters, 8 to 15 point filters;
 * fromBytes and create check those ranges, then share the same factory helpers. In memory CPUs,
 * loops, addresses and sub-addresses count from 1, and 0 can stand for "all"; their entry fields
 * count from 0 and have codes of their own for "all", so encode and the FromBytes helpers have to
 * change together.
 */
#include "kreventfilter.h"

namespace {

using KRData::EventFilterEntry;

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
    // The type splits into family and kind: 13 gives family 2 and (13 - 8) % 4 = 1, a module fault
    // filter, whose filterType() adds 4 to 9 and returns 13 again. This split and familyType must
    // stay inverse to each other.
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

std::unique_ptr<KREventFilter> cpuFromBytes(int type, const EventFilterEntry &entry)
{
    const int field = entry.cpu();
    // A system disablement always covers the whole system (its CPU plays no part in
    // comparisons), so the field the whole system is written as reads back as CPU 0.
    // A system fault filter keeps field + 1: the same field is CPU 64 of a full network.
    if (type == 2 && field == KRCPUEventFilter::kWholeSystemField)
        return makeCpuFilter(type, 0);
    return makeCpuFilter(type, field + 1);
}

std::unique_ptr<KREventFilter> areaFromBytes(int type, const EventFilterEntry &entry)
{
    const int area = entry.area();
    // Areas are stored without an offset. 2000 stays 2000, while 2001 and above collapse to 0,
    // every area.
    return makeAreaFilter(type, area > KREventFilter::kMaxArea ? 0 : area);
}

std::unique_ptr<KREventFilter> pointFromBytes(int type, const EventFilterEntry &entry)
{
    // The "all" codes are tested before the offset is added: stored address 4 becomes 5,
    // ADDRESS_ALL becomes 0. The family comes from the type code alone; the entry's module flag is
    // not read here.
    const int address = entry.point_address() >= EventFilterEntry::ADDRESS_ALL ? 0 : entry.point_address() + 1;
    const int cpu = entry.point_cpu() + 1;
    const int loop = entry.point_line() + 1;
    const int s = entry.point_sub();
    const int sub = s == EventFilterEntry::SUB_ALL ? 0 : s + 1;
    return makePointFilter(type, address, cpu, loop, sub);
}

} // namespace

std::unique_ptr<KREventFilter> KREventFilter::clone() const
{
    // Yields the plain type 0 filter whatever the dynamic type, so a concrete subclass has to
    // override this or its clones lose type and target.
    return std::make_unique<KREventFilter>();
}

void KREventFilter::encode(KRData::EventFilterEntry *) const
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

std::unique_ptr<KREventFilter> KREventFilter::fromBytes(const KRData::EventFilterEntry *entry)
{
    if (!entry)
        return nullptr;
    const int type = entry->type();
    if (type >= 1 && type <= 2)
        return cpuFromBytes(type, *entry);
    if (type >= 3 && type <= 7)
        return areaFromBytes(type, *entry);
    if (type >= 8 && type <= 15)
        return pointFromBytes(type, *entry);
    return nullptr;
}

std::unique_ptr<KREventFilter> KREventFilter::create(int type, int cpu, int loop, int address, int subAddress,
                                                     int area)
{
    // Reduced before the range tests: area 2500 selects every area, whereas -1 fails the area test
    // and ends in the plain filter.
    if (area > kMaxArea)
        area = 0;
    if ((type == 1 || type == 2) && cpu >= 0)
        return makeCpuFilter(type, cpu);
    if (type >= 3 && type <= 7 && area >= 0)
        return makeAreaFilter(type, area);
    // CPU and loop must be real numbers, as 0 is no wildcard for a point; address 0 passes as
    // every point of the loop. The sub-address is handed on unchecked.
    if (type >= 8 && type <= 15 && loop > 0 && address >= 0 && cpu > 0)
        return makePointFilter(type, address, cpu, loop, subAddress);
    return std::make_unique<KREventFilter>();
}

QString KRCPUEventFilter::targetText() const
{
    return m_cpu == 0 ? qtTrId("LBL_EVT_FILTER_ALL_SYSTEM") : twoWide(m_cpu);
}

void KRCPUEventFilter::encode(KRData::EventFilterEntry *entry) const
{
    if (!entry)
        return;
    entry->set_type(uint8_t(filterType()));
    // CPU 5 is written as 4; for CPU 0 the unsigned subtraction wraps and the cast passes 255, all
    // bits set.
    entry->set_cpu(uint8_t(unsigned(m_cpu) - 1u));
}

bool KRCPUEventFilter::isEqual(const KREventFilter *other) const
{
    if (!sameType(other))
        return false;
    const auto *o = dynamic_cast<const KRCPUEventFilter *>(other);
    // Two disablements match whatever their CPUs, 3 and 7 for instance; two fault filters need the
    // same CPU.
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

void KRAreaEventFilter::encode(KRData::EventFilterEntry *entry) const
{
    if (!entry)
        return;
    entry->set_type(uint8_t(filterType()));
    entry->set_area(m_area >= 1 ? uint16_t(m_area) : EventFilterEntry::AREA_ALL);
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
    // The other filter need not be strictly wider: two every-area filters cover each other, so a
    // caller that drops covered filters has to keep one of them.
    return o && o->m_area == 0;
}

QString KRPointEventFilter::targetText() const
{
    // CPU 1, loop 2, address 5, sub-address 3 gives " 1: 2: 5. 3", padded with spaces. Address 0
    // is shown as " 0", but a sub-address below 1 is left out.
    QString text = twoWide(m_cpu) + QLatin1Char(':') + twoWide(m_loop) + QLatin1Char(':') + twoWide(m_address);
    if (m_subAddress >= 1)
        text += QLatin1Char('.') + twoWide(m_subAddress);
    return text;
}

void KRPointEventFilter::encode(KRData::EventFilterEntry *entry) const
{
    if (!entry)
        return;
    // CPU and loop have no "all" code, so they are raised to 1 before the subtraction, which would
    // otherwise wrap. CPU 1, loop 2, address 5, sub-address 0 is stored as 0, 1, 4 and SUB_ALL.
    const unsigned cpu = m_cpu < 1 ? 1u : unsigned(m_cpu);
    const unsigned line = (m_loop < 1 ? 1u : unsigned(m_loop)) - 1u;
    const unsigned sub = m_subAddress >= 1 ? unsigned(m_subAddress) - 1u : EventFilterEntry::SUB_ALL;
    entry->set_type(uint8_t(filterType()));
    entry->set_point(uint8_t(cpu - 1u), uint8_t(line), m_family != 1 ? 1 : 0, uint8_t(sub),
                     m_address >= 1 ? uint8_t(unsigned(m_address) - 1u) : EventFilterEntry::ADDRESS_ALL);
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
    // The other filter must span all channels of the same address or of the whole loop; 0 and -1
    // both count as "all". Address 5 channel 3 is covered by address 5 without a channel and by
    // address 0, but not by an identical filter with channel 3.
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
    // Through clonedArea, so a filter constructed directly with area 2500 clones to every area and
    // the clone is not equal to its source.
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
    // The position is the type code, 13 being the module fault label, so the order must follow
    // filterType(). QT_TRID_NOOP just marks the ids; the lookup runs on each call and uses the
    // translators installed at that moment.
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
