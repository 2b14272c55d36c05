// Record classes by version. The classes of 0x2600 and 0x2601 only hold and convert images;
// the current classes (0x2602) add the typed record operations.
#pragma once

#include "KRData/interface.h"

namespace KRData {

// Record kinds, named by the first dataType of their range.
enum RecordKind : uint8_t {
    KIND_PROG = 0,
    KIND_KRX = 2,
    KIND_ZONE = 3,
    KIND_ZONE_NAME = 4,
    KIND_GROUP = 5,
    KIND_ANNUNC = 6,
    KIND_DEVICE = 70,
    KIND_NAME = 134,
    KIND_DEVICE_AUX = 198,
    KIND_DEVICE_STATUS = 199,
};

// The last dataType of a kind's range.
constexpr uint8_t kind_last(RecordKind kind)
{
    switch (kind) {
    case KIND_PROG: return KIND_KRX - 1;
    case KIND_ANNUNC: return KIND_DEVICE - 1;
    case KIND_DEVICE: return KIND_NAME - 1;
    case KIND_NAME: return KIND_DEVICE_AUX - 1;
    default: return kind;
    }
}

// The record kind of a dataType (0-199).
RecordKind record_kind(uint8_t dataType);

// A record whose image is copied unchanged between versions and zero-filled by default.
template <int Kind>
class PlainRecord : public IFace
{
public:
    using IFace::IFace;
};

// Device records of an earlier version: the image is copied unchanged from any other version.
template <int Kind>
class CopiedRecord : public IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override
    {
        if (other.version() == version())
            return -1;
        IFace::copy_from(other);
        return 0;
    }
};

} // namespace KRData

// The record classes of an earlier version V: distinct types per version and kind.
#define KRDATA_EARLIER_RECORDS(V)                                                                       \
    template <typename T> class Prog;                                                                   \
    template <> class Prog<unsigned int> : public KRData::PlainRecord<((V) << 8) | KRData::KIND_PROG>   \
    {                                                                                                   \
    public:                                                                                             \
        using PlainRecord::PlainRecord;                                                                 \
    };                                                                                                  \
    using ZoneProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_ZONE>;                               \
    using ZoneName = KRData::PlainRecord<((V) << 8) | KRData::KIND_ZONE_NAME>;                          \
    using GroupProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_GROUP>;                             \
    using AnnuncProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_ANNUNC>;                           \
    using NameProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_NAME>;                               \
    using DeviceAuxProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_DEVICE_AUX>;                    \
    using DeviceStatusProg = KRData::PlainRecord<((V) << 8) | KRData::KIND_DEVICE_STATUS>;              \
    using DeviceProg = KRData::CopiedRecord<((V) << 8) | KRData::KIND_DEVICE>;

namespace KRData_v2600 {
KRDATA_EARLIER_RECORDS(0x2600)

// Copies the source and stores its own version at offset 0.
class KrxProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};
} // namespace KRData_v2600

namespace KRData_v2601 {
KRDATA_EARLIER_RECORDS(0x2601)

// From 0x2600 only: byte 5245 (network enable) becomes 0 or 1.
class KrxProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};
} // namespace KRData_v2601
