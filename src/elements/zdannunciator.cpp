/*
 * Keeps the annunciators or the viewers of one CPU in a map keyed by index and carries them
 * between memory, the CPU's annunciator block in the image and a CSV file. The map takes any
 * index; merge and writeConf apply the image's limit, so a unit can exist here without ever
 * reaching a record. One class serves both kinds and the annunciators flag picks the record array,
 * so reading back needs the flag used for writing. Units read from records have the default
 * starting zone and viewer type.
 */
#include "zdannunciator.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

#include "KRData/KRConf.h"
#include "KRData/annuncprog.h"
#include "KRData/blockaccess.h"
#include "OS/result.h"
#include "csvfile.h"
#include "nametext.h"

using KRData::IF_AnnuncProg;

ZDAnnunciator::ZDAnnunciator(const ZDAnnunciator &other)
{
    *this = other;
}

// The filters are held by unique_ptr and have to be cloned one by one. As the class declares copy
// operations and no move operations, assigning from std::move(unit) also ends up here and clones.
ZDAnnunciator &ZDAnnunciator::operator=(const ZDAnnunciator &other)
{
    if (this == &other)
        return *this;
    cpuNumber = other.cpuNumber;
    index = other.index;
    description = other.description;
    startingZone = other.startingZone;
    viewerType = other.viewerType;
    // Clones are collected aside and swapped in at the end, so m_filters never holds a half-copied
    // list. Pointers obtained earlier from filter() are invalid afterwards.
    std::vector<std::unique_ptr<KREventFilter>> filters;
    filters.reserve(other.m_filters.size());
    for (const auto &f : other.m_filters)
        filters.push_back(f->clone());
    m_filters = std::move(filters);
    return *this;
}

ZDAnnunciator::~ZDAnnunciator() = default;

bool ZDAnnunciator::operator==(const ZDAnnunciator &other) const
{
    // The sizes must match before the loop below, which uses one index for both lists. Filters are
    // compared by position, so the same filters in another order make the units unequal.
    if (description != other.description || m_filters.size() != other.m_filters.size()
        || startingZone != other.startingZone || viewerType != other.viewerType)
        return false;
    for (size_t i = 0; i < m_filters.size(); ++i) {
        if (!m_filters[i]->isEqual(other.m_filters[i].get()))
            return false;
    }
    return true;
}

bool ZDAnnunciator::hasConflictingFilters() const
{
    // Compares each pair once, from the end: with 3 filters, i is 2 then 1, and j runs from i - 1
    // down to 0. The test `i-- > 1` ends at once for 0 or 1 filters, so the unsigned index is not
    // used after wrapping.
    for (size_t i = m_filters.size(); i-- > 1;) {
        const KREventFilter *fi = m_filters[i].get();
        if (fi->filterType() == 0)
            continue;
        for (size_t j = i; j-- > 0;) {
            const KREventFilter *fj = m_filters[j].get();
            // Covering has a direction, so it is asked both ways; the order of the two filters in
            // the list does not matter.
            if (fi->isEqual(fj) || fi->isCoveredBy(fj) || fj->isCoveredBy(fi))
                return true;
        }
    }
    return false;
}

const KREventFilter *ZDAnnunciator::filter(int position) const
{
    return position >= 0 && position < filterCount() ? m_filters[size_t(position)].get() : nullptr;
}

void ZDAnnunciator::setFilter(int position, const KREventFilter &filter)
{
    // With 3 filters, position 1 replaces the second, while -1 and 3 both append a fourth. The
    // clone is made before the old filter is released, so a filter of this same unit may be passed
    // in.
    if (position < 0 || position >= filterCount())
        m_filters.push_back(filter.clone());
    else
        m_filters[size_t(position)] = filter.clone();
}

void ZDAnnunciator::clearFilters()
{
    m_filters.clear();
}

QVector<int> ZDAnnunciatorsSystem::indexes() const
{
    QVector<int> out;
    out.reserve(count());
    for (const auto &u : m_units)
        out << u.first;
    return out;
}

ZDAnnunciator *ZDAnnunciatorsSystem::unit(int index)
{
    // The pointer stays valid while other units are inserted or removed, since map nodes do not
    // move; it ends with the removal of this unit.
    auto it = m_units.find(index);
    return it == m_units.end() ? nullptr : &it->second;
}

const ZDAnnunciator *ZDAnnunciatorsSystem::unit(int index) const
{
    auto it = m_units.find(index);
    return it == m_units.end() ? nullptr : &it->second;
}

void ZDAnnunciatorsSystem::insert(int index, const ZDAnnunciator &unit)
{
    // Only the key is set from the argument: the unit's own index and cpuNumber are stored as they
    // come, and may differ from the key.
    m_units[index] = unit;
}

namespace {

bool inImage(int index)
{
    return index >= 1 && index <= ZDAnnunciatorsSystem::kImageUnits;
}

} // namespace

