/*
 * Holds a dense list of areas in which position i carries index i + 1, and moves their settings
 * between memory, the zone blocks of the image and a CSV file. The areas must exist, for instance
 * through init, before setArea or readConf can fill them, as neither adds any. Writing adds to
 * what the zone records hold, while reading starts from cleared areas. Sensor and module counts
 * appear in the CSV but are not exchanged with the image.
 */
#include "zdarea.h"

#include <QDebug>

#include <algorithm>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/zoneprog.h"
#include "OS/result.h"
#include "csvfile.h"
#include "nametext.h"
#include "zdlog.h"

bool ZDArea::operator==(const ZDArea &other) const
{
    return index == other.index && description == other.description && nightAndDay == other.nightAndDay
           && preAlarm == other.preAlarm && sensorCount == other.sensorCount && moduleCount == other.moduleCount
           && correlation == other.correlation;
}

void ZDArea::copySettings(const ZDArea &other)
{
    // The assignment copies every member, index included, so the area's own index is saved and put
    // back. clear relies on this to reset an area without losing its place in the list.
    const int keep = index;
    *this = other;
    index = keep;
}

void ZDArea::clear()
{
    copySettings(ZDArea());
}

void ZDArea::dump() const
{
    qDebug().nospace() << "Zona " << index << "\tNight&Day = " << (nightAndDay ? "true" : "false")
                       << "\tPreAllarm = " << (preAlarm ? "true" : "false") << "\tCorrelation = " << int(correlation)
                       << "\tSensors Count = " << sensorCount << "\tModule Count = " << moduleCount;
}

ZDAreasSystem::ZDAreasSystem(const ZDAreasSystem &other)
{
    *this = other;
}

ZDAreasSystem &ZDAreasSystem::operator=(const ZDAreasSystem &other)
{
    if (this == &other)
        return *this;
    // Every area is duplicated, so the two lists share none. Pointers taken earlier from area() on
    // this list are invalid once the copy moves in.
    std::vector<std::unique_ptr<ZDArea>> copy;
    copy.reserve(other.m_areas.size());
    for (const auto &a : other.m_areas)
        copy.push_back(std::make_unique<ZDArea>(*a));
    m_areas = std::move(copy);
    return *this;
}

bool ZDAreasSystem::operator==(const ZDAreasSystem &other) const
{
    // Must come first, because the loop reads both lists with the same position.
    if (m_areas.size() != other.m_areas.size())
        return false;
    for (size_t i = 0; i < m_areas.size(); ++i) {
        if (*m_areas[i] != *other.m_areas[i])
            return false;
    }
    return true;
}

ZDArea *ZDAreasSystem::area(int position)
{
    return position >= 0 && position < count() ? m_areas[size_t(position)].get() : nullptr;
}

const ZDArea *ZDAreasSystem::area(int position) const
{
    return position >= 0 && position < count() ? m_areas[size_t(position)].get() : nullptr;
}

unsigned ZDAreasSystem::clearAll()
{
    for (auto &a : m_areas)
        a->clear();
    return unsigned(m_areas.size());
}

void ZDAreasSystem::init(int count)
{
    // Existing areas are blanked but kept, and a longer list is not shortened. New ones take the
    // next index: with 3 areas, init(5) adds indexes 4 and 5.
    clearAll();
    while (int(m_areas.size()) < count)
        m_areas.push_back(std::make_unique<ZDArea>(int(m_areas.size()) + 1));
}

void ZDAreasSystem::setMaxCount(int limit)
{
    while (int(m_areas.size()) < limit)
        m_areas.push_back(std::make_unique<ZDArea>(int(m_areas.size()) + 1));
    while (!m_areas.empty() && int(m_areas.size()) >= limit)
        m_areas.pop_back();
}

bool ZDAreasSystem::setArea(const ZDArea &area)
{
    // The area's own index selects the slot, so index 5 overwrites position 4. An index of 0 or
    // beyond the list changes nothing and answers false.
    if (area.index < 1 || area.index > count())
        return false;
    *m_areas[size_t(area.index - 1)] = area;
    return true;
}

