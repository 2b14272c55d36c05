// Event filters of annunciators: which events of which target a unit shows, and their 4-byte
// entries in the annunciator records of the image.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "KRData/annuncprog.h"

// Bytes of one filter entry.
constexpr int kEventFilterEntrySize = int(KRData::EventFilterEntry::SIZE);

// The empty filter (type 0) and the base of every filter. Filters never change once built;
// clone, fromBytes and create hand the new filter to the caller.
class KREventFilter
{
public:
    // Areas of the image; an entry stores "every area" as kAllAreasCode.
    static constexpr int kMaxArea = 2000;
    static constexpr int kAllAreasCode = KRData::EventFilterEntry::AREA_ALL;

    KREventFilter() = default;
    virtual ~KREventFilter() = default;

    virtual int filterType() const { return 0; }
    // Bits: 1 fault, 2 disablement, 4 alarm, 8 test.
    virtual int eventClass() const { return 0; }
    virtual std::unique_ptr<KREventFilter> clone() const;
    virtual QString targetText() const { return QString(); }
    // Writes the filter into the entry; bits the filter does not use keep their value.
    virtual void encode(KRData::EventFilterEntry *entry) const;
    // Same type and target; other may be null.
    virtual bool isEqual(const KREventFilter *other) const;
    // other is a wider filter of the same type that includes this one; other may be null.
    virtual bool isCoveredBy(const KREventFilter *other) const;

    // The filter of an entry; null for an empty entry (type 0) or a type above 15.
    static std::unique_ptr<KREventFilter> fromBytes(const KRData::EventFilterEntry *entry);
    // The filter of a type with its values; the plain filter when the type is unknown or a
    // value is out of place. Never null.
    static std::unique_ptr<KREventFilter> create(int type, int cpu, int loop, int address, int subAddress,
                                                 int area);

protected:
    KREventFilter(const KREventFilter &) = default;
    KREventFilter &operator=(const KREventFilter &) = delete;

    bool sameType(const KREventFilter *other) const { return other && other->filterType() == filterType(); }
};

// A filter on one CPU, or on the whole system (CPU 0).
class KRCPUEventFilter : public KREventFilter
{
public:
    // The entry's CPU field of the whole system: CPU 0 stored as CPU - 1.
    static constexpr uint8_t kWholeSystemField = KRData::EventFilterEntry::CPU_MASK;

    int cpu() const { return m_cpu; }

    QString targetText() const override;
    void encode(KRData::EventFilterEntry *entry) const override;
    bool isEqual(const KREventFilter *other) const override;
    bool isCoveredBy(const KREventFilter *other) const override;

protected:
    explicit KRCPUEventFilter(int cpu) : m_cpu(cpu) {}

private:
    int m_cpu;
};