QVector<int> ZDAnnunciatorsSystem::merge(const ZDAnnunciatorsSystem &other)
{
    QVector<int> refused;
    for (const auto &u : other.m_units) {
        if (inImage(u.first))
            m_units[u.first] = u.second;
        else
            refused << u.first;
    }
    if (!refused.isEmpty())
        qWarning() << "ZDAnnunciatorsSystem::merge: CPU" << m_cpuNumber << "refused units beyond the image" << refused;
    return refused;
}

void ZDAnnunciatorsSystem::remove(const ZDAnnunciatorsSystem &other)
{
    // Indexes absent here are skipped without effect. The other system must be a different object,
    // as erasing from the map being walked would invalidate the loop's iterator.
    for (const auto &u : other.m_units)
        m_units.erase(u.first);
}

bool ZDAnnunciatorsSystem::hasFilters() const
{
    for (const auto &u : m_units) {
        if (u.second.filterCount() > 0)
            return true;
    }
    return false;
}

bool ZDAnnunciatorsSystem::hasConflictingFilters() const
{
    for (const auto &u : m_units) {
        if (u.second.hasConflictingFilters())
            return true;
    }
    return false;
}

namespace {

constexpr int kImageCpus = 64;

void writeAnnunciator(KRData::AnnuncRec &rec, const ZDAnnunciator &unit)
{
    rec.set_present();
    nametext::set(rec.name(), unit.description);
    // Filters past the record's capacity are left out: of 70 filters, positions 0 to 63 are
    // written. Slots from n on are not touched by this loop.
    const int n = std::min(unit.filterCount(), ZDAnnunciatorsSystem::kImageFilters);
    for (int k = 0; k < n; ++k)
        unit.filter(k)->encode(&rec.filter(uint32_t(k)));
}

void writeViewer(KRData::ViewerRec &rec, const ZDAnnunciator &unit)
{
    rec.set_present();
    // An empty description leaves the name already in the viewer record, unlike the annunciator
    // record, whose name is set in either case.
    if (!unit.description.isEmpty())
        nametext::set(rec.name(), unit.description);
}

} // namespace

void ZDAnnunciatorsSystem::writeConf(int cpuIndex, bool annunciators) const
{
    writeConf(*KRConf::instance(), cpuIndex, annunciators);
}

void ZDAnnunciatorsSystem::writeConf(KRConf &image, int cpuIndex, bool annunciators) const
{
    if (cpuIndex < 0 || cpuIndex >= kImageCpus) {
        qWarning() << "ZDAnnunciatorsSystem::writeConf: no annunciator block for CPU index" << cpuIndex;
        return;
    }
    // The access converts to false when the block cannot be used at the current version; nothing
    // may be dereferenced before this check.
    const KRData::WriteAccess<IF_AnnuncProg> block(image.annunc_block(uint32_t(cpuIndex)));
    if (!block) {
        qWarning() << "ZDAnnunciatorsSystem::writeConf: annunciator block not at the current version, CPU index" << cpuIndex;
        return;
    }
    for (const auto &u : m_units) {
        if (!inImage(u.first)) {
            qWarning() << "ZDAnnunciatorsSystem::writeConf: unit" << u.first << "of CPU index" << cpuIndex
                       << "is beyond the image and not written";
            continue;
        }
        // Records count from 0 and units from 1, so unit 16 goes to record 15. The inImage check
        // above keeps this subtraction from going below 0.
        const size_t c = size_t(u.first - 1);
        if (annunciators)
            writeAnnunciator(block->annunc_records()[c], u.second);
        else
            writeViewer(block->viewer_records()[c], u.second);
    }
    // Announced once after the loop, over the whole block, rather than for each unit.
    block->notify(CHANGE_WRITTEN, 0, IF_AnnuncProg::LENGTH);
}

void ZDAnnunciatorsSystem::loadAnnunciator(int index, const KRData::AnnuncRec *record)
{
    if (!record)
        return;
    ZDAnnunciator unit;
    unit.cpuNumber = m_cpuNumber;
    unit.index = index;
    unit.description = nametext::of(record->name());
    for (uint32_t k = 0; k < KRData::AnnuncRec::FILTERS; ++k) {
        // Slots that give no filter are skipped and -1 appends, so gaps close: filters in slots 0
        // and 5 become positions 0 and 1.
        if (auto f = KREventFilter::fromBytes(&record->filter(k)))
            unit.setFilter(-1, *f);
    }
    m_units[index] = std::move(unit);
}

void ZDAnnunciatorsSystem::loadViewer(int index, const KRData::ViewerRec *record)
{
    if (!record)
        return;
    ZDAnnunciator unit;
    unit.cpuNumber = m_cpuNumber;
    unit.index = index;
    unit.description = nametext::of(record->name());
    m_units[index] = std::move(unit);
}

