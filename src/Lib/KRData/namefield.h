// The 32-byte name field of the records: Latin-1, zero-padded when shorter, not terminated when full.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "OS/result.h"

namespace KRData {
namespace name_field {

constexpr uint32_t SIZE = 32;

// The field into dst (at least SIZE bytes): its text, zero-padded; no terminator after SIZE characters.
inline void get(const uint8_t *field, char *dst)
{
    std::strncpy(dst, reinterpret_cast<const char *>(field), SIZE);
}

// The field and a terminator into dst (at least SIZE + 1 bytes).
inline void get_terminated(const uint8_t *field, char *dst)
{
    get(field, dst);
    dst[SIZE] = '\0';
}

// A terminated copy of the field (SIZE + 1 bytes); empty for a null field.
inline std::unique_ptr<char[]> get_new(const uint8_t *field)
{
    std::unique_ptr<char[]> out(new char[SIZE + 1]());
    if (field)
        get_terminated(field, out.get());
    return out;
}

// The text of a field, or of a name buffer of at least SIZE bytes.
inline std::string text(const char *field)
{
    return std::string(field, strnlen(field, SIZE));
}

inline std::string text(const uint8_t *field)
{
    return text(reinterpret_cast<const char *>(field));
}

// Stores at most SIZE characters of text, zero-padded: LIB_OK changed, LIB_NOCHANGE equal.
inline int set(uint8_t *field, const char *text)
{
    // Equal as strncmp sees it: the same characters up to the text's end, and there the field ends too.
    const size_t n = strnlen(text, SIZE);
    if (std::memcmp(field, text, n) == 0 && (n == SIZE || field[n] == 0))
        return LIB_NOCHANGE;
    std::memcpy(field, text, n);
    std::memset(field + n, 0, SIZE - n);
    return LIB_OK;
}

} // namespace name_field
} // namespace KRData
