// The device types offered for one protocol and one family, each with its channels and the
// sub-types allowed on each channel; built from the library's catalogue on demand.
#pragma once

#include <QVector>

#include "pointtype.h"

// One channel of a device type with the sub-types it allows.
class PointTypeChannel
{
public:
    PointTypeChannel() = default;
    // With a protocol, asks the catalogue for the sub-types of the channel ("swList = NULL" when
    // there are none); without one the list stays empty.
    PointTypeChannel(int series, int protocol, int family, quint16 hardwareType, int channelIndex);
    // Copies every member; a null source changes nothing.
    void assign(const PointTypeChannel *source);

    quint16 hwType = ZD_NO_HARDWARE_TYPE;
    int channelIndex = -1;   // 0-based
    int protocol = ZD_PROTOCOL_NONE;
    int family = ZD_FAMILY_NONE;
    int series = ZD_SERIES_NONE;
    QVector<int> subTypes;
};

// One device type of a list.
class PointTypeEntry
{
public:
    PointTypeEntry() = default;
    // From the catalogue: no channel without a protocol; a module gets one channel per channel of
    // its hardware type, anything else one channel.
    PointTypeEntry(int series, int protocol, int family, quint16 hardwareType);
    // A device type standing for one sub-type: a module's single channel allows exactly it.
    PointTypeEntry(int series, int protocol, int family, quint16 hardwareType, int subType);
    // Copies the values and the channels; a null source changes nothing.
    void assign(const PointTypeEntry *source);

    quint16 hwType = ZD_NO_HARDWARE_TYPE;
    int series = ZD_SERIES_NONE;
    int protocol = ZD_PROTOCOL_NONE;
    int family = ZD_FAMILY_NONE;
    QVector<PointTypeChannel> channels;
};

// The device types of one protocol and family on the panel of the configuration image: series 1
// and 4 first, then series 2, each in catalogue order. Complete when constructed.
class PointTypeList
{
public:
    // Family 1 lists the detector types, family 2 the module types, any other family nothing.
    PointTypeList(int protocol, int family);
    virtual ~PointTypeList();

    int protocol() const { return m_protocol; }
    int family() const { return m_family; }
    const QVector<PointTypeEntry> &entries() const { return m_entries; }

    // Appends the detector types of the list's protocol.
    void addSensors();
    // Appends the module types of the list's protocol.
    void addModules();
    // Orders the entries by the catalogue name of their hardware type.
    void sort();

private:
    // Appends `entries`, the series-2 ones after the others; answers how many.
    int append(const QVector<PointTypeEntry> &entries);

    int m_protocol;
    int m_family;
    QVector<PointTypeEntry> m_entries;
};
