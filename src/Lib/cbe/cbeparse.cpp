// The expression compiler: text -> 32-byte stored form.
//
// A state machine: each state allows a set of tokens (keywords, references, the end of the text)
// and a set of reference letters; an accepted token emits its item and selects the next state
// from the transition table by its event and the form (logic, direct, direct after a DIS().
#include "cbe/cbeexpr.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "KRData/KRConf.h"

using KRData::PointRef;

namespace {

// ---- tokens ----

enum Tok : uint8_t {
    T_OPEN, T_CLOSE, T_NOT, T_AND, T_OR, T_DEL, T_SDEL, T_TIM, T_XGRP, T_PRE, T_FLT, T_DIS, T_TAC, T_TONE,
    T_NONE, // no keyword: a reference
};

struct Keyword {
    const char *text;
    Tok tok;
};

// Searched in this order.
constexpr Keyword kKeywords[] = {
    {"(", T_OPEN},       {")", T_CLOSE},      {"NOT(", T_NOT},   {"NOT (", T_NOT},   {"AND(", T_AND},
    {"AND (", T_AND},    {"OR(", T_OR},       {"OR (", T_OR},    {"DEL(", T_DEL},    {"DEL (", T_DEL},
    {"SDEL(", T_SDEL},   {"SDEL (", T_SDEL},  {"TIM(", T_TIM},   {"TIM (", T_TIM},   {"XGRP(", T_XGRP},
    {"XGRP (", T_XGRP},  {"PRE(", T_PRE},     {"PRE (", T_PRE},  {"FLT(", T_FLT},    {"FLT (", T_FLT},
    {"DIS(", T_DIS},     {"DIS (", T_DIS},    {"TAC(", T_TAC},   {"TAC (", T_TAC},   {"TONE(", T_TONE},
    {"TONE (", T_TONE},
};
constexpr size_t kKeywordCount = sizeof kKeywords / sizeof kKeywords[0];

// The first keyword starting with each character; kKeywordCount for none.
struct FirstKeyword {
    uint8_t v[256];
    constexpr FirstKeyword() : v{}
    {
        for (auto &i : v)
            i = uint8_t(kKeywordCount);
        for (size_t k = kKeywordCount; k-- > 0;)
            v[uint8_t(kKeywords[k].text[0])] = uint8_t(k);
    }
};
constexpr FirstKeyword kFirstKeyword;

// Events that select the next state.
enum Event : uint8_t {
    EV_OPEN, EV_OPERATOR, EV_XGRP, EV_PRE_FLT, EV_DIS, EV_TAC, EV_ARGS, EV_TIM,
    EV_CLOSE_INNER, EV_CLOSE_OUTER, EV_CPU, EV_LOOP, EV_OPERAND, EV_ZONE,
    EV_COUNT
};

enum : uint8_t {
    TF_ONE_OPERAND = 0x01,   // its ")" needs exactly one counted operand inside
    TF_COUNTS = 0x02,        // counts as an operand where it opens
    TF_COUNTS_LOGIC = 0x04,  // the same, in the logic form only
    TF_FIRST = 0x08,         // only at the very start of the text
    TF_PREFIX = 0x10,        // at most one of DEL(, SDEL(, TONE(
    TF_SETS_DIS = 0x20,
    TF_SETS_FLT = 0x40,
};

struct TokenInfo {
    uint8_t op;          // operator nibble after A
    uint8_t flags;
    uint8_t placeError;  // TF_FIRST refused elsewhere
    Event event;
};

constexpr TokenInfo kTokens[T_NONE] = {
    /* (     */ {0x0, 0, 0, EV_OPEN},
    /* )     */ {0x1, 0, 0, EV_CLOSE_INNER},
    /* NOT(  */ {0x4, TF_ONE_OPERAND | TF_COUNTS, 0, EV_OPERATOR},
    /* AND(  */ {0x3, 0, 0, EV_OPERATOR},
    /* OR(   */ {0x2, 0, 0, EV_OPERATOR},
    /* DEL(  */ {0x6, TF_FIRST | TF_PREFIX, CBE_ERR_DEL_PLACE, EV_ARGS},
    /* SDEL( */ {0x8, TF_FIRST | TF_PREFIX, CBE_ERR_SDEL_PLACE, EV_ARGS},
    /* TIM(  */ {0x7, TF_FIRST, CBE_ERR_TIM_PLACE, EV_TIM},
    /* XGRP( */ {0x5, TF_ONE_OPERAND, 0, EV_XGRP},
    /* PRE(  */ {0x9, TF_ONE_OPERAND | TF_COUNTS, 0, EV_PRE_FLT},
    /* FLT(  */ {0xA, TF_ONE_OPERAND | TF_COUNTS | TF_SETS_FLT, 0, EV_PRE_FLT},
    /* DIS(  */ {0xB, TF_ONE_OPERAND | TF_COUNTS_LOGIC | TF_SETS_DIS, 0, EV_DIS},
    /* TAC(  */ {0xC, TF_ONE_OPERAND | TF_COUNTS, 0, EV_TAC},
    /* TONE( */ {0xE, TF_FIRST | TF_PREFIX, CBE_ERR_TONE_PLACE, EV_ARGS},
};

// ---- states ----

constexpr uint32_t tok_bit(Tok t) { return 1u << t; }
constexpr uint32_t ALLOW_REF = 1u << 14;
constexpr uint32_t ALLOW_END = 1u << 15;

// Reference letters.
enum : uint16_t {
    LET_G = 0x001, LET_C = 0x002, LET_Z = 0x004, LET_SYS = 0x008, LET_EVAC = 0x010,
    LET_L = 0x020, LET_M = 0x040, LET_S = 0x080,
    LET_G_DIRECT = 0x100,   // G is checked as a direct group
    LET_KEEP = 0x8000,      // the letter set stays as it was
};
constexpr uint16_t LET_ALL = LET_G | LET_C | LET_Z | LET_SYS | LET_EVAC;

enum State : uint8_t {
    S_START_LOGIC, S_START_DIRECT, S_OPEN_LOGIC, S_OPEN_DIRECT, S_AFTER_OPERATOR, S_XGRP, S_PRE_FLT_DIS,
    S_DIS_DIRECT, S_TAC, S_AFTER_CPU, S_AFTER_LOOP, S_OPERAND_LOGIC, S_OPERAND_DIRECT, S_ZONE_DIRECT,
    S_CLOSED, S_CLOSE_DIRECT_DIS, S_ARGS, S_TIM,
    S_COUNT
};

struct StateRow {
    uint32_t tokens;   // tok_bit(...) | ALLOW_REF | ALLOW_END
    uint16_t letters;
    bool immediate;    // M or S must follow at once: no blanks, no keywords
};

constexpr uint32_t FUNCS = tok_bit(T_NOT) | tok_bit(T_AND) | tok_bit(T_OR) | tok_bit(T_XGRP) | tok_bit(T_PRE) |
                           tok_bit(T_FLT) | tok_bit(T_DIS) | tok_bit(T_TAC);
constexpr uint32_t PREFIXES = tok_bit(T_DEL) | tok_bit(T_SDEL) | tok_bit(T_TIM) | tok_bit(T_TONE);

constexpr StateRow kStates[S_COUNT] = {
    /* S_START_LOGIC      */ {tok_bit(T_OPEN) | FUNCS | PREFIXES | ALLOW_END, LET_ALL, false},
    /* S_START_DIRECT     */ {tok_bit(T_OPEN), LET_G | LET_C, false},
    /* S_OPEN_LOGIC       */ {FUNCS | PREFIXES | ALLOW_REF | ALLOW_END, LET_ALL, false},
    /* S_OPEN_DIRECT      */ {ALLOW_REF | tok_bit(T_DIS), LET_G | LET_C, false},
    /* S_AFTER_OPERATOR   */ {FUNCS | ALLOW_REF | ALLOW_END, LET_ALL, false},
    /* S_XGRP             */ {ALLOW_REF, LET_G | LET_G_DIRECT, false},
    /* S_PRE_FLT_DIS      */ {ALLOW_REF, LET_ALL | LET_G_DIRECT, false},
    /* S_DIS_DIRECT       */ {ALLOW_REF, LET_C | LET_Z, false},
    /* S_TAC              */ {ALLOW_REF, LET_SYS, false},
    /* S_AFTER_CPU        */ {ALLOW_REF, LET_L, false},
    /* S_AFTER_LOOP       */ {ALLOW_REF, LET_M | LET_S, true},
    /* S_OPERAND_LOGIC    */ {FUNCS | tok_bit(T_CLOSE) | ALLOW_REF | ALLOW_END, LET_ALL, false},
    /* S_OPERAND_DIRECT   */ {ALLOW_REF | tok_bit(T_CLOSE) | tok_bit(T_DIS), LET_G | LET_C, false},
    /* S_ZONE_DIRECT      */ {tok_bit(T_CLOSE), LET_KEEP, false},
    /* S_CLOSED           */ {ALLOW_END, LET_KEEP, false},
    /* S_CLOSE_DIRECT_DIS */ {tok_bit(T_CLOSE) | tok_bit(T_DIS), LET_KEEP, false},
    /* S_ARGS             */ {tok_bit(T_OPEN), LET_KEEP, false},
    /* S_TIM              */ {tok_bit(T_CLOSE), LET_KEEP, false},
};

// Forms: the logic form, the direct form before and after its first DIS(.
enum Form : uint8_t { F_LOGIC, F_DIRECT, F_DIRECT_DIS, F_COUNT };

constexpr State kNext[EV_COUNT][F_COUNT] = {
    /* EV_OPEN        */ {S_OPEN_LOGIC, S_OPEN_DIRECT, S_OPEN_DIRECT},
    /* EV_OPERATOR    */ {S_AFTER_OPERATOR, S_AFTER_OPERATOR, S_AFTER_OPERATOR},
    /* EV_XGRP        */ {S_XGRP, S_XGRP, S_XGRP},
    /* EV_PRE_FLT     */ {S_PRE_FLT_DIS, S_PRE_FLT_DIS, S_PRE_FLT_DIS},
    /* EV_DIS         */ {S_PRE_FLT_DIS, S_DIS_DIRECT, S_DIS_DIRECT},
    /* EV_TAC         */ {S_TAC, S_TAC, S_TAC},
    /* EV_ARGS        */ {S_ARGS, S_ARGS, S_ARGS},
    /* EV_TIM         */ {S_TIM, S_TIM, S_TIM},
    /* EV_CLOSE_INNER */ {S_OPERAND_LOGIC, S_OPERAND_DIRECT, S_CLOSE_DIRECT_DIS},
    /* EV_CLOSE_OUTER */ {S_CLOSED, S_CLOSED, S_CLOSED},
    /* EV_CPU         */ {S_AFTER_CPU, S_AFTER_CPU, S_AFTER_CPU},
    /* EV_LOOP        */ {S_AFTER_LOOP, S_AFTER_LOOP, S_AFTER_LOOP},
    /* EV_OPERAND     */ {S_OPERAND_LOGIC, S_OPERAND_DIRECT, S_OPERAND_DIRECT},
    /* EV_ZONE        */ {S_OPERAND_LOGIC, S_ZONE_DIRECT, S_ZONE_DIRECT},
};

// ---- reference letters ----

struct LetterInfo {
    uint16_t letter;
    uint8_t placeError;  // the letter where the state does not allow it
    uint8_t length;      // characters of the letter
};

constexpr LetterInfo kLetterG = {LET_G, CBE_ERR_G_PLACE, 1};
constexpr LetterInfo kLetterC = {LET_C, CBE_ERR_C_PLACE, 1};
constexpr LetterInfo kLetterZ = {LET_Z, CBE_ERR_Z_PLACE, 1};
constexpr LetterInfo kLetterL = {LET_L, CBE_ERR_L_PLACE, 1};
constexpr LetterInfo kLetterM = {LET_M, CBE_ERR_M_PLACE, 1};
constexpr LetterInfo kLetterS = {LET_S, CBE_ERR_S_PLACE, 1};
constexpr LetterInfo kLetterSys = {LET_SYS, CBE_ERR_Z_PLACE, 3};
constexpr LetterInfo kLetterEvac = {LET_EVAC, CBE_ERR_EVAC_PLACE, 4};

// ---- fixed tables ----

constexpr uint8_t kDaysPerMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr uint16_t ZONE_SYS = 2001;
constexpr uint16_t ZONE_EVAC = 2002;
constexpr uint32_t MAX_ITEM_NIBBLES = 63;   // before an item; with the end nibble
constexpr int DEPTH_LIMIT = CBE_MAX_DEPTH + 1;

// ---- the scan ----

struct Parser {
    const CBEExpr *expr;
    const char *s;
    size_t len;
    KRConf *conf;
    bool direct;