namespace {

// Every unit removed, then load(index, record) for each used record of `count` (indexes 1 to count).
template <typename Record, typename Load>
void loadUsed(ZDAnnunciatorsSystem &units, const Record *records, int count, Load load)
{
    // Cleared before the null check, so a null array leaves the system empty.
    units.clear();
    if (!records)
        return;
    for (int i = 1; i <= count; ++i)
        if (records[i - 1].is_present())
            load(i, &records[i - 1]);
}

} // namespace

void ZDAnnunciatorsSystem::loadAnnunciators(const KRData::AnnuncRec *records, int count)
{
    loadUsed(*this, records, count, [this](int i, const KRData::AnnuncRec *r) { loadAnnunciator(i, r); });
}

void ZDAnnunciatorsSystem::loadViewers(const KRData::ViewerRec *records, int count)
{
    loadUsed(*this, records, count, [this](int i, const KRData::ViewerRec *r) { loadViewer(i, r); });
}

bool ZDAnnunciatorsSystem::readConf(KRConf &image, int cpuIndex, bool annunciators)
{
    if (cpuIndex < 0 || cpuIndex >= kImageCpus)
        return false;
    // Both this check and the range check come before the loaders, which begin by clearing; that
    // is what keeps the units intact when false is returned.
    const KRData::ReadAccess<IF_AnnuncProg> block(image.annunc_block(uint32_t(cpuIndex)));
    if (!block)
        return false;
    if (annunciators)
        loadAnnunciators(block->annunc_records(), IF_AnnuncProg::COUNT);
    else
        loadViewers(block->viewer_records(), IF_AnnuncProg::COUNT);
    return true;
}

#ifndef TESSIVO_EDITION_XE
namespace {

// The viewer type of the VT family; a mimic viewer adds its zone range and a separator.
QString viewerTypeCell(const ZDAnnunciator &unit, CsvFile::RowEnd *end)
{
    // Every type but the plain one gets the M suffix; the zone range follows for VIEWER_MIMIC
    // alone. Starting zone 1 gives "A:1-80", as the last zone is 1 + 80 - 1. The row end is handed
    // back through `end` because it depends on the type.
    QString cell = qtTrId("VIEWERVT");
    *end = CsvFile::LastField;
    if (unit.viewerType == ZDAnnunciator::VIEWER_PLAIN)
        return cell;
    cell += QStringLiteral(" M (") + qtTrId("MIMIC") + QLatin1Char(')');
    if (unit.viewerType == ZDAnnunciator::VIEWER_MIMIC) {
        const int last = unit.startingZone + ZDAnnunciator::kMimicZones - 1;
        cell += QStringLiteral("A:%1-%2").arg(unit.startingZone).arg(last);
        *end = CsvFile::Separator;
    }
    return cell;
}

} // namespace
#endif

bool ZDAnnunciatorsSystem::exportCSV(const QString &name, const QString &folder, const CsvFrame &frame,
                                     bool vtFamily) const
{
    CsvFile csv(frame);
    if (!csv.open(folder + QLatin1Char('/') + name + QStringLiteral(".csv")))
        return false;
#ifdef TESSIVO_EDITION_XE
    // The earlier edition's units have no type: a unit's row ends after the description.
    Q_UNUSED(vtFamily)
    const bool typeColumn = false;
#else
    // The unit's type where the family has viewer types, in a column of its own: the filters'
    // columns come after it.
    const bool typeColumn = vtFamily;
#endif
    QStringList titles{qtTrId("CSV_INDEX"), qtTrId("CSV_DESCRIPTION")};
    if (typeColumn)
        titles << qtTrId("CSV_UNIT_TYPE");
    // One unit with a filter is enough to title the filter columns for the whole file.
    if (hasFilters())
        titles << qtTrId("CSV_FILTER_TYPE") << qtTrId("CSV_FILTER_TARGET");
    csv.writeRow(titles, CsvFile::Separator);
    for (const auto &u : m_units) {
        QStringList fields{QString::number(u.first), u.second.description};
        CsvFile::RowEnd end = CsvFile::Separator;
#ifndef TESSIVO_EDITION_XE
        if (typeColumn)
            fields << viewerTypeCell(u.second, &end);
#endif
        csv.writeRow(fields, end);
        for (int k = 0; k < u.second.filterCount(); ++k) {
            const KREventFilter *f = u.second.filter(k);
            // Empty cells stand under index and description, plus one under the type column if
            // present, so that the filter cells line up with their titles. A change to the leading
            // columns must be repeated here.
            QStringList filterFields{QString(), QString()};
            if (typeColumn)
                filterFields << QString();
            filterFields << eventFilterTypeLabel(f->filterType()) << f->targetText();
            csv.writeRow(filterFields, CsvFile::Separator);
        }
    }
    return csv.close();
}
