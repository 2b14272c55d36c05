#include "utils.h"

#include <cstring>

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CRC16_FOLDING 1
#endif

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

#ifdef CRC16_FOLDING
// CRC-16/MODBUS by carry-less multiplication: it is the reflected 32-bit CRC of the polynomial times
// x^16, whose register keeps the CRC-16 register in its low half. 64 bytes are folded a step
// (Intel, "Fast CRC Computation for Generic Polynomials Using PCLMULQDQ"). The constants, bit-reflected,
// for P = x^32 + x^31 + x^18 + x^16: x^544, x^480, x^160, x^96 and x^64 mod P shifted left by one,
// x^64 div P, and P itself.
constexpr int64_t kFold4Lo = 0x1b0c2, kFold4Hi = 0xbffa;   // x^544, x^480
constexpr int64_t kFold1Lo = 0x1d0c2, kFold1Hi = 0x18cc2;  // x^160, x^96
constexpr int64_t kFold64 = 0x1bc02;                       // x^64
constexpr int64_t kBarrettMu = 0x1cfffbfff, kBarrettPoly = 0x14003;

#define CRC16_TARGET __attribute__((target("pclmul,sse4.1")))

CRC16_TARGET inline __m128i load16(const uint8_t *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// x folded over 128 bits by the constants in k, then `next` added.
CRC16_TARGET inline __m128i fold(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// The register after len bytes (at least 64, a multiple of 16).
CRC16_TARGET uint16_t crc16_folded(const uint8_t *p, size_t len, uint16_t crc)
{
    const __m128i k4 = _mm_set_epi64x(kFold4Hi, kFold4Lo);
    const __m128i k1 = _mm_set_epi64x(kFold1Hi, kFold1Lo);
    const __m128i k64 = _mm_set_epi64x(0, kFold64);
    const __m128i barrett = _mm_set_epi64x(kBarrettMu, kBarrettPoly);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);

    __m128i x1 = _mm_xor_si128(load16(p), _mm_cvtsi32_si128(crc));
    __m128i x2 = load16(p + 16), x3 = load16(p + 32), x4 = load16(p + 48);
    for (p += 64, len -= 64; len >= 64; p += 64, len -= 64) {
        x1 = fold(x1, k4, load16(p));
        x2 = fold(x2, k4, load16(p + 16));
        x3 = fold(x3, k4, load16(p + 32));
        x4 = fold(x4, k4, load16(p + 48));
    }
    x1 = fold(x1, k1, x2);
    x1 = fold(x1, k1, x3);
    x1 = fold(x1, k1, x4);
    for (; len >= 16; p += 16, len -= 16)
        x1 = fold(x1, k1, load16(p));
    // 128 bits to 64, to 32, then Barrett's reduction to the register.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(k1, x1, 0x01));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k64, 0x00));
    const __m128i q = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10), low32);
    x1 = _mm_xor_si128(x1, _mm_clmulepi64_si128(q, barrett, 0x00));
    return static_cast<uint16_t>(_mm_extract_epi32(x1, 1));
}

// Until this is set (before static initialisation reaches it) the tables serve.
const bool kFolding = (__builtin_cpu_init(), __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1"));
#endif

} // namespace

uint16_t crc16_update(const void *buf, uint32_t len, uint16_t crc)
{
    const auto *p = static_cast<const uint8_t *>(buf);
#ifdef CRC16_FOLDING
    if (len >= 64 && kFolding) {
        const uint32_t n = len & ~uint32_t(15);
        crc = crc16_folded(p, n, crc);
        p += n;
        len -= n;
    }
#endif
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
