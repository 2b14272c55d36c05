// The current (0x2602) record classes of the kinds whose typed interfaces live elsewhere.
#pragma once

#include "KRData/records.h"

namespace KRData_v2602 {
template <typename T> class Prog;
template <> class Prog<unsigned int> : public KRData::PlainRecord<0x2602'0000>
{
public:
    using PlainRecord::PlainRecord;
};
using ZoneProg = KRData::PlainRecord<0x2602'0003>;
using ZoneName = KRData::PlainRecord<0x2602'0004>;
using GroupProg = KRData::PlainRecord<0x2602'0005>;
using AnnuncProg = KRData::PlainRecord<0x2602'0006>;
using NameProg = KRData::PlainRecord<0x2602'0134>;
using DeviceAuxProg = KRData::PlainRecord<0x2602'0198>;
using DeviceStatusProg = KRData::PlainRecord<0x2602'0199>;

// Device records of one board block (43 bytes each); upgrades from the 42-byte records of 0x2601.
class DeviceProg : public KRData::IFace
{
public:
    using IFace::IFace;
    int copy_from(const DataBlock::IFace &other) override;
};
} // namespace KRData_v2602