void ZDAreasSystem::writeConf() const
{
    writeConf(*KRConf::instance());
}

// Options and correlation are ORed into what the zone record holds.
void ZDAreasSystem::writeConf(KRConf &image) const
{
    const KRData::WriteAccess<KRData::IF_ZoneProg> prog(image.kind_block(KRData::KIND_ZONE));
    const KRData::WriteAccess<KRData::IF_ZoneName> names(image.zone_name_block());
    // Both blocks are checked before the first write, so options are not written without their
    // names.
    if (!prog || !names) {
        qWarning() << "ZDAreasSystem::writeConf: zone blocks not at the current version";
        return;
    }
    // Areas beyond what the image holds stay in memory only.
    const int n = std::min(count(), kImageAreas);
    for (int i = 0; i < n; ++i) {
        const ZDArea &a = *m_areas[size_t(i)];
        const uint16_t zone = uint16_t(i + 1);
        // Only true is written: a false option here leaves one already set in the record as it
        // was. The same goes for preAlarm.
        if (a.nightAndDay)
            prog->set_night_and_day(zone, true);
        if (a.preAlarm)
            prog->set_pre_alarm(zone, true);
        // Only the low four bits of the area's value take part. With 0x01 in the record and 0x02
        // here, the record ends up with 0x03.
        prog->set_correlation(zone, prog->get_correlation(zone) | (a.correlation & 0x0F));
        names->set_name(zone, nametext::bytes(a.description).constData());
    }
}

bool ZDAreasSystem::readConf(KRConf &image)
{
    // Runs before the blocks are checked, so the areas are already blank when false is returned.
    // The number of areas stays, and it limits how many zones are read.
    clearAll();
    const int n = std::min(count(), kImageAreas);
    const KRData::ReadAccess<KRData::IF_ZoneProg> prog(image.kind_block(KRData::KIND_ZONE));
    const KRData::ReadAccess<KRData::IF_ZoneName> names(image.zone_name_block());
    if (!prog || !names)
        return false;
    char name[KRData::name_field::SIZE];
    for (int i = 0; i < n; ++i) {
        // Not null, since n is at most count(). Positions start at 0 and zones at 1, hence the i +
        // 1 below.
        ZDArea *a = area(i);
        const uint16_t zone = uint16_t(i + 1);
        a->nightAndDay = prog->get_night_and_day(zone) != 0;
        a->preAlarm = prog->get_pre_alarm(zone) != 0;
        names->get_name(zone, name);
        a->description = nametext::of(name);
    }
    for (int i = 0; i < n; ++i) {
        ZDArea *a = area(i);
        // Masked as in writeConf, giving 0 to 15.
        a->correlation = uint8_t(prog->get_correlation(uint16_t(i + 1)) & 0x0F);
        qCInfo(zdLog).noquote().nospace() << "zono " << i << "\tnome = " << a->description
                                    << "\tCorrelazione = " << a->correlation;
    }
    return true;
}

void ZDAreasSystem::dump() const
{
    qDebug().nospace() << "\tNumero di zone = " << count();
}

bool ZDAreasSystem::exportCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    csv.writeRow({qtTrId("CSV_INDEX"), qtTrId("CSV_DESCRIPTION"), qtTrId("NIGHTANDDAYCHECK"),
                  qtTrId("PREALLARMENABLED"), qtTrId("AREA_CORRELATION"), qtTrId("SENSORCOUNT"),
                  qtTrId("MODULECOUNT")},
                 CsvFile::Separator);
    for (const auto &a : m_areas) {
        // Correlation is shown counting from 1, so a stored 0 appears as 1 and 15 as 16; the two
        // options are written as 1 or 0. The cells must keep the order of the titles above.
        csv.writeRow({QString::number(a->index), a->description, QString::number(a->nightAndDay ? 1 : 0),
                      QString::number(a->preAlarm ? 1 : 0), QString::number(a->correlation + 1),
                      QString::number(a->sensorCount), QString::number(a->moduleCount)},
                     CsvFile::Separator);
    }
    return csv.close();
}
