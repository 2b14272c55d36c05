// How the zone table and the Modbus map hold one programmed device:
// its 11-byte event reference and the configuration image it belongs to.
#pragma once

#include <cstdint>
#include <cstring>

#include "OS/utils.h"

class KRConf;

struct DeviceEntry {
    // byte 0: bits 0-6 CPU index, bit 7 bit 0 of the line
    // byte 1: bits 0-1 bits 1-2 of the line, bits 2-5 sub-address, bit 6 kind (1 module), bit 7 set
    // byte 2: point-type byte (type and protocol mode)
    // bytes 3-4: hardware code; byte 5: address; byte 6: block index; bytes 7-8: record index;
    // bytes 9-10: zone number (all little-endian)
    uint8_t ref[11];
    KRConf *conf = nullptr;

    DeviceEntry() { invalidate(); }

    void invalidate() { std::memset(ref, 0xFF, sizeof ref); }
    bool is_valid() const
    {
        for (uint8_t b : ref)
            if (b != 0xFF)
                return true;
        return false;
    }

    uint8_t cpu() const { return ref[0] & 0x7F; }
    uint8_t line() const { return uint8_t((ref[0] >> 7) | ((ref[1] & 0x03) << 1)); }
    uint8_t sub_address() const { return (ref[1] >> 2) & 0x0F; }
    bool is_module() const { return (ref[1] & 0x40) != 0; }
    uint8_t type_byte() const { return ref[2]; }
    uint8_t point_type() const { return ref[2] & 0x3F; }
    uint8_t mode() const { return ref[2] >> 6; }
    uint16_t code() const { return get_u16_le(ref + 3); }
    uint8_t address() const { return ref[5]; }
    uint8_t block() const { return ref[6]; }
    uint16_t record() const { return get_u16_le(ref + 7); }
    uint16_t zone() const { return get_u16_le(ref + 9); }

    // Through the configuration image (defined with the device records):
    // The device's name into dst (at least 33 bytes, always terminated): 0; LIB_ERR_NULL without an image,
    // else the image's error (LIB_ERR_RANGE for a block or record out of range) with dst empty.
    int get_name(char *dst) const;
    // The stored zone; a stored zone of 2000 or more is read again from the device record.
    uint16_t current_zone() const;
    // The device's flag in the board assignment (dataType 198); 0 without an image or out of range.
    uint8_t board_flag() const;
};
