#include "zdarea.h"

#include <QDebug>

#include <algorithm>

#include "KRData/KRConf.h"
#include "KRData/namefield.h"
#include "KRData/zoneprog.h"
#include "OS/result.h"
#include "csvfile.h"

bool ZDArea::operator==(const ZDArea &other) const
{
    return index == other.index && description == other.description && nightAndDay == other.nightAndDay
           && preAlarm == other.preAlarm && sensorCount == other.sensorCount && moduleCount == other.moduleCount
           && correlation == other.correlation;
}

void ZDArea::copySettings(const ZDArea &other)
{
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
    std::vector<std::unique_ptr<ZDArea>> copy;
    copy.reserve(other.m_areas.size());
    for (const auto &a : other.m_areas)
        copy.push_back(std::make_unique<ZDArea>(*a));
    m_areas = std::move(copy);
    return *this;
}

bool ZDAreasSystem::operator==(const ZDAreasSystem &other) const
{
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
    if (area.index < 1 || area.index > count())
        return false;
    *m_areas[size_t(area.index - 1)] = area;
    return true;
}

namespace {

constexpr uint32_t kZoneProg = 3;
constexpr uint32_t kZoneName = 4;

// The whole image of a block, or an empty buffer when it is shorter than length.
std::vector<uint8_t> readBlock(KRConf &image, uint32_t dataType, uint32_t length)
{
    std::vector<uint8_t> bytes(length);
    uint32_t read = 0;
    if (image.get_data(dataType, bytes.data(), length, 0, &read) != LIB_OK || read != length)
        bytes.clear();
    return bytes;
}

// ORs the options and correlation of the area at position i into the zone programming bytes.
void setZoneBits(uint8_t *prog, int i, const ZDArea &a)
{
    using KRData::IF_ZoneProg;
    const uint8_t bit = uint8_t(1u << (i % 8));
    if (a.nightAndDay)
        prog[IF_ZoneProg::OFF_NIGHT_AND_DAY + i / 8] |= bit;
    if (a.preAlarm)
        prog[IF_ZoneProg::OFF_PRE_ALARM + i / 8] |= bit;
    const uint8_t nibble = a.correlation & 0x0F;
    prog[IF_ZoneProg::OFF_CORRELATION + i / 2] |= (i % 2 == 0) ? nibble : uint8_t(nibble << 4);
}

} // namespace

void ZDAreasSystem::writeConf() const
{
    writeConf(*KRConf::instance());
}

void ZDAreasSystem::writeConf(KRConf &image) const
{
    using KRData::IF_ZoneName;
    using KRData::IF_ZoneProg;
    std::vector<uint8_t> prog = readBlock(image, kZoneProg, IF_ZoneProg::LENGTH);
    std::vector<uint8_t> names = readBlock(image, kZoneName, IF_ZoneName::LENGTH);
    if (prog.empty() || names.empty()) {
        qWarning() << "ZDAreasSystem::writeConf: zone blocks missing or too short";
        return;
    }
    const int n = std::min(count(), kImageAreas);
    for (int i = 0; i < n; ++i) {
        const ZDArea &a = *m_areas[size_t(i)];
        setZoneBits(prog.data(), i, a);
        KRData::name_field::set(names.data() + IF_ZoneName::NAME_SIZE * i, a.description.toLatin1().constData());
    }
    image.set_data(kZoneProg, prog.data(), IF_ZoneProg::LENGTH, 0);
    image.set_data(kZoneName, names.data(), IF_ZoneName::LENGTH, 0);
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
        csv.writeRow({QString::number(a->index), a->description, QString::number(a->nightAndDay ? 1 : 0),
                      QString::number(a->preAlarm ? 1 : 0), QString::number(a->correlation + 1),
                      QString::number(a->sensorCount), QString::number(a->moduleCount)},
                     CsvFile::Separator);
    }
    return csv.close();
}
