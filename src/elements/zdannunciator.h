// Annunciators and viewers of one CPU: the units, their records in the CPU's annunciator block
// of the configuration image and their CSV.
#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "kreventfilter.h"

class KRConf;
struct CsvFrame;

// One annunciator or viewer. A viewer has no filters; on the VT family it is a plain viewer or
// a mimic panel showing 80 zones from its starting zone. Copies are deep.
class ZDAnnunciator
{
public:
    enum ViewerType : int { VIEWER_PLAIN = 0, VIEWER_MIMIC = 1 };
    // Zones a mimic panel shows.
    static constexpr int kMimicZones = 80;

    ZDAnnunciator() = default;
    ZDAnnunciator(const ZDAnnunciator &other);
    ZDAnnunciator &operator=(const ZDAnnunciator &other);
    virtual ~ZDAnnunciator();

    // Description, starting zone, viewer type and the filters pairwise; not CPU number nor index.
    bool operator==(const ZDAnnunciator &other) const;
    bool operator!=(const ZDAnnunciator &other) const { return !(*this == other); }

    // Two filters where one equals or covers the other (empty filters are ignored).
    bool hasConflictingFilters() const;

    int filterCount() const { return int(m_filters.size()); }
    // The filter at a position; null outside the list.
    const KREventFilter *filter(int position) const;
    // Stores a clone: replaces the filter at position, or appends for a position outside the list.
    void setFilter(int position, const KREventFilter &filter);
    void clearFilters();

    int cpuNumber = -1;   // 1-based
    int index = -1;       // within its system, from 1
    int startingZone = 1;
    int viewerType = VIEWER_PLAIN;
    QString description;

private:
    std::vector<std::unique_ptr<KREventFilter>> m_filters;
};

// The units of one kind of one CPU, keyed by index and iterated in index order.
class ZDAnnunciatorsSystem
{
public:
    // Units per kind that a CPU's annunciator block holds: indexes 1 to kImageUnits.
    static constexpr int kImageUnits = 16;
    // Filters an annunciator record holds.
    static constexpr int kImageFilters = 64;

    explicit ZDAnnunciatorsSystem(int cpuNumber = -1) : m_cpuNumber(cpuNumber) {}
    // Copies hold every unit, also those that merge would refuse.
    ZDAnnunciatorsSystem(const ZDAnnunciatorsSystem &other) = default;
    ZDAnnunciatorsSystem &operator=(const ZDAnnunciatorsSystem &other) = default;
    virtual ~ZDAnnunciatorsSystem() = default;

    int cpuNumber() const { return m_cpuNumber; }
    int count() const { return int(m_units.size()); }
    bool isEmpty() const { return m_units.empty(); }
    // Indexes held, ascending.
    QVector<int> indexes() const;
    // The unit at an index; null when there is none.
    ZDAnnunciator *unit(int index);
    const ZDAnnunciator *unit(int index) const;
    // Stores a copy of unit at index, whatever the index (a report of edits may hold any).
    void insert(int index, const ZDAnnunciator &unit);
    void clear() { m_units.clear(); }

    // Takes a copy of every unit of other at the same index; units at other indexes stay, the
    // CPU number stays. Units at indexes the image cannot hold (outside 1 to kImageUnits) are
    // refused: their indexes are answered (ascending) and logged; nothing else changes for them.
    QVector<int> merge(const ZDAnnunciatorsSystem &other);
    // Removes the units at the indexes other holds.
    void remove(const ZDAnnunciatorsSystem &other);

    bool hasFilters() const;
    bool hasConflictingFilters() const;

    // Writes the units as annunciator records (annunciators true) or viewer records into the
    // annunciator block of the CPU at cpuIndex (0-based) of the image, as the plant's transfer
    // left it. Units at indexes outside 1 to kImageUnits are not written (logged); starting
    // zone and viewer type have no place in the records.
    void writeConf(int cpuIndex, bool annunciators) const;
    void writeConf(KRConf &image, int cpuIndex, bool annunciators) const;
    // Sets the unit at index from an annunciator record, resp. a viewer record; nothing for null.
    void loadAnnunciator(int index, const KRData::AnnuncRec *record);
    void loadViewer(int index, const KRData::ViewerRec *record);
    // Every unit removed, then one unit from each used record of `count` records that lie one
    // after the other (indexes 1 to count).
    void loadAnnunciators(const KRData::AnnuncRec *records, int count);
    void loadViewers(const KRData::ViewerRec *records, int count);
    // The units read back from the annunciator records (annunciators true) or the viewer records
    // of the annunciator block of the CPU at cpuIndex (0-based), as writeConf writes them. False,
    // the units as they were, when the block is missing or not at the current record version.
    bool readConf(KRConf &image, int cpuIndex, bool annunciators);

    // The CSV file folder + "/" + name + ".csv": a title over each column, then a row per unit
    // (index, description) with a row per filter below it (filter type, target, in columns of
    // their own). vtFamily adds the unit's type in a column after the description (not in
    // TessivoXE, whose units have no type). False (logged) when the file cannot be opened or
    // written.
    bool exportCSV(const QString &name, const QString &folder, const CsvFrame &frame, bool vtFamily) const;

private:
    int m_cpuNumber;
    std::map<int, ZDAnnunciator> m_units;
};