class KRCPUFailEvent : public KRCPUEventFilter
{
public:
    explicit KRCPUFailEvent(int cpu) : KRCPUEventFilter(cpu) {}
    int filterType() const override { return 1; }
    int eventClass() const override { return 1; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRCPUExclEvent : public KRCPUEventFilter
{
public:
    explicit KRCPUExclEvent(int cpu) : KRCPUEventFilter(cpu) {}
    int filterType() const override { return 2; }
    int eventClass() const override { return 2; }
    std::unique_ptr<KREventFilter> clone() const override;
};

// A filter on one area, or on every area (area 0).
class KRAreaEventFilter : public KREventFilter
{
public:
    int area() const { return m_area; }

    QString targetText() const override;
    void encode(KRData::EventFilterEntry *entry) const override;
    bool isEqual(const KREventFilter *other) const override;
    bool isCoveredBy(const KREventFilter *other) const override;

protected:
    explicit KRAreaEventFilter(int area) : m_area(area) {}
    // The area a clone carries: above kMaxArea it becomes 0.
    int clonedArea() const { return m_area > kMaxArea ? 0 : m_area; }

private:
    int m_area;
};

class KRAreaAlarmFilter : public KRAreaEventFilter
{
public:
    explicit KRAreaAlarmFilter(int area) : KRAreaEventFilter(area) {}
    int filterType() const override { return 3; }
    int eventClass() const override { return 4; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRAreaFailFilter : public KRAreaEventFilter
{
public:
    explicit KRAreaFailFilter(int area) : KRAreaEventFilter(area) {}
    int filterType() const override { return 4; }
    int eventClass() const override { return 1; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRAreaAlarmFailFilter : public KRAreaEventFilter
{
public:
    explicit KRAreaAlarmFailFilter(int area) : KRAreaEventFilter(area) {}
    int filterType() const override { return 5; }
    int eventClass() const override { return 5; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRAreaExclFilter : public KRAreaEventFilter
{
public:
    explicit KRAreaExclFilter(int area) : KRAreaEventFilter(area) {}
    int filterType() const override { return 6; }
    int eventClass() const override { return 2; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRAreaTestFilter : public KRAreaEventFilter
{
public:
    explicit KRAreaTestFilter(int area) : KRAreaEventFilter(area) {}
    int filterType() const override { return 7; }
    int eventClass() const override { return 8; }
    std::unique_ptr<KREventFilter> clone() const override;
};

// A filter on one point, or on every point of a loop (address 0), every channel (sub-address 0).
class KRPointEventFilter : public KREventFilter
{
public:
    int address() const { return m_address; }
    int cpu() const { return m_cpu; }
    int loop() const { return m_loop; }
    int subAddress() const { return m_subAddress; }
    int family() const { return m_family; } // 1 detector, 2 module

    QString targetText() const override;
    void encode(KRData::EventFilterEntry *entry) const override;
    bool isEqual(const KREventFilter *other) const override;
    bool isCoveredBy(const KREventFilter *other) const override;

protected:
    KRPointEventFilter(int address, int cpu, int loop, int subAddress, int family)
        : m_address(address), m_cpu(cpu), m_loop(loop), m_subAddress(subAddress), m_family(family)
    {
    }
    // Type code of the detector form (8 to 11); the module form is 4 more.
    int familyType(int detectorType) const { return m_family == 1 ? detectorType : detectorType + 4; }

private:
    int m_address;
    int m_cpu;
    int m_loop;
    int m_subAddress;
    int m_family;
};

class KRPointAlarmFilter : public KRPointEventFilter
{
public:
    KRPointAlarmFilter(int address, int cpu, int loop, int subAddress, int family)
        : KRPointEventFilter(address, cpu, loop, subAddress, family)
    {
    }
    int filterType() const override { return familyType(8); }
    int eventClass() const override { return 4; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRPointFailFilter : public KRPointEventFilter
{
public:
    KRPointFailFilter(int address, int cpu, int loop, int subAddress, int family)
        : KRPointEventFilter(address, cpu, loop, subAddress, family)
    {
    }
    int filterType() const override { return familyType(9); }
    int eventClass() const override { return 1; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRPointAlarmFailFilter : public KRPointEventFilter
{
public:
    KRPointAlarmFailFilter(int address, int cpu, int loop, int subAddress, int family)
        : KRPointEventFilter(address, cpu, loop, subAddress, family)
    {
    }
    int filterType() const override { return familyType(10); }
    int eventClass() const override { return 5; }
    std::unique_ptr<KREventFilter> clone() const override;
};

class KRPointExclFilter : public KRPointEventFilter
{
public:
    KRPointExclFilter(int address, int cpu, int loop, int subAddress, int family)
        : KRPointEventFilter(address, cpu, loop, subAddress, family)
    {
    }
    int filterType() const override { return familyType(11); }
    int eventClass() const override { return 2; }
    std::unique_ptr<KREventFilter> clone() const override;
};

// Translated label of a type code 0 to 15; empty for any other value.
QString eventFilterTypeLabel(int type);
