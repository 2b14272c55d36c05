// CAN-bus repeaters of the plant and their CSV.
#pragma once

#include <QString>

#include <vector>

struct CsvFrame;
namespace KRData { class IF_KrxProg; }

// Held by value (KRRepeatersSystem), never derived from.
class KRRepeater final
{
public:
    KRRepeater() = default;
    KRRepeater(bool enabled, int index) : enabled(enabled), index(index) {}
    KRRepeater(const KRRepeater &) = default;
    KRRepeater &operator=(const KRRepeater &) = default;

    virtual QString typeName() const { return QStringLiteral("KRRepeater"); }
    // Disabled, empty description; the index stays.
    virtual void reset();
    void dump() const;

    bool enabled = false;
    QString description;
    int index = 0; // informational, read only by dump
};

// The repeaters in number order: position p is repeater p + 1.
class KRRepeatersSystem
{
public:
    // Repeaters of a panel network: the image holds this many records.
    static constexpr int kMaxRepeaters = 8;

    KRRepeatersSystem() = default;
    KRRepeatersSystem(const KRRepeatersSystem &) = default;
    KRRepeatersSystem &operator=(const KRRepeatersSystem &) = default;
    virtual ~KRRepeatersSystem() = default;

    // Appends count default repeaters.
    virtual void init(int count);

    int count() const { return int(m_repeaters.size()); }
    // The repeater at a 0-based position; null outside the list.
    KRRepeater *repeater(int position);
    const KRRepeater *repeater(int position) const;

    unsigned enabledCount() const;
    void resetAll();
    // Sets the flag of the repeater at index (0-based). Beyond the end, with extend, the list
    // first grows with disabled repeaters up to index, but never past kMaxRepeaters. False
    // when nothing was set: a negative index, beyond the end without extend, or out of range.
    bool setEnabled(int index, bool enabled, bool extend);

    // Presence flags and names of the repeaters in the panel-wide record: writeConf writes the
    // flag of every repeater the record holds and the name of an enabled one with a description;
    // readConf sets every flag and description from the record, the list growing as it needs.
    void writeConf(KRData::IF_KrxProg &record) const;
    void readConf(const KRData::IF_KrxProg &record);
    // The repeaters CSV; false (logged) when the file cannot be opened or written.
    bool exportCSV(const QString &path, const CsvFrame &frame) const;

private:
    std::vector<KRRepeater> m_repeaters;
};
