// Cause-and-effect (CBE) expressions: the compiler from expression text to the 32-byte stored
// form, its reference check against the configuration image, and the way back to text.
//
// Stored form: 4-bit nibbles, nibble i in byte i / 2 (even nibble in the high half). Items are
// ended by the end nibble F; an odd count gets one 0 nibble; all later bytes are 0. At most 62
// nibbles of items fit. An empty expression is F0 followed by 31 zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRData/deviceprog.h"

class KRConf;

constexpr size_t CBE_STORED_SIZE = 32;  // bytes of the stored form
constexpr size_t CBE_TEXT_SIZE = 251;   // text buffer that holds any text CBEExpr_ToText writes
constexpr uint32_t CBE_MAX_NIBBLES = 64;
constexpr int CBE_MAX_DEPTH = 6;        // open parentheses and functions at once

// The weekdays of a time window: their text and their bit in the stored day mask.
struct CBEWeekday {
    const char *text;
    uint8_t bit;
};
constexpr CBEWeekday CBE_WEEKDAYS[] = {
    {"SU", 0x40}, {"MO", 0x20}, {"TU", 0x10}, {"WE", 0x08}, {"TH", 0x04}, {"FR", 0x02}, {"SA", 0x01},
};

// What owns an expression.
enum CBEOwnerKind : uint8_t {
    CBE_OWNER_GROUP = 0,     // owner bytes 0-1: zero-based group index, little-endian
    CBE_OWNER_DETECTOR = 3,  // owner: the point's PointRef
    CBE_OWNER_MODULE = 4,    // owner: the point's PointRef
};

// Check kinds of CBEExpr_Check.
enum CBECheckKind : uint8_t {
    CBE_CHECK_GROUP = 0,
    CBE_CHECK_CPU = 1,
    CBE_CHECK_LOOP = 2,
    CBE_CHECK_DETECTOR = 3,
    CBE_CHECK_MODULE = 4,
    CBE_CHECK_DIRECT_GROUP = 5,
    CBE_CHECK_ZONE = 6,
    CBE_CHECK_TONE = 7,
    CBE_CHECK_VOLUME = 8,
};

// Scan flags that CBEExpr_Check reads.
enum : uint8_t {
    CBE_SCAN_INSIDE_DIS = 0x01,
    CBE_SCAN_INSIDE_FLT = 0x02,
};

// Parser error codes (CBEExpr::errorCode).
enum CBEParseError : uint8_t {
    CBE_ERR_DEPTH = 0,            // nesting of 7, a parenthesis open at the end, a bad date field
    CBE_ERR_NIBBLES = 1,          // the stream does not fit
    CBE_ERR_END = 2,              // the text ends where the end is not allowed
    CBE_ERR_CLOSE = 5,            // ")" with no parenthesis open
    CBE_ERR_PREFIX_TWICE = 6,     // DEL(, SDEL( or TONE( after one of them
    CBE_ERR_DELAY = 7,            // bad delay seconds or over 600 s
    CBE_ERR_DELAY_MINUTES = 8,    // first delay without two digits of minutes
    CBE_ERR_GROUP = 9,
    CBE_ERR_LOOP = 10,
    CBE_ERR_G_PLACE = 11,
    CBE_ERR_L_PLACE = 12,
    CBE_ERR_M_PLACE = 13,
    CBE_ERR_S_PLACE = 14,
    CBE_ERR_MODULE = 15,
    CBE_ERR_DETECTOR = 16,
    CBE_ERR_CHARACTER = 17,       // no reference letter
    CBE_ERR_SYNTAX = 18,          // a keyword or reference the state does not allow
    CBE_ERR_TIM_PLACE = 20,
    CBE_ERR_TIM_START = 21,
    CBE_ERR_TIM_STOP_HOURS = 22,
    CBE_ERR_TIM_DOT = 23,
    CBE_ERR_TIM_STOP = 24,
    CBE_ERR_TIM_START_HOURS = 26,
    CBE_ERR_MONTH = 32,
    CBE_ERR_DAY = 33,
    CBE_ERR_OPERANDS = 34,        // a one-operand function without exactly one operand
    CBE_ERR_L_FOLLOW = 35,        // L<l> not followed by M or S
    CBE_ERR_DELAY_DOT = 36,
    CBE_ERR_TEXT_ENDS = 37,       // the text ends inside DEL( or TIM(
    CBE_ERR_TIM_RANGE = 39,
    CBE_ERR_DEL_PLACE = 40,
    CBE_ERR_SDEL_PLACE = 41,
    CBE_ERR_CPU = 42,
    CBE_ERR_C_PLACE = 43,
    CBE_ERR_ZONE = 44,
    CBE_ERR_Z_PLACE = 45,         // Z or SYS
    CBE_ERR_TONE_PLACE = 46,
    CBE_ERR_TONE_ZONES = 47,
    CBE_ERR_TONE = 48,
    CBE_ERR_VOLUME = 49,
    CBE_ERR_SYS_DIRECT = 50,
    CBE_ERR_DIS_FIRST = 51,
    CBE_ERR_EVAC_PLACE = 52,
    CBE_ERR_EVAC_DIRECT = 53,
    CBE_ERR_ARGUMENT = 255,       // not a parser code: no text, a buffer below 32 bytes, a bad owner kind
};