    size_t pos = 0;
    State state;
    uint16_t letters;

    struct Level {
        Tok tok;
        uint8_t operands;
    };
    Level levels[DEPTH_LIMIT + 1] = {};
    int depth = 0;

    uint8_t scanFlags = 0;   // CBE_SCAN_*
    bool disRead = false;
    bool prefixRead = false;
    int32_t cpu = 0;         // of the device reference being read
    int32_t line = 0;

    // Room for 63 nibbles before an item and the largest item.
    uint8_t nib[96] = {};
    uint32_t count = 0;
    bool overflow = false;

    uint8_t error = 0;
    size_t errorAt = 0;
    mutable bool readsDevices = false; // the result depends on device records of the image

    Parser(const CBEExpr *e, size_t length, KRConf *image)
        : expr(e), s(e->text), len(length), conf(image), direct(e->direct != 0)
    {
        state = direct ? S_START_DIRECT : S_START_LOGIC;
        letters = kStates[state].letters;
    }

    // ---- helpers ----

    char at(size_t p) const { return p < len ? s[p] : '\0'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    bool two_digits(size_t p, int32_t &v) const
    {
        if (!is_digit(at(p)) || !is_digit(at(p + 1)))
            return false;
        v = (at(p) - '0') * 10 + (at(p + 1) - '0');
        return true;
    }
    // Up to maxDigits digits at pos; false when there is none.
    bool number(int maxDigits, int32_t &v)
    {
        const size_t start = pos;
        v = 0;
        while (pos - start < size_t(maxDigits) && is_digit(at(pos)))
            v = v * 10 + (s[pos++] - '0');
        return pos > start;
    }
    void skip_blanks()
    {
        while (pos < len && s[pos] == ' ')
            ++pos;
    }
    bool fail(uint8_t code, size_t where)
    {
        error = code;
        errorAt = where;
        return false;
    }
    void emit(uint8_t n)
    {
        if (count < sizeof nib)
            nib[count++] = uint8_t(n & 0x0F);
        else
            overflow = true;
    }
    void emit3(uint32_t v)
    {
        emit(uint8_t(v));
        emit(uint8_t(v >> 4));
        emit(uint8_t(v >> 8));
    }
    void emit_ref(const PointRef &r)
    {
        for (uint8_t b : r.b) {
            emit(b);
            emit(uint8_t(b >> 4));
        }
    }
    Form form() const { return !direct ? F_LOGIC : disRead ? F_DIRECT_DIS : F_DIRECT; }
    void go(Event ev)
    {
        state = kNext[ev][form()];
        if (kStates[state].letters != LET_KEEP)
            letters = kStates[state].letters;
    }
    void count_operand() { ++levels[depth].operands; }
    int check(uint8_t kind, int32_t n, const PointRef &ref = PointRef()) const
    {
        if (kind == CBE_CHECK_DETECTOR || kind == CBE_CHECK_MODULE)
            readsDevices = true;
        return CBEExpr_Check(expr, kind, n, ref, scanFlags);
    }

    // ---- the main loop ----

    bool run()
    {
        for (;;) {
            const StateRow &row = kStates[state];
            if (row.immediate) {
                if (!device_tail())
                    return false;
                continue;
            }
            skip_blanks();
            if (pos >= len)
                return finish();
            if (count > MAX_ITEM_NIBBLES)
                return fail(CBE_ERR_NIBBLES, pos);
            size_t klen = 0;
            const Tok t = match_keyword(klen);
            if (!(t == T_NONE ? reference() : keyword(t, klen)))
                return false;
        }
    }

    // A keyword matches when the text starts with it or ends inside it.
    Tok match_keyword(size_t &klen) const
    {
        const size_t rest = len - pos;
        // pos < len here: the first character picks the candidates, in table order.
        for (size_t i = kFirstKeyword.v[uint8_t(s[pos])]; i < kKeywordCount; ++i) {
            const Keyword &k = kKeywords[i];
            // Equal as far as both go (keywords are a few characters).
            size_t n = 0;
            while (k.text[n] && (n >= rest || s[pos + n] == k.text[n]))
                ++n;
            if (k.text[n] == '\0') {
                klen = rest < n ? rest : n;
                return k.tok;
            }
        }
        return T_NONE;
    }

    bool finish()
    {
        if (depth > 0)
            return fail(CBE_ERR_DEPTH, len);
        if (kStates[state].tokens & ALLOW_END) {
            emit(0xF);
            if (count > MAX_ITEM_NIBBLES || overflow)
                return fail(CBE_ERR_NIBBLES, len);
        } else if (count == 0) {
            emit(0xF);
        } else {
            return fail(CBE_ERR_END, len);
        }
        if (count & 1)
            emit(0);
        return true;
    }

    // ---- keywords ----

    bool keyword(Tok t, size_t klen)
    {
        const TokenInfo &info = kTokens[t];
        const size_t start = pos;
        if ((info.flags & TF_FIRST) && start != 0)
            return fail(info.placeError, start);
        if ((info.flags & TF_PREFIX) && prefixRead)
            return fail(CBE_ERR_PREFIX_TWICE, start);
        if (t == T_DIS && direct && !disRead && !(start == 1 && s[0] == '('))
            return fail(CBE_ERR_DIS_FIRST, start);
        if (t == T_CLOSE)
            return close(klen);
        if (!(kStates[state].tokens & tok_bit(t)))
            return fail(CBE_ERR_SYNTAX, start);
        if (depth + 1 >= DEPTH_LIMIT)
            return fail(CBE_ERR_DEPTH, start);

        if ((info.flags & TF_COUNTS) || ((info.flags & TF_COUNTS_LOGIC) && !direct))
            count_operand();
        ++depth;
        levels[depth] = {t, 0};
        emit(0xA);
        emit(info.op);
        pos += klen;
        if (info.flags & TF_SETS_DIS) {
            scanFlags |= CBE_SCAN_INSIDE_DIS;
            disRead = true;
        }
        if (info.flags & TF_SETS_FLT)
            scanFlags |= CBE_SCAN_INSIDE_FLT;
        if (info.flags & TF_PREFIX)
            prefixRead = true;

        bool ok = true;
        switch (t) {
        case T_DEL:
        case T_SDEL:
            ok = delays();
            break;
        case T_TIM:
            ok = tim();
            break;
        case T_TONE:
            ok = tone();
            break;
        default:
            break;
        }
        if (!ok)
            return false;
        go(info.event);
        return true;
    }

    bool close(size_t klen)
    {
        if (depth == 0)
            return fail(CBE_ERR_CLOSE, pos);
        if (!(kStates[state].tokens & tok_bit(T_CLOSE)))
            return fail(CBE_ERR_SYNTAX, pos);
        const Level &lv = levels[depth];
        if ((kTokens[lv.tok].flags & TF_ONE_OPERAND) && lv.operands != 1)
            return fail(CBE_ERR_OPERANDS, pos);
        --depth;
        emit(0xA);
        emit(0x1);
        pos += klen;
        scanFlags = 0;
        go(depth == 0 ? EV_CLOSE_OUTER : EV_CLOSE_INNER);
        return true;
    }

    // mm.ss, at most 10.00; the digits go to d[0..3].
    bool delay(uint8_t d[4], uint8_t missingMinutes, uint8_t missingDot, uint8_t bad)
    {
        int32_t mm = 0, ss = 0;
        if (!two_digits(pos, mm))
            return fail(missingMinutes, pos);
        if (at(pos + 2) != '.')
            return fail(missingDot, pos + 2);
        if (!two_digits(pos + 3, ss))
            return fail(bad, pos + 3);
        if (ss > 59 || mm * 60 + ss > 600)
            return fail(bad, pos);
        d[0] = uint8_t(at(pos) - '0');
        d[1] = uint8_t(at(pos + 1) - '0');
        d[2] = uint8_t(at(pos + 3) - '0');
        d[3] = uint8_t(at(pos + 4) - '0');
        pos += 5;
        return true;
    }

    bool delays()
    {
        uint8_t first[4], second[4] = {0xF, 0xF, 0xF, 0xF};
        skip_blanks();
        if (!delay(first, CBE_ERR_DELAY_MINUTES, CBE_ERR_DELAY_DOT, CBE_ERR_DELAY))
            return false;
        skip_blanks();
        if (pos >= len)
            return fail(CBE_ERR_TEXT_ENDS, len);
        int32_t unused;
        if (two_digits(pos, unused) && !delay(second, CBE_ERR_DELAY, CBE_ERR_DELAY, CBE_ERR_DELAY))
            return false;
        for (uint8_t d : first)
            emit(d);
        for (uint8_t d : second)
            emit(d);
        return true;
    }

    // A date field: "-" (any) or two digits; 0xFF for any.
    bool date_field(int32_t &v, bool separator)
    {
        if (at(pos) == '-') {
            v = 0xFF;
            ++pos;
            return true;
        }
        if (!two_digits(pos, v))
            return fail(CBE_ERR_DEPTH, pos);
        pos += 2;
        if (separator && pos < len)
            ++pos;
        return true;
    }

    void emit_pair(int32_t v)
    {
        if (v == 0xFF) {
            emit(0xF);
            emit(0xF);
        } else {
            emit(uint8_t(v / 10));
            emit(uint8_t(v % 10));
        }
    }

    bool date()
    {
        int32_t month, day, year;
        skip_blanks();
        const size_t monthAt = pos;
        if (!date_field(month, true))
            return false;
        skip_blanks();
        const size_t dayAt = pos;
        if (!date_field(day, true))
            return false;
        // A blank (consumed) or ")" (kept) at the year stands for any year.
        if (at(pos) == ' ') {
            year = 0xFF;
            ++pos;
        } else if (at(pos) == ')') {
            year = 0xFF;
        } else if (!date_field(year, false)) {
            return false;
        }
        if (month != 0xFF && (month < 1 || month > 12))
            return fail(CBE_ERR_MONTH, monthAt);
        if (day != 0xFF) {
            int32_t maxDay;
            if (month == 0xFF || month == 2)
                maxDay = year != 0xFF && year % 4 == 0 ? 29 : 28;
            else
                maxDay = kDaysPerMonth[month - 1];
            if (day < 1 || day > maxDay)
                return fail(CBE_ERR_DAY, dayAt);
        }
        emit(0x8);
        emit_pair(month);
        emit_pair(day);
        emit_pair(year);
        return true;
    }

    // hh.mm up to 24.00.
    bool time_of_day(uint8_t d[4], uint8_t missingHours, uint8_t bad)
    {
        int32_t hh = 0, mm = 0;
        if (!two_digits(pos, hh))
            return fail(missingHours, pos);
        if (at(pos + 2) != '.')
            return fail(CBE_ERR_TIM_DOT, pos + 2);
        if (!two_digits(pos + 3, mm))
            return fail(bad, pos + 3);
        if (mm > 59 || hh * 60 + mm > 1440)
            return fail(bad, pos);
        d[0] = uint8_t(hh / 10);
        d[1] = uint8_t(hh % 10);
        d[2] = uint8_t(mm / 10);
        d[3] = uint8_t(mm % 10);
        pos += 5;
        return true;
    }

    bool tim()
    {
        skip_blanks();
        uint8_t mask = 0;
        bool weekdays = false;
        for (bool more = true; more;) {
            more = false;
            for (const CBEWeekday &w : CBE_WEEKDAYS) {
                if (at(pos) == w.text[0] && at(pos + 1) == w.text[1]) {
                    mask |= w.bit;
                    weekdays = more = true;
                    pos += 2;
                    skip_blanks();
                    if (pos >= len)
                        return fail(CBE_ERR_TEXT_ENDS, len);
                    break;
                }
            }
        }
        if (weekdays || at(pos + 2) == '.') {
            emit(0xE);
            emit(uint8_t(mask >> 4));
            emit(mask);
        } else if (!date()) {
            return false;
        }

        skip_blanks();
        if (pos >= len)
            return fail(CBE_ERR_TIM_RANGE, len);
        if (at(pos) == ')') {
            for (int i = 0; i < 8; ++i)
                emit(0xF);
            return true;
        }
        uint8_t start[4], stop[4];
        if (!time_of_day(start, CBE_ERR_TIM_START_HOURS, CBE_ERR_TIM_START))
            return false;
        skip_blanks();
        if (pos >= len)
            return fail(CBE_ERR_TEXT_ENDS, len);
        if (!time_of_day(stop, CBE_ERR_TIM_STOP_HOURS, CBE_ERR_TIM_STOP))
            return false;
        for (uint8_t d : start)
            emit(d);
        for (uint8_t d : stop)
            emit(d);
        return true;
    }

    // Z<n> of the zone range of TONE(.
    bool tone_zone()
    {
        if (at(pos) != 'Z')
            return fail(CBE_ERR_TONE_ZONES, pos);
        ++pos;
        const size_t numberAt = pos;
        int32_t z;
        if (!number(4, z) || check(CBE_CHECK_ZONE, z) != 0)
            return fail(CBE_ERR_ZONE, numberAt);
        emit3(uint32_t(z));
        return true;
    }

    bool tone()
    {
        skip_blanks();
        size_t at0 = pos;
        int32_t tone, volume;
        if (!number(2, tone) || check(CBE_CHECK_TONE, tone) != 0)
            return fail(CBE_ERR_TONE, at0);
        emit(uint8_t(tone / 10));
        emit(uint8_t(tone % 10));
        skip_blanks();
        at0 = pos;
        if (!number(1, volume) || check(CBE_CHECK_VOLUME, volume) != 0)
            return fail(CBE_ERR_VOLUME, at0);
        emit(uint8_t(volume));
        skip_blanks();
        if (pos >= len)
            return fail(CBE_ERR_TONE_ZONES, len);
        if (!tone_zone())
            return false;
        if (at(pos) != ':')
            return fail(CBE_ERR_TONE_ZONES, pos);
        ++pos;
        return tone_zone();
    }

    // ---- references ----

    // The letter at pos, or an error code in `error` (17, 14).
    bool classify(LetterInfo &li)
    {
        switch (at(pos)) {
        case 'G': li = kLetterG; return true;
        case 'C': li = kLetterC; return true;
        case 'Z': li = kLetterZ; return true;
        case 'L': li = kLetterL; return true;
        case 'M': li = kLetterM; return true;
        case 'S':
            if (letters & LET_S) {
                li = kLetterS;
                return true;
            }
            if (at(pos + 1) == 'Y' && at(pos + 2) == 'S') {
                li = kLetterSys;
                return true;
            }
            return fail(CBE_ERR_S_PLACE, pos);
        case 'E':
            if (at(pos + 1) == 'V' && at(pos + 2) == 'A' && at(pos + 3) == 'C') {
                li = kLetterEvac;
                return true;
            }
            return fail(CBE_ERR_CHARACTER, pos);
        default:
            return fail(CBE_ERR_CHARACTER, pos);
        }
    }

    bool reference()
    {
        if (!(kStates[state].tokens & ALLOW_REF))
            return fail(CBE_ERR_SYNTAX, pos);
        LetterInfo li;
        if (!classify(li))
            return false;
        if (!(letters & li.letter))
            return fail(li.placeError, pos);
        const size_t letterAt = pos;
        pos += li.length;
        const size_t numberAt = pos;
        int32_t n = 0;
        switch (li.letter) {
        case LET_G: {
            const uint8_t kind = (letters & LET_G_DIRECT) ? CBE_CHECK_DIRECT_GROUP : CBE_CHECK_GROUP;
            if (!number(4, n) || check(kind, n) != 0)
                return fail(CBE_ERR_GROUP, numberAt);
            emit(0x9);
            emit3(uint32_t(n));
            count_operand();
            go(EV_OPERAND);
            return true;
        }
        case LET_Z:
            if (!number(4, n) || check(CBE_CHECK_ZONE, n) != 0)
                return fail(CBE_ERR_ZONE, numberAt);
            return zone_item(uint16_t(n), letterAt);
        case LET_SYS:
            return zone_item(ZONE_SYS, letterAt);
        case LET_EVAC:
            return zone_item(ZONE_EVAC, letterAt);
        case LET_C:
            if (!number(2, n) || check(CBE_CHECK_CPU, n) != 0)
                return fail(CBE_ERR_CPU, numberAt);
            cpu = n;
            go(EV_CPU);
            return true;
        case LET_L:
            if (!number(1, n) || check(CBE_CHECK_LOOP, n) != 0)
                return fail(CBE_ERR_LOOP, numberAt);
            line = n;
            go(EV_LOOP);
            return true;
        default:
            // M and S come only right after L<l> (device_tail); elsewhere no set holds them.
            return fail(li.placeError, letterAt);
        }
    }

    bool zone_item(uint16_t zone, size_t letterAt)
    {
        emit(0xB);
        emit3(zone);
        count_operand();
        if (direct && zone == ZONE_SYS)
            return fail(CBE_ERR_SYS_DIRECT, letterAt);
        if (direct && zone == ZONE_EVAC)
            return fail(CBE_ERR_EVAC_DIRECT, letterAt);
        go(EV_ZONE);
        return true;
    }

    // S<a> or M<a>[.<s>] right after C<c>L<l>.
    bool device_tail()
    {
        const char c = at(pos);
        if (c != 'M' && c != 'S')
            return fail(CBE_ERR_L_FOLLOW, pos);
        const bool module = c == 'M';
        const uint8_t err = module ? CBE_ERR_MODULE : CBE_ERR_DETECTOR;
        ++pos;
        const size_t numberAt = pos;
        int32_t a;
        if (!number(3, a))
            return fail(err, numberAt);
        // Addresses 1..256 fit the reference's address byte; others name no device.
        const bool addressFits = a >= 1 && a <= 256;
        const uint8_t cpuIndex = uint8_t(cpu - 1);
        const uint8_t lineIndex = uint8_t(line - 1);
        const uint8_t address = uint8_t(a - 1);
        PointRef ref;
        if (!module) {
            ref = PointRef::make(cpuIndex, lineIndex, 0, 0, address);
        } else if (at(pos) == '.') {
            ++pos;
            const size_t subAt = pos;
            int32_t sub;
            if (!number(2, sub))
                return fail(CBE_ERR_MODULE, subAt);
            // Sub-addresses 1..16 fit the reference's four bits.
            if (sub < 1 || sub > 16)
                return fail(CBE_ERR_MODULE, numberAt);
            ref = PointRef::make(cpuIndex, lineIndex, 1, uint8_t(sub - 1), address);
        } else {
            if (addressFits) {
                readsDevices = true;
                ref = conf->get_point_ref(cpuIndex, lineIndex, 1, address, KRData::SUB_ANY);
            }
            if (ref.is_none())
                ref = PointRef::make(cpuIndex, lineIndex, 1, KRData::SUB_ANY, address);
        }
        if (!addressFits || check(module ? CBE_CHECK_MODULE : CBE_CHECK_DETECTOR, 0, ref) != 0)
            return fail(err, numberAt);
        emit(module ? 0xD : 0xC);
        emit_ref(ref);
        count_operand();
        go(EV_OPERAND);
        return true;
    }
};

// Results of texts whose parse read no device record, shared by every caller: the result then
// follows from the key alone (the text, the form, the owner's kind, a group owner's number, and
// the direct-group count and siren limits of the image).
struct KnownResults {
    struct Result {
        int16_t length = -1;
        uint8_t stored[CBE_STORED_SIZE] = {};
        uint8_t errorCode = 0;
        uint8_t errorPos = 0;
    };
    static constexpr size_t kMaxEntries = size_t(1) << 16;
    std::mutex lock;
    std::unordered_map<std::string, Result> known;
};

KnownResults &knownResults()
{
    static KnownResults results;
    return results;
}

std::string resultKey(const CBEExpr &expr, size_t len, KRConf *conf)
{
    const uint32_t context = CBEExpr_CheckContext(conf);
    std::string key;
    key.reserve(len + 12);
    key.push_back(char(expr.direct != 0));
    key.push_back(char(expr.ownerKind));
    const uint16_t group = expr.ownerKind == CBE_OWNER_GROUP ? expr.group_owner() : 0;
    key.push_back(char(group & 0xFF));
    key.push_back(char(group >> 8));
    for (int shift = 0; shift < 32; shift += 8)
        key.push_back(char(context >> shift));
    key.append(expr.text, len);
    return key;
}

int16_t giveResult(CBEExpr &expr, const KnownResults::Result &result)
{
    if (result.length < 1) {
        expr.errorCode = result.errorCode;
        expr.errorPos = result.errorPos;
        return -1;
    }
    std::memcpy(expr.text, result.stored, CBE_STORED_SIZE);
    return result.length;
}

} // namespace

int16_t CBEExpr_Parse(CBEExpr *expr)
{
    if (!expr)
        return -1;
    expr->textOnly = 0;
    if (!expr->text || expr->textSize < CBE_STORED_SIZE ||
        (expr->ownerKind != CBE_OWNER_GROUP && expr->ownerKind != CBE_OWNER_DETECTOR &&
         expr->ownerKind != CBE_OWNER_MODULE)) {
        expr->errorCode = CBE_ERR_ARGUMENT;
        expr->errorPos = 0;
        return -1;
    }
    const void *nul = std::memchr(expr->text, '\0', expr->textSize);
    const size_t len = nul ? size_t(static_cast<const char *>(nul) - expr->text) : expr->textSize;
    KRConf *conf = expr->conf ? expr->conf : KRConf::instance();

    const std::string key = resultKey(*expr, len, conf);
    KnownResults &results = knownResults();
    {
        const std::lock_guard<std::mutex> hold(results.lock);
        const auto known = results.known.find(key);
        if (known != results.known.end()) {
            expr->textOnly = 1;
            return giveResult(*expr, known->second);
        }
    }

    Parser p(expr, len, conf);
    KnownResults::Result result;
    if (!p.run()) {
        result.errorCode = p.error;
        result.errorPos = uint8_t(p.errorAt);
    } else {
        for (uint32_t i = 0; i < p.count; i += 2)
            result.stored[i / 2] = uint8_t((p.nib[i] << 4) | p.nib[i + 1]);
        result.length = int16_t(p.count / 2);
    }
    if (!p.readsDevices) {
        expr->textOnly = 1;
        const std::lock_guard<std::mutex> hold(results.lock);
        if (results.known.size() >= KnownResults::kMaxEntries)
            results.known.clear();
        results.known.emplace(key, result);
    }
    return giveResult(*expr, result);
}
