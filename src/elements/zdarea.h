// Areas (zones) of the plant: the list, its zone blocks in the configuration image and its CSV.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class KRConf;
struct CsvFrame;

// One zone. The area table edits the options, the plant keeps the counts.
class ZDArea
{
public:
    ZDArea() = default;
    explicit ZDArea(int number) : index(number) {}
    ZDArea(const ZDArea &) = default;
    ZDArea &operator=(const ZDArea &) = default;
    virtual ~ZDArea() = default;

    bool operator==(const ZDArea &other) const;
    bool operator!=(const ZDArea &other) const { return !(*this == other); }

    // Every field of other but the index.
    void copySettings(const ZDArea &other);
    // Empty description, options off, counts and correlation 0; the index stays.
    void clear();
    void dump() const;

    QString description;
    bool nightAndDay = false;
    bool preAlarm = false;
    int index = 0; // area number, 1-based
    unsigned sensorCount = 0;
    unsigned moduleCount = 0;
    uint8_t correlation = 0; // alarms that activate the area, minus 1 (4 bits)
};

// The plant's areas in number order: the area numbered n at position n - 1, no gaps.
// The list owns its areas; copies are deep.
class ZDAreasSystem
{
public:
    // Areas the zone blocks of the image hold.
    static constexpr int kImageAreas = 2000;

    ZDAreasSystem() = default;
    ZDAreasSystem(const ZDAreasSystem &other);
    ZDAreasSystem &operator=(const ZDAreasSystem &other);

    bool operator==(const ZDAreasSystem &other) const;
    bool operator!=(const ZDAreasSystem &other) const { return !(*this == other); }

    int count() const { return int(m_areas.size()); }
    // The area at a 0-based position; null outside the list.
    ZDArea *area(int position);
    const ZDArea *area(int position) const;

    // Clears every area (numbers stay); answers the number of areas.
    unsigned clearAll();
    // clearAll, then appends areas numbered by position until the list holds count.
    void init(int count);
    // Grows or shrinks the list to limit - 1 areas (limit counts zone 0); kept areas keep
    // their settings.
    void setMaxCount(int limit);
    // Stores area at the position of its number; false for 0 or a number beyond the list.
    bool setArea(const ZDArea &area);

    // ORs options, correlations and names of the first kImageAreas areas into the zone
    // programming and zone name blocks of the image (which the caller has reset).
    void writeConf() const;
    void writeConf(KRConf &image) const;
    // Every area cleared (clearAll), then options, correlation and name of the first kImageAreas
    // areas read from the zone blocks. False, with the areas cleared, when a block is not at the
    // current record version.
    bool readConf(KRConf &image);

    void dump() const;
    // The areas CSV; false (logged) when the file cannot be opened or written.
    bool exportCSV(const QString &path, const CsvFrame &frame) const;

private:
    std::vector<std::unique_ptr<ZDArea>> m_areas;
};
