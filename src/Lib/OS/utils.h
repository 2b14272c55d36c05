// Checksums, digit conversions, byte order and blank trimming.
// Free functions without state; allocation-free and re-entrant.
#pragma once

#include <cstdint>

// CRC-16/MODBUS: start 0xFFFF, reflected polynomial 0xA001, no final XOR.
uint16_t crc16(const void *buf, uint32_t len);
// Continues a CRC-16/MODBUS from `crc` (no re-initialisation, no final XOR).
uint16_t crc16_update(const void *buf, uint32_t len, uint16_t crc);

// CRC-32 (ISO-HDLC, the zlib CRC): start 0xFFFFFFFF, reflected 0xEDB88320, final inversion.
uint32_t crc32(const void *buf, uint32_t len);
// Runs the raw register `reg` over buf and returns the inverted register.
// crc32_update(b, n, 0xFFFFFFFF) == crc32(b, n); to continue a finished CRC pass ~crc.
uint32_t crc32_update(const void *buf, uint32_t len, uint32_t reg);
// crc32_update over `count` copies of `value`.
uint32_t crc32_fill(uint8_t value, uint32_t count, uint32_t reg);

// '0'-'9', 'A'-'F', 'a'-'f' -> 0-15; anything else 0.
uint8_t hex_digit_value(char c);
// '0'-'9', 'A'-'F' -> 0-15; anything else (lower case too) 0.
uint8_t hex_digit_value_upper(char c);

// Low byte v -> (v / 10) * 16 + v % 10 (not refused above 99).
uint32_t bin_to_bcd(uint32_t v);
// Low byte b -> (b >> 4) * 10 + (b & 0x0F), unchecked.
uint32_t bcd_to_bin(uint32_t b);

inline uint16_t get_u16_le(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t get_u32_le(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void put_u16_le(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void put_u32_le(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get_u16_be(const uint8_t *p);
uint32_t get_u32_be(const uint8_t *p);
void put_u16_be(uint8_t *p, uint32_t v);
void put_u32_be(uint8_t *p, uint32_t v);

// Blank means the space character only. Null pointers are ignored.
void str_trim_right(char *s);
void str_trim_left(char *s);
void str_trim(char *s);
void str_replace_char(char *s, char from, char to);
// 0 when `suffix` is a tail of `text`; -1 otherwise, and for null or empty strings.
int str_ends_with(const char *text, const char *suffix);
