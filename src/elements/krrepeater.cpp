/*
 * Keeps the repeaters in number order, grows the list on demand and moves flags and names between
 * it, the panel-wide record and a CSV file. The position in the list, not the index member,
 * decides a repeater's record slot and CSV number.
 */
#include "krrepeater.h"

#include <QDebug>

#include <algorithm>

#include "KRData/krxprog.h"
#include "KRData/namefield.h"
#include "csvfile.h"
#include "nametext.h"

void KRRepeater::reset()
{
    enabled = false;
    description.clear();
}

void KRRepeater::dump() const
{
    qDebug().noquote().nospace() << typeName() << "\t" << index << "\tDescription: " << description
                                 << "\tRPT: ENABLE" << (enabled ? "true" : "false");
}

void KRRepeatersSystem::init(int count)
{
    for (int i = 0; i < count; ++i)
        m_repeaters.emplace_back();
}

// The pointer leads into the vector's storage: init or a growing setEnabled can invalidate it, so
// fetch it again after either.
KRRepeater *KRRepeatersSystem::repeater(int position)
{
    return position >= 0 && position < count() ? &m_repeaters[size_t(position)] : nullptr;
}

const KRRepeater *KRRepeatersSystem::repeater(int position) const
{
    return position >= 0 && position < count() ? &m_repeaters[size_t(position)] : nullptr;
}

unsigned KRRepeatersSystem::enabledCount() const
{
    return unsigned(std::count_if(m_repeaters.begin(), m_repeaters.end(),
                                  [](const KRRepeater &r) { return r.enabled; }));
}

void KRRepeatersSystem::resetAll()
{
    for (auto &r : m_repeaters)
        r.reset();
}

bool KRRepeatersSystem::setEnabled(int index, bool enabled, bool extend)
{
    if (index < 0)
        return false;
    if (index < count()) {
        m_repeaters[size_t(index)].enabled = enabled;
        return true;
    }
    if (!extend || index >= kMaxRepeaters)
        return false;
    // With 2 repeaters, index 5 first adds disabled ones at 2, 3 and 4, then the requested one at
    // 5, leaving 6 in the list.
    while (count() < index)
        m_repeaters.emplace_back(false, count());
    m_repeaters.emplace_back(enabled, index);
    return true;
}

bool KRRepeatersSystem::exportCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    csv.writeRow({qtTrId("CSV_INDEX"), qtTrId("CSV_DESCRIPTION"), qtTrId("CSV_ENABLEDSTAT")}, CsvFile::Separator);
    for (int p = 0; p < count(); ++p) {
        const KRRepeater &r = m_repeaters[size_t(p)];
        // Numbered by position, because repeaters added by init all carry index 0.
        csv.writeRow({QString::number(p + 1), r.description, QString::number(r.enabled ? 1 : 0)});
    }
    return csv.close();
}

void KRRepeatersSystem::writeConf(KRData::IF_KrxProg &record) const
{
    const int n = std::min(count(), int(KRData::krx::REPEATER_COUNT));
    for (int r = 0; r < n; ++r) {
        const KRRepeater *rep = repeater(r);
        record.set_repeater_present(uint8_t(r), rep->enabled);
        // A disabled or unnamed repeater leaves the record's name field as it was. The temporary
        // byte array lives until the setter returns, so its pointer is valid for the call.
        if (rep->enabled && !rep->description.isEmpty())
            record.set_repeater_name(uint8_t(r), nametext::bytes(rep->description).constData());
    }
}

void KRRepeatersSystem::readConf(const KRData::IF_KrxProg &record)
{
    char name[KRData::name_field::SIZE + 1];
    for (uint32_t r = 0; r < KRData::krx::REPEATER_COUNT; ++r) {
        // Has to precede the lookup below, since it grows the list to include slot r. Descriptions
        // are then taken for disabled repeaters too.
        setEnabled(int(r), record.get_repeater_present(r) == 1, true);
        record.get_repeater_name(r, name);
        if (KRRepeater *rep = repeater(int(r)))
            rep->description = nametext::of(name);
    }
}
