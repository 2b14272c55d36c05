#include "utils.h"

#include <cstring>

#include <zlib.h>

namespace {

// Slicing tables of CRC-16/MODBUS: v[0] is the byte-wise table, v[k][i] the register after byte i
// followed by k zero bytes, so that 16 bytes are folded in one step.
constexpr int kSlices = 16;

struct Crc16Tables {
    uint16_t v[kSlices][256];
    constexpr Crc16Tables() : v{}
    {
        for (unsigned i = 0; i < 256; ++i) {
            uint16_t c = static_cast<uint16_t>(i);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
            v[0][i] = c;
        }
        for (int s = 1; s < kSlices; ++s)
            for (unsigned i = 0; i < 256; ++i)
                v[s][i] = static_cast<uint16_t>((v[s - 1][i] >> 8) ^ v[0][v[s - 1][i] & 0xFF]);
    }
};

constexpr Crc16Tables kCrc16;

} // namespace

uint16_t crc16_update(const void *buf, uint32_t len, uint16_t crc)
{
    const auto *p = static_cast<const uint8_t *>(buf);
    const auto &t = kCrc16.v;
    for (; len >= kSlices; len -= kSlices, p += kSlices) {
        crc = static_cast<uint16_t>(t[15][p[0] ^ (crc & 0xFF)] ^ t[14][p[1] ^ (crc >> 8)] ^ t[13][p[2]] ^
                                    t[12][p[3]] ^ t[11][p[4]] ^ t[10][p[5]] ^ t[9][p[6]] ^ t[8][p[7]] ^
                                    t[7][p[8]] ^ t[6][p[9]] ^ t[5][p[10]] ^ t[4][p[11]] ^ t[3][p[12]] ^
                                    t[2][p[13]] ^ t[1][p[14]] ^ t[0][p[15]]);
    }
    for (; len > 0; --len, ++p)
        crc = static_cast<uint16_t>((crc >> 8) ^ t[0][(crc ^ *p) & 0xFF]);
    return crc;
}

uint16_t crc16(const void *buf, uint32_t len)
{
    return crc16_update(buf, len, 0xFFFF);
}

// zlib takes and returns finished CRCs: the raw register is their inverse.
uint32_t crc32_update(const void *buf, uint32_t len, uint32_t reg)
{
    if (len == 0)
        return ~reg;
    return static_cast<uint32_t>(crc32_z(~reg & 0xFFFFFFFFu, static_cast<const Bytef *>(buf), len));
}

uint32_t crc32(const void *buf, uint32_t len)
{
    return crc32_update(buf, len, 0xFFFFFFFFu);
}

uint32_t crc32_fill(uint8_t value, uint32_t count, uint32_t reg)
{
    uint8_t chunk[4096];
    std::memset(chunk, value, count < sizeof chunk ? count : sizeof chunk);
    while (count > 0) {
        const uint32_t n = count < sizeof chunk ? count : uint32_t(sizeof chunk);
        reg = ~crc32_update(chunk, n, reg);
        count -= n;
    }
    return ~reg;
}

uint8_t hex_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<uint8_t>(c - 'a' + 10);
    return 0;
}

uint8_t hex_digit_value_upper(char c)
{
    if (c >= 'A' && c <= 'F')
        return static_cast<uint8_t>(c - 'A' + 10);
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0');
    return 0;
}

uint32_t bin_to_bcd(uint32_t v)
{
    v &= 0xFF;
    return (v / 10) * 16 + v % 10;
}

uint32_t bcd_to_bin(uint32_t b)
{
    b &= 0xFF;
    return (b >> 4) * 10 + (b & 0x0F);
}

uint16_t get_u16_le(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t get_u32_le(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void put_u16_le(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put_u32_le(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get_u16_be(const uint8_t *p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
uint32_t get_u32_be(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void put_u16_be(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
void put_u32_be(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

void str_trim_right(char *s)
{
    if (!s)
        return;
    size_t n = std::strlen(s);
    while (n > 0 && s[n - 1] == ' ')
        --n;
    s[n] = '\0';
}

void str_trim_left(char *s)
{
    if (!s || s[0] != ' ')
        return;
    size_t k = 0;
    while (s[k] == ' ')
        ++k;
    std::memmove(s, s + k, std::strlen(s + k) + 1);
}

void str_trim(char *s)
{
    str_trim_right(s);
    str_trim_left(s);
}

void str_replace_char(char *s, char from, char to)
{
    if (!s)
        return;
    for (; *s; ++s)
        if (*s == from)
            *s = to;
}

int str_ends_with(const char *text, const char *suffix)
{
    if (!text || !suffix || !*text || !*suffix)
        return -1;
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    if (m > n)
        return -1;
    return std::memcmp(text + n - m, suffix, m) == 0 ? 0 : -1;
}
