#include "records.h"
#include "records_v2602.h"

#include <algorithm>
#include <cstring>

#include "OS/result.h"
#include "OS/utils.h"

namespace KRData {

RecordKind record_kind(uint8_t dataType)
{
    if (dataType < 2)
        return KIND_PROG;
    if (dataType <= 5)
        return RecordKind(dataType);
    if (dataType <= 69)
        return KIND_ANNUNC;
    if (dataType <= 133)
        return KIND_DEVICE;
    if (dataType <= 197)
        return KIND_NAME;
    return dataType == 198 ? KIND_DEVICE_AUX : KIND_DEVICE_STATUS;
}

} // namespace KRData

namespace {

constexpr uint32_t KRX_NETWORK_ENABLE = 5245;

// Copies what both images hold.
void copy_image(DataBlock::IFace &dst, const DataBlock::IFace &src)
{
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

int DeviceProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    copy_image(*this, other);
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
    if (length() > KRX_NETWORK_ENABLE)
        image()[KRX_NETWORK_ENABLE] = other.length() > KRX_NETWORK_ENABLE && other.image()[KRX_NETWORK_ENABLE] ? 1 : 0;
    put_u16_le(image(), version());
    return LIB_OK;
}

int DeviceProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    copy_image(*this, other);
    return LIB_OK;
}

} // namespace KRData_v2601

namespace KRData_v2602 {

int DeviceProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    if (other.version() != KRData::VERSION_2601)
        return LIB_ERR_INVALID;
    constexpr uint32_t HEADER = 2, RECORDS = 700, OLD_SIZE = 42, NEW_SIZE = 43;
    if (other.length() < HEADER + RECORDS * OLD_SIZE || length() < HEADER + RECORDS * NEW_SIZE)
        return LIB_ERR_INVALID;
    const uint8_t *src = other.image();
    uint8_t *dst = image();
    dst[0] = src[0];
    dst[1] = src[1];
    for (uint32_t i = 0; i < RECORDS; ++i) {
        const uint8_t *o = src + HEADER + OLD_SIZE * i;
        uint8_t *n = dst + HEADER + NEW_SIZE * i;
        n[0] = o[0];                                  // address
        n[1] = o[1];                                  // flags
        put_u16_le(n + 2, o[2] + ((o[3] & 0x40) ? 0x4000 : 0)); // hardware code
        n[4] = uint8_t((o[3] & 0x3F) | ((o[3] & 0x80) ? 0x40 : 0)); // type, mode bit 6
        std::memcpy(n + 5, o + 4, OLD_SIZE - 4);     // zone, parameters, expression
    }
    return LIB_OK;
}

} // namespace KRData_v2602
