/*
 * Builds the offer of device types for one protocol and family: the catalogue names the hardware
 * types, each becomes an entry, and the entry creates its channels, which fetch their own
 * sub-types. The list constructor runs this whole chain. Calling addSensors or addModules again
 * appends another batch without looking for duplicates. Within a batch the catalogue's order
 * holds, except that the ZEFA series moves to the end, until sort replaces it by pure name order.
 */
#include "pointtypelist.h"

#include <QDebug>

#include <algorithm>

#include "configuration.h"
#include "pointtypecatalogue.h"

namespace {

enum { KIND_DETECTORS = 0, KIND_MODULES = 1 };

} // namespace

// ---- PointTypeChannel ----

PointTypeChannel::PointTypeChannel(int series, int protocol, int family, quint16 hardwareType, int channelIndex)
    : hwType(hardwareType), channelIndex(channelIndex), protocol(protocol), family(family), series(series)
{
    if (protocol == ZD_PROTOCOL_NONE)
        return;
    subTypes = catalogue::subTypes(hardwareType, protocolIndex(protocol), channelIndex);
    if (subTypes.isEmpty())
        qInfo() << "swList = NULL";
}

void PointTypeChannel::assign(const PointTypeChannel *source)
{
    if (source)
        *this = *source;
}

// ---- PointTypeEntry ----

PointTypeEntry::PointTypeEntry(int series, int protocol, int family, quint16 hardwareType)
    : hwType(hardwareType), series(series), protocol(protocol), family(family)
{
    if (protocol == ZD_PROTOCOL_NONE)
        return;
    // A module with a channel count of 2 gets channels 0 and 1.
    const int count = family == ZD_FAMILY_MODULE ? catalogue::channelCount(hardwareType) : 1;
    for (int channel = 0; channel < count; ++channel)
        channels << PointTypeChannel(series, protocol, family, hardwareType, channel);
}

PointTypeEntry::PointTypeEntry(int series, int protocol, int family, quint16 hardwareType, int subType)
    : hwType(hardwareType), series(series), protocol(protocol), family(family)
{
    if (protocol == ZD_PROTOCOL_NONE)
        return;
    // Outside the module family subType is ignored and the channel takes the catalogue's full
    // list.
    if (family != ZD_FAMILY_MODULE) {
        channels << PointTypeChannel(series, protocol, family, hardwareType, 0);
        return;
    }
    // Filled member by member because the catalogue constructor would fetch every sub-type the
    // hardware type accepts, where this entry must allow just the one given.
    PointTypeChannel channel;
    channel.hwType = hardwareType;
    channel.channelIndex = 0;
    channel.protocol = protocol;
    channel.family = ZD_FAMILY_MODULE;
    channel.series = series;
    channel.subTypes = {subType};
    channels << channel;
}

void PointTypeEntry::assign(const PointTypeEntry *source)
{
    if (source)
        *this = *source;
}

// ---- PointTypeList ----

PointTypeList::PointTypeList(int protocol, int family)
    : m_protocol(protocol), m_family(family)
{
    if (family == ZD_FAMILY_SENSOR)
        addSensors();
    else if (family == ZD_FAMILY_MODULE)
        addModules();
}

PointTypeList::~PointTypeList() = default;

void PointTypeList::addSensors()
{
    QVector<PointTypeEntry> found;
    for (quint16 hw : catalogue::hardwareTypes(protocolIndex(m_protocol), KIND_DETECTORS))
        if (!catalogue::isModule(hw))
            found << PointTypeEntry(seriesOf(hw), m_protocol, ZD_FAMILY_SENSOR, hw);
    const int added = append(found);
    qDebug().nospace() << "LINE PROTOCOL = " << m_protocol;
    qDebug().nospace() << "\tSENSOR COUNT = " << added;
}

void PointTypeList::addModules()
{
    QVector<PointTypeEntry> found;
    // The brand decides what an entry stands for: either a hardware type with all its channels, or
    // a single sub-type. In the second case several entries may share a hardware type, so hwType
    // alone does not identify an entry.
    if (Configuration::instance()->checkApolloBrand(true)) {
        for (quint16 hw : catalogue::hardwareTypes(protocolIndex(m_protocol), KIND_MODULES))
            if (catalogue::isModule(hw))
                found << PointTypeEntry(seriesOf(hw), m_protocol, ZD_FAMILY_MODULE, hw);
    } else {
        // Modules offered by sub-type, each on the hardware type it defaults to.
        const QVector<int> subTypes = catalogue::subTypes(0, protocolIndex(m_protocol), 0);
        if (subTypes.isEmpty())
            qInfo() << "swList = NULL";
        for (int subType : subTypes) {
            const quint16 hw = catalogue::defaultHardwareType(subType);
            found << PointTypeEntry(seriesOf(hw), m_protocol, ZD_FAMILY_MODULE, hw, subType);
        }
    }
    const int added = append(found);
    qDebug().nospace() << "LINE PROTOCOL = " << m_protocol;
    qDebug().nospace() << "\tMODULE COUNT = " << added;
}

void PointTypeList::sort()
{
    // Stability matters for entries that share a hardware type: their names are equal, and they
    // keep the order in which they were appended.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const PointTypeEntry &a, const PointTypeEntry &b) {
        return hardwareTypeName(a.hwType) < hardwareTypeName(b.hwType);
    });
}

int PointTypeList::append(const QVector<PointTypeEntry> &entries)
{
    // ZEFA entries wait here until the others are in: a batch of ZEFA, A, B is appended as A, B,
    // ZEFA. This holds per call, so a later batch starts after the ZEFA entries of an earlier one.
    QVector<PointTypeEntry> series2;
    for (const PointTypeEntry &entry : entries) {
        if (entry.series == ZD_SERIES_ZEFA)
            series2 << entry;
        else
            m_entries << entry;
    }
    m_entries << series2;
    // Counts this batch, not the whole list.
    return entries.size();
}
