/*
 * Maps a dataType to its record kind and converts KRX images to versions 0x2600 and 0x2601; each
 * conversion copies the common bytes first, then overwrites the fields that must differ from the
 * source.
 */
#include "records.h"
#include "records_v2602.h"

#include <algorithm>
#include <cstring>

#include "OS/result.h"
#include "OS/utils.h"

namespace KRData {

RecordKind record_kind(uint8_t dataType)
{
    if (dataType < KIND_KRX)
        return KIND_PROG;
    if (dataType < KIND_ANNUNC)
        return RecordKind(dataType);
    // Ascending order matters, as the first upper bound that holds decides: 100 is past 69 but
    // within 133, giving KIND_DEVICE.
    for (RecordKind kind : {KIND_ANNUNC, KIND_DEVICE, KIND_NAME, KIND_DEVICE_AUX})
        if (dataType <= kind_last(kind))
            return kind;
    return KIND_DEVICE_STATUS;
}

} // namespace KRData

namespace {

constexpr uint32_t KRX_NETWORK_ENABLE = 5245;

// Copies what both images hold.
void copy_image(DataBlock::IFace &dst, const DataBlock::IFace &src)
{
    // Bytes of dst past the shorter length keep what they held.
    const uint32_t n = std::min(dst.length(), src.length());
    if (n)
        std::memcpy(dst.image(), src.image(), n);
}

} // namespace

namespace KRData_v2600 {

int KrxProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    copy_image(*this, other);
    put_u16_le(image(), version());
    return LIB_OK;
}

} // namespace KRData_v2600

namespace KRData_v2601 {

int KrxProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    if (other.version() != KRData::VERSION_2600)
        return LIB_ERR_INVALID;
    copy_image(*this, other);
    // Any nonzero source byte becomes 1; a source too short to hold it gives 0.
    if (length() > KRX_NETWORK_ENABLE)
        image()[KRX_NETWORK_ENABLE] = other.length() > KRX_NETWORK_ENABLE && other.image()[KRX_NETWORK_ENABLE] ? 1 : 0;
    put_u16_le(image(), version());
    return LIB_OK;
}

} // namespace KRData_v2601
