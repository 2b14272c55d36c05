// The current (0x2602) record classes of the kinds whose typed interfaces live elsewhere.
#pragma once

#include "KRData/annuncprog.h"
#include "KRData/deviceprog.h"
#include "KRData/records.h"
#include "KRData/zoneprog.h"

namespace KRData_v2602 {
template <typename T> class Prog;
template <> class Prog<unsigned int> : public KRData::PlainRecord<(0x2602 << 8) | KRData::KIND_PROG>
{
public:
    using PlainRecord::PlainRecord;
};
} // namespace KRData_v2602