// The record both operations work on: the caller fills it, calls, and reads it back.
struct CBEExpr {
    // CBEExpr_Parse: the expression text, Latin-1, ending at its NUL or at textSize; receives the
    // stored form in its first 32 bytes on success. CBEExpr_ToText: the stored form in the first
    // 32 bytes; receives the text.
    char *text = nullptr;
    size_t textSize = 0;        // bytes at text: at least 32; CBE_TEXT_SIZE for CBEExpr_ToText
    uint8_t errorPos = 0;       // CBEExpr_Parse failure: scan offset, modulo 256
    uint8_t textLength = 0;     // CBEExpr_ToText: characters written
    uint8_t errorCode = 0;      // CBEExpr_Parse failure: CBEParseError
    uint8_t owner[3] = {0, 0, 0};
    uint8_t ownerKind = CBE_OWNER_GROUP;
    // A group owner: its zero-based index, little-endian in owner bytes 0-1; byte 2 stays.
    uint16_t group_owner() const { return uint16_t(owner[0] | (owner[1] << 8)); }
    void set_group_owner(uint16_t group)
    {
        owner[0] = uint8_t(group & 0xFF);
        owner[1] = uint8_t(group >> 8);
    }
    // A detector or module owner: its PointRef in owner bytes 0-2.
    KRData::PointRef point_owner() const
    {
        KRData::PointRef ref;
        ref.b[0] = owner[0];
        ref.b[1] = owner[1];
        ref.b[2] = owner[2];
        return ref;
    }
    void set_point_owner(const KRData::PointRef &ref)
    {
        owner[0] = ref.b[0];
        owner[1] = ref.b[1];
        owner[2] = ref.b[2];
    }
    int32_t direct = 0;         // non-zero: the direct form
    KRConf *conf = nullptr;     // the image checked against; null: KRConf::instance()
    // CBEExpr_Parse: 1 when its result follows from the text, the form, the owner's kind, a group
    // owner's number and CBEExpr_CheckContext alone (no device record was read), else 0.
    uint8_t textOnly = 0;
};

// Text -> stored form: the significant byte count 1..32; -1 with errorCode and errorPos set and
// the text untouched.
// A text whose parse reads no device record is parsed once per text, form, owner kind, group
// owner, direct-group count and siren limits; later calls with the same key take that result.
int16_t CBEExpr_Parse(CBEExpr *expr);

// Stored form -> text, NUL-terminated, and textLength: 0; -1 for a malformed stream or a text that
// does not fit textSize (the buffer then holds the partial text, terminated).
int16_t CBEExpr_ToText(CBEExpr *expr);

// Whether the image and the owner accept a reference: 0 accepted, -1 refused. `number` is the
// number read; `ref` the candidate device for the detector and module kinds. scanFlags:
// CBE_SCAN_INSIDE_DIS, CBE_SCAN_INSIDE_FLT.
int CBEExpr_Check(const CBEExpr *expr, uint8_t checkKind, int32_t number, const KRData::PointRef &ref,
                  uint8_t scanFlags);

// What CBEExpr_Check reads of the image besides device records: the direct-group count (high
// half) and the brand's siren limits (low half).
uint32_t CBEExpr_CheckContext(KRConf *conf);
