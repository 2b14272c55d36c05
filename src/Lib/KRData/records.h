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

// The record kind of a dataType (0-199).
RecordKind record_kind(uint8_t dataType);

// A record whose image is copied unchanged between versions and zero-filled by default.
template <int Kind>
class PlainRecord : public IFace
{
public:
    using IFace::IFace;
};

} // namespace KRData

namespace KRData_v2600 {
template <typename T> class Prog;
template <> class Prog<unsigned int> : public KRData::PlainRecord<0x2600'0000>
{
public:
    using PlainRecord::PlainRecord;
};
using ZoneProg = KRData::PlainRecord<0x2600'0003>;
using ZoneName = KRData::PlainRecord<0x2600'0004>;
using GroupProg = KRData::PlainRecord<0x2600'0005>;
using AnnuncProg = KRData::PlainRecord<0x2600'0006>;
using NameProg = KRData::PlainRecord<0x2600'0134>;
using DeviceAuxProg = KRData::PlainRecord<0x2600'0198>;
using DeviceStatusProg = KRData::PlainRecord<0x2600'0199>;

// Copies the source and stores its own version at offset 0.
class KrxProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};

class DeviceProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};
} // namespace KRData_v2600

namespace KRData_v2601 {
template <typename T> class Prog;
template <> class Prog<unsigned int> : public KRData::PlainRecord<0x2601'0000>
{
public:
    using PlainRecord::PlainRecord;
};
using ZoneProg = KRData::PlainRecord<0x2601'0003>;
using ZoneName = KRData::PlainRecord<0x2601'0004>;
using GroupProg = KRData::PlainRecord<0x2601'0005>;
using AnnuncProg = KRData::PlainRecord<0x2601'0006>;
using NameProg = KRData::PlainRecord<0x2601'0134>;
using DeviceAuxProg = KRData::PlainRecord<0x2601'0198>;
using DeviceStatusProg = KRData::PlainRecord<0x2601'0199>;

// From 0x2600 only: byte 5245 (network enable) becomes 0 or 1.
class KrxProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};

class DeviceProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};
} // namespace KRData_v2601
