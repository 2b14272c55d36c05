// Device-type codes, the sub-type table with its capability bits, and PointType, one selectable device type.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Loop protocol of a device; used as bit values where a mask is wanted.
enum ZDProtocol : int {
    ZD_PROTOCOL_NONE = 0,
    ZD_PROTOCOL_ADV = 1,      // "ADVANCED"
    ZD_PROTOCOL_ZEFA = 2,
    ZD_PROTOCOL_APOLLO = 4,
};

// The library's index of a protocol (line protocol code); ZD_NO_PROTOCOL_INDEX when there is none.
constexpr int ZD_NO_PROTOCOL_INDEX = 255;

enum ZDFamily : int {
    ZD_FAMILY_NONE = 0,
    ZD_FAMILY_SENSOR = 1,
    ZD_FAMILY_MODULE = 2,
};

// Hardware series by the range of the hardware type; the numbers follow the protocol codes.
enum ZDSeries : int {
    ZD_SERIES_NONE = 0,
    ZD_SERIES_ADV = 1,      // below 0x4000
    ZD_SERIES_ZEFA = 2,     // 0x4000 to 0x7FFF
    ZD_SERIES_APOLLO = 4,   // 0x8000 and above
};

constexpr quint16 ZD_NO_HARDWARE_TYPE = 0xFFFF;
constexpr quint8 ZD_NO_SUB_TYPE = 255;
constexpr int ZD_SUB_TYPE_COUNT = 64;

// Kind column of the sub-type table.
enum ZDSubTypeKind : int {
    ZD_KIND_NONE = 0,
    ZD_KIND_DETECTOR = 1,
    ZD_KIND_INPUT_MODULE = 2,
    ZD_KIND_OUTPUT_MODULE = 3,
};

// Protocol bits of the sub-type table.
enum : int {
    ZD_SUBTYPE_ON_ZEFA = 1,
    ZD_SUBTYPE_ON_ADV = 2,
    ZD_SUBTYPE_ON_APOLLO = 4,
};

// Capability bits of a sub-type: what a device of that sub-type offers.
enum ZDCapability : int {
    CAP_AUDIT = 1,
    CAP_ALARM_LEVEL = 2,
    CAP_SENSITIVITY = 4,
    CAP_TRACKING = 8,
    CAP_FLASHING = 16,
    CAP_OMNI_RADIO = 32,
    CAP_SILENCE = 64,
    CAP_AUTO_SILENCE = 128,
    CAP_CBE = 256,
    CAP_ZONE = 512,
};

// One row of the sub-type table (the library's table); the empty row above 63.
struct ZDSubTypeRow {
    QString name;
    int kind = ZD_KIND_NONE;
    int protocols = 0;       // ZD_SUBTYPE_ON_* bits
    int capabilities = 0;    // ZDCapability bits
};
ZDSubTypeRow subTypeRow(int subType);

// Library index of a protocol code: 1 -> 0, 2 -> 1, 4 -> 2, anything else ZD_NO_PROTOCOL_INDEX.
int protocolIndex(int protocol);
// Series of a hardware type (ZDSeries).
int seriesOf(quint16 hardwareType);

// Input type of a sub-type: the kind of row (subType AND 63), negative counting as 0.
// Family, series and hardware type do not change it.
int inputTypeOf(int family, int series, quint16 hardwareType, int subType);
// True when the sub-type's capability word has any of `bits`; false above 63.
bool subTypeHasFlag(quint8 subType, int bits);
// Catalogue name of a hardware type.
QString hardwareTypeName(quint16 hardwareType);
// Display text of a device type; protocol and series do not change it.
QString pointTypeName(int family, int protocol, int series, quint16 hardwareType, quint8 subType);
// Image file of a protocol: "adv.png", "zefa.png", "apl.png" or "null.png".
QString protocolIconName(int family, int protocol);

// One selectable device type; travels by value in a QVariant as the meta-type "PointType".
// Copies take the six members only, never the QObject part.
class PointType : public QObject
{
    Q_OBJECT

public:
    enum PT_INPUT_TYPE {
        PT_NO_IO = 0,
        PT_INPUT = 1,
        PT_OUTPUT = 2,
        PT_IN_OUT = 3,
    };

    PointType();
    PointType(int protocol, int family, int series, int hardwareType, int subType, int channelCount);
    PointType(const PointType &other);
    PointType &operator=(const PointType &other);
    ~PointType() override;

    virtual int family() const { return familyCode; }
    virtual int protocol() const { return protocolCode; }
    virtual int series() const { return seriesCode; }
    // Protocol, family and series all set.
    virtual bool isComplete() const;

    // Copies the six members; a null source changes nothing.
    void assign(const PointType *source);

    quint16 hwType = ZD_NO_HARDWARE_TYPE;
    quint8 subType = ZD_NO_SUB_TYPE;
    int protocolCode = ZD_PROTOCOL_NONE;
    int familyCode = ZD_FAMILY_NONE;
    int seriesCode = ZD_SERIES_NONE;
    int channelCount = 0;    // 0 or 1 for a single-channel device
};

Q_DECLARE_METATYPE(PointType)
